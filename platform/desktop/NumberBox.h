#pragma once

#include <string>

#include <QLineEdit>

namespace pelmik {

/// A box that selects its whole text when it is entered or double-clicked, so that typing replaces
/// the number.
class NumberBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    void setSelectsOnEntry(bool selects) { selectsOnEntry_ = selects; }

    /// Takes the keyboard and selects the number. A first click on the box leaves it selected.
    void enter();

protected:
    bool event(QEvent* event) override;

private:
    bool selectsOnEntry_ = true;
    bool justSelected_ = false; ///< Until the next click has ended.
};

/// Selects the box's whole text.
void r(QLineEdit* txt);

/// The box's number, read leniently. One beyond the double range shows a message and gives 0.
double v(const QLineEdit* t);

std::string textOf(const QLineEdit* box);

/// Sets the text and shows it from its start, where the digits that matter most are.
void setText(QLineEdit* box, const std::string& text);

} // namespace pelmik
