#pragma once

/// Connecting handlers to controls. No exception may pass through Qt, so every handler runs inside
/// reportingFailure, and a command that cannot go on simply throws.

#include <functional>
#include <string>

#include <QString>

class QAbstractButton;
class QAction;

namespace pelmik {

using Handler = std::function<void()>;

/// Runs `handler`. If it throws, shows why.
void reportingFailure(const Handler& handler);

void onClick(QAbstractButton* button, Handler handler);
void onClick(QAction* item, Handler handler);

/// Runs when the option becomes the chosen one, by the user's hand or from code.
void onChosen(QAbstractButton* option, Handler handler);

/// `text` for a caption, where a single "&" would mark an access key.
QString asCaption(const std::string& text);

} // namespace pelmik
