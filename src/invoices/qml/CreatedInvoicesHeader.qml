pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui
import Market.Invoices

// Over the created invoices, scrolling with them: "Create New", and the spinner or "No Invoices History"
// while there are no rows. The page makes it from this file and hands it the page's state once made:
// Qt 6.4's list views refuse a bound header component, which one written inside the page would be.
Column {
    id: header
    property AllCreatedInvoicesScreenState listState: null
    width: ListView.view ? ListView.view.width : 0
    Item {
        width: parent.width
        height: createNew.height + 16
        FilledButton {
            id: createNew
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.accent
            fontSize: Theme.buttonTextSize
            text: qsTr("Create New")
            onClicked: header.listState.createNew()
        }
    }
    Item {
        width: parent.width
        height: 120
        visible: header.listState !== null && header.listState.pageState !== PageState.Rows
        ChasingDots {
            anchors.centerIn: parent
            visible: header.listState !== null && header.listState.pageState === PageState.Loading
            size: Theme.spinnerSize
            color: Theme.accentText
        }
        BrandText {
            anchors.centerIn: parent
            visible: header.listState !== null && header.listState.pageState === PageState.Empty
            text: qsTr("No Invoices History")
            font.pixelSize: Theme.emptyListSize
        }
    }
}
