#include "platform/desktop/NumberBox.h"

#include <QFocusEvent>

#include "geodesy/Declare/Host.h"
#include "geodesy/genSub/Numbers.h"
#include "geodesy/genSub/Text.h"

namespace pelmik {

void NumberBox::enter() {
    setFocus();
    r(this);
    justSelected_ = true;
}

bool NumberBox::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Coming back from a menu or another window, the user goes on with a half-typed number.
        if (selectsOnEntry_ && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
            reason != Qt::ActiveWindowFocusReason) {
            r(this);
            justSelected_ = reason == Qt::MouseFocusReason;
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        // Qt selects a word, and to Qt the digits on either side of the point are two.
        QLineEdit::event(event);
        r(this);
        justSelected_ = true;
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        // The click would place the cursor and so undo the selection.
        if (justSelected_ && hasSelectedText())
            return true;
        break;
    case QEvent::MouseButtonRelease:
        justSelected_ = false;
        break;
    default:
        break;
    }
    return QLineEdit::event(event);
}

void r(QLineEdit* txt) {
    txt->selectAll();
}

double v(const QLineEdit* t) {
    const std::optional<double> number = lenientNumber(textOf(t));
    if (!number)
        showMessage(concat("입력항 ", textOf(t), " 에 오류가 있습니다. 수정후 다시 하십시오"));
    return number.value_or(0);
}

std::string textOf(const QLineEdit* box) {
    return box->text().toStdString();
}

void setText(QLineEdit* box, const std::string& text) {
    box->setText(QString::fromStdString(text));
    box->setCursorPosition(0);
}

} // namespace pelmik
