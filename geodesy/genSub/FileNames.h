#pragma once

/// The parts of a path. "/" separates folders, on Windows "\" too. Only the last name of a path
/// can have an extension: a "." in a folder's name is none.

#include <string>
#include <string_view>

namespace pelmik {

/// What follows the last "." of the file name; empty if it has none.
std::string FileExt(std::string_view path);

/// `path` without its extension and the "." before it.
std::string StripExt(std::string_view path);

/// `path` up to and including its last separator; the current directory if it has none.
std::string FilePath(std::string_view path);

/// The file name without folder and extension; "*" for a path without a folder.
std::string FileTitle(std::string_view path);

} // namespace pelmik
