#include "platform/files/Files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <list>

#include <QFile>
#include <QSaveFile>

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

void check(bool succeeded, const QSaveFile& file) {
    if (!succeeded)
        throw FileError::writing(file.fileName().toStdString(), file.errorString().toStdString());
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
    std::list<QSaveFile> staged;
    for (const auto& [path, bytes] : files) {
        if (FileStatus(path) == FileState::Other)
            throw FileError::writing(path, kNoPlainFile);
        QSaveFile& file = staged.emplace_back(QString::fromStdString(path));
        check(file.open(QIODevice::WriteOnly), file);
        check(file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes), file);
        check(file.flush(), file);
    }
    for (QSaveFile& file : staged)
        check(file.commit(), file);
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
