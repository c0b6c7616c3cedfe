#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "platform/screen_load.h"
#include "ui/display_rows.h"
#include "ui/page_state.h"

namespace properties {

// One viewing schedule, its date and time as the server formats them; its roles are named as its fields.
struct ScheduleRow {
    QString date;
    QString time;
};

// `ChemberSchduleScreen`: one property's viewing schedules.
class ChemberSchduleScreenState : public LoadState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString propertyId READ propertyId WRITE setPropertyId NOTIFY changed)
    Q_PROPERTY(ui::RowsModel *schedules READ schedules CONSTANT)
    Q_PROPERTY(ui::page_state::Value pageState READ pageState NOTIFY changed)
public:
    explicit ChemberSchduleScreenState(QObject *parent = nullptr) : LoadState(true, parent) {}

    QString propertyId() const { return m_propertyId; }
    void setPropertyId(const QString &id);
    ui::DisplayRows<ScheduleRow> *schedules() { return &m_schedules; }
    // Failed when no list has arrived and the last load brought none.
    ui::PageState pageState() const;

    Q_INVOKABLE void getDashBoardData();

private:
    QString m_propertyId;
    ui::DisplayRows<ScheduleRow> m_schedules{{{"date", &ScheduleRow::date}, {"time", &ScheduleRow::time}}};
    bool m_loaded = false;  // a list has arrived (it may be empty)
};

}  // namespace properties
