#pragma once

/// Texts are UTF-8 inside the program, but columns are counted as the files count them: in bytes
/// of code page 949, where an ASCII character takes one and every other character two.

#include <string>
#include <string_view>

namespace pelmik {

/// The line end inside a message.
inline constexpr std::string_view CrLf = "\r\n";

enum class Align { Left = 0, Right = 1, CutOnly };

/// Length of `s` in code page 949, up to its first NUL.
int AnsiLen(std::string_view s);

/// `s` cut or padded with blanks to `width` bytes of code page 949. No character is split.
std::string PadStr(std::string_view s, int width, Align align);

/// `n` blanks; none when `n` is 0 or less.
std::string Spaces(int n);

/// The ASCII text `s` with blanks in front up to `width` columns. A longer text stays whole.
std::string rightAligned(std::string_view s, int width);

/// `s` with its ASCII letters in upper case.
std::string upperCase(std::string_view s);

/// `s` without leading and trailing blanks.
std::string_view trimmed(std::string_view s);

/// Removes the first character from `s`, which must not be empty, and returns its bytes.
std::string_view takeCharacter(std::string_view& s);

template <typename... Parts>
std::string concat(const Parts&... parts) {
    std::string text;
    (text.append(parts), ...);
    return text;
}

/// A text that grows line by line on its way to a file.
class TextOutput {
public:
    /// Appends the parts with nothing between them, and a line end.
    template <typename... Parts>
    void line(const Parts&... parts) {
        (text_.append(parts), ...);
        text_.push_back('\n');
    }

    /// Makes room for that many more bytes, so that a long text is not copied as it grows.
    void expect(std::size_t bytes) { text_.reserve(text_.size() + bytes); }

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace pelmik
