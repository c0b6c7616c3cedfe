pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// The brand's three colours, left to right, on title bars, buttons and icon tiles.
Rectangle {
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: Theme.brandStart }
        GradientStop { position: 0.5; color: Theme.brandMiddle }
        GradientStop { position: 1.0; color: Theme.brandEnd }
    }
}
