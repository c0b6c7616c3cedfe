import QtQuick
import QtTest
import Market.Ui
import "Finder.js" as Find

TestCase {
    id: test
    name: "SharedLook"
    when: windowShown
    visible: true
    width: 400
    height: 800

    Component { id: promptComponent; SignInPrompt { width: 400 } }
    Component {
        id: overlayComponent
        Item {
            property int taps: 0
            property alias overlay: overlay
            width: 400; height: 800
            BrandButton { text: "Beneath"; onClicked: parent.taps++ }
            LoadingOverlay { id: overlay; anchors.fill: parent }
        }
    }
    Component { id: dialogComponent; BrandDialog { title: "Error!"; text: "Invalid credentials" } }

    function test_signInPromptLeavesOnlySignIn() {
        Navigator.replaceAll("BottomNavBar")
        Navigator.push("Example")
        const prompt = createTemporaryObject(promptComponent, test)
        const button = Find.byText(prompt, "Please login")
        verify(button)
        compare(button.text, "        Please login       ")
        compare(button.width, 170)
        mouseClick(button)
        compare(Navigator.screens, ["LoginScreen"])
    }

    function test_overlayBlocksTaps() {
        const host = createTemporaryObject(overlayComponent, test)
        const beneath = Find.byText(host, "Beneath")
        mouseClick(beneath)
        compare(host.taps, 1)
        host.overlay.running = true
        mouseClick(beneath)
        keyClick(Qt.Key_Space)
        compare(host.taps, 1)
        host.overlay.running = false
        mouseClick(beneath)
        compare(host.taps, 2)
    }

    function test_escapeClosesADialog() {
        const dialog = createTemporaryObject(dialogComponent, test)
        dialog.open()
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
    }
}
