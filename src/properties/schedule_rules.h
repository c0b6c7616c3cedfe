#pragma once
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// How the Add Schedule sheet reads and writes dates and times.
namespace properties {

// The date picker's range: 1 January five years before `today`'s year to 1 January five years after.
struct DateBounds {
    QDate first;
    QDate last;
    // Whether the day can be picked; an invalid date (30 February) cannot.
    bool holds(int year, int month, int day) const;
    // Whether some day of the month can be picked, for the picker's month arrows. The month may lie
    // outside 1 to 12: 0 is the December before `year`, 13 the January after.
    bool holdsPartOf(int year, int month) const;
};
DateBounds scheduleDateBounds(const QDate &today);

// A picked date as the Date input holds it and the server receives it: "2026-03-07".
QString dateInputText(const QDate &date);
// A picked time as the Time input shows it: "2:05 PM".
QString timeInputText(const QTime &time);
// The time field of the create request: 24-hour "14:05".
QString sentTimeText(const QTime &time);
// What the member may type into the Time input: "2:05 PM" (any case, the blank optional) or "14:05".
std::optional<QTime> parseTimeInput(const QString &text);

}  // namespace properties
