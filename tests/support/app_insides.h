#pragma once
// The journeys' looks inside the app, for what a member notices but neither the accessibility tree nor a
// member's own input reaches: where a list is scrolled to, whether its rows moved or were built again,
// what colour shows at a point, a tap on empty space. Everything else a journey does goes through the
// member driver; a journey that needs one of these calls it from here, so each bypass is named.
#include <QAbstractItemModel>
#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "item_search.h"
#include "wait.h"

namespace app_insides {

// A shown item by its object name (the overlay's too), waiting up to 5 s for one; null when none shows.
inline QQuickItem *shownItem(QQuickWindow *window, const char *objectName)
{
    const auto named = [objectName](QQuickItem *at) {
        return at->isVisible() && at->objectName() == QLatin1String(objectName);
    };
    QQuickItem *found = nullptr;
    test_support::waitUntil([&] { return (found = driver::findItem(window->contentItem(), named)) != nullptr; });
    return found;
}

// A list view's rows as its model holds them, and how many it shows.
inline QAbstractItemModel *rowsOf(QQuickItem *list)
{
    return qvariant_cast<QAbstractItemModel *>(list->property("model"));
}
inline int rowCount(QQuickItem *list)
{
    return list->property("count").toInt();
}

// Where a flickable is scrolled to, and the furthest it scrolls down.
inline QPointF scrolledTo(QQuickItem *flickable)
{
    return {flickable->property("contentX").toReal(), flickable->property("contentY").toReal()};
}
inline qreal bottomOf(QQuickItem *flickable)
{
    return flickable->property("contentHeight").toReal() - flickable->height() +
           flickable->property("originY").toReal();
}
inline bool atEnd(QQuickItem *flickable)
{
    return flickable->property("atYEnd").toBool();
}
// Scrolls as a finger would leave it, without the finger.
inline void scroll(QQuickItem *flickable, QPointF to)
{
    flickable->setProperty("contentX", to.x());
    flickable->setProperty("contentY", to.y());
}

// The colour drawn at a point of an item, as the window shows it now.
inline QColor colourAt(QQuickWindow *window, QQuickItem *item, QPointF point)
{
    return window->grabWindow().pixelColor(item->mapToScene(point).toPoint());
}

// Whether a control draws its focus ring now: the app's controls draw it while the focus is theirs by
// the keyboard (Qt's visual focus), which the accessibility tree does not tell.
inline bool drawsFocus(QObject *control)
{
    return control && control->property("visualFocus").toBool();
}

// A tap on a point of an item where no control is (the accessibility tree has nothing to press there).
inline void tapAt(QQuickWindow *window, QQuickItem *item, QPointF point)
{
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(point).toPoint());
}

}  // namespace app_insides
