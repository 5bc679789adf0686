#pragma once

#include <QEvent>
#include <QWidget>

namespace pelmik {

/// The ground that the panels lie on. It is never smaller than those on show, so that in a small
/// window its scroll area can still reach every control.
class PanelStage : public QWidget {
public:
    using QWidget::QWidget;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest)
            setMinimumSize(childrenRect().right() + 1, childrenRect().bottom() + 1);
        return QWidget::event(event);
    }
};

} // namespace pelmik
