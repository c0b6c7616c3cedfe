pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// What an order list shows: the spinner, the sign-in prompt, the rows or "No Order Found", as the
// list's state says.
Item {
    id: body
    property string view
    property OrderListModel rows
    property real promptGap: 18
    signal opened(int index)
    // Its tab was chosen again after another (see TabbedPages).
    signal tabShownAgain()

    ChasingDots {
        anchors.centerIn: parent
        visible: body.view === "loading"
        size: Theme.spinnerSize
        color: Theme.indigo
    }
    SignInPrompt {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: body.view === "signIn"
        topGap: body.promptGap
    }
    ListView {
        anchors.fill: parent
        visible: body.view === "rows"
        model: body.view === "rows" ? body.rows : null
        clip: true
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        delegate: OrderRow {
            width: ListView.view.width
            onOpened: (index) => body.opened(index)
        }
    }
    BrandText {
        anchors.centerIn: parent
        visible: body.view === "empty"
        text: "No Order Found"
        font.pixelSize: Theme.emptyTabSize
    }
}
