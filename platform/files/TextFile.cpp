/*
 * Reads, replaces and extends text files that it writes in code page 949. The text is encoded in
 * memory before replaceFiles runs, so a character that cannot be encoded throws while the old
 * content is still in place.
 */
#include "platform/files/TextFile.h"

#include <algorithm>
#include <utility>

#include "geodesy/genSub/Text.h"
#include "platform/files/CodePage.h"

namespace pelmik {
namespace {

std::string encodeWhole(const std::string& path, std::string_view text,
                        std::ptrdiff_t linesBefore = 0) {
    EncodedText encoded = encodeText(text);
    if (!encoded.firstLost.empty()) {
        throw FileError::writing(path, concat(std::to_string(linesBefore + encoded.lineOfFirstLost),
                                              "번째 줄에 코드 페이지 949에 없는 글자가 있습니다: '",
                                              encoded.firstLost, "'"));
    }
    return std::move(encoded.bytes);
}

} // namespace

std::string readTextFile(const std::string& path) {
    return decodeText(readBytes(path));
}

void writeTextFile(const std::string& path, std::string_view text) {
    replaceFiles({{path, encodeWhole(path, text)}});
}

void appendTextFile(const std::string& path, std::string_view text) {
    std::string bytes = FileStatus(path) == FileState::Exists ? readBytes(path) : std::string();
    // Another editor may have saved the file as UTF-8, and a mixture could not be read again.
    if (isUtf8(bytes))
        bytes = encodeWhole(path, decodeText(bytes));
    // Ends an unfinished last line first; an empty or missing file gets no blank line.
    if (!bytes.empty() && !bytes.ends_with('\n') && !bytes.ends_with('\r'))
        bytes += CrLf;
    // The line ends already present shift the reported line: after 3 of them, a `lineOfFirstLost`
    // of 2 is reported as 5.
    bytes += encodeWhole(path, text, std::ranges::count(bytes, '\n'));
    replaceFiles({{path, bytes}});
}

} // namespace pelmik
