// Every text-on-surface pair the views use, in both palettes, against WCAG 2.1 AA: 4.5:1 for body
// text, 3:1 for large text (18 px and up, or 14 px bold and up) and for icons. The ratios come from
// the theme's own colours, read from Theme as the views read it.
#include <gtest/gtest.h>

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <memory>

#include "contrast.h"
#include "platform/device_settings.h"
#include "platform/my_prefs.h"
#include "shell/root.h"
#include "ui/appearance.h"

using test_support::contrastRatio;
using test_support::over;

namespace {

// Measures the contrast of the theme's colour pairs in the light and the dark palette. A table
// names the pairs by their Theme property names together with the lowest ratio allowed. The
// fixture loads a small QML object that hands the Theme singleton to C++, and colour() looks the
// names up on it. Switching the app-wide appearance changes what the same lookup returns, so a
// test must set the choice before it reads a colour. The last test checks the contrast formula on
// its own, without the theme.
constexpr double body = 4.5;
constexpr double large = 3.0;  // large text and icons

// One row of the table. Both colours are property names looked up at run time, so a misspelt name
// still compiles and shows up as a test failure.
struct Pair {
    const char *foreground;
    const char *background;
    // The lowest ratio that passes. A contrast ratio cannot fall below 1, so a row with 1.0 sets
    // no real demand on the contrast but still checks that its background is opaque.
    double minimum;
    // Used in the failure message alone, to tell which views to look at.
    const char *where;
};

// Each pair as the views put it; a view that puts a new pair together adds it here.
const Pair pairs[] = {
    {"text", "page", body, "page texts"},
    {"text", "pageMuted", body, "texts on the order and invoice details pages"},
    {"text", "card", body, "cards, fields and rows"},
    {"text", "cardMuted", body, "the search field, product and service rows"},
    {"text", "fill", body, "the other member's bubble, strips"},
    {"text", "tabIdle", body, "an idle pill tab"},
    {"text", "removedFill", body, "a removed answer"},
    {"textStrong", "card", body, "a read conversation's name"},
    {"textMuted", "page", body, "captions"},
    {"textMuted", "pageMuted", body, "the details pages' captions"},
    {"textMuted", "card", body, "a row's second line"},
    {"textMuted", "cardMuted", body, "search results"},
    {"textMuted", "fill", body, "the connecting line"},
    {"hint", "card", body, "placeholders in fields, a row's date"},
    {"hint", "page", body, "a removed message's text and date"},
    {"hint", "cardMuted", body, "the search field's placeholder"},
    {"accentText", "page", body, "indigo texts and icons"},
    {"accentText", "pageMuted", body, "the order status on the details page"},
    {"accentText", "card", body, "prices, a conversation's subject"},
    {"accentText", "selectedFill", body, "the chosen bottom tab"},
    {"textOnAccent", "accent", body, "buttons, the member's bubble, the toast"},
    {"textOnAccent", "accentStrong", body, "the chosen pill tab"},
    {"textOnAccent", "danger", body, "\"No\" of the logout dialog"},
    {"textOnAccent", "brandMiddle", large, "titles and button texts, centred on the brand gradient"},
    {"link", "card", body, "links and the focused field's frame"},
    {"link", "page", body, "links on a page"},
    {"errorText", "page", body, "a field's message, \"Forgot?\""},
    {"errorText", "card", body, "a field's message in a card"},
    {"sellerStatus", "pageMuted", body, "the seller's order status"},
    {"pendingStatus", "card", body, "a pending order's status"},
    {"notCreated", "card", body, "an invoice line not created"},
    {"unsentText", "unsentBackground", body, "a message not sent"},
    {"textOnBubbleMine", "bubbleMine", body, "the member's own message"},
    {"textOnBubbleTheirs", "bubbleTheirs", body, "the other member's message"},
    {"removedBubbleText", "page", body, "\"This message was deleted\""},
    {"callIcon", "card", large, "the owner's telephone icon"},
    {"star", "card", 1.0, "rating stars: drawn with an accentText outline, checked below"},
    {"accentText", "card", large, "the stars' outline"},
};

class Palettes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's own empty directory is set and the settings are read again before the engine
        // is prepared, so a choice stored on the device does not reach the test.
        MyPrefs::useStorageDirectory(store.path());
        DeviceSettings::reload();
        shell::prepareEngine(engine);
        QQmlComponent component(&engine);
        // Theme is a QML singleton, so a property of a small QML object is used to bring it within
        // reach of C++.
        component.setData("import QtQuick\nimport Market.Ui\nQtObject { readonly property QtObject theme: Theme }",
                          QUrl(QStringLiteral("qrc:/contrast_test.qml")));
        holder.reset(component.create());
        // A failed import or syntax error gives a null object here. Stopping in SetUp keeps the
        // test body from running with a null theme.
        ASSERT_TRUE(holder) << component.errorString().toStdString();
        theme = holder->property("theme").value<QObject *>();
        ASSERT_TRUE(theme);
    }
    // The appearance is one instance shared by the tests of this program, so a forced palette
    // would otherwise carry over into the next test.
    void TearDown() override { ui::Appearance::instance()->setChoice(ui::Appearance::System); }

    // Reads the colour as the current palette has it. An unknown name is reported without
    // stopping, because GoogleTest's fatal assertions cannot be used in a function that returns a
    // value.
    QColor colour(const char *role) const
    {
        const QVariant value = theme->property(role);
        EXPECT_TRUE(value.isValid()) << "Theme has no colour " << role;
        return value.value<QColor>();
    }

    QTemporaryDir store;
    QQmlEngine engine;
    // Declared after the engine, so the object is destroyed before the engine that created it.
    std::unique_ptr<QObject> holder;
    // Borrowed from the holder's property and not deleted here.
    QObject *theme = nullptr;
};

TEST_F(Palettes, EveryPairMeetsAAInBoth)
{
    for (const auto choice : {ui::Appearance::Light, ui::Appearance::Dark}) {
        ui::Appearance::instance()->setChoice(choice);
        const char *palette = choice == ui::Appearance::Dark ? "dark" : "light";
        // Makes sure the theme has followed the choice. If it had not, the same palette would be
        // measured twice and the other would go unchecked.
        ASSERT_EQ(theme->property("dark").toBool(), choice == ui::Appearance::Dark);
        for (const Pair &pair : pairs) {
            const QColor background = colour(pair.background);
            // The ratio needs a definite background; a translucent one would depend on whatever
            // lies behind it.
            ASSERT_EQ(background.alpha(), 255) << pair.background << " is no surface";
            // A translucent foreground is first blended onto its background, since that blend is
            // the colour the eye sees. For scale, #777777 on white gives about 4.48, which passes
            // for large text and fails for body text.
            const double ratio = contrastRatio(over(colour(pair.foreground), background), background);
            EXPECT_GE(ratio, pair.minimum) << palette << ": " << pair.foreground << " on " << pair.background << " ("
                                           << pair.where << ") is " << ratio << ":1";
        }
    }
}

// The two palettes really differ where a surface or its text would otherwise stay light on a dark
// desktop, and the brand stays the brand.
TEST_F(Palettes, DarkChangesTheSurfacesNotTheBrand)
{
    ui::Appearance::instance()->setChoice(ui::Appearance::Light);
    // Copied before the switch, because colour() returns dark values afterwards.
    const QColor lightPage = colour("page"), lightText = colour("text"), lightBrand = colour("brandMiddle");
    ui::Appearance::instance()->setChoice(ui::Appearance::Dark);
    // Luminance runs from 0 for black to 1 for white. Text above 0.7 on a page below 0.02 has a
    // contrast of more than 0.75 / 0.07, about 10.7:1.
    EXPECT_LT(test_support::relativeLuminance(colour("page")), 0.02);
    EXPECT_GT(test_support::relativeLuminance(colour("text")), 0.7);
    EXPECT_NE(colour("page"), lightPage);
    EXPECT_NE(colour("text"), lightText);
    EXPECT_EQ(colour("brandMiddle"), lightBrand);
}

// The formula itself, on the figures WCAG's own examples give.
TEST(ContrastRatio, MatchesKnownFigures)
{
    // The two extremes: (1 + 0.05) / (0 + 0.05) = 21. The figures below are rounded to two
    // decimals, hence their wider tolerance.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor("#777777"), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(contrastRatio(QColor("#3F51B5"), Qt::white), 6.87, 0.01);
    // A fully transparent colour must leave the background exactly as it was.
    EXPECT_EQ(over(QColor(0, 0, 0, 0), Qt::white), QColor(Qt::white));
}

}  // namespace
