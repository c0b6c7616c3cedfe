#pragma once
#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "model/invoice_inquiry_model.h"

namespace invoices {

// The four customer inputs of an invoice with their messages. The stored inquiry fills them once, and
// only the ones the member has not typed into: an answer that arrives late never overwrites typing.
class CustomerFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the invoice creation page")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY fieldsChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY fieldsChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY fieldsChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY errorsChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY errorsChanged)
    Q_PROPERTY(QString addressError READ addressError NOTIFY errorsChanged)
public:
    enum Field { Name, Email, Phone, Address };

    using QObject::QObject;

    QString name() const { return m_texts[Name]; }
    QString email() const { return m_texts[Email]; }
    QString phone() const { return m_texts[Phone]; }
    QString address() const { return m_texts[Address]; }
    // What the member types.
    void setName(const QString &text) { edit(Name, text); }
    void setEmail(const QString &text) { edit(Email, text); }
    void setPhone(const QString &text) { edit(Phone, text); }
    void setAddress(const QString &text) { edit(Address, text); }

    QString nameError() const { return m_errors[Name]; }
    QString emailError() const { return m_errors[Email]; }
    QString phoneError() const { return m_errors[Phone]; }
    QString addressError() const { return m_errors[Address]; }

    // The first inquiry record with data fills the inputs the member has left alone; later ones do not.
    void fill(const invoice_inquiry_model::InvoiceInquiryData &inquiry);
    // The checks of Save: every failing input gets its message; true when all pass.
    bool check();
    // The inputs the member typed into, as a draft keeps them; restored, they count as typed (the
    // stored inquiry does not overwrite them).
    QJsonObject draft() const;
    void restore(const QJsonObject &draft);

signals:
    void fieldsChanged();
    void errorsChanged();

private:
    void edit(Field field, const QString &text);

    QString m_texts[4];
    QString m_errors[4];
    bool m_edited[4] = {};
    bool m_filled = false;
};

}  // namespace invoices
