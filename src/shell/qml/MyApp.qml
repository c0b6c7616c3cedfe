pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Market.Ui
import Market.Shell

// The root: one navigation stack mirrored from the Navigator, with the loading overlay and toasts
// above every page. The unstyled window, page stack and page keep Qt Quick Controls out of the first frame
// (Material's versions add only a colour, size rules and the stack's slides, which this window,
// BrandPage and PageStack write out): its style loads with the first control, after that frame. The style's theme and colours are
// the app's settings (qtquickcontrols2.conf), so they hold wherever a control is made.
T.ApplicationWindow {
    id: root
    width: 400
    height: 800
    minimumWidth: 320
    minimumHeight: 560
    visible: true
    title: "Kolvane"
    font.family: Theme.fontFamily
    color: Theme.page

    property bool firstFrameSeen: false

    MyAppState {
        id: appState
        onConversationOpened: {
            if (root.visibility === Window.Minimized || root.visibility === Window.Hidden)
                root.showNormal()
            root.raise()
            root.requestActivate()
        }
    }

    PageStack {
        id: stack
        anchors.fill: parent
        focus: true
    }

    // The one side menu, over the pages that have it attached. It is made when the first of them shows
    // (after the first frame: a menu is a Qt Quick Controls drawer), then kept.
    Loader {
        id: sideMenu
        anchors.fill: parent
        Connections {
            target: SideMenu
            enabled: sideMenu.status === Loader.Null
            function onOfferedChanged() {
                if (SideMenu.offered)
                    sideMenu.setSource(Navigator.viewIn("Market.Shell", "CustomDrawer"))
            }
        }
    }

    // The spinner overlay and the toast are made the first time they are needed, then kept: their types
    // load then too, and start-up does not pay for them. Typed by their own views, these properties would
    // load both with the root, and with the overlay Qt Quick Controls and its style, before the first
    // frame (a sixth of the start's work).
    property var overlay: null
    property var toast: null
    function make(view) {
        const component = Qt.createComponent(Navigator.viewIn("Market.Ui", view))
        if (component.status !== Component.Ready) {
            console.warn("cannot make " + view + ": " + component.errorString())
            return null
        }
        return component.createObject(root.contentItem)
    }
    Connections {
        target: Feedback
        function onOverlayVisibleChanged() {
            if (!Feedback.overlayVisible || root.overlay)
                return
            root.overlay = root.make("LoadingOverlay")
            if (!root.overlay)
                return
            root.overlay.anchors.fill = root.contentItem
            root.overlay.running = Qt.binding(() => Feedback.overlayVisible)
        }
        function onToastRequested(text) {
            if (!root.toast)
                root.toast = root.make("Toast")
            if (root.toast)
                root.toast.show(text)
        }
    }

    Component.onCompleted: appState.start()
    onFrameSwapped: {
        if (firstFrameSeen)
            return
        firstFrameSeen = true
        afterFirstFrame.start()
        root.make("MaterialThemeFollower")
    }
    // What waits for the first frame starts on the next turn of the event loop, once it is out.
    Timer {
        id: afterFirstFrame
        interval: 0
        onTriggered: appState.afterFirstFrame()
    }
}
