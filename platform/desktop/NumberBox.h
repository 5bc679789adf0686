#pragma once

#include <string>

#include <QLineEdit>

namespace pelmik {

/// A box that selects its whole text when it is entered, so that typing replaces the number.
class NumberBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* event) override;

private:
    bool enteredByThisClick_ = false;
};

/// Selects the box's whole text.
void r(QLineEdit* txt);

/// The box's number, read leniently. One beyond the double range shows a message and gives 0.
double v(const QLineEdit* t);

std::string textOf(const QLineEdit* box);

/// Sets the text and shows it from its start, where the digits that matter most are.
void setText(QLineEdit* box, const std::string& text);

} // namespace pelmik
