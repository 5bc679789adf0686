/*
 * Keeps the recent data files in order, newest first and at most five, and makes the folder of the
 * current one the working directory.
 */
#include "app/settings/RecentFiles.h"

#include <utility>

#include "geodesy/Declare/Host.h"
#include "geodesy/genSub/FileNames.h"
#include "geodesy/genSub/Text.h"
#include "platform/files/Files.h"

namespace pelmik {
namespace {

void report(std::error_code error) {
    if (error)
        showMessage(concat("Error ", std::to_string(error.value()), "  ", error.message()));
}

} // namespace

void RecentFiles::AddRecentFile(std::string path) {
    if (path.empty())
        return;
    if (FileStatus(path) == FileState::Missing)
        report(createFile(path));
    report(changeDirectory(FilePath(path)));

    // Erasing first moves a known file instead of listing it twice: A, B, C with C added becomes
    // C, A, B.
    std::erase_if(paths_, [&path](const std::string& other) { return isSameFile(other, path); });
    paths_.insert(paths_.begin(), std::move(path));
    if (paths_.size() > kCapacity)
        paths_.pop_back();
}

} // namespace pelmik
