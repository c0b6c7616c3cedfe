#include "platform/drafts.h"

#include <QJsonDocument>

#include "platform/my_prefs.h"

namespace drafts {
namespace {
const QString prefix = QStringLiteral("draft/");

// Keyed by the member too: a draft left by one member is never another's, even before a session end
// removed it (a crash between two sign-ins).
QString key(const QString &kind, const QString &id)
{
    return prefix + MyPrefs::getid() + QLatin1Char('/') + kind + QLatin1Char('/') + id;
}
}  // namespace

QJsonObject read(const QString &kind, const QString &id)
{
    const QString text = MyPrefs::getEntry(key(kind, id));
    return text.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(text.toUtf8()).object();
}

void write(const QString &kind, const QString &id, const QJsonObject &draft)
{
    MyPrefs::setEntry(key(kind, id), draft.isEmpty()
                                         ? QString()
                                         : QString::fromUtf8(QJsonDocument(draft).toJson(QJsonDocument::Compact)));
}

void remove(const QString &kind, const QString &id)
{
    MyPrefs::setEntry(key(kind, id), QString());
}

void clearAll()
{
    MyPrefs::removeEntriesStartingWith(prefix);
}

}  // namespace drafts
