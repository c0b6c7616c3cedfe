#pragma once
#include <QString>

// The words of the order and invoice lists and pages, shared by both; a view's own labels stay in that view.
namespace ui::order_texts {
inline const QString orderPrefix = QStringLiteral("Order#");
inline const QString pesoPrefix = QStringLiteral("₱ ");
inline const QString spacedPesoPrefix = QStringLiteral(" ₱ ");
inline const QString paid = QStringLiteral("Paid");
inline const QString payNow = QStringLiteral("Pay Now");
inline const QString unpaid = QStringLiteral("Unpaid");
inline const QString buyerQuantity = QStringLiteral(" qty ");
inline const QString sellerQuantity = QStringLiteral(" qty- ");
// Our own one-line reasons for a details page left without its record; %1 names the record.
inline const QString noAnswer = QStringLiteral("The %1 could not be loaded: no answer from the server.");
inline const QString refused = QStringLiteral("The %1 could not be loaded (the server answered %2).");
inline const QString unreadable = QStringLiteral("The %1 could not be loaded: the server's answer was unreadable.");
inline const QString noRecord = QStringLiteral("The server sent no %1.");
}  // namespace ui::order_texts
