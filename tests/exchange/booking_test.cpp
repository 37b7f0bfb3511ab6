/*
 * Checks that a day's distance is booked once in its car's total and countdown, however often and
 * by whatever way the day is written. Each Road writes the day again after a pack brought it, by
 * import, merge, deletion, card or a change of key, and names the total that must result. The test
 * then receives the pack twice more and expects the first figures back, which only works if the
 * booking takes off what the day had added before.
 */
#include "cardio/frm_pack_delete.h"
#include "cardio/frm_pack_read1.h"
#include "common/numbers.h"
#include "exchange/form_change.h"
#include "exchange/frm_db_main.h"
#include "exchange/importing.h"
#include "exchange/site.h"
#include "platform/files.h"
#include "sample/sample_card.h"
#include "sample/sample_day.h"
#include "sample/sample_pack.h"
#include "support/controls.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"
#include "tripdb/schema.h"

namespace fenro {
namespace {

using testing::ElementsAre;

// Car 0105, driver 0205, 20 March 2024. The pack file, the imported record and the merge script
// must agree on it, or they would write different days.
constexpr const char* key = "01050205240320";

/// A road by which a day that was received is written again, and the car's total that it leaves, in 0.1 km.
struct Road {
    const char* name;
    // Naming the type as a struct here declares it in advance: Booking is defined further down and
    // needs Road complete as its parameter.
    void (*write)(struct Booking&);
    const char* total;
};

struct Booking : testing::TestWithParam<Road>, Site {
    /// The day as its pack recorded it: 649.1 km, driven before 21:39.
    static QByteArray day_file()
    {
        DayRecord day = sample::pack_day(4, {2024, 3, 20});
        day.DriveCode = "0205";
        day.Distance = "006491";
        // The minutes add up to the stated distance: 1298 at 0.5 km and one at 0.1 km make 649.1
        // km. With the 141 empty ones they fill the 1440 of a day.
        day.Sec_Distance_Data = QString("85").repeated(1298) + "81" + QString("00").repeated(141);
        return sample::day_blocks(day).file_content();
    }

    void receive()
    {
        write_file(path("recieve/day.vkq"), day_file());
        show_area();
        MDIForm_Activate(app);
        EXPECT_THAT(messages(), ElementsAre(Text::NewDataFound, Text::OperationSuccess));
    }

    /// The car's total in 0.1 km, and the first of its countdowns in km.
    QStringList booked()
    {
        return database.rows("SELECT S_D1.D_F24, S_D13.D_F2 FROM S_D1 JOIN S_D13 USING (D_F1) WHERE D_F1 = '0105'")
            .at(0);
    }

    /// A record of the day with that distance, as a pack recorded it when it has a start second.
    void import_record(const QByteArray& distance, const QByteArray& start_second = "00")
    {
        // Offsets into a record of fixed width, in which the key occurs several times. Everything
        // else stays blank, so the length of each text matters: a longer one would run into what
        // follows.
        const std::pair<int, QByteArray> fields[] = {{0, key},       {14, "0105"},        {22, "240320"},
                                                     {42, distance}, {140, start_second}, {169, key},
                                                     {813, key},     {4019, key},         {6913, key}};
        QByteArray record(9807, ' ');
        for (const auto& [offset, text] : fields)
            record.replace(offset, text.size(), text);
        const QString file = scratch.filePath("day.exp");
        write_file(file, record);
        import_chosen(file);
    }

    /// Through the database window.
    void import_chosen(const QString& file)
    {
        auto& window = frmDB_Main::open(app, frmDB_Main::Type::Import);
        dialogs.chosen_paths = {file};
        click(window, "Command2");
        click(window, "Command1_0");
        EXPECT_THAT(messages(), ElementsAre(Text::OperationSuccess));
    }

    /// Through the exchange folder, as a file from elsewhere arrives.
    void merge(const QString& script)
    {
        const QString file = scratch.filePath("other.mdb");
        create_period_database(file);
        Database(file).execute_script(script);
        write_archive(path("exp/other.zip"), {{"other.mdb", read_file(file)}});
        MDIForm_Activate(app);
        EXPECT_THAT(messages(), ElementsAre(Text::NewDataFound, Text::OperationSuccess));
    }

    // The export holds the day exactly as it is stored, so bringing it back must change nothing.
    void merge_own_export() { import_chosen(export_days(20, 20)); }

    void delete_day()
    {
        auto& window = open<frmPack_delete>();
        type(window, "TDBDate1_0", "03202024");
        type(window, "TDBDate1_1", "03202024");
        dialogs.confirmations = {true};
        click(window, "Cmd_delete");
        EXPECT_EQ(messages().size(), 2);
    }

    /// The driver's days to another car, which its own pack then brings again under this one.
    void move_driver()
    {
        auto& window = open<Form_change>();
        type(window, "Text1", "0205");
        type(window, "Text2", "0106");
        click(window, "Command1");
        EXPECT_THAT(messages(), ElementsAre("완료"));
    }

    /// 30 km in the hour from 22:00, which the pack left empty.
    void read_card_hour()
    {
        sample::CardImage card("000105", "000205");
        // Sixty minutes of 500 m at 60 km/h are 30 km. They start after the pack's last driven
        // minute, so they add to the day instead of replacing part of it: 6491 + 300 = 6791.
        card.add_hour("24032022", std::vector(60, 60), {}, std::vector(60, 500));
        card.write(app.pack_folder());
        auto& window = open<frmPack_Read1>();
        click(window, "Check1");
        click(window, "Cmd_Save");
        EXPECT_THAT(messages(), ElementsAre("데이터 읽기 완료"));
    }
};

// A record of the day replaces its amount, so 001000 leaves 1000 and not 7491, and a distance that
// is no number counts as 0. A record with a blank start second leaves the total alone. The other
// site's own car total, 99999, is not taken over. A deletion keeps the kilometres, yet the day's
// amount is still known afterwards, since the record that follows replaces it.
const Road roads[] = {
    {"ARecordOfTheDay", [](Booking& site) { site.import_record("001000"); }, "1000"},
    {"ARecordWhoseDistanceIsNoNumber", [](Booking& site) { site.import_record("12a4"); }, "0"},
    {"ARecordOfNoPackDay", [](Booking& site) { site.import_record("001000", "  "); }, "6491"},
    {"AnotherSitesDatabase",
     [](Booking& site) {
         site.merge("INSERT INTO D_D1 (D_F1, D_F2, D_F8, D_F26) VALUES ('01050205240320', '0105', '001000', '00');"
                    "INSERT INTO S_D1 (D_F1, D_F24) VALUES ('0105', '99999')");
     },
     "1000"},
    {"ItsOwnExport", [](Booking& site) { site.merge_own_export(); }, "6491"},
    {"ADeletion", [](Booking& site) { site.delete_day(); }, "6491"},
    {"ADeletionAndARecordOfTheDay",
     [](Booking& site) {
         site.delete_day();
         site.import_record("001000");
     },
     "1000"},
    {"ACardHour", [](Booking& site) { site.read_card_hour(); }, "6791"},
    {"ARekeying", [](Booking& site) { site.move_driver(); }, "6491"},
};

TEST_P(Booking, ADayReceivedAgainAfterAnotherRoadWroteItCountsOnce)
{
    receive();
    EXPECT_THAT(booked(), ElementsAre("6491", "6350.9"));

    GetParam().write(*this);
    const qint64 total = QString(GetParam().total).toLongLong();
    // The countdown starts from 7000 km and must move with the total: 1000 tenths leave 6900, 6491
    // leave 6350.9.
    EXPECT_THAT(booked(), ElementsAre(GetParam().total, number_text(7000 - total / 10.0)));

    // The first repeat has to replace whatever the road left; the second finds the pack's own
    // figures and must add nothing.
    receive();
    EXPECT_THAT(booked(), ElementsAre("6491", "6350.9"));
    receive();
    EXPECT_THAT(booked(), ElementsAre("6491", "6350.9"));
}

// The road's name becomes part of the test's name, where GoogleTest allows no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(, Booking, testing::ValuesIn(roads), [](const auto& road) { return road.param.name; });

} // namespace
} // namespace fenro
