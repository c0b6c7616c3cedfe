/*
 * Checks an e-mail address, posts it to ask for a password reset and turns the reply into a dialog
 * request. An empty address stops in submit; otherwise checkAPI raises the overlay and posts,
 * answerFromJson decodes the body, and onAnswer chooses the dialog by the status inside the
 * record.
 */
#include "accounts/forgot_password_screen_state.h"

#include <QPointer>

#include "core/field_errors.h"
#include "platform/diagnostics.h"
#include "ui/feedback.h"
#include "ui/navigator.h"

ForgotPasswordScreenState::ForgotPasswordScreenState(QObject *parent) : QObject(parent) {}

void ForgotPasswordScreenState::setEmail(const QString &value)
{
    // An unchanged value emits nothing, so a two-way binding from the input field cannot loop.
    if (value == m_email)
        return;
    m_email = value;
    emit emailChanged();
}

void ForgotPasswordScreenState::submit()
{
    // A valid retry clears the earlier message, so the signal goes out in both cases.
    m_emailError = m_email.isEmpty() ? tr("Please enter your email") : QString();
    emit validationChanged();
    if (m_emailError.isEmpty())
        checkAPI();
}

void ForgotPasswordScreenState::checkAPI()
{
    ui::Feedback::instance()->showOverlay();
    // Awaited by the overlay's owner, as in sign-in: the overlay ends even when this page is gone.
    QPointer<ForgotPasswordScreenState> page(this);
    postAnonymousRecord<Answer>(QStringLiteral("/forgot-password"), {{QStringLiteral("email"), m_email}},
                                ui::Feedback::instance(), &answerFromJson, [page](Loaded<Answer> answer) {
                                    ui::Feedback::instance()->dismissOverlay();
                                    if (page)
                                        page->onAnswer(answer);
                                });
}

core::Decoded<ForgotPasswordScreenState::Answer> ForgotPasswordScreenState::answerFromJson(std::string_view body)
{
    auto decoded = forgot_password_model::forgotPassModelFromJson(body);
    if (!decoded.ok())
        return core::Decoded<Answer>::failure(std::move(decoded.error));
    // The same body is read twice, once for the record and once for the complaint listed under
    // "email".
    return core::Decoded<Answer>::success({std::move(*decoded.value), core::firstFieldError(body, "email")});
}

void ForgotPasswordScreenState::onAnswer(const Loaded<Answer> &answer)
{
    // A failed request opens no dialog and leaves the earlier m_forgotPassModel in place.
    if (!answer.ok()) {
        if (answer.error->kind == LoadError::Decode)
            diag(QStringLiteral("Password reset answer did not decode"));
        return;
    }
    m_forgotPassModel = answer.record->model;
    if (m_forgotPassModel->status == 200) {
        emit dialogRequested(true, tr("Password reset link send"), tr("We have e-mailed your password reset link!"));
    } else if (m_forgotPassModel->status == 400 && answer.record->emailError) {
        // A 400 without an e-mail complaint opens no dialog.
        emit dialogRequested(false, tr("Error!"), QString::fromStdString(*answer.record->emailError));
    }
}

void ForgotPasswordScreenState::openLogin()
{
    ui::Navigator::instance()->push(ui::routes::LoginScreen);
}

void ForgotPasswordScreenState::backToLogin()
{
    ui::Navigator::instance()->pop();
}
