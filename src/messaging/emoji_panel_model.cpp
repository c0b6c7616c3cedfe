/*
 * Serves the emoji picker from a fixed table of code point ranges and a list of recent picks.
 * Category 0 is the recents, so a higher index n stands for table entry n - 1, and the names and
 * icons are listed with the same shift. The recents sit in one static list that all panels share,
 * while the chosen category belongs to each panel.
 */
#include "messaging/emoji_panel_model.h"

#include "messaging/messaging_texts.h"

namespace messaging {
namespace {
struct Category {
    const char *name;
    const char *icon;
    QList<QPair<char32_t, char32_t>> ranges;
};

const QList<Category> &table()
{
    static const QList<Category> categories{
        {"Smileys", "\U0001F600", {{0x1F600, 0x1F64F}, {0x1F910, 0x1F92F}}},
        {"Animals", "\U0001F436", {{0x1F400, 0x1F43E}}},
        {"Food", "\U0001F34E", {{0x1F345, 0x1F37F}}},
        {"Activities", "\u26BD", {{0x1F3A0, 0x1F3CA}}},
        {"Travel", "\U0001F697", {{0x1F680, 0x1F6C5}}},
        {"Objects", "\U0001F4A1", {{0x1F4A0, 0x1F4FC}}},
        {"Symbols", "\u2764", {{0x2764, 0x2764}, {0x1F493, 0x1F49F}, {0x2705, 0x2705}, {0x274C, 0x274C}}},
    };
    return categories;
}

QStringList &recentList()
{
    static QStringList list;
    return list;
}
}  // namespace

EmojiPanelModel::EmojiPanelModel(QObject *parent) : QObject(parent) {}

QStringList EmojiPanelModel::categories() const
{
    QStringList names{tr("Recents")};
    for (const Category &c : table())
        names << QString::fromUtf8(c.name);
    return names;
}

QStringList EmojiPanelModel::categoryIcons() const
{
    QStringList icons{QStringLiteral("\U0001F552")};
    for (const Category &c : table())
        icons << QString::fromUtf8(c.icon);
    return icons;
}

void EmojiPanelModel::setCurrentCategory(int index)
{
    // An index equal to the table's size is valid because of the recents in front: with seven
    // entries, 0 to 7 pass, and 7 reads entry 6.
    if (index < 0 || index > table().size() || index == m_current)
        return;
    m_current = index;
    emit changed();
}

QStringList EmojiPanelModel::emojis() const
{
    if (m_current == 0)
        return recents();
    QStringList out;
    // Both ends of a range are included: {0x2764, 0x2764} gives one emoji, {0x1F680, 0x1F6C5}
    // gives 70.
    for (const auto &[first, last] : table()[m_current - 1].ranges)
        for (char32_t cp = first; cp <= last; ++cp)
            out << QString::fromUcs4(&cp, 1);
    return out;
}

QString EmojiPanelModel::noRecentsText() const
{
    return texts::noRecents();
}

void EmojiPanelModel::picked(const QString &emoji)
{
    if (emoji.isEmpty())
        return;
    QStringList &list = recentList();
    // Dropping the old place first keeps the entries distinct: picking B from [A, B] gives [B, A],
    // and the length stays the same.
    list.removeAll(emoji);
    list.prepend(emoji);
    while (list.size() > maxRecents)
        list.removeLast();
    emit changed();
}

void EmojiPanelModel::reset()
{
    m_current = 0;
    emit changed();
}

QStringList EmojiPanelModel::recents()
{
    return recentList();
}
void EmojiPanelModel::clearRecents()
{
    recentList().clear();
}

}  // namespace messaging
