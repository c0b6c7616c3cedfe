#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "properties/schedule_rules.h"

namespace properties {

// The Add Schedule sheet's inputs and its Save. The property list keeps one for its whole life, so the
// sheet opened for another property shows what was entered before.
class AddScheduleForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("kept by the property list")
    Q_PROPERTY(QString dateText READ dateText WRITE setDateText NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText WRITE setTimeText NOTIFY changed)
    Q_PROPERTY(QString dateError READ dateError NOTIFY changed)
    Q_PROPERTY(QString timeError READ timeError NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    // The date picker's start, as numbers: a JavaScript Date would shift them by the zone.
    Q_PROPERTY(int todayYear READ todayYear CONSTANT)
    Q_PROPERTY(int todayMonth READ todayMonth CONSTANT)
    Q_PROPERTY(int todayDay READ todayDay CONSTANT)
public:
    explicit AddScheduleForm(QObject *parent = nullptr);

    QString dateText() const { return m_dateText; }
    void setDateText(const QString &text);
    QString timeText() const { return m_timeText; }
    void setTimeText(const QString &text);
    QString dateError() const { return m_dateError; }
    QString timeError() const { return m_timeError; }
    bool saving() const { return m_saving; }
    // The picker opens at today, and asks these for the range (scheduleDateBounds), which is kept here
    // only: which days can be chosen, and to which months its arrows lead.
    Q_INVOKABLE bool canPick(int year, int month, int day) const { return bounds().holds(year, month, day); }
    Q_INVOKABLE bool canShowMonth(int year, int month) const { return bounds().holdsPartOf(year, month); }
    int todayYear() const { return QDate::currentDate().year(); }
    int todayMonth() const { return QDate::currentDate().month(); }
    int todayDay() const { return QDate::currentDate().day(); }

    // A date the picker cannot choose changes nothing.
    Q_INVOKABLE void pickDate(int year, int month, int day);
    Q_INVOKABLE void pickTime(int hour, int minute);
    // Checks both inputs; when they pass, posts them for the property unless a post is running.
    Q_INVOKABLE void save(const QString &propertyId);

signals:
    void changed();

private:
    static DateBounds bounds() { return scheduleDateBounds(QDate::currentDate()); }

    QString m_dateText;
    QString m_timeText;
    QString m_dateError;
    QString m_timeError;
    bool m_saving = false;
};

}  // namespace properties
