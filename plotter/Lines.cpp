/*
 * Draws lines, outlines, dashes, marks, arrows and grids given in user units. Straight strokes end
 * in stroke() and circles in drawCircle(), which drop what lies out of reach before the Surface
 * sees it. The pen position and `curThick` last from call to call, so relative moves and a
 * thickness of 0 depend on what ran before. Marks and straight dashes are sized in paper
 * millimetres, which offsetByMillimetres turns into user values. A grid sets the window first and
 * then rules each axis through GridLines.
 */
#include <algorithm>
#include <cmath>
#include <exception>

#include "geodesy/PelmikSub/Coordinates.h"
#include "geodesy/genSub/Numbers.h"
#include "plotter/clsplot1.h"

namespace pelmik {
namespace {

constexpr Color kTestGreen = 0x008000;

// A scale of 0 gives 1, so it does not cancel the millimetres that are multiplied by this.
double signOf(double scale) {
    return scale < 0 ? -1 : 1;
}

/// A step of 0 or a wild length would ask for strokes without end.
bool isCountable(double strokes) {
    // NaN and infinity fail here too. A negative count passes, but then countUpTo makes no calls
    // from 0 or 1.
    return strokes <= 100000;
}

/// Calls `action` for `first`, `first` + 1, ... as far as `bound`, unless that is uncountable.
void countUpTo(int first, double bound, auto action) {
    for (int i = first; isCountable(bound) && i <= bound; ++i)
        action(i);
}

/// Empty for the full circle.
std::optional<Arc> arcBetween(double a1, double a2) {
    // Takes in ranges that miss a full turn slightly, so 0 to 359 closes the circle, while 0 to
    // 350 stays an arc.
    if (std::abs(a2 - a1) > 358 && std::abs(a2 - a1) < 363)
        return std::nullopt;
    // Shifts by one turn at most: -90 becomes 270 and 450 becomes 90, while 360 itself stays.
    const auto normalised = [](double a) {
        return d2r * (a < 0 ? a + 360 : a > 360 ? a - 360 : a);
    };
    const Arc arc{normalised(a1), normalised(a2)};
    return arc.start == 0 && arc.end == 0 ? std::nullopt : std::optional(arc);
}

/// Lets a range that is an exact multiple of its step keep its last line.
constexpr double kCountSlack = 0.00001;

/// The lines of pgrid across one axis. `rule` draws the line at a user value.
template <typename Rule>
struct GridLines {
    clsplot1& plotter;
    Color maincolor;
    Color subcolor;
    // Gets the user value and the thickness, which is 2 for main lines and 1 for sub lines.
    Rule rule;

    void draw(bool logarithmic, double ubot, double utop, double div, double div1) const {
        // Sorting lets an axis run backwards, with `utop` below `ubot`. On a logarithmic axis a
        // lower end of 0 or less rules nothing.
        const auto [lo, hi] = std::minmax(ubot, utop);
        if (!logarithmic)
            linear(lo, hi, div, div1);
        else if (lo > 0)
            decades(lo, hi, div, div1);
    }

    // Sub lines leave out both borders, and main lines come last so that they cover any sub line
    // at the same value. From 0 to 10 with `div` 5 and `div1` 2, sub lines fall at 2, 4, 6 and 8,
    // then main lines at 0, 5 and 10.
    void linear(double lo, double hi, double div, double div1) const {
        plotter.ChangeColor(subcolor, 2);
        countUpTo(1, (hi - lo) / div1 + kCountSlack - 1, [&](int i) { rule(lo + i * div1, 1); });
        plotter.ChangeColor(maincolor, 2);
        countUpTo(0, (hi - lo) / div + kCountSlack, [&](int i) { rule(lo + i * div, 2); });
    }

    // The steps hold for the first decade and grow tenfold with each further one. From 1 to 100
    // with `div` 1, `nmain` is about 10, so main lines fall at about 1 to 9 and then 10 to 90.
    // Only whole decades are ruled: 1 to 500 also stops after the one that starts at 10.
    void decades(double lo, double hi, double div, double div1) const {
        const double nmain = 10 * lo / div + kCountSlack;
        const double nsub = 10 * lo / div1 + kCountSlack;
        countUpTo(0, Log10(hi / lo) + kCountSlack - 1, [&](int d) {
            const double dec = lo * std::pow(10, d);
            plotter.ChangeColor(maincolor, 2);
            rule(dec, 2);
            countUpTo(1, nmain - 1, [&](int j) { rule(j * (10 * dec / nmain), 2); });
            plotter.ChangeColor(subcolor, 2);
            // Counts from `dec`, not from 0, so the last steps can pass the decade's end. With
            // `lo` 1 and `div1` 0.5, step 19 would land near 10.5 and is left out.
            countUpTo(1, nsub - 1, [&](int j) {
                if (const double v = dec + j * (10 * dec / nsub); v <= 10 * dec)
                    rule(v, 1);
            });
        });
    }
};

// Deduces Rule from the lambda that pgrid passes, whose type has no name to write.
template <typename Rule>
GridLines(clsplot1&, Color, Color, Rule) -> GridLines<Rule>;

} // namespace

void clsplot1::pline(double x1, double y1, double x2, double y2, double Thick, bool test) {
    try {
        applyThickness(Thick);
        if (stroke({x1, y1}, {x2, y2}, test ? kTestGreen : surface().paint.foreColor))
            pmoveto(x2, y2);
    } catch (const std::exception&) {
        // One bad line must not cost the rest of a grid or an outline.
    }
}

void clsplot1::plineto(double x2, double y2, double Thick) {
    applyThickness(Thick);
    stroke({penX, penY}, {x2, y2}, surface().paint.foreColor);
    // Unlike pline, moves the pen even when the stroke was out of reach, so that the following
    // relative moves still start from the intended point.
    pmoveto(x2, y2);
}

void clsplot1::plinerelto(double ux, double uy, double Thick) {
    plineto(penX + ux, penY + uy, Thick);
}

void clsplot1::pmoveto(double X, double y) {
    penX = X;
    penY = y;
}

void clsplot1::pmoverelto(double ux, double uy) {
    pmoveto(penX + ux, penY + uy);
}

void clsplot1::pmovemmto(double X, double mx, double y, double my) {
    const Point target = offsetByMillimetres({X, y}, {mx, my});
    pmoveto(target.x, target.y);
}

void clsplot1::plinemmto(double X, double mx, double y, double my, double Thick) {
    const Point target = offsetByMillimetres({X, y}, {mx, my});
    plineto(toSingle(target.x), toSingle(target.y), Thick);
}

void clsplot1::pbox(double x1, double y1, double x2, double y2, double Thick) {
    applyThickness(Thick);
    plwidth(Thick);
    const Point corner = twips({x1, y1});
    const Point opposite = twips({x2, y2});
    if (isWithinReach(corner) && isWithinReach(opposite))
        surface().box(corner, opposite);
}

void clsplot1::pcircle(double X, double y, double r, double a1, double a2, double th) {
    applyThickness(th);
    drawCircle(twips({X, y}), radiusInTwips(r), arcBetween(a1, a2));
}

void clsplot1::pcircledot(double X, double y, double r, double a1, double a2, double th, double l1,
                          double l2) {
    applyThickness(th);
    const Point centre = twips({X, y});
    const double radius = std::abs(radiusInTwips(r));
    const Arc whole = arcBetween(a1, a2).value_or(Arc{0, d2r * 360});
    // Radians per paper millimetre. At an enlargement of 1, a radius of 567 twips is 10 mm, which
    // gives 0.1; dashes of 2 and gaps of 1 then repeat every 0.3 radians, and a full circle holds
    // 20 whole periods.
    const double anglePerMillimetre = avgNlg * kTwipsPerMillimetre / radius;
    const double period = (l1 + l2) * anglePerMillimetre;
    const double n = (whole.end - whole.start) / period;
    // The negated test also stops a NaN period.
    if (!(period > 0) || !isCountable(n))
        return;

    // Starts empty at the arc's start, so that if `n` is below 1 the closing piece after the loop
    // is the whole arc.
    Arc dash{whole.start, whole.start};
    countUpTo(1, n, [&](int i) {
        dash.start = whole.start + (i - 1) * period;
        dash.end = dash.start + l1 * anglePerMillimetre;
        drawCircle(centre, radius, dash);
    });
    drawCircle(centre, radius, Arc{dash.end, whole.end});
}

void clsplot1::plinedot(double x1, double y1, double x2, double y2, double Thick, double l1,
                        double l2) {
    applyThickness(Thick);
    // In millimetres towards growing user values, as the offsets count them.
    const double dx = signOf(xScale) * (cx(x2) - cx(x1)) / (kTwipsPerMillimetre * xnlg);
    const double dy = signOf(yScale) * (cy(y2) - cy(y1)) / (kTwipsPerMillimetre * ynlg);
    const double L = SafeSqr(dx * dx + dy * dy);
    const double n = L / (l1 + l2);
    if (!(n > 0) || !isCountable(n))
        return;

    // `L` cannot be 0 here, because the test above demands a positive `n`.
    const auto after = [=](double mm) { return Point{dx * mm / L, dy * mm / L}; };
    pline(x1, y1, x1, y1, Thick);
    // Each dash is measured from the first end, so rounding does not build up. A line of 10 mm
    // with `l1` 2 and `l2` 1 gets dashes at 0 to 2, 3 to 5 and 6 to 8, and leaves the pen at 9.
    countUpTo(1, n, [&](int i) {
        const double start = (i - 1) * (l1 + l2);
        strokeOffsets({x1, y1}, {after(start), after(start + l1)}, Thick);
        const Point next = after(start + l1 + l2);
        pmovemmto(x1, next.x, y1, next.y);
    });
}

double clsplot1::ticmark(double X, double y, double size, int typ, double Thick) {
    applyThickness(Thick);
    // A thickness of 0 stays 0 and so still means the last one.
    if (typ == 3 || typ == 4)
        Thick *= 1.4;
    const auto draw = [&](std::initializer_list<Point> mm) { strokeOffsets({X, y}, mm, Thick); };
    const double s = size;
    // Half widths: for a size of 4, `h` is 1.5 and `q` is 1.6, so the rectangle is 3 wide and 4
    // high, and the plus spans 3.2 both ways.
    const double h = toSingle(0.75 * s) / 2;
    const double q = toSingle(0.8 * s) / 2;

    switch (typ) {
    case 0:
        // radiusInTwips multiplies by `xScale`, so dividing by it here keeps the radius at half of
        // `size` in paper millimetres.
        pcircle(X, y, 0.5 * s / xScale, 0, 0, Thick);
        break;
    case 1:
        // The first corner is repeated at the end to close the outline.
        draw({{0, 0.7 * s}, {0.5 * s, -0.3 * s}, {-0.5 * s, -0.3 * s}, {0, 0.7 * s}});
        break;
    case 2:
        draw({{h, 0.5 * s}, {h, -0.5 * s}, {-h, -0.5 * s}, {-h, 0.5 * s}, {h, 0.5 * s}});
        break;
    case 3:
        draw({{0, q}, {0, -q}});
        draw({{-q, 0}, {q, 0}});
        break;
    case 4:
        draw({{q, 0.5 * s}, {-q, -0.5 * s}});
        draw({{-q, 0.5 * s}, {q, -0.5 * s}});
        break;
    case 5:
        draw({{0, -0.7 * s}, {-0.5 * s, 0.3 * s}, {0.5 * s, 0.3 * s}, {0, -0.7 * s}});
        break;
    }
    return Thick;
}

void clsplot1::parrow(double X, double y, double L, double w, double ang1, double th) {
    const double a = d2r * ang1;
    const Point tip{X + L * std::cos(a), y + L * std::sin(a)};
    // From 1 at one end of the base, which is a little askew, to -1 at the other.
    const auto onBase = [=](double f) {
        return Point{X - f * w / 2 * std::sin(a + 0.1), y + f * w / 2 * std::cos(a + 0.1)};
    };
    const auto draw = [&](Point from, Point to) { pline(from.x, from.y, to.x, to.y, th); };
    draw(tip, onBase(0));
    draw(onBase(1), onBase(-1));
    // With the centre stroke above, five strokes fan out from the tip. For `w` 6 these four meet
    // the base 2 and 1 units to either side of its middle. `thirds` must be a double, since
    // integer division would put them all at 0.
    for (const double thirds : {2, 1, -1, -2})
        draw(tip, onBase(thirds / 3));
}

void clsplot1::pgrid(double xbot1, double xubot1, double xtop, double xutop, double xdiv,
                     double xdiv1, double ybot1, double yubot1, double ytop, double yutop,
                     double ydiv, double ydiv1, int mode, Color maincolor, Color subcolor) {
    // Must come first: the rules below read `xubot` and `yubot`, and pline needs the new scales
    // and axis mode.
    pwindow(xbot1, xubot1, xtop, xutop, ybot1, yubot1, ytop, yutop, mode);
    if (!hasAxes())
        return;
    const auto vertical = [&](double v, double Thick) { pline(v, yubot, v, yutop, Thick); };
    const auto horizontal = [&](double v, double Thick) { pline(xubot, v, xutop, v, Thick); };
    GridLines{*this, maincolor, subcolor, vertical}.draw(isLogX(), xubot, xutop, xdiv, xdiv1);
    GridLines{*this, maincolor, subcolor, horizontal}.draw(isLogY(), yubot, yutop, ydiv, ydiv1);
}

void clsplot1::applyThickness(double Thick) {
    if (Thick != 0 && Thick != curThick) {
        // Comes before `curThick` is stored, so if it throws, the thickness does not count as
        // applied.
        plwidth(Thick);
        curThick = Thick;
    }
}

/// False if an end is out of reach.
bool clsplot1::stroke(Point from, Point to, Color color) {
    const Point start = twips(from);
    const Point end = twips(to);
    if (!isWithinReach(start) || !isWithinReach(end))
        return false;
    surface().line(start, end, color);
    return true;
}

// Adds the offset in twips and maps back, which also works on a logarithmic axis. With a negative
// `yScale`, a positive `mm.y` moves up the paper, where the user values grow.
Point clsplot1::offsetByMillimetres(Point from, Point mm) const {
    return {icx(cx(from.x) + signOf(xScale) * mm.x * xnlg * kTwipsPerMillimetre),
            icy(cy(from.y) + signOf(yScale) * mm.y * ynlg * kTwipsPerMillimetre)};
}

/// Moves to the first offset and draws through the others. Not by plinemmto: a longitude at single
/// precision can be millimetres off on the plot of a small survey, which would bend the marks.
void clsplot1::strokeOffsets(Point from, std::initializer_list<Point> mm, double Thick) {
    // Needs at least one offset. Each is measured from `from`, not from the point before it.
    pmovemmto(from.x, mm.begin()->x, from.y, mm.begin()->y);
    for (const Point offset : std::span(mm).subspan(1)) {
        const Point target = offsetByMillimetres(from, offset);
        plineto(target.x, target.y, Thick);
    }
}

/// `centre` and `radius` are in twips.
void clsplot1::drawCircle(Point centre, double radius, std::optional<Arc> arc) {
    const bool hasAngles = !arc || std::isfinite(arc->end - arc->start);
    // The radius is negative when a scale or the enlargement is, hence the absolute value. Passing
    // it as a point applies the same limit to it and rejects NaN.
    if (radius != 0 && hasAngles && isWithinReach(centre) && isWithinReach({radius, radius}))
        surface().circle(centre, std::abs(radius), arc);
}

} // namespace pelmik
