/*
 * Checks drawing from the measuring of texts to the finished page. A Surface records lines and
 * texts in logical units; paint() and PictureBox turn them into pixels, and printing turns pages
 * of them into a PDF. The pixel tests compare the rectangle that the ink covers, and the printing
 * tests read the PDF back.
 */
#include "platform/drawing/painting.h"
#include "platform/drawing/picture_box.h"
#include "platform/drawing/printing.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "support/pdf.h"
#include "support/scripted_dialogs.h"
#include "support/testing.h"

#include <QPainter>
#include <QTest>

namespace fenro {
namespace {

/// The smallest rectangle around all that is not white.
QRect ink(const QImage& image)
{
    // Starts as a null rectangle, which uniting ignores, so a white image gives a null result.
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                found |= QRect(x, y, 1, 1);
    return found;
}

TEST(Surface, MeasuresTextsInItsOwnUnits)
{
    // 20 units make a point here, so a letter of 10 points is 200 wide.
    const Surface twips({2000, 1000});
    // 2000 units over 200 points are 10 to a point across, and 1000 over 25 are 40 down. Two
    // letters are thus 200 wide, and a line of 12 points is 480 high.
    const Surface stretched({2000, 1000}, {200, 25});
    // A Chinese letter is as wide as the font is large.
    EXPECT_NEAR(twips.text_width("速度", {10}), 400, 0.01);
    EXPECT_NEAR(stretched.text_width("速度", {10}), 200, 0.01);
    EXPECT_DOUBLE_EQ(stretched.text_height({10}), 480);
    // The anchor is the middle of the right edge: 1000 - 400 gives the left side and 500 - 120 the
    // top.
    EXPECT_EQ(twips.bounds({{1000, 500}, "速度", {10}, anchor::middle_right}).toRect(), QRect(600, 380, 400, 240));
}

TEST(Surface, ShrinksThenCutsATextToItsCell)
{
    // Four letters need 800 units at 10 points and exactly 640 at 8. At 7 points they still need
    // 560, too much for 430, and the text is cut rather than shrunk further.
    const struct {
        double width;
        double points;
        QString text;
    } cases[] = {{1000, 10, "速度速度"}, {640, 8, "速度速度"}, {430, 7, "速度…"}};
    for (const auto& c : cases) {
        Surface surface({2000, 1000});
        surface.text_within({0, 0, c.width, 300}, "速度速度", {10});
        const DrawnText drawn = surface.drawn<DrawnText>().at(0);
        EXPECT_NEAR(drawn.font.points, c.points, 0.001);
        EXPECT_EQ(drawn.text, c.text);
    }
}

TEST(Painting, PutsLinesOnWholePixelsAtAnyDensity)
{
    Surface surface({1000, 1000});
    surface.line({101, 333}, {901, 333}, {0x0000C0});
    // Ten units make a pixel at density 1, so 333 falls on row 33. At density 2 it is 66.6, and
    // the line is two whole rows thick from 66 on, without blurred edges.
    for (const auto& [density, expected] : {std::pair{1, QRect(10, 33, 81, 1)}, {2, QRect(19, 66, 162, 2)}}) {
        QImage image(QSize(100, 100) * density, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paint(surface, painter, {image.rect(), 1, double(density)});
        EXPECT_EQ(ink(image), expected) << density;
        EXPECT_EQ(image.pixelColor(50, expected.top()), QColor(0xC0, 0, 0));
    }
}

TEST(PictureBox, KeepsItsDrawingAlignedThroughResizes)
{
    PictureBox box({3000, 1500});
    box.surface().text({1500, 750}, "■", {12}, anchor::centre);
    // The position scales with the box but the letter keeps its size, even when the proportions
    // change from 2:1 to 3:2.
    for (const QSize size : {QSize(200, 100), QSize(600, 400)}) {
        box.resize(size);
        const QRect square = ink(box.grab().toImage());
        EXPECT_LE((square.center() - box.rect().center()).manhattanLength(), 2);
        EXPECT_NEAR(square.width(), 13, 2); // 0.8 of 16 pixels
    }
    box.clear();
    EXPECT_TRUE(ink(box.grab().toImage()).isNull());
}

TEST(PictureBox, ReportsClicksAndShowsItsCursorInLogicalUnits)
{
    PictureBox box({3000, 1500});
    box.resize(300, 100);
    // A line left of the picture is not seen.
    box.set_Line_Base({-60, 150, 1200});
    EXPECT_TRUE(ink(box.grab().toImage()).isNull());

    QObject::connect(&box, &PictureBox::released, [&](QPointF at) {
        // 300 pixels for 3000 units and 100 for 1500 turn the click at 120, 20 into 1200, 300.
        EXPECT_EQ(at, QPointF(1200, 300));
        box.set_Line_Base({at.x(), 150, 1200});
    });
    QTest::mouseClick(&box, Qt::LeftButton, {}, {120, 20});
    // From 150 to 1200 at 15 units a pixel is row 10 up to row 80, hence 70 rows.
    EXPECT_EQ(ink(box.grab().toImage()), QRect(120, 10, 1, 70));
}

Printout two_pages()
{
    Printout printout("Day 1/2");
    printout.add_page(Orientation::Landscape, {100, 100}).text({100, 100}, "운행일보", {20, Typeface::Serif}, {1, 1});
    printout.add_page(Orientation::Portrait, {100, 100}).text({100, 100}, "运行日报", {20}, {1, 1});
    return printout;
}

TEST(Printing, PrintsEachPageInItsOrientationUnlessCancelled)
{
    ScriptedDialogs dialogs;
    ASSERT_TRUE(print_document(two_pages(), dialogs));
    const std::vector<PdfPage> pages = read_pdf(dialogs.printouts.at(0));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size, a4_landscape);
    EXPECT_EQ(pages[0].text.trimmed(), "운행일보");
    EXPECT_EQ(pages[1].size, a4_portrait);
    EXPECT_EQ(pages[1].text.trimmed(), "运行日报");

    dialogs.cancels_printing = true;
    EXPECT_FALSE(print_document(two_pages(), dialogs));
}

TEST(Printing, AFailureIsThrownAndSparesTheEarlierFile)
{
    // Fails on its second page, when the output has already been begun.
    struct Torn : Document {
        QString title() const override { return "Torn"; }
        int page_count() const override { return 2; }
        Page page(int index) const override { return index == 0 ? two_pages().page(0) : throw Failure("torn"); }
    };
    const QTemporaryDir folder;
    const QString path = folder.filePath("day.pdf");
    write_file(path, "earlier");

    EXPECT_THROW(save_pdf(Torn(), path), Failure);
    // The parent is a file and not a folder, so nothing can be created there.
    EXPECT_THROW(save_pdf(two_pages(), path + "/below.pdf"), Failure);
    EXPECT_EQ(read_file(path), "earlier");
    // No half-written file may stay beside the earlier one.
    EXPECT_EQ(list_files(folder.path()), QStringList{path});
}

} // namespace
} // namespace fenro
