#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace messaging {

class ThreadLink;

// The customer's "Basic Information" answer to an inquiry: four inputs kept until a post succeeds,
// their errors, and the post.
class InquiryForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a thread")
    Q_PROPERTY(QString name MEMBER m_name NOTIFY fieldsChanged)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY fieldsChanged)
    Q_PROPERTY(QString phone MEMBER m_phone NOTIFY fieldsChanged)
    Q_PROPERTY(QString address MEMBER m_address NOTIFY fieldsChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY errorsChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY errorsChanged)
    Q_PROPERTY(QString addressError READ addressError NOTIFY errorsChanged)
public:
    explicit InquiryForm(ThreadLink &thread, QObject *parent = nullptr);

    QString nameError() const { return m_errors[0]; }
    QString emailError() const { return m_errors[1]; }
    QString phoneError() const { return m_errors[2]; }
    QString addressError() const { return m_errors[3]; }

    // The dialog's Submit: true when every check passed and the post went out (the dialog closes).
    Q_INVOKABLE bool submit();
    Q_INVOKABLE void post(const QString &name, const QString &email, const QString &phone, const QString &address);

signals:
    void fieldsChanged();
    void errorsChanged();
    void posted(bool ok);

private:
    ThreadLink &m_thread;
    QString m_name, m_email, m_phone, m_address;
    QString m_errors[4];
};

}  // namespace messaging
