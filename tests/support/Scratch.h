#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <QTemporaryDir>

namespace pelmik {

/// A temporary folder with an awkward name. It handles files without the code under test.
class Scratch {
public:
    Scratch();
    ~Scratch();

    std::string folder() const;
    std::string path(std::string_view name) const;

    /// Writes the bytes as they stand, and returns the path.
    std::string put(std::string_view name, std::string_view bytes) const;

    /// Puts a folder in the file's place: not even root can read or write that.
    std::string block(std::string_view name) const;

    bool has(std::string_view name) const;
    std::string bytes(std::string_view name) const;

    /// The lines of a file that must be in code page 949 with CR LF.
    std::vector<std::string> lines(std::string_view name) const;

private:
    QTemporaryDir directory_;
};

/// While it lives, no file can grow beyond `bytes`, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(std::uint64_t bytes);
    ~FullDisk();

private:
    std::uint64_t previousLimit_;
};

/// While it lives, the process is `user`, with a group of that number and also in `kSurveyors`.
/// Only root can do that.
class AsUser {
public:
    static constexpr unsigned kSurveyors = 60100;

    static bool isPossible();

    /// Opens the scratch folder to everybody first.
    AsUser(unsigned user, const Scratch& scratch);
    ~AsUser();
};

/// The bytes of a file of the source tree.
std::string sourceFile(std::string_view name);

/// The lines of a file in tests/expected.
std::vector<std::string> expectedLines(std::string_view name);

std::string cp949(std::string_view utf8);
std::vector<std::string> split(std::string_view text, std::string_view separator);

} // namespace pelmik
