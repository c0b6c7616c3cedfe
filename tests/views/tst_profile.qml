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

    // Runs first (alphabetically "a"): the shared holder has no profile yet.
    function test_a_firstFetchFailingLeavesTheSpinner() {
        Views.seed("provider@demo.ph", "Services Provider", "Ana Cruz", "")
        Views.answerNext("GET", "/api/v1/profile", 500, "{}")
        const page = makePage()
        tryVerify(() => Find.byText(page, "May Be Internet Issue") !== null, 5000)
    }

    function test_b_profileOfAProvider() {
        Views.seed("provider@demo.ph", "Services Provider", "Ana Cruz", "")
        const page = makePage()
        tryVerify(() => Find.byText(page, "Ana Cruz") !== null, 5000)
        verify(Find.byText(page, "provider@demo.ph"))
        verify(Find.byText(page, "Property owner"))
        verify(Find.byText(page, "Agency Name"))
        verify(Find.byText(page, "Logout"))
        verify(Find.byText(page, "My Profile"))
    }

    function test_c_noCardsForOthers() {
        Views.seed("buyer@demo.ph", "Buyer", "Maria Santos", "")
        const page = makePage()
        tryVerify(() => Find.byText(page, "buyer@demo.ph") !== null, 5000)
        verify(!Find.byText(page, "Property owner"))
    }

    function test_d_badBodyShowsTheErrorText() {
        Views.seed("buyer@demo.ph", "Buyer", "Maria Santos", "")
        Views.answerNext("GET", "/api/v1/profile", 200, "{\"status\":200,\"profile\":{\"id\":\"x\"}}")
        const page = makePage()
        tryVerify(() => Find.byText(page, "Logout") === null, 5000)
        verify(!Find.byText(page, "buyer@demo.ph"))
    }
}
