#pragma once

#include <optional>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include "plotter/Surface.h"

namespace pelmik {

/// The drawing code that screen and paper share.
class PainterSurface : public Surface {
public:
    void line(Point from, Point to, Color color) override;
    void box(Point corner, Point opposite) override;
    void filledBox(Point corner, Point opposite, Color color) override;
    void circle(Point centre, double radius, std::optional<Arc> arc) override;
    void text(Point corner, std::string_view s) override;
    void rotatedText(Point corner, std::string_view s, double degrees, const Font& turned) override;
    double textWidth(std::string_view s) override;
    double textHeight() override;
    double twipsPerPixel() const override { return kTwipsPerInch / medium_.pixelsPerInch; }

protected:
    static constexpr double kTwipsPerInch = 1440;

    struct Medium {
        double dotsPerInch;   ///< The painter's unit.
        double pixelsPerInch; ///< The unit of drawWidth.
        bool isPaper;         ///< Ink cannot be mixed with what is there, and needs no hinting.
    };

    explicit PainterSurface(Medium medium) : medium_(medium) {}

    static QColor toQColor(Color color);

    /// A painter that is ready to draw.
    virtual QPainter& painter() = 0;

private:
    struct RealFont {
        Font asked;
        QFont font;
        QFontMetricsF metrics;
    };

    double dots(double twips) const { return twips * medium_.dotsPerInch / kTwipsPerInch; }
    double twips(double dots) const { return dots * kTwipsPerInch / medium_.dotsPerInch; }
    QPointF dots(Point twips) const { return {dots(twips.x), dots(twips.y)}; }

    QColor mixed(Color color) const;
    QPainter& shapePainter(Color color);
    QPainter& textPainter(const QFont& face);
    const RealFont& realFont(const Font& asked);

    Medium medium_;
    std::optional<RealFont> lastFont_;
};

} // namespace pelmik
