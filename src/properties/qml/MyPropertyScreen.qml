import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Accounts
import Market.Properties

// The agent's properties: one card per property; a card opens its details, its menu icon the action
// dialog, whose entries lead to the viewing schedules.
BrandPage {
    id: page
    property alias screenState: listState
    background: Rectangle { color: Theme.grey100 }

    MyPropertyScreenState { id: listState }
    Component.onCompleted: Qt.callLater(listState.start)

    header: BrandTitleBar {
        title: " My Property"
        showMenu: true
        onMenuClicked: drawer.open()
    }
    CustomDrawer { id: drawer }

    ThreeBounce {
        visible: listState.loading
        anchors.centerIn: parent
        color: Theme.indigo
        size: 50
    }
    SignInPrompt {
        visible: !listState.loading && !listState.hasData
        width: parent.width
    }
    BrandText {
        visible: !listState.loading && listState.hasData && listState.rows.count === 0
        anchors.centerIn: parent
        text: "No Data Found"
        font.pixelSize: 18
    }
    ListView {
        id: list
        objectName: "propertyList"
        anchors.fill: parent
        visible: !listState.loading && listState.hasData
        topMargin: 8
        bottomMargin: 8
        spacing: 8
        clip: true
        model: listState.rows
        delegate: PropertyRow {
            width: list.width
            onOpened: (index) => listState.openDetails(index)
            onMenuRequested: (index) => actions.openFor(listState.openMenu(index))
        }
    }

    PropertyActionDialog {
        id: actions
        screenState: listState
        shown: page.visible
        onAddSchedule: (propertyId) => addSheet.openFor(propertyId)
    }
    AddScheduleSheet {
        id: addSheet
        form: listState.form
        shown: page.visible
    }
}
