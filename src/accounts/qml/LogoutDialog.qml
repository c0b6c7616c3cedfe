pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Accounts

// "Logout!" asked of the member; "No" closes, "Yes" hands over to the caller.
BrandDialog {
    id: dialog
    property color yesColor: Theme.accent
    signal yes()
    title: qsTr("Logout!")
    text: qsTr("Do you want to logout?")
    buttons: [{ text: qsTr("No"), color: Theme.danger.toString() }, { text: qsTr("Yes"), color: dialog.yesColor.toString() }]
    onTriggered: (index) => index === 0 ? dialog.close() : dialog.yes()
}
