#include "catalog/products_screen_state.h"

#include "core/text_form.h"
#include "platform/qstring_text.h"

namespace catalog {
using qstring_text::q;
using qstring_text::shown;

QVariantList productRows(const my_new_product_model::MyNewProductmodel &model)
{
    QVariantList rows;
    for (const my_new_product_model::Product &p : model.products.value_or(std::vector<my_new_product_model::Product>{}))
        rows.append(QVariantMap{{QStringLiteral("id"), p.id ? QString::number(*p.id) : QString()},
                                {QStringLiteral("name"), q(p.name)},
                                {QStringLiteral("price"), shown(p.price)},
                                {QStringLiteral("stock"), shown(p.available_stock)},
                                {QStringLiteral("picture"), q(p.first_image)}});
    return rows;
}

void MyNewProductScreenState::getAllInvoicesData()
{
    load<my_new_product_model::MyNewProductmodel>(
        QStringLiteral("/my-products"), &my_new_product_model::myNewProductmodelFromJson,
        [this](const my_new_product_model::MyNewProductmodel &model) { m_products = productRows(model); });
}

}  // namespace catalog
