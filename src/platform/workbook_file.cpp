// How a Workbook looks, and its way onto the disk.

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/workbook.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <span>

namespace fenro {
namespace {

// Widths are in digits of the sheet's font, heights in points.
constexpr double least_width = 7;
// Longer texts do not widen a column further; in the table they wrap instead.
constexpr double widest_text = 50;
constexpr double cell_padding = 2;
// Compared with the sum of all column widths; a wider sheet is printed in landscape.
constexpr double widest_upright_page = 100;
constexpr double font_size = 11;
constexpr double title_font_size = 16;
constexpr double title_height = 32;
constexpr double heading_height = 34;
constexpr int paper_a4 = 9;
constexpr int longest_cell_text = 32'767;

enum class Role { Title, Label, HeaderValue, Heading, Data, Total };

// All that a cell's format depends on. It is the key under which `format_of` shares formats, so a
// new trait of the appearance must become a field here, or cells that differ only in it would get
// the same format.
struct Look {
    Role role;
    CellKind kind = CellKind::Text;
    CellAlignment alignment = CellAlignment::Centre;
    int decimals = 0;
    bool grouped = true;
    bool shows_seconds = false;
    bool wraps = false;
    std::string unit;

    auto operator<=>(const Look&) const = default;
};

// An estimate without font metrics, in which a digit or small letter counts 1. From U+1100 on,
// where Hangul and Han lie, a character counts about two. "Km" gives 1.3 + 1.7 = 3.
double text_width(QStringView text)
{
    double width = 0;
    for (const QChar c : text)
        width += c.unicode() >= 0x1100 ? 2.1 : QStringView(u"mwMW@%").contains(c) ? 1.7 : c.isUpper() ? 1.3 : 1;
    return width;
}

/// The width that the text needs when it may break once, at a blank.
double two_line_width(QStringView text)
{
    // The whole width stands when there is no blank. "Car code" is 8.3 wide, but broken at its
    // blank it needs only 4, the wider of 3.3 and 4.
    double width = text_width(text);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].isSpace())
            width = std::min(width, std::max(text_width(text.first(i)), text_width(text.sliced(i + 1))));
    return width;
}

// The lower bound of 1 gives zero one digit and keeps the logarithm defined. The added half allows
// for rounding: 999.5 counts as four digits, since it may be shown as 1000.
int digits_of(double number)
{
    return static_cast<int>(std::log10(std::max(std::abs(number), 1.0) + 0.5)) + 1;
}

// A grouped number with two decimals and the unit " km" gives #,##0.00" km". The quotes keep the
// letters of the unit from being read as format codes.
QByteArray number_format(const Look& look)
{
    const QByteArray minutes = look.shows_seconds ? ":mm:ss" : ":mm";
    switch (look.kind) {
    case CellKind::Number:
        return (look.grouped ? "#,##0" : "0") + (look.decimals > 0 ? "." + QByteArray(look.decimals, '0') : "") +
               QByteArray::fromStdString(look.unit.empty() ? "" : '"' + look.unit + '"');
    case CellKind::Date:
        return "yyyy-mm-dd";
    case CellKind::Time:
        return "hh" + minutes;
    case CellKind::DateTime:
        return "yyyy-mm-dd hh" + minutes;
    // The brackets let the hours run past 24: 1.5 days show as 36:00.
    case CellKind::Duration:
        return "[h]" + minutes;
    case CellKind::Text:
        break;
    }
    return "General";
}

double content_width(const CellValue& value, const Look& look)
{
    switch (look.kind) {
    case CellKind::Text:
        return look.role == Role::Heading ? two_line_width(value.text) : text_width(value.text);
    // A third more than the digits leaves room for the separators, in whole numbers: -1234567.25
    // has 7 digits, so 9, and with sign, point and two decimals 13, the length of "-1,234,567.25".
    // The unit counts in UTF-8 bytes, which is ample for Han and Hangul.
    case CellKind::Number:
        return digits_of(value.number) * 4 / 3 + (value.number < 0) + (look.decimals > 0) + look.decimals +
               look.unit.size();
    // The value is in days, so 24 times it gives the hours. The 3 or 6 stand for ":mm" or
    // ":mm:ss".
    case CellKind::Duration:
        return digits_of(value.number * 24) + (look.shows_seconds ? 6 : 3);
    // Dates and times are as long as the pattern that shows them.
    default:
        return number_format(look).size();
    }
}

// The title is scaled to its larger font and not capped. All else is capped before the padding, so
// it asks for 52 at most. A bold text of width 20 asks for 20 * 1.1 + 2 = 24.
double needed_width(const CellValue& value, const Look& look)
{
    const double width = content_width(value, look);
    if (look.role == Role::Title)
        return width * title_font_size / font_size + cell_padding;
    const double boldness = look.role == Role::Data ? 1 : 1.1;
    return std::min(width * boldness, widest_text) + cell_padding;
}

void apply_look(lxw_format* format, const Look& look)
{
    // Indexed by `CellAlignment`, so the order must stay that of the enumerators.
    constexpr std::array alignments{LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
    format_set_align(format, alignments[static_cast<int>(look.alignment)]);
    format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    format_set_font_size(format, look.role == Role::Title ? title_font_size : font_size);
    if (look.kind != CellKind::Text)
        format_set_num_format(format, number_format(look));
    if (look.wraps)
        format_set_text_wrap(format);
    if (look.role != Role::Data && look.role != Role::HeaderValue)
        format_set_bold(format);
    if (look.role == Role::Heading || look.role == Role::Total)
        format_set_bg_color(format, look.role == Role::Heading ? 0xDCE6F1 : 0xF2F2F2);
    if (look.role == Role::Heading || look.role == Role::Data || look.role == Role::Total) {
        format_set_border(format, LXW_BORDER_THIN);
        format_set_border_color(format, 0x8C96A0);
    }
}

/// The text within a cell's length, and without the characters that XML forbids.
QByteArray storable(const QString& text)
{
    // Cut first: what follows only removes characters or replaces one by one, so the text cannot
    // grow past the limit again.
    QString result = text.left(longest_cell_text).remove(u'\r');
    for (QChar& c : result)
        if ((c < u' ' && c != u'\n' && c != u'\t') || c.unicode() >= 0xFFFE)
            c = QChar::ReplacementCharacter;
    return result.toUtf8();
}

// Turns a library error into a Failure, which ends `save` before it touches the target path.
void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw Failure(QString("Cannot write the workbook: %1").arg(lxw_strerror(error)));
}

/// Whether an XML part of the archive has elements and closes them all.
bool is_whole_part(zip_t* archive, zip_uint64_t index)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> part(zip_fopen_index(archive, index, 0), zip_fclose);
    std::array<char, 1 << 16> buffer;
    // The -1 stands when the part cannot be opened, and a failed read gives it too. Only a part
    // read to its very end leaves 0.
    zip_int64_t size = -1, opened = 0, closed = 0;
    char before = 0;
    while (part && (size = zip_fread(part.get(), buffer.data(), buffer.size())) > 0)
        for (const char c : std::span(buffer).first(size)) {
            // Counts tags without parsing them: `<a><b/></a>` opens two and closes two, one by
            // "/>" and one by "</". The declaration "<?xml" is skipped. `before` outlives the
            // buffer, so a tag split between two reads still counts. This relies on the library
            // escaping angle brackets in texts.
            opened += before == '<' && c != '/' && c != '?';
            closed += (before == '<' && c == '/') || (before == '/' && c == '>');
            before = c;
        }
    // The last test catches a part that breaks off right after "</", which has already been
    // counted as closed.
    return size == 0 && opened > 0 && opened == closed && before != '/';
}

/// The library does not notice a full disk under its scratch files, and packs whatever reached them.
bool is_whole_workbook(const QString& path, zip_uint64_t bytes_of_rows)
{
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(QFile::encodeName(path), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    zip_stat_t sheet;
    // The packed sheet must hold at least the bytes that were streamed as rows. The size compared
    // is the one before compression.
    if (!archive || zip_stat(archive.get(), "xl/worksheets/sheet1.xml", 0, &sheet) != 0 || sheet.size < bytes_of_rows)
        return false;
    // Each entry has to pass as XML, so a picture or another binary part added to the workbook
    // would make this fail.
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index)
        if (!is_whole_part(archive.get(), index))
            return false;
    return true;
}

} // namespace

/// Streams the rows to the file from top to bottom, so that the library holds only one at a time.
class SheetWriter {
public:
    SheetWriter(const Workbook& book, const QString& path) : book_(book), layout_(book.layout_), path_(path)
    {
        // In this mode a row that the library has passed cannot be written again, so cells must
        // come in rising order of rows.
        lxw_workbook_options options{.constant_memory = LXW_TRUE};
        file_.reset(workbook_new_opt(QFile::encodeName(path), &options));
        if (!file_)
            check(LXW_ERROR_MEMORY_MALLOC_FAILED);
        const QByteArray name = storable(layout_.name);
        // A name that the library refuses, such as one longer than 31 characters, gives way to its
        // default name. An unfit file name thus does not stop the saving.
        const bool usable = !name.isEmpty() && workbook_validate_sheet_name(file_.get(), name) == LXW_NO_ERROR;
        sheet_ = workbook_add_worksheet(file_.get(), usable ? name.constData() : nullptr);
        if (!sheet_)
            check(LXW_ERROR_CREATING_TMPFILE);
    }

    void write()
    {
        // Measures all cells before the first is written, in a pass of its own, because the rows
        // are streamed only once.
        set_up_page(column_widths());
        // Without a text and a format this writes no cell, so it does not disturb the order of the rows.
        for (const auto& [first, last] : book_.merged_)
            check(worksheet_merge_range(sheet_, first.row - 1, first.column - 1, last.row - 1, last.column - 1, "",
                                        nullptr));
        // Covered cells of a merged range are written as well, which gives the range its border on
        // all sides.
        for (int row = 1; row <= std::ssize(book_.rows_); ++row)
            write_row(row);

        // The scratch file that receives the streamed rows. It has to be examined before the
        // closing, which gives it up.
        FILE* const rows = sheet_->optimize_tmpfile;
        const bool rows_written = std::fflush(rows) == 0 && !std::ferror(rows);
        // A failure here gives -1, which becomes the largest unsigned number and so fails the
        // comparison with the packed size.
        const long bytes_of_rows = std::ftell(rows);
        // `release` comes first because `workbook_close` frees the workbook even when it fails;
        // otherwise the destructor would close it a second time after a Failure.
        check(workbook_close(file_.release()));
        if (!rows_written || !is_whole_workbook(path_, bytes_of_rows))
            throw Failure("Cannot write the workbook: no room for temporary files");
    }

private:
    // At least the width of the table, so that cells never written are still ruled, and more where
    // a row runs beyond it.
    int cells_in(int row) const
    {
        return std::max(static_cast<int>(book_.rows_[row - 1].cells.size()), book_.column_count());
    }

    const CellValue& value_at(int row, int column) const
    {
        // Static, so that the returned reference stays valid for a cell that is not stored.
        static const CellValue empty;
        const auto& cells = book_.rows_[row - 1].cells;
        return column <= std::ssize(cells) ? cells[column - 1] : empty;
    }

    // The order of the tests matters: headings in row 1 are found before that row could pass for a
    // title. With groups, headings in row 4 and data from row 8, rows 4 and 5 are headings, while
    // 6 and 7 count as header block.
    Role role_at(int row, int column) const
    {
        if (row >= layout_.first_data_row)
            return book_.rows_[row - 1].style == RowStyle::Total ? Role::Total : Role::Data;
        if (row >= layout_.heading_row && row <= book_.last_heading_row_)
            return Role::Heading;
        if (row == 1)
            return Role::Title;
        const auto is_here = [&](const SheetLabel& label) {
            return label.cell.row == row && label.cell.column == column;
        };
        return std::ranges::any_of(layout_.labels, is_here) ? Role::Label : Role::HeaderValue;
    }

    // Settles `Automatic`, so the result is a definite side or the centre. A column's own
    // alignment counts only in the table; cells beyond the last column follow their kind.
    CellAlignment alignment_of(const Look& look, int column) const
    {
        if (look.role == Role::Title || look.role == Role::Heading)
            return CellAlignment::Centre;
        if (look.role == Role::Label || look.role == Role::HeaderValue)
            return CellAlignment::Left;
        if (column <= book_.column_count() && layout_.columns[column - 1].alignment != CellAlignment::Automatic)
            return layout_.columns[column - 1].alignment;
        const bool is_figure = look.kind == CellKind::Number || look.kind == CellKind::Duration;
        return is_figure ? CellAlignment::Right : CellAlignment::Centre;
    }

    Look look_at(int row, int column) const
    {
        const CellValue& value = value_at(row, column);
        Look look{role_at(row, column), value.kind};
        look.alignment = alignment_of(look, column);
        if (row >= layout_.first_data_row && column <= book_.column_count())
            look.unit = layout_.columns[column - 1].unit.toStdString();
        // Without given decimals, 12 shows none and 12.5 shows two. For dates, times and durations
        // the value in days is rounded to whole seconds, and seconds appear only in a cell that
        // has some: 0.5 days is 43200 seconds, which is full minutes, so ":mm" is enough.
        if (value.kind == CellKind::Number) {
            look.decimals = value.decimals.value_or(value.number == std::round(value.number) ? 0 : 2);
            look.grouped = value.grouped;
        } else if (value.kind != CellKind::Text)
            look.shows_seconds = std::llround(value.number * 24 * 60 * 60) % 60 != 0;
        else if (look.role == Role::Data || look.role == Role::Total)
            look.wraps = value.text.contains(u'\n') || text_width(value.text) > widest_text;
        else
            look.wraps = look.role == Role::Heading;
        return look;
    }

    std::vector<double> column_widths() const
    {
        std::vector<double> widths;
        for (const SheetColumn& column : layout_.columns)
            widths.push_back(std::max<double>(column.width, least_width));
        // Spreads what is lacking evenly over the spanned columns and never narrows one. A title
        // that needs 40 over four columns of 7 lacks 12, so each becomes 10.
        const auto make_room = [&](int row, int first, int last) {
            widths.resize(std::max<std::size_t>(widths.size(), last), least_width);
            // Taken after the resize, which may move the widths elsewhere.
            const auto span = std::span(widths).subspan(first - 1, last - first + 1);
            const double lack =
                needed_width(value_at(row, first), look_at(row, first)) - std::reduce(span.begin(), span.end());
            for (double& width : span)
                width += std::max(lack, 0.0) / span.size();
        };

        // From the first cell of each span to its last column. Merged ranges go in first, and as
        // `insert` leaves an existing entry alone, a text that could run on further does not
        // replace the end of its range.
        std::map<std::pair<int, int>, int> last_columns;
        for (const auto& [first, last] : book_.merged_)
            last_columns[{first.row, first.column}] = last.column;
        for (int row = 1; row <= std::ssize(book_.rows_); ++row)
            for (int column = 1; column <= cells_in(row); ++column)
                if (const int last = last_column_of_text(row, column); last > column)
                    last_columns.insert({{row, column}, last});
                else if (!last_columns.contains({row, column}))
                    make_room(row, column, column);
        // Cells that span several columns come last, and take only what is still lacking.
        for (const auto& [cell, last] : last_columns)
            make_room(cell.first, cell.second, last);
        return widths;
    }

    /// A text in the header block runs on over the empty cells to its right.
    int last_column_of_text(int row, int column) const
    {
        const auto is_empty = [&](int at) {
            return value_at(row, at).kind == CellKind::Text && value_at(row, at).text.isEmpty();
        };
        // Stops at the first filled cell or the end of the row: a text in A2 with B2 and C2 empty
        // and D2 filled gives 3. From the heading row on, a text keeps to its own column.
        if (row < layout_.heading_row && !value_at(row, column).text.isEmpty())
            while (column < cells_in(row) && is_empty(column + 1))
                ++column;
        return column;
    }

    void set_up_page(const std::vector<double>& widths)
    {
        // Rounded up, so that no column ends up narrower than measured.
        for (lxw_col_t column = 0; column < widths.size(); ++column)
            check(worksheet_set_column(sheet_, column, column, std::ceil(widths[column]), nullptr));
        // Everything down to the last heading row stays in view, title and labels included; no
        // column is frozen.
        worksheet_freeze_panes(sheet_, book_.last_heading_row_, 0);
        if (const auto& cell = layout_.active_cell)
            worksheet_set_selection(sheet_, cell->row - 1, cell->column - 1, cell->row - 1, cell->column - 1);
        worksheet_gridlines(sheet_, LXW_HIDE_ALL_GRIDLINES);
        // Codes are texts on purpose.
        check(worksheet_ignore_errors(sheet_, LXW_IGNORE_NUMBER_STORED_AS_TEXT, "A1:XFD1048576"));

        worksheet_set_paper(sheet_, paper_a4);
        if (std::reduce(widths.begin(), widths.end()) > widest_upright_page)
            worksheet_set_landscape(sheet_);
        worksheet_set_margins(sheet_, 0.5, 0.5, 0.6, 0.7); // inches
        worksheet_center_horizontally(sheet_);
        // One page wide; the 0 leaves the number of pages downwards open.
        worksheet_fit_to_pages(sheet_, 1, 0);
        // Only the heading rows repeat in print, without the title and labels above them.
        check(worksheet_repeat_rows(sheet_, layout_.heading_row - 1, book_.last_heading_row_ - 1));
        check(worksheet_set_footer(sheet_, "&C&P / &N"));
    }

    void write_row(int row)
    {
        // Title and heading roles do not depend on the column, so the first cell speaks for the
        // row. Other rows get no height set.
        if (const Role role = role_at(row, 1); role == Role::Title || role == Role::Heading)
            check(worksheet_set_row(sheet_, row - 1, role == Role::Title ? title_height : heading_height, nullptr));
        // Empty cells are not skipped: an empty text with a format becomes a blank cell that
        // carries the border and background.
        for (int column = 1; column <= cells_in(row); ++column) {
            const CellValue& value = value_at(row, column);
            lxw_format* const format = format_of(look_at(row, column));
            check(value.kind == CellKind::Text
                      ? worksheet_write_string(sheet_, row - 1, column - 1, storable(value.text), format)
                      : worksheet_write_number(sheet_, row - 1, column - 1, value.number, format));
        }
    }

    lxw_format* format_of(const Look& look)
    {
        // A reference into the map, null for a look not met before, so the assignment below also
        // stores the new format for later cells.
        lxw_format*& format = formats_[look];
        if (!format) {
            format = workbook_add_format(file_.get());
            apply_look(format, look);
        }
        return format;
    }

    // Not a copy: the book must outlive the writer and stay unchanged between measuring and
    // writing.
    const Workbook& book_;
    const SheetTemplate& layout_;
    QString path_;
    /// Closing is the only way to make the library give up its scratch files.
    std::unique_ptr<lxw_workbook, decltype(&workbook_close)> file_{nullptr, workbook_close};
    // Belongs to `file_`, as do the formats in `formats_`; none of them may be used once `write`
    // has closed the workbook.
    lxw_worksheet* sheet_ = nullptr;
    std::map<Look, lxw_format*> formats_;
};

void Workbook::save(const QString& path) const
{
    // Removes the folder and the draft when it goes out of scope, after a Failure too.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw Failure("Cannot write the workbook: " + scratch.errorString());
    const QString draft = scratch.filePath("draft.xlsx");
    // Closes and checks the draft before returning, so what is read back next is a finished file.
    // If it throws, `path` has not been touched.
    SheetWriter(*this, draft).write();
    write_file(path, read_file(draft));
}

} // namespace fenro
