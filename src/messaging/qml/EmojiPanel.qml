pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Messaging

// The emoji picker under the input: category tabs, seven columns of size-32 emoji, recents first.
Rectangle {
    id: panel
    property var model            // EmojiPanelModel
    readonly property int columns: 7
    signal picked(string emoji)
    height: 200
    color: Theme.emojiPanel
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Emoji")

    Row {
        id: tabs
        width: parent.width
        height: 36
        Repeater {
            model: panel.model ? panel.model.categories.length : 0
            delegate: AbstractButton {
                required property int index
                width: tabs.width / panel.model.categories.length
                height: tabs.height
                text: panel.model.categories[index]
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                onClicked: panel.model.currentCategory = index
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                Accessible.onPressAction: if (enabled) clicked()
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: panel.model.categoryIcons[index]
                    font.family: Theme.emojiFamily
                    font.pixelSize: Theme.emojiCategorySize
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: panel.model.currentCategory === index ? 1 : 0.5
                }
                background: Rectangle {
                    color: "transparent"
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2
                        color: Theme.accent
                        visible: panel.model.currentCategory === index
                    }
                }
            }
        }
    }
    GridView {
        id: grid
        objectName: "emojiGrid"
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        cellWidth: width / panel.columns
        cellHeight: cellWidth
        model: panel.model ? panel.model.emojis : []
        delegate: AbstractButton {
            id: emoji
            required property string modelData
            width: grid.cellWidth
            height: grid.cellHeight
            text: emoji.modelData
            Accessible.role: Accessible.Button
            Accessible.name: emoji.modelData
            onClicked: panel.picked(emoji.modelData)
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            function accessiblePressAction() { if (enabled) clicked() }
            contentItem: Text {
                textFormat: Text.PlainText
                text: emoji.text
                font.family: Theme.emojiFamily
                font.pixelSize: Theme.emojiSize
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: null
        }
    }
    Text {
        textFormat: Text.PlainText
        anchors.centerIn: grid
        visible: panel.model && panel.model.showNoRecents
        text: panel.model ? panel.model.noRecentsText : ""
        font.family: Theme.fontFamily
        font.pixelSize: Theme.emptyListSize
        color: Theme.hint
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
