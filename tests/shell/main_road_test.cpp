/*
 * Follows one card through the whole program: it is read and saved, one of its days is picked from
 * a list, shown as a graph and as a daily report, and each is printed. The distance read from the
 * graph window is looked for in both printouts, which ties the two views to the same day.
 */
#include "main_window_test.h"
#include "sample/sample_card.h"
#include "sample/sample_day.h"
#include "support/pdf.h"
#include "texts/standard.h"
#include "views/frm_report_operation.h"

namespace fenro {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(MainWindowTest, ACardIsReadAndOneOfItsDaysIsShownAndPrinted)
{
    // Reads the first printout only, so the list has to be emptied before the second print.
    const auto printed = [this] { return read_pdf(dialogs.printouts.value(0)).at(0).text.toStdString(); };
    const auto preview_second_day = [this](const QString& button) {
        click(main_window, button);
        // The date is typed month first: 03022024 is 2 March 2024.
        type(front(), "TDBDate1_0", "03022024");
        click_cell(control<TextGrid>(front(), "TDBGrid1"), 0, 0);
        click(front(), "Command1_0");
    };

    sample::card(4, 3, {2024, 3, 3}).write(app.pack_folder());
    click(main_window, "SSCommand2");
    click(front(), "Cmd_Save");
    ASSERT_THAT(messages(), ElementsAre("데이터 읽기 완료"));

    preview_second_day("SSCommand4");
    auto& graph = dynamic_cast<frmReport_Operation&>(front());
    // The sample day is made anew and compared, so the seconds must have come through card,
    // database and window unchanged.
    EXPECT_EQ(graph.graph().day.Sec_Data, sample::card_day(4, {2024, 3, 2}).Sec_Data);
    EXPECT_TRUE(graph.Line_Base());
    const std::string distance = text_of(graph, "TDBText1_6").toStdString();
    click(graph, "Command1_3");
    EXPECT_THAT(printed(), AllOf(HasSubstr("0105"), HasSubstr("0505"), HasSubstr("2024-03-02"), HasSubstr(distance)));
    click(graph, "Command1_4");
    // Closing the preview brings the list window back to the front.
    EXPECT_EQ(front().objectName(), "frmReport_Main");

    dialogs.printouts.clear();
    preview_second_day("SSCommand5");
    ASSERT_EQ(front().objectName(), "frmReport_DriveDay1");
    screenshot(main_window, "main_road");
    click(front(), "Command1_3");
    EXPECT_THAT(printed(), AllOf(HasSubstr("0105"), HasSubstr("2024.03.02"), HasSubstr(distance)));
    click(front(), "Command1_4");
    EXPECT_EQ(front().objectName(), "frmReport_Main");
    EXPECT_THAT(messages(), ElementsAre());
}

} // namespace
} // namespace fenro
