#pragma once
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "catalog/catalog_load.h"
#include "model/my_product_details_model.h"
#include "ui/display_rows.h"

namespace catalog {

// One review under a product; its roles are named as its fields.
struct ReviewRow {
    QString comment;
    QString date;  // "Feb 20, 2024"
};

// What the product page shows, display-ready.
struct ProductDetailsView {
    QString name;
    QString category;
    QString description;  // "Description : " and the product's description, as safe rich text
    QString price;        // "₱ 2450.00"
    QString sellerName;
    QString sellerEmail;
    std::vector<ReviewRow> reviews;
};
ProductDetailsView productDetailsView(const my_product_details_model::MyNewProductdetailsModel &model);

// `SS`: one product, its picture handed over from the list card.
class SSState : public catalog::CatalogLoad {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString productId MEMBER m_productId NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString category READ category NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)
    Q_PROPERTY(QString sellerName READ sellerName NOTIFY changed)
    Q_PROPERTY(QString sellerEmail READ sellerEmail NOTIFY changed)
    Q_PROPERTY(ui::RowsModel *reviews READ reviews CONSTANT)
public:
    using CatalogLoad::CatalogLoad;
    QString name() const { return m_view.name; }
    QString category() const { return m_view.category; }
    QString description() const { return m_view.description; }
    QString price() const { return m_view.price; }
    QString sellerName() const { return m_view.sellerName; }
    QString sellerEmail() const { return m_view.sellerEmail; }
    ui::DisplayRows<ReviewRow> *reviews() { return &m_reviews; }
    Q_INVOKABLE void getAllInvoicesData();

private:
    QString m_productId;
    ProductDetailsView m_view;
    ui::DisplayRows<ReviewRow> m_reviews{{{"comment", &ReviewRow::comment}, {"date", &ReviewRow::date}}};
};

}  // namespace catalog
