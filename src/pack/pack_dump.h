#pragma once

#include "pack/pack_block.h"

namespace fenro {

/// The whole memory of a pack. Its file (.Bad) holds a block a line, page by page.
class PackDump {
public:
    /// Throws when the file cannot be read or is not a whole dump.
    static PackDump load(const QString& path);
    void save(const QString& path) const;

    static bool contains(BlockAddress address, BlockField field = any_block::whole);

    PackBlock& operator[](BlockAddress address) { return blocks_.at(index_of(address)); }
    const PackBlock& operator[](BlockAddress address) const { return blocks_.at(index_of(address)); }
    bool operator==(const PackDump&) const = default;

private:
    static constexpr int block_count = pages_per_pack * blocks_per_page;
    static int index_of(BlockAddress address) { return address.page * blocks_per_page + address.block; }

    std::vector<PackBlock> blocks_{block_count, PackBlock()};
};

} // namespace fenro
