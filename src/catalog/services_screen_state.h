#pragma once
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "catalog/catalog_load.h"
#include "model/my_services_model.h"
#include "ui/display_rows.h"

namespace catalog {

// One service row, display-ready; its roles are named as its fields.
struct ServiceRow {
    QString serviceId;  // the id the row opens, its full range kept as text
    QString name;       // the name and a space
    QString price;      // "₱500"
    QString picture;
};
std::vector<ServiceRow> serviceRows(const my_services_model::MySerivicesModel &model);

// `MyNewServicesScreen222`: the provider's services.
class MyNewServicesScreen222State : public catalog::CatalogLoad {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::RowsModel *services READ services CONSTANT)
public:
    using CatalogLoad::CatalogLoad;
    ui::DisplayRows<ServiceRow> *services() { return &m_services; }
    Q_INVOKABLE void getAllInvoicesData();

private:
    std::optional<qsizetype> shownRows() const override { return m_services.count(); }

    ui::DisplayRows<ServiceRow> m_services{{{"serviceId", &ServiceRow::serviceId},
                                            {"name", &ServiceRow::name},
                                            {"price", &ServiceRow::price},
                                            {"picture", &ServiceRow::picture}}};
};

}  // namespace catalog
