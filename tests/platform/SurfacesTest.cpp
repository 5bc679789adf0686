/*
 * Draws on real output and judges the result by what can be seen. The screen tests plot into a
 * PictureBox, grab it as an image and compare its pixels with shapes built from Qt's own paths, or
 * with other pictures. The paper tests print through pdfPrinter to a PDF in a Scratch folder, and
 * once print has returned they read the words back with readPdf, in points or millimetres. A
 * clsplot1 is bound by pinitialize to the surface it draws on.
 */
#include <QPainterPath>

#include "platform/desktop/PictureBox.h"
#include "platform/desktop/Printer.h"
#include "plotter/clsplot1.h"
#include "tests/support/Pdf.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/Scratch.h"

namespace pelmik {
namespace {

using testing::SizeIs;

/// A plotter whose user units are the pixels of a real picture box.
class ScreenSurface : public testing::Test {
protected:
    ScreenSurface() {
        box.resize(200, 200);
        plotter.pinitialize(0, 0, 1, 1, kOnScreen, box.surface());
        // Both axes put 56.7 user units on 15 mm, or 3.78 to the millimetre. That is the number of
        // pixels in a millimetre at 96 dots per inch, so one unit is one pixel.
        plotter.pwindow(0, 0, 15, 56.7, 0, 0, 15, 56.7, 0);
    }

    QImage picture() { return box.grab().toImage(); }

    /// The bounds of all that is not white.
    QRect ink() {
        const QImage image = picture();
        QRect bounds;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != Qt::white)
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }

    /// Red inside `shape` and white outside it, two pixels either side of its rim apart.
    void expectFilled(const QPainterPath& shape) {
        const QImage image = picture();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The square reaches two pixels out from (x, y) on each side. A pixel is judged
                // only if the whole square lies on one side of the rim, so smoothing and rounding
                // at the edge go unchecked.
                const QRectF around(x - 2, y - 2, 5, 5);
                if (shape.contains(around)) {
                    ASSERT_EQ(image.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
                } else if (!shape.intersects(around)) {
                    ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
                }
            }
        }
    }

    RecordingHost host;
    PictureBox box;
    clsplot1 plotter;
};

TEST_F(ScreenSurface, FillsPolygonsWithUprightAndLevelSides) {
    const std::vector<Point> polygons[] = {{{20, 20}, {180, 20}, {180, 150}, {20, 150}},
                                           {{100, 10}, {190, 100}, {100, 190}, {10, 100}},
                                           {{30, 30}, {30, 170}, {170, 170}}};
    for (const std::vector<Point>& corners : polygons) {
        plotter.Clear();
        plotter.pFillPoly(corners, 0x0000FF);
        QPolygonF outline;
        for (const Point corner : corners)
            outline << QPointF(corner.x, corner.y);
        QPainterPath shape;
        shape.addPolygon(outline);
        shape.closeSubpath();
        expectFilled(shape);
    }
}

TEST_F(ScreenSurface, FillsATurnedEllipse) {
    plotter.pFillEllipse(100, 100, 80, 30, 0.5, 0x0000FF);
    QPainterPath level;
    level.addEllipse(QPointF(), 80, 40);
    QPainterPath shape;
    // The half axes are 80 and 80 × 0.5 = 40. Qt turns the points first and moves them to (100,
    // 100) after. As y grows downwards, -30 turns counterclockwise, by the 30 degrees given to
    // pFillEllipse.
    shape.addPolygon(level.toFillPolygon(QTransform().translate(100, 100).rotate(-30)));
    expectFilled(shape);
}

TEST_F(ScreenSurface, TurnsTextAndArcsCounterclockwise) {
    plotter.ptextR("경도 127-00", 50, 150, 90, 12); // Eleven columns of 8 pixels.
    // Turned by 90 degrees, the text climbs 88 pixels from y 150 to about 62.
    EXPECT_TRUE(QRect(50, 60, 21, 91).contains(ink()));
    EXPECT_GT(ink().height(), 80);

    plotter.Clear();
    // From -90 to 0 runs the quarter below and to the right of the centre. The equal angles
    // further down mean a whole circle, 2 × 50 + 1 pixels wide, which covers this arc, so no Clear
    // is needed between them.
    plotter.pcircle(100, 100, 50, -90, 0, 1);
    EXPECT_TRUE(QRect(99, 99, 53, 53).contains(ink()));
    EXPECT_GE(ink().width(), 50);

    plotter.pcircle(100, 100, 50, 0, 0, 1);
    EXPECT_NEAR(ink().width(), 101, 1);
}

TEST_F(ScreenSurface, MixesColoursInAllSixteenWays) {
    constexpr Color pen = 0x00CCCC;
    constexpr Color ground = 0x00AAAA;
    for (int mode = 1; mode <= 16; ++mode) {
        plotter.pFillBox(0, 0, 200, 200, ground);
        // pline takes its colour and mode from the surface's paint, so both are set once the
        // ground is laid. For mode 7, 0xCC xor 0xAA is 0x66, which is (7 - 1) × 0x11.
        box.surface().paint.foreColor = pen;
        box.surface().paint.drawMode = MixMode{mode};
        plotter.pline(0, 100, 200, 100, 5);
        // 0xC and 0xA hold each pair of bits once, so the result spells the mode's truth table.
        EXPECT_EQ(picture().pixelColor(100, 100).red(), (mode - 1) * 0x11) << mode;
    }
}

TEST_F(ScreenSurface, DrawsATextInItsOwnFontWhateverCameBefore) {
    const auto pictureOf = [](std::initializer_list<Font> fonts) {
        PictureBox fresh;
        fresh.resize(200, 50);
        for (const Font& font : fonts) {
            fresh.surface().erase();
            fresh.surface().font = font;
            fresh.surface().text({0, 0}, "측점 No-1");
        }
        return fresh.grab().toImage();
    };
    const Font plain;
    const Font others[] = {{.name = "바탕"},        {.size = 20},
                           {.bold = true},          {.italic = true},
                           {.strikethrough = true}, {.underline = true}};
    for (const Font& other : others) {
        SCOPED_TRACE(&other - others);
        // Without this difference, the two equalities below would hold even if the font were
        // ignored.
        EXPECT_NE(pictureOf({other}), pictureOf({plain}));
        EXPECT_EQ(pictureOf({plain, other}), pictureOf({other}));
        EXPECT_EQ(pictureOf({other, plain}), pictureOf({plain}));
    }
}

TEST(PrinterSurface, DrawsATextInItsOwnFontWhateverCameBefore) {
    const Scratch scratch;
    Printer printer;
    printer.use(pdfPrinter(scratch.path("a.pdf")));
    printer.print([](Surface& paper) {
        paper.text({1000, 1000}, "첫째");
        paper.font.size = 20;
        paper.text({1000, 2000}, "둘째");
        // The font given here serves this text alone: the next one is back at the 20 points of
        // paper.font.
        paper.rotatedText({1000, 3000}, "셋째", 0, {.size = 7});
        paper.text({1000, 4000}, "넷째");
    });
    const PdfPage page = readPdf(scratch.path("a.pdf")).at(0);
    std::vector<double> points; // A syllable is as wide as its font is high.
    for (const PdfWord& word : page)
        points.push_back(word.place.width() / 2 * 72 / 25.4);
    EXPECT_THAT(points, testing::Pointwise(testing::DoubleNear(0.2), {10.0, 20.0, 7.0, 20.0}));
}

TEST(PrinterSurface, DeliversEveryPageAndNoEmptyDocument) {
    const Scratch scratch;
    Printer printer;
    printer.use(pdfPrinter(scratch.path("a.pdf")));
    clsplot1 plotter;
    printer.print([&](Surface& paper) {
        plotter.pinitialize(0, 0, 1, 1, kOnPrinter, paper);
        // Clearing and ending a plot without drawing puts nothing on paper, so no file may appear.
        plotter.Clear();
        plotter.EndPlot();
    });
    EXPECT_FALSE(scratch.has("a.pdf"));

    printer.print([&](Surface& paper) {
        plotter.pinitialize(0, 0, 1, 1, kOnPrinter, paper);
        plotter.ptext("첫째", 150, 200, 10);
        plotter.SkipPage1();
        plotter.ptext("둘째", 150, 200, 10);
        plotter.SkipPage();
        plotter.ptext("셋째", 150, 200, 10);
        plotter.EndPlot();
    });
    const std::vector<PdfPage> pages = readPdf(scratch.path("a.pdf"));
    ASSERT_THAT(pages, SizeIs(3));
    // A position or scale lost at a page turn would show on the last page. Two syllables of 10
    // points are 20 points wide, or 7.06 mm.
    const PdfWord& word = pages[2].at(0);
    EXPECT_EQ(word.text, "셋째");
    EXPECT_NEAR(word.place.left(), 150, 0.1);
    EXPECT_NEAR(word.place.width(), 2 * 10 * 25.4 / 72, 0.1);
}

} // namespace
} // namespace pelmik
