/*
 * Ties Qt signals to plain handlers and turns a std::exception thrown by one into a message. Each
 * connection uses the control itself as its context object, so it ends when the control is
 * destroyed.
 */
#include "app/window/Handlers.h"

#include <exception>
#include <utility>

#include <QAbstractButton>
#include <QAction>

#include "geodesy/Declare/Host.h"

namespace pelmik {

void reportingFailure(const Handler& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        showMessage(error.what());
    }
}

void onClick(QAbstractButton* button, Handler handler) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler = std::move(handler)] { reportingFailure(handler); });
}

void onClick(QAction* item, Handler handler) {
    QObject::connect(item, &QAction::triggered, item,
                     [handler = std::move(handler)] { reportingFailure(handler); });
}

void onChosen(QAbstractButton* option, Handler handler) {
    QObject::connect(option, &QAbstractButton::toggled, option,
                     [handler = std::move(handler)](bool chosen) {
                         // The signal also comes from the option that loses the choice. Without
                         // this test, one click in a group would run the handlers of both options.
                         if (chosen)
                             reportingFailure(handler);
                     });
}

QString asCaption(const std::string& text) {
    return QString::fromStdString(text).replace('&', "&&");
}

} // namespace pelmik
