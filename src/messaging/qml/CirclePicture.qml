import QtQuick

// A picture in a circle on white: the placeholder when there is no address, the white circle alone
// when the picture fails to load. The square's corners are covered by a ring in the backdrop colour.
Item {
    id: picture
    property real radius: 25
    property string source
    property string description: "Picture"
    property color backdrop: "white"
    implicitWidth: radius * 2
    implicitHeight: radius * 2
    Accessible.role: Accessible.Graphic
    Accessible.name: description

    Rectangle { anchors.fill: parent; radius: width / 2; color: "white" }
    Image {
        id: image
        anchors.fill: parent
        source: picture.source
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: status === Image.Ready
        sourceSize.width: picture.radius * 4
        Accessible.ignored: true
    }
    // The placeholder picture, drawn when its file is not among the app's pictures.
    Text {
        anchors.centerIn: parent
        visible: image.status !== Image.Ready && picture.source.indexOf("qrc:/assets/images/fd.gif") === 0
        text: "\ue7fd"
        font.family: "Material Icons"
        font.pixelSize: picture.radius * 1.6
        color: "#9E9E9E"
        Accessible.ignored: true
    }
    Rectangle {
        anchors.centerIn: parent
        width: picture.width * 1.5
        height: width
        radius: width / 2
        color: "transparent"
        border.width: (width - picture.width) / 2
        border.color: picture.backdrop
    }
}
