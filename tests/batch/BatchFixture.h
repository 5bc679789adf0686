/*
 * Lets a test pass its data as text and read back what the batch run wrote. Each text is saved as
 * v1.0/job.dat in a scratch folder and given to runBatch, which leaves v1.0/job.out and pelmik.det
 * there. Another run uses the same names, so read the files before starting it.
 */
#pragma once

#include "app/batch/BatchRun.h"
#include "tests/support/ControlPointSample.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/Scratch.h"

namespace pelmik {

/// Runs data texts through real files in an application folder of its own.
class BatchFixture : public testing::Test {
protected:
    std::optional<PointTable> tryRun(const std::string& data) {
        return runBatch(scratch.put("v1.0/job.dat", data), folder);
    }

    // A failed run yields no value, so value() throws and ends the test.
    PointTable run(const std::string& data) { return tryRun(data).value(); }

    std::vector<std::string> report() const { return scratch.lines("v1.0/job.out"); }
    std::vector<std::string> detail() const { return scratch.lines("pelmik.det"); }

    static std::vector<std::string> linesWith(std::string_view part,
                                              std::vector<std::string> lines) {
        std::erase_if(lines,
                      [part](const std::string& line) { return line.find(part) == line.npos; });
        return lines;
    }

    static std::string repeated(std::string_view line, int count) {
        std::string text;
        while (count-- > 0)
            text += line;
        return text;
    }

    RecordingHost host;
    Scratch scratch;
    // Must stay below scratch, because members are initialized in declaration order.
    AppFolder folder{scratch.folder()};
};

} // namespace pelmik
