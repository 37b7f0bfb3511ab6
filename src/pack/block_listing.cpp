/*
 * Turns the hex text of a pack block into a listing and sets a listing on a page for print. The
 * work file holds two hex digits for each byte, so offsets count bytes while positions in the text
 * are twice as large.
 */
#include "pack/block_listing.h"

#include "common/converters.h"
#include "pack/pack_layout.h"

namespace fenro {
namespace {

constexpr int bytes_per_row = 32;

QString Make_Space(const QString& text)
{
    QString spaced;
    for (int i = 0; i <= text.size(); i += 2)
        spaced += text.mid(i, 2) + ' ';
    return spaced;
}

} // namespace

QString Make_32Line(const QByteArray& work_file_content)
{
    // Seven blanks and cells three wide end the first heading at character 10, where the first
    // byte of a row ends after a four-character offset and its four-character separator.
    QString listing(7, ' ');
    for (std::int16_t column = 0; column < bytes_per_row; ++column)
        listing += Dec_Hex(column).rightJustified(3);
    listing += "\r\n" + QString(listing.size(), '-') + "\r\n";

    // Stops at the end of the block or of the text, whichever comes first: row 2 has offset 32 and
    // starts at character 64, and an empty content gives the heading alone.
    for (int offset = 0; offset < bytes_per_block && 2 * offset < work_file_content.size(); offset += bytes_per_row) {
        const QString row = QString::fromLatin1(work_file_content.mid(2 * offset, 2 * bytes_per_row));
        listing += Dec_4Hex(offset) + " :  " + Make_Space(row) + "\r\n";
    }
    return listing;
}

Printout listing_printout(const QString& title, const QString& listing)
{
    const Font font{.points = 9, .face = Typeface::Mono};
    Printout printout(title);
    Surface& page = printout.add_page(Orientation::Portrait, printable_area(Orientation::Portrait).size());
    for (int row = 0; const QString& line : listing.split('\n'))
        page.text({0, row++ * page.text_height(font)}, line, font);
    return printout;
}

} // namespace fenro
