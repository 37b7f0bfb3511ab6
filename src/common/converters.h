#pragma once

#include <QString>

#include <cstdint>

// Converters between digit texts. Up to four hexadecimal digits are a signed 16-bit number and up to eight a signed
// 32-bit one, so FFFF is -1. Reading passes over blanks, tabs and line feeds and stops at the first other character
// that is no digit, a carriage return included.
// A conversion that fails, such as one of more digits than 32 bits hold, is reported to Error_Location and gives the
// empty text.
namespace fenro {

/// Zero comes back as "00".
QString Hex_Dec(const QString& hexadecimal);
QString Dec_Hex(std::int16_t number);
QString Oct_Dec(const QString& octal);
QString Dec_Oct(std::int16_t number);
QString Hex_Oct(const QString& hexadecimal);
/// The decimal digits of `octal_digits` are read as octal ones: 377 gives FF.
QString Oct_Hex(std::int16_t octal_digits);
/// As Dec_Bit.
QString Hex_Bit(const QString& hexadecimal);
QString Bit_Dec(const QString& binary);
/// 0 and 1 come back as "0000" and "0001".
QString Dec_Bit(std::int16_t number);
/// At least four digits.
QString Dec_4Hex(std::int32_t number);

} // namespace fenro
