pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Wallet

// The first page of the member's transactions, in the server's order.
BrandPage {
    id: page
    title: qsTr("Transaction History")
    background: Rectangle { color: Theme.page }

    readonly property TransactionHistoryState history: TransactionHistoryState {}

    header: BrandTitleBar {
        title: page.title
        showBack: true
        onBackClicked: Navigator.pop()
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: page.history.pageState === PageState.Loading
        visible: running
        Accessible.name: qsTr("Loading")
    }
    BrandText {
        anchors.centerIn: parent
        visible: page.history.pageState === PageState.Empty
        text: qsTr("No Transaction History")
        color: Theme.text
        font.pixelSize: Theme.emptyListSize
    }
    ListView {
        anchors.fill: parent
        anchors.margins: 12
        visible: page.history.pageState === PageState.Rows
        spacing: 10
        clip: true
        model: page.history.rows
        delegate: TransactionRow {
            width: ListView.view.width
        }
    }

    Component.onCompleted: page.history.start()
}
