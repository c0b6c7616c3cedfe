#pragma once
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "catalog/catalog_load.h"
#include "model/my_new_product_model.h"

namespace catalog {

// One product card: {id, name, price, stock, picture}; price and stock by their text forms.
QVariantList productRows(const my_new_product_model::MyNewProductmodel &model);

// `MyNewProductScreen`: the member's products.
class MyNewProductScreenState : public catalog::CatalogLoad {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList products READ products NOTIFY changed)
public:
    using CatalogLoad::CatalogLoad;
    QVariantList products() const { return m_products; }
    Q_INVOKABLE void getAllInvoicesData();

private:
    std::optional<qsizetype> shownRows() const override { return m_products.size(); }

    QVariantList m_products;
};

}  // namespace catalog
