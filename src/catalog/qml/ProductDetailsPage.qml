import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Catalog

// One product: the card's picture, name, category, description, price, seller and reviews.
BrandPage {
    id: page
    property string productId
    property string image
    property alias screenState: screenState
    background: Rectangle { color: Theme.white }

    SSState {
        id: screenState
        productId: page.productId
    }
    Component.onCompleted: Qt.callLater(screenState.getAllInvoicesData)

    header: BrandTitleBar {
        title: "Product Details"
        titleSize: 16
        titleBold: false
        showBack: true
        onBackClicked: Navigator.pop(true)
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: screenState.loading
        visible: running
        Accessible.name: "Loading"
    }
    LoadFailed {
        visible: !screenState.loading && !screenState.loaded
        anchors.centerIn: parent
        onRetry: screenState.getAllInvoicesData()
    }
    Flickable {
        anchors.fill: parent
        visible: !screenState.loading && screenState.loaded
        contentHeight: body.implicitHeight + 20
        clip: true
        Column {
            id: body
            x: 10
            width: parent.width - 20
            spacing: 10
            RemotePicture {
                width: parent.width
                height: 200
                address: page.image
                sourceSize.height: 400
                fillMode: Image.PreserveAspectFit
                Accessible.role: Accessible.Graphic
                Accessible.name: "Picture of " + screenState.name
            }
            BrandText { width: parent.width; text: screenState.name; font.pixelSize: 20; font.weight: Font.Medium; wrapMode: Text.Wrap }
            BrandText { text: screenState.category; font.pixelSize: 18; font.weight: Font.Medium }
            // Sanitised server HTML: no pictures, no links, nothing fetched.
            BrandText {
                width: parent.width
                text: screenState.description
                textFormat: Text.RichText
                font.pixelSize: 18
                wrapMode: Text.Wrap
                Accessible.name: screenState.description.replace(/<[^>]*>/g, "")
            }
            Row {
                spacing: 6
                BrandText { text: "Price : "; font.pixelSize: 20; font.weight: Font.Medium }
                BrandText { anchors.verticalCenter: parent.verticalCenter; text: screenState.price; font.pixelSize: 18; font.weight: Font.Medium }
            }
            PersonCard {
                width: parent.width
                lines: [screenState.sellerName, screenState.sellerEmail]
            }
            BrandText { text: "Rate Us And Write A Review"; font.pixelSize: 18; font.weight: Font.Medium }
            Repeater {
                model: screenState.reviews
                PersonCard {
                    required property var modelData
                    width: body.width
                    lines: [modelData.comment, modelData.date]
                    stars: true
                }
            }
        }
    }
}
