#include "platform/widgets/theme.h"

#include "platform/text.h"

#include <QApplication>
#include <QProxyStyle>

namespace fenro {
namespace {

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        // A list drops down below its box and scrolls, rather than covering the screen as a menu.
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

QPalette light_palette()
{
    const QColor window(0xf3, 0xf5, 0xf8);
    QPalette palette(QColor(0xee, 0xf2, 0xf6), window);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf6, 0xf9, 0xfc));
    palette.setColor(QPalette::Highlight, Theme::accent.lighter(130));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x14, 0x57, 0xb0));
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, QColor(0x1c, 0x25, 0x2e));
        palette.setColor(QPalette::Disabled, role, QColor(0x7a, 0x84, 0x8f));
    }
    return palette;
}

} // namespace

void apply_theme(QApplication& application)
{
    application.setStyle(new Style);
    application.setPalette(light_palette());
    // Either face holds all three scripts; they differ in the regional forms of the Han characters.
    application.setFont(QFont(current_language() == Language::Chinese ? "Noto Sans CJK SC" : "Noto Sans CJK KR", 9));
}

} // namespace fenro
