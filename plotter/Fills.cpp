#include <algorithm>
#include <cmath>

#include "geodesy/PelmikSub/Coordinates.h"
#include "plotter/clsplot1.h"

namespace pelmik {
namespace {

/// Paints in one solid colour while it lives, and then puts the Surface's paint back.
class SolidPaint {
public:
    SolidPaint(Surface& surface, Color color, MixMode mode = MixMode::Copy)
        : paint_(surface.paint), saved_(paint_) {
        paint_.foreColor = paint_.fillColor = color;
        paint_.solidFill = true;
        paint_.drawMode = mode;
    }
    ~SolidPaint() { paint_ = saved_; }
    SolidPaint(const SolidPaint&) = delete;
    SolidPaint& operator=(const SolidPaint&) = delete;

private:
    Paint& paint_;
    Paint saved_;
};

} // namespace

void clsplot1::pfill(double x1, double y1, double x2, double y2, Color color) {
    pFillBox(x1, y1, x2, y2, color);
}

void clsplot1::pFillBox(double x1, double y1, double x2, double y2, Color color) {
    const SolidPaint solid(surface(), color);
    const Point corner = twips({x1, y1});
    const Point opposite = twips({x2, y2});
    if (isWithinReach(corner) && isWithinReach(opposite))
        surface().filledBox(corner, opposite, color);
}

void clsplot1::pFillCircle(double X, double y, double r, Color color) {
    const SolidPaint solid(surface(), color);
    drawCircle(twips({X, y}), radiusInTwips(r), std::nullopt);
}

void clsplot1::pFillEllipse(double X, double y, double r, double ang, double e, Color color) {
    constexpr int kTriangles = 24;
    const SolidPaint solid(surface(), color);
    const double a = d2r * ang;
    const auto rim = [&](int i) {
        const double t = d2r * 360 * i / kTriangles;
        const double ex = r * std::cos(t);
        const double ey = e * r * std::sin(t);
        const double u = ex * std::cos(a) + ey * std::sin(a);
        const double v = -ex * std::sin(a) + ey * std::cos(a);
        return Point{X + u, y + v * xScale / yScale};
    };
    for (int i = 1; i <= kTriangles; ++i)
        pFillTri(rim(i - 1), rim(i), {X, y});
}

void clsplot1::pFillPoly(std::span<const Point> corners, Color color) {
    const SolidPaint solid(surface(), color, color == kBlack ? MixMode::Black : MixMode::Copy);
    const auto n = static_cast<double>(corners.size());
    Point sum;
    for (const Point corner : corners)
        sum = {sum.x + corner.x, sum.y + corner.y};
    for (std::size_t i = 0; i < corners.size(); ++i)
        pFillTri(corners[i], corners[(i + 1) % corners.size()], {sum.x / n, sum.y / n});
}

/// Strokes parallel to the edge P1-P2, each wider than the last, so that their number grows only
/// with the square root of the height. They are finest along that edge, which is the shape's rim.
void clsplot1::pFillTri(Point P1, Point P2, Point P3) {
    Surface& out = surface();
    out.drawWidth = 1;
    const Point T1 = twips(P1);
    const Point T2 = twips(P2);
    const Point T3 = twips(P3);
    if (!isWithinReach(T1) || !isWithinReach(T2) || !isWithinReach(T3) ||
        DistAngle(T1, T2).dist == 0)
        return;

    pline(P1.x, P1.y, P2.x, P2.y, 1);
    pline(P2.x, P2.y, P3.x, P3.y, 1);
    pline(P3.x, P3.y, P1.x, P1.y, 1);

    // Under one screen pixel of 15 twips, so that neighbouring strokes overlap.
    const double step = outport == kOnPrinter ? out.twipsPerPixel() : 11;
    const auto [ang, dist] = PerpFoot(T1, T2, T3);
    double covered = 0;
    for (int k = 0; covered <= dist; ++k) {
        const int w = std::max(k, 1);
        const double d = w * step;
        const auto [a, b] = pFillTriSpan(T1, T2, T3, covered, ang);
        out.drawWidth = w + 1;
        out.line(PolarPoint(a, ang, d / 2), PolarPoint(b, ang, d / 2), out.paint.foreColor);
        covered += d;
    }
    out.drawWidth = 1;
}

/// Where the parallel to T1-T2 at the distance `d` cuts the other two sides.
clsplot1::Span clsplot1::pFillTriSpan(Point T1, Point T2, Point T3, double d, double ang) {
    const Point Q1 = PolarPoint(T1, ang, d);
    const Point Q2 = PolarPoint(T2, ang, d);
    return {LineCross(T1, T3, Q1, Q2).value_or(Q1), LineCross(T2, T3, Q1, Q2).value_or(Q2)};
}

} // namespace pelmik
