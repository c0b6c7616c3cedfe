#pragma once
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "model/property_details_model.h"
#include "platform/screen_load.h"
#include "ui/page_state.h"

namespace properties {

// What the details page shows of one property, display-ready.
struct PropertyDetailsView {
    QString name;
    QString propertyType;
    QString address;  // the owner's; "" leaves the line out
    QString price;    // "₱ 15000"
    QString beds;     // "2 Bedrooms"
    QString baths;    // "1 Bathrooms"
    QString area;     // "650 Sq fit"
    QStringList photos;
    QString ownerName;
    QUrl tel;  // empty when the owner has no number to call
};
PropertyDetailsView propertyDetailsView(const property_details_model::Property &property, const QString &serverRoot);

// `PropertiesDetailProvider`: the details of the one property its page was opened for, loaded once per
// opening. An answer for another id is not shown.
class PropertiesDetailProvider : public LoadState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString propertyId READ propertyId WRITE setPropertyId NOTIFY changed)
    Q_PROPERTY(ui::page_state::Value pageState READ pageState NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString propertyType READ propertyType NOTIFY changed)
    Q_PROPERTY(QString address READ address NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)
    Q_PROPERTY(QString beds READ beds NOTIFY changed)
    Q_PROPERTY(QString baths READ baths NOTIFY changed)
    Q_PROPERTY(QString area READ area NOTIFY changed)
    Q_PROPERTY(QStringList photos READ photos NOTIFY changed)
    Q_PROPERTY(QString ownerName READ ownerName NOTIFY changed)
    Q_PROPERTY(bool canCall READ canCall NOTIFY changed)
public:
    explicit PropertiesDetailProvider(QObject *parent = nullptr) : LoadState(true, parent) {}

    QString propertyId() const { return m_propertyId; }
    void setPropertyId(const QString &id);
    // Shown from the first details on, also while a later load runs; Empty after an answer without the
    // property asked for.
    ui::PageState pageState() const;
    QString name() const { return m_view ? m_view->name : QString(); }
    QString propertyType() const { return m_view ? m_view->propertyType : QString(); }
    QString address() const { return m_view ? m_view->address : QString(); }
    QString price() const { return m_view ? m_view->price : QString(); }
    QString beds() const { return m_view ? m_view->beds : QString(); }
    QString baths() const { return m_view ? m_view->baths : QString(); }
    QString area() const { return m_view ? m_view->area : QString(); }
    QStringList photos() const { return m_view ? m_view->photos : QStringList(); }
    QString ownerName() const { return m_view ? m_view->ownerName : QString(); }
    bool canCall() const { return m_view && !m_view->tel.isEmpty(); }

    // Loads the details of the id; called once when the page opens (and by "Try again").
    Q_INVOKABLE void fetchData();
    // Calls the owner through the desktop's handler; says so when nothing can place the call.
    Q_INVOKABLE void makePhoneCall();

private:
    QString m_propertyId;
    std::optional<PropertyDetailsView> m_view;
    bool m_failed = false;
};

}  // namespace properties
