#include "platform/xls_outline.h"

#include "platform/code_page.h"
#include "platform/failure.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <functional>
#include <span>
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

/// A stream, with the place in the file of each of its sectors.
struct Stream {
    QByteArray bytes;
    qint64 sector_size = 1;
    std::vector<qint64> origins;

    qint64 origin(qint64 at) const { return origins.at(at / sector_size) + at % sector_size; }
};

struct Sectors {
    QByteArrayView content;
    qint64 size;
    /// For each sector, the number of the one that follows it.
    QByteArray table;
    /// Where in the file a place in the content lies.
    std::function<qint64(qint64)> origin;

    /// The last one may be short.
    QByteArrayView sector(quint32 number) const
    {
        return part(content, number * size, std::clamp<qint64>(content.size() - number * size, 1, size));
    }

    Stream chain(quint32 number) const
    {
        Stream stream{{}, size};
        for (; number < first_marker; number = u32(table, number * 4LL)) {
            if (stream.bytes.append(sector(number)).size() > content.size())
                throw Failure("its sectors form a loop");
            stream.origins.push_back(origin(number * size));
        }
        return stream;
    }
};

Sectors sectors_of(QByteArrayView file)
{
    const qint64 size = u16(file, 30) == 12 ? 4096 : 512;
    Sectors sectors{file.sliced(part(file, 0, size).size()), size, {}, [size](qint64 at) { return size + at; }};

    // The header lists the first 109 sectors of the table; the list goes on in sectors that each name the next.
    QByteArray list = part(file, 76, 109 * 4).toByteArray();
    const qint64 table_sectors = std::min<qint64>(u32(file, 44), file.size() / size);
    for (quint32 next = u32(file, 68); list.size() / 4 < table_sectors; next = u32(sectors.sector(next), size - 4))
        list += part(sectors.sector(next), 0, size - 4);
    for (qint64 i = 0; i < table_sectors; ++i)
        sectors.table += part(sectors.sector(u32(list, i * 4)), 0, size);
    return sectors;
}

Stream workbook_stream(QByteArrayView file)
{
    const Sectors sectors = sectors_of(file);
    const QByteArray directory = sectors.chain(u32(file, 48)).bytes;
    for (qsizetype at = 0; at < directory.size(); at += directory_entry_size) {
        const QByteArrayView entry = part(directory, at, directory_entry_size);
        const QString name = utf16_text(entry.first(64)).section(QChar(0), 0, 0);
        if (name != "Workbook" && name != "Book")
            continue;
        const quint32 start = u32(entry, 116);
        const quint32 size = u32(entry, 120);
        // Short streams lie in mini sectors, inside the stream of the directory's first entry.
        const Stream short_streams = size < u32(file, 56) ? sectors.chain(u32(directory, 116)) : Stream();
        Stream stream = size >= u32(file, 56)
                            ? sectors.chain(start)
                            : Sectors{short_streams.bytes, mini_sector_size, sectors.chain(u32(file, 60)).bytes,
                                      [&](qint64 at) { return short_streams.origin(at); }}
                                  .chain(start);
        stream.bytes.truncate(size);
        return stream;
    }
    throw Failure("it holds no workbook");
}

// The stream is a row of records: a section for the whole workbook, then one for each sheet.

enum RecordKind {
    Formula = 0x0006,
    SectionEnd = 0x000A,
    Continue = 0x003C,
    Window = 0x003D,
    SheetPlace = 0x0085,
    ShortNumbers = 0x00BD,
    SharedTexts = 0x00FC,
    SharedText = 0x00FD,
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

/// Where the record starts in `stream`.
qint64 offset_of(const Record& record, const QByteArray& stream)
{
    return record.data.data() - stream.data() - 4;
}

/// A record and the CONTINUE records that carry on where it is full, read as one.
class ContinuedRecord {
public:
    explicit ContinuedRecord(std::span<const Record> records) : records_(records) {}

    bool at_end() const { return at_ == current().size() && record_ + 1 == records_.size(); }

    template <class Number>
    Number take()
    {
        QByteArray bytes;
        while (bytes.size() < qsizetype(sizeof(Number)))
            bytes += take_up_to(sizeof(Number) - bytes.size());
        return number_at<Number>(bytes, 0);
    }

    void skip(qint64 size)
    {
        while (size > 0)
            size -= take_up_to(size).size();
    }

    /// Each record that a text goes on in starts with a byte that tells whether its characters take one byte or two.
    QString text(int length, bool is_wide)
    {
        QString text;
        while (length > 0) {
            if (at_ == current().size()) {
                next();
                is_wide = take<quint8>() & 1;
            }
            const qint64 fits = std::min<qint64>(length, (current().size() - at_) / (is_wide ? 2 : 1));
            if (fits == 0)
                throw Failure("its table of texts is damaged");
            const QByteArrayView characters = take_up_to(fits * (is_wide ? 2 : 1));
            text += is_wide ? utf16_text(characters) : QString::fromLatin1(characters);
            length -= fits;
        }
        return text;
    }

private:
    QByteArrayView current() const { return records_[record_].data; }

    void next()
    {
        if (++record_ >= records_.size())
            throw Failure("its table of texts is damaged");
        at_ = 0;
    }

    QByteArrayView take_up_to(qint64 size)
    {
        if (at_ == current().size())
            next();
        const QByteArrayView bytes = current().sliced(at_, std::min(size, current().size() - at_));
        at_ += bytes.size();
        return bytes;
    }

    std::span<const Record> records_;
    size_t record_ = 0;
    qint64 at_ = 0;
};

/// The texts that the cells of all sheets point to. A long one goes on in CONTINUE records, and it may change between
/// one and two bytes a character where it does.
std::vector<QString> shared_texts(std::span<const Record> records)
{
    enum Flag { Wide = 1, Phonetic = 4, Formatted = 8 };

    std::vector<QString> texts;
    if (records.empty())
        return texts;
    ContinuedRecord table(records);
    table.skip(4); // how often they are used
    const quint32 count = table.take<quint32>();
    while (texts.size() < count && !table.at_end()) {
        const quint16 length = table.take<quint16>();
        const quint8 flags = table.take<quint8>();
        const qint64 formats = flags & Formatted ? table.take<quint16>() : 0;
        const qint64 phonetic_size = flags & Phonetic ? table.take<quint32>() : 0;
        texts.push_back(table.text(length, flags & Wide));
        table.skip(4 * formats + phonetic_size);
    }
    return texts;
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

XlsCells shared_text_cells(const std::vector<Record>& sheet, const std::vector<QString>& texts)
{
    XlsCells cells;
    for (const auto& [kind, data] : sheet)
        if (kind == SharedText) {
            const quint32 text = u32(data, 6);
            if (text >= texts.size())
                throw Failure("its table of texts is damaged");
            cells[cell_of(data)] = texts[text];
        }
    return cells;
}

/// The records that are the table of texts, the first with a CONTINUE record after it, and so on.
std::span<const Record> table_of_texts(const std::vector<Record>& workbook)
{
    const auto start = std::ranges::find(workbook, SharedTexts, &Record::kind);
    const auto end = std::find_if(start + (start != workbook.end()), workbook.end(),
                                  [](const Record& record) { return record.kind != Continue; });
    return {start, end};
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

    const Stream stream = workbook_stream(file);
    const bool is_unicode = u16(stream.bytes, 4) >= 0x0600;
    int active = 0;
    std::vector<quint32> sheet_offsets;
    const std::vector<Record> workbook = section_at(stream.bytes, 0);
    for (const auto& [kind, data] : workbook)
        if (kind == Window)
            active = u16(data, 10);
        else if (kind == SheetPlace)
            sheet_offsets.push_back(u32(data, 0));
    if (active >= std::ssize(sheet_offsets))
        throw Failure("its active sheet is missing");
    const std::vector<Record> sheet = section_at(stream.bytes, sheet_offsets[active]);
    XlsOutline outline{active, formula_results(sheet, is_unicode), stored_numbers(sheet)};
    if (!is_unicode)
        return outline;

    const std::span<const Record> table = table_of_texts(workbook);
    outline.shared_texts = shared_text_cells(sheet, shared_texts(table));
    const auto note_kind = [&](const Record& record) {
        for (const int byte : {0, 1})
            outline.shared_text_kinds.push_back(stream.origin(offset_of(record, stream.bytes) + byte));
    };
    // FreeXL reads every sheet as it opens the file.
    for (const quint32 offset : sheet_offsets)
        for (const Record& record : section_at(stream.bytes, offset))
            if (record.kind == SharedText)
                note_kind(record);
    if (!table.empty())
        note_kind(table.front());
    return outline;
}

QByteArray without_shared_texts(QByteArray file, const XlsOutline& outline)
{
    constexpr char unknown_kind[] = {'\xFE', '\x00'};
    for (size_t i = 0; i < outline.shared_text_kinds.size(); ++i)
        file[outline.shared_text_kinds[i]] = unknown_kind[i % 2];
    return file;
}

} // namespace fenro
