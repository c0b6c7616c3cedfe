#pragma once

#include <string>

namespace core {

// A fresh device id: five characters from a-z and 0-9 with at least one letter and one digit,
// positions shuffled, every draw from the system's secure random source.
std::string makeDeviceId();

}  // namespace core
