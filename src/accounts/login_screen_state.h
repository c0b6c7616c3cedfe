#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "model/login_model.h"
#include "platform/record_request.h"

// The sign-in screen's state: the two inputs, their validation messages, and the sign-in call.
class LoginScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY validationChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY validationChanged)
public:
    explicit LoginScreenState(QObject *parent = nullptr);

    QString email() const { return m_email; }
    void setEmail(const QString &value);
    QString password() const { return m_password; }
    void setPassword(const QString &value);
    QString emailError() const { return m_emailError; }
    QString passwordError() const { return m_passwordError; }

    // The "Login" tap: validate, check the connection, then sign in.
    Q_INVOKABLE void login();
    // Validates both fields and shows their messages; true when neither is empty.
    Q_INVOKABLE bool validate();
    Q_INVOKABLE void checkAPI();
    Q_INVOKABLE void openForgotPassword();

    const std::optional<login_model::LoginRes> &loginRes() const { return m_loginRes; }

signals:
    void emailChanged();
    void passwordChanged();
    void validationChanged();
    void dialogRequested(const QString &title, const QString &text);

private:
    // A sign-in answer: the record, and the first complaint about the e-mail that a refusal lists
    // outside the record.
    struct Answer {
        login_model::LoginRes res;
        std::optional<std::string> emailError;
    };
    static core::Decoded<Answer> answerFromJson(std::string_view body);
    void onAnswer(const Loaded<Answer> &answer, const QString &deviceId);

    QString m_email;
    QString m_password;
    QString m_emailError;
    QString m_passwordError;
    QString m_deviceId = QStringLiteral("device");  // placeholder, never sent
    std::optional<login_model::LoginRes> m_loginRes;
};
