pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Market.Ui

// Material's own light or dark theme follows the app's appearance for every control, popup, picker and
// dialog of the window it is made in. Made after the first frame, which Material's style would slow.
Item {
    id: follower

    Binding {
        when: follower.Window.window !== null
        target: follower.Window.window ? follower.Window.window.Material : null
        property: "theme"
        value: Appearance.dark ? Material.Dark : Material.Light
    }
}
