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
    Component { id: spinnerComponent; ChasingDots { duration: 400 } }

    // The round dots of a spinner, wherever they sit in it.
    function dotsOf(item, out) {
        out = out || []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.radius !== undefined && child.radius > 0)
                out.push(child)
            dotsOf(child, out)
        }
        return out
    }
    function largestDot(dots) {
        return Math.max(dots[0].scale, dots[1].scale)
    }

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

    // A loading list must never look like an empty page: at every moment of the cycle one of the two dots
    // is at least half its size, as the running spinner shows it frame after frame.
    function test_spinnerNeverShowsNothing() {
        const spinner = createTemporaryObject(spinnerComponent, test)
        const dots = dotsOf(spinner)
        compare(dots.length, 2)
        let smallest = 1
        for (let frame = 0; frame < 120; ++frame) {  // three cycles
            wait(10)
            smallest = Math.min(smallest, largestDot(dots))
        }
        verify(smallest >= 0.45, "both dots shrank to " + smallest)
        for (let step = 0; step <= 40; ++step) {
            spinner.phase = step / 40
            verify(largestDot(dots) >= 0.5, "phase " + spinner.phase + ": " + dots[0].scale + ", " + dots[1].scale)
            fuzzyCompare(dots[0].scale + dots[1].scale, 1, 1e-9)
        }
    }

    function test_escapeClosesADialog() {
        const dialog = createTemporaryObject(dialogComponent, test)
        dialog.open()
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
    }
}
