pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Properties

// The agent's properties: one card per property; a card opens its details, its menu icon the action
// dialog, whose entries lead to the viewing schedules.
BrandPage {
    id: page
    property alias screenState: listState
    background: Rectangle { color: Theme.pageMuted }
    sideMenu: true

    MyPropertyScreenState { id: listState }
    // The load starts on the next turn of the event loop, once the page is built.
    Timer {
        interval: 0
        running: true
        onTriggered: listState.start()
    }

    header: BrandTitleBar {
        title: qsTr(" My Property")
        showMenu: true
    }

    ThreeBounce {
        visible: listState.pageState === PageState.Loading
        anchors.centerIn: parent
        color: Theme.accentText
        size: Theme.spinnerSize
    }
    SignInPrompt {
        visible: listState.pageState === PageState.SignIn
        width: parent.width
    }
    BrandText {
        visible: listState.pageState === PageState.Empty
        anchors.centerIn: parent
        text: qsTr("No Data Found")
        font.pixelSize: Theme.emptyPropertyListSize
    }
    ListView {
        id: list
        objectName: "propertyList"
        anchors.fill: parent
        visible: listState.pageState === PageState.Rows
        topMargin: 8
        bottomMargin: 8
        spacing: 8
        clip: true
        model: listState.rows
        delegate: PropertyRow {
            width: list.width
            onOpened: (index) => listState.openDetails(index)
            onMenuRequested: (index, opener) => page.openActions(index, opener)
        }
    }

    function openActions(index, opener) {
        actionsPropertyId = listState.openMenu(index)
        actionsOpener = opener.mapToItem(null, 0, 0, opener.width, opener.height)
        actionsWanted = true
    }

    // The action dialog and the sheet exist only while wanted and while the list is the page on top: a
    // page pushed over them (the schedule list) hides them, and coming back shows them as they were.
    property bool actionsWanted: false
    property string actionsPropertyId
    // Where the menu button that opened the dialog is, in the window.
    property rect actionsOpener
    property bool sheetWanted: false
    property string sheetPropertyId

    // Made by Instantiators, which make bound components (Qt 6.4's Loader refuses them), over the window.
    Instantiator {
        active: page.actionsWanted && page.visible
        delegate: PropertyActionDialog {
            parent: page.Overlay.overlay
            screenState: listState
            propertyId: page.actionsPropertyId
            // Placed once, before it opens.
            Component.onCompleted: {
                opener = page.actionsOpener
                open()
            }
            onClosed: if (page.visible) actionsClosed.start()
            onAddSchedule: (propertyId) => {
                page.sheetPropertyId = propertyId
                actionsToSheet.start()
            }
        }
    }
    Instantiator {
        active: page.sheetWanted && page.visible
        delegate: AddScheduleSheet {
            parent: page.Overlay.overlay
            form: listState.form
            propertyId: page.sheetPropertyId
            Component.onCompleted: open()
            onClosed: if (page.visible) sheetClosed.start()
        }
    }
    // Each on the next turn of the event loop, once the closing popup is done with its signal.
    Timer {
        id: actionsClosed
        interval: 0
        onTriggered: page.actionsWanted = false
    }
    Timer {
        id: actionsToSheet
        interval: 0
        onTriggered: {
            page.actionsWanted = false
            page.sheetWanted = true
        }
    }
    Timer {
        id: sheetClosed
        interval: 0
        onTriggered: page.sheetWanted = false
    }
}
