#include "shell/root.h"

#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "market_qml_modules.h"
#include "shell/pages.h"
#include "shell/prepare_start.h"
#include "ui/circle_image_provider.h"
#include "ui/navigator.h"
#include "ui/tinted_image_provider.h"

namespace shell {
namespace {

void loadFonts()
{
    for (const char *file : {"NunitoSans_400Regular.ttf", "NunitoSans_500Medium.ttf", "NunitoSans_600SemiBold.ttf",
                             "NunitoSans_700Bold.ttf", "MaterialIcons-Regular.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/") + QLatin1String(file));
}

}  // namespace

void prepareEngine(QQmlEngine &engine)
{
    if (!engine.imageProvider(QStringLiteral("tinted")))
        engine.addImageProvider(QStringLiteral("tinted"), new ui::TintedImageProvider);
    if (!engine.imageProvider(QStringLiteral("circle")))
        engine.addImageProvider(QStringLiteral("circle"), new ui::CircleImageProvider);
    // Fonts and pages belong to the run, not to one engine.
    static const bool once = [] {
        loadFonts();
        registerPages(*ui::Navigator::instance());
        return true;
    }();
    Q_UNUSED(once);
}

QQuickWindow *loadRoot(QQmlApplicationEngine &engine)
{
    prepareStart();
    prepareEngine(engine);
    engine.load(ui::Navigator::viewUrl(QStringLiteral("Market.Shell"), QStringLiteral("MyApp")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
}

}  // namespace shell
