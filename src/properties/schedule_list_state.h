#pragma once
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "platform/screen_load.h"
#include "ui/page_state.h"

namespace properties {

// `ChemberSchduleScreen`: one property's viewing schedules, each as {date, time} shown as the server
// formats them.
class ChemberSchduleScreenState : public LoadState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString propertyId READ propertyId WRITE setPropertyId NOTIFY changed)
    Q_PROPERTY(QVariantList schedules READ schedules NOTIFY changed)
    Q_PROPERTY(ui::page_state::Value pageState READ pageState NOTIFY changed)
public:
    explicit ChemberSchduleScreenState(QObject *parent = nullptr) : LoadState(true, parent) {}

    QString propertyId() const { return m_propertyId; }
    void setPropertyId(const QString &id);
    QVariantList schedules() const { return m_schedules; }
    // Failed when no list has arrived and the last load brought none.
    ui::PageState pageState() const;

    Q_INVOKABLE void getDashBoardData();

private:
    QString m_propertyId;
    QVariantList m_schedules;
    bool m_loaded = false;  // a list has arrived (it may be empty)
};

}  // namespace properties
