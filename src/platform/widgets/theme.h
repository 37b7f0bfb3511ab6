#pragma once

#include <QColor>

class QApplication;

namespace fenro {

namespace Theme {
inline constexpr QColor accent{0x1f, 0x4e, 0x79};
inline constexpr QColor heading{0xe3, 0xeb, 0xf4}; ///< behind headings and label cells
inline constexpr QColor rule{0xc9, 0xd2, 0xdc};    ///< lines between cells
inline constexpr QColor current_row{0xc5, 0xdc, 0xf3};
inline constexpr QColor marked{0xcf, 0xeb, 0xd2};
inline constexpr QColor wrong{0xc2, 0x39, 0x2f}; ///< input that cannot be read
} // namespace Theme

/// Gives the application its style, palette and font. The font follows the language: call `install_language` first.
void apply_theme(QApplication& application);

} // namespace fenro
