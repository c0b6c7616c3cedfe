import QtQuick
import QtTest
import Market.Ui
import ViewTests
import "Finder.js" as Find

TestCase {
    id: test
    name: "ProfilePage"
    when: windowShown
    visible: true
    width: 400
    height: 800

    function makePage() {
        const component = Qt.createComponent(Navigator.urlFor("ProfileScreen"))
        verify(component.status === Component.Ready, component.errorString())
        return createTemporaryObject(component, test, { width: 400, height: 800 })
    }

    // The profile holder is shared by every page: each case starts from a member whose session has
    // ended, as after a logout, so none depends on what an earlier case left in it.
    function init() {
        Views.endSession()
    }

    function test_firstFetchRefusedShowsTheErrorText() {
        Views.seed("provider@demo.ph", "Services Provider", "Ana Cruz", "")
        Views.answerNext("GET", "/api/v1/profile", 500, "{}")
        const page = makePage()
        tryVerify(() => Find.byText(page, "May Be Internet Issue") !== null, 5000)
        verify(!Find.byText(page, "Logout"))
    }

    function test_profileOfAProvider() {
        Views.seed("provider@demo.ph", "Services Provider", "Ana Cruz", "")
        const page = makePage()
        tryVerify(() => Find.byText(page, "Ana Cruz") !== null, 5000)
        verify(Find.byText(page, "provider@demo.ph"))
        verify(Find.byText(page, "Property owner"))
        verify(Find.byText(page, "Agency Name"))
        verify(Find.byText(page, "Logout"))
        verify(Find.byText(page, "My Profile"))
    }

    function test_noCardsForOthers() {
        Views.seed("buyer@demo.ph", "Buyer", "Maria Santos", "")
        const page = makePage()
        tryVerify(() => Find.byText(page, "buyer@demo.ph") !== null, 5000)
        verify(!Find.byText(page, "Property owner"))
    }

    function test_badBodyShowsTheErrorText() {
        Views.seed("buyer@demo.ph", "Buyer", "Maria Santos", "")
        Views.answerNext("GET", "/api/v1/profile", 200, "{\"status\":200,\"profile\":{\"id\":\"x\"}}")
        const page = makePage()
        // What the decoder found wrong, as it says it.
        tryVerify(() => Find.byTextStarting(page, "profile.id: expected integer") !== null, 5000)
        verify(!Find.byText(page, "buyer@demo.ph"))
        verify(!Find.byText(page, "Logout"))
    }
}
