#include "platform/files/CodePage.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include "geodesy/genSub/Text.h"

namespace pelmik {
namespace {

// The codec named CP949 is another one: it turns "\" into a won sign.
constexpr const char* kCodec = "windows-949";

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr std::string_view kFullWidthQuestionMark = "\xA3\xBF";

bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

/// The two-byte characters of the code page, one at a time.
///
/// Given a whole text, the codec drops some characters and replaces others without a sign. So a
/// character counts only if it survives the way there and back, and each is asked for only once.
/// The answers are empty for what the code page lacks.
class DoubleByteCharacters {
public:
    DoubleByteCharacters() {
        if (!encoder_.isValid() || !decoder_.isValid())
            throw std::runtime_error("이 컴퓨터의 Qt에는 코드 페이지 949가 없습니다.");
    }

    const std::string& bytesOf(std::string_view character) {
        const auto [entry, isNew] = bytes_.try_emplace(character);
        if (isNew) {
            const QString unicode = QString::fromUtf8(character);
            const QByteArray pair = encode(unicode);
            if (pair.size() == 2 && decode(pair) == unicode)
                entry->second = pair.toStdString();
        }
        return entry->second;
    }

    const std::string& characterOf(std::string_view pair) {
        const auto [entry, isNew] = characters_.try_emplace(pair);
        if (isNew) {
            const QString unicode = decode(pair);
            if (unicode.size() == 1 && encode(unicode) == QByteArrayView(pair))
                entry->second = unicode.toStdString();
        }
        return entry->second;
    }

private:
    QByteArray encode(const QString& unicode) {
        encoder_.resetState();
        return encoder_.encode(unicode);
    }

    QString decode(QByteArrayView bytes) {
        decoder_.resetState();
        return decoder_.decode(bytes);
    }

    QStringEncoder encoder_{kCodec};
    QStringDecoder decoder_{kCodec};
    std::unordered_map<std::string_view, std::string> bytes_;
    std::unordered_map<std::string_view, std::string> characters_;
};

/// Moves the bytes that need no conversion from the front of `from` to the end of `to`.
template <typename Predicate>
void moveWhile(Predicate isPlain, std::string_view& from, std::string& to) {
    const std::string_view run(from.begin(), std::ranges::find_if_not(from, isPlain));
    to += run;
    from.remove_prefix(run.size());
}

std::string fromCodePage(std::string_view bytes) {
    DoubleByteCharacters table;
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    while (true) {
        moveWhile([](char byte) { return isAscii(byte); }, bytes, text);
        if (bytes.empty())
            return text;
        const std::string_view pair = bytes.substr(0, 2);
        const std::string& character = table.characterOf(pair);
        text += character.empty() ? kReplacementCharacter : character;
        // A stray byte must not swallow the digit or the line end behind it.
        bytes.remove_prefix(character.empty() && isAscii(pair.back()) ? 1 : pair.size());
    }
}

std::string fromUtf8(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    return QString::fromUtf8(bytes).toStdString();
}

std::string withLineFeeds(std::string text) {
    auto end = text.begin();
    char previous = '\0';
    for (const char c : text) {
        if (c != '\n' || previous != '\r')
            *end++ = c == '\r' ? '\n' : c;
        previous = c;
    }
    text.erase(end, text.end());
    return text;
}

} // namespace

bool isUtf8(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark))
        return true;
    if (!QByteArrayView(bytes).isValidUtf8())
        return false;
    const auto isSyllable = [](QChar c) { return c >= u'가' && c <= u'힣'; };
    return std::ranges::any_of(QString::fromUtf8(bytes), isSyllable) ||
           fromCodePage(bytes).find(kReplacementCharacter) != std::string::npos;
}

std::string decodeText(std::string_view bytes) {
    return withLineFeeds(isUtf8(bytes) ? fromUtf8(bytes) : fromCodePage(bytes));
}

EncodedText encodeText(std::string_view text) {
    DoubleByteCharacters table;
    EncodedText encoded;
    encoded.bytes.reserve(text.size() + text.size() / 16);
    while (true) {
        moveWhile([](char byte) { return isAscii(byte) && byte != '\n'; }, text, encoded.bytes);
        if (text.empty())
            return encoded;
        if (text.front() == '\n') {
            text.remove_prefix(1);
            encoded.bytes += CrLf;
            continue;
        }
        const std::string_view character = takeCharacter(text);
        const std::string& pair = table.bytesOf(character);
        encoded.bytes += pair.empty() ? kFullWidthQuestionMark : pair;
        if (pair.empty() && encoded.firstLost.empty()) {
            encoded.firstLost = character;
            encoded.lineOfFirstLost = 1 + std::ranges::count(encoded.bytes, '\n');
        }
    }
}

} // namespace pelmik
