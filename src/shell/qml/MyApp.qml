import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: root
    width: 400
    height: 800
    minimumWidth: 320
    minimumHeight: 560
    visible: true
    title: "Marketplace"

    StackView {
        id: navigator
        anchors.fill: parent
        initialItem: Page {
            Label { anchors.centerIn: parent; text: "Marketplace" }
        }
    }
}
