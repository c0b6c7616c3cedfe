#pragma once
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "orders/order_page.h"
#include "platform/screen_load.h"

namespace orders {

// The order page of the buyer (`OrderDetails`) or of the seller (`OrderD`): one load when it starts, then
// `view` is "order", or "failed" with a one-line `reason` when no order came.
class OrderDetailsState : public LoadState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool seller READ seller WRITE setSeller NOTIFY changed)
    Q_PROPERTY(qint64 orderId READ orderId WRITE setOrderId NOTIFY changed)
    Q_PROPERTY(QString view READ view NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString date READ date NOTIFY changed)
    Q_PROPERTY(QString productCount READ productCount NOTIFY changed)
    Q_PROPERTY(QString payment READ payment NOTIFY changed)
    Q_PROPERTY(bool paid READ paid NOTIFY changed)
    Q_PROPERTY(QString badge READ badge NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed)
    Q_PROPERTY(QString totalAmount READ totalAmount NOTIFY changed)
    Q_PROPERTY(QString discount READ discount NOTIFY changed)
    Q_PROPERTY(QString payableAmount READ payableAmount NOTIFY changed)
    Q_PROPERTY(QString paidAmount READ paidAmount NOTIFY changed)
public:
    explicit OrderDetailsState(QObject *parent = nullptr) : LoadState(parent) {}

    bool seller() const { return m_seller; }
    void setSeller(bool seller);
    qint64 orderId() const { return m_orderId; }
    void setOrderId(qint64 id);
    // The address asked for: the list's path for this side and the id, percent-encoded.
    QString path() const;

    QString view() const;
    QString reason() const { return m_reason; }
    QString title() const { return m_page ? m_page->title : QString(); }
    QString date() const { return m_page ? m_page->date : QString(); }
    QString productCount() const { return m_page ? m_page->productCount : QString(); }
    QString payment() const { return m_page ? m_page->payment : QString(); }
    bool paid() const { return m_page && m_page->paid; }
    // "Paid" for a paid order; otherwise "Pay Now" to the buyer and "Unpaid" to the seller.
    QString badge() const;
    QString statusText() const { return m_page ? m_page->statusText : QString(); }
    QVariantList lines() const { return m_page ? m_page->lineMaps() : QVariantList(); }
    QString totalAmount() const { return m_page ? m_page->totalAmount : QString(); }
    QString discount() const { return m_page ? m_page->discount : QString(); }
    QString payableAmount() const { return m_page ? m_page->payableAmount : QString(); }
    QString paidAmount() const { return m_page ? m_page->paidAmount : QString(); }

    Q_INVOKABLE void start();
    // The badge: "Pay Now" opens the payment page for this order; "Paid" and "Unpaid" do nothing.
    Q_INVOKABLE void badgeTapped();

private:
    void failed(const LoadError &error);

    bool m_seller = false;
    qint64 m_orderId = 0;
    bool m_started = false;
    bool m_ended = false;
    std::optional<OrderPage> m_page;
    QString m_reason;
};

}  // namespace orders
