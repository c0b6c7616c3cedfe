/*
 * Turns the decoded details of a product into display texts and loads them for the product page.
 * getAllInvoicesData asks for the product named by m_productId, which must be set before the call.
 * The base class's load passes the decoded model to the callback, which keeps the finished view
 * and fills the review rows from it.
 */
#include "catalog/product_details_state.h"

#include <QDate>
#include <QLocale>

#include "core/rich_text.h"
#include "core/text_form.h"
#include "platform/qstring_text.h"
#include "platform/server_access.h"

namespace catalog {
namespace {

using qstring_text::q;
using qstring_text::shown;

// The day as written by the server (in UTC when it gave a zone), "Feb 20, 2024".
QString reviewDate(const std::optional<core::DateTime> &written)
{
    if (!written)
        return {};
    const core::DateTime day = written->shownFields();
    // The fixed locale keeps the month names English whatever the device's language. March 5, 2024
    // gives "Mar 5, 2024", as a single d adds no leading zero.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(QDate(day.year, day.month, day.day), "MMM d, yyyy");
}

}  // namespace

ProductDetailsView productDetailsView(const my_product_details_model::MyNewProductdetailsModel &model)
{
    ProductDetailsView view;
    // Set before the product is checked, so an answer without one still shows the label while the
    // other texts stay empty.
    view.description = q(core::safeRichText("Description : "));
    if (!model.product)
        return view;
    const auto &p = *model.product;
    view.name = q(p.name);
    view.category = p.category ? q(p.category->name) : QString();
    view.description = q(core::safeRichText("Description : " + p.description.value_or(std::string())));
    view.price = QStringLiteral("₱ ") + shown(p.price);
    if (p.added_by) {
        view.sellerName = q(p.added_by->name);
        view.sellerEmail = q(p.added_by->email);
    }
    // value_or returns a vector by value, which the loop keeps alive until it ends. A missing list
    // gives no reviews.
    for (const my_product_details_model::Review &r :
         p.reviews.value_or(std::vector<my_product_details_model::Review>{}))
        view.reviews.push_back({q(r.comment), reviewDate(r.created_at)});
    return view;
}

// This state does not override shownRows, so a first load that the server refuses ends as Failed,
// not SignIn, and a product without reviews still counts as Shown.
void SSState::getAllInvoicesData()
{
    load<my_product_details_model::MyNewProductdetailsModel>(
        QStringLiteral("/my-products/details/") + server_access::encode(m_productId),
        &my_product_details_model::myNewProductdetailsModelFromJson,
        [this](const my_product_details_model::MyNewProductdetailsModel &model) {
            m_view = productDetailsView(model);
            m_reviews.setRows(m_view.reviews);
        });
}

}  // namespace catalog
