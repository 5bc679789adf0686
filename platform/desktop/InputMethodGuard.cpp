#include "platform/desktop/InputMethodGuard.h"

#include <algorithm>

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QWidget>

namespace pelmik {
namespace {

bool hasHangul(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.script() == QChar::Script_Hangul; });
}

bool isReadOnly(const QObject* target) {
    const auto* control = qobject_cast<const QWidget*>(target);
    return control && control->inputMethodQuery(Qt::ImReadOnly).toBool();
}

} // namespace

bool InputMethodGuard::eventFilter(QObject* target, QEvent* event) {
    if (event->type() == QEvent::InputMethod)
        return isRepeat(*static_cast<QInputMethodEvent*>(event)) || isReadOnly(target);

    // Qt leaves the input method on for a read-only text. It would go on composing unseen, and hand
    // its syllable to the next text that is opened.
    if (event->type() == QEvent::InputMethodQuery && isReadOnly(target)) {
        target->event(event);
        static_cast<QInputMethodQueryEvent*>(event)->setValue(Qt::ImEnabled, false);
        return true;
    }

    // A list of suggestions breaks the syllable being composed as it pops up, and keeps the keys
    // from the input method while it is open. Qt's dialogs give one to every box for a file name.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(target))
            box->setCompleter(nullptr);
    }
    return false;
}

/// On a click, or when the keyboard moves, Qt's ibus plug-in commits the syllable being composed.
/// Then ibus commits it too, wherever the cursor has gone. A syllable that the user types again is
/// composed again, and an input method that never composes has nothing to repeat.
bool InputMethodGuard::isRepeat(const QInputMethodEvent& input) {
    const QString& commit = input.commitString();
    bool repeats = false;
    if (!commit.isEmpty()) {
        repeats = !hasComposed_ && commit == mayRepeat_;
        mayRepeat_ = hasComposed_ && hasHangul(commit) ? commit : QString();
        hasComposed_ = false;
    }
    if (!input.preeditString().isEmpty())
        hasComposed_ = true;
    return repeats;
}

} // namespace pelmik
