#pragma once
#include <QCoreApplication>
#include <QString>

// The words of the order and invoice lists and pages, shared by both; a view's own labels stay in that view.
namespace ui::order_texts {
inline QString orderPrefix()
{
    return QCoreApplication::translate("orders", "Order#");
}
inline const QString pesoPrefix = QStringLiteral("₱ ");
inline const QString spacedPesoPrefix = QStringLiteral(" ₱ ");
inline QString paid()
{
    return QCoreApplication::translate("orders", "Paid");
}
inline QString payNow()
{
    return QCoreApplication::translate("orders", "Pay Now");
}
inline QString unpaid()
{
    return QCoreApplication::translate("orders", "Unpaid");
}
inline QString buyerQuantity()
{
    return QCoreApplication::translate("orders", " qty ");
}
inline QString sellerQuantity()
{
    return QCoreApplication::translate("orders", " qty- ");
}
// Our own one-line reasons for a details page left without its record; %1 names the record.
inline QString noAnswer()
{
    return QCoreApplication::translate("orders", "The %1 could not be loaded: no answer from the server.");
}
inline QString refused()
{
    return QCoreApplication::translate("orders", "The %1 could not be loaded (the server answered %2).");
}
inline QString unreadable()
{
    return QCoreApplication::translate("orders", "The %1 could not be loaded: the server's answer was unreadable.");
}
inline QString noRecord()
{
    return QCoreApplication::translate("orders", "The server sent no %1.");
}
}  // namespace ui::order_texts
