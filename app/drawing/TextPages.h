#pragma once

#include <string>
#include <string_view>

#include "plotter/Surface.h"

namespace pelmik {

/// Prints `text` as one document in `font`: 62 lines a page, 4 mm apart, from 30 mm below the top.
/// A line that passes the right edge goes on in the next, and a shorter paper holds fewer lines.
/// A line that is a form feed alone is dropped together with the two after it.
void printPages(std::string_view text, const Font& font, Surface& printer);

/// `text` for a line printer: each line behind `leftMargin` blanks, and a form feed at the end.
std::string withLeftMargin(std::string_view text, int leftMargin);

} // namespace pelmik
