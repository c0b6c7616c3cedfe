/*
 * Drives the preference store through its static functions and checks the result from two sides:
 * what the getters return and what the JSON file on disk holds. The fixture gives each test its
 * own temporary folder with the secret store switched off, so the token lands in the same file as
 * the other entries. A call to reload() stands in for a restart, after which a getter has to
 * answer from the file. The last test puts drafts and the end of a session on top of the same
 * store, and there the member id set before a draft call decides whose draft it is.
 */
#include "platform/my_prefs.h"

#include "platform/drafts.h"
#include "platform/member_session.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Ties a JSON key to the accessor pair that must use it, so that one loop can check them all and
// name the key that fails.
struct Entry {
    const char *key;
    QString (*get)();
    void (*set)(const QString &);
};

// The restart test expects exactly six keys in the file, so an entry added here changes that
// number too.
const Entry kEntries[] = {
    {"api_token", &MyPrefs::getToken, &MyPrefs::setToken},
    {"id", &MyPrefs::getid, &MyPrefs::setId},
    {"name", &MyPrefs::getName, &MyPrefs::setName},
    {"image", &MyPrefs::getImage, &MyPrefs::setImage},
    {"user_type", &MyPrefs::getUserType, &MyPrefs::setUserType},
    {"fcm_token", &MyPrefs::getPushToken, &MyPrefs::setPushToken},
};

class MyPrefsTest : public ::testing::Test {
protected:
    // The store is reached through static functions, so what an earlier test set would carry over;
    // a new folder gives each test an empty start.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        MyPrefs::useSecretStore(false);
        MyPrefs::useStorageDirectory(dir.path());
    }

    // Plants file content behind the store's back, then reloads so that the getters see it. A
    // failed open ends only this helper, as ASSERT_TRUE returns from the function it stands in.
    void writeFile(const QByteArray &content, QFileDevice::Permissions permissions)
    {
        QFile file(MyPrefs::storagePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        file.setPermissions(permissions);
        MyPrefs::reload();
    }

    // Reads the disk without going through the store. Text that isn't a JSON object comes back as
    // an empty object. The open is checked with EXPECT because ASSERT can't be used in a function
    // that returns a value.
    QJsonObject fileContent() const
    {
        QFile file(MyPrefs::storagePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    QTemporaryDir dir;
};

TEST_F(MyPrefsTest, FreshStoreGivesEmptyTextForEveryEntry)
{
    for (const Entry &e : kEntries)
        EXPECT_EQ(e.get(), QString()) << e.key;
    // Reading alone must not create the file.
    EXPECT_FALSE(QFile::exists(MyPrefs::storagePath()));
}

TEST_F(MyPrefsTest, ReadAfterWriteSeesItAndRestartKeepsTheSixEntriesUnderTheirKeys)
{
    for (const Entry &e : kEntries) {
        e.set(QStringLiteral("first ") + e.key);
        // The second value has to replace the first, and its ñ and ₱ must survive the trip through
        // the file.
        e.set(QStringLiteral("value of ") + e.key + QStringLiteral(" ñ ₱"));
        EXPECT_EQ(e.get(), QStringLiteral("value of ") + e.key + QStringLiteral(" ñ ₱")) << e.key;
    }

    MyPrefs::reload();
    QJsonObject stored = fileContent();
    EXPECT_EQ(stored.size(), 6);
    for (const Entry &e : kEntries) {
        EXPECT_EQ(stored.value(QLatin1String(e.key)).toString(),
                  QStringLiteral("value of ") + e.key + QStringLiteral(" ñ ₱"));
        EXPECT_EQ(e.get(), QStringLiteral("value of ") + e.key + QStringLiteral(" ñ ₱")) << e.key;
    }
}

TEST_F(MyPrefsTest, StoresTextsUnchanged)
{
    // Each text is one that a round trip could alter: a word taken for a JSON null, spaces
    // trimmed, a quote or line break left unescaped. QString() compares equal to empty text, so
    // only emptiness is checked for it.
    const QString values[] = {QStringLiteral("null"), QString(), QStringLiteral("  spaced  "),
                              QStringLiteral("abc&&k3x9q"), QStringLiteral("line\nbreak \"quoted\"")};
    for (const QString &value : values) {
        MyPrefs::setName(value);
        MyPrefs::reload();
        EXPECT_EQ(MyPrefs::getName(), value);
    }
}

TEST_F(MyPrefsTest, ClearAllRemovesEveryKeyButNotWhatAnEarlierReadReturned)
{
    writeFile(R"({"other_key":"kept by an older version","api_token":"t&&ab12c"})",
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const Entry &e : kEntries)
        e.set(QStringLiteral("x"));
    const QString readBefore = MyPrefs::getToken();

    MyPrefs::clearAll();

    EXPECT_EQ(readBefore, QStringLiteral("x"));
    for (const Entry &e : kEntries)
        EXPECT_EQ(e.get(), QString()) << e.key;
    EXPECT_TRUE(fileContent().isEmpty());
    MyPrefs::reload();
    for (const Entry &e : kEntries)
        EXPECT_EQ(e.get(), QString()) << e.key;

    // Logout writes the empty token after clearing; it reads the same as no token.
    MyPrefs::setToken(QString());
    // Empty text is stored under its key, so the presence of the key doesn't mean that there is a
    // token.
    EXPECT_TRUE(fileContent().contains(QStringLiteral("api_token")));
    EXPECT_EQ(MyPrefs::getToken(), QString());
}

TEST_F(MyPrefsTest, FileIsOwnerOnlyAndReplacedWithoutLeavingTemporaryFiles)
{
    // A file left readable by others is tightened at the next write.
    writeFile(R"({"id":"7"})",
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    for (int i = 0; i < 20; ++i)
        MyPrefs::setToken(QStringLiteral("token-%1").arg(i));

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(MyPrefs::storagePath()).constData(), &info), 0);
    // The mask keeps the permission bits: the file planted as 0644 must end as 0600.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(MyPrefs::storagePath()).fileName()});
    // The id came with the planted file and was never set here, so twenty token writes must have
    // carried it along.
    EXPECT_EQ(MyPrefs::getid(), QStringLiteral("7"));
}

TEST_F(MyPrefsTest, UnreadableFileStartsEmpty)
{
    // The last content is an object with usable and unusable values: the number and the null read
    // as empty text, while the image beside them is still found.
    const QByteArray contents[] = {"not json at all", "[1,2]", R"({"id":5,"name":null,"image":"pic.png"})"};
    for (const QByteArray &content : contents) {
        writeFile(content, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(MyPrefs::getid(), QString()) << content.constData();
        EXPECT_EQ(MyPrefs::getName(), QString()) << content.constData();
    }
    EXPECT_EQ(MyPrefs::getImage(), QStringLiteral("pic.png"));
}

}  // namespace

// A draft is on disk once written (a crash right after loses nothing), only its member reads it, and
// the end of a session removes every draft but nothing else.
TEST_F(MyPrefsTest, DraftsAreTheMembersAndOutliveARestartButNotTheSession)
{
    MyPrefs::setId(QStringLiteral("1"));
    MyPrefs::setToken(QStringLiteral("t&&ab12c"));
    const QJsonObject typed{{"text", "Kumusta"}};
    drafts::write(QStringLiteral("conversation"), QStringLiteral("7"), typed);
    drafts::write(QStringLiteral("invoice"), QStringLiteral("new"), QJsonObject{{"lines", 1}});
    MyPrefs::reload();
    EXPECT_EQ(drafts::read(QStringLiteral("conversation"), QStringLiteral("7")), typed);
    EXPECT_TRUE(drafts::read(QStringLiteral("conversation"), QStringLiteral("8")).isEmpty());

    MyPrefs::setId(QStringLiteral("5"));  // another member on this device
    EXPECT_TRUE(drafts::read(QStringLiteral("conversation"), QStringLiteral("7")).isEmpty());
    MyPrefs::setId(QStringLiteral("1"));

    // Writing an empty object discards the draft, and its text must leave the file too.
    drafts::write(QStringLiteral("conversation"), QStringLiteral("7"), QJsonObject());
    EXPECT_TRUE(drafts::read(QStringLiteral("conversation"), QStringLiteral("7")).isEmpty());
    EXPECT_FALSE(QJsonDocument(fileContent()).toJson().contains("Kumusta"));

    // The invoice draft is still stored at this point, so its removal is the work of the session's
    // end.
    MemberSession::end();
    MyPrefs::reload();
    EXPECT_TRUE(drafts::read(QStringLiteral("invoice"), QStringLiteral("new")).isEmpty());
    EXPECT_FALSE(QJsonDocument(fileContent()).toJson().contains("draft/"));
    EXPECT_EQ(MyPrefs::getToken(), QStringLiteral("t&&ab12c"));
}
