pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick

// Material Icons by name: a view shows `Icons.search` in `Icons.family`.
QtObject {
    readonly property string family: "Material Icons"

    readonly property string arrowBack: "\ue5c4"
    readonly property string arrowForward: "\ue5c8"
    readonly property string bed: "\ue53a"           // Material's "hotel"
    readonly property string bookedViewing: "\ue878"  // Material's "event"
    readonly property string bookmarkAdd: "\ue598"
    readonly property string calendar: "\ue935"      // Material's "calendar_today"
    readonly property string cancel: "\ue5c9"
    readonly property string clock: "\ue192"         // Material's "access_time"
    readonly property string close: "\ue5cd"
    readonly property string copy: "\ue14d"          // Material's "content_copy"
    readonly property string email: "\ue0be"
    readonly property string helpOutline: "\ue8fd"
    readonly property string image: "\ue3f4"
    readonly property string lockOpen: "\ue898"
    readonly property string location: "\ue0c8"      // Material's "location_on"
    readonly property string logout: "\ue9ba"
    readonly property string message: "\ue0c9"
    readonly property string moreVert: "\ue5d4"
    readonly property string menu: "\ue5d2"
    readonly property string mood: "\ue7f2"
    readonly property string person: "\ue7fd"
    readonly property string phone: "\ue0cd"
    readonly property string schedule: "\ue8b5"
    readonly property string star: "\ue838"
    readonly property string viewSchedule: "\ue8f4"   // Material's "visibility"
    readonly property string search: "\ue8b6"
    readonly property string send: "\ue163"
    readonly property string shoppingCart: "\ue8cc"
    readonly property string trash: "\ue872"         // Material's "delete", a word JavaScript keeps
}
