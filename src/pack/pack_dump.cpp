/*
 * Loads and saves the 512 blocks of a pack as one file, and checks addresses before they are used.
 */
#include "pack/pack_dump.h"

#include "platform/failure.h"
#include "platform/files.h"

namespace fenro {

PackDump PackDump::load(const QString& path)
{
    auto blocks = read_block_file(path, block_count);
    if (!blocks)
        throw Failure(path + ": not a whole pack dump");
    PackDump dump;
    dump.blocks_ = std::move(*blocks);
    return dump;
}

void PackDump::save(const QString& path) const
{
    write_file(path, block_lines(blocks_));
}

bool PackDump::contains(BlockAddress address, BlockField field)
{
    // The index alone would not catch a wrong block number: block 40 of page 0 gives entry 40,
    // which is block 8 of page 1.
    return address.page >= 0 && address.page < pages_per_pack && address.block >= 0 &&
           address.block < blocks_per_page && field.offset >= 0 && field.size >= 0 &&
           field.offset + field.size <= bytes_per_block;
}

} // namespace fenro
