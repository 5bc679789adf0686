/*
 * Keeps the enabled state and the keyboard focus in step with whichever panel lies in front. An
 * event filter on the controls reports when one is shown or hidden. For a panel, eventFilter first
 * updates which panels are enabled and then moves the focus, because giveKeyboardToFront passes
 * over disabled controls. For a control deeper down, the focus moves only if hiding it left the
 * front panel without a visible one.
 */
#include "app/window/PanelStage.h"

#include <QEvent>
#include <QPlainTextEdit>

#include "platform/desktop/NumberBox.h"

namespace pelmik {

void PanelStage::watchPanels() {
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool PanelStage::event(QEvent* event) {
    // right() and bottom() name the last pixel inside the rectangle, so children that end at pixel
    // 639 need a width of 640.
    if (event->type() == QEvent::LayoutRequest)
        setMinimumSize(childrenRect().right() + 1, childrenRect().bottom() + 1);
    return QWidget::event(event);
}

bool PanelStage::eventFilter(QObject* watched, QEvent* event) {
    const bool isHiding = event->type() == QEvent::HideToParent;
    if (watched->parent() == this && (isHiding || event->type() == QEvent::ShowToParent)) {
        disableCoveredPanels();
        giveKeyboardToFront();
    } else if (isHiding && !keyboardIsInSight()) {
        giveKeyboardToFront();
    }
    return false;
}

QWidget* PanelStage::frontPanel() {
    QWidget* front = this;
    // Children are listed from back to front.
    for (QWidget* panel : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden does not count a hidden parent, so the front panel is found even while the
        // window itself is not on screen.
        if (!panel->isHidden())
            front = panel;
    }
    return front;
}

bool PanelStage::keyboardIsInSight() {
    // The window's own, which it remembers while a dialog has the keyboard.
    const QWidget* focus = window()->focusWidget();
    return focus && focus->isVisibleTo(this) && frontPanel()->isAncestorOf(focus);
}

/// Qt then keeps from them what it keeps from a hidden one: Tab, access keys and clicks.
void PanelStage::disableCoveredPanels() {
    const QWidget* front = frontPanel();
    for (QWidget* panel : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        panel->setEnabled(panel == front || panel->isHidden());
}

void PanelStage::giveKeyboardToFront() {
    QWidget* front = frontPanel();
    for (QWidget* control : front->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(this) || !control->isEnabled())
            continue;
        if (auto* box = dynamic_cast<NumberBox*>(control))
            return box->enter();
        if (qobject_cast<QPlainTextEdit*>(control))
            return control->setFocus();
    }
    front->setFocus();
}

} // namespace pelmik
