pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Wallet

// The frame both payment pages share: a title bar and the web payment site below it. The web view
// is a separate file loaded only here, so the web engine's libraries load when the first payment
// page opens and never at start-up.
BrandPage {
    id: page
    property alias address: state.address
    readonly property alias payment: state
    // Why the web view cannot show the page; empty while it can.
    property string failure: ""
    readonly property var webView: webLoader.item
    background: Rectangle { color: Theme.page }

    PaymentPageState { id: state }

    header: BrandTitleBar {
        title: page.title
        titleSize: Theme.subpageTitleSize
        showBack: true
        onBackClicked: page.leave()
    }

    // The web view goes first, with its renderer and any media, then a fresh home takes the place of every page.
    function leave() {
        webLoader.active = false
        Navigator.showFreshHome()
    }

    Loader {
        id: webLoader
        anchors.fill: parent
        active: false
        visible: page.failure.length === 0
        onStatusChanged: {
            if (status === Loader.Error) {
                state.diag("Payment page: the web view could not be made: " + webLoader.source)
                page.failure = qsTr("The payment page cannot be shown in the app.")
            }
        }
    }
    // The web view takes every key while it has the focus, Escape too; the shortcut comes first, so
    // Escape is the platform's back from the site as from the rest of the page.
    Shortcut {
        sequence: "Escape"
        enabled: page.visible && page.holdsFocus(webLoader, page.Window.activeFocusItem)
        onActivated: Navigator.depth > 1 ? Navigator.pop() : page.leave()
    }
    function holdsFocus(item, focused) {
        for (let at = focused; at; at = at.parent)
            if (at === item)
                return true
        return false
    }

    Connections {
        target: webLoader.item
        ignoreUnknownSignals: true
        function onRendererDied(why) {
            state.diag("Payment page: the renderer ended: " + why)
            page.failure = qsTr("The payment page stopped working.")
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 20
        visible: page.failure.length > 0
        BrandText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.failure
            font.pixelSize: Theme.failureTitleSize
            font.bold: true
        }
        BrandText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("You can pay in your web browser instead.")
            color: Theme.textMuted
            font.pixelSize: Theme.quietTextSize
        }
        BrandButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Open in browser")
            implicitWidth: 200
            onClicked: state.openInBrowser()
        }
    }

    // Set up by the page once its address is known.
    function open() {
        state.prepareWebEngine()
        webLoader.setSource("PaymentWebView.qml", { address: state.address })
        webLoader.active = true
    }
}
