/*
 * Keeps what drawing code sends to a Surface so that a test can compare it afterwards. Calls
 * arrive in twips, mm() divides them by kTwipsPerMillimetre, and the figures go into public
 * vectors in the order of the calls. Text is measured by a fixed cell rather than a real font, so
 * expected positions follow from the string alone.
 */
#pragma once

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "geodesy/genSub/Text.h"
#include "plotter/Surface.h"

namespace pelmik {

/// A line in millimetres on the Surface. Two are equal within a thousandth.
struct Stroke {
    double x1, y1, x2, y2;

    bool operator==(const Stroke& o) const {
        // The gaps at both ends are added: 0.0004 and 0.0005 make 0.0009 and count as equal, while
        // 0.0006 twice does not. A line drawn the other way round is a different stroke.
        return std::hypot(x1 - o.x1, y1 - o.y1) + std::hypot(x2 - o.x2, y2 - o.y2) < 1e-3;
    }
    friend std::ostream& operator<<(std::ostream& out, const Stroke& s) {
        return out << s.x1 << "," << s.y1 << " -> " << s.x2 << "," << s.y2;
    }
};

/// Notes what is drawn, in millimetres. A text cell is 5 mm high, and 2 mm wide for each column.
class RecordingSurface : public Surface {
public:
    struct Circle {
        Point centre;
        double radius;
        std::optional<Arc> arc;
        Paint paint;
    };

    struct Text {
        std::string s;
        Point corner;
        double degrees;
        Font font;
    };

    void line(Point from, Point to, Color color) override {
        strokes.push_back(mm(from, to));
        colors.push_back(color);
        widths.push_back(drawWidth);
    }
    void box(Point corner, Point opposite) override { boxes.push_back(mm(corner, opposite)); }
    void filledBox(Point corner, Point opposite, Color color) override {
        box(corner, opposite);
        // Lines and filled boxes share this vector and a plain box adds nothing to it, so its
        // indices match those of strokes or boxes only while a test does not mix them.
        colors.push_back(color);
    }
    void circle(Point centre, double radius, std::optional<Arc> arc) override {
        // The arc is kept as given. The paint is the one in force at this call; a later change
        // does not reach the record.
        circles.push_back({mm(centre), radius / kTwipsPerMillimetre, arc, paint});
    }
    void text(Point corner, std::string_view s) override { rotatedText(corner, s, 0, font); }
    void rotatedText(Point corner, std::string_view s, double degrees,
                     const Font& turned) override {
        texts.push_back({std::string(s), mm(corner), degrees, turned});
    }
    double textWidth(std::string_view s) override { return 2 * AnsiLen(s) * kTwipsPerMillimetre; }
    double textHeight() override { return 5 * kTwipsPerMillimetre; }
    double twipsPerPixel() const override { return 15; }
    Point extent() const override {
        return {paper.x * kTwipsPerMillimetre, paper.y * kTwipsPerMillimetre};
    }
    bool printerHasColor() const override { return true; }
    void erase() override { pageControl += "erase "; }
    void endDocument() override { pageControl += "end "; }
    void newPage() override { pageControl += "page "; }

    Point paper{210, 297};
    std::vector<Stroke> strokes;
    std::vector<Color> colors;
    std::vector<int> widths;
    std::vector<Stroke> boxes;
    std::vector<Circle> circles;
    std::vector<Text> texts;
    std::string pageControl;

private:
    static Point mm(Point p) { return {p.x / kTwipsPerMillimetre, p.y / kTwipsPerMillimetre}; }
    static Stroke mm(Point a, Point b) { return {mm(a).x, mm(a).y, mm(b).x, mm(b).y}; }
};

} // namespace pelmik
