/*
 * Converts dates and times between Qt values and the texts shown, typed and sent, and decides
 * which days can be picked. Today's date comes in as an argument, so the bounds depend on nothing
 * but the input. Both typed forms end in the same QTime: "2:05 PM" and "14:05" are each written by
 * sentTimeText() as "14:05".
 */
#include "properties/schedule_rules.h"

#include <QRegularExpression>

namespace properties {

DateBounds scheduleDateBounds(const QDate &today)
{
    // For any day in 2026 this gives 2021-01-01 to 2031-01-01, so in the last year only 1 January
    // can be picked.
    return {QDate(today.year() - 5, 1, 1), QDate(today.year() + 5, 1, 1)};
}

bool DateBounds::holds(int year, int month, int day) const
{
    const QDate date(year, month, day);
    return date.isValid() && date >= first && date <= last;
}

bool DateBounds::holdsPartOf(int year, int month) const
{
    // addMonths() carries across years: for 2026, month 0 starts on 1 December 2025 and month 13
    // on 1 January 2027.
    const QDate start = QDate(year, 1, 1).addMonths(month - 1);
    // The month overlaps the range when it starts by the last day and the following month starts
    // after the first. With a last day of 2031-01-01, January 2031 counts and February does not.
    return start.isValid() && start <= last && start.addMonths(1) > first;
}

QString dateInputText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString timeInputText(const QTime &time)
{
    // Fixed English day halves: the C locale of a headless machine would otherwise show "14:05".
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour12)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString sentTimeText(const QTime &time)
{
    return QStringLiteral("%1:%2")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

std::optional<QTime> parseTimeInput(const QString &text)
{
    static const QRegularExpression halfDay(QStringLiteral("^(\\d{1,2}):(\\d{2})\\s*([AaPp])[Mm]$"));
    static const QRegularExpression fullDay(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const QString trimmed = text.trimmed();
    if (const auto m = halfDay.match(trimmed); m.hasMatch()) {
        const int hour = m.captured(1).toInt();
        const int minute = m.captured(2).toInt();
        if (hour < 1 || hour > 12 || minute > 59)
            return std::nullopt;
        const bool pm = m.captured(3).compare(QStringLiteral("p"), Qt::CaseInsensitive) == 0;
        // hour % 12 turns 12 into 0 before the afternoon's 12 is added: 12:30 AM becomes 00:30,
        // 12:30 PM stays 12:30 and 2:05 PM becomes 14:05.
        return QTime(hour % 12 + (pm ? 12 : 0), minute);
    }
    if (const auto m = fullDay.match(trimmed); m.hasMatch()) {
        const QTime time(m.captured(1).toInt(), m.captured(2).toInt());
        // The pattern checks only the digit count, so 25:00 gets this far; QTime's own range check
        // refuses it.
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

}  // namespace properties
