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
    Component.onCompleted: Qt.callLater(listState.start)

    header: BrandTitleBar {
        title: " My Property"
        showMenu: true
    }

    ThreeBounce {
        visible: listState.pageState === PageState.Loading
        anchors.centerIn: parent
        color: Theme.accentText
        size: 50
    }
    SignInPrompt {
        visible: listState.pageState === PageState.SignIn
        width: parent.width
    }
    BrandText {
        visible: listState.pageState === PageState.Empty
        anchors.centerIn: parent
        text: "No Data Found"
        font.pixelSize: 18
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

    Loader {
        active: page.actionsWanted && page.visible
        // Placed before it opens, which is once it is completed.
        onLoaded: (item as PropertyActionDialog).opener = page.actionsOpener
        sourceComponent: PropertyActionDialog {
            screenState: listState
            propertyId: page.actionsPropertyId
            Component.onCompleted: open()
            onClosed: if (page.visible) Qt.callLater(() => page.actionsWanted = false)
            onAddSchedule: (propertyId) => Qt.callLater(() => {
                page.actionsWanted = false
                page.sheetPropertyId = propertyId
                page.sheetWanted = true
            })
        }
    }
    Loader {
        active: page.sheetWanted && page.visible
        sourceComponent: AddScheduleSheet {
            form: listState.form
            propertyId: page.sheetPropertyId
            Component.onCompleted: open()
            onClosed: if (page.visible) Qt.callLater(() => page.sheetWanted = false)
        }
    }
}
