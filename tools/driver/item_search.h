#pragma once
#include <QQuickItem>

namespace driver {

// The first item, depth first from `item` itself, that `match` accepts; nullptr when none does. Pages
// and popups hang in the item tree, not the object tree, so it is the one searched.
template <class Match>
QQuickItem *findItem(QQuickItem *item, const Match &match)
{
    if (!item)
        return nullptr;
    if (match(item))
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, match))
            return found;
    return nullptr;
}

// The first item of a C++ class (or one deriving from it), e.g. "QQuickStackView".
inline QQuickItem *findItemOfClass(QQuickItem *item, const char *className)
{
    return findItem(item, [className](QQuickItem *at) { return at->inherits(className); });
}

}  // namespace driver
