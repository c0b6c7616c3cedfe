/*
 * Holds the display texts of the service page and the QML type that offers them. The text
 * properties read the fields of one ServiceDetailsView, which is replaced when a new answer is
 * decoded. They share the signal `changed`, so one emission makes the page read them all again.
 */
#pragma once
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "catalog/catalog_load.h"
#include "model/services_details_model.h"

namespace catalog {

// What the service page shows, display-ready.
struct ServiceDetailsView {
    QString name;
    QString price;  // "₱ 500"
    QString category;
    QString description;  // "Description : " and the answer's description, as safe rich text
    QStringList features;
    QString ownerName;
    QString ownerEmail;
};
// Works from the answer alone, so it can be called without a page or a request.
ServiceDetailsView serviceDetailsView(const services_details_model::MySerivicesDetailsModel &model);

// `ServicesDetailsScrenn22`: one service, its picture handed over from the list row.
class ServicesDetailsScrenn22State : public catalog::CatalogLoad {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString serviceId MEMBER m_serviceId NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)
    Q_PROPERTY(QString category READ category NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QStringList features READ features NOTIFY changed)
    Q_PROPERTY(QString ownerName READ ownerName NOTIFY changed)
    Q_PROPERTY(QString ownerEmail READ ownerEmail NOTIFY changed)
public:
    using CatalogLoad::CatalogLoad;
    QString name() const { return m_view.name; }
    QString price() const { return m_view.price; }
    QString category() const { return m_view.category; }
    QString description() const { return m_view.description; }
    QStringList features() const { return m_view.features; }
    QString ownerName() const { return m_view.ownerName; }
    QString ownerEmail() const { return m_view.ownerEmail; }
    Q_INVOKABLE void getAllInvoicesData();

private:
    // QML writes this through the property. The write itself starts no load, so getAllInvoicesData
    // has to be called afterwards.
    QString m_serviceId;
    // Empty until the first decoded answer. A failed load does not touch it.
    ServiceDetailsView m_view;
};

}  // namespace catalog
