pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// One property: its photo with the offer kind, then type, name, price, place and the unit's facts; the
// menu icon at the right edge is blue for the row whose menu was opened last.
ListRow {
    id: row
    required property string name
    required property string propertyType
    required property string inquiry
    required property string photo
    required property string location
    required property string price
    required property string bed
    required property string bath
    required property string area
    required property bool menuOpened
    signal opened(int index)
    // `opener`: the menu button, where the menu opens.
    signal menuRequested(int index, Item opener)

    padding: 8
    leftInset: 10
    rightInset: 10
    leftPadding: 18
    rightPadding: 10
    // The offer kind on the photo, then the facts beside it.
    readings: [inquiry, propertyType, name, price, location, bed, bath, area]
    onClicked: opened(index)
    background: Rectangle {
        radius: 10
        color: Theme.card
        border.color: row.visualFocus ? Theme.focusRing : Theme.card
        border.width: row.visualFocus ? 2 : 0
    }
    contentItem: row.face
    // Made with the property row, not deferred as Qt would: its parts are named by id.
    readonly property Item face: Item {
        implicitHeight: Math.max(110, facts.implicitHeight)
        Rectangle {
            id: photoBox
            width: 110
            height: 110
            radius: 10
            color: Theme.fill
            clip: true
            RemotePicture {
                anchors.fill: parent
                address: row.photo
                sourceSize.width: 220
                sourceSize.height: 220
                fillMode: Image.PreserveAspectCrop
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Photo of ") + row.name
            }
            Rectangle {
                visible: row.inquiry.length > 0
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                // A long offer kind ends in an ellipsis on the photo.
                width: Math.min(label.implicitWidth, photoBox.width - 20) + 12
                height: label.implicitHeight + 6
                radius: 4
                color: Theme.accent
                BrandText {
                    id: label
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, photoBox.width - 20)
                    elide: Text.ElideRight
                    text: row.inquiry
                    color: Theme.textOnAccent
                    font.pixelSize: Theme.pictureLabelSize
                }
            }
        }
        Column {
            id: facts
            anchors.left: photoBox.right
            anchors.leftMargin: 10
            anchors.right: menuButton.left
            spacing: 2
            BrandText { width: parent.width; text: row.propertyType; color: Theme.link; elide: Text.ElideRight }
            BrandText {
                width: parent.width
                text: row.name
                font.pixelSize: Theme.rowTitleSize
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            BrandText { width: parent.width; text: row.price; font.pixelSize: Theme.rowTextSize; font.weight: Font.DemiBold }
            Row {
                width: parent.width
                spacing: 2
                Text {
                    textFormat: Text.PlainText
                    text: Icons.location
                    font.family: Icons.family
                    font.pixelSize: Theme.rowIconSize
                    color: Theme.textMuted
                    Accessible.ignored: true
                }
                BrandText {
                    width: parent.width - 18
                    text: row.location
                    color: Theme.textMuted
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.divider }
            // Bed and bath share what the area's 40 leave, each cut with an ellipsis when too long.
            Row {
                id: unitFacts
                width: parent.width
                spacing: 10
                readonly property real share: (width - 40 - 2 * spacing) / 2
                BrandText { width: Math.min(implicitWidth, unitFacts.share); text: row.bed; color: Theme.textMuted; elide: Text.ElideRight }
                BrandText { width: Math.min(implicitWidth, unitFacts.share); text: row.bath; color: Theme.textMuted; elide: Text.ElideRight }
                BrandText { width: 40; text: row.area; color: Theme.textMuted; elide: Text.ElideRight }
            }
        }
        IconButton {
            id: menuButton
            anchors.right: parent.right
            anchors.top: parent.top
            width: 36
            height: 36
            glyph: Icons.moreVert
            text: qsTr("Options for ") + row.name
            color: row.menuOpened ? Theme.link : Theme.textMuted
            onClicked: row.menuRequested(row.index, menuButton)
        }
    }
}
