#pragma once

// Numbers as short texts, for messages and the number format alike.

#include <string>

namespace kavozr {

// Shortest form of a number (up to 15 significant digits, no trailing zeros) with the given
// decimal separator, by default the one of the C locale in force.
std::string KurzeZahl(long double wert, const char* dezimaltrenner = nullptr);

} // namespace kavozr
