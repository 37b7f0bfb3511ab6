/*
 * Turns hexadecimal, octal, binary and decimal digit texts into each other by way of a signed
 * number. Reading hexadecimal and octal goes through read_signed and writing mostly through
 * digits_of, which keep to one two's complement reading; a result that does not fit leaves through
 * failed.
 */
#include "common/converters.h"

#include "common/errors.h"
#include "platform/rounding.h"

#include <charconv>
#include <optional>
#include <utility>

namespace fenro {
namespace {

/// Blanks, tabs and line feeds are passed over wherever they stand; any other character ends the digits, a carriage
/// return or a no-break space as much as a letter. Empty when the digits make more than 32 bits.
std::optional<std::int32_t> read_signed(const QString& text, int base)
{
    QByteArray digits = text.toLatin1();
    digits.removeIf(is_passed_over);
    std::uint32_t value = 0;
    // Only overflow is tested: a text that is empty or starts with no digit leaves the value at 0
    // and is read as 0.
    if (std::from_chars(digits.begin(), digits.end(), value, base).ec == std::errc::result_out_of_range)
        return std::nullopt;
    // The value decides the width, not the count of digits: 8000 gives -32768, but 18000 gives
    // 98304.
    return value <= 0xFFFF ? static_cast<std::int16_t>(value) : static_cast<std::int32_t>(value);
}

QString digits_of(std::int16_t number, int base)
{
    // The unsigned step gives a negative number its 16-bit pattern: -1 becomes FFFF, or 177777 in
    // octal.
    return QString::number(static_cast<std::uint16_t>(number), base).toUpper();
}

// The default argument is evaluated where failed is called, so the report names the converter.
QString failed(int location, const char* description, std::source_location caller = std::source_location::current())
{
    Error_Location(location, description, caller);
    return {};
}

} // namespace

QString Hex_Dec(const QString& hexadecimal)
{
    const std::optional<std::int32_t> value = read_signed(hexadecimal, 16);
    if (!value)
        return failed(1143, "overflow");
    return *value == 0 ? "00" : QString::number(*value);
}

QString Dec_Hex(std::int16_t number)
{
    return digits_of(number, 16);
}

QString Oct_Dec(const QString& octal)
{
    const std::optional<std::int32_t> value = read_signed(octal, 8);
    return value ? QString::number(*value) : failed(1145, "overflow");
}

QString Dec_Oct(std::int16_t number)
{
    return digits_of(number, 8);
}

QString Hex_Oct(const QString& hexadecimal)
{
    const std::optional<std::int32_t> value = read_signed(hexadecimal, 16);
    return value && std::in_range<std::int16_t>(*value) ? Dec_Oct(static_cast<std::int16_t>(*value))
                                                        : failed(1147, "overflow");
}

// An 8 or 9 ends the reading, so 189 gives 1; a negative number gives 0, as its minus sign is no
// digit.
QString Oct_Hex(std::int16_t octal_digits)
{
    // Five digits at most, which always fit.
    return Dec_Hex(static_cast<std::int16_t>(*read_signed(QString::number(octal_digits), 8)));
}

QString Hex_Bit(const QString& hexadecimal)
{
    const std::optional<std::int32_t> value = read_signed(hexadecimal, 16);
    return value && std::in_range<std::int16_t>(*value) ? Dec_Bit(static_cast<std::int16_t>(*value))
                                                        : failed(1149, "overflow");
}

QString Bit_Dec(const QString& binary)
{
    constexpr int most_digits = 101;
    if (binary.size() > most_digits)
        return failed(1150, "too many digits");

    int total = 0;
    for (const QChar digit : binary) {
        if (!is_digit(digit))
            return failed(1150, "not a digit");
        total = total * 2 + digit.digitValue();
        // Testing after each digit keeps the int itself from overflowing. Fifteen ones give 32767;
        // a sixteenth fails.
        if (!std::in_range<std::int16_t>(total))
            return failed(1150, "overflow");
    }
    return QString::number(total);
}

QString Dec_Bit(std::int16_t number)
{
    const QString bits = digits_of(number, 2);
    return bits.size() == 1 ? "000" + bits : bits;
}

QString Dec_4Hex(std::int32_t number)
{
    // A negative number takes eight digits: -1 gives FFFFFFFF.
    return QString::asprintf("%04X", static_cast<std::uint32_t>(number));
}

} // namespace fenro
