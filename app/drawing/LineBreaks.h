#pragma once

#include <string_view>
#include <vector>

#include "plotter/Surface.h"

namespace pelmik {

/// `line` in as many parts as it needs between `left` (twips) and the right edge of `surface`, in
/// its present font. A part ends at a blank if it can: half a number would read as a whole one.
std::vector<std::string_view> brokenAtEdge(std::string_view line, double left, Surface& surface);

} // namespace pelmik
