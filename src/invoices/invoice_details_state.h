#pragma once
#include <QtQml/qqmlregistration.h>

#include "ui/details_page_state.h"

namespace invoices {

// The three invoice pages: the customer's (`OrderDetailsInvoice`, GET /my-invoices/details/{id}), the
// provider's (`MyNewInvoiceDetails`) and the one opened from chat or the created invoices
// (`MyNewInvoiceDetails222`), both GET /invoices/details/{id} into different records. Only the last
// may lead to the payment page.
class InvoiceDetailsState : public ui::DetailsPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Page page READ page WRITE setPage NOTIFY changed)
    // The invoice's record id; from chat it is the text of whatever JSON value the message carried.
    Q_PROPERTY(QString invoiceId READ invoiceId WRITE setInvoiceId NOTIFY changed)
public:
    enum Page { OrderDetailsInvoice, MyNewInvoiceDetails, CustomerInvoice };
    Q_ENUM(Page)

    explicit InvoiceDetailsState(QObject *parent = nullptr) : DetailsPageState(QStringLiteral("invoice"), parent) {}

    Page page() const { return m_page; }
    void setPage(Page page);
    QString invoiceId() const { return m_invoiceId; }
    void setInvoiceId(const QString &id);
    // The address asked for, the id percent-encoded.
    QString path() const;

protected:
    void load(LoadMode mode) override;

private:
    template <class Model>
    void fetch(LoadMode mode, DecodeFunction<Model> decode,
               std::function<std::optional<ui::OrderPage>(const Model &)> pageOf);

    Page m_page = MyNewInvoiceDetails;
    QString m_invoiceId;
};

}  // namespace invoices
