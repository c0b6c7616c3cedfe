#pragma once
#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "model/property_model.h"

namespace properties {

// One property row, display-ready.
struct PropertyRow {
    QString id;  // the record's id, its full range kept as text
    QString name;
    QString propertyType;
    QString inquiry;
    QString photoUrl;  // "" leaves the photo area empty
    QString location;
    QString price;  // `peso_price` as the server formats it
    QString bed;    // "3 Bed"
    QString bath;   // "2 Bath"
    QString area;   // "850 sqft"
};

std::vector<PropertyRow> propertyRows(const property_model::MyPropertyModel &model);

// The rows of the property list, with the row whose menu was opened last.
class PropertyListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the property list")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role {
        PropertyIdRole = Qt::UserRole + 1,
        NameRole,
        PropertyTypeRole,
        InquiryRole,
        PhotoRole,
        LocationRole,
        PriceRole,
        BedRole,
        BathRole,
        AreaRole,
        MenuOpenedRole,
    };

    using QAbstractListModel::QAbstractListModel;
    void setRows(std::vector<PropertyRow> rows);
    void setMenuRow(int row);
    int menuRow() const { return m_menuRow; }
    QString propertyId(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<PropertyRow> m_rows;
    int m_menuRow = -1;
};

}  // namespace properties
