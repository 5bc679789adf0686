#include "platform/desktop/Printer.h"

#include <stdexcept>
#include <utility>

#include <QPrintDialog>
#include <QPrinter>

#include "platform/desktop/Dialogs.h"
#include "platform/desktop/PainterSurface.h"
#include "platform/files/Files.h"

namespace pelmik {
namespace {

std::unique_ptr<QPrinter> defaultPrinter() {
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

bool acceptsInDialog(QPrinter& device) {
    QPrintDialog dialog(&device, dialogParent());
    // The choice serves every later job, and a page range would silently cut them all.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

/// The Surface of one job. Paper is asked for only when something is drawn on it.
class Paper : public PainterSurface {
public:
    explicit Paper(QPrinter& device)
        : PainterSurface({.dotsPerInch = kDotsPerInch, .pixelsPerInch = 300, .isPaper = true}),
          device_(device) {
        device_.setFullPage(true);
    }

    ~Paper() override {
        if (painter_.isActive())
            device_.abort();
    }

    Point extent() const override {
        const QRectF area = printableInches();
        return {area.width() * kTwipsPerInch, area.height() * kTwipsPerInch};
    }

    bool printerHasColor() const override { return device_.colorMode() == QPrinter::Color; }

    void newPage() override { ++pagesToTurn_; }

    void endDocument() override {
        // A second document would replace the first in the file, so there it is a further page.
        if (isFile())
            pagesToTurn_ = painter_.isActive() ? 1 : 0;
        else
            deliver();
    }

    void setOrientation(Orientation orientation) override {
        device_.setPageOrientation(orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                                        : QPageLayout::Landscape);
    }

    void deliver() {
        pagesToTurn_ = 0;
        if (painter_.isActive())
            check(painter_.end() && device_.printerState() != QPrinter::Error && !isFileCutShort());
    }

private:
    static constexpr double kDotsPerInch = 1200;

    bool isFile() const { return !device_.outputFileName().isEmpty(); }

    /// Qt does not notice a full disk, but a whole PDF file ends in a mark of its own.
    bool isFileCutShort() const {
        const std::string path = device_.outputFileName().toStdString();
        return FileStatus(path) == FileState::Exists &&
               readBytes(path).rfind("%%EOF") == std::string::npos;
    }

    QRectF printableInches() const {
        QPageLayout layout = device_.pageLayout();
        layout.setUnits(QPageLayout::Inch);
        // In inches the sheet's size would be rounded to two decimals.
        const QRectF inches(QPointF(),
                            device_.pageLayout().fullRect(QPageLayout::Point).size() / 72);
        return isFile() ? inches : inches.marginsRemoved(layout.minimumMargins());
    }

    void check(bool succeeded) const {
        if (!succeeded) {
            const QString name = isFile() ? device_.outputFileName() : device_.printerName();
            throw std::runtime_error(name.toStdString() + " 에 인쇄할 수 없습니다.");
        }
    }

    QPainter& painter() override {
        if (!painter_.isActive()) {
            check(painter_.begin(&device_));
            const double scale = device_.resolution() / kDotsPerInch;
            painter_.scale(scale, scale);
            painter_.translate(printableInches().topLeft() * kDotsPerInch);
        }
        for (; pagesToTurn_ > 0; --pagesToTurn_)
            check(device_.newPage());
        return painter_;
    }

    QPrinter& device_;
    QPainter painter_;
    int pagesToTurn_ = 0;
};

} // namespace

Printer::Printer() = default;
Printer::~Printer() = default;

void Printer::choose() {
    // The dialog changes its printer as the user goes along, so it gets a copy.
    std::unique_ptr<QPrinter> candidate = defaultPrinter();
    if (chosen_) {
        candidate->setPrinterName(chosen_->printerName());
        candidate->setOutputFileName(chosen_->outputFileName());
        candidate->setPageLayout(chosen_->pageLayout());
        candidate->setColorMode(chosen_->colorMode());
        candidate->setDuplex(chosen_->duplex());
    }
    if (acceptsInDialog(*candidate))
        use(std::move(candidate));
}

void Printer::use(std::unique_ptr<QPrinter> device) {
    chosen_ = std::move(device);
}

void Printer::print(const std::function<void(Surface&)>& draw) {
    const std::unique_ptr<QPrinter> fallback = chosen_ ? nullptr : defaultPrinter();
    QPrinter& device = chosen_ ? *chosen_ : *fallback;
    // Without a printer QPrinter still calls itself valid: it becomes a PDF writer with no file.
    if (device.outputFormat() == QPrinter::PdfFormat && device.outputFileName().isEmpty())
        throw std::runtime_error(
            "프린터가 없습니다. 옵션 메뉴의 Printer설정에서 프린터나 PDF 파일을 고르십시오.");

    Paper paper(device);
    draw(paper);
    paper.deliver();
}

} // namespace pelmik
