import QtQuick

// A view the style gate must refuse: without the bound pragma its delegate reaches the list by id.
ListView {
    id: list
    model: 3
    delegate: Text {
        required property int index
        width: list.width
        text: index
    }
}
