/*
 * Gives tests a folder of their own, plain file access, a file size limit and another user's
 * identity, through the standard library, iconv and system calls. Reading lines runs from
 * contentOf through convert to linesOf, which report trouble as test failures and still return
 * something. FullDisk and AsUser change the whole process and undo it in their destructors, so
 * their scope decides what they affect.
 */
#include "tests/support/Scratch.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <grp.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/resource.h>
#include <unistd.h>

namespace pelmik {
namespace {

namespace fs = std::filesystem;

/// The C library's converter, which shares nothing with Qt's.
std::string convert(std::string input, const char* from, const char* to) {
    // Twice the input is enough both ways: a two-byte CP949 character takes at most three bytes in
    // UTF-8, and the other direction does not grow.
    std::string output(input.size() * 2, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    const iconv_t converter = iconv_open(to, from);
    // Moves the pointers and counts down what is left. It stops at the first character it cannot
    // convert, which leaves inLeft above zero for the check below.
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    EXPECT_EQ(inLeft, 0u) << "cannot convert from " << from << " to " << to;
    output.resize(output.size() - outLeft);
    return output;
}

std::string contentOf(const fs::path& path) {
    EXPECT_TRUE(fs::exists(path)) << path;
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

std::vector<std::string> linesOf(std::string_view text, std::string_view lineEnd) {
    std::vector<std::string> lines = split(text, lineEnd);
    // split returns at least one part, so back() is valid. "a\nb\n" gives "a", "b" and "", and the
    // empty part is what shows that the last line was ended.
    EXPECT_EQ(lines.back(), "") << "the last line has no proper end";
    lines.pop_back();
    return lines;
}

std::uint64_t exchangeFileSizeLimit(std::uint64_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes. Lowering the hard one could not be undone without root.
    const rlimit changed{bytes, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &changed);
    return limit.rlim_cur;
}

} // namespace

Scratch::Scratch() : directory_(QDir::tempPath() + "/Pelmik 측량, v1.0 & co-XXXXXX") {}

Scratch::~Scratch() {
    // This runs before directory_ is destroyed, so the folder is no longer the current one when Qt
    // removes it.
    fs::current_path(fs::temp_directory_path()); // The program may have moved in here.
}

std::string Scratch::folder() const {
    return directory_.path().toStdString();
}

std::string Scratch::path(std::string_view name) const {
    return fs::path(folder()) / name;
}

std::string Scratch::put(std::string_view name, std::string_view bytes) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
}

std::string Scratch::block(std::string_view name) const {
    fs::remove(path(name));
    fs::create_directories(path(name));
    return path(name);
}

bool Scratch::has(std::string_view name) const {
    return fs::exists(path(name));
}

std::string Scratch::bytes(std::string_view name) const {
    return contentOf(path(name));
}

std::vector<std::string> Scratch::lines(std::string_view name) const {
    return linesOf(convert(bytes(name), "CP949", "UTF-8"), "\r\n");
}

FullDisk::FullDisk(std::uint64_t bytes) : previousLimit_(exchangeFileSizeLimit(bytes)) {
    // By default this signal ends the process. When it is ignored, a write past the limit fails
    // with an error that the program can handle.
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk() {
    exchangeFileSizeLimit(previousLimit_);
}

bool AsUser::isPossible() {
    return geteuid() == 0;
}

AsUser::AsUser(unsigned user, const Scratch& scratch) {
    fs::permissions(scratch.folder(), fs::perms::all);
    // Groups go first and the user last, since without user 0 the process may not change its
    // groups. The saved ids stay 0, which lets the destructor come back.
    EXPECT_TRUE(setgroups(1, &kSurveyors) == 0 && setresgid(user, user, 0) == 0 &&
                setresuid(user, user, 0) == 0);
}

AsUser::~AsUser() {
    EXPECT_TRUE(setresuid(0, 0, 0) == 0 && setresgid(0, 0, 0) == 0 && setgroups(0, nullptr) == 0);
}

std::string sourceFile(std::string_view name) {
    return contentOf(fs::path(PELMIK_SOURCE_DIR) / name);
}

std::vector<std::string> expectedLines(std::string_view name) {
    return linesOf(contentOf(fs::path(PELMIK_SOURCE_DIR) / "tests/expected" / name), "\n");
}

std::string cp949(std::string_view utf8) {
    return convert(std::string(utf8), "UTF-8", "CP949");
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // The separator must not be empty, as it would be found at 0 for ever. "a,,b" gives "a", ""
    // and "b"; an empty text gives one empty part.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

} // namespace pelmik
