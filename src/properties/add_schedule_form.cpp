/*
 * Holds the date and time texts of a new schedule, checks them on save and posts them. Picked
 * values go through the same setters as typed ones, so save() reads nothing but the two texts. It
 * sets both errors first and posts only when neither is set and no post is running. m_saving spans
 * the request; a 200 reply opens the schedule screen, and other outcomes show at most a toast.
 */
#include "properties/add_schedule_form.h"

#include "platform/diagnostics.h"
#include "platform/server_access.h"
#include "properties/property_texts.h"
#include "ui/feedback.h"
#include "ui/navigator.h"

namespace properties {

AddScheduleForm::AddScheduleForm(QObject *parent) : QObject(parent) {}

// Leaves m_dateError as it is: an error shown by the last save stays until the next one.
void AddScheduleForm::setDateText(const QString &text)
{
    if (text == m_dateText)
        return;
    m_dateText = text;
    emit changed();
}

void AddScheduleForm::setTimeText(const QString &text)
{
    if (text == m_timeText)
        return;
    m_timeText = text;
    emit changed();
}

void AddScheduleForm::pickDate(int year, int month, int day)
{
    if (!canPick(year, month, day))
        return;
    setDateText(dateInputText(QDate(year, month, day)));
    diag(QStringLiteral("Date Controller___") + m_dateText);
}

void AddScheduleForm::pickTime(int hour, int minute)
{
    // An hour or minute out of range, such as 24:00, makes an invalid QTime and leaves the text
    // unchanged.
    const QTime time(hour, minute);
    if (time.isValid())
        setTimeText(timeInputText(time));
}

void AddScheduleForm::save(const QString &propertyId)
{
    m_dateError = m_dateText.isEmpty() ? texts::dateEmpty() : QString();
    m_timeError = m_timeText.isEmpty() ? texts::timeEmpty() : QString();
    // The time sent is the one the input shows, picked or typed; a text that is no time sends nothing.
    const std::optional<QTime> time = parseTimeInput(m_timeText);
    // An empty text keeps its own message; this one is for text that is there but cannot be
    // parsed.
    if (m_timeError.isEmpty() && !time)
        m_timeError = texts::timeUnreadable();
    emit changed();
    // Past this line time holds a value, since a failed parse has set m_timeError; the *time below
    // relies on that.
    if (!m_dateError.isEmpty() || !m_timeError.isEmpty() || m_saving)
        return;

    // The encoded form is for the request path; the route pushed after success gets propertyId as
    // it came.
    const QString id = server_access::encode(propertyId);
    // Header names only: the value would put the bearer token in the log.
    diag(QStringLiteral("Headers___-") + QStringLiteral("Authorization"));
    diag(QStringLiteral("PPP __ID-") + id);
    m_saving = true;
    emit changed();
    const FormFields fields{{QStringLiteral("date"), m_dateText}, {QStringLiteral("time"), sentTimeText(*time)}};
    server_access::postMultipart(QStringLiteral("/my-properties/%1/schedule/create").arg(id), fields, this,
                                 [this, propertyId](const ServerReply &reply) {
                                     // Cleared before the branches below, which return early, so
                                     // that every outcome allows another save.
                                     m_saving = false;
                                     emit changed();
                                     if (reply.networkError) {
                                         ui::Feedback::instance()->toast(texts::noAnswer());
                                         return;
                                     }
                                     if (reply.status != 200) {
                                         diag(QStringLiteral("Response___Body___") + QString::number(reply.status));
                                         // The server says why (a schedule already at that time, a date it refuses).
                                         if (const QString message = reply.serverMessage(); !message.isEmpty())
                                             ui::Feedback::instance()->toast(message);
                                         return;
                                     }
                                     diag(QStringLiteral("Response___Body___") + QString::fromUtf8(reply.body));
                                     ui::Navigator::instance()->push(ui::routes::ChemberSchduleScreen,
                                                                     {{QStringLiteral("propertyId"), propertyId}});
                                 });
}

}  // namespace properties
