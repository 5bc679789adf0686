#include "tests/support/Pdf.h"

#include <gtest/gtest.h>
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
            const QRectF place(QPointF(mm("xMin"), mm("yMin")), QPointF(mm("xMax"), mm("yMax")));
            pages.back().push_back({xml.readElementText().toStdString(), place});
        }
    }
    return pages;
}

std::unique_ptr<QPrinter> pdfPrinter(const std::string& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(path));
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

} // namespace pelmik
