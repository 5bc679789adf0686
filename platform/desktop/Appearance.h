#pragma once

#include <string_view>

#include <QFont>

namespace pelmik {

/// Gives the QApplication its title, look, font, Korean standard buttons and dialogs, and its
/// InputMethodGuard.
void dressApplication();

/// One of the eight Korean system faces (굴림, 굴림체, 궁서, ...), or its stand-in where it is not
/// installed. In the fixed-pitch ones, whose names end in 체, a syllable is two digits wide.
QFont koreanFont(std::string_view face);

} // namespace pelmik
