/*
 * Writes text and formatted numbers at user positions. The height is applied first, because the
 * width and height measured for centring, blanking and placing depend on the font. The position is
 * then mapped to twips, a box is blanked behind the text if `clearMode` is on, and the text goes
 * to the Surface.
 */
#include <algorithm>
#include <cmath>

#include "geodesy/genSub/Numbers.h"
#include "geodesy/genSub/Text.h"
#include "plotter/clsplot1.h"

namespace pelmik {
namespace {

/// -1.5 by "000.00" is "-001.50".
std::string formatByPattern(double v, std::string_view pattern) {
    const auto point = std::ranges::find(pattern, '.');
    const auto intDigits = static_cast<int>(std::count(pattern.begin(), point, '0'));
    const auto decDigits = static_cast<int>(std::count(point, pattern.end(), '0'));
    // Formats without the sign, so that filling the blanks with zeros cannot put any in front of
    // it.
    std::string digits = FmtNum(std::abs(v), intDigits, decDigits);
    std::ranges::replace(digits, ' ', '0');
    return FmtNum(v, 1, decDigits).starts_with('-') ? "-" + digits : digits;
}

} // namespace

// In the private members, `start` is where the text begins on its line, in twips.

void clsplot1::applyTextHeight(double height) {
    if (height != 0)
        curTh = height;
    // Runs for a height of 0 too, since the enlargement or the Surface may have changed since the
    // last text.
    ptheight(curTh);
}

void clsplot1::blankBehind(std::string_view ts, Point start, Color color) {
    const double TH = surface().textHeight();
    // Goes back to user values because pfill maps them again. A text height of 200 twips gives a
    // box from 140 above the baseline to 20 below it.
    pfill(icx(start.x), icy(start.y - 0.7 * TH), icx(start.x + surface().textWidth(ts)),
          icy(start.y + 0.1 * TH), color);
}

void clsplot1::overBlankBox(std::string_view ts, Point start, auto write) {
    if (clearMode) {
        pfillMode(static_cast<int>(MixMode::Copy));
        blankBehind(ts, start, outport == kOnScreen ? surface().paint.backColor : kWhite);
    }
    write();
    // Leaves the mix mode at Black, or at Copy on a colour printer, whatever it was before.
    if (clearMode)
        pfillMode(static_cast<int>(MixMode::Black));
}

void clsplot1::writeFrom(std::string_view ts, Point start) {
    if (isWithinReach(start))
        surface().text({start.x, start.y - 0.8 * surface().textHeight()}, ts);
}

void clsplot1::ptext(std::string_view ts, double X, double y, double height) {
    applyTextHeight(height);
    const Point start = twips({X, y});
    overBlankBox(ts, start, [&] { writeFrom(ts, start); });
}

void clsplot1::ptextR(std::string_view ts, double X, double y, double ang, double height,
                      std::string_view FontName) {
    applyTextHeight(height);
    const Font& current = surface().font;
    const Font turned{FontName.empty() ? current.name : std::string(FontName),
                      std::nearbyint(current.size), current.bold};
    const Point start = twips({X, y});
    overBlankBox(ts, start, [&] {
        if (isWithinReach(start) && std::isfinite(ang))
            surface().rotatedText(start, ts, ang, turned);
    });
}

void clsplot1::ptextC(std::string_view ts, double Sx, double Lx, double y, double height) {
    applyTextHeight(height);
    // The middle is taken in user values, and half the text width comes off in twips after
    // mapping.
    const Point start{cx(Sx + (Lx - Sx) / 2) - surface().textWidth(ts) / 2, cy(y)};
    overBlankBox(ts, start, [&] { writeFrom(ts, start); });
}

void clsplot1::pvtext(std::string_view t, double X, double y, double Space, int /*hanmode*/,
                      double height) {
    // Ends only because takeCharacter shortens `t`. Each place is counted from (X, y), and the pen
    // stays at the last character.
    for (int i = 0; !t.empty(); ++i) {
        pmovemmto(X, 0, y, Space * i);
        ptext(takeCharacter(t), penX, penY, toInt16(height - 1));
    }
}

void clsplot1::pvalue(double v, double X, double y, int n, int f, double height) {
    ptext(FmtNum(v, n, f), X, y, height);
}

void clsplot1::pformvalue(double v, double X, double y, std::string_view fmt, double height) {
    if (height != 0 && height != curTh)
        applyTextHeight(height);
    const std::string s = formatByPattern(v, fmt);
    const Point start = twips({X, y});
    // Blanks in white on the screen too, and leaves the mix mode alone, unlike overBlankBox.
    if (clearMode)
        blankBehind(s, start, kWhite);
    writeFrom(s, start);
}

} // namespace pelmik
