/*
 * Turns an order page's lines, in their order, into maps that QML can read. The keys are looked up
 * by name, so renaming one breaks its readers without a compile error.
 */
#include "ui/order_page.h"

#include <QVariantMap>

namespace ui {

QVariantList OrderPage::lineMaps() const
{
    QVariantList maps;
    for (const OrderPageLine &line : lines)
        maps.append(QVariantMap{{QStringLiteral("picture"), line.picture},
                                {QStringLiteral("above"), line.above},
                                {QStringLiteral("name"), line.name},
                                {QStringLiteral("under"), line.under},
                                {QStringLiteral("quantity"), line.quantity},
                                {QStringLiteral("total"), line.total}});
    return maps;
}

}  // namespace ui
