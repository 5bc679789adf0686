#include "platform/files/Files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <tuple>

#include <QFile>
#include <QSaveFile>
#include <QUuid>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "geodesy/Declare/Host.h"
#include "geodesy/genSub/Text.h"

namespace pelmik {
namespace {

namespace fs = std::filesystem;

// Reading a pipe would never end, and a save would put a file in a device's place.
constexpr std::string_view kNoPlainFile = "일반 파일이 아닙니다.";

fs::path nativePath(const std::string& path) {
    return std::u8string(path.begin(), path.end());
}

/// The file that reading `path` reaches, or writing would create, named without "..". QSaveFile
/// follows links too, but takes ".." as text, which leads elsewhere behind a linked folder.
fs::path targetOf(fs::path path) {
    while (fs::is_symlink(path))
        path = path.parent_path() / fs::read_symlink(path);
    const bool climbs = std::find(path.begin(), path.end(), "..") != path.end();
    return climbs ? fs::canonical(path.parent_path()) / path.filename() : path;
}

/// Gives `copy` the group of `original` and its owner, each as far as the system allows.
void keepOwnership([[maybe_unused]] const fs::path& original, [[maybe_unused]] QSaveFile& copy) {
#ifdef Q_OS_UNIX
    struct stat status {};
    if (stat(original.c_str(), &status) == 0 &&
        fchown(copy.handle(), status.st_uid, status.st_gid) != 0)
        std::ignore = fchown(copy.handle(), static_cast<uid_t>(-1), status.st_gid);
#endif
}

/// The new content of a file, written beside it and waiting to take its place.
class Replacement {
public:
    explicit Replacement(const FileContent& content) : path_(content.path) {
        if (FileStatus(path_) == FileState::Other) // A loop of links is among these.
            throw FileError::writing(path_, kNoPlainFile);
        try {
            target_ = targetOf(nativePath(path_));
            file_.setFileName(QString::fromStdU16String(target_.u16string()));
        } catch (const fs::filesystem_error& error) {
            throw FileError::writing(path_, error.code().message());
        }
        check(file_.open(QIODevice::WriteOnly));
        keepOwnership(target_, file_);
        check(file_.write(content.bytes.data(), std::ssize(content.bytes)) ==
              std::ssize(content.bytes));
        check(file_.flush());
    }

    void commit() { check(file_.commit()); }

    /// Commits and runs `rest`. If either throws, the old file is put back.
    void commitWith(const std::function<void()>& rest) {
        const bool isNew = FileStatus(path_) == FileState::Missing;
        fs::path aside = target_;
        aside += QUuid::createUuid().toString().toStdString();
        std::error_code error;
        if (!isNew)
            fs::rename(target_, aside, error);
        if (error)
            throw FileError::writing(path_, error.message());
        try {
            commit();
            rest();
        } catch (...) {
            if (isNew)
                fs::remove(target_, error);
            else
                fs::rename(aside, target_, error);
            throw;
        }
        fs::remove(aside, error);
    }

private:
    void check(bool succeeded) const {
        if (!succeeded)
            throw FileError::writing(path_, file_.errorString().toStdString());
    }

    std::string path_;
    fs::path target_;
    QSaveFile file_;
};

/// Even a file that was written without trouble may be refused its place: in a sticky folder,
/// another user's file can be written to but not replaced.
void commitAll(std::list<Replacement>::iterator first, std::list<Replacement>::iterator last) {
    if (first == last)
        first->commit();
    else
        first->commitWith([=] { commitAll(std::next(first), last); });
}

} // namespace

FileError FileError::reading(const std::string& path, std::string_view reason) {
    return FileError(concat("파일 ", path, " 을 읽을 수 없습니다.", CrLf, reason));
}

FileError FileError::writing(const std::string& path, std::string_view reason) {
    return FileError(concat("파일 ", path, " 에 쓸 수 없습니다.", CrLf, reason));
}

FileState FileStatus(const std::string& path) {
    if (path.find('\0') != std::string::npos)
        return FileState::Missing;
    std::error_code ignored;
    switch (fs::status(nativePath(path), ignored).type()) {
    case fs::file_type::regular:
        return FileState::Exists;
    case fs::file_type::not_found:
        return FileState::Missing;
    default:
        return FileState::Other;
    }
}

bool isSameFile(const std::string& a, const std::string& b) {
    std::error_code ignored;
    if (a == b || fs::equivalent(nativePath(a), nativePath(b), ignored))
        return true;
    const fs::path resolved = fs::weakly_canonical(nativePath(a), ignored);
    return !resolved.empty() && resolved == fs::weakly_canonical(nativePath(b), ignored);
}

std::string resolvePath(const std::string& folder, const std::string& path) {
    const std::u8string resolved = (nativePath(folder) / nativePath(path)).generic_u8string();
    return {resolved.begin(), resolved.end()};
}

std::string readBytes(const std::string& path) {
    if (FileStatus(path) == FileState::Other)
        throw FileError::reading(path, kNoPlainFile);
    QFile file(QString::fromStdString(path));
    if (file.open(QIODevice::ReadOnly)) {
        std::string bytes(static_cast<std::size_t>(file.size()), '\0');
        if (file.read(bytes.data(), std::ssize(bytes)) == std::ssize(bytes))
            return bytes;
    }
    throw FileError::reading(path, file.errorString().toStdString());
}

void replaceFiles(std::initializer_list<FileContent> files) {
    std::list<Replacement> staged(files.begin(), files.end());
    if (!staged.empty())
        commitAll(staged.begin(), std::prev(staged.end()));
}

bool CopyFile(const std::string& src, const std::string& dst) {
    try {
        replaceFiles({{dst, readBytes(src)}});
        return true;
    } catch (const FileError&) {
        showMessage("파일 복사에 실패했습니다");
        return false;
    }
}

std::error_code createFile(const std::string& path) {
    if (std::ofstream(nativePath(path), std::ios::app))
        return {};
    return {errno, std::generic_category()};
}

std::error_code createFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(nativePath(path), error);
    return error;
}

std::error_code changeDirectory(const std::string& path) {
    std::error_code error;
    fs::current_path(nativePath(path), error);
    return error;
}

} // namespace pelmik
