#pragma once
#include <QAbstractListModel>
#include <QByteArray>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <initializer_list>
#include <vector>

namespace ui {

// What QML sees of every list of display rows: the rows by their role names, and how many there are.
class RowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a page's state")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;
    int count() const { return rowCount(); }

signals:
    void countChanged();
};

// The rows of one list, each a struct of display-ready texts. A role is a field or a value worked out
// from the row; roles number from Qt::UserRole + 1 in the order given, and their names are what views,
// filters and tests ask for, so they stay.
template <class Row>
class DisplayRows : public RowsModel {
public:
    struct Role {
        Role(QByteArray name, QString Row::*field)
                : name(std::move(name)),
                  value([field](const Row &row) { return QVariant(row.*field); })
        {}
        Role(QByteArray name, std::function<QVariant(const Row &)> value)
                : name(std::move(name)),
                  value(std::move(value))
        {}
        QByteArray name;
        std::function<QVariant(const Row &)> value;
    };

    explicit DisplayRows(std::initializer_list<Role> roles, QObject *parent = nullptr)
            : RowsModel(parent),
              m_roles(roles)
    {}

    // A reload: every row replaced, the count announced when it changed.
    void setRows(std::vector<Row> rows)
    {
        const bool countChanges = rows.size() != m_rows.size();
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        if (countChanges)
            emit countChanged();
    }
    const std::vector<Row> &rows() const { return m_rows; }
    const Row *at(int row) const { return row >= 0 && row < int(m_rows.size()) ? &m_rows[size_t(row)] : nullptr; }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const int column = role - Qt::UserRole - 1;
        const Row *row = index.isValid() ? at(index.row()) : nullptr;
        if (!row || column < 0 || column >= int(m_roles.size()))
            return {};
        return m_roles[size_t(column)].value(*row);
    }
    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (size_t i = 0; i < m_roles.size(); ++i)
            names.insert(Qt::UserRole + 1 + int(i), m_roles[i].name);
        return names;
    }

private:
    std::vector<Role> m_roles;
    std::vector<Row> m_rows;
};

}  // namespace ui
