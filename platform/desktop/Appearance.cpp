#include "platform/desktop/Appearance.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QProxyStyle>
#include <QTranslator>

#include "platform/desktop/InputMethodGuard.h"

namespace pelmik {
namespace {

const char* standInFor(std::string_view face) {
    if (face.ends_with("체"))
        return "D2Coding";
    if (face == "궁서")
        return "UnGungseo";
    if (face == "돋움")
        return "UnDotum";
    return face == "바탕" ? "NanumMyeongjo" : "NanumGothic";
}

/// Fusion, but the wheel does not turn a closed list: one notch in passing would put a built-in
/// parameter set in place of the user's own.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        return hint == SH_ComboBox_AllowWheelScrolling
                   ? 0
                   : QProxyStyle::styleHint(hint, option, widget, result);
    }
};

QPalette lightPalette() {
    QPalette palette(QColor(0xF0, 0xF1, 0xF3));
    palette.setColor(QPalette::Highlight, QColor(0x2A, 0x62, 0xB8));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Results stand in disabled boxes, so those differ by their ground and not by pale digits.
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xE4, 0xE7, 0xEC));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x28, 0x2C, 0x34));
    return palette;
}

} // namespace

void dressApplication() {
    QApplication::setApplicationName("Pelmik");
    // The frames have fixed sizes, so the style and the font that fill them are fixed too.
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QFont font = koreanFont("굴림");
    font.setPixelSize(12);
    QApplication::setFont(font);

    auto* korean = new QTranslator(qApp);
    if (korean->load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(korean);
    qApp->installEventFilter(new InputMethodGuard(qApp));
}

QFont koreanFont(std::string_view face) {
    QFont font(QStringList{QString::fromUtf8(face), standInFor(face)});
    // Hinting rounds each width to whole pixels, and two digits no longer match a syllable.
    if (face.ends_with("체"))
        font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace pelmik
