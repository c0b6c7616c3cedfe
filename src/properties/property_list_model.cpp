/*
 * Flattens the server's property records into display-ready rows and serves them to the view by
 * role. setRows() swaps the whole list inside a model reset, while setMenuRow() reports only the
 * rows whose mark may have changed. The mark is a row number, not a property id, so after a reload
 * it stays at its position, whichever property is there. A role needs both a name in roleNames()
 * and a case in data(); without the case it yields an invalid QVariant.
 */
#include "properties/property_list_model.h"

#include "core/text_form.h"
#include "platform/diagnostics.h"
#include "platform/qstring_text.h"
#include "properties/property_texts.h"

namespace properties {
namespace {

using qstring_text::q;
using qstring_text::shown;

// An absent value shows nothing before its word; any other value shows its text form.
}  // namespace

std::vector<PropertyRow> propertyRows(const property_model::MyPropertyModel &model)
{
    std::vector<PropertyRow> rows;
    // Missing data and a missing property list both give an empty result, so callers need no check
    // of their own.
    if (!model.data || !model.data->properties)
        return rows;
    for (const property_model::Property &p : *model.data->properties) {
        diag(QStringLiteral("propertyId___") + q(core::textForm(p.id)));
        PropertyRow row;
        row.id = p.id ? QString::number(*p.id) : QString();
        row.name = q(p.name);
        row.propertyType = q(p.property_type);
        row.inquiry = q(p.inquiry);
        // The JSON value is read as text only after is_string() confirms it, because get() would
        // throw on another type. Anything else leaves the URL empty.
        row.photoUrl = p.first_image && p.first_image->is_string() ? q(p.first_image->get<std::string>()) : QString();
        row.location = shown(p.location_text);
        row.price = shown(p.peso_price);
        row.bed = shown(p.unit_bed) + texts::bed();
        row.bath = shown(p.unit_bath) + texts::bath();
        row.area = shown(p.unit_sqft) + texts::sqft();
        rows.push_back(std::move(row));
    }
    return rows;
}

void PropertyListModel::setRows(std::vector<PropertyRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // A mark beyond the new end is cleared: with row 4 marked, a list of 4 rows resets it to -1,
    // while a list of 5 keeps it.
    if (m_menuRow >= int(m_rows.size()))
        m_menuRow = -1;
    endResetModel();
    emit countChanged();
}

void PropertyListModel::setMenuRow(int row)
{
    const int previous = m_menuRow;
    m_menuRow = row;
    // Both the row that loses the mark and the row that gains it must be redrawn. The range check
    // skips -1, which stands for no marked row, and rows outside the list, which have no valid
    // index.
    for (int changed : {previous, row})
        if (changed >= 0 && changed < rowCount())
            emit dataChanged(index(changed), index(changed), {MenuOpenedRole});
}

QString PropertyListModel::propertyId(int row) const
{
    // A row outside the list answers an empty id instead of reading past the vector.
    return row >= 0 && row < rowCount() ? m_rows[size_t(row)].id : QString();
}

int PropertyListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PropertyListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PropertyRow &row = m_rows[size_t(index.row())];
    switch (role) {
    case PropertyIdRole: return row.id;
    case NameRole: return row.name;
    case PropertyTypeRole: return row.propertyType;
    case InquiryRole: return row.inquiry;
    case PhotoRole: return row.photoUrl;
    case LocationRole: return row.location;
    case PriceRole: return row.price;
    case BedRole: return row.bed;
    case BathRole: return row.bath;
    case AreaRole: return row.area;
    case MenuOpenedRole: return index.row() == m_menuRow;
    default: return {};
    }
}

QHash<int, QByteArray> PropertyListModel::roleNames() const
{
    return {{PropertyIdRole, "propertyId"},
            {NameRole, "name"},
            {PropertyTypeRole, "propertyType"},
            {InquiryRole, "inquiry"},
            {PhotoRole, "photo"},
            {LocationRole, "location"},
            {PriceRole, "price"},
            {BedRole, "bed"},
            {BathRole, "bath"},
            {AreaRole, "area"},
            {MenuOpenedRole, "menuOpened"}};
}

}  // namespace properties
