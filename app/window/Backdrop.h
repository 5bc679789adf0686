#pragma once

#include <QLabel>

namespace pelmik {

/// The background picture: the Earth, and four satellites that fix a point in Korea. It is drawn
/// anew for each size, so it stays sharp and the Earth stays round.
class Backdrop : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace pelmik
