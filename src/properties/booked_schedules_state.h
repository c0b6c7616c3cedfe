#pragma once
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "platform/screen_load.h"

namespace properties {

// `BookSchduleScreen`: the booked viewings, each as {date, time, name, type, status} texts.
class BookSchduleScreenState : public LoadState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList schedules READ schedules NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool hasData READ hasData NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
public:
    explicit BookSchduleScreenState(QObject *parent = nullptr) : LoadState(true, parent) {}

    QVariantList schedules() const { return m_schedules; }
    // A model has arrived.
    bool loaded() const { return m_loaded; }
    // The model has `data`; without it the member is asked to sign in.
    bool hasData() const { return m_hasData; }
    // No model has arrived and the last load failed.
    bool failed() const { return m_failed; }

    Q_INVOKABLE void getAllInvoicesData();

private:
    QVariantList m_schedules;
    bool m_loaded = false;
    bool m_hasData = false;
    bool m_failed = false;
};

}  // namespace properties
