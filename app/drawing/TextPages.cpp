/*
 * Turns plain text into printed pages, or into a copy with a left margin for a line printer.
 * printPages reads line by line, expands tabs and hands each line to Pages, which breaks it at the
 * right edge and starts a new page when the next part would fall below the last line. finish must
 * follow the last print.
 */
#include "app/drawing/TextPages.h"

#include <algorithm>

#include "app/drawing/LineBreaks.h"
#include "geodesy/Declare/LineBuffer.h"
#include "geodesy/genSub/Numbers.h"
#include "geodesy/genSub/Text.h"
#include "plotter/clsplot1.h"

namespace pelmik {
namespace {

// Paper millimetres.
constexpr double kFirstLine = 30;
// Lines lie at 30, 34 and so on to 274, which makes 62 on a full page.
constexpr double kLastLine = 275;
constexpr double kLinePitch = 4;

double leftMarginFor(double size) {
    constexpr std::pair<int, double> kMargins[] = {{7, 36}, {8, 34}, {9, 32}, {11, 28}, {12, 25}};
    const auto row = std::ranges::find(kMargins, toInt16(size), &std::pair<int, double>::first);
    return row == std::end(kMargins) ? 30 : row->second;
}

/// With tabs as the viewer shows them, and without trailing blanks, which must not cause a break.
std::string printable(std::string_view line) {
    constexpr int kTabColumns = 8;
    std::string text;
    int column = 0;
    while (!line.empty()) {
        const std::string_view character = takeCharacter(line);
        // At column 3 a tab becomes five blanks and so reaches column 8; other control characters
        // become one blank.
        const std::string shown = character == "\t" ? Spaces(kTabColumns - column % kTabColumns)
                                  : character < " " ? " "
                                                    : std::string(character);
        column += AnsiLen(shown);
        text += shown;
    }
    // For a line of blanks the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

/// Moves past a form feed and the two lines after it. False at the end of the text.
bool readPrintedLine(LineBuffer& input) {
    if (!input.readLine())
        return false;
    // The first two reads step over the lines after the form feed, and the third fetches the line
    // to print.
    return trimmed(input.CurLine()) != "\f" ||
           (input.readLine() && input.readLine() && input.readLine());
}

class Pages {
public:
    Pages(const Font& font, Surface& printer) : size_(font.size), printer_(printer) {
        plotter_.pinitialize(0, 0, 1, 1, kOnPrinter, printer);
        plotter_.ChangeFont(font.name);
        int mode = 0;
        for (const bool on : {font.bold, font.italic, font.strikethrough, font.underline})
            plotter_.ChangeFontStyle(++mode, on ? "t" : "f");
        // Must precede any print, since brokenAtEdge measures in the font then in force.
        plotter_.ptheight(size_);
    }

    void print(std::string_view line) {
        for (const std::string_view part : brokenAtEdge(line, plotter_.cx(x_), printer_)) {
            // Checked before drawing rather than after, so text that ends on the last line adds no
            // blank page.
            if (y_ > lastLine_) {
                plotter_.SkipPage1();
                y_ = kFirstLine;
            }
            plotter_.ptext(part, x_, y_, size_);
            y_ += kLinePitch;
        }
    }

    void finish() {
        plotter_.ChangeFontStyle(0, "t");
        plotter_.EndPlot();
    }

private:
    // Declaration order matters: x_ is initialised from size_, and lastLine_ from printer_.
    double size_;
    Surface& printer_;
    clsplot1 plotter_;
    double x_ = leftMarginFor(size_);
    double y_ = kFirstLine;
    double lastLine_ =
        std::min(kLastLine, printer_.extent().y / kTwipsPerMillimetre - kLinePitch / 2);
};

} // namespace

void printPages(std::string_view text, const Font& font, Surface& printer) {
    Pages pages(font, printer);
    for (LineBuffer input(text); readPrintedLine(input);)
        pages.print(printable(input.CurLine()));
    pages.finish();
}

std::string withLeftMargin(std::string_view text, int leftMargin) {
    TextOutput copy;
    for (LineBuffer input(text); input.readLine();)
        copy.line(Spaces(leftMargin), input.CurLine());
    copy.line("\f");
    return copy.text();
}

} // namespace pelmik
