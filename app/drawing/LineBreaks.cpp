/*
 * Cuts a line into parts by adding up character widths in the surface's current font. The parts
 * are views into the caller's text, which must outlive them.
 */
#include "app/drawing/LineBreaks.h"

#include "geodesy/genSub/Text.h"

namespace pelmik {
namespace {

/// Holds at least one character, however little `room` there is.
std::string_view fittingPart(std::string_view line, double room, Surface& surface) {
    for (std::string_view rest = line; !rest.empty();) {
        const std::size_t fitting = line.size() - rest.size();
        room -= surface.textWidth(takeCharacter(rest));
        if (room < 0 && fitting > 0) {
            // The search includes the character that overflowed, so a word that ends right at the
            // edge stays whole.
            const std::size_t blank = line.rfind(' ', fitting);
            // A blank with nothing but blanks before it is no break, or the part would show no
            // text.
            const bool breakable = blank != line.npos && !trimmed(line.substr(0, blank)).empty();
            return line.substr(0, breakable ? blank : fitting);
        }
    }
    return line;
}

} // namespace

std::vector<std::string_view> brokenAtEdge(std::string_view line, double left, Surface& surface) {
    const double room = surface.extent().x - left;
    std::vector<std::string_view> parts;
    // An empty line still yields one empty part, so it takes up a line in print.
    do {
        parts.push_back(fittingPart(line, room, surface));
        line = trimmed(line.substr(parts.back().size()));
    } while (!line.empty());
    return parts;
}

} // namespace pelmik
