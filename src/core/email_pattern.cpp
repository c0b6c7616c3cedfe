#include "core/email_pattern.h"

namespace core {

namespace {

bool isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAlnum(char c)
{
    return isAlpha(c) || (c >= '0' && c <= '9');
}

bool inLocalClass(char c)
{
    if (isAlnum(c))
        return true;
    if (c >= '+' && c <= '/')  // + , - . /
        return true;
    switch (c) {
    case '.':
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '*':
    case '=':
    case '?':
    case '^':
    case '_':
    case '`':
    case '{':
    case '|':
    case '}':
    case '~': return true;
    default: return false;
    }
}

}  // namespace

// No class of the pattern overlaps its following literal ("@" after the local part, "." after the
// domain word), so a single left-to-right scan decides what the backtracking regex would.
bool matchesEmailPattern(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && inLocalClass(s[i]))
        ++i;
    if (i == 0 || i >= s.size() || s[i] != '@')
        return false;
    ++i;
    const std::size_t domainStart = i;
    while (i < s.size() && isAlnum(s[i]))
        ++i;
    if (i == domainStart || i >= s.size() || s[i] != '.')
        return false;
    ++i;
    return i < s.size() && isAlpha(s[i]);
}

}  // namespace core
