/*
 * Keeps a block as hexadecimal text, two characters a byte, and turns blocks into lines and back.
 * `from_hex` checks the text before `put` sets it into a block of zeros. Parsing is all or
 * nothing: one bad line or a wrong number of lines rejects the whole content.
 */
#include "pack/pack_block.h"

#include "platform/files.h"

#include <QFileInfo>

#include <algorithm>
#include <cctype>

namespace fenro {

std::optional<PackBlock> PackBlock::from_hex(QByteArrayView text, BlockField field)
{
    if (text.size() != 2 * field.size || !std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); }))
        return std::nullopt;
    PackBlock block;
    block.put(field, QString::fromLatin1(text));
    return block;
}

QString PackBlock::operator[](BlockField field) const
{
    return QString::fromLatin1(hex_.mid(2 * field.offset, 2 * field.size));
}

void PackBlock::put(BlockField field, const QString& hex)
{
    const QByteArray text = hex.left(2 * field.size).toLatin1().toUpper();
    // As many characters go out as come in, so the block keeps its 4094 characters as long as the
    // field lies inside it.
    hex_.replace(2 * field.offset, text.size(), text);
}

QByteArray block_lines(std::span<const PackBlock> blocks)
{
    QByteArray content;
    for (const PackBlock& block : blocks)
        content += block.hex() + "\r\n";
    return content;
}

std::optional<std::vector<PackBlock>> parse_block_lines(const QByteArray& content, int count)
{
    const QByteArrayList lines = content.trimmed().split('\n');
    if (lines.size() != count)
        return std::nullopt;

    std::vector<PackBlock> blocks;
    for (const QByteArray& line : lines) {
        const std::optional<PackBlock> block = PackBlock::from_hex(line.trimmed());
        if (!block)
            return std::nullopt;
        blocks.push_back(*block);
    }
    return blocks;
}

std::optional<std::vector<PackBlock>> read_block_file(const QString& path, int count)
{
    // A written line takes 4096 bytes with its ending, so three blocks make 12288 against a limit
    // of 24564.
    if (QFileInfo(path).size() > 4 * bytes_per_block * count)
        return std::nullopt;
    return parse_block_lines(read_file(path), count);
}

} // namespace fenro
