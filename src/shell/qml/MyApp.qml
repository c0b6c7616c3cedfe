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

    LoadingOverlay {
        anchors.fill: parent
        running: Feedback.overlayVisible
    }
    Toast { id: toast }
    Connections {
        target: Feedback
        function onToastRequested(text) { toast.show(text) }
    }

    Component.onCompleted: appState.start()
    onFrameSwapped: {
        if (firstFrameSeen)
            return
        firstFrameSeen = true
        Qt.callLater(appState.afterFirstFrame)
    }
}
