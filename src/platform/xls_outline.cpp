#include "platform/xls_outline.h"

#include "platform/code_page.h"
#include "platform/failure.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <vector>

namespace fenro {
namespace {

QByteArrayView part(QByteArrayView bytes, qint64 offset, qint64 size)
{
    if (offset + size > bytes.size())
        throw Failure("the file is cut short or damaged");
    return bytes.sliced(offset, size);
}

template <class Number>
Number number_at(QByteArrayView bytes, qint64 offset)
{
    return qFromLittleEndian<Number>(part(bytes, offset, sizeof(Number)).data());
}

constexpr auto u8 = number_at<quint8>;
constexpr auto u16 = number_at<quint16>;
constexpr auto u32 = number_at<quint32>;

QString utf16_text(QByteArrayView bytes)
{
    QString text;
    for (qsizetype at = 0; at < bytes.size(); at += 2)
        text += QChar(u16(bytes, at));
    return text;
}

// Since 1993 a workbook is a stream inside a compound file: a small file system of chained sectors.

constexpr quint32 first_marker = 0xFFFFFFFA; // from here on a number names no sector
constexpr int directory_entry_size = 128;
constexpr int mini_sector_size = 64;

struct Sectors {
    QByteArrayView content;
    qint64 size;
    /// For each sector, the number of the one that follows it.
    QByteArray table;

    /// The last one may be short.
    QByteArrayView sector(quint32 number) const
    {
        return part(content, number * size, std::clamp<qint64>(content.size() - number * size, 1, size));
    }

    QByteArray chain(quint32 number) const
    {
        QByteArray bytes;
        for (; number < first_marker; number = u32(table, number * 4LL))
            if (bytes.append(sector(number)).size() > content.size())
                throw Failure("its sectors form a loop");
        return bytes;
    }
};

Sectors sectors_of(QByteArrayView file)
{
    const qint64 size = u16(file, 30) == 12 ? 4096 : 512;
    Sectors sectors{file.sliced(part(file, 0, size).size()), size};

    // The header lists the first 109 sectors of the table; the list goes on in sectors that each name the next.
    QByteArray list = part(file, 76, 109 * 4).toByteArray();
    const qint64 table_sectors = std::min<qint64>(u32(file, 44), file.size() / size);
    for (quint32 next = u32(file, 68); list.size() / 4 < table_sectors; next = u32(sectors.sector(next), size - 4))
        list += part(sectors.sector(next), 0, size - 4);
    for (qint64 i = 0; i < table_sectors; ++i)
        sectors.table += part(sectors.sector(u32(list, i * 4)), 0, size);
    return sectors;
}

QByteArray workbook_stream(QByteArrayView file)
{
    const Sectors sectors = sectors_of(file);
    const QByteArray directory = sectors.chain(u32(file, 48));
    for (qsizetype at = 0; at < directory.size(); at += directory_entry_size) {
        const QByteArrayView entry = part(directory, at, directory_entry_size);
        const QString name = utf16_text(entry.first(64)).section(QChar(0), 0, 0);
        if (name != "Workbook" && name != "Book")
            continue;
        const quint32 start = u32(entry, 116);
        const quint32 size = u32(entry, 120);
        if (size >= u32(file, 56))
            return sectors.chain(start).left(size);
        // Short streams lie in mini sectors, inside the stream of the directory's first entry.
        const QByteArray short_streams = sectors.chain(u32(directory, 116));
        return Sectors{short_streams, mini_sector_size, sectors.chain(u32(file, 60))}.chain(start).left(size);
    }
    throw Failure("it holds no workbook");
}

// The stream is a row of records: a section for the whole workbook, then one for each sheet.

enum RecordKind {
    Formula = 0x0006,
    SectionEnd = 0x000A,
    Window = 0x003D,
    SheetPlace = 0x0085,
    ShortNumbers = 0x00BD,
    FullNumber = 0x0203,
    FormulaText = 0x0207,
    ShortNumber = 0x027E,
    SectionStart = 0x0809,
};

struct Record {
    int kind;
    QByteArrayView data;
};

/// The records of the section that starts at `offset`, without those of the charts inside it.
std::vector<Record> section_at(QByteArrayView stream, qint64 offset)
{
    std::vector<Record> records;
    for (int inner = 0; inner >= 0;) {
        const Record record{u16(stream, offset), part(stream, offset + 4, u16(stream, offset + 2))};
        offset += 4 + record.data.size();
        if (record.kind == SectionStart && !records.empty())
            ++inner;
        else if (record.kind == SectionEnd)
            --inner;
        else if (inner == 0)
            records.push_back(record);
    }
    return records;
}

std::pair<int, int> cell_of(QByteArrayView data, int columns_on = 0)
{
    return {u16(data, 0) + 1, u16(data, 2) + 1 + columns_on};
}

/// Bit 1 tells an integer from the upper bits of a double, and bit 0 asks for a hundredth of it.
double short_number(quint32 bits)
{
    const double number = bits & 2 ? qint32(bits) >> 2 : std::bit_cast<double>(quint64(bits & ~3U) << 32);
    return bits & 1 ? number / 100 : number;
}

XlsCells stored_numbers(const std::vector<Record>& sheet)
{
    XlsCells numbers;
    for (const auto& [kind, data] : sheet)
        if (kind == FullNumber)
            numbers[cell_of(data)] = number_at<double>(data, 6);
        else if (kind == ShortNumber || kind == ShortNumbers)
            for (int i = 0; 10 + 6 * i <= data.size(); ++i)
                numbers[cell_of(data, i)] = short_number(u32(data, 6 + 6 * i));
    return numbers;
}

QString formula_text(QByteArrayView data, bool is_unicode)
{
    const int length = u16(data, 0);
    if (!is_unicode)
        return from_ansi(part(data, 2, length));
    const bool is_wide = u8(data, 2) & 1;
    return is_wide ? utf16_text(part(data, 3, 2 * length)) : QString::fromLatin1(part(data, 3, length));
}

XlsCells formula_results(const std::vector<Record>& sheet, bool is_unicode)
{
    constexpr int no_number = 0xFFFF;
    enum Result { TextFollows, Truth, Error };

    XlsCells results;
    std::pair<int, int> cell;
    for (const auto& [kind, data] : sheet) {
        if (kind == FormulaText)
            results[cell] = formula_text(data, is_unicode);
        if (kind != Formula)
            continue;
        cell = cell_of(data);
        if (u16(data, 12) != no_number)
            results[cell] = number_at<double>(data, 6);
        else if (u8(data, 6) == Truth || u8(data, 6) == Error)
            results[cell] = "#VALUE!";
    }
    return results;
}

} // namespace

XlsOutline outline_of(const QByteArray& file)
{
    if (!file.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        if (!file.startsWith('\x09'))
            throw Failure("it is no workbook");
        section_at(file, 0); // the oldest kind: the bare records of one sheet
        return {};
    }

    const QByteArray stream = workbook_stream(file);
    const bool is_unicode = u16(stream, 4) >= 0x0600;
    int active = 0;
    std::vector<quint32> sheet_offsets;
    for (const auto& [kind, data] : section_at(stream, 0))
        if (kind == Window)
            active = u16(data, 10);
        else if (kind == SheetPlace)
            sheet_offsets.push_back(u32(data, 0));
    if (active >= std::ssize(sheet_offsets))
        throw Failure("its active sheet is missing");
    const std::vector<Record> sheet = section_at(stream, sheet_offsets[active]);
    return {active, formula_results(sheet, is_unicode), stored_numbers(sheet)};
}

} // namespace fenro
