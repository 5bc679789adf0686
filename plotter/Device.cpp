/*
 * Turns the plotter's settings and page commands into changes on the bound Surface. Settings take
 * effect by being stored in its paint, font and width, which later drawing reads, while page
 * commands branch on `outport`, since a printer ends documents and a screen is erased or shows a
 * message. The plotter also remembers some values itself, and compares new requests with those and
 * not with the Surface.
 */
#include <algorithm>

#include "geodesy/Declare/Host.h"
#include "geodesy/genSub/Numbers.h"
#include "geodesy/genSub/Text.h"
#include "plotter/clsplot1.h"

namespace pelmik {

void clsplot1::plwidth(double lw) {
    surface().drawWidth = std::max(1, toInt16(avgNlg * lw));
}

void clsplot1::ptheight(double th) {
    // Keeps small text from vanishing: at an enlargement of 1, a height of 2 becomes 3 points on
    // the screen but stays 2 on the printer.
    surface().font.size = std::max(outport == kOnScreen ? 3.0 : 1.0, avgNlg * th);
}

void clsplot1::pclear(int mode) {
    if (mode == 0 || mode == 1)
        clearMode = mode == 1;
}

void clsplot1::pfillMode(int mode) {
    const MixMode mix{mode};
    // Black ignores the pen's colour, so a colour printer gets Copy in its place. Numbers outside
    // the enum leave the mode alone.
    if (mix >= MixMode::Black && mix <= MixMode::White && mix != MixMode::Invert)
        surface().paint.drawMode = mix == MixMode::Black && colorPrinter ? MixMode::Copy : mix;
}

void clsplot1::ChangeFont(std::string_view FontName) {
    if (FontName != curFontName) {
        surface().font.name = FontName;
        curFontName = FontName;
    }
}

void clsplot1::ChangeFontStyle(int mode, std::string_view truefalse) {
    Font& font = surface().font;
    const bool on = upperCase(truefalse).starts_with('T');
    switch (mode) {
    case 0:
        // Names only the first two members, so the four styles fall back to their default of
        // false; `truefalse` plays no part.
        font = {font.name, font.size};
        break;
    case 1:
        font.bold = on;
        break;
    case 2:
        font.italic = on;
        break;
    case 3:
        font.strikethrough = on;
        break;
    case 4:
        font.underline = on;
        break;
    }
}

void clsplot1::ChangeColor(Color color, int BackorFore) {
    Paint& paint = surface().paint;
    if (!colorMode)
        paint.foreColor = curForeColor = kBlack;
    else if (BackorFore == 1 && color != curBackColor)
        paint.backColor = curBackColor = color;
    else if (BackorFore == 2 && color != curForeColor)
        paint.foreColor = curForeColor = color;
}

void clsplot1::setBlackWhite(bool black) {
    colorMode = black;
}

void clsplot1::setPrinterType(std::string_view t) {
    colorPrinter = upperCase(t) == "T";
}

void clsplot1::GetPrinterMode(bool flag) {
    setPrinterType(surface().printerHasColor() ? "T" : "F");
    setBlackWhite(flag);
}

void clsplot1::SetOrint(int orint) {
    surface().setOrientation(orint <= 1 ? Orientation::Portrait : Orientation::Landscape);
}

void clsplot1::ChangeOrint(int orient) {
    // `curOrient` starts at 0 and records what was last asked for, not what the user did, so the
    // same value does not ask twice in a row.
    if (outport == kOnScreen || orient == curOrient)
        return;
    showMessage("change printer orientation at control pannel", Message::Icon::Warning);
    RunShell("control.exe");
    curOrient = orient;
}

void clsplot1::SkipPage() {
    if (outport == kOnPrinter)
        EndPlot();
    else
        SkipPage1();
}

void clsplot1::SkipPage1() {
    if (outport == kOnPrinter)
        surface().newPage();
    else if (outport == kOnScreen)
        showMessage("Preceed to Next Page ? ");
}

void clsplot1::EndPlot() {
    if (outport == kOnPrinter)
        surface().endDocument();
}

void clsplot1::Clear() {
    if (outport == kOnScreen)
        surface().erase();
    else
        EndPlot();
}

} // namespace pelmik
