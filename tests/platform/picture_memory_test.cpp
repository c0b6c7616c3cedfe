// Pictures are decoded at the size their item asks for and kept in one memory with a limit: a picture
// asked for again comes from there, without the network; the least recently used go first; nothing is
// kept past a member's session.
#include "demo_server.h"
#include "platform/app_config.h"
#include "platform/member_session.h"
#include "provided_picture.h"
#include "shell/root.h"
#include "ui/picture_memory.h"
#include "ui/picture_provider.h"
#include "wait.h"

#include <QQmlEngine>
#include <gtest/gtest.h>

namespace {

TEST(PictureDecodeSize, CoversWhatIsAskedInProportionNeverLargerThanTheSource)
{
    struct Case {
        QSize source, requested, decoded;
    };
    const Case cases[] = {
        {{1600, 1200}, {220, 220}, {293, 220}},  // covers a square box
        {{1200, 1600}, {220, 220}, {220, 293}},
        {{1600, 1200}, {100, 0}, {100, 75}},  // one side asked, the other follows
        {{1600, 1200}, {0, 400}, {533, 400}},
        {{1600, 1200}, {0, 0}, {1280, 960}},  // nothing asked: a screen's worth at most
        {{4000, 100}, {0, 0}, {1280, 32}},
        {{300, 200}, {600, 600}, {300, 200}},  // never enlarged
        {{300, 200}, {0, 0}, {300, 200}},
        {{5000, 2}, {100, 100}, {5000, 2}},  // covering would enlarge one side: the source itself
        {{0, 0}, {100, 100}, {0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ui::decodeSize(c.source, c.requested), c.decoded)
            << c.source.width() << "x" << c.source.height() << " asked " << c.requested.width() << "x"
            << c.requested.height();
}

TEST(PictureMemory, KeepsUpToItsLimitTheLeastRecentlyUsedGoingFirst)
{
    picture_memory::forgetAll();
    // A quarter of the limit each.
    QImage quarter(1024, int(picture_memory::limitBytes / 4 / 4096), QImage::Format_ARGB32);
    ASSERT_EQ(quarter.sizeInBytes(), picture_memory::limitBytes / 4);
    quarter.fill(Qt::red);
    for (const char *key : {"a", "b", "c", "d"})
        picture_memory::keep(QString::fromLatin1(key), quarter);
    EXPECT_FALSE(picture_memory::find("a").isNull());  // now the most recently used
    picture_memory::keep("e", quarter);
    EXPECT_TRUE(picture_memory::find("b").isNull()) << "the least recently used stayed";
    for (const char *key : {"a", "c", "d", "e"})
        EXPECT_FALSE(picture_memory::find(QString::fromLatin1(key)).isNull()) << key;
    EXPECT_LE(picture_memory::keptBytes(), picture_memory::limitBytes);

    picture_memory::keep("huge", QImage(4096, 2048, QImage::Format_ARGB32));
    EXPECT_TRUE(picture_memory::find("huge").isNull()) << "a picture larger than the limit";

    picture_memory::forgetAll();
    EXPECT_EQ(picture_memory::keptBytes(), 0);
}

class PictureMemoryOfTheApp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning()) << server.output().toStdString();
        app_config::setAddresses(app_config::forServerRoot(server.root()));
        picture_memory::forgetAll();
    }

    int fetches(const QString &path)
    {
        int count = 0;
        for (const auto &request : server.receivedRequests())
            count += request.path == path;
        return count;
    }

    test_support::DemoServer server;
};

TEST_F(PictureMemoryOfTheApp, APictureAskedAgainComesFromMemoryUntilTheSessionEnds)
{
    QQmlEngine engine;
    shell::prepareEngine(engine);  // the app's wiring of the memory to the session
    const QString path = QStringLiteral("/storage/users/ana-cruz.png");
    const QString address = server.root() + path;
    const QImage first = providedPicture(ui::PictureShape::AsIs, address, {40, 40});
    ASSERT_FALSE(first.isNull());
    EXPECT_LE(qMin(first.width(), first.height()), 40) << "decoded at the size asked for";
    EXPECT_EQ(fetches(path), 1);

    EXPECT_EQ(providedPicture(ui::PictureShape::AsIs, address, {40, 40}), first);
    EXPECT_EQ(fetches(path), 1) << "a picture in memory was fetched again";

    // Another shape or size is another picture.
    const QImage round = providedPicture(ui::PictureShape::Circle, address, {40, 40});
    ASSERT_FALSE(round.isNull());
    EXPECT_EQ(round.size(), QSize(40, 40));
    EXPECT_EQ(fetches(path), 2);

    MemberSession::end();
    EXPECT_EQ(picture_memory::keptBytes(), 0) << "the member's pictures outlived the session";
    ASSERT_FALSE(providedPicture(ui::PictureShape::AsIs, address, {40, 40}).isNull());
    EXPECT_EQ(fetches(path), 3);
}

}  // namespace
