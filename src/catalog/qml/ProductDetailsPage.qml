pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Catalog

// One product: the card's picture, name, category, description, price, seller and reviews.
BrandPage {
    id: page
    property string productId
    property string image
    background: Rectangle { color: Theme.page }

    readonly property SSState screenState: SSState {
        productId: page.productId
    }
    // The load starts on the next turn of the event loop, once the page is built.
    Timer {
        interval: 0
        running: true
        onTriggered: page.screenState.getAllInvoicesData()
    }

    header: BrandTitleBar {
        title: qsTr("Product Details")
        titleSize: Theme.subpageTitleSize
        titleBold: false
        showBack: true
        onBackClicked: Navigator.pop(true)
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: page.screenState.pageState === PageState.Loading
        visible: running
        Accessible.name: qsTr("Loading")
    }
    LoadFailed {
        visible: page.screenState.pageState === PageState.Failed
        anchors.centerIn: parent
        onRetry: page.screenState.getAllInvoicesData()
    }
    Flickable {
        anchors.fill: parent
        visible: page.screenState.pageState === PageState.Shown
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
                Accessible.name: qsTr("Picture of ") + page.screenState.name
            }
            BrandText { width: parent.width; text: page.screenState.name; font.pixelSize: Theme.headingSize; font.weight: Font.Medium; wrapMode: Text.Wrap }
            BrandText { text: page.screenState.category; font.pixelSize: Theme.valueSize; font.weight: Font.Medium }
            // Sanitised server HTML: no pictures, no links, nothing fetched.
            BrandText {
                width: parent.width
                text: page.screenState.description
                textFormat: Text.RichText
                font.pixelSize: Theme.descriptionSize
                wrapMode: Text.Wrap
                Accessible.name: page.screenState.description.replace(/<[^>]*>/g, "")
            }
            Row {
                spacing: 6
                BrandText { text: qsTr("Price : "); font.pixelSize: Theme.detailLabelSize; font.weight: Font.Medium }
                BrandText { anchors.verticalCenter: parent.verticalCenter; text: page.screenState.price; font.pixelSize: Theme.valueSize; font.weight: Font.Medium }
            }
            PersonCard {
                width: parent.width
                lines: [page.screenState.sellerName, page.screenState.sellerEmail]
            }
            BrandText { text: qsTr("Rate Us And Write A Review"); font.pixelSize: Theme.strongSectionSize; font.weight: Font.Medium }
            Repeater {
                model: page.screenState.reviews
                PersonCard {
                    id: review
                    required property string comment
                    required property string date
                    width: body.width
                    lines: [review.comment, review.date]
                    stars: true
                }
            }
        }
    }
}
