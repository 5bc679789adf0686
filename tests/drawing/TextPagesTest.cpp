/*
 * Prints texts onto a recording surface instead of a printer and compares the recorded strings,
 * fonts, positions and page calls.
 */
#include "app/drawing/TextPages.h"

#include <gmock/gmock.h>

#include "tests/support/RecordingSurface.h"

namespace pelmik {
namespace {

// A Hangul syllable fills two columns, so two blanks and four syllables make a full line of ten. A
// tab runs on to column eight, which is six blanks after 가. A line with a form feed is dropped
// together with the two lines after it.
TEST(TextPages, BreakLinesAtThePapersEdgeAndDropFormFeeds) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"a\n \f \nb\nc\nd\n\f\ne", {"a", "d"}},
        {"가\tb", {"가      b"}},
        {"0123456789      ", {"0123456789"}},
        {"To =  123.4567", {"To = ", "123.4567"}},
        {"  가나다라마바사아자차", {"  가나다라", "마바사아자", "차"}},
    };
    for (const auto& [text, expected] : cases) {
        RecordingSurface paper;
        paper.paper.x = 51; // Ten columns beside the margin of 30 mm.
        printPages(text, {}, paper);
        std::vector<std::string> printed;
        for (const auto& line : paper.texts)
            printed.push_back(line.s);
        EXPECT_EQ(printed, expected);
    }
}

TEST(TextPages, AreOneDocumentInOneStyleAndFitShortPaper) {
    RecordingSurface paper;
    paper.paper = {297, 210};
    const Font font{"궁서체", 12, true, true, true, true};
    // A hundred line breaks outrun a sheet 210 mm high, so the page calls must show a break before
    // the single end.
    printPages(std::string(100, '\n'), font, paper);
    EXPECT_EQ(paper.pageControl, "page page end ");
    for (const auto& line : paper.texts) {
        EXPECT_EQ(line.font, font);
        EXPECT_NEAR(line.corner.x, 25, 1e-3);
        EXPECT_LT(line.corner.y + 5, 210);
    }
}

} // namespace
} // namespace pelmik
