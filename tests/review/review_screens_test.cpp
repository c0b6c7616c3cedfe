// Every screen the review program lists opens the way it says and draws, at the narrowest window the
// app allows, with no text running off the window: a screen whose rows are named otherwise today, or
// that no longer opens, fails here instead of in a review, and so does a long name that spills.
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <cctype>
#include <limits>

#include "journey.h"
#include "review_screens.h"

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

    // `shown`: the stretch where lists that scroll sideways let the item show; `unclipped`: the
    // stretch where no clipping item cuts it off.
    void visit(QQuickItem *item, Span shown, Span unclipped, bool scrollsDown)
    {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const bool sideways =
            item->inherits("QQuickFlickable") && item->property("contentWidth").toReal() > item->width() + slack;
        if (sideways)
            shown = shown.within(box.left(), box.right());
        else if (item->clip())
            unclipped = unclipped.within(box.left(), box.right());
        scrollsDown = scrollsDown || item->inherits("QQuickFlickable");
        if (item->inherits("QQuickText"))
            check(item, shown, unclipped, scrollsDown);
        for (QQuickItem *child : item->childItems())
            visit(child, shown, unclipped, scrollsDown);
    }

    void check(QQuickItem *text, Span shown, Span unclipped, bool scrollsDown)
    {
        const QString content = text->property("text").toString();
        if (content.trimmed().isEmpty())
            return;
        const QRectF painted = text->mapRectToScene(text->boundingRect());
        const Span visible = shown.within(painted.left(), painted.right());
        if (visible.empty())
            return;  // scrolled out of sight
        const Span room = unclipped.within(0, window->width());
        const bool offSideways = visible.left < room.left - slack || visible.right > room.right + slack;
        const bool offTop = !scrollsDown && painted.top() < -slack;
        if (offSideways || offTop)
            found << QStringLiteral("\"%1\" drawn at %2..%3 x %4..%5 where %6..%7 shows")
                         .arg(content.left(60))
                         .arg(painted.left())
                         .arg(painted.right())
                         .arg(painted.top())
                         .arg(painted.bottom())
                         .arg(std::max<qreal>(room.left, 0))
                         .arg(room.right);
    }
};

QStringList textsOffWindow(QQuickWindow *window)
{
    Walk walk{window, {}};
    walk.visit(window->contentItem(), {}, {}, false);
    return walk.found;
}

class ReviewScreen : public test_support::Journey, public ::testing::WithParamInterface<QString> {};

TEST_P(ReviewScreen, OpensAndDrawsWithinTheNarrowestWindow)
{
    window()->resize(narrowest);
    ASSERT_TRUE(review::openScreen(window(), GetParam())) << member().dump().toStdString();
    settle(400);  // the page's slide and the first answers
    const QImage shot = window()->grabWindow();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), narrowest.width() * window()->devicePixelRatio());
    const QStringList off = textsOffWindow(window());
    EXPECT_TRUE(off.isEmpty()) << "texts off the window:\n" << off.join(QLatin1Char('\n')).toStdString();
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
