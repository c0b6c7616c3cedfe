pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// Title bar over the brand gradient: centred white title, white icons. The leading button is either a
// back arrow or the side-menu button, which asks the shell for its menu; pages say which, and the size and
// weight of their title.
BrandGradient {
    id: bar
    property string title
    property int titleSize: Theme.titleSize
    property bool titleBold: true
    property bool showBack: false
    property bool showMenu: false
    signal backClicked()
    implicitHeight: 56
    Accessible.role: Accessible.TitleBar
    Accessible.name: title

    IconButton {
        id: leading
        visible: bar.showBack || bar.showMenu
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        glyph: bar.showBack ? Icons.arrowBack : Icons.menu
        text: bar.showBack ? qsTr("Back") : qsTr("Menu")
        onClicked: bar.showBack ? bar.backClicked() : SideMenu.open()
    }
    BrandText {
        anchors.centerIn: parent
        text: bar.title
        color: Theme.textOnAccent
        font.pixelSize: bar.titleSize
        font.bold: bar.titleBold
        Accessible.role: Accessible.Heading
    }
}
