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

    MyAppState { id: appState }

    StackView {
        id: stack
        anchors.fill: parent
        focus: true
    }

    Connections {
        target: Navigator
        function onPushed(url, properties) { stack.push(url, properties) }
        function onPopped() { stack.pop() }
        function onReplacedAll(url, properties) {
            stack.clear(StackView.Immediate)
            stack.push(url, properties, StackView.Immediate)
        }
        function onRootReplaced(url, properties) {
            if (stack.depth <= 1)
                stack.replace(url, properties, StackView.Immediate)
        }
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
