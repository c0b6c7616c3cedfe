import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Market.Ui
import Market.Shell

// The root: one navigation stack mirrored from the Navigator, with the loading overlay and toasts
// above every page.
ApplicationWindow {
    id: root
    width: 400
    height: 800
    minimumWidth: 320
    minimumHeight: 560
    visible: true
    title: "Marketplace"
    font.family: Theme.fontFamily
    Material.theme: Material.System
    Material.primary: Theme.indigo
    Material.accent: Theme.indigo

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

    // The spinner overlay and the toast are made the first time they are needed, then kept: their types
    // load then too, and start-up does not pay for them (a twentieth of its work).
    property Item overlay: null
    property Item toast: null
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
        Qt.callLater(appState.afterFirstFrame)
    }
}
