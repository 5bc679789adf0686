#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QPrinter>
#include <QRectF>

namespace pelmik {

struct PdfWord {
    std::string text;
    QRectF place; ///< Millimetres from the top left corner of the sheet.
};

using PdfPage = std::vector<PdfWord>;

/// The words of each page, as pdftotext finds them.
std::vector<PdfPage> readPdf(const std::string& path);

/// The bounds of the ink within `area` of the first page, as pdftoppm draws it. Both are in
/// millimetres from the top left corner of the sheet.
QRectF inkOnPdf(const std::string& path, const QRectF& area);

std::unique_ptr<QPrinter> pdfPrinter(const std::string& path);

} // namespace pelmik
