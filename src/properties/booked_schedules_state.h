#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "platform/screen_load.h"
#include "ui/display_rows.h"
#include "ui/page_state.h"

namespace properties {

// One booked viewing as its card shows it; its roles are named as its fields.
struct BookedRow {
    QString date;
    QString time;
    QString name;  // the property's; "" for a schedule without its property
    QString type;  // the property's type
    QString status;
};

// `BookSchduleScreen`: the booked viewings.
class BookSchduleScreenState : public LoadState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::RowsModel *schedules READ schedules CONSTANT)
    Q_PROPERTY(ui::page_state::Value pageState READ pageState NOTIFY changed)
public:
    explicit BookSchduleScreenState(QObject *parent = nullptr) : LoadState(true, parent) {}

    ui::DisplayRows<BookedRow> *schedules() { return &m_schedules; }
    // SignIn for a model without `data`; Failed when no model has arrived and the last load failed.
    ui::PageState pageState() const;

    Q_INVOKABLE void getAllInvoicesData();

private:
    ui::DisplayRows<BookedRow> m_schedules{{{"date", &BookedRow::date},
                                            {"time", &BookedRow::time},
                                            {"name", &BookedRow::name},
                                            {"type", &BookedRow::type},
                                            {"status", &BookedRow::status}}};
    bool m_loaded = false;  // a model has arrived
    bool m_hasData = false;
};

}  // namespace properties
