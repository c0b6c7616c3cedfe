// Every text item of the app's views shows plain text. Qt's default format guesses from the text
// itself, so a name or a message that looks like markup would be drawn as markup and the pictures it
// names fetched; a view that forgets to say "plain" is caught here, before any server can send it.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The two descriptions the marketplace sends as HTML, shown only through the sanitiser.
const QStringList kSanitisedRichText{QStringLiteral("ProductDetailsPage.qml"),
                                     QStringLiteral("ServiceDetailsPage.qml")};

// The properties an item sets itself, without those of the items inside it.
QString ownLines(const QString &source, qsizetype openBrace)
{
    QString own;
    int depth = 0;
    for (qsizetype i = openBrace; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == QLatin1Char('{')) {
            ++depth;
            continue;
        }
        if (c == QLatin1Char('}') && --depth == 0)
            break;
        if (depth == 1)
            own += c;
    }
    return own;
}

QStringList appViews()
{
    QStringList files;
    QDirIterator it(QStringLiteral(MARKET_SOURCE_DIR "/src"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

TEST(PlainTextViews, EveryTextItemSaysPlainAndOnlyTheSanitisedDescriptionsSayRich)
{
    const QStringList files = appViews();
    ASSERT_GT(files.size(), 50) << "the views were not found under " MARKET_SOURCE_DIR;
    // A bare text item of Qt's (the app's own BrandText already says plain text).
    const QRegularExpression textItem(QStringLiteral(R"((?<![\w.])(Text|TextEdit|TextArea|Label)\s*\{)"));
    const QRegularExpression format(QStringLiteral(R"(textFormat\s*:\s*([\w.]+))"));
    QStringList faults;
    for (const QString &file : files) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        const QString source = QString::fromUtf8(f.readAll());
        const QString name = file.section(QLatin1Char('/'), -1);
        for (auto m = textItem.globalMatch(source); m.hasNext();) {
            const auto match = m.next();
            const QString own = ownLines(source, match.capturedEnd() - 1);
            if (!own.contains(format))
                faults << name + QStringLiteral(": a ") + match.captured(1) + QStringLiteral(" without textFormat");
        }
        for (auto m = format.globalMatch(source); m.hasNext();) {
            const QString value = m.next().captured(1);
            if (!value.endsWith(QLatin1String(".PlainText")) &&
                !(value == QLatin1String("Text.RichText") && kSanitisedRichText.contains(name)))
                faults << name + QStringLiteral(": textFormat ") + value;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
