// Qt Quick Test entry: every app type registered, the app's QML reachable under qrc:/qml/.
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

#include "shell/root.h"
#include "unknown_screens.h"

class Setup : public QObject {
    Q_OBJECT
public:
    Setup()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        test_support::failOnUnknownScreens();
    }
public slots:
    void qmlEngineAvailable(QQmlEngine *engine) { shell::prepareEngine(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(market_views, Setup)

#include "quick_test_main.moc"
