#include "geodesy/genSub/FileNames.h"

#include <algorithm>
#include <filesystem>

namespace pelmik {
namespace {

constexpr std::string_view kSeparators =
    std::filesystem::path::preferred_separator == '/' ? "/" : "/\\";

/// Where the file name starts; 0 in a path without a folder.
std::size_t nameStart(std::string_view path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == std::string_view::npos ? 0 : separator + 1;
}

/// Where the "." of the extension stands; the end of a path without one.
std::size_t extensionDot(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos || dot < nameStart(path) ? path.size() : dot;
}

} // namespace

std::string FileExt(std::string_view path) {
    return std::string(path.substr(std::min(extensionDot(path) + 1, path.size())));
}

std::string StripExt(std::string_view path) {
    return std::string(path.substr(0, extensionDot(path)));
}

std::string FilePath(std::string_view path) {
    if (nameStart(path) > 0)
        return std::string(path.substr(0, nameStart(path)));
    std::error_code ignored;
    const std::u8string current = std::filesystem::current_path(ignored).u8string();
    return {current.begin(), current.end()};
}

std::string FileTitle(std::string_view path) {
    return nameStart(path) > 0 ? StripExt(path.substr(nameStart(path))) : "*";
}

} // namespace pelmik
