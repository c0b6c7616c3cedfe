#pragma once
#include <QMetaEnum>
#include <QString>
#include <ostream>

#include "ui/page_state.h"

namespace ui::page_state {

// A failed expectation names the page state ("SignIn"), not its number.
inline QString name(Value state)
{
    return QString::fromLatin1(QMetaEnum::fromType<Value>().valueToKey(int(state)));
}
inline void PrintTo(Value state, std::ostream *os)
{
    *os << name(state).toStdString();
}

}  // namespace ui::page_state
