#pragma once
// The ways a load can end, arranged on the demo server for the next GETs of a path, and the test names
// of the tables that cross them with the pages that load (every page ends its spinner whatever the answer).
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <functional>
#include <string>
#include <tuple>

#include "demo_server.h"

namespace test_support {

using ArrangeAnswer = std::function<bool(DemoServer &, const QString &path)>;

inline ArrangeAnswer answeredWith(int status, QByteArray body, int times = 5)
{
    return [=](DemoServer &s, const QString &path) { return s.answerNext("GET", path, status, body, times); };
}

inline ArrangeAnswer failingWithStatus(int status, int times = 5)
{
    return answeredWith(status, R"({"status":)" + QByteArray::number(status) + '}', times);
}

inline ArrangeAnswer droppedWithoutAnswer(int times = 5)
{
    return [=](DemoServer &s, const QString &path) { return s.dropNext("GET", path, times); };
}

inline ArrangeAnswer answeredLate(int delayMs = 1200, int times = 5)
{
    return [=](DemoServer &s, const QString &path) { return s.delayNext("GET", path, delayMs, times); };
}

// "status 500" × "buyer All" → "status_500_buyer_All": the `what` of both halves of a row.
struct NameOfPair {
    template <class Info>
    std::string operator()(const Info &info) const
    {
        QString name = QString::fromLatin1(std::get<0>(info.param).what) + QLatin1Char('_') +
                       QString::fromLatin1(std::get<1>(info.param).what);
        return name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_")).toStdString();
    }
};

}  // namespace test_support
