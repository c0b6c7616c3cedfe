#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ui {

// Which body a page shows. Every page's state says it as `pageState`, worked out in C++ from its loads
// and records, and the view shows the body for it and nothing else (`PageState.Rows` in QML).
namespace page_state {
Q_NAMESPACE
QML_NAMED_ELEMENT(PageState)

enum class Value {
    Loading,  // the spinner
    Rows,     // a list with rows
    Empty,    // an answer with nothing to show: a list's "No … Found", or a blank page
    SignIn,   // the server refused, or the answer has no data: the sign-in prompt
    Failed,   // no record came: the reason, with "Try again" where the page offers it
    Shown,    // one record, in full
};
Q_ENUM_NS(Value)

}  // namespace page_state

using PageState = page_state::Value;

// A list that has loaded: its rows, or the empty text.
constexpr PageState listed(qsizetype rows)
{
    return rows > 0 ? PageState::Rows : PageState::Empty;
}

}  // namespace ui
