#pragma once

/// Files as bytes. Paths are UTF-8. A file is replaced whole or not at all.

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace pelmik {

/// A file could not be read or written. what() is fit to show to the user, and names the file.
class FileError : public std::runtime_error {
public:
    static FileError reading(const std::string& path, std::string_view reason);
    static FileError writing(const std::string& path, std::string_view reason);

private:
    using std::runtime_error::runtime_error;
};

enum class FileState {
    Other = 0, ///< A folder, a device, or a path that cannot be looked at.
    Exists = 1,
    Missing = 2,
};

FileState FileStatus(const std::string& path);

/// Whether the file system takes both paths for one file. Neither needs to exist.
bool isSameFile(const std::string& a, const std::string& b);

/// `path` itself if it is absolute, else its place below `folder`.
std::string resolvePath(const std::string& folder, const std::string& path);

/// Throws FileError.
std::string readBytes(const std::string& path);

struct FileContent {
    std::string path;
    std::string_view bytes;
};

/// Replaces all the files, or throws FileError and leaves them all as they were. Links are
/// followed. A file keeps its permissions, and its group and owner as far as the system allows.
void replaceFiles(std::initializer_list<FileContent> files);

/// Replaces `dst` by a copy of `src`. A failure shows a message and gives false.
[[nodiscard]] bool CopyFile(const std::string& src, const std::string& dst);

/// Creates an empty file; one that exists is left as it is.
std::error_code createFile(const std::string& path);

std::error_code createFolder(const std::string& path);
std::error_code changeDirectory(const std::string& path);

} // namespace pelmik
