/*
 * Loads the booked schedules and turns each into a row of display texts. An arriving model
 * replaces the rows and sets two flags, from which pageState(), together with the loading state,
 * picks what the page shows.
 */
#include "properties/booked_schedules_state.h"

#include "core/text_form.h"
#include "model/booked_schedules_model.h"
#include "platform/diagnostics.h"
#include "platform/qstring_text.h"

namespace properties {
namespace {

using qstring_text::q;
using qstring_text::shown;

BookedRow bookedRow(const booked_schedules_model::Schedule &s)
{
    const auto &p = s.property;
    return {shown(s.ddate), shown(s.dtime), p ? q(p->name) : QString(), p ? shown(p->property_type) : QString(),
            shown(s.status)};
}

}  // namespace

ui::PageState BookSchduleScreenState::pageState() const
{
    if (loading())
        return ui::PageState::Loading;
    // m_loaded is never reset, so a reload that fails after an earlier success keeps showing the
    // earlier result instead of Failed.
    if (m_loaded)
        return m_hasData ? ui::listed(m_schedules.count()) : ui::PageState::SignIn;
    return ui::PageState::Failed;
}

void BookSchduleScreenState::getAllInvoicesData()
{
    fetchRecord<booked_schedules_model::BookSchduleModel>(
        QStringLiteral("/booked-schedules"), this, &booked_schedules_model::bookSchduleModelFromJson,
        [this](booked_schedules_model::BookSchduleModel model) {
            // A model without data or without schedules leaves this empty, which clears the rows
            // of an earlier load.
            std::vector<BookedRow> rows;
            if (model.data && model.data->schedules)
                for (const booked_schedules_model::Schedule &s : *model.data->schedules)
                    rows.push_back(bookedRow(s));
            m_schedules.setRows(std::move(rows));
            m_hasData = model.data.has_value();
            m_loaded = true;
        },
        [](const LoadError &error) { diag(QStringLiteral("booked schedules: ") + error.text()); });
}

}  // namespace properties
