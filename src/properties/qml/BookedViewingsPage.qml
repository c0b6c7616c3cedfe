pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Properties

// The booked viewings: one sideways-scrolling card each with date, time, property, type and status.
BrandPage {
    id: page
    property alias screenState: screenState
    background: Rectangle { color: Theme.page }

    BookSchduleScreenState { id: screenState }
    // The load starts on the next turn of the event loop, once the page is built.
    Timer {
        interval: 0
        running: true
        onTriggered: screenState.getAllInvoicesData()
    }

    header: BrandTitleBar {
        title: qsTr("Booked Schedules")
        titleSize: Theme.subpageTitleSize
        titleBold: false
        showBack: page.StackView.index > 0
        onBackClicked: Navigator.pop()
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: screenState.pageState === PageState.Loading
        visible: running
        Accessible.name: qsTr("Loading")
    }
    SignInPrompt {
        visible: screenState.pageState === PageState.SignIn
        width: parent.width
    }
    LoadFailed {
        visible: screenState.pageState === PageState.Failed
        anchors.centerIn: parent
        onRetry: screenState.getAllInvoicesData()
    }
    BrandText {
        visible: screenState.pageState === PageState.Empty
        anchors.centerIn: parent
        text: qsTr("No Product Found")
        font.pixelSize: Theme.emptyListSize
    }
    ListView {
        id: list
        anchors.fill: parent
        visible: screenState.pageState === PageState.Rows
        clip: true
        model: screenState.schedules
        delegate: Flickable {
            id: strip
            required property string date
            required property string time
            required property string name
            required property string type
            required property string status
            width: list.width
            height: 120
            contentWidth: card.width + 20
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            // 700 wide, wider when its texts need more: the strip scrolls sideways to the card's end.
            Rectangle {
                id: card
                x: 10
                y: 10
                width: Math.max(700, columns.implicitWidth + 24)
                height: 100
                radius: 10
                color: Theme.cardMuted
                border.color: Theme.divider
                Row {
                    id: columns
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 24
                    Repeater {
                        model: [[qsTr("Date "), strip.date], [qsTr("Time "), strip.time],
                                [qsTr("Name "), strip.name], [qsTr("Type "), strip.type],
                                [qsTr("Status "), strip.status]]
                        Column {
                            id: column
                            required property var modelData
                            spacing: 6
                            BrandText { text: column.modelData[0]; font.bold: true }
                            BrandText { text: column.modelData[1]; font.pixelSize: Theme.valueSize }
                        }
                    }
                }
            }
        }
    }
}
