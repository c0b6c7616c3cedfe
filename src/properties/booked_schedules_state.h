#pragma once
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "platform/screen_load.h"
#include "ui/page_state.h"

namespace properties {

// `BookSchduleScreen`: the booked viewings, each as {date, time, name, type, status} texts.
class BookSchduleScreenState : public LoadState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList schedules READ schedules NOTIFY changed)
    Q_PROPERTY(ui::page_state::Value pageState READ pageState NOTIFY changed)
public:
    explicit BookSchduleScreenState(QObject *parent = nullptr) : LoadState(true, parent) {}

    QVariantList schedules() const { return m_schedules; }
    // SignIn for a model without `data`; Failed when no model has arrived and the last load failed.
    ui::PageState pageState() const;

    Q_INVOKABLE void getAllInvoicesData();

private:
    QVariantList m_schedules;
    bool m_loaded = false;  // a model has arrived
    bool m_hasData = false;
};

}  // namespace properties
