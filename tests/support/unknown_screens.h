#pragma once
// Quick tests fail on the navigator's complaint about a screen no route table has, as the GoogleTest
// main does from the message: the code under test asked for a page the app cannot open. (The test
// library takes the messages for itself while a test runs, so the navigator's own hook is used.)
#include <QTest>

#include "ui/navigator.h"

namespace test_support {

inline void failOnUnknownScreens()
{
    ui::Navigator::setUnknownScreenHook(
        [](const QString &complaint) { QTest::qFail(qPrintable(complaint), __FILE__, __LINE__); });
}

}  // namespace test_support
