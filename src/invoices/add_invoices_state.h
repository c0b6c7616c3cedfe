#pragma once
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "invoices/customer_fields.h"
#include "invoices/invoice_form_lines.h"
#include "model/my_services_model.h"
#include "platform/screen_load.h"
#include "platform/server_access.h"

namespace invoices {

// `AddInvoicesScreen`: a provider makes out an invoice, its customer filled from a stored inquiry
// (`inquiryId`, empty when opened from "Create New"). Both loads start after the first frame and share
// the loading flag; the first form line (id 0) is made when the services load ends, whatever its
// outcome, so a failed load still leaves a form (with an empty service choice). What the member typed
// is kept as the invoice's draft while it changes and offered again at the next opening of the same
// invoice (after a crash too), until a save goes through; a save under way when the app ended, or
// without an answer, is told as possibly made.
class AddInvoicesScreenState : public LoadState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString inquiryId READ inquiryId WRITE setInquiryId NOTIFY inquiryIdChanged)
    Q_PROPERTY(invoices::CustomerFields *customer READ customer CONSTANT)
    Q_PROPERTY(invoices::InvoiceFormLines *lines READ lines CONSTANT)
    Q_PROPERTY(QStringList serviceNames READ serviceNames NOTIFY changed)
    Q_PROPERTY(bool linesReady READ linesReady NOTIFY changed)
    // The spinner stands from the first frame until the first answer, so no empty form flashes by.
    Q_PROPERTY(bool formShown READ formShown NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(QString saveError READ saveError NOTIFY savingChanged)
public:
    explicit AddInvoicesScreenState(QObject *parent = nullptr);

    QString inquiryId() const { return m_inquiryId; }
    void setInquiryId(const QString &id);
    CustomerFields *customer() { return &m_customer; }
    InvoiceFormLines *lines() { return &m_lines; }
    QStringList serviceNames() const { return m_serviceNames; }
    bool linesReady() const { return m_lines.hasLine(0); }
    bool formShown() const { return m_started && !loading(); }
    bool saving() const { return m_saving; }
    // Why the last save did not go through (the server's `msg`, else our retry text); empty otherwise.
    QString saveError() const { return m_saveError; }

    // Starts both loads, once.
    Q_INVOKABLE void afterFirstFrame();
    void getAllInvoicesData();
    void getDropDownData();

    // "Addd More +": a new line with the next id.
    Q_INVOKABLE void addLine();
    // A service of the choice dialog, by its place in the list, for the line at `row`.
    Q_INVOKABLE void chooseService(int row, int service);

    // The six form fields Save posts, in the server's order.
    FormFields invoiceFields() const;
    // Save: the checks, then one post at a time; true when the post went out.
    Q_INVOKABLE bool invoicePostData();

signals:
    void inquiryIdChanged();
    void savingChanged();

private:
    void finishSave(const ServerReply &reply);
    QString draftId() const;
    void restoreDraft();
    void saveDraft();

    QString m_inquiryId;
    CustomerFields m_customer;
    InvoiceFormLines m_lines;
    std::optional<my_services_model::MySerivicesModel> m_services;
    QStringList m_serviceNames;  // worked out once per answer: the view reads it at every redraw
    int m_lineCounter = 0;
    bool m_started = false;
    bool m_saving = false;
    QString m_saveError;
    bool m_draftRestored = false;
    bool m_maybeSaved = false;  // a save went out and no answer came (in this run or before a crash)
};

}  // namespace invoices
