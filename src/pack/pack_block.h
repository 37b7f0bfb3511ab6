#pragma once

#include "pack/pack_layout.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace fenro {

/// One block of a pack. It is always whole, and its fields are upper-case hexadecimal text.
class PackBlock {
public:
    /// A block of zeros with `text` in that field; nothing unless it is two hexadecimal characters for each byte.
    static std::optional<PackBlock> from_hex(QByteArrayView text, BlockField field = any_block::whole);

    QString operator[](BlockField field) const;
    /// Fills the field from its start; the bytes that a short text does not reach stay.
    void put(BlockField field, const QString& hex);

    bool has_valid_mark() const { return (*this)[any_block::check1] == valid_mark; }
    const QByteArray& hex() const { return hex_; }
    bool operator==(const PackBlock&) const = default;

private:
    QByteArray hex_{2 * bytes_per_block, '0'};
};

// Work files, day files and dumps all hold a block a line.

QByteArray block_lines(std::span<const PackBlock> blocks);
/// Nothing unless the content is exactly `count` whole blocks.
std::optional<std::vector<PackBlock>> parse_block_lines(const QByteArray& content, int count);
/// The same for a file, which is not read when it is far too long. Throws when it cannot be read.
std::optional<std::vector<PackBlock>> read_block_file(const QString& path, int count);

} // namespace fenro
