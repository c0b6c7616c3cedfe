#pragma once

#include <string_view>

namespace core {

// The inquiry form's e-mail check, exactly as the marketplace applies it:
//   ^[a-zA-Z0-9.a-zA-Z0-9.!#$%&'*+-/=?^_`{|}~]+@[a-zA-Z0-9]+\.[a-zA-Z]+
// case-sensitive and anchored at the start only, so text after the match is allowed. The "+-/"
// inside the first class is a range, which admits the comma too.
bool matchesEmailPattern(std::string_view text);

}  // namespace core
