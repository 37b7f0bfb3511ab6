/*
 * Drives the window of default maintenance intervals through its boxes and buttons and compares
 * the result with the single row of S_D15. Command1_0 saves the boxes, and Command1_1 fills them
 * again with figures that need not be those just saved. The tests cover the order of the columns,
 * an empty table, a failed save and damaged stored values.
 */
#include "maintenance/frm_inspection1.h"
#include "support/controls.h"
#include "support/program_test.h"
#include "texts/standard.h"

namespace fenro {
namespace {

using testing::ElementsAre;

using DefaultIntervals = ProgramTest;

TEST_F(DefaultIntervals, EachBoxIsSavedInItsFieldForTheNextStart)
{
    auto& window = open<frm_Inspection1>();
    // Each box gets its own number as its value, so the saved row shows which box feeds which
    // column: D_F1 comes from box 7, D_F2 from box 4.
    for (const char* box : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "11"})
        type(window, QString("TDBNum_Val_") + box, box);
    click(window, "Command1_0");
    EXPECT_THAT(messages(), ElementsAre(Text::Saved));
    EXPECT_THAT(database.rows("SELECT * FROM S_D15"),
                ElementsAre(ElementsAre("7", "4", "8", "11", "9", "0", "1", "2", "3", "5", "6")));
    // Saving leaves the running program's figure alone, and Command1_1 shows 7000 again although
    // the table now holds 7.
    EXPECT_EQ(app.Obj_Inspection.BaseInspection.Base_Eng, 7000);

    click(window, "Command1_1");
    EXPECT_EQ(text_of(window, "TDBNum_Val_7"), "7000");
    EXPECT_EQ(text_of(window, "TDBNum_Val_6"), "160000");
}

TEST_F(DefaultIntervals, AnEmptyTableGetsOneRowWhichAFailedSaveLeaves)
{
    database.execute("DELETE FROM S_D15");
    auto& window = open<frm_Inspection1>();
    EXPECT_EQ(text_of(window, "TDBNum_Val_7"), "");
    // Saving blank boxes creates the row; the next save must change that row and not add a second.
    click(window, "Command1_0");
    type(window, "TDBNum_Val_7", "8000");
    click(window, "Command1_0");

    break_writes_to("S_D15");
    // Puts 0 in the box, so that a save which got through would show as 0 in place of the stored
    // 8000.
    click(window, "Command1_1");
    EXPECT_EQ(text_of(window, "TDBNum_Val_7"), "0");
    click(window, "Command1_0");
    EXPECT_THAT(messages(), ElementsAre(Text::Saved, Text::Saved, Text::SaveFailed));
    EXPECT_THAT(database.rows("SELECT D_F1, D_F2 FROM S_D15"), ElementsAre(ElementsAre("8000", "0")));
}

// Engine, transmission, brake and clutch oil stand in boxes 7, 4, 8 and 11.
TEST_F(DefaultIntervals, AStoredIntervalIsTheNumberThatItIsAndADamagedOneIsNamed)
{
    // '7e3' must not pass for 7000, nor '25000km' for its leading digits: both become 0, as does
    // NULL, while spaces around a number are accepted.
    database.execute("UPDATE S_D15 SET D_F1 = '7e3', D_F2 = ' 80000 ', D_F3 = '25000km', D_F4 = NULL");
    LoggedWarnings log;
    auto& window = open<frm_Inspection1>();
    EXPECT_EQ(QStringList({text_of(window, "TDBNum_Val_7"), text_of(window, "TDBNum_Val_4"),
                           text_of(window, "TDBNum_Val_8"), text_of(window, "TDBNum_Val_11")})
                  .join(' '),
              "0 80000 0 0");
    const QStringList logged = log.take();
    EXPECT_EQ(logged.filter("S_D15.D_F1 \"7e3\"").size() + logged.filter("S_D15.D_F3 \"25000km\"").size(), 2)
        << logged.join('\n').toStdString();
}

} // namespace
} // namespace fenro
