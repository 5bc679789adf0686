#pragma once

#include <QImage>
#include <QWidget>

#include "platform/desktop/PainterSurface.h"

namespace pelmik {

/// The screen's Surface, at 15 twips to the logical pixel. It draws into a picture of the screen's
/// real resolution, and so keeps what it shows while it is covered.
class PictureBox : public QWidget {
public:
    using QWidget::QWidget;

    Surface& surface() { return screen_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Screen : public PainterSurface {
    public:
        explicit Screen(QWidget& box);

        const QImage& picture() const { return picture_; }
        Point extent() const override;
        bool printerHasColor() const override;
        void erase() override;

    private:
        QPainter& painter() override;

        QWidget& box_;
        QImage picture_;
        QPainter painter_;
    };

    Screen screen_{*this};
};

} // namespace pelmik
