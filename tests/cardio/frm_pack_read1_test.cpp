/*
 * Checks the window that reads a driving card into the database. A test writes a CardImage to the
 * pack folder, opens the window, which shows the card's period, clicks Cmd_Save and compares the
 * messages and the table rows. Several tests read the same card again, or read it into a stored
 * pack day, because a repeated reading must leave the rows as they are. Others cover damaged
 * files, a refused write and a card in another folder.
 */
#include "cardio/frm_pack_read1.h"
#include "platform/files.h"
#include "platform/widgets/progress.h"
#include "sample/sample_card.h"
#include "sample/sample_day.h"
#include "support/controls.h"
#include "support/program_test.h"
#include "texts/standard.h"
#include "tripdb/day_store.h"
#include "tripdb/fleet.h"
#include "tripdb/samples.h"
#include "tripdb/schema.h"

#include <random>

namespace fenro {
namespace {

using sample::CardImage;
using testing::ElementsAre;

constexpr const char* done = "데이터 읽기 완료";
constexpr const char* read_error = "데이터 읽기 오류";

QDate march(int day)
{
    return {2024, 3, day};
}

// The engine is built anew with its default seed on each call, so the bytes are the same in each
// run and a failing case can be repeated.
QByteArray random_bytes(qsizetype size)
{
    QByteArray bytes(size, 0);
    std::ranges::generate(bytes, std::independent_bits_engine<std::mt19937, 8, unsigned>());
    return bytes;
}

/// 1540 m in an hour, most minutes of them under 50 m.
std::vector<int> hour_of_1540_metres()
{
    // Eight minutes make 205 m, so seven rounds and the first four values give 1435 + 105 = 1540.
    // Each minute by itself rounds to 0.0 km; the hour's 1.5 km appear only if metres are carried
    // from minute to minute.
    std::vector<int> metres;
    for (int i = 0; i < 60; ++i)
        metres.push_back(std::array{30, 20, 45, 10, 35, 0, 25, 40}[i % 8]);
    return metres;
}

struct CardWindow : ProgramTest {
    const QString folder = app.pack_folder();

    // The old window is closed so that a new one loads, and the card is written before that,
    // because the window shows the card's dates as soon as it opens.
    frmPack_Read1& open_with(const CardImage& card)
    {
        app.windows().close("frmPack_Read1");
        card.write(folder);
        return open<frmPack_Read1>();
    }

    QStringList read(frmPack_Read1& window)
    {
        click(window, "Cmd_Save");
        return messages();
    }

    static QString period(frmPack_Read1& window)
    {
        return text_of(window, "TDBDate1") + ' ' + text_of(window, "TDBDate2");
    }

    QStringList keys(const QString& table) { return database.column("SELECT D_F1 FROM " + table + " ORDER BY 1"); }

    // Sorted by key, so a row that is deleted and written again with the same contents still
    // compares equal. Tests that also watch a car's bookings append those tables themselves.
    std::vector<std::vector<QStringList>> all_rows()
    {
        std::vector<std::vector<QStringList>> rows;
        for (const QString table : period_tables)
            rows.push_back(database.rows("SELECT * FROM " + table + " ORDER BY D_F1"));
        return rows;
    }
};

TEST_F(CardWindow, ACardBecomesRecordedDaysOnceHoweverOftenItIsRead)
{
    auto& window = open_with(sample::card(4, 3, march(3)));
    EXPECT_EQ(period(window), "03/01/2024 03/03/2024");
    EXPECT_EQ(text_of(window, "TDBText1"), "00-00-00");
    EXPECT_THAT(read(window), ElementsAre(done));
    EXPECT_EQ(control<ProgressBar>(window, "ProgressBar1").value(), 4);
    screenshot(window, "frmPack_Read1");

    // The card holds 1 to 3 March; the day compared here is the middle one.
    const DayRecord recorded = sample::card_day(4, march(2));
    const DayRecord stored = load_day(database, recorded.key(), app.Obj_Config);
    for (const auto text : {&DayRecord::StartTime, &DayRecord::EndTime, &DayRecord::Sec_Data, &DayRecord::Sec_RPM_Data,
                            &DayRecord::acceleration_records, &DayRecord::braking_records, &DayRecord::Distance,
                            &DayRecord::Acceleration, &DayRecord::Brack, &DayRecord::LKEngin})
        EXPECT_EQ(stored.*text, recorded.*text);
    // Distances are not kept as the card day has them: they are stored in the pack's form, with
    // two digits a minute.
    EXPECT_EQ(stored.Sec_Distance_Data, pack_form_distances(recorded.Sec_Distance_Data));
    EXPECT_THAT(keys("D_D1"), ElementsAre("01050505240301", "01050505240302", "01050505240303"));
    EXPECT_EQ(database.value("SELECT D_F3 FROM D_S1 WHERE D_F1 LIKE '01050505240303%'"),
              sample::last_hour(4, march(3)).Sec_Sec_Data);
    EXPECT_EQ(database.value("SELECT D_F6 FROM S_D1 WHERE D_F1 = '0105'"), "USB");
    EXPECT_THAT(keys("S_D2"), ElementsAre("0505"));

    const auto before = all_rows();
    EXPECT_THAT(read(window), ElementsAre(done));
    EXPECT_EQ(all_rows(), before);
}

TEST_F(CardWindow, ReadingGoesOnFromTheNewestStoredDay)
{
    read(open_with(sample::card(4, 1, march(3))));
    auto& window = open_with(sample::card(4, 4, march(4)));
    // Reading starts on the newest stored day itself, not on the day after, so 3 March is read
    // again and 4 March is new: two rows in D_D3.
    EXPECT_EQ(text_of(window, "TDBText1"), "24-03-03");
    EXPECT_THAT(read(window), ElementsAre(done));
    EXPECT_EQ(period(window), "03/03/2024 03/04/2024");
    EXPECT_EQ(keys("D_D3").size(), 2);

    // Without the check every hour is taken, and the boxes choose the summaries.
    click(window, "Check1");
    type(window, "TDBDate1", "03022024");
    EXPECT_THAT(read(window), ElementsAre(done));
    // All four days now have their minutes, but 1 March lies before the chosen start and gets no
    // summary.
    EXPECT_EQ(keys("D_D3").size(), 4);
    EXPECT_THAT(keys("D_D1"), ElementsAre("01050505240302", "01050505240303", "01050505240304"));

    // This card ends on 1 March, before the newest stored day, 4 March, so the period would end
    // before it starts.
    EXPECT_THAT(read(open_with(sample::card(4, 1, march(1)))), ElementsAre(Text::ReadEndTooLate));
}

TEST_F(CardWindow, AChangedCardIsStoredUnderItsOwnCodesAndDates)
{
    auto& window = open_with(sample::card(4, 1, march(1)));
    // The files change after the window has shown the first card. The click must read them afresh,
    // or the new hours would land under car 0105.
    sample::card(9, 2, march(6)).write(folder);
    EXPECT_THAT(read(window), ElementsAre(done));
    EXPECT_THAT(keys("D_D1"), ElementsAre("01100510240305", "01100510240306"));
}

TEST_F(CardWindow, APackDayThatTheCardHasNoHourForKeepsItsSummary)
{
    save_pack_day(database, sample::pack_day(0, march(2)), app.Obj_Inspection, app.criteria());
    const auto summary = database.rows("SELECT * FROM D_D1");
    // Keys take the last four digits of the card's six-digit codes, here 0101 and 0501. The hours
    // fall on 1 and 3 March, so 2 March lies inside the period without an hour of its own.
    CardImage card("000101", "000501");
    card.add_hour("24030108", std::array{50}, {}, {});
    card.add_hour("24030308", std::array{50}, {}, {});

    auto& window = open_with(card);
    click(window, "Check1");
    EXPECT_THAT(read(window), ElementsAre(done));
    EXPECT_EQ(keys("D_D1").size(), 3);
    EXPECT_EQ(database.rows("SELECT * FROM D_D1 WHERE D_F4 = '240302'"), summary);
}

TEST_F(CardWindow, ACardHourReadAgainIntoAPackDayChangesNothing)
{
    // Ten idle hours and five at 0.5 km a minute, then nothing.
    DayRecord pack = sample::pack_day(4, march(20));
    pack.DriveCode = "0205";
    pack.Distance = "001500";
    pack.Sec_Distance_Data = QString("80").repeated(600) + QString("85").repeated(300) + QString("00").repeated(540);
    save_pack_day(database, pack, app.Obj_Inspection, app.criteria());
    const std::vector<int> metres = hour_of_1540_metres();
    CardImage card("000105", "000205");
    card.add_hour("24032020", std::vector(60, 30), {}, metres);

    auto& window = open_with(card);
    click(window, "Check1");
    const auto stored = [&] {
        auto rows = all_rows();
        rows.push_back(database.rows("SELECT * FROM S_D13"));
        return rows;
    };
    EXPECT_THAT(read(window), ElementsAre(done));
    const auto first = stored();
    // At two digits a minute, hour 20 starts at 20 x 60 x 2 = 2400 and takes 120 digits. What lies
    // before it is the pack's and must not change.
    const QString minutes = database.value("SELECT D_F2 FROM D_D7 WHERE D_F1 = '01050205240320'").value();
    EXPECT_EQ(minutes.first(2400), pack.Sec_Distance_Data.first(2400));
    EXPECT_EQ(total_tenths_km(minute_metres(minutes.sliced(2400, 120))), 15);
    // 1500 tenths from the pack and 15 from the card.
    EXPECT_EQ(database.value("SELECT D_F8 FROM D_D1 WHERE D_F1 = '01050205240320'"), "1515");
    EXPECT_EQ(find_car(database, "0105")->total_distance, "1515");

    // With 15 tenths in the hour, at most 15 of its 60 minutes can hold one. A repeated reading
    // must not take the others as still empty and add to the distance.
    for (int again = 2; again <= 3; ++again) {
        EXPECT_THAT(read(window), ElementsAre(done));
        EXPECT_TRUE(stored() == first) << "read " << again;
    }
}

TEST_F(CardWindow, APackDayWithoutMinutesKeepsItsDistanceAndTheCardsHoursComeOnTop)
{
    // 649.1 km from 06:00:00 to 14:59:59; its minute blocks carried another date, so that the pack gave no per-minute
    // distances or engine speeds.
    MinuteValues speeds{};
    // Minutes 360 to 899 are 06:00 to 14:59. Sec_Distance_Data is left unset below, so Distance
    // alone tells how far the pack drove.
    std::fill_n(&speeds[360], 540, 70);
    DayRecord pack;
    pack.CarCode = "3456";
    pack.DriveCode = "0301";
    pack.StartDay = pack.EndDay = "240320";
    pack.StartTime = "0600";
    pack.StartSec = "00";
    pack.EndTime = "1459";
    pack.EndSec = "59";
    pack.Distance = "006491";
    pack.Engin = "00012345";
    pack.engine_running_time = "085900";
    pack.SysSerialNumber = "20240001";
    pack.Sec_Data = hex_pairs(speeds);
    save_pack_day(database, pack, app.Obj_Inspection, app.criteria());
    const QString key = "34560301240320";
    const auto summary = [&] { return database.rows("SELECT * FROM D_D1 WHERE D_F1 = ?", {key}).at(0); };
    const QStringList recorded = summary();
    const auto booked = [&] { return database.rows("SELECT S_D1.D_F24, S_D13.D_F2 FROM S_D1, S_D13").at(0); };
    // 7000 - 649.1 = 6350.9.
    ASSERT_THAT(booked(), ElementsAre("6491", "6350.9"));

    // Hours 7, 8 and 20 of 1500 m, 2750 m and 1540 m: 1.5, 2.8 and 1.5 km, each hour rounded by itself.
    const std::vector<int> evening = hour_of_1540_metres();
    // 10 x 50 m and 50 x 45 m make 2750 m, exactly between 2.7 and 2.8 km.
    std::vector<int> morning(60, 45);
    std::fill_n(morning.begin(), 10, 50);
    CardImage card("003456", "000301");
    // Hours 7 and 8 lie within the pack's driving time, yet their distance counts on top, since
    // the day holds no minute distances that could already cover them.
    card.add_hour("24032007", std::vector(60, 30), {}, std::vector(60, 25));
    card.add_hour("24032008", std::vector(60, 30), {}, morning);
    card.add_hour("24032020", std::vector(60, 30), {}, evening);
    auto& window = open_with(card);
    click(window, "Check1");
    const auto stored = [&] {
        auto rows = all_rows();
        rows.push_back(database.rows("SELECT * FROM S_D1"));
        rows.push_back(database.rows("SELECT * FROM S_D13"));
        rows.push_back(database.rows("SELECT * FROM S_D17"));
        return rows;
    };
    EXPECT_THAT(read(window), ElementsAre(done));
    const auto first = stored();

    // The day's minutes take the pack's form, and hold the card's hours alone.
    const QString minutes = database.value("SELECT D_F2 FROM D_D7 WHERE D_F1 = ?", {key}).value();
    // 2 x 1440 digits; the card's own form takes four digits a minute.
    EXPECT_EQ(minutes.size(), 2 * minutes_per_day);
    EXPECT_EQ(total_tenths_km(minute_metres(minutes)), 58);
    const QStringList rebuilt = summary();
    // 6491 + 58 tenths. The sum of the stored minutes alone would give 58 and lose the pack's
    // distance.
    EXPECT_EQ(rebuilt[columns_of("D_D1").indexOf("D_F8")], "6549");
    // The end time moves from the pack's 1459 to the last minute of hour 20, which is why D_F7 is
    // not among the columns compared below.
    EXPECT_EQ(rebuilt[columns_of("D_D1").indexOf("D_F7")], "2059");
    // What only the pack writes stays as the pack wrote it.
    for (const char* column : {"D_F4", "D_F5", "D_F6", "D_F9", "D_F13", "D_F24", "D_F26", "D_F27"}) {
        const qsizetype at = columns_of("D_D1").indexOf(column);
        EXPECT_EQ(rebuilt[at], recorded[at]) << column;
    }
    // The car takes the card's 5.8 km only.
    EXPECT_THAT(booked(), ElementsAre("6549", "6345.1"));

    // The bookings are compared too: adding the card's 58 tenths once more would turn 6549 into
    // 6607.
    for (int again = 2; again <= 3; ++again) {
        EXPECT_THAT(read(window), ElementsAre(done));
        EXPECT_TRUE(stored() == first) << "read " << again;
    }
}

TEST_F(CardWindow, WhatIsSoundOnADamagedCardIsStoredAndTheDamageReported)
{
    CardImage bad_stamp = sample::card(4, 2, march(2));
    bad_stamp.record_file[4] = 0x24;
    CardImage cut = sample::card(9, 2, march(2));
    // Just the last byte is missing, so the days before the cut can still be read.
    cut.record_file.truncate(record_file_size - 1);

    EXPECT_THAT(read(open_with(bad_stamp)), ElementsAre(read_error));
    EXPECT_THAT(read(open_with(cut)), ElementsAre(read_error));
    // Two days for each of the two cars: the error message does not mean that nothing was stored.
    EXPECT_EQ(keys("D_D1").size(), 4);
}

TEST_F(CardWindow, AnUnusableCardChangesNothing)
{
    auto& window = open_with(sample::card(4, 1, march(1)));
    read(window);
    const auto before = all_rows();

    // Only 1 March is stored so far and this card also has 2 March, so a case that was wrongly
    // accepted would add rows.
    const CardImage next = sample::card(4, 2, march(2));
    const struct {
        const char* file;
        // Without content the file is missing; empty content gives a file of no bytes, which is a
        // case of its own.
        std::optional<QByteArray> content;
    } cases[] = {
        {"Master00.dat", std::nullopt},
        {"Master00.dat", ""},
        {"Master00.dat", random_bytes(21)},
        {"SPDR0403.dat", std::nullopt},
        {"SPDR0403.dat", ""},
        {"SPDR0403.dat", next.record_file.first(200)},
        {"SPDR0403.dat", random_bytes(record_file_size)},
        {"StOP0403.dat", std::nullopt},
        {"StOP0403.dat", next.divisor_file.first(14)},
        {"StOP0403.dat", QByteArray(32, '\0')},
        {"StOP0403.dat", QByteArray(32, '\x80')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Each case starts from the whole card again, so that one file at a time is bad.
        next.write(folder);
        remove_file(folder + '/' + c.file);
        if (c.content)
            write_file(folder + '/' + c.file, *c.content);
        EXPECT_THAT(read(window), ElementsAre(read_error));
        EXPECT_TRUE(all_rows() == before);
    }
}

TEST_F(CardWindow, AFailedStoreUndoesTheWholeCard)
{
    const auto before = all_rows();
    // Unlike damage on the card, a refused write keeps none of the days: rows that went into other
    // tables are undone as well.
    break_writes_to("D_S1");
    EXPECT_THAT(read(open_with(sample::card(4, 2, march(2)))), ElementsAre("DB 생성실패", read_error));
    EXPECT_TRUE(all_rows() == before);
}

TEST_F(CardWindow, TheFolderButtonFindsACardElsewhere)
{
    auto& window = open<frmPack_Read1>();
    // No card has been written to the pack folder, so the reading fails before it stores anything.
    EXPECT_THAT(read(window), ElementsAre("지정된 경로에 운행기록 저장 매체가  없읍니다 !", read_error));

    const QString elsewhere = scratch.filePath("elsewhere");
    const auto pick = [&](const QString& path) {
        dialogs.chosen_paths = {path};
        click(window, "Cmd2");
        return messages().join("");
    };
    // An empty path stands for a folder dialog that was closed without a choice.
    EXPECT_TRUE(pick("").contains("Pack folder 버튼"));
    EXPECT_TRUE(pick(scratch.path()).endsWith("운행기록이 없읍니다!"));
    write_file(elsewhere + "/Master00.dat", "");
    EXPECT_EQ(pick(elsewhere), "reading error");

    CardImage card("000101", "000501");
    card.write(elsewhere);
    // A card without hours or stamps is accepted, and both dates then show today.
    EXPECT_EQ(pick(elsewhere), "");
    const QString today = QDate::currentDate().toString("MM/dd/yyyy");
    EXPECT_EQ(period(window), today + ' ' + today);

    // Here the stamps come before the hours, and the letter case of the names does not matter.
    card.add_hour("24030208", std::array{50}, {}, {});
    card.add_hour("24030408", std::array{50}, {}, {});
    // The stamps bound the reading, not the hours: 2 March lies between them and is stored, 4
    // March lies after the second and is left out.
    card.set_stamps(march(1), march(3));
    card.write(elsewhere);
    QFile::rename(elsewhere + "/Master00.dat", elsewhere + "/MASTER00.DAT");
    // The folder is picked again so that the window shows the changed card's period.
    pick(elsewhere);
    EXPECT_EQ(period(window), "03/01/2024 03/03/2024");
    EXPECT_THAT(read(window), ElementsAre(done));
    EXPECT_THAT(keys("D_D3"), ElementsAre("01010501240302"));
}

} // namespace
} // namespace fenro
