/*
 * Paints sky, Earth and satellites into a pixmap at each resize and shows it as the label's
 * picture. resizeEvent lays the scene out in fractions of the widget's size and paints from back
 * to front: stars, then the Earth, then the dashed lines and satellites. Globe::place is the one
 * projection from latitude and longitude to the picture, so coasts, grid lines and station fit
 * together.
 */
#include "app/window/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <QPainter>
#include <QResource>

#include "geodesy/Declare/LineBuffer.h"
#include "geodesy/PelmikSub/Coordinates.h"

namespace pelmik {
namespace {

constexpr LatLon kFacing{24, 108};
constexpr LatLon kStation{37, 127.5};

/// The Earth as seen from far above kFacing.
struct Globe {
    QPointF centre;
    double radius;

    /// What lies on the far side is drawn on the rim.
    QPointF place(LatLon position) const {
        const double phi = position.lat * d2r;
        const double lambda = (position.lon - kFacing.lon) * d2r;
        const double tilt = kFacing.lat * d2r;
        const double ahead = std::cos(phi) * std::cos(lambda);
        // An orthographic view on a unit disc, with y growing downwards as in Qt. For kFacing
        // itself x is 0 and y is cos 24° sin 24° - sin 24° cos 24° = 0, the centre.
        const QPointF seen(std::cos(phi) * std::sin(lambda),
                           ahead * std::sin(tilt) - std::sin(phi) * std::cos(tilt));
        // The sum is the cosine of the angle between the position and kFacing: 1 at the centre, 0
        // on the rim, negative behind it.
        const bool hidden = ahead * std::cos(tilt) + std::sin(phi) * std::sin(tilt) < 0;
        return centre + seen * radius / (hidden ? std::hypot(seen.x(), seen.y()) : 1);
    }
};

void drawSky(QPainter& painter, QSizeF size) {
    painter.fillRect(QRectF({}, size), QColor(0x08, 0x16, 0x42));
    // The default seed repeats the same sequence, so on a resize the stars keep their relative
    // places.
    std::minstd_rand sameEveryTime;
    std::uniform_real_distribution<double> unit;
    painter.setPen(Qt::NoPen);
    for (int star = 0; star < 220; ++star) {
        // Braces fix the order of the two draws, x before y; in parentheses the order would be
        // unspecified.
        const QPointF position{unit(sameEveryTime) * size.width(),
                               unit(sameEveryTime) * size.height()};
        const double brightness = unit(sameEveryTime);
        // One draw sets both opacity and size: 0.5 gives an alpha of 135 and a radius of 0.85.
        painter.setBrush(QColor(255, 255, 255, qRound(50 + 170 * brightness)));
        painter.drawEllipse(position, 0.5 + 0.7 * brightness, 0.5 + 0.7 * brightness);
    }
}

void drawLand(QPainter& painter, const Globe& globe) {
    painter.setBrush(QColor(0x5E, 0x9E, 0x62));
    const std::string coasts = QResource(":/coasts.txt").uncompressedData().toStdString();
    QPolygonF coast;
    for (LineBuffer input(coasts); input.readLine();) {
        // A line with an asterisk closes the outline gathered so far. The last outline may have
        // none after it, hence the drawPolygon behind the loop.
        if (input.CurLine().starts_with('*')) {
            painter.drawPolygon(coast);
            coast.clear();
            continue;
        }
        input.SplitFields(100);
        for (std::size_t i = 1; !input.FldStr(i).empty(); i += 2)
            coast << globe.place({input.FldDbl(i), input.FldDbl(i + 1)});
    }
    painter.drawPolygon(coast);
}

void drawGraticule(QPainter& painter, const Globe& globe) {
    painter.setPen(QColor(255, 255, 255, 36));
    // One loop serves both families. As a longitude, line runs from 0 to 340; as a latitude, line
    // - 80 runs from -80 to 80, which is why parallels stop at 160. Doubling along takes a
    // parallel 180 degrees to each side of kFacing.
    for (double line = 0; line < 360; line += 20) {
        QPolygonF meridian;
        QPolygonF parallel;
        for (double along = -90; along <= 90; along += 2) {
            meridian << globe.place({along, line});
            parallel << globe.place({line - 80, kFacing.lon + 2 * along});
        }
        painter.drawPolyline(meridian);
        if (line <= 160)
            painter.drawPolyline(parallel);
    }
}

void drawEarth(QPainter& painter, const Globe& globe) {
    const double r = globe.radius;
    QRadialGradient air(globe.centre, 1.07 * r);
    // The glow starts at 0.92 * 1.07 = 0.98 radii, just inside the rim, and fades out at 1.07; the
    // disc painted next covers the rest.
    air.setStops({{0.92, QColor(120, 180, 255, 150)}, {1, QColor(120, 180, 255, 0)}});
    painter.setBrush(air);
    painter.drawEllipse(globe.centre, 1.07 * r, 1.07 * r);
    painter.setBrush(QColor(0x1F, 0x66, 0xC2));
    painter.drawEllipse(globe.centre, r, r);
    drawLand(painter, globe);
    drawGraticule(painter, globe);

    // The light sits above and to the right of the centre. Painted last, it shades land and grid
    // lines along with the sea.
    QRadialGradient daylight(globe.centre + QPointF(0.3, -0.3) * r, 1.45 * r);
    daylight.setStops(
        {{0, QColor(255, 255, 255, 50)}, {0.45, QColor(0, 8, 40, 0)}, {1, QColor(0, 8, 40, 210)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(daylight);
    painter.drawEllipse(globe.centre, r, r);
}

/// With its antenna towards `target`. `unit` is about a tenth of its span.
void drawSatellite(QPainter& painter, QPointF position, QPointF target, double unit) {
    painter.save();
    painter.translate(position);
    // angle() counts anticlockwise and rotate() clockwise, hence the minus. From here on the x
    // axis points at the target.
    painter.rotate(-QLineF(position, target).angle());
    painter.scale(unit, unit);
    painter.setPen(QPen(QColor(0xC9, 0xD6, 0xEE), 0.1));
    painter.drawLine(QLineF(0, -2, 0, 2));
    painter.setBrush(QColor(0x2B, 0x4F, 0xA8));
    for (const double cell : {-5.2, -4.0, -2.8, 1.6, 2.8, 4.0})
        painter.drawRect(QRectF(-0.9, cell, 1.8, 1.2));
    painter.setBrush(QColor(0xE9, 0xED, 0xF5));
    // Angles are in sixteenths of a degree: the left half of the circle, with its flat side
    // towards the target.
    painter.drawChord(QRectF(1, -0.9, 1.8, 1.8), 90 * 16, 180 * 16);
    painter.setBrush(QColor(0xD9, 0xAE, 0x48));
    painter.drawRoundedRect(QRectF(-1.3, -1, 2.4, 2), 0.25, 0.25);
    painter.restore();
}

} // namespace

void Backdrop::resizeEvent(QResizeEvent*) {
    // An empty size would give a null pixmap, on which nothing can be painted.
    if (size().isEmpty())
        return;
    // Sized in device pixels, while painting goes on in widget units: at a ratio of 2, 400 by 300
    // becomes 800 by 600.
    QPixmap picture(size() * devicePixelRatio());
    picture.setDevicePixelRatio(devicePixelRatio());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const auto at = [this](double x, double y) { return QPointF(x * width(), y * height()); };
    // The tighter side sets the radius: 1000 by 600 gives the smaller of 228 and 260.
    const Globe globe{at(0.3, 0.54), std::min(0.38 * height(), 0.26 * width())};
    const QPointF station = globe.place(kStation);
    drawSky(painter, size());
    drawEarth(painter, globe);
    for (const QPointF satellite :
         {at(0.64, 0.12), at(0.86, 0.28), at(0.89, 0.6), at(0.72, 0.83)}) {
        painter.setPen(QPen(QColor(0xFF, 0x3B, 0x30), globe.radius / 140, Qt::DashLine));
        painter.drawLine(station, satellite);
        drawSatellite(painter, satellite, station, globe.radius / 26);
    }
    painter.end();
    setPixmap(picture);
}

} // namespace pelmik
