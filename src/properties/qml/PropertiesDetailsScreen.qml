pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Properties

// One property: its photos two by two, name, type, owner's address and price, the first unit's facts,
// and the owner card with the telephone action.
BrandPage {
    id: page
    property string propertyId
    property alias provider: provider
    background: Rectangle { color: Theme.page }

    PropertiesDetailProvider {
        id: provider
        propertyId: page.propertyId
    }
    // The load starts on the next turn of the event loop, once the page is built.
    Timer {
        interval: 0
        running: true
        onTriggered: provider.fetchData()
    }

    header: BrandTitleBar {
        title: qsTr("Property Details")
        titleSize: Theme.subpageTitleSize
        titleBold: false
        showBack: true
        onBackClicked: Navigator.pop()
    }

    ThreeBounce {
        visible: provider.pageState === PageState.Loading
        anchors.centerIn: parent
        color: Theme.accentText
        size: Theme.spinnerSize
    }
    LoadFailed {
        visible: provider.pageState === PageState.Failed
        anchors.centerIn: parent
        onRetry: provider.fetchData()
    }
    Flickable {
        anchors.fill: parent
        visible: provider.pageState === PageState.Shown
        contentHeight: body.implicitHeight + 24
        clip: true
        Column {
            id: body
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 14

            Grid {
                id: photos
                visible: provider.photos.length > 0
                columns: 2
                spacing: 5
                readonly property real tileWidth: (width - spacing) / 2
                width: parent.width
                Repeater {
                    model: provider.photos
                    Rectangle {
                        required property string modelData
                        required property int index
                        width: photos.tileWidth
                        height: photos.tileWidth / 1.5
                        radius: 8
                        color: Theme.fill
                        clip: true
                        RemotePicture {
                            anchors.fill: parent
                            address: parent.modelData
                            sourceSize.width: photos.tileWidth * 2
                            sourceSize.height: height * 2
                            fillMode: Image.PreserveAspectCrop
                            Accessible.role: Accessible.Graphic
                            Accessible.name: qsTr("Photo ") + (parent.index + 1) + qsTr(" of ") + provider.name
                        }
                    }
                }
            }

            Item {
                width: parent.width
                implicitHeight: Math.max(titleColumn.implicitHeight, priceText.implicitHeight)
                Column {
                    id: titleColumn
                    anchors.left: parent.left
                    anchors.right: priceText.left
                    anchors.rightMargin: 8
                    spacing: 4
                    BrandText {
                        width: parent.width
                        text: provider.name
                        font.pixelSize: Theme.headingSize
                        font.weight: Font.DemiBold
                        wrapMode: Text.Wrap
                    }
                    BrandText {
                        width: parent.width
                        text: provider.propertyType
                        font.pixelSize: Theme.subheadingSize
                        font.weight: Font.Medium
                        wrapMode: Text.Wrap
                    }
                    Row {
                        visible: provider.address.length > 0
                        width: parent.width
                        spacing: 2
                        Text {
                            textFormat: Text.PlainText
                            text: Icons.location
                            font.family: Icons.family
                            font.pixelSize: Theme.inlineIconSize
                            color: Theme.textMuted
                            Accessible.ignored: true
                        }
                        BrandText {
                            width: parent.width - 20
                            text: provider.address
                            font.pixelSize: Theme.addressSize
                            color: Theme.textMuted
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                }
                BrandText {
                    id: priceText
                    anchors.right: parent.right
                    text: provider.price
                    font.pixelSize: Theme.detailPriceSize
                    font.weight: Font.DemiBold
                }
            }

            Row {
                width: parent.width
                Repeater {
                    model: [provider.beds, provider.baths, provider.area]
                    Row {
                        id: fact
                        required property string modelData
                        width: body.width / 3
                        spacing: 4
                        Text {
                            textFormat: Text.PlainText
                            text: Icons.bed
                            font.family: Icons.family
                            font.pixelSize: Theme.inlineIconSize
                            color: Theme.textMuted
                            Accessible.ignored: true
                        }
                        BrandText { text: fact.modelData; font.pixelSize: Theme.factSize }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 120
                radius: 8
                color: Theme.card
                border.color: Theme.divider
                Rectangle {
                    id: ownerPhoto
                    visible: provider.photos.length > 0
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 100
                    height: 100
                    color: Theme.fill
                    RemotePicture {
                        anchors.fill: parent
                        address: provider.photos.length > 0 ? provider.photos[0] : ""
                        sourceSize.height: 200
                        fillMode: Image.PreserveAspectFit
                        Accessible.ignored: true
                    }
                }
                Column {
                    anchors.left: ownerPhoto.visible ? ownerPhoto.right : parent.left
                    anchors.leftMargin: 12
                    anchors.right: actions.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    BrandText {
                        width: parent.width
                        text: provider.ownerName
                        font.pixelSize: Theme.rowTitleSize
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    BrandText { width: parent.width; text: qsTr("Property owner"); color: Theme.textMuted; elide: Text.ElideRight }
                }
                Row {
                    id: actions
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    IconButton {
                        visible: provider.canCall
                        glyph: Icons.phone
                        color: Theme.callIcon
                        text: qsTr("Call the owner")
                        onClicked: provider.makePhoneCall()
                    }
                    // Messaging the owner from here is not offered yet; the icon stays as the design shows it.
                    Text {
                        textFormat: Text.PlainText
                        width: 48
                        height: 48
                        text: Icons.message
                        font.family: Icons.family
                        font.pixelSize: Theme.iconSize
                        color: Theme.accentText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
