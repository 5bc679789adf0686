/*
 * Lets tests look into printed PDFs with the help of command line tools. readPdf has pdftotext
 * list the words and their boxes as XML and sorts them into pages, while inkOnPdf has pdftoppm
 * draw part of a page and bounds its dark pixels. Both give millimetres, and both fail the running
 * test if the tool fails. pdfPrinter makes an A4 printer that writes such a file.
 */
#include "tests/support/Pdf.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QProcess>
#include <QXmlStreamReader>

namespace pelmik {

std::vector<PdfPage> readPdf(const std::string& path) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", QString::fromStdString(path), "-"});
    EXPECT_TRUE(pdftotext.waitForFinished() && pdftotext.exitCode() == 0) << path;

    std::vector<PdfPage> pages;
    for (QXmlStreamReader xml(pdftotext.readAll()); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto mm = [&xml](const char* name) {
            return xml.attributes().value(name).toDouble() * 25.4 / 72;
        };
        if (xml.name() == u"page") {
            pages.emplace_back();
        } else if (xml.name() == u"word") {
            // The attributes have to be taken first, since readElementText moves the reader on to
            // the end of the word.
            const QRectF place(QPointF(mm("xMin"), mm("yMin")), QPointF(mm("xMax"), mm("yMax")));
            pages.back().push_back({xml.readElementText().toStdString(), place});
        }
    }
    return pages;
}

QRectF inkOnPdf(const std::string& path, const QRectF& area) {
    constexpr int kDots = 20; // To the millimetre.
    const auto dots = [](double mm) { return QString::number(qRound(mm * kDots)); };
    QProcess pdftoppm;
    // 20 dots to the millimetre are 25.4 × 20 = 508 dots to the inch.
    pdftoppm.start("pdftoppm", {"-gray", "-singlefile", "-r", dots(25.4), "-x", dots(area.x()),
                                "-y", dots(area.y()), "-W", dots(area.width()), "-H",
                                dots(area.height()), QString::fromStdString(path)});
    EXPECT_TRUE(pdftoppm.waitForFinished() && pdftoppm.exitCode() == 0) << path;

    const QImage image = QImage::fromData(pdftoppm.readAll());
    QRectF ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A dot counts as ink from about half darkness on. Dot 30 of a row lies 30 / 20 = 1.5
            // mm to the right of the area's left edge.
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRectF(area.topLeft() + QPointF(x, y) / kDots, QSizeF(1, 1) / kDots);
        }
    }
    return ink;
}

std::unique_ptr<QPrinter> pdfPrinter(const std::string& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(path));
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

} // namespace pelmik
