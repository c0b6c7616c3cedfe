/*
 * Mirrors the registered controller as list rows and a page state, and emits one changed()
 * whenever the controller changes or goes away. The constructor only shows what that controller
 * already holds; a load is requested by start(). Row actions turn a row number into a property id
 * through the row model before they navigate.
 */
#include "properties/my_property_screen_state.h"

#include "properties/property_controller.h"
#include "ui/navigator.h"

namespace properties {

MyPropertyScreenState::MyPropertyScreenState(QObject *parent)
        : QObject(parent),
          m_controller(MyPropertyController::obtain())
{
    connect(m_controller, &LoadState::changed, this, &MyPropertyScreenState::refresh);
    // Queued, so refresh() runs from the event loop after the controller is gone; m_controller is
    // null by then and the rows are cleared.
    connect(m_controller, &QObject::destroyed, this, &MyPropertyScreenState::refresh, Qt::QueuedConnection);
    refresh();
}

bool MyPropertyScreenState::loading() const
{
    return m_controller && m_controller->loading();
}

bool MyPropertyScreenState::hasData() const
{
    return m_controller && m_controller->record() && m_controller->record()->data.has_value();
}

ui::PageState MyPropertyScreenState::pageState() const
{
    if (loading())
        return ui::PageState::Loading;
    // Once loading is over, a missing record or missing data gives SignIn, whatever the cause;
    // this page has no Failed state.
    return hasData() ? ui::listed(m_rows.rowCount()) : ui::PageState::SignIn;
}

void MyPropertyScreenState::setStatusOn(bool on)
{
    if (on == m_statusOn)
        return;
    m_statusOn = on;
    emit statusOnChanged();
}

void MyPropertyScreenState::start()
{
    if (m_controller)
        m_controller->getDataCalling();
}

void MyPropertyScreenState::openDetails(int row)
{
    ui::Navigator::instance()->push(ui::routes::PropertiesDetailsScreen,
                                    {{QStringLiteral("propertyId"), m_rows.propertyId(row)}});
}

QString MyPropertyScreenState::openMenu(int row)
{
    m_rows.setMenuRow(row);
    return m_rows.propertyId(row);
}

void MyPropertyScreenState::viewSchedule(const QString &propertyId)
{
    ui::Navigator::instance()->push(ui::routes::ChemberSchduleScreen, {{QStringLiteral("propertyId"), propertyId}});
}

void MyPropertyScreenState::refresh()
{
    // While a load runs, or when there is no record, the previous rows stay. A record without data
    // or a lost controller empties the list.
    if (!m_controller) {
        m_rows.setRows({});
    } else if (!m_controller->loading()) {
        if (const auto &record = m_controller->record())
            m_rows.setRows(propertyRows(*record));
    }
    emit changed();
}

}  // namespace properties
