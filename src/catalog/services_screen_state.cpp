/*
 * Loads the provider's services and turns each into a row of display texts. The rows go into
 * m_services, and their count decides the page's state after a successful load.
 */
#include "catalog/services_screen_state.h"

#include "platform/diagnostics.h"
#include "platform/qstring_text.h"

namespace catalog {

using qstring_text::q;

std::vector<ServiceRow> serviceRows(const my_services_model::MySerivicesModel &model)
{
    std::vector<ServiceRow> rows;
    // A missing list is treated as an empty one. A service without an id keeps its row, with an
    // empty serviceId.
    for (const my_services_model::Service &s : model.services.value_or(std::vector<my_services_model::Service>{}))
        rows.push_back({s.id ? QString::number(*s.id) : QString(), q(s.name) + QStringLiteral(" "),
                        QStringLiteral("₱") + q(s.price), q(s.first_image)});
    return rows;
}

void MyNewServicesScreen222State::getAllInvoicesData()
{
    load<my_services_model::MySerivicesModel>(
        QStringLiteral("/my-services"), &my_services_model::mySerivicesModelFromJson,
        [this](const my_services_model::MySerivicesModel &model) {
            // Logs the number of services, not their contents; a missing list is logged as 0.
            diag(QStringLiteral("Response.body====== services: %1").arg(model.services ? model.services->size() : 0));
            m_services.setRows(serviceRows(model));
        });
}

}  // namespace catalog
