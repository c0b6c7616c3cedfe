#pragma once
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "catalog/catalog_load.h"
#include "model/my_new_product_model.h"
#include "ui/display_rows.h"

namespace catalog {

// One product card, display-ready; price and stock by their text forms. Its roles are named as its
// fields.
struct ProductRow {
    QString productId;  // the id the card opens, its full range kept as text
    QString name;
    QString price;
    QString stock;
    QString picture;
};
std::vector<ProductRow> productRows(const my_new_product_model::MyNewProductmodel &model);

// `MyNewProductScreen`: the member's products.
class MyNewProductScreenState : public catalog::CatalogLoad {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::RowsModel *products READ products CONSTANT)
public:
    using CatalogLoad::CatalogLoad;
    ui::DisplayRows<ProductRow> *products() { return &m_products; }
    Q_INVOKABLE void getAllInvoicesData();

private:
    std::optional<qsizetype> shownRows() const override { return m_products.count(); }

    ui::DisplayRows<ProductRow> m_products{{{"productId", &ProductRow::productId},
                                            {"name", &ProductRow::name},
                                            {"price", &ProductRow::price},
                                            {"stock", &ProductRow::stock},
                                            {"picture", &ProductRow::picture}}};
};

}  // namespace catalog
