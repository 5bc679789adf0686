#pragma once

#include <QObject>
#include <QString>

class QInputMethodEvent;

namespace pelmik {

/// An event filter for the whole application, which lets the input method change only what the
/// user typed: a syllable arrives whole and once, and a read-only text takes none.
class InputMethodGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    /// Must see every event of the input method, whichever control it is for.
    bool isRepeat(const QInputMethodEvent& input);

    bool hasComposed_ = false; ///< Since the last commit.
    QString mayRepeat_;        ///< The last commit, if it was composed Hangul.
};

} // namespace pelmik
