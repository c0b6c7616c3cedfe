pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Messaging

// One message of a thread, drawn by its kind: an ordinary bubble, an inquiry request or an inquiry
// answer card. Announces its text, its date and whether it is the member's own.
Item {
    id: bubble
    required property int index
    required property int kind
    required property bool mine
    required property string text
    required property bool deleted
    required property string date
    required property bool showClickHere
    required property bool showCreateInvoice
    required property string accessibleName
    property string avatar
    signal tapped(int index)
    signal clickHere(int index)
    signal createInvoice(int index)

    implicitHeight: face ? face.implicitHeight + 8 : 0
    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleName

    // The face of its kind, made by a Repeater of one: Qt 6.4's Loader refuses a bound component.
    property Item face: null
    Repeater {
        model: 1
        delegate: bubble.kind === BubbleKind.InquiryRequest ? requestComponent
                : bubble.kind === BubbleKind.InquiryAnswer ? answerComponent : ordinaryComponent
        onItemAdded: (index, item) => bubble.face = item
        onItemRemoved: (index, item) => { if (bubble.face === item) bubble.face = null }
    }

    Component {
        id: ordinaryComponent
        Item {
            y: 4
            width: bubble.width
            implicitHeight: card.implicitHeight
            CirclePicture {
                id: small
                visible: !bubble.mine
                x: 8
                anchors.bottom: card.bottom
                radius: 12
                source: bubble.avatar
                description: qsTr("Sender")
                Accessible.ignored: true
            }
            AbstractButton {
                id: card
                objectName: "bubble"
                readonly property real maxWidth: bubble.width - 45
                x: bubble.mine ? parent.width - width - 8 : small.x + small.width + 6
                width: Math.min(maxWidth, Math.max(body.implicitWidth, stamp.implicitWidth) + 24)
                implicitHeight: content.implicitHeight + 16
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: bubble.accessibleName
                onClicked: bubble.tapped(bubble.index)
                Keys.onReturnPressed: bubble.tapped(bubble.index)
                Keys.onEnterPressed: bubble.tapped(bubble.index)
                function accessiblePressAction() { if (enabled) clicked() }
                background: Rectangle {
                    radius: 8
                    color: bubble.deleted ? "transparent" : bubble.mine ? Theme.bubbleMine : Theme.bubbleTheirs
                    border.width: card.visualFocus ? 2 : (bubble.deleted ? 1 : 0)
                    border.color: card.visualFocus ? Theme.focusRing : Theme.removedBubbleBorder
                }
                Column {
                    id: content
                    x: 12
                    y: 8
                    width: card.width - 24
                    spacing: 4
                    Text {
                        textFormat: Text.PlainText
                        id: body
                        width: Math.min(implicitWidth, card.maxWidth - 24)
                        text: bubble.text
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bubbleTextSize
                        font.weight: bubble.deleted ? Font.Bold : Font.Medium
                        color: bubble.deleted ? Theme.removedBubbleText : bubble.mine ? Theme.textOnBubbleMine : Theme.textOnBubbleTheirs
                        Accessible.ignored: true
                    }
                    Text {
                        textFormat: Text.PlainText
                        id: stamp
                        objectName: "stamp"
                        anchors.right: parent.right
                        text: bubble.date
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.dateSize
                        // A removed message's card is see-through: white would vanish on the thread.
                        color: bubble.deleted ? Theme.removedBubbleDate : bubble.mine ? Theme.textOnBubbleMine : Theme.textOnBubbleTheirs
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    Component {
        id: requestComponent
        Item {
            y: 4
            width: bubble.width
            implicitHeight: box.height
            Rectangle {
                id: box
                objectName: "inquiryRequest"
                width: Math.min(bubble.width * 0.6, 260)
                height: column.implicitHeight + 20
                x: bubble.mine ? parent.width - width - 8 : 8
                radius: 10
                color: Theme.accent
                Column {
                    id: column
                    y: 10
                    width: parent.width - 20
                    x: 10
                    spacing: 8
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: bubble.text
                        color: Theme.textOnAccent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.inquiryTextSize
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        Accessible.ignored: true
                    }
                    AbstractButton {
                        id: clickHereButton
                        objectName: "clickHere"
                        visible: bubble.showClickHere
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 150
                        height: 35
                        text: qsTr("Click Here")
                        focusPolicy: Qt.StrongFocus
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        onClicked: bubble.clickHere(bubble.index)
                        Keys.onReturnPressed: bubble.clickHere(bubble.index)
                        Keys.onEnterPressed: bubble.clickHere(bubble.index)
                        function accessiblePressAction() { if (enabled) clicked() }
                        background: Rectangle { radius: 18; color: Theme.card; border.width: clickHereButton.visualFocus ? 2 : 0; border.color: Theme.focusRing }
                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: clickHereButton.text
                            color: Theme.accentText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.buttonTextSize
                            font.bold: true
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.right: parent.right
                        text: bubble.date
                        color: Theme.textOnAccent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.inquiryDateSize
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    Component {
        id: answerComponent
        Item {
            y: 4
            width: bubble.width
            implicitHeight: card.height * card.scale
            Rectangle {
                id: card
                objectName: "inquiryAnswer"
                readonly property real natural: Math.max(answerText.implicitWidth, invoiceBlock.visible ? 120 : 0) + 24
                width: Math.min(natural, 320)
                height: answerColumn.implicitHeight + 20
                scale: Math.min(1, (bubble.width - 16) / width)
                transformOrigin: bubble.mine ? Item.TopRight : Item.TopLeft
                x: bubble.mine ? parent.width - width - 8 : 8
                radius: 10
                color: bubble.deleted ? Theme.removedFill : Theme.fill
                border.color: Theme.divider
                Column {
                    id: answerColumn
                    x: 12
                    y: 10
                    width: card.width - 24
                    spacing: 6
                    Text {
                        textFormat: Text.PlainText
                        id: answerText
                        width: Math.min(implicitWidth, 296)
                        anchors.right: bubble.mine ? parent.right : undefined
                        text: bubble.text
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.inquiryTextSize
                        maximumLineCount: 4
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                    Column {
                        id: invoiceBlock
                        visible: bubble.showCreateInvoice
                        anchors.right: bubble.mine ? parent.right : undefined
                        spacing: 4
                        AbstractButton {
                            id: createInvoiceButton
                            objectName: "createInvoice"
                            width: 120
                            height: 35
                            text: qsTr("Create Invoice")
                            focusPolicy: Qt.StrongFocus
                            Accessible.role: Accessible.Button
                            Accessible.name: text
                            onClicked: bubble.createInvoice(bubble.index)
                            Keys.onReturnPressed: bubble.createInvoice(bubble.index)
                            Keys.onEnterPressed: bubble.createInvoice(bubble.index)
                            function accessiblePressAction() { if (enabled) clicked() }
                            background: Rectangle { radius: 18; color: Theme.accent; border.width: createInvoiceButton.visualFocus ? 2 : 0; border.color: Theme.focusRing }
                            contentItem: Text {
                                textFormat: Text.PlainText
                                text: createInvoiceButton.text
                                color: Theme.textOnAccent
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.smallButtonTextSize
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                        Text {
                            textFormat: Text.PlainText
                            width: 120
                            text: bubble.date
                            horizontalAlignment: Text.AlignRight
                            color: bubble.mine ? Theme.textOnAccent : Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.dateSize
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}
