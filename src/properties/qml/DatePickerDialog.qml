pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Market.Ui
import Market.Properties

// A month of days to pick from, opening at today's month with today chosen; days outside the form's
// range cannot be chosen. "OK" writes the chosen day into the form, "Cancel" changes nothing.
Dialog {
    id: picker
    required property AddScheduleForm form
    property int year: form.todayYear
    property int month: form.todayMonth   // 1 to 12
    property int chosenYear: form.todayYear
    property int chosenMonth: form.todayMonth
    property int chosenDay: form.todayDay
    readonly property var monthNames: ["January", "February", "March", "April", "May", "June", "July",
                                       "August", "September", "October", "November", "December"]
    readonly property int daysInMonth: new Date(year, month, 0).getDate()
    readonly property int leadingBlanks: new Date(year, month - 1, 1).getDay()

    function shiftMonth(step) {
        let m = month + step
        let y = year
        if (m < 1) { m = 12; y -= 1 }
        if (m > 12) { m = 1; y += 1 }
        year = y
        month = m
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    Material.elevation: 0
    width: Math.min(340, parent ? parent.width - 24 : 340)
    closePolicy: Popup.CloseOnEscape
    onAboutToShow: {
        year = chosenYear
        month = chosenMonth
    }

    contentItem: picker.face
    // Made with the date picker dialog, not deferred as Qt would: its parts are named by id.
    readonly property Column face: Column {
        spacing: 8
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Pick a date")
        Row {
            width: parent.width
            IconButton {
                glyph: Icons.arrowBack
                color: Theme.textMuted
                text: qsTr("Previous month")
                enabled: picker.form.canShowMonth(picker.year, picker.month - 1)
                opacity: enabled ? 1 : 0.3
                onClicked: picker.shiftMonth(-1)
            }
            BrandText {
                width: parent.width - 96
                height: 48
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: picker.monthNames[picker.month - 1] + " " + picker.year
                font.pixelSize: Theme.pickerHeadingSize
                font.bold: true
            }
            IconButton {
                glyph: Icons.arrowForward
                color: Theme.textMuted
                text: qsTr("Next month")
                enabled: picker.form.canShowMonth(picker.year, picker.month + 1)
                opacity: enabled ? 1 : 0.3
                onClicked: picker.shiftMonth(1)
            }
        }
        Grid {
            id: days
            columns: 7
            readonly property real cell: width / 7
            width: parent.width
            Repeater {
                model: ["S", "M", "T", "W", "T", "F", "S"]
                Text {
                    textFormat: Text.PlainText
                    required property string modelData
                    width: days.cell
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    font.family: Theme.fontFamily
                    color: Theme.textMuted
                    Accessible.ignored: true
                }
            }
            Repeater {
                model: picker.leadingBlanks
                Item { width: days.cell; height: days.cell }
            }
            Repeater {
                model: picker.daysInMonth
                AbstractButton {
                    id: day
                    required property int index
                    readonly property int number: index + 1
                    readonly property bool chosen: picker.chosenYear === picker.year
                                                   && picker.chosenMonth === picker.month
                                                   && picker.chosenDay === number
                    width: days.cell
                    height: days.cell
                    enabled: picker.form.canPick(picker.year, picker.month, number)
                    text: number + " " + picker.monthNames[picker.month - 1] + " " + picker.year
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.checkable: true
                    Accessible.checked: chosen
                    function accessiblePressAction() { if (enabled) clicked() }
                    Keys.onReturnPressed: clicked()
                    onClicked: {
                        picker.chosenYear = picker.year
                        picker.chosenMonth = picker.month
                        picker.chosenDay = number
                    }
                    background: Rectangle {
                        radius: width / 2
                        color: day.chosen ? Theme.accent : "transparent"
                        border.width: day.visualFocus ? 2 : 0
                        border.color: Theme.focusRing
                    }
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: day.number
                        font.family: Theme.fontFamily
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: day.chosen ? Theme.textOnAccent : day.enabled ? Theme.text : Theme.outline
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
    footer: PickerButtons {
        onCancelled: picker.reject()
        onConfirmed: picker.accept()
    }
    onAccepted: form.pickDate(chosenYear, chosenMonth, chosenDay)
}
