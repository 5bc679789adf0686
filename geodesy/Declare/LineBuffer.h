#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelmik {

/// Walks through a text line by line and cuts the current line into fields.
///
/// The text has LF line ends, as the file layer delivers it, and must outlive the buffer.
/// Fields are counted from 1; one that the line lacks is empty and has the number 0.
class LineBuffer {
public:
    explicit LineBuffer(std::string_view text) : rest_(text) {}

    /// Moves to the next line; false at the end of the text. The last line needs no line end.
    [[nodiscard]] bool readLine();

    /// Hands the current line back, so that the next readLine() gives it again.
    void unreadLine() { handedBack_ = true; }

    std::string_view CurLine() const { return line_; }

    /// Cuts the line into at most `n` fields at runs of commas, tabs, blanks and NULs.
    void SplitFields(std::size_t n);

    /// Splits into `j` fields and joins those from `i` on, each followed by one blank.
    std::string JoinFields(std::size_t i, std::size_t j);

    std::string_view FldStr(std::size_t i) const;

    /// The field as a number, read leniently; 0 beyond the double range.
    double FldDbl(std::size_t i) const;

    /// FldDbl at single precision; infinite beyond the single range.
    float FldSng(std::size_t i) const;

private:
    std::string_view rest_;
    std::string_view line_;
    bool handedBack_ = false;
    std::vector<std::string_view> fields_;
};

} // namespace pelmik
