#include "fuel/estimate.h"
#include "fuel/frm_consume.h"
#include "fuel/fuel_test.h"
#include "texts/standard.h"

namespace fenro {
namespace {

using testing::ElementsAre;

TEST(FuelEstimate, SpeedFactorAtTheEdgesOfItsBands)
{
    const std::pair<int, double> cases[] = {{19, 0.7}, {20, 0.8}, {39, 0.8}, {40, 0.85}, {59, 0.85},
                                            {60, 0.9}, {70, 0.9}, {71, 1},   {85, 1},    {86, 1},
                                            {90, .96}, {96, 0.9}, {97, 0.8}, {109, 0.8}, {110, 0.9}};
    for (const auto& [speed, factor] : cases)
        EXPECT_DOUBLE_EQ(speed_factor(speed), factor) << speed;
}

TEST_F(FuelTest, EstimatesEveryDayOfADateAndExportsItUnderThatDate)
{
    const auto add_minutes = [&](const char* key, const QString& distances, const QString& speeds) {
        database.insert("D_D7", {{"D_F1", key}, {"D_F2", distances}});
        database.insert("D_D3", {{"D_F1", key}, {"D_F5", speeds}});
    };
    // Car 0002 has no reference mileage, and two minutes of its day have no speed. Its counts read as 3 and 1.
    add_day("00020501240305", 150, {{"D_F10", "0 3"}, {"D_F11", "1e1"}});
    add_minutes("00020501240305", QString("90").repeated(17), QString("50").repeated(15) + "FF00");
    add_day("00030501240305", 36);
    add_minutes("00030501240305", QString("0900").repeated(4).leftJustified(5760, '0'), "3C3C3C3C");
    add_day("00010501240305", 1235);
    add_day("00010501240306", 1000);

    auto& window = open<Frm_consume>();
    type(window, "TDBDate1", "03052024");
    click(window, "SSCommand1");
    EXPECT_EQ(listed(window), Rows({{"1", "0003", "0501", "3.6", "1.00", "0.000", "3.6"},
                                    {"2", "0002", "0501", "15", "5.02", "0.020", "3.0"},
                                    {"3", "0001", "0501", "123.5", "0.00", "0.000", ""}}));

    type(window, "TDBDate1", "03072024");
    click(window, "Command5");
    const XlsxSheet book = exported();
    EXPECT_THAT(book.row(3), ElementsAre("Date", "2024-03-05"));
    EXPECT_THAT(book.row(6), ElementsAre("2", "0002", "0501", "15", "5.02", "0.02", "3"));
    // As the list shows them: 5.02, 0.020 and 3.0.
    EXPECT_THAT(QStringList({book.number_format("E6"), book.number_format("F6"), book.number_format("G6")}),
                ElementsAre("0.00", "0.000", "0.0"));
    EXPECT_EQ(book.active_cell(), "A5");

    click(window, "SSCommand1");
    EXPECT_THAT(messages(), ElementsAre(Text::NoData.str()));
    EXPECT_EQ(grid_of(window).row_count(), 0);
}

TEST_F(FuelTest, AnEstimateGivesADistanceThatIsNoNumberNoKmAndNoMileage)
{
    add_day("00010501240305", 0, {{"D_F8", "12a4"}});
    database.insert("D_D7", {{"D_F1", "00010501240305"}, {"D_F2", QString("10").repeated(15)}});
    database.insert("D_D3", {{"D_F1", "00010501240305"}, {"D_F5", QString("50").repeated(15)}});

    auto& window = open<Frm_consume>();
    type(window, "TDBDate1", "03052024");
    click(window, "SSCommand1");
    EXPECT_EQ(listed(window), Rows({{"1", "0001", "0501", "", "5.00", "0.000", ""}}));
}

} // namespace
} // namespace fenro
