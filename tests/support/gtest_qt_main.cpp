// GoogleTest entry with a GUI application object, so tests can use the event loop, the network and
// (offscreen) Qt Quick.
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The payment pages' web engine shares the application's OpenGL context, which Qt makes only when
    // asked before the application object exists. The engine itself loads with the first payment page.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
