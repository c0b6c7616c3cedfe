#include "accounts/login_screen_state.h"

#include <QPointer>

#include "core/device_id.h"
#include "core/field_errors.h"
#include "core/text_form.h"
#include "platform/connectivity.h"
#include "platform/diagnostics.h"
#include "platform/member_session.h"
#include "platform/my_prefs.h"
#include "platform/qstring_text.h"
#include "platform/record_request.h"
#include "ui/feedback.h"
#include "ui/navigator.h"

using qstring_text::q;

LoginScreenState::LoginScreenState(QObject *parent) : QObject(parent) {}

void LoginScreenState::setEmail(const QString &value)
{
    if (value == m_email)
        return;
    m_email = value;
    emit emailChanged();
}

void LoginScreenState::setPassword(const QString &value)
{
    if (value == m_password)
        return;
    m_password = value;
    emit passwordChanged();
}

bool LoginScreenState::validate()
{
    m_emailError = m_email.isEmpty() ? tr("Please enter your email") : QString();
    m_passwordError = m_password.isEmpty() ? tr("Please enter your password") : QString();
    emit validationChanged();
    return m_emailError.isEmpty() && m_passwordError.isEmpty();
}

void LoginScreenState::login()
{
    if (!validate())
        return;
    checkConnection(this, [this](bool online) {
        if (!online) {
            ui::Feedback::instance()->toast(tr("No Internet Connection please check your internet connection"));
            return;
        }
        checkAPI();
    });
}

void LoginScreenState::checkAPI()
{
    m_deviceId = q(core::makeDeviceId());
    const QString deviceId = m_deviceId;
    ui::Feedback::instance()->showOverlay();
    diag(QStringLiteral("Signing in"));
    const FormFields fields = {{QStringLiteral("email"), m_email},
                               {QStringLiteral("password"), m_password},
                               {QStringLiteral("device_id"), deviceId}};
    // The overlay covers the whole app, so the answer is awaited by the overlay's owner: a page replaced
    // meanwhile (a tapped notification resets the stack) must not leave it up for good. Only the page's
    // own work goes with the page.
    QPointer<LoginScreenState> page(this);
    postAnonymousRecord<Answer>(QStringLiteral("/login"), fields, ui::Feedback::instance(), &answerFromJson,
                                [page, deviceId](Loaded<Answer> answer) {
                                    ui::Feedback::instance()->dismissOverlay();
                                    if (page)
                                        page->onAnswer(answer, deviceId);
                                });
}

core::Decoded<LoginScreenState::Answer> LoginScreenState::answerFromJson(std::string_view body)
{
    auto decoded = login_model::loginResFromJson(body);
    if (!decoded.ok())
        return core::Decoded<Answer>::failure(std::move(decoded.error));
    return core::Decoded<Answer>::success({std::move(*decoded.value), core::firstFieldError(body, "email")});
}

void LoginScreenState::onAnswer(const Loaded<Answer> &answer, const QString &deviceId)
{
    if (!answer.ok()) {
        // Never the decoder's words: they may quote the sign-in answer.
        if (answer.error->kind == LoadError::Network)
            diag(QStringLiteral("Sign-in failed without an answer"));
        else if (answer.error->kind == LoadError::Decode)
            diag(QStringLiteral("Sign-in answer did not decode"));
        return;
    }
    m_loginRes = answer.record->res;
    const auto &res = *m_loginRes;
    if (res.status == 200) {
        if (!res.user)
            return;
        const auto &user = *res.user;
        // A member still signed in (the "Please login" prompt leaves them so) is signed out first; after a
        // logout their session has ended already.
        if (!MyPrefs::getToken().isEmpty())
            MemberSession::end();
        // The device id sent with this very request: a later attempt must not pair its id with
        // an earlier answer's token.
        MyPrefs::setToken(q(core::textForm(user.api_token)) + QStringLiteral("&&") + deviceId);
        MyPrefs::setId(q(core::textForm(user.id)));
        MyPrefs::setUserType(q(core::textForm(user.user_type)));
        MyPrefs::setName(q(core::textForm(user.name)));
        MyPrefs::setImage(q(core::textForm(user.image)));
        ui::Feedback::instance()->toast(tr("Login Successfully"));
        ui::Navigator::instance()->replaceAll(ui::homeScreen);
    } else if (res.status == 400) {
        if (answer.record->emailError)
            emit dialogRequested(tr("Error!"), q(*answer.record->emailError));
    } else if (res.status == 404) {
        emit dialogRequested(tr("Error!"), q(core::textForm(res.msg)));
    }
}

void LoginScreenState::openForgotPassword()
{
    ui::Navigator::instance()->push(ui::routes::ForgotPasswordScreen);
}
