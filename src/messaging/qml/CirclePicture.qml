pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui
import Market.Messaging

// A picture in a circle on white: the placeholder when there is no address, the white circle alone
// when the picture fails to load.
Item {
    id: picture
    property real radius: 25
    property string source
    property string description: qsTr("Picture")
    implicitWidth: radius * 2
    implicitHeight: radius * 2
    Accessible.role: Accessible.Graphic
    Accessible.name: description

    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.card }
    Image {
        id: image
        anchors.fill: parent
        source: picture.source.length ? "image://circle/" + picture.source : ""
        sourceSize.width: picture.radius * 4
        sourceSize.height: picture.radius * 4
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        cache: false  // the picture provider keeps its pictures
        visible: status === Image.Ready
        Accessible.ignored: true
    }
    // The placeholder picture, drawn when its file is not among the app's pictures.
    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        visible: (image.status !== Image.Ready || image.implicitWidth <= 1) && picture.source.indexOf("qrc:/assets/images/fd.gif") === 0
        text: Icons.person
        font.family: Icons.family
        font.pixelSize: picture.radius * 1.6
        color: Theme.hint
        Accessible.ignored: true
    }
}
