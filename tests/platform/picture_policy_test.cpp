// Pictures whose addresses servers name: the picture provider (as it is and round) and the app engine's Image items
// open the app's own pictures and web addresses, follow no redirect, take no picture past the cap, and
// never read a local file, though a real one lies at the address.
#include "demo_server.h"
#include "fake_http_server.h"
#include "platform/app_config.h"
#include "platform/my_prefs.h"
#include "platform/url_property_filter.h"
#include "provided_picture.h"
#include "shell/root.h"
#include "ui/picture_memory.h"
#include "ui/picture_provider.h"
#include "wait.h"

#include <QBuffer>
#include <QImage>
#include <QJsonObject>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kGet = QStringLiteral("GET");
// Planned answers are matched by this path; the query that a case adds to its address doesn't keep
// them from applying.
const QString kPicturePath = QStringLiteral("/storage/users/ana-cruz.png");

// One demo server serves the whole suite, while the folder, the local picture and the second
// server are new for each test. Answers planned on the demo server are therefore shared state,
// cleared before each test and each case.
class PicturePolicyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Qt Quick Controls must be given its style before QML that imports it is loaded, hence
        // this place ahead of the tests. The comma expression lets a call that returns nothing
        // initialise the static.
        static const bool styled = (QQuickStyle::setStyle(QStringLiteral("Material")), true);  // once per run
        Q_UNUSED(styled);
        s_demo = new test_support::DemoServer;
    }
    static void TearDownTestSuite()
    {
        delete s_demo;
        s_demo = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_demo->isRunning()) << s_demo->output().toStdString();
        ASSERT_TRUE(s_demo->resetControl());
        ASSERT_TRUE(dir.isValid());
        app_config::setAddresses(app_config::forServerRoot(s_demo->root()));
        MyPrefs::useSecretStore(false);
        MyPrefs::useStorageDirectory(dir.path());
        localPicture = dir.filePath(QStringLiteral("member.png"));
        // A valid picture, so that a null result comes from the refusal of its address and not
        // from a broken file.
        QImage red(32, 32, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(localPicture));
    }

    // The demo server's next answer for the member picture at kPicturePath goes elsewhere, or is padded
    // past the picture cap.
    void redirectPictureTo(const QString &location)
    {
        // The plan covers one request only. A client that followed the redirect back to the same
        // path would get the real picture there, so the case of the same server would show an
        // image and fail.
        ASSERT_TRUE(s_demo->overrideNext(kGet, kPicturePath,
                                         {{"status", 302}, {"headers", QJsonObject{{"Location", location}}}}));
    }
    void padPicturePastTheCap()
    {
        // This comes to 9437184 bytes, which has to stay above the picture cap for the case to
        // test anything.
        ASSERT_TRUE(s_demo->overrideNext(kGet, kPicturePath, {{"bodyBytes", 9 * 1024 * 1024}}));
    }

    // What each address must come to, with what the servers must have heard.
    struct Case {
        const char *name;
        // Run right before the picture is asked for, since it plans just the next answer.
        std::function<void()> arrange;
        QString address;
        bool shown;
    };
    // Built anew for each loop because the addresses depend on the running servers. Some of the
    // lambdas hold this fixture, so the list must not outlive it.
    QList<Case> cases()
    {
        // Copied into the lambdas below, which run after this function has returned.
        const QString picture = s_demo->root() + kPicturePath;
        // Each case its own address (the query differs), so that no picture comes from a cache.
        const auto pictureFor = [picture](const char *tag) { return picture + "?for=" + tag; };
        return {
            {"the app's own picture", [] {}, QStringLiteral("qrc:/assets/images/profile.png"), true},
            {"a member picture on the server", [] {}, pictureFor("shown"), true},
            {"a local file", [] {}, QUrl::fromLocalFile(localPicture).toString(), false},
            {"a local path without a scheme", [] {}, localPicture, false},
            {"a redirect to another server", [this] { redirectPictureTo(other.root() + "/member.png"); },
             pictureFor("elsewhere"), false},
            {"a redirect to a picture on the same server", [this, picture] { redirectPictureTo(picture); },
             pictureFor("moved"), false},
            {"a redirect to a local file", [this] { redirectPictureTo(QUrl::fromLocalFile(localPicture).toString()); },
             pictureFor("local"), false},
            {"a picture past the cap", [this] { padPicturePastTheCap(); }, pictureFor("large"), false},
        };
    }

    // Made and deleted by the suite's own set-up and tear-down; the tests only borrow it.
    static test_support::DemoServer *s_demo;
    QTemporaryDir dir;
    QString localPicture;
    // The target of the redirect to another server: a request recorded here means that the
    // redirect was followed.
    FakeHttpServer other;
};
test_support::DemoServer *PicturePolicyTest::s_demo = nullptr;

TEST_F(PicturePolicyTest, ThePictureProviderOpensOnlyTheAppsPicturesAndWebAddresses)
{
    for (const auto shape : {ui::PictureShape::AsIs, ui::PictureShape::Circle}) {
        // Both shapes ask for the same addresses, so nothing kept from the first round may answer
        // in the second.
        picture_memory::forgetAll();
        for (const Case &c : cases()) {
            // A planned answer that the last case didn't use up would otherwise go to this one.
            ASSERT_TRUE(s_demo->resetControl());
            other.requests.clear();
            c.arrange();
            const QImage image = providedPicture(shape, c.address);
            EXPECT_EQ(!image.isNull(), c.shown) << c.name << " (shape " << int(shape) << ")";
            EXPECT_TRUE(other.requests.isEmpty()) << c.name;
        }
        EXPECT_TRUE(providedPicture(shape, QStringLiteral(":/assets/images/profile.png")).isNull())
            << "a resource path without its scheme";
    }
}

// An Image of the app's root whose source is an address, as a server's picture address is bound.
class AppEngineImage {
public:
    // The component is compiled from text, and the made-up qrc URL is the base for relative
    // addresses. The engine must outlive this object.
    explicit AppEngineImage(QQmlEngine &engine) : m_component(&engine)
    {
        m_component.setData("import QtQuick\nImage { property string address; source: address; }",
                            QUrl(QStringLiteral("qrc:/picture_probe/Probe.qml")));
    }
    // Ready with a picture, or anything else once loading is over.
    bool shows(const QString &address)
    {
        // Initial properties are set before creation completes, so the Image starts out with this
        // address.
        std::unique_ptr<QObject> image(m_component.createWithInitialProperties({{"address", address}}));
        if (!image)
            return false;
        const auto status = [&] { return image->property("status").toInt(); };
        // These are Qt Quick's Image.Loading and Image.Ready. Null (0) and Error (3) also end the
        // wait, so a source that was emptied gives false without waiting for the timeout.
        constexpr int loading = 2;
        constexpr int ready = 1;
        test_support::waitUntil([&] { return status() != loading; });
        return status() == ready && image->property("implicitWidth").toReal() > 0;
    }

private:
    QQmlComponent m_component;
};

TEST_F(PicturePolicyTest, TheAppEnginesImagesOpenOnlyTheAppsPicturesWebAddressesAndData)
{
    QQmlApplicationEngine engine;
    ASSERT_TRUE(shell::loadRoot(engine));
    // Declared after the engine so that it is destroyed first.
    AppEngineImage image(engine);
    for (const Case &c : cases()) {
        ASSERT_TRUE(s_demo->resetControl());
        other.requests.clear();
        c.arrange();
        EXPECT_EQ(image.shows(c.address), c.shown) << c.name;
        EXPECT_TRUE(other.requests.isEmpty()) << c.name;
    }
    // A picture carried in its own address needs neither server nor file, so it has to show with
    // the filter in place.
    QByteArray png;
    QBuffer buffer(&png);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    EXPECT_TRUE(image.shows("data:image/png;base64," + QString::fromLatin1(png.toBase64()))) << "inline data";
}

// The refusal comes with loadRoot() and not with prepareEngine(): the same file address passes
// through the second engine unchanged and becomes an empty URL in the first one's counterpart, the
// app. It touches addresses in properties (UrlString), while the engine's loading of QML documents
// (QmlFile) goes on as before.
TEST_F(PicturePolicyTest, OnlyTheAppsRootRefusesLocalFilesInUrlProperties)
{
    const QUrl file = QUrl::fromLocalFile(localPicture);
    QQmlEngine alone;
    shell::prepareEngine(alone);
    EXPECT_EQ(alone.interceptUrl(file, QQmlAbstractUrlInterceptor::UrlString), file)
        << "views tested alone may name files beside them";

    QQmlApplicationEngine app;
    ASSERT_TRUE(shell::loadRoot(app));
    EXPECT_EQ(app.interceptUrl(file, QQmlAbstractUrlInterceptor::UrlString), QUrl());
    EXPECT_EQ(app.interceptUrl(file, QQmlAbstractUrlInterceptor::QmlFile), file) << "the engine's own loads";
}

TEST(UrlPropertyFilter, LetsThroughTheAppsResourcesProvidersWebAndData)
{
    struct Case {
        const char *url;
        bool allowed;
    };
    // QUrl lowers the case of a scheme, so FILE: and file: are judged alike. In the image: row the
    // web address is just the text handed to the provider. The rows with no scheme at all are
    // refused, even the one that looks like a path to an asset.
    const Case cases[] = {
        {"qrc:/assets/images/profile.png", true},
        {"image://circle/http://127.0.0.1:8765/storage/users/a.png", true},
        {"http://127.0.0.1:8765/storage/users/a.png", true},
        {"https://market.ph/a.png", true},
        {"data:image/png;base64,AAAA", true},
        {"file:///etc/passwd", false},
        {"FILE:///etc/passwd", false},
        {"/etc/passwd", false},
        {"assets/images/profile.png", false},
        {"ftp://market.ph/a.png", false},
        {"smb://share/a.png", false},
        {"javascript:alert(1)", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(url_property_filter::allows(QUrl(c.url)), c.allowed) << c.url;
}

}  // namespace
