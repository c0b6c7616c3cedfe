pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A text input that hands assistive technology a password only as bullets. Qt 6.4 gives an accessibility
// client whatever an input's `text` property holds, a password's too: a screen reader would read the
// typed password aloud while the screen shows bullets. So `text` here holds what the screen shows, one
// bullet per character for a password, and the typed text is `typed`.
TextField {
    id: input
    property bool password: false
    readonly property string text: password ? passwordCharacter.repeat(length) : typed
    property string typed

    function follow() { typed = getText(0, length) }

    echoMode: password ? TextInput.Password : TextInput.Normal
    // The shown text follows every change of an ordinary input; a password's shown text does not
    // change when a character is replaced by another, but every edit of the member's is an edit, and
    // anything else that sets the text changes its length.
    onDisplayTextChanged: follow()
    onTextEdited: follow()
    onLengthChanged: follow()
    Component.onCompleted: follow()

    Accessible.role: Accessible.EditableText
    // Qt 6.4 reports no name at all for an item whose Accessible object carries the password flag, which
    // TextField sets from its echo mode. The item's accessible state still reports a password field from
    // the echo mode itself, so lifting the flag here keeps the name.
    Accessible.onPasswordEditChanged: if (Accessible.passwordEdit) Accessible.passwordEdit = false
}
