#pragma once

#include <QWidget>

namespace pelmik {

/// The ground that the panels lie on. It is never smaller than those on show, so that in a small
/// window its scroll area can still reach every control. And only its front panel can be worked:
/// Qt alone lets a hidden or covered control take keys.
class PanelStage : public QWidget {
public:
    using QWidget::QWidget;

    /// To be called once the panels have their controls.
    void watchPanels();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The stage itself while no panel is on show.
    QWidget* frontPanel();
    bool keyboardIsInSight();
    void disableCoveredPanels();
    void giveKeyboardToFront();
};

} // namespace pelmik
