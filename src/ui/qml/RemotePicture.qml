pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// A picture whose address a server names, through the app's picture provider: decoded at the
// sourceSize each use sets (twice the drawn size), and kept in the app's one picture memory instead of
// a second cache of Qt's own. Until it has loaded, what lies under it shows.
Image {
    property string address
    source: address.length > 0 ? "image://picture/" + address : ""
    asynchronous: true
    cache: false
}
