/*
 * Cuts a text into lines and fields that are views into it, without copying. Callers use
 * readLine(), then SplitFields(), then the field getters; until the next split these still give
 * the previous line's fields.
 */
#include "geodesy/Declare/LineBuffer.h"

#include <algorithm>
#include <utility>

#include "geodesy/genSub/Numbers.h"

namespace pelmik {
namespace {

bool isSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t' || c == '\0';
}

} // namespace

bool LineBuffer::readLine() {
    // Clears the mark as it tests it, so a line is given again only once.
    if (std::exchange(handedBack_, false))
        return true;
    if (rest_.empty())
        return false;
    line_ = rest_.substr(0, rest_.find('\n'));
    // A last line without a line feed, such as "ab", would ask for 3 of 2 characters; the minimum
    // prevents that.
    rest_.remove_prefix(std::min(line_.size() + 1, rest_.size()));
    return true;
}

// Text after field `n` is dropped: "a,,b c" with 2 gives "a" and "b".
void LineBuffer::SplitFields(std::size_t n) {
    fields_.clear();
    auto position = line_.begin();
    while (fields_.size() < n) {
        const auto start = std::find_if_not(position, line_.end(), isSeparator);
        if (start == line_.end())
            break;
        position = std::find_if(start, line_.end(), isSeparator);
        fields_.emplace_back(start, position);
    }
}

std::string LineBuffer::JoinFields(std::size_t i, std::size_t j) {
    SplitFields(j);
    std::string joined;
    // Fields are never empty, so an empty one marks the end. "a b c" from 2 to 3 gives "b c ".
    for (; !FldStr(i).empty(); ++i)
        joined.append(FldStr(i)).push_back(' ');
    return joined;
}

std::string_view LineBuffer::FldStr(std::size_t i) const {
    return i >= 1 && i <= fields_.size() ? fields_[i - 1] : std::string_view();
}

double LineBuffer::FldDbl(std::size_t i) const {
    return lenientNumber(FldStr(i)).value_or(0);
}

float LineBuffer::FldSng(std::size_t i) const {
    return toSingle(FldDbl(i));
}

} // namespace pelmik
