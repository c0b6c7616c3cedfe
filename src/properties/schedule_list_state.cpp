/*
 * Loads one property's viewing schedules into a row model of dates and times. The id has to be set
 * before getDashBoardData(), which builds the request path from the id held at that moment. Once a
 * list has arrived m_loaded stays set, so a failed reload still shows the earlier rows.
 */
#include "properties/schedule_list_state.h"

#include "core/text_form.h"
#include "model/schdule_model.h"
#include "platform/diagnostics.h"
#include "platform/qstring_text.h"
#include "platform/server_access.h"

namespace properties {
using qstring_text::shown;

void ChemberSchduleScreenState::setPropertyId(const QString &id)
{
    if (id == m_propertyId)
        return;
    m_propertyId = id;
    diag(QStringLiteral("___PID__") + id);
    emit changed();
}

ui::PageState ChemberSchduleScreenState::pageState() const
{
    if (loading())
        return ui::PageState::Loading;
    // The flag, not the row count, separates an empty list from no list: zero schedules go to
    // ui::listed(0), and only a missing list becomes Failed.
    if (m_loaded)
        return ui::listed(m_schedules.count());
    return ui::PageState::Failed;
}

void ChemberSchduleScreenState::getDashBoardData()
{
    fetchRecord<schdule_model::SchduleModel>(
        QStringLiteral("/my-properties/") + server_access::encode(m_propertyId) + QStringLiteral("/schedule/index"),
        this, &schdule_model::schduleModelFromJson,
        [this](schdule_model::SchduleModel model) {
            std::vector<ScheduleRow> rows;
            // An answer without schedules counts as an empty list, so the page does not report a
            // failure for it.
            for (const schdule_model::Schedule &s : model.schedules.value_or(std::vector<schdule_model::Schedule>{}))
                rows.push_back({shown(s.ddate), shown(s.dtime)});
            m_schedules.setRows(std::move(rows));
            m_loaded = true;
        },
        [](const LoadError &error) { diag(QStringLiteral("schedules: ") + error.text()); });
}

}  // namespace properties
