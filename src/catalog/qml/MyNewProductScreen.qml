import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Catalog

// The member's products: a card each with picture, name, price and stock; a card opens the product.
BrandPage {
    id: page
    property alias screenState: screenState
    background: Rectangle { color: Theme.white }

    MyNewProductScreenState { id: screenState }
    Component.onCompleted: Qt.callLater(screenState.getAllInvoicesData)

    header: BrandTitleBar {
        title: "My Product"
        showBack: true
        onBackClicked: Navigator.showFreshHome()
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: screenState.loading
        visible: running
        Accessible.name: "Loading"
    }
    SignInPrompt {
        visible: !screenState.loading && screenState.refused
        width: parent.width
    }
    LoadFailed {
        visible: !screenState.loading && screenState.failed
        anchors.centerIn: parent
        onRetry: screenState.getAllInvoicesData()
    }
    BrandText {
        visible: !screenState.loading && screenState.loaded && screenState.products.length === 0
        anchors.centerIn: parent
        text: "No Product Found"
        font.pixelSize: 20
    }
    ListView {
        id: list
        anchors.fill: parent
        visible: !screenState.loading && screenState.loaded
        clip: true
        model: screenState.products
        delegate: ListRow {
            id: card
            required property var modelData
            // Each column reads as its label and its value.
            readonly property var columns: [["Name ", modelData.name], ["Price ", modelData.price],
                                            ["Stock ", modelData.stock]]
            width: list.width
            padding: 6
            readings: columns.map((column) => column[0] + column[1])
            onClicked: Navigator.push(Routes.SS, { productId: modelData.id, image: modelData.picture })
            background: null
            contentItem: Rectangle {
                implicitHeight: 90
                radius: 6
                color: Theme.grey100
                border.color: card.visualFocus ? Theme.focusRing : Theme.grey200
                border.width: card.visualFocus ? 2 : 1
                Rectangle {
                    id: picture
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 70
                    height: 70
                    radius: 35
                    color: Theme.white
                    MemberPicture {
                        anchors.fill: parent
                        address: card.modelData.picture
                        description: card.modelData.name
                        Accessible.ignored: true
                    }
                }
                Row {
                    anchors.left: picture.right
                    anchors.leftMargin: 8
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    Repeater {
                        model: card.columns
                        Column {
                            required property var modelData
                            width: (card.width - 100) / 3
                            spacing: 4
                            BrandText {
                                width: parent.width
                                text: modelData[0]
                                font.pixelSize: 20
                                font.weight: Font.DemiBold
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                            BrandText {
                                width: parent.width
                                text: modelData[1]
                                font.pixelSize: 18
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
    }
}
