#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "geodesy/genSub/PlaneGeometry.h"

namespace pelmik {

inline constexpr double kTwipsPerMillimetre = 56.7;

/// red + 256 × green + 65536 × blue
using Color = std::uint32_t;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

/// How the pen's colour P and the colour D already there give the new one.
enum class MixMode {
    Black = 1,
    NotPenOrDestination, ///< ~(P | D)
    DestinationNotPen,   ///< ~P & D
    NotPen,              ///< ~P
    PenNotDestination,   ///< P & ~D
    Invert,              ///< ~D
    Xor,                 ///< P ^ D
    NotBoth,             ///< ~(P & D)
    Both,                ///< P & D
    NotXor,              ///< ~(P ^ D)
    Keep,                ///< D
    DestinationOrNotPen, ///< ~P | D
    Copy,                ///< P
    PenOrNotDestination, ///< P | ~D
    Either,              ///< P | D
    White,
};

struct Font {
    std::string name = "굴림체";
    double size = 10; ///< Points.
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool underline = false;

    bool operator==(const Font&) const = default;
};

struct Paint {
    Color foreColor = kBlack;
    Color backColor = kWhite;
    Color fillColor = kBlack;
    bool solidFill = false;           ///< Whether full circles are filled.
    MixMode drawMode = MixMode::Copy; ///< For lines and shapes; text is always copied.

    bool operator==(const Paint&) const = default;
};

/// Radians from the x direction, counterclockwise as seen.
struct Arc {
    double start = 0;
    double end = 0;
};

enum class Orientation { Portrait = 1, Landscape };

/// What the plotter needs of a screen or a printer. Positions and lengths are in twips from the
/// top left corner, y downwards. Every operation uses the settings as they are at that moment.
class Surface {
public:
    virtual ~Surface() = default;

    Paint paint;
    int drawWidth = 1; ///< Pixels.
    Font font;

    virtual void line(Point from, Point to, Color color) = 0;
    virtual void box(Point corner, Point opposite) = 0;
    virtual void filledBox(Point corner, Point opposite, Color color) = 0;
    virtual void circle(Point centre, double radius, std::optional<Arc> arc) = 0;

    /// Writes `s` with the top left corner of its cell at `corner`.
    virtual void text(Point corner, std::string_view s) = 0;

    /// As text(), but in the font `turned`, and turned counterclockwise about `corner`.
    virtual void rotatedText(Point corner, std::string_view s, double degrees,
                             const Font& turned) = 0;

    virtual double textWidth(std::string_view s) = 0;
    virtual double textHeight() = 0;
    virtual double twipsPerPixel() const = 0;

    /// The bottom right corner of the area that can be drawn on.
    virtual Point extent() const = 0;

    virtual bool printerHasColor() const = 0;

    // A screen has no pages, and paper cannot be erased: what does not apply does nothing.
    virtual void erase() {}
    virtual void newPage() {}
    virtual void endDocument() {}
    virtual void setOrientation(Orientation) {}
};

} // namespace pelmik
