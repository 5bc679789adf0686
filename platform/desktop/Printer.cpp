#include "platform/desktop/Printer.h"

#include <stdexcept>
#include <utility>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#ifdef PELMIK_WITH_CUPS
#include <cups/cups.h>
#endif

#include "geodesy/genSub/Text.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/PainterSurface.h"
#include "platform/files/Files.h"

namespace pelmik {
namespace {

std::unique_ptr<QPrinter> defaultPrinter() {
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

// Qt's own dialog has no options for the next two things, so they go by the names of its controls.

/// The choice serves every later job, and a choice of pages would silently cut them all. Qt shows
/// these controls for a CUPS queue whatever it is told, so they move to a parent that is hidden.
void offerNoChoiceOfPages(QPrintDialog& dialog) {
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (auto* pages = dialog.findChild<QWidget*>("gbPrintRange")) {
        pages->setParent(new QWidget(&dialog));
        pages->parentWidget()->hide();
    }
}

/// Each print asks before it replaces a file. The dialog's question would be a second one, and for
/// a bare name it is about the current folder, while the file is written in the home folder.
void askNothingAboutReplacing(QPrintDialog& dialog) {
    auto* file = dialog.findChild<QLineEdit*>("filename");
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (!file || !buttons)
        return;
    // `clicked` comes before `accepted`, on which the dialog would check the file.
    QObject::connect(buttons, &QDialogButtonBox::clicked, [=, &dialog](QAbstractButton* button) {
        if (button == buttons->button(QDialogButtonBox::Ok) && file->isEnabled() &&
            FileStatus(file->text().toStdString()) == FileState::Exists) {
            buttons->disconnect(&dialog);
            dialog.accept();
        }
    });
}

void copySettings(const QPrinter& from, QPrinter& to) {
    to.setPrinterName(from.printerName());
    to.setOutputFileName(from.outputFileName());
    to.setPageLayout(from.pageLayout());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    to.setPageOrder(from.pageOrder());
}

/// What to tell the user if the print system refused the job just handed to it; else empty. Qt
/// drops the answer of CUPS, but the library keeps it until the next request.
std::string refusalOfLastJob() {
#ifdef PELMIK_WITH_CUPS
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        const char* reason = cupsLastErrorString();
        return concat(CrLf,
                      "인쇄 시스템이 작업을 받지 않았습니다. 프린터와 인쇄 서버를 확인하십시오.",
                      CrLf, reason ? reason : "");
    }
#endif
    return {};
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
        if (!painter_.isActive())
            return;
        check(painter_.end());
        const std::string refusal = isFile() ? "" : refusalOfLastJob();
        check(refusal.empty(), refusal);
        check(device_.printerState() != QPrinter::Error && !isFileCutShort());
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

    void check(bool succeeded, std::string_view explanation = {}) const {
        if (!succeeded) {
            const QString name = isFile() ? device_.outputFileName() : device_.printerName();
            throw std::runtime_error(
                concat(name.toStdString(), " 에 인쇄할 수 없습니다.", explanation));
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
    if (chosen_)
        copySettings(*chosen_, *candidate);
    QPrintDialog dialog(candidate.get(), dialogParent());
    // Making the dialog turns a PDF writer into the default printer. It looks again as it opens.
    if (chosen_ && chosen_->outputFormat() == QPrinter::PdfFormat)
        copySettings(*chosen_, *candidate);
    offerNoChoiceOfPages(dialog);
    askNothingAboutReplacing(dialog);
    if (dialog.exec() == QDialog::Accepted)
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

    const std::string file = device.outputFileName().toStdString();
    if (FileStatus(file) == FileState::Exists &&
        !askToReplace(
            concat("파일 ", file, " 이 있습니다.", CrLf, "덧 씌워서 인쇄하시겠습니까 ? ")))
        return;

    const Hourglass hourglass;
    Paper paper(device);
    draw(paper);
    paper.deliver();
}

} // namespace pelmik
