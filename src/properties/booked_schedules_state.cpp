#include "properties/booked_schedules_state.h"

#include "core/text_form.h"
#include "model/booked_schedules_model.h"
#include "platform/diagnostics.h"
#include "platform/qstring_text.h"

namespace properties {
namespace {

using qstring_text::q;
using qstring_text::shown;

QVariantMap scheduleTexts(const booked_schedules_model::Schedule &s)
{
    // A schedule without its property shows empty name and type.
    const auto &p = s.property;
    return {{QStringLiteral("date"), shown(s.ddate)},
            {QStringLiteral("time"), shown(s.dtime)},
            {QStringLiteral("name"), p ? q(p->name) : QString()},
            {QStringLiteral("type"), p ? shown(p->property_type) : QString()},
            {QStringLiteral("status"), shown(s.status)}};
}

}  // namespace

ui::PageState BookSchduleScreenState::pageState() const
{
    if (loading())
        return ui::PageState::Loading;
    if (m_loaded)
        return m_hasData ? ui::listed(m_schedules.size()) : ui::PageState::SignIn;
    return ui::PageState::Failed;
}

void BookSchduleScreenState::getAllInvoicesData()
{
    fetchRecord<booked_schedules_model::BookSchduleModel>(
        QStringLiteral("/booked-schedules"), this, &booked_schedules_model::bookSchduleModelFromJson,
        [this](booked_schedules_model::BookSchduleModel model) {
            QVariantList rows;
            if (model.data && model.data->schedules)
                for (const booked_schedules_model::Schedule &s : *model.data->schedules)
                    rows.append(scheduleTexts(s));
            m_schedules = rows;
            m_hasData = model.data.has_value();
            m_loaded = true;
        },
        [](const LoadError &error) { diag(QStringLiteral("booked schedules: ") + error.text()); });
}

}  // namespace properties
