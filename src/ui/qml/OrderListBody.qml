pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// What an order list shows: the spinner, the sign-in prompt, the rows or "No Order Found", as the
// list's state says.
Item {
    id: body
    property int pageState: PageState.Loading
    property OrderListModel rows
    property real promptGap: 18
    signal opened(int index)
    // Its tab was chosen again after another (see TabbedPages).
    signal tabShownAgain()

    ChasingDots {
        anchors.centerIn: parent
        visible: body.pageState === PageState.Loading
        size: Theme.spinnerSize
        color: Theme.accentText
    }
    SignInPrompt {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: body.pageState === PageState.SignIn
        topGap: body.promptGap
    }
    ListView {
        anchors.fill: parent
        visible: body.pageState === PageState.Rows
        model: body.pageState === PageState.Rows ? body.rows : null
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
        visible: body.pageState === PageState.Empty
        text: qsTr("No Order Found")
        font.pixelSize: Theme.emptyTabSize
    }
}
