pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Catalog

// One service: the list row's picture, name, price, category, description, features and owner.
BrandPage {
    id: page
    property string serviceId
    property string picture
    background: Rectangle { color: Theme.page }

    readonly property ServicesDetailsScrenn22State screenState: ServicesDetailsScrenn22State {
        serviceId: page.serviceId
    }
    // The load starts on the next turn of the event loop, once the page is built.
    Timer {
        interval: 0
        running: true
        onTriggered: page.screenState.getAllInvoicesData()
    }

    header: BrandTitleBar {
        title: qsTr("Services Details")
        showBack: true
        onBackClicked: Navigator.pop()
    }

    ChasingDots {
        visible: page.screenState.pageState === PageState.Loading
        anchors.centerIn: parent
        color: Theme.accentText
        size: Theme.spinnerSize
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
            width: parent.width
            spacing: 10
            RemotePicture {
                width: parent.width
                height: 200
                address: page.picture
                sourceSize.width: width * 2
                sourceSize.height: height * 2
                fillMode: Image.PreserveAspectCrop
                clip: true
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Picture of ") + page.screenState.name
            }
            BrandText {
                x: 18
                width: parent.width - 36
                text: page.screenState.name
                font.pixelSize: Theme.headingSize
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            Item {
                width: parent.width
                height: Math.max(priceColumn.implicitHeight, categoryColumn.implicitHeight)
                Column {
                    id: priceColumn
                    x: 18
                    spacing: 8
                    BrandText { text: qsTr("Price "); font.pixelSize: Theme.detailLabelSize; font.weight: Font.Medium }
                    BrandText { text: page.screenState.price; font.pixelSize: Theme.valueSize; font.weight: Font.DemiBold }
                }
                Column {
                    id: categoryColumn
                    anchors.right: parent.right
                    anchors.rightMargin: 38
                    spacing: 8
                    BrandText { text: qsTr("Category "); font.pixelSize: Theme.detailLabelSize; font.weight: Font.Medium }
                    BrandText { text: page.screenState.category; font.pixelSize: Theme.valueSize; font.weight: Font.DemiBold }
                }
            }
            // Sanitised server HTML: no pictures, no links, nothing fetched.
            BrandText {
                x: 8
                width: parent.width - 16
                text: page.screenState.description
                textFormat: Text.RichText
                font.pixelSize: Theme.serviceDescriptionSize
                wrapMode: Text.Wrap
                Accessible.name: page.screenState.description.replace(/<[^>]*>/g, "")
            }
            BrandText {
                x: 18
                text: qsTr("Service Features")
                font.pixelSize: Theme.sectionHeadingSize
                font.weight: Font.Medium
            }
            Repeater {
                model: page.screenState.features
                // A long feature wraps beside its box.
                Row {
                    id: featureRow
                    required property string modelData
                    x: 18
                    width: parent.width - 36
                    spacing: 18
                    CheckBox {
                        id: featureBox
                        checked: true
                        // The features are the service's own; the box stays ticked.
                        onToggled: checked = true
                        Accessible.name: featureRow.modelData
                    }
                    BrandText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: featureRow.width - featureBox.width - featureRow.spacing
                        text: featureRow.modelData
                        font.pixelSize: Theme.featureSize
                        font.weight: Font.DemiBold
                        wrapMode: Text.Wrap
                    }
                }
            }
            Rectangle {
                x: 8
                width: parent.width - 26
                height: 84
                radius: 6
                color: Theme.card
                border.color: Theme.divider
                Rectangle {
                    id: avatar
                    x: 18
                    anchors.verticalCenter: parent.verticalCenter
                    width: 66
                    height: 66
                    radius: 33
                    color: Theme.card
                    border.color: Theme.divider
                    Rectangle {
                        anchors.centerIn: parent
                        width: 60
                        height: 60
                        radius: 30
                        color: Theme.link
                        MemberPicture {
                            anchors.fill: parent
                            address: "qrc:/assets/images/fd.gif"
                            description: page.screenState.ownerName
                        }
                    }
                }
                Column {
                    anchors.left: avatar.right
                    anchors.leftMargin: 18
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5
                    anchors.rightMargin: 8
                    // One line each in the card's fixed height.
                    BrandText { width: parent.width; text: page.screenState.ownerName; font.pixelSize: Theme.cardLineSize; font.weight: Font.Medium; elide: Text.ElideRight }
                    BrandText { width: parent.width; text: page.screenState.ownerEmail; font.pixelSize: Theme.cardLineSize; font.weight: Font.Medium; elide: Text.ElideRight }
                }
            }
        }
    }
}
