#include "app/batch/BatchRun.h"

#include <unordered_set>
#include <utility>

#include "app/batch/Interpreter.h"
#include "geodesy/Declare/Host.h"
#include "platform/files/CodePage.h"
#include "platform/files/TextFile.h"

namespace pelmik {
namespace {

/// While it lives, a message is shown only the first time. One bad ellipsoid would otherwise open
/// a box for every projection of every point.
class WithoutRepeats : public Host {
public:
    void show(const Message& message) override {
        if (shown_.insert(message.text).second)
            outer_.show(message);
    }

    std::error_code start(const std::string& commandLine) override {
        return outer_.start(commandLine);
    }

private:
    Host& outer_ = currentHost();
    HostScope scope_{*this};
    std::unordered_set<std::string> shown_;
};

} // namespace

std::optional<PointTable> runBatch(const std::string& dataFile, const AppFolder& folder) {
    WithoutRepeats messages;
    try {
        const std::string reportFile = writableReportFileOf(dataFile, folder);
        const std::string detailFile = writableDetailFile(dataFile, folder);
        BatchResult result = interpret(readTextFile(dataFile), dataFile, folder.CorFile());

        const EncodedText report = encodeText(result.out.report.text());
        const EncodedText detail = encodeText(result.out.detail.text());
        replaceFiles({{detailFile, detail.bytes}, {reportFile, report.bytes}});
        // An odd letter in a name is no reason to withhold the numbers.
        if (!report.firstLost.empty() || !detail.firstLost.empty()) {
            showMessage(concat("파일 ", report.firstLost.empty() ? detailFile : reportFile,
                               " 의 점 이름에서 코드 페이지 949에 없는 글자는 ？로 적었습니다."));
        }
        return std::move(result.pts);
    } catch (const FileError& error) {
        showMessage(error.what());
        return std::nullopt;
    }
}

} // namespace pelmik
