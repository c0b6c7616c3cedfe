#pragma once
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "platform/screen_load.h"

namespace properties {

// `ChemberSchduleScreen`: one property's viewing schedules, each as {date, time} shown as the server
// formats them.
class ChemberSchduleScreenState : public LoadState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString propertyId READ propertyId WRITE setPropertyId NOTIFY changed)
    Q_PROPERTY(QVariantList schedules READ schedules NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
public:
    explicit ChemberSchduleScreenState(QObject *parent = nullptr) : LoadState(true, parent) {}

    QString propertyId() const { return m_propertyId; }
    void setPropertyId(const QString &id);
    QVariantList schedules() const { return m_schedules; }
    // A list has arrived (it may be empty).
    bool loaded() const { return m_loaded; }
    // The last load brought no list and none arrived before.
    bool failed() const { return m_failed; }

    Q_INVOKABLE void getDashBoardData();

private:
    QString m_propertyId;
    QVariantList m_schedules;
    bool m_loaded = false;
    bool m_failed = false;
};

}  // namespace properties
