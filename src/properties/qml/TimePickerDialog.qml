pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Market.Ui
import Market.Properties

// The hour, the minute and the half of the day, opening at 9:00 AM. "OK" writes a valid time into the
// form, "Cancel" changes nothing.
Dialog {
    id: picker
    required property AddScheduleForm form
    property bool afternoon: false
    readonly property int hour12: hourInput.text.length > 0 ? parseInt(hourInput.text, 10) : -1
    readonly property int minute: minuteInput.text.length > 0 ? parseInt(minuteInput.text, 10) : -1
    readonly property bool valid: hour12 >= 1 && hour12 <= 12 && minute >= 0 && minute <= 59

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    Material.elevation: 0
    width: Math.min(320, parent ? parent.width - 24 : 320)
    closePolicy: Popup.CloseOnEscape
    onAboutToShow: {
        hourInput.text = "9"
        minuteInput.text = "00"
        afternoon = false
    }

    contentItem: picker.face
    // Made with the time picker dialog, not deferred as Qt would: its parts are named by id.
    readonly property Column face: Column {
        spacing: 12
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Pick a time")
        BrandText { text: qsTr("Enter time"); font.pixelSize: Theme.textSize; color: Theme.textMuted }
        Row {
            spacing: 8
            TextField {
                id: hourInput
                width: 72
                font.pixelSize: Theme.timeDigitsSize
                horizontalAlignment: Text.AlignHCenter
                inputMethodHints: Qt.ImhDigitsOnly
                validator: IntValidator { bottom: 0; top: 12 }
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("Hour")
            }
            BrandText { anchors.verticalCenter: parent.verticalCenter; text: ":"; font.pixelSize: Theme.timeDigitsSize }
            TextField {
                id: minuteInput
                width: 72
                font.pixelSize: Theme.timeDigitsSize
                horizontalAlignment: Text.AlignHCenter
                inputMethodHints: Qt.ImhDigitsOnly
                validator: IntValidator { bottom: 0; top: 59 }
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("Minute")
            }
            Column {
                Repeater {
                    model: ["AM", "PM"]
                    Button {
                        required property string modelData
                        required property int index
                        readonly property bool chosen: picker.afternoon === (index === 1)
                        text: modelData
                        flat: !chosen
                        highlighted: chosen
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: text
                        Accessible.checkable: true
                        Accessible.checked: chosen
                        function accessiblePressAction() { if (enabled) clicked() }
                        onClicked: picker.afternoon = index === 1
                    }
                }
            }
        }
    }
    footer: PickerButtons {
        onCancelled: picker.reject()
        onConfirmed: if (picker.valid) picker.accept()
    }
    onAccepted: form.pickTime(hour12 % 12 + (afternoon ? 12 : 0), minute)
}
