#pragma once
#include <QAbstractListModel>
#include <QJsonArray>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace invoices {

// What one form line reports, in the order the server reads the keys.
struct LineEntry {
    QString service_id;  // the chosen service's id as text; empty until a service is chosen
    QString price;       // as typed, or as the service choice filled it
    QString qty;         // as typed
    int id = 0;          // the form line's id
    friend bool operator==(const LineEntry &, const LineEntry &) = default;
};

// The entries as the compact JSON array the server takes as `invoice_data`: keys in entry order, no
// spaces, typed text escaped as JSON text; "[]" when there is none.
QString invoiceDataJson(const QList<LineEntry> &entries);

// The form lines of an invoice, in order. A line has an entry once it has reported (a typed price or
// quantity, a chosen service) and keeps it until it is removed; entries follow the order of the lines,
// whatever order they reported in. Ids come from the caller and are never reused.
class InvoiceFormLines : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the invoice creation page")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { LineIdRole = Qt::UserRole + 1, ServiceTextRole, ChosenRole, PriceRole, QtyRole, RemovableRole };

    using QAbstractListModel::QAbstractListModel;

    int count() const { return int(m_lines.size()); }
    bool hasLine(int id) const;
    void append(int id);
    // The line takes the service and its price, and reports.
    void choose(int row, const QString &serviceId, const QString &serviceName, const QString &price);
    Q_INVOKABLE void setPrice(int row, const QString &price);
    Q_INVOKABLE void setQty(int row, const QString &qty);
    // The first line (id 0) stays; any other goes with its entry.
    Q_INVOKABLE void remove(int row);

    QList<LineEntry> entries() const;
    // The lines that have reported, as a draft keeps them, and the form made again from one (lines
    // with their ids, choices and typed texts). An empty draft leaves the lines alone.
    QJsonArray draft() const;
    void restore(const QJsonArray &draft);
    int largestId() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    struct Line {
        LineEntry values;
        QString serviceName;
        bool chosen = false;
        bool reported = false;
    };
    Line *at(int row);
    void report(int row, QList<int> roles);

    QList<Line> m_lines;
};

}  // namespace invoices
