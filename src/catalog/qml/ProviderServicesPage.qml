import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Catalog

// The provider's services: picture, name and price; a row opens the service's page.
BrandPage {
    id: page
    property alias screenState: screenState
    background: Rectangle { color: Theme.white }

    MyNewServicesScreen222State { id: screenState }
    Component.onCompleted: Qt.callLater(screenState.getAllInvoicesData)

    header: BrandTitleBar {
        title: "My Services"
        showBack: true
        onBackClicked: Navigator.showFreshHome()
    }

    ChasingDots {
        visible: screenState.loading
        anchors.centerIn: parent
        color: Theme.indigo
        size: 50
    }
    SignInPrompt {
        visible: !screenState.loading && screenState.refused
        width: parent.width
        topGap: 158
    }
    LoadFailed {
        visible: !screenState.loading && screenState.failed
        anchors.centerIn: parent
        onRetry: screenState.getAllInvoicesData()
    }
    BrandText {
        visible: !screenState.loading && screenState.loaded && screenState.services.length === 0
        anchors.centerIn: parent
        text: "No Services Found"
        font.pixelSize: 20
    }
    ListView {
        id: list
        anchors.fill: parent
        visible: !screenState.loading && screenState.loaded
        clip: true
        model: screenState.services
        delegate: ListRow {
            id: row
            required property var modelData
            width: list.width
            padding: 8
            readings: [modelData.name, modelData.price]
            onClicked: Navigator.push(Routes.ServicesDetailsScrenn22, { serviceId: modelData.id, picture: modelData.picture })
            background: null
            // The row grows with a long name, which ends in an ellipsis after three lines.
            contentItem: Rectangle {
                implicitHeight: Math.max(80, serviceName.implicitHeight + 28)
                radius: 10
                color: Theme.grey100
                border.color: row.visualFocus ? Theme.focusRing : Theme.grey200
                border.width: row.visualFocus ? 2 : 1
                RemotePicture {
                    id: picture
                    width: 70
                    height: 80
                    address: row.modelData.picture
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
                    text: row.modelData.name
                    font.pixelSize: 16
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
                    text: row.modelData.price
                    color: Theme.blue
                    font.pixelSize: 18
                    font.bold: true
                }
            }
        }
    }
}
