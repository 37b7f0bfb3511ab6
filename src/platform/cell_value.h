#pragma once

#include "platform/text.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>

namespace fenro {

/// The type of a spreadsheet cell, with the texts that a column of this kind converts.
enum class CellKind : std::uint8_t {
    /// Codes, names and whatever was typed: kept letter for letter, "0012" and "=A1" too.
    Text,
    /// "12", "-0.50", "1,234.5".
    Number,
    /// "2024-03-01" and "24-03-01", also with "/", "." or nothing between the parts.
    Date,
    /// A time of day: "08:30", "08:30:15".
    Time,
    /// A date, a blank and a time.
    DateTime,
    /// Hours and minutes, perhaps seconds, without a limit: "1:5", "125:30", "0:02:15".
    Duration,
};

/// What a cell holds. `{}`, the empty text, an empty optional, an invalid date or time and a number that is not finite
/// all leave the cell empty.
struct CellValue {
    CellValue() = default;
    CellValue(std::nullopt_t) {}
    CellValue(QString text) : text(std::move(text)) {}
    CellValue(const char* text) : text(text) {}
    CellValue(TextId text) : text(text.str()) {}
    CellValue(std::integral auto number) : CellValue(static_cast<double>(number)) {}
    CellValue(float number);
    /// The cell keeps the whole precision; `decimals`, which overrules the column's, is how many it shows.
    CellValue(double number, std::optional<int> decimals = {});
    CellValue(QDate date);
    CellValue(QTime time);
    CellValue(const QDateTime& moment);
    /// As in `std::chrono::minutes(65)`.
    template <class Count, class Unit>
    CellValue(std::chrono::duration<Count, Unit> duration)
        : CellValue(CellKind::Duration, std::chrono::duration<double>(duration).count())
    {
    }
    template <class T>
    CellValue(const std::optional<T>& value) : CellValue(value ? CellValue(*value) : CellValue())
    {
    }

    /// The value of that kind which `text` spells, a number shown as it is written, with as many decimals and with or
    /// without groups of thousands; else the text itself.
    static CellValue parse(const QString& text, CellKind kind);
    /// The text itself in a column of any kind, also where it spells a value of that kind: a figure that a report holds
    /// as none ("1,234" where it reads no number) is no number in the sheet either.
    static CellValue as_written(QString text);

    QString text;
    /// For dates and times, days since 1899-12-30, as spreadsheets count them.
    double number = 0;
    CellKind kind = CellKind::Text;
    std::optional<std::uint8_t> decimals;
    /// Whether a number shows its thousands apart. One that a text spells does so when the text did.
    bool grouped = true;
    /// Whether a text in a sheet's table is converted by the kind of its column.
    bool converts = true;

private:
    CellValue(CellKind kind, double seconds);
};

} // namespace fenro
