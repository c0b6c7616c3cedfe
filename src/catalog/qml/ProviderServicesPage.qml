pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Catalog

// The provider's services: picture, name and price; a row opens the service's page.
BrandPage {
    id: page

    // A service's card inside its row: it grows with a long name, which ends in an ellipsis after three
    // lines.
    component ServiceCard: Rectangle {
        id: serviceCard
        required property ListRow row
        required property string picture
        required property string name
        required property string price
        implicitHeight: Math.max(80, serviceName.implicitHeight + 28)
        radius: 10
        color: Theme.cardMuted
        border.color: serviceCard.row.visualFocus ? Theme.focusRing : Theme.divider
        border.width: serviceCard.row.visualFocus ? 2 : 1
        RemotePicture {
            id: picture
            width: 70
            height: 80
            address: serviceCard.picture
            sourceSize.width: 140
            sourceSize.height: 160
            fillMode: Image.PreserveAspectCrop
            clip: true
            Accessible.ignored: true
        }
        BrandText {
            id: serviceName
            anchors.left: picture.right
            anchors.leftMargin: 28
            anchors.right: price.left
            anchors.rightMargin: 18
            y: 18
            text: serviceCard.name
            font.pixelSize: Theme.rowTitleSize
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        BrandText {
            id: price
            anchors.right: parent.right
            anchors.rightMargin: 10
            y: 28
            text: serviceCard.price
            color: Theme.link
            font.pixelSize: Theme.valueSize
            font.bold: true
        }
    }

    background: Rectangle { color: Theme.page }

    readonly property MyNewServicesScreen222State screenState: MyNewServicesScreen222State {}
    // The load starts on the next turn of the event loop, once the page is built.
    Timer {
        interval: 0
        running: true
        onTriggered: page.screenState.getAllInvoicesData()
    }

    header: BrandTitleBar {
        title: qsTr("My Services")
        showBack: true
        onBackClicked: Navigator.showFreshHome()
    }

    ChasingDots {
        visible: page.screenState.pageState === PageState.Loading
        anchors.centerIn: parent
        color: Theme.accentText
        size: Theme.spinnerSize
    }
    SignInPrompt {
        visible: page.screenState.pageState === PageState.SignIn
        width: parent.width
        topGap: 158
    }
    LoadFailed {
        visible: page.screenState.pageState === PageState.Failed
        anchors.centerIn: parent
        onRetry: page.screenState.getAllInvoicesData()
    }
    BrandText {
        visible: page.screenState.pageState === PageState.Empty
        anchors.centerIn: parent
        text: qsTr("No Services Found")
        font.pixelSize: Theme.emptyListSize
    }
    ListView {
        id: list
        anchors.fill: parent
        visible: page.screenState.pageState === PageState.Rows
        clip: true
        model: page.screenState.services
        delegate: ListRow {
            id: row
            required property string serviceId
            required property string name
            required property string price
            required property string picture
            width: ListView.view.width
            padding: 8
            readings: [row.name, row.price]
            onClicked: Navigator.push(Routes.ServicesDetailsScrenn22, { serviceId: row.serviceId, picture: row.picture })
            background: null
            contentItem: ServiceCard {
                row: row
                picture: row.picture
                name: row.name
                price: row.price
            }
        }
    }
}
