/*
 * Tests the windows that keep codes with their names: which entries a save demands, how long a
 * field may be and which table a language uses. Each test opens a window, types, saves and reads
 * the table back.
 */
#include "register_test.h"
#include "registers/frm_register_driver.h"
#include "registers/frm_register_nondrive.h"
#include "registers/frm_registername.h"

namespace fenro {
namespace {

using testing::ElementsAre;

struct NameRegisters : RegisterTest {
    void expect_name_demanded_of_new_rows_only(const QString& table)
    {
        SCOPED_TRACE(table);
        // Inserted after the window has opened, so the refusal below cannot rest on the list as it
        // was at the opening.
        database.insert(table, {{"D_F1", "01"}, {"D_F2", "Kim"}});
        press(new_button);
        enter({{"TDBTxt_Car_0", "01"}});
        EXPECT_EQ(press(save_button), said(Text::DuplicatedCode));
        // Codes are compared as text: 1 is free although 01 is taken. The name is asked for only
        // once the code is accepted.
        enter({{"TDBTxt_Car_0", "1"}});
        EXPECT_EQ(press(save_button), said(Text::EnterDriverName));
        EXPECT_EQ(focused(), "TDBTxt_Car_1");
        enter({{"TDBTxt_Car_1", "Lee"}});
        EXPECT_EQ(press(save_button), said(Text::Saved));

        press(edit_button);
        // The edit takes the row just saved, whose name becomes an empty text and not NULL.
        enter({{"TDBTxt_Car_1", ""}});
        EXPECT_EQ(press(save_button), said(Text::Saved));
        EXPECT_THAT(stored("SELECT D_F1, D_F2 FROM " + table + " ORDER BY D_F1"), ElementsAre("01|Kim", "1|"));
    }
};

TEST_F(NameRegisters, OnlyANewDriverNeedsAName)
{
    start<frmRegister_Driver>();
    expect_name_demanded_of_new_rows_only("S_D2");
    start<frm_registername>();
    expect_name_demanded_of_new_rows_only("S_DR");
}

TEST_F(NameRegisters, EachBoxOfADriverFillsItsFieldUpToItsLimit)
{
    start<frmRegister_Driver>();
    press(new_button);
    // A letter of its own for each box would reveal swapped fields; the code, for one, is cut from
    // 20 letters to 4.
    for (int box = 0; box < 6; ++box)
        type(*window, "TDBTxt_Car_" + QString::number(box), QString(20, QChar('a' + box)));
    press(save_button);
    EXPECT_THAT(stored("SELECT D_F1, D_F2, D_F3, D_F4, D_F5, D_F6 FROM S_D2"),
                ElementsAre("aaaa|bbbbbbbbbb|cccccccccccc|dddddddddddddd|eeeeeeeeeeeeeeeee|fffffffffffff"));
}

TEST_F(NameRegisters, EachLanguageKeepsItsOwnNonOperationCodes)
{
    const std::pair<Language, QString> tables[] = {
        {Language::Korean, "S_D9"}, {Language::English, "S_D9E"}, {Language::Chinese, "S_D9C"}};
    for (const auto& [language, table] : tables) {
        install_language(language);
        start<frmRegister_NonDrive>();
        EXPECT_EQ(list().row_count(), 0);
        press(new_button);
        // Nine digits are typed and eight stored. The name repeats the table, which shows where
        // the row went.
        enter({{"TDBTxt_Car_0", "123456789"}, {"TDBTxt_Car_1", table}});
        press(save_button);
        EXPECT_THAT(stored("SELECT * FROM " + table), ElementsAre(QString("12345678|" + table)));
        press(exit_button);
    }
}

} // namespace
} // namespace fenro
