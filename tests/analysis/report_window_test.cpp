/*
 * Opens a one-row report in its preview window and checks which zoom it starts with and when that
 * zoom changes. `open` builds the layout, shows the report and lets pending layout requests run,
 * so that the size is settled before a test looks at it.
 */
#include "analysis/report_window.h"
#include "support/controls.h"
#include "support/program_test.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace fenro {
namespace {

// The least that makes a report here: one column, whose "car" has to match the field name of the
// rows given to Report_Show.
ReportLayout layout_of(const char* orientation)
{
    return parse_report_layout(
        QString(R"json({"title": 711, "orientation": "%1", "columns": [{"heading": 632, "field": "car"}]})json")
            .arg(orientation)
            .toUtf8());
}

struct Preview : ProgramTest {
    /// The preview, opened as the analyses and statistics open it.
    ReportWindow& open(const char* orientation)
    {
        show_area();
        Report_Show(app, layout_of(orientation), {.fields = {"car"}, .rows = {{"0001"}}});
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return dynamic_cast<ReportWindow&>(*app.windows().active());
    }

    // The window needs a scroll area, as the pointer is not checked.
    static const QScrollArea& desk(const QWidget& window) { return *window.findChild<QScrollArea*>(); }

    /// Whether the whole width of the sheet is in view.
    static bool shows_whole_width(const QWidget& window)
    {
        return !desk(window).horizontalScrollBar()->isVisible() &&
               window.findChild<QLabel*>()->width() <= desk(window).viewport()->width();
    }
};

TEST_F(Preview, OpensWithTheWholeWidthOfThePageInViewOnTheSmallestScreen)
{
    const std::pair<const char*, bool> cases[] = {{"portrait", true}, {"landscape", false}};
    for (const auto& [orientation, at_full_size] : cases) {
        ReportWindow& window = open(orientation);
        screenshot(window, QString("preview_") + orientation);
        // Scroll bars and sizes can settle some events later, so the condition is polled.
        EXPECT_TRUE(QTest::qWaitFor([&] { return shows_whole_width(window); })) << orientation;
        const int percent = control<QComboBox>(window, "zoom").currentData().toInt();
        // Portrait has to fit at exactly 100 percent, while landscape is reduced, but to no less
        // than 90.
        EXPECT_EQ(percent == 100, at_full_size) << orientation << percent;
        EXPECT_GE(percent, 90) << orientation;
        window.close();
    }

    // What the user chooses stays, whatever room the window is given.
    ReportWindow& window = open("landscape");
    choose(window, "zoom", "100%");
    // At 100 percent the landscape sheet is wider than this area: a scroll bar appears and the
    // chosen zoom stays.
    app.windows().area()->resize(1000, 600);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(text_of(window, "zoom"), "100%");
    EXPECT_TRUE(QTest::qWaitFor([&] { return desk(window).horizontalScrollBar()->isVisible(); }));
}

} // namespace
} // namespace fenro
