#pragma once
#include <QAbstractItemModel>
#include <QVariantMap>

namespace test_support {

// One row of a list model as its role names read it, the way a view's delegate sees it.
inline QVariantMap rowAt(const QAbstractItemModel &model, int row)
{
    QVariantMap values;
    const QHash<int, QByteArray> roles = model.roleNames();
    for (auto role = roles.cbegin(); role != roles.cend(); ++role)
        values.insert(QString::fromUtf8(role.value()), model.data(model.index(row, 0), role.key()));
    return values;
}

}  // namespace test_support
