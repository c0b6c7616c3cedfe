pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Catalog

// The member's products: a card each with picture, name, price and stock; a card opens the product.
BrandPage {
    id: page

    // One product's card inside its row: picture, then name, price and stock side by side.
    component ProductCard: Rectangle {
        id: productCard
        required property ListRow row
        required property string picture
        required property string name
        required property var columns
        implicitHeight: 90
        radius: 6
        color: Theme.cardMuted
        border.color: productCard.row.visualFocus ? Theme.focusRing : Theme.divider
        border.width: productCard.row.visualFocus ? 2 : 1
        Rectangle {
            id: picture
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 70
            height: 70
            radius: 35
            color: Theme.card
            MemberPicture {
                anchors.fill: parent
                address: productCard.picture
                description: productCard.name
                Accessible.ignored: true
            }
        }
        Row {
            anchors.left: picture.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: productCard.columns
                Column {
                    id: column
                    required property var modelData
                    width: parent ? parent.width / 3 : 0
                    spacing: 4
                    BrandText {
                        width: parent.width
                        text: column.modelData[0]
                        font.pixelSize: Theme.detailLabelSize
                        font.weight: Font.DemiBold
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    BrandText {
                        width: parent.width
                        text: column.modelData[1]
                        font.pixelSize: Theme.valueSize
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
    readonly property MyNewProductScreenState screenState: MyNewProductScreenState {}
    background: Rectangle { color: Theme.page }

    // The load starts on the next turn of the event loop, once the page is built.
    Timer {
        interval: 0
        running: true
        onTriggered: page.screenState.getAllInvoicesData()
    }

    header: BrandTitleBar {
        title: qsTr("My Product")
        showBack: true
        onBackClicked: Navigator.showFreshHome()
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: page.screenState.pageState === PageState.Loading
        visible: running
        Accessible.name: qsTr("Loading")
    }
    SignInPrompt {
        visible: page.screenState.pageState === PageState.SignIn
        width: parent.width
    }
    LoadFailed {
        visible: page.screenState.pageState === PageState.Failed
        anchors.centerIn: parent
        onRetry: page.screenState.getAllInvoicesData()
    }
    BrandText {
        visible: page.screenState.pageState === PageState.Empty
        anchors.centerIn: parent
        text: qsTr("No Product Found")
        font.pixelSize: Theme.emptyListSize
    }
    ListView {
        id: list
        anchors.fill: parent
        visible: page.screenState.pageState === PageState.Rows
        clip: true
        model: page.screenState.products
        delegate: ListRow {
            id: card
            required property string productId
            required property string name
            required property string price
            required property string stock
            required property string picture
            // Each column reads as its label and its value.
            readonly property var columns: [[qsTr("Name "), card.name], [qsTr("Price "), card.price],
                                            [qsTr("Stock "), card.stock]]
            width: ListView.view.width
            padding: 6
            readings: card.columns.map((column) => column[0] + column[1])
            onClicked: Navigator.push(Routes.SS, { productId: card.productId, image: card.picture })
            background: null
            contentItem: ProductCard {
                row: card
                picture: card.picture
                name: card.name
                columns: card.columns
            }
        }
    }
}
