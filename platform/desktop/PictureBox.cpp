/*
 * Draws into an off-screen image through a painter that stays open between calls, while paint
 * events only copy that image to the widget.
 */
#include "platform/desktop/PictureBox.h"

#include <QPrinterInfo>

namespace pelmik {

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Shows before the first drawing, and where the widget has outgrown the image.
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, screen_.picture());
}

PictureBox::Screen::Screen(QWidget& box)
    : PainterSurface({.dotsPerInch = 96, .pixelsPerInch = 96, .isPaper = false}), box_(box) {}

Point PictureBox::Screen::extent() const {
    return {box_.width() * twipsPerPixel(), box_.height() * twipsPerPixel()};
}

bool PictureBox::Screen::printerHasColor() const {
    return QPrinterInfo::defaultPrinter().supportedColorModes().contains(QPrinter::Color);
}

void PictureBox::Screen::erase() {
    // A painter must end before its image is replaced.
    if (painter_.isActive())
        painter_.end();
    // At ratio 2, a 300 by 200 widget gets 600 by 400 pixels.
    picture_ = QImage(box_.size() * box_.devicePixelRatio(), QImage::Format_RGB32);
    picture_.setDevicePixelRatio(box_.devicePixelRatio());
    picture_.fill(toQColor(paint.backColor));
    painter_.begin(&picture_);
    box_.update();
}

QPainter& PictureBox::Screen::painter() {
    if (!painter_.isActive())
        erase();
    box_.update();
    return painter_;
}

} // namespace pelmik
