pragma Singleton
import QtQuick

// Colours, fonts and icon glyphs shared by every view.
QtObject {
    readonly property color brandStart: "#29AAE1"
    readonly property color brandMiddle: "#283B8E"
    readonly property color brandEnd: "#3454D1"

    readonly property color indigo: "#3F51B5"
    readonly property color indigo800: "#283593"
    readonly property color grey100: "#F5F5F5"
    readonly property color grey200: "#EEEEEE"
    readonly property color grey400: "#BDBDBD"
    readonly property color grey500: "#9E9E9E"
    readonly property color grey600: "#757575"
    readonly property color grey800: "#424242"
    readonly property color grey: "#9E9E9E"
    readonly property color red: "#F44336"
    readonly property color blue: "#2196F3"

    readonly property string fontFamily: "Nunito Sans"
    readonly property string iconFamily: "Material Icons"

    // Material Icons code points
    readonly property string iconEmail: "\ue0be"
    readonly property string iconLockOpen: "\ue898"
    readonly property string iconArrowForward: "\ue5c8"
    readonly property string iconArrowBack: "\ue5c4"
    readonly property string iconMenu: "\ue5d2"
    readonly property string iconLogout: "\ue9ba"
    readonly property string iconBookmarkAdd: "\ue598"
}
