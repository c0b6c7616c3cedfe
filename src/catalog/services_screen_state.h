#pragma once
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "catalog/catalog_load.h"
#include "model/my_services_model.h"

namespace catalog {

// One service row: {id, name, price ("₱500"), picture}.
QVariantList serviceRows(const my_services_model::MySerivicesModel &model);

// `MyNewServicesScreen222`: the provider's services.
class MyNewServicesScreen222State : public catalog::CatalogLoad {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList services READ services NOTIFY changed)
public:
    using CatalogLoad::CatalogLoad;
    QVariantList services() const { return m_services; }
    Q_INVOKABLE void getAllInvoicesData();

private:
    std::optional<qsizetype> shownRows() const override { return m_services.size(); }

    QVariantList m_services;
};

}  // namespace catalog
