#include "shell/root.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include "market_qml_modules.h"
#include "platform/member_session.h"
#include "platform/picture_network.h"
#include "platform/url_property_filter.h"
#include "shell/own_look.h"
#include "shell/pages.h"
#include "shell/prepare_start.h"
#include "ui/language.h"
#include "ui/navigator.h"
#include "ui/picture_memory.h"
#include "ui/picture_provider.h"
#include "ui/tinted_image_provider.h"

namespace shell {
namespace {

// Fonts belong to the run, not to one engine.
void loadFontsOnce()
{
    static const bool once = [] {
        for (const char *file : {"NunitoSans_400Regular.ttf", "NunitoSans_500Medium.ttf", "NunitoSans_600SemiBold.ttf",
                                 "NunitoSans_700Bold.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/") + QLatin1String(file));
            // The text font has no emoji. A character it lacks is looked for in its substitutes before
            // the system's fallbacks, whose first pick for emoji is a monochrome outline font; so emoji
            // in member text (bubbles, inputs, lists) come in colour, as the emoji picker draws them.
            for (const QString &family : QFontDatabase::applicationFontFamilies(id))
                QFont::insertSubstitution(family, QStringLiteral("Noto Color Emoji"));
        }
        QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/MaterialIcons-Regular.ttf"));
        return true;
    }();
    Q_UNUSED(once);
}

// Qt's own modules are looked up in Qt's folder before the compiled-in tree: every lookup in that tree
// searches each of the app's resource trees in turn. Our modules are only in the compiled-in tree, and
// nothing is looked for beside the executable.
void orderImportPaths(QQmlEngine &engine)
{
    const QString qtModules = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    QStringList paths = engine.importPathList();
    paths.removeAll(QCoreApplication::applicationDirPath());
    paths.removeAll(qtModules);
    const qsizetype compiledIn = paths.indexOf(QStringLiteral("qrc:/qt-project.org/imports"));
    paths.insert(compiledIn < 0 ? paths.size() : compiledIn, qtModules);
    engine.setImportPathList(paths);
}

// Everything but the fonts.
void prepareViews(QQmlEngine &engine)
{
    orderImportPaths(engine);
    picture_network::installOn(engine);
    ui::Language::instance()->attach(&engine);
    if (!engine.imageProvider(QStringLiteral("tinted")))
        engine.addImageProvider(QStringLiteral("tinted"), new ui::TintedImageProvider);
    if (!engine.imageProvider(QStringLiteral("picture")))
        engine.addImageProvider(QStringLiteral("picture"), new ui::PictureProvider(ui::PictureShape::AsIs));
    if (!engine.imageProvider(QStringLiteral("circle")))
        engine.addImageProvider(QStringLiteral("circle"), new ui::PictureProvider(ui::PictureShape::Circle));
    static const bool wiredOnce = [] {
        registerPages(*ui::Navigator::instance());
        // The pictures of one member's conversations and lists are not the next member's.
        QObject::connect(MemberSession::instance(), &MemberSession::ended, &picture_memory::forgetAll);
        return true;
    }();
    Q_UNUSED(wiredOnce);
}

}  // namespace

void prepareEngine(QQmlEngine &engine)
{
    applyOwnLook();
    prepareViews(engine);
    loadFontsOnce();
}

QQuickWindow *loadRoot(QQmlEngine &engine)
{
    prepareStart();
    applyOwnLook();
    prepareViews(engine);
    // The root's url properties hold addresses servers name, so no local file. Only here: views tested
    // alone under Qt Quick Test come from test files on disk, and may name what lies beside them.
    url_property_filter::installOn(engine);
    const QUrl url = ui::Navigator::viewUrl(QStringLiteral("Market.Shell"), QStringLiteral("MyApp"));
    // The engine's loader thread resolves the root's imports and types while this thread registers the
    // fonts (each alone is about a sixth of the start-up); the second, synchronous load then waits for
    // that same load, and no text is laid out before the fonts are in.
    QQmlComponent typesLoading(&engine);
    typesLoading.loadUrl(url, QQmlComponent::Asynchronous);
    loadFontsOnce();
    // A component rather than QQmlApplicationEngine::load(): load() installs a file selector that looks
    // for "+variant" folders beside every file the engine opens, and each look searches every
    // compiled-in resource tree (a twentieth of the start-up's work). The app ships no variants.
    QQmlComponent component(&engine, url);
    QObject *root = component.create();
    if (!root) {
        for (const QQmlError &error : component.errors())
            qWarning().noquote() << error.toString();
        return nullptr;
    }
    // Owned by the root context, which the engine deletes while its JavaScript engine still exists (as a
    // child of the engine itself, the window would outlive it).
    root->setParent(engine.rootContext());
    return qobject_cast<QQuickWindow *>(root);
}

}  // namespace shell
