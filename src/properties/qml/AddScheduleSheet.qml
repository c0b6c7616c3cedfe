pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Properties

// The Add Schedule sheet: Date and Time, each typed or picked, and "Save". The inputs live in the
// list's form, so they outlive the sheet.
Popup {
    id: sheet
    required property AddScheduleForm form
    parent: Overlay.overlay
    property string propertyId

    modal: true
    focus: true
    dim: false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: parent ? parent.width : 400
    height: parent ? parent.height * 0.8 : 600
    x: 0
    y: parent ? parent.height - height : 0
    padding: 20
    background: Rectangle {
        color: Theme.card
        radius: 20
        border.color: Theme.divider
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 20; color: Theme.card }
    }

    contentItem: sheet.face
    // Made with the sheet, not deferred as Qt would: its parts are named by id.
    readonly property Flickable face: Flickable {
        contentHeight: fields.implicitHeight
        clip: true
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Add Schedule")
        Column {
            id: fields
            width: parent.width
            spacing: 10
            BrandText {
                text: qsTr("Add Schedule")
                font.pixelSize: Theme.headingSize
                font.weight: Font.DemiBold
                Accessible.role: Accessible.Heading
            }
            BrandText { text: qsTr("DATE"); font.pixelSize: Theme.fieldCaptionSize }
            PickerField {
                width: parent.width
                hint: qsTr("Date")
                glyph: Icons.calendar
                pickerName: qsTr("Pick a date")
                text: sheet.form.dateText
                errorText: sheet.form.dateError
                onEdited: (text) => sheet.form.dateText = text
                onPickerRequested: datePicker.active = true
            }
            BrandText { text: qsTr("TIME"); font.pixelSize: Theme.fieldCaptionSize }
            PickerField {
                width: parent.width
                hint: qsTr("Time")
                glyph: Icons.clock
                pickerName: qsTr("Pick a time")
                text: sheet.form.timeText
                errorText: sheet.form.timeError
                onEdited: (text) => sheet.form.timeText = text
                onPickerRequested: timePicker.active = true
            }
            Item { width: 1; height: 10 }
            BrandButton {
                width: parent.width
                height: 50
                radius: 12
                fontSize: Theme.sheetButtonTextSize
                text: qsTr("Save")
                // One create at a time: the server refuses a second schedule at the same date and time.
                enabled: !sheet.form.saving
                opacity: enabled ? 1 : 0.6
                onClicked: sheet.form.save(sheet.propertyId)
            }
        }
    }

    // Each picker is made when asked for and goes when it closes, so only the open one is there to be
    // read and pressed.
    // Made by Instantiators, which make bound components (Qt 6.4's Loader refuses them), over the window.
    Instantiator {
        id: datePicker
        active: false
        delegate: DatePickerDialog {
            parent: sheet.Overlay.overlay
            form: sheet.form
            Component.onCompleted: open()
            onClosed: datePicker.active = false
        }
    }
    Instantiator {
        id: timePicker
        active: false
        delegate: TimePickerDialog {
            parent: sheet.Overlay.overlay
            form: sheet.form
            Component.onCompleted: open()
            onClosed: timePicker.active = false
        }
    }
}
