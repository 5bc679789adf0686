#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "plotter/Surface.h"

namespace pelmik {

/// The output kinds of clsplot1::pinitialize.
inline constexpr int kOnPrinter = 1;
inline constexpr int kOnScreen = 2;

/// A pen plotter on a Surface.
///
/// The caller draws in its own units. The window (pwindow) maps them onto paper millimetres, and
/// the origin and enlargement (pinitialize) place that paper on the Surface:
///
///     user value -> paper mm -> (origin + enlargement × mm) × 56.7 twips
///
/// Paper y grows downwards. Angles are in degrees, text heights in points before enlargement.
/// A thickness or a text height of 0 keeps the last one. A degenerate shape, or one that lies
/// absurdly far off the Surface, draws nothing. Drawing before pinitialize throws
/// std::logic_error, and what a Surface throws reaches the caller, except from pline.
class clsplot1 {
public:
    // ---- State and mapping (Mapping.cpp) ----

    double Curxs() const { return xScale; }
    double Curys() const { return yScale; }
    double LastX() const { return penX; }
    double LastY() const { return penY; }
    int pKind() const { return outport; }

    /// User values to twips.
    double cx(double X) const;
    double cy(double y) const;

    /// Binds the plotter to `obj1`, which must outlive its use, with millimetres as user units.
    /// An enlargement of 0 counts as 1.
    void pinitialize(double xorg1, double yorg1, double xnlg1, double ynlg1, int outport1,
                     Surface& obj1);

    /// Maps `xubot1`..`xutop` onto the paper positions `xbot1`..`xtop`, and y likewise. `mode` is 0
    /// for linear axes, plus 1 for a logarithmic y, plus 2 for a logarithmic x. An axis that cannot
    /// be mapped shows a message and keeps its scale.
    void pwindow(double xbot1, double xubot1, double xtop, double xutop, double ybot1,
                 double yubot1, double ytop, double yutop, int mode);

    // ---- Lines and marks (Lines.cpp) ----

    /// Green if `test`. A line that cannot be drawn is skipped, and the pen then stays.
    void pline(double x1, double y1, double x2, double y2, double Thick, bool test = false);
    void plineto(double x2, double y2, double Thick);
    void plinerelto(double ux, double uy, double Thick);
    void pmoveto(double X, double y);
    void pmoverelto(double ux, double uy);

    /// To the point `mx`, `my` paper millimetres from (X, y), towards growing user values.
    void pmovemmto(double X, double mx, double y, double my);
    void plinemmto(double X, double mx, double y, double my, double Thick);

    void pbox(double x1, double y1, double x2, double y2, double Thick);

    /// The arc from `a1` to `a2`, or for 0 and 0 the full circle. `r` is in user x units.
    void pcircle(double X, double y, double r, double a1, double a2, double th);

    /// Dashes of `l1` with gaps of `l2` paper millimetres.
    void pcircledot(double X, double y, double r, double a1, double a2, double th, double l1,
                    double l2);
    void plinedot(double x1, double y1, double x2, double y2, double Thick, double l1, double l2);

    /// A mark of `size` paper millimetres. `typ` is 0 for a circle, 1 a triangle, 2 a rectangle,
    /// 3 a plus, 4 a cross, 5 a triangle upside down. Returns the thickness that it was drawn with.
    double ticmark(double X, double y, double size, int typ, double Thick);

    /// An arrow head of length `L` on a base of width `w` about (X, y).
    void parrow(double X, double y, double L, double w, double ang1, double th);

    /// Sets the window, and rules it with main lines every `div` and sub lines every `div1`.
    void pgrid(double xbot1, double xubot1, double xtop, double xutop, double xdiv, double xdiv1,
               double ybot1, double yubot1, double ytop, double yutop, double ydiv, double ydiv1,
               int mode, Color maincolor, Color subcolor);

    // ---- Fills (Fills.cpp). They leave the Surface's colours and mix mode as they were. ----

    void pfill(double x1, double y1, double x2, double y2, Color color);
    void pFillBox(double x1, double y1, double x2, double y2, Color color);
    void pFillCircle(double X, double y, double r, Color color);

    /// Semi-axes `r` and `e` × `r` in user x units, the first turned counterclockwise by `ang`.
    void pFillEllipse(double X, double y, double r, double ang, double e, Color color);

    /// A fan of triangles about the mean of the corners.
    void pFillPoly(std::span<const Point> corners, Color color);

    // ---- Text (Texts.cpp) ----

    /// (X, y) is the start of the text, about on its baseline.
    void ptext(std::string_view ts, double X, double y, double height);

    /// Turned counterclockwise about (X, y), the top left corner of its cell. Its size is in whole
    /// points, and of the styles only bold applies.
    void ptextR(std::string_view ts, double X, double y, double ang, double height,
                std::string_view FontName = {});

    /// Centred between the x values `Sx` and `Lx`.
    void ptextC(std::string_view ts, double Sx, double Lx, double y, double height);

    /// A column of characters `Space` millimetres apart, one point smaller than `height`.
    void pvtext(std::string_view t, double X, double y, double Space, int hanmode, double height);

    /// `v` as FmtNum(v, n, f).
    void pvalue(double v, double X, double y, int n, int f, double height);

    /// `v` by a pattern of zeros such as "000.00".
    void pformvalue(double v, double X, double y, std::string_view fmt, double height);

    // ---- Device settings and pages (Device.cpp) ----

    void plwidth(double lw);
    void ptheight(double th);

    /// 1 blanks a box behind every text, 0 ends that.
    void pclear(int mode);

    /// Sets a MixMode by its number, but never Invert; on a colour printer 1 means Copy.
    void pfillMode(int mode);

    void ChangeFont(std::string_view FontName);

    /// `mode` 0 ends all styles; 1 is bold, 2 italic, 3 strikethrough and 4 underline, each
    /// switched on if `truefalse` begins with T.
    void ChangeFontStyle(int mode, std::string_view truefalse);

    /// `BackorFore` is 1 for the back colour, 2 for the fore colour. Only setBlackWhite(true)
    /// allows colours; until then every call makes the fore colour black.
    void ChangeColor(Color color, int BackorFore);
    void setBlackWhite(bool black);
    void setPrinterType(std::string_view t);
    void GetPrinterMode(bool flag);

    /// Up to 1 is portrait, above it landscape.
    void SetOrint(int orint);

    /// Asks the user to turn the printer's page.
    void ChangeOrint(int orient);

    /// Ends the printed document; the next drawing begins another.
    void SkipPage();

    /// A new page of the same document.
    void SkipPage1();

    void EndPlot();

    /// Erases the screen, or ends the printed document.
    void Clear();

private:
    struct Span {
        Point a;
        Point b;
    };

    Surface& surface() const;
    Point twips(Point user) const { return {cx(user.x), cy(user.y)}; }
    double radiusInTwips(double r) const { return avgNlg * kTwipsPerMillimetre * r * xScale; }
    static bool isWithinReach(Point twips);
    bool isLogX() const { return axisMode == 2 || axisMode == 3; }
    bool isLogY() const { return axisMode == 1 || axisMode == 3; }
    bool hasAxes() const { return axisMode >= 0 && axisMode <= 3; }
    double icx(double v) const;
    double icy(double v) const;

    void applyThickness(double Thick);
    bool stroke(Point from, Point to, Color color);
    Point offsetByMillimetres(Point from, Point mm) const;
    void strokeOffsets(Point from, std::initializer_list<Point> mm, double Thick);
    void drawCircle(Point centre, double radius, std::optional<Arc> arc);

    void pFillTri(Point P1, Point P2, Point P3);
    static Span pFillTriSpan(Point T1, Point T2, Point T3, double d, double ang);

    void applyTextHeight(double height);
    void blankBehind(std::string_view ts, Point start, Color color);
    void overBlankBox(std::string_view ts, Point start, auto write);
    void writeFrom(std::string_view ts, Point start);

    double penX = 0, penY = 0;
    int axisMode = 0;
    double xbot = 0, ybot = 0;     ///< Where the window starts on the paper,
    double xubot = 0, yubot = 0;   ///< and the user values there.
    double xScale = 1, yScale = 1; ///< Millimetres per user unit, or per decade.
    double curThick = 0;
    double curTh = 0;
    bool clearMode = false;
    double xorg = 0, yorg = 0;
    double xnlg = 1, ynlg = 1, avgNlg = 1;
    Surface* obj = nullptr;
    int outport = 0;
    int curOrient = 0;
    std::string curFontName;
    Color curBackColor = kBlack;
    Color curForeColor = kBlack;
    bool colorMode = false;
    bool colorPrinter = false;
};

} // namespace pelmik
