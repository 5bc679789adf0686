/*
 * Walks UTF-8 text one character at a time and counts each as one or two columns. takeCharacter
 * shortens the view it is given, so the loops of AnsiLen and PadStr advance just by calling it and
 * need no index.
 */
#include "geodesy/genSub/Text.h"

#include <algorithm>

namespace pelmik {
namespace {

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

int columnsOf(std::string_view character) {
    return character.size() == 1 ? 1 : 2;
}

} // namespace

int AnsiLen(std::string_view s) {
    int length = 0;
    while (!s.empty() && s.front() != '\0')
        length += columnsOf(takeCharacter(s));
    return length;
}

std::string PadStr(std::string_view s, int width, Align align) {
    std::string text;
    int room = width;
    while (!s.empty()) {
        const std::string_view character = takeCharacter(s);
        // A two-column character that meets a single free column ends the text. Two Hangul
        // syllables at width 3 give one syllable, and the column left over becomes a blank, or is
        // missing under CutOnly.
        if (columnsOf(character) > room)
            break;
        room -= columnsOf(character);
        text += character;
    }
    if (align == Align::CutOnly)
        return text;
    return align == Align::Left ? text + Spaces(room) : Spaces(room) + text;
}

std::string Spaces(int n) {
    return std::string(static_cast<std::size_t>(std::max(n, 0)), ' ');
}

std::string rightAligned(std::string_view s, int width) {
    // At least as long as `s`, or the copy from the back would run past the front.
    std::string text = Spaces(std::max(width, static_cast<int>(s.size())));
    std::copy_backward(s.begin(), s.end(), text.end());
    return text;
}

std::string upperCase(std::string_view s) {
    std::string text(s);
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string_view takeCharacter(std::string_view& s) {
    // The first byte is taken unseen, so even a stray continuation byte moves the callers' loops
    // on.
    const std::string_view character(s.begin(),
                                     std::find_if_not(s.begin() + 1, s.end(), continuesCharacter));
    s.remove_prefix(character.size());
    return character;
}

} // namespace pelmik
