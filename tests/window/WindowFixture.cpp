/*
 * Works the window as a user would and answers its dialogs from a queue. A modal dialog blocks the
 * command that opened it, so a repeating timer, which still fires in the dialog's event loop,
 * finds the dialog and runs the oldest reply on it. Replies must therefore be queued before the
 * command. Input helpers either call a control directly or send events through the window, which
 * is made active first.
 */
#include "tests/window/WindowFixture.h"

#include <QFileDialog>

namespace pelmik {

WindowFixture::WindowFixture() {
    // The timer runs before the first start, so a dialog opened during startup is caught too.
    watch_.callOnTimeout([this] { replyToOpenDialog(); });
    watch_.start(5);
    start();
}

WindowFixture::~WindowFixture() {
    EXPECT_EQ(replies_.size(), 0u) << "an expected dialog did not open";
}

void WindowFixture::start() {
    // The window was built on the workspace, so it goes first; replacing the workspace under it
    // would leave it with a dangling reference. The scratch folder stays, so files carry over to
    // the new start.
    window_.reset();
    workspace_.emplace(AppFolder{scratch.folder()});
    window_.emplace(*workspace_, printer, port_);
    window_->resize(901, 676);
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&*window_));
}

void WindowFixture::exitAndRestart() {
    EXPECT_TRUE(window_->close());
    start();
}

void WindowFixture::click(const char* button) const {
    auto* target = control<QAbstractButton>(button);
    // A disabled button ignores click(), while a hidden one would still react, which no user could
    // cause.
    EXPECT_TRUE(target->isVisible() && target->isEnabled()) << button;
    target->click();
}

void WindowFixture::set(std::initializer_list<std::pair<const char*, const char*>> boxes) const {
    for (const auto& [name, value] : boxes) {
        EXPECT_TRUE(control(name)->isVisible() && control(name)->isEnabled()) << name;
        control<QLineEdit>(name)->setText(value);
    }
}

void WindowFixture::showText(const std::string& text) {
    scratch.put("data/test.dat", text);
    menu("mnuBatchEdit");
}

void WindowFixture::typeInViewer(const std::string& text) const {
    control<QPlainTextEdit>("Richtxt")->insertPlainText(QString::fromStdString(text));
}

void WindowFixture::type(std::string_view keys) {
    // The text travels in the event itself, so characters without a key of their own, such as
    // Hangul, can be typed.
    for (const QChar key : QString::fromUtf8(keys))
        QTest::sendKeyEvent(QTest::Click, activeWindow(), Qt::Key_unknown, QString(key), {});
}

void WindowFixture::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(activeWindow(), key, modifiers);
}

void WindowFixture::clickAt(const char* name, QPoint place) {
    // The event is delivered to the whole window, so a place inside the control is converted to
    // window coordinates.
    QTest::mouseClick(activeWindow(), Qt::LeftButton, {}, control(name)->mapTo(&*window_, place));
}

void WindowFixture::doubleClick(const char* box) {
    const QPoint onSecondCharacter(12, control(box)->height() / 2);
    QTest::mouseDClick(activeWindow(), Qt::LeftButton, {},
                       control(box)->mapTo(&*window_, onSecondCharacter));
}

void WindowFixture::commit(const char* syllable) const {
    // An empty event ends the composition before the finished syllable arrives in a second one.
    sendInput("", "");
    sendInput("", syllable);
}

void WindowFixture::sendInput(const char* composing, const char* committed) const {
    QInputMethodEvent input(composing, {});
    input.setCommitString(committed);
    QApplication::sendEvent(window_->focusWidget(), &input);
}

std::string WindowFixture::viewerText() const {
    return control<QPlainTextEdit>("Richtxt")->toPlainText().toStdString();
}

void WindowFixture::willAnswer(QMessageBox::StandardButton button) {
    willReply([this, button](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_TRUE(box && box->button(button));
        // The text is recorded before the click, because the click closes the box.
        questions.push_back(box->text().toStdString());
        box->button(button)->click();
    });
}

void WindowFixture::willChoose(const std::string& path) {
    willReply([path](QDialog* dialog) {
        ASSERT_TRUE(qobject_cast<QFileDialog*>(dialog));
        // Only text in a box that has the focus takes the place of the preselected file.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([name] { return name->hasFocus(); }));
        name->setText(QString::fromStdString(path));
        dialog->accept();
    });
}

void WindowFixture::willCancel() {
    willReply([](QDialog* dialog) { dialog->reject(); });
}

/// There is no window manager to hand the keyboard back after a dialog.
QWindow* WindowFixture::activeWindow() {
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&*window_));
    return window_->windowHandle();
}

void WindowFixture::replyToOpenDialog() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    if (!replies_.empty()) {
        const auto reply = std::move(replies_.front());
        // The reply leaves the queue before it runs, since it may process events itself, as
        // willChoose does while waiting for focus.
        replies_.pop_front();
        reply(dialog);
    }
    // Reached with no reply queued, or with one that left the dialog open, for instance after a
    // failed ASSERT. Rejecting it lets the blocked command return, so the test fails instead of
    // hanging.
    if (dialog->isVisible()) {
        ADD_FAILURE() << "unanswered: " << dialog->windowTitle().toStdString() << " "
                      << dialog->property("text").toString().toStdString();
        dialog->reject();
    }
}

} // namespace pelmik
