pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Shell

// The first screen a signed-out member sees.
BrandPage {
    id: page
    background: Rectangle { color: Theme.pageMuted }
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Introduction")

    Column {
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 16

        RoundedPicture {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 80
            source: Theme.dark ? "qrc:/assets/images/kolvane_image_dark.png" : "qrc:/assets/images/kolvane_image.png"
            description: "Kolvane"
        }
        RoundedPicture {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 170
            source: "qrc:/assets/images/introduction.png"
            description: qsTr("Welcome picture")
        }
        BrandText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Hello! Welcome")
            font.pixelSize: Theme.headingSize
            font.weight: Font.DemiBold
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            BrandText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("The one stop marketplace for Real Estate in the")
                font.pixelSize: Theme.textSize
            }
            BrandText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Philippines ")
                font.pixelSize: Theme.textSize
            }
        }
        Item { width: 1; height: 8 }
        BrandButton {
            id: letsGo
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 45
            text: qsTr("Lets Go")
            focus: true
            onClicked: Navigator.push(Routes.LoginScreen)
        }
    }
    Component.onCompleted: letsGo.forceActiveFocus()
}
