/*
 * Draws shapes and text with a QPainter and measures text, converting positions with dots() on the
 * way in and sizes with twips() on the way out. Shapes get their painter from shapePainter and
 * text from textPainter; these set pen and composition mode afresh, so neither inherits them from
 * the call before. The brush is not reset there, so whoever sets one must clear it. Drawing and
 * measuring share realFont, which keeps the last font built.
 */
#include "platform/desktop/PainterSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainterPath>

#include "platform/desktop/Appearance.h"

namespace pelmik {
namespace {

/// The modes that ignore the colour already there need no mixing: they only choose a colour.
QPainter::CompositionMode compositionOf(MixMode mode) {
    // Belongs with mixed(): a mode that has its own case there falls to the default here, and the
    // other way round.
    switch (mode) {
    case MixMode::NotPenOrDestination:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case MixMode::DestinationNotPen:
        return QPainter::RasterOp_NotSourceAndDestination;
    case MixMode::PenNotDestination:
        return QPainter::RasterOp_SourceAndNotDestination;
    case MixMode::Invert:
        return QPainter::RasterOp_NotDestination;
    case MixMode::Xor:
        // A second drawing undoes the first: pen 0x0F on ground 0xFF gives 0xF0, and the same pen
        // again gives 0xFF.
        return QPainter::RasterOp_SourceXorDestination;
    case MixMode::NotBoth:
        return QPainter::RasterOp_NotSourceOrNotDestination;
    case MixMode::Both:
        return QPainter::RasterOp_SourceAndDestination;
    case MixMode::NotXor:
        return QPainter::RasterOp_NotSourceXorDestination;
    case MixMode::DestinationOrNotPen:
        return QPainter::RasterOp_NotSourceOrDestination;
    case MixMode::PenOrNotDestination:
        return QPainter::RasterOp_SourceOrNotDestination;
    case MixMode::Either:
        return QPainter::RasterOp_SourceOrDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

// fmod keeps the sign, so -pi/2 gives -90, but a full turn gives 0.
double degrees(double radians) {
    return std::fmod(radians, 2 * std::numbers::pi) * 180 / std::numbers::pi;
}

} // namespace

void PainterSurface::line(Point from, Point to, Color color) {
    QPainter& out = shapePainter(color);
    // A line without length must still leave a mark, and the round cap makes the point a dot as
    // wide as the pen.
    if (dots(from) == dots(to))
        out.drawPoint(dots(from));
    else
        out.drawLine(dots(from), dots(to));
}

void PainterSurface::box(Point corner, Point opposite) {
    shapePainter(paint.foreColor).drawRect(QRectF(dots(corner), dots(opposite)).normalized());
}

void PainterSurface::filledBox(Point corner, Point opposite, Color color) {
    shapePainter(color).fillRect(QRectF(dots(corner), dots(opposite)).normalized(), mixed(color));
}

void PainterSurface::circle(Point centre, double radius, std::optional<Arc> arc) {
    QPainter& out = shapePainter(paint.foreColor);
    const QPointF reach = dots({radius, radius});
    const QRectF bounds(dots(centre) - reach, dots(centre) + reach);
    if (arc) {
        const double sweep = arc->end - arc->start;
        // Tested in radians, because degrees() would turn a full circle into 0.
        const bool isWhole = std::abs(sweep) >= 2 * std::numbers::pi;
        QPainterPath path;
        // Without this move, arcTo would first draw a line from the path's origin to the start of
        // the arc. Adding 360 makes the sweep run counter-clockwise: from 270 to 90 degrees the
        // difference is -180, which becomes 180.
        path.arcMoveTo(bounds, degrees(arc->start));
        path.arcTo(bounds, degrees(arc->start),
                   isWhole ? 360 : std::fmod(degrees(sweep) + 360, 360));
        out.drawPath(path);
        return;
    }
    if (paint.solidFill)
        out.setBrush(mixed(paint.fillColor));
    out.drawEllipse(bounds);
    // A brush left behind would fill the next box or arc, which are outlines.
    out.setBrush(Qt::NoBrush);
}

void PainterSurface::text(Point corner, std::string_view s) {
    const RealFont& real = realFont(font);
    // Qt places text by its baseline, so the ascent is added to make `corner` the top left.
    textPainter(real.font).drawText(dots(corner) + QPointF(0, real.metrics.ascent()),
                                    QString::fromUtf8(s));
}

void PainterSurface::rotatedText(Point corner, std::string_view s, double degrees,
                                 const Font& turned) {
    const RealFont& real = realFont(turned);
    QPainter& out = textPainter(real.font);
    out.save();
    // Moving before turning makes the text rotate about its corner. Qt turns clockwise for
    // positive angles, hence the minus below.
    out.translate(dots(corner));
    out.rotate(-degrees);
    out.drawText(QPointF(0, real.metrics.ascent()), QString::fromUtf8(s));
    out.restore();
}

double PainterSurface::textWidth(std::string_view s) {
    const QString unicode = QString::fromUtf8(s);
    const QFontMetricsF& metrics = realFont(font).metrics;
    // A single character needs no layout, and pages are measured character by character.
    return twips(unicode.size() == 1 ? metrics.horizontalAdvance(unicode.front())
                                     : metrics.horizontalAdvance(unicode));
}

double PainterSurface::textHeight() {
    return twips(realFont(font).metrics.height());
}

QColor PainterSurface::toQColor(Color color) {
    // Red is the lowest byte: 0xFF8040 has red 0x40, green 0x80 and blue 0xFF.
    const auto byte = [color](int index) { return static_cast<int>(color >> 8 * index & 0xFF); };
    return {byte(0), byte(1), byte(2)};
}

QColor PainterSurface::mixed(Color color) const {
    switch (paint.drawMode) {
    case MixMode::Black:
        return Qt::black;
    case MixMode::White:
        return Qt::white;
    case MixMode::NotPen:
        // The inverted top byte does no harm, since toQColor reads just the lower three.
        return toQColor(~color);
    case MixMode::Keep:
        return Qt::transparent;
    default:
        return toQColor(color);
    }
}

QPainter& PainterSurface::shapePainter(Color color) {
    // On paper the composition mode is left alone, so a shape there gets the colour from mixed()
    // but does not combine with the ground.
    QPainter& out = painter();
    if (!medium_.isPaper)
        out.setCompositionMode(compositionOf(paint.drawMode));
    out.setPen(QPen(mixed(color), dots(drawWidth * twipsPerPixel()), Qt::SolidLine, Qt::RoundCap,
                    Qt::RoundJoin));
    return out;
}

QPainter& PainterSurface::textPainter(const QFont& face) {
    QPainter& out = painter();
    // A shape may have left a raster operation set, and text ignores the draw mode.
    if (!medium_.isPaper)
        out.setCompositionMode(QPainter::CompositionMode_SourceOver);
    out.setPen(toQColor(paint.foreColor));
    out.setFont(face);
    return out;
}

// The reference holds until the next call with a different font, which replaces the one entry.
const PainterSurface::RealFont& PainterSurface::realFont(const Font& asked) {
    if (lastFont_ && lastFont_->asked == asked)
        return *lastFont_;

    // Sized in the painter's own dots, the font measures the same before a document has begun.
    constexpr double kLargestPoints = 720;
    QFont face = koreanFont(asked.name);
    // A point is 1/72 inch, so 12 points at 96 dots per inch give 16. The lower clamp keeps a size
    // of 0 from reaching setPixelSize, which needs a positive number.
    face.setPixelSize(
        qRound(std::clamp(asked.size, 1.0, kLargestPoints) * medium_.dotsPerInch / 72));
    face.setBold(asked.bold);
    face.setItalic(asked.italic);
    face.setStrikeOut(asked.strikethrough);
    face.setUnderline(asked.underline);
    // Must follow koreanFont, whose own hinting preference it overrides.
    if (medium_.isPaper)
        face.setHintingPreference(QFont::PreferNoHinting);
    return lastFont_.emplace(RealFont{asked, face, QFontMetricsF(face)});
}

} // namespace pelmik
