#pragma once

// Reading text files in the workshop's encodings: a byte-order mark (UTF-8, UTF-16 LE or BE)
// selects the encoding, otherwise the bytes are Windows-1252.

#include <string>
#include <string_view>

namespace kavozr {

// The text of a file's bytes as UTF-8, without the byte-order mark. A lone UTF-16 byte at
// the end is dropped.
std::string TextAlsUtf8(std::string_view bytes);

} // namespace kavozr
