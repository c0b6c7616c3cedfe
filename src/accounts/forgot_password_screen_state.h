#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "model/forgot_password_model.h"
#include "platform/record_request.h"

// The password-reset screen's state: one e-mail input and the reset-link request.
class ForgotPasswordScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY validationChanged)
public:
    explicit ForgotPasswordScreenState(QObject *parent = nullptr);

    QString email() const { return m_email; }
    void setEmail(const QString &value);
    QString emailError() const { return m_emailError; }

    // The arrow button: validate, then send.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void checkAPI();
    // "OK" of the success dialog: a new sign-in screen on top of this one.
    Q_INVOKABLE void openLogin();
    Q_INVOKABLE void backToLogin();

signals:
    void emailChanged();
    void validationChanged();
    void dialogRequested(bool success, const QString &title, const QString &text);

private:
    // A reset answer: the record, and the first complaint about the e-mail that a refusal lists outside
    // the record.
    struct Answer {
        forgot_password_model::ForgotPassModel model;
        std::optional<std::string> emailError;
    };
    static core::Decoded<Answer> answerFromJson(std::string_view body);
    void onAnswer(const Loaded<Answer> &answer);

    QString m_email;
    QString m_emailError;
    std::optional<forgot_password_model::ForgotPassModel> m_forgotPassModel;
};
