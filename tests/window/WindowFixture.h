#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/window/frmPelmik.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/Scratch.h"

namespace pelmik {

/// The whole program in an application folder of its own, and a user who works it by the names of
/// its controls. The user's replies to dialogs are queued before the command that opens them; a
/// dialog without a reply fails the test, and so does a reply without a dialog.
class WindowFixture : public testing::Test {
protected:
    WindowFixture();
    ~WindowFixture() override;

    /// Starts the program anew, without an exit of the one before.
    void start();
    void exitAndRestart();

    template <typename Control = QWidget>
    Control* control(const char* name) const {
        if (auto* found = window_->findChild<Control*>(name))
            return found;
        throw std::logic_error(std::string("no control named ") + name);
    }

    void click(const char* button) const;
    void menu(const char* item) const { control<QAction>(item)->trigger(); }
    void fileMenu(int index) const { control<QMenu>("mnuFile")->actions().at(index)->trigger(); }
    void set(std::initializer_list<std::pair<const char*, const char*>> boxes) const;
    void showText(const std::string& text); ///< In the viewer, as the data file.
    void typeInViewer(const std::string& text) const;

    // These go through the window, as a real keyboard and mouse do, and reach whatever it chooses.
    void type(std::string_view keys);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void clickAt(const char* name, QPoint place);
    void doubleClick(const char* box);

    /// The input method's events for the control that has the keyboard, in the order of ibus.
    void compose(const char* syllable) const { sendInput(syllable, ""); }
    void commit(const char* syllable) const;
    void sendInput(const char* composing, const char* committed) const;

    bool isOnShow(const char* name) const { return control(name)->isVisible(); }
    std::string text(const char* box) const { return textOf(control<QLineEdit>(box)); }
    double number(const char* box) const { return control<QLineEdit>(box)->text().toDouble(); }
    bool isChosen(const char* option) const {
        return control<QAbstractButton>(option)->isChecked();
    }
    std::string viewerText() const;

    void willAnswer(QMessageBox::StandardButton button);
    void willChoose(const std::string& path);
    void willCancel();
    void willReply(std::function<void(QDialog*)> reply) { replies_.push_back(std::move(reply)); }

    frmPelmik& window() { return *window_; }
    Workspace& workspace() { return *workspace_; }

    RecordingHost host;
    Scratch scratch;
    Printer printer;
    std::vector<std::string> questions; ///< Those that were answered, in order.

private:
    QWindow* activeWindow();
    void replyToOpenDialog();

    ParallelPort port_{scratch.path("lp0")};
    std::optional<Workspace> workspace_;
    std::optional<frmPelmik> window_;
    std::deque<std::function<void(QDialog*)>> replies_;
    QTimer watch_;
};

} // namespace pelmik
