/*
 * Holds the lines of an invoice form as a list model and turns them into entries, JSON text and
 * drafts. The edits choose, setPrice and setQty find their line with at, change it, then call
 * report, which marks the line and tells the views. That mark decides which lines entries and
 * draft give out. draft and restore must agree on the key names.
 */
#include "invoices/invoice_form_lines.h"

#include <QJsonObject>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "invoices/invoices_texts.h"

namespace invoices {

QString invoiceDataJson(const QList<LineEntry> &entries)
{
    // ordered_json keeps the keys in the order written; dump() without indent writes no spaces.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    // Four key and value pairs make one object, with the id as a number and the rest as text:
    // [{"service_id":"7","price":"50","qty":"2","id":0}].
    for (const LineEntry &e : entries)
        array.push_back({{"service_id", e.service_id.toStdString()},
                         {"price", e.price.toStdString()},
                         {"qty", e.qty.toStdString()},
                         {"id", e.id}});
    // Text the member typed need not be valid UTF-8 after a stray surrogate; replace rather than throw.
    return QString::fromStdString(array.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

bool InvoiceFormLines::hasLine(int id) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [id](const Line &l) { return l.values.id == id; });
}

void InvoiceFormLines::append(int id)
{
    // The row number is the size before the append, and views must hear of it before the list
    // grows. The new line has not reported, so it stays out of entries and draft until it is
    // edited.
    beginInsertRows({}, int(m_lines.size()), int(m_lines.size()));
    Line line;
    line.values.id = id;
    m_lines.append(line);
    endInsertRows();
    emit countChanged();
}

InvoiceFormLines::Line *InvoiceFormLines::at(int row)
{
    // Null means there is no such row. The pointer leads into m_lines, so it must not be used
    // after lines are added or removed.
    return row >= 0 && row < m_lines.size() ? &m_lines[row] : nullptr;
}

void InvoiceFormLines::report(int row, QList<int> roles)
{
    // The row must already have been checked with at, since it is indexed directly here. Call this
    // after the values are written, because views read them again on dataChanged.
    m_lines[row].reported = true;
    emit dataChanged(index(row), index(row), roles);
}

void InvoiceFormLines::choose(int row, const QString &serviceId, const QString &serviceName, const QString &price)
{
    Line *line = at(row);
    if (!line)
        return;
    line->values.service_id = serviceId;
    line->serviceName = serviceName;
    line->chosen = true;
    // The service's price replaces one typed earlier, which is why PriceRole is among the reported
    // roles.
    line->values.price = price;
    report(row, {ServiceTextRole, ChosenRole, PriceRole});
}

void InvoiceFormLines::setPrice(int row, const QString &price)
{
    if (Line *line = at(row)) {
        // An empty text counts as a report too: clearing the field keeps the line's entry, with an
        // empty price.
        line->values.price = price;
        report(row, {PriceRole});
    }
}

void InvoiceFormLines::setQty(int row, const QString &qty)
{
    if (Line *line = at(row)) {
        line->values.qty = qty;
        report(row, {QtyRole});
    }
}

void InvoiceFormLines::remove(int row)
{
    const Line *line = at(row);
    if (!line || line->values.id == 0)
        return;
    beginRemoveRows({}, row, row);
    m_lines.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

QList<LineEntry> InvoiceFormLines::entries() const
{
    QList<LineEntry> entries;
    for (const Line &line : m_lines)
        if (line.reported)
            entries.append(line.values);
    return entries;
}

QJsonArray InvoiceFormLines::draft() const
{
    QJsonArray lines;
    for (const Line &line : m_lines) {
        // A line nobody touched is left out, so restore cannot bring it back.
        if (!line.reported)
            continue;
        lines.append(QJsonObject{{QStringLiteral("id"), line.values.id},
                                 {QStringLiteral("service_id"), line.values.service_id},
                                 {QStringLiteral("service_name"), line.serviceName},
                                 {QStringLiteral("chosen"), line.chosen},
                                 {QStringLiteral("price"), line.values.price},
                                 {QStringLiteral("qty"), line.values.qty}});
    }
    return lines;
}

void InvoiceFormLines::restore(const QJsonArray &draft)
{
    QList<Line> lines;
    for (const QJsonValue &v : draft) {
        const QJsonObject o = v.toObject();
        const int id = o.value(QLatin1String("id")).toInt(-1);
        if (id < 0 || std::any_of(lines.begin(), lines.end(), [id](const Line &l) { return l.values.id == id; }))
            continue;
        Line line;
        // The values follow the field order of LineEntry. The first three are all strings, so a
        // swap would still compile.
        line.values = {o.value(QLatin1String("service_id")).toString(), o.value(QLatin1String("price")).toString(),
                       o.value(QLatin1String("qty")).toString(), id};
        line.serviceName = o.value(QLatin1String("service_name")).toString();
        line.chosen = o.value(QLatin1String("chosen")).toBool();
        // Only reported lines are drafted, so the mark is set again here; without it the line
        // would be missing from entries and from the next draft.
        line.reported = true;
        lines.append(line);
    }
    if (lines.isEmpty())
        return;
    // The first line is always there, first: a draft whose first line never reported gets an empty one.
    if (!std::any_of(lines.begin(), lines.end(), [](const Line &l) { return l.values.id == 0; }))
        lines.prepend(Line{});
    // The new list is complete before the reset starts, so views go from the old lines to the new
    // ones in one step.
    beginResetModel();
    m_lines = lines;
    endResetModel();
    emit countChanged();
}

int InvoiceFormLines::largestId() const
{
    int largest = 0;
    for (const Line &line : m_lines)
        largest = std::max(largest, line.values.id);
    return largest;
}

int InvoiceFormLines::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a line, and lines have no children.
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant InvoiceFormLines::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const Line &line = m_lines[index.row()];
    switch (role) {
    case LineIdRole: return line.values.id;
    // The chosen flag decides, not the name, so a chosen service with an empty name shows as empty
    // rather than as the placeholder.
    case ServiceTextRole: return line.chosen ? line.serviceName : texts::selectedServices();
    case ChosenRole: return line.chosen;
    case PriceRole: return line.values.price;
    case QtyRole: return line.values.qty;
    case RemovableRole: return line.values.id != 0;
    default: return {};
    }
}

QHash<int, QByteArray> InvoiceFormLines::roleNames() const
{
    return {{LineIdRole, "lineId"}, {ServiceTextRole, "serviceText"}, {ChosenRole, "chosen"}, {PriceRole, "price"},
            {QtyRole, "qty"},       {RemovableRole, "removable"}};
}

}  // namespace invoices
