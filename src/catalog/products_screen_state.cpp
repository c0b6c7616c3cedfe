/*
 * Loads the member's products and turns each into a card of display texts. The callback puts the
 * cards into m_products, whose count pageState reads after a successful load.
 */
#include "catalog/products_screen_state.h"

#include "core/text_form.h"
#include "platform/qstring_text.h"

namespace catalog {
using qstring_text::q;
using qstring_text::shown;

std::vector<ProductRow> productRows(const my_new_product_model::MyNewProductmodel &model)
{
    std::vector<ProductRow> rows;
    // The values below follow the field order of ProductRow. A product without an id still gets a
    // card, with an empty productId instead of a made-up number.
    for (const my_new_product_model::Product &p : model.products.value_or(std::vector<my_new_product_model::Product>{}))
        rows.push_back({p.id ? QString::number(*p.id) : QString(), q(p.name), shown(p.price), shown(p.available_stock),
                        q(p.first_image)});
    return rows;
}

void MyNewProductScreenState::getAllInvoicesData()
{
    load<my_new_product_model::MyNewProductmodel>(
        QStringLiteral("/my-products"), &my_new_product_model::myNewProductmodelFromJson,
        [this](const my_new_product_model::MyNewProductmodel &model) { m_products.setRows(productRows(model)); });
}

}  // namespace catalog
