#include "faults/mutator.h"

#include <algorithm>
#include <bit>

namespace fenro {
namespace {

/// The ends of the ranges of binary and of binary-coded decimal numbers, in hexadecimal.
constexpr const char* edge_numbers[] = {
    "00",     "01",     "24",       "60",       "7F",       "80",       "99",       "FF",
    "0000",   "7FFF",   "FF7F",     "8000",     "0080",     "FFFF",     "2460",     "000229",
    "991231", "999999", "00000000", "FFFFFF7F", "00000080", "FEFFFFFF", "FFFFFFFF", "FFFFFFFFFFFFEF7F",
};

constexpr const char* awkward_texts[] = {
    "2147483647",
    "-2147483648",
    "9223372036854775807",
    "99999999999999999999",
    "1e999",
    "1e300",
    "nan",
    "-1",
    "0.5",
    "      ",
    "'\"%1",
    "\r\n",
    "../",
    "..\\",
    "/",
    "ENDOF",
    "가나",
};

} // namespace

void Mutator::overwrite(QByteArray& bytes, Records records)
{
    for (qsizetype left = 1 + small(16); left > 0; --left) {
        const qsizetype place = place_in(bytes, records);
        const QByteArray piece = replacement(bytes, place).left(bytes.size() - place);
        std::ranges::copy(piece, bytes.begin() + place);
    }
}

QByteArray Mutator::resized(QByteArray bytes)
{
    const qsizetype place = below(bytes.size());
    switch (below(24)) {
    case 0:
        return bytes.left(place);
    case 1:
        return bytes.remove(place, 1 + small(4096));
    case 2:
        return bytes.insert(place, replacement(bytes, place));
    default:
        return bytes;
    }
}

qsizetype Mutator::small(qsizetype limit)
{
    const qsizetype bits = below(std::bit_width(std::size_t(limit)) + 1);
    return below(std::min(limit, qsizetype(1) << bits));
}

qsizetype Mutator::place_in(const QByteArray& bytes, Records records)
{
    // A run of one byte is mostly room that is not in use.
    for (int tries = 8;; --tries) {
        const qsizetype record = records.offset + below(records.count) * records.size;
        const qsizetype inside = one_in(3)   ? below(records.size)
                                 : one_in(3) ? records.size - 1 - small(records.size)
                                             : small(records.size);
        const qsizetype place = record + inside;
        if (tries == 0 || bytes.mid(place, 16).count(bytes[place]) < 16)
            return place;
    }
}

QByteArray Mutator::replacement(const QByteArray& bytes, qsizetype place)
{
    switch (below(8)) {
    case 0:
        return QByteArray(1, bytes[place] ^ 1 << below(8));
    case 1:
        return QByteArray(1, bytes[place] + below(9) - 4);
    case 2:
        return QByteArray(1, below(256));
    case 3:
        return QByteArray::fromHex(QByteArray::number(below(100)));
    case 4:
        return awkward_texts[below(std::size(awkward_texts))];
    case 5: {
        const qsizetype source = below(bytes.size());
        return bytes.mid(source, 1 + small(256));
    }
    default:
        return QByteArray::fromHex(edge_numbers[below(std::size(edge_numbers))]);
    }
}

} // namespace fenro
