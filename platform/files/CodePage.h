#pragma once

/// The file boundary: UTF-8 with LF inside the program, code page 949 with CR LF on disk.

#include <cstddef>
#include <string>
#include <string_view>

namespace pelmik {

/// Whether a file is to be read as UTF-8: it has a byte-order mark, or it is valid UTF-8 and
/// either is no valid code page 949 or holds a Hangul syllable, which Korean text in that code page
/// practically never does.
bool isUtf8(std::string_view bytes);

/// The text of a file. CR LF, CR and LF all become LF; undecodable bytes become U+FFFD.
std::string decodeText(std::string_view bytes);

struct EncodedText {
    std::string bytes;
    /// The first character that the code page cannot hold; empty if it holds them all. Each such
    /// character is written as a full-width question mark, which keeps the columns in line.
    std::string firstLost;
    std::ptrdiff_t lineOfFirstLost = 0; ///< Counted from 1.
};

EncodedText encodeText(std::string_view text);

} // namespace pelmik
