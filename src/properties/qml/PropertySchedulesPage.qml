pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Properties

// A property's viewing schedules, one card each with the date and time as the server writes them.
BrandPage {
    id: page
    property string propertyId
    property alias screenState: screenState
    background: Rectangle { color: Theme.page }

    ChemberSchduleScreenState {
        id: screenState
        propertyId: page.propertyId
    }
    // The load starts on the next turn of the event loop, once the page is built.
    Timer {
        interval: 0
        running: true
        onTriggered: screenState.getDashBoardData()
    }

    header: BrandTitleBar {
        title: qsTr("Schedeule")
        titleSize: Theme.subpageTitleSize
        titleBold: false
        showBack: true
        onBackClicked: Navigator.replaceAll(Routes.BottomNavBar)
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: screenState.pageState === PageState.Loading
        visible: running
        Accessible.name: qsTr("Loading")
    }
    BrandText {
        visible: screenState.pageState === PageState.Empty
        anchors.centerIn: parent
        text: qsTr("No Schdule List")
        font.pixelSize: Theme.emptyListSize
    }
    LoadFailed {
        visible: screenState.pageState === PageState.Failed
        anchors.centerIn: parent
        onRetry: screenState.getDashBoardData()
    }
    ListView {
        id: list
        anchors.fill: parent
        visible: screenState.pageState === PageState.Rows
        topMargin: 8
        spacing: 6
        clip: true
        model: screenState.schedules
        delegate: Rectangle {
            id: schedule
            required property string date
            required property string time
            x: 10
            width: list.width - 20
            height: 70
            radius: 6
            color: Theme.card
            border.color: Theme.divider
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 10
                spacing: 16
                Text {
                    textFormat: Text.PlainText
                    width: 80
                    height: 50
                    text: Icons.bookedViewing
                    font.family: Icons.family
                    font.pixelSize: Theme.rowPictureIconSize
                    color: Theme.accentText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
                BrandText { anchors.verticalCenter: parent.verticalCenter; text: schedule.date; font.pixelSize: Theme.rowTextSize }
                BrandText { anchors.verticalCenter: parent.verticalCenter; text: schedule.time; font.pixelSize: Theme.rowTextSize }
            }
        }
    }
}
