/*
 * Loads one service and turns the answer into the texts of its page. Each decoded answer replaces
 * m_view as a whole, so no text of an earlier one is left beside the new.
 */
#include "catalog/service_details_state.h"

#include "core/rich_text.h"
#include "core/text_form.h"
#include "platform/qstring_text.h"
#include "platform/server_access.h"

namespace catalog {
using qstring_text::q;
using qstring_text::shown;

ServiceDetailsView serviceDetailsView(const services_details_model::MySerivicesDetailsModel &model)
{
    ServiceDetailsView view;
    // The description belongs to the answer itself, not to the service inside it, so it is filled
    // even when the service is missing and the function returns early.
    view.description = q(core::safeRichText("Description : " + model.description.value_or(std::string())));
    if (!model.service)
        return view;
    const auto &s = *model.service;
    view.name = q(s.name);
    view.price = QStringLiteral("₱ ") + shown(s.price);
    view.category = shown(s.category);
    for (const services_details_model::Photo &feature :
         s.service_details.value_or(std::vector<services_details_model::Photo>{}))
        view.features << q(feature.feature);
    if (s.added_by) {
        view.ownerName = q(s.added_by->name);
        view.ownerEmail = q(s.added_by->email);
    }
    return view;
}

void ServicesDetailsScrenn22State::getAllInvoicesData()
{
    // The id is free text placed in a path, so it is encoded first: a raw "/" or "?" in it would
    // change the address that is asked for.
    load<services_details_model::MySerivicesDetailsModel>(
        QStringLiteral("/my-services/details/") + server_access::encode(m_serviceId),
        &services_details_model::mySerivicesDetailsModelFromJson,
        [this](const services_details_model::MySerivicesDetailsModel &model) { m_view = serviceDetailsView(model); });
}

}  // namespace catalog
