// Every screen the review program lists opens the way it says and draws, at the narrowest window the
// app allows, with no text running off the window: a screen whose rows are named otherwise today, or
// that no longer opens, fails here instead of in a review, and so does a long name that spills.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <cctype>
#include <limits>

#include "journey.h"
#include "review_screens.h"
#include "ui/language.h"

namespace {

constexpr QSize narrowest(320, 640);
constexpr qreal slack = 1;

// A horizontal stretch of the window, from left to right.
struct Span {
    qreal left = -std::numeric_limits<qreal>::infinity();
    qreal right = std::numeric_limits<qreal>::infinity();
    Span within(qreal l, qreal r) const { return {std::max(left, l), std::min(right, r)}; }
    bool empty() const { return right - left <= 0; }
};

struct Walk {
    QQuickWindow *window;
    QStringList found;

    // What holds an item as it is drawn: the stretch where lists that scroll sideways let it show, the
    // stretch it can be scrolled to, the stretch where no clipping item cuts it off, and the card (a
    // filled rectangle) it is drawn on.
    struct Room {
        Span shown;
        Span reachable;
        Span unclipped;
        bool scrollsDown = false;
        QRectF card;
        const QQuickItem *cardItem = nullptr;
    };
    // The texts drawn on each card so far, to tell two that cover each other.
    QHash<const QQuickItem *, QList<QPair<QString, QRectF>>> onCard;

    void visit(QQuickItem *item, Room room)
    {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const bool flickable = item->inherits("QQuickFlickable");
        if (flickable && item->property("contentWidth").toReal() > item->width() + slack) {
            room.shown = room.shown.within(box.left(), box.right());
            const qreal start = box.left() - item->property("contentX").toReal() + item->property("originX").toReal();
            // The innermost list that scrolls sideways decides how far: its content scrolls within another's.
            room.reachable = {start, start + item->property("contentWidth").toReal()};
        } else if (item->clip()) {
            room.unclipped = room.unclipped.within(box.left(), box.right());
        }
        room.scrollsDown = room.scrollsDown || flickable;
        if (flickable) {
            room.card = {};  // what scrolls in a card leaves it as it scrolls
            room.cardItem = nullptr;
        }
        if (item->inherits("QQuickRectangle") && !box.isEmpty() &&
            item->property("color").value<QColor>().alpha() > 0) {
            room.card = box;
            room.cardItem = item;
        }
        if (item->inherits("QQuickText"))
            check(item, room);
        for (QQuickItem *child : item->childItems())
            visit(child, room);
    }

    void check(QQuickItem *text, const Room &room)
    {
        const QString content = text->property("text").toString();
        if (content.trimmed().isEmpty())
            return;
        const QRectF painted = text->mapRectToScene(text->boundingRect());
        const Span visible = room.shown.within(painted.left(), painted.right());
        if (visible.empty())
            return;  // scrolled out of sight
        const Span inWindow = room.unclipped.within(0, window->width());
        const bool offSideways = visible.left < inWindow.left - slack || visible.right > inWindow.right + slack ||
                                 painted.left() < room.reachable.left - slack ||
                                 painted.right() > room.reachable.right + slack;
        const bool offTop = !room.scrollsDown && painted.top() < -slack;
        const bool offCard = !room.card.isNull() && !room.card.adjusted(-slack, -slack, slack, slack).contains(painted);
        if (room.cardItem) {
            const QRectF inner = painted.adjusted(slack, slack, -slack, -slack);
            for (const auto &[other, otherPainted] : onCard[room.cardItem])
                if (inner.intersects(otherPainted))
                    found << QStringLiteral("\"%1\" drawn over \"%2\"").arg(content.left(60), other.left(60));
            onCard[room.cardItem] << qMakePair(content, inner);
        }
        if (offSideways || offTop || offCard)
            found << QStringLiteral("\"%1\" drawn at %2..%3 x %4..%5 where %6..%7 shows%8")
                         .arg(content.left(60))
                         .arg(painted.left())
                         .arg(painted.right())
                         .arg(painted.top())
                         .arg(painted.bottom())
                         .arg(std::max<qreal>(inWindow.left, 0))
                         .arg(inWindow.right)
                         .arg(offCard ? QStringLiteral(", off its card at %1..%2 x %3..%4")
                                            .arg(room.card.left())
                                            .arg(room.card.right())
                                            .arg(room.card.top())
                                            .arg(room.card.bottom())
                                      : QString());
    }
};

QStringList textsOffTheirPlaces(QQuickWindow *window)
{
    Walk walk{window, {}, {}};
    walk.visit(window->contentItem(), {});
    return walk.found;
}

class ReviewScreen : public test_support::Journey, public ::testing::WithParamInterface<QString> {};

TEST_P(ReviewScreen, OpensAndDrawsWithinTheNarrowestWindow)
{
    window()->resize(narrowest);
    // The screens' scripts find what they press by the English names; the Filipino pass then switches the
    // screen as a member does, and its longer words must fit as the English ones do.
    ui::Language::instance()->setChoice(ui::Language::English);
    ASSERT_TRUE(review::openScreen(window(), GetParam())) << member().dump().toStdString();
    if (qEnvironmentVariable("REVIEW_LANGUAGE") == QLatin1String("fil"))
        ui::Language::instance()->setChoice(ui::Language::Filipino);
    settle(400);  // the page's slide and the first answers
    const QImage shot = window()->grabWindow();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), narrowest.width() * window()->devicePixelRatio());
    const QStringList off = textsOffTheirPlaces(window());
    EXPECT_TRUE(off.isEmpty()) << "texts off the window or their cards:\n" << off.join(QLatin1Char('\n')).toStdString();
}

std::string screenName(const ::testing::TestParamInfo<QString> &info)
{
    std::string name = info.param.toStdString();
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Listed, ReviewScreen, ::testing::ValuesIn(review::screenNames()), screenName);

}  // namespace
