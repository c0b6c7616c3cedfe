#pragma once
#include <QtQml/qqmlregistration.h>

#include "ui/details_page_state.h"

namespace orders {

// The order page of the buyer (`OrderDetails`) or of the seller (`OrderD`). The buyer's badge of an
// unpaid order reads "Pay Now" and opens the payment page; the seller's reads "Paid" or "Unpaid".
class OrderDetailsState : public ui::DetailsPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool seller READ seller WRITE setSeller NOTIFY changed)
    // A number in QML, as the page holds it (whole numbers are exact in it far past any id).
    Q_PROPERTY(double orderId READ orderIdNumber WRITE setOrderIdNumber NOTIFY changed)
public:
    explicit OrderDetailsState(QObject *parent = nullptr) : ui::DetailsPageState(QStringLiteral("order"), parent) {}

    bool seller() const { return m_seller; }
    void setSeller(bool seller);
    qint64 orderId() const { return m_orderId; }
    void setOrderId(qint64 id);
    double orderIdNumber() const { return double(m_orderId); }
    void setOrderIdNumber(double id) { setOrderId(qint64(id)); }
    // The address asked for: the list's path for this side and the id, percent-encoded.
    QString path() const;

protected:
    void load(LoadMode mode) override;

private:
    bool m_seller = false;
    qint64 m_orderId = 0;
};

}  // namespace orders
