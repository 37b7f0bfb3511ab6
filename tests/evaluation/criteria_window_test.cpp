#include "evaluation/frm_register_average.h"
#include "evaluation_test.h"
#include "texts/evaluation.h"
#include "texts/standard.h"

namespace fenro {
namespace {

using testing::ElementsAre;

struct CriteriaWindow : EvaluationTest {
    /// The fourteen number boxes, D_F2..D_F15.
    static QString boxes(const QWidget& window)
    {
        QStringList texts;
        for (int box = 0; box < 14; ++box)
            texts << text_of(window, "TDBNum_Car_" + QString::number(box));
        return texts.join(' ');
    }

    /// B_Val2..B_Val15, as the boxes hold them.
    QString in_force() const
    {
        const Cls_Config& c = app.Obj_Config;
        QStringList figures;
        for (const int figure : {c.B_Val2, c.B_Val3})
            figures << QString::number(figure);
        figures << (c.B_Val4 ? QString::number(*c.B_Val4) : QString());
        for (const int figure : {c.B_Val5, c.B_Val6, c.B_Val7, c.B_Val8, c.B_Val9, c.B_Val10, c.B_Val11, c.B_Val12,
                                 c.B_Val13, c.B_Val14, c.B_Val15})
            figures << QString::number(figure);
        return figures.join(' ');
    }

    std::vector<QStringList> stored() { return database.rows("SELECT * FROM S_D10 ORDER BY D_F1"); }
};

// Every figure of the row, D_F2..D_F15, holds the same text. A figure that is no number, or one outside the range that
// it is read in, shows the figure of a new row, and the standard speed none: the list and the boxes show what Exit puts
// in force.
TEST_F(CriteriaWindow, EachBoxShowsTheFigureInForce)
{
    const QString defaults_after_speed = "0 3 5 3 1 1 0 0 0 10 100";
    const struct {
        std::optional<QString> stored;
        QString shown;
    } cases[] = {
        {"12a", "1000 400  " + defaults_after_speed},
        {"4e2", "1000 400  " + defaults_after_speed},
        {"-5", "1000 400 -5 " + defaults_after_speed},
        {"100000", "1000 400  " + defaults_after_speed},
        {"40000", "40000 40000  " + QStringList(11, "40000").join(' ')},
        {" 12 ", QStringList(14, "12").join(' ')},
        {"12.5", QStringList(14, "12").join(' ')},
    };
    for (const auto& c : cases) {
        const std::string name = '"' + c.stored.value_or("NULL").toStdString() + '"';
        QStringList fields;
        for (int field = 2; field <= 15; ++field)
            fields << QString("D_F%1 = ?1").arg(field);
        database.execute("UPDATE S_D10 SET " + fields.join(", "), {c.stored});

        auto& window = open<frmRegister_Average>();
        if (c.stored == "-5")
            screenshot(window, "frmRegister_Average_damaged_row");
        EXPECT_EQ(boxes(window), c.shown) << name;
        EXPECT_THAT(filled_lines(window, "TDBGrid1"), ElementsAre("01/01/2000|" + QString(c.shown).replace(' ', '|')))
            << name;
        click(window, "Command1_4");
        EXPECT_EQ(in_force(), c.shown) << name;
    }

    // An empty field shows an empty box, as a new row saved with it empty stores it, and reads as 0, the standard
    // speed as none.
    database.execute("UPDATE S_D10 SET D_F2 = NULL, D_F3 = '', D_F4 = NULL");
    auto& window = open<frmRegister_Average>();
    EXPECT_TRUE(boxes(window).startsWith("   12 12")) << boxes(window).toStdString();
    click(window, "Command1_4");
    EXPECT_TRUE(in_force().startsWith("0 0  12 12")) << in_force().toStdString();
}

// The standard speed is read from -32768 to 32767 and the other figures from 0 to 99999, so that a standard speed of
// 40000 is refused, and a standard distance of 40000 taken.
TEST_F(CriteriaWindow, SaveRefusesAFigureOutsideItsRangeAndWritesNothing)
{
    add_day("00010001240301", {"0", "0", "0", "0", "1000", "4000"});
    auto& window = open<frmRegister_Average>();
    const std::vector<QStringList> before = stored();
    const QString refusal = Text::FigureOutOfRange.arg(Text::StandardSpeed, "0", "32767");

    click(window, "Command1_0");
    type(window, "TDBDate1", "03152024");
    type(window, "TDBNum_Car_1", "40000");
    type(window, "TDBNum_Car_2", "40000");
    click(window, "Command1_1");
    EXPECT_THAT(messages(), ElementsAre(refusal));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(window.focusWidget(), &control<QWidget>(window, "TDBNum_Car_2"));

    type(window, "TDBNum_Car_2", "32767");
    click(window, "Command1_1");
    EXPECT_THAT(messages(), ElementsAre(Text::Saved));
    EXPECT_EQ(stored().back().join(' '), "20240315 1000 40000 32767 0 3 5 3 1 1 0 0 0 10 100");

    // An edit is refused alike, and Cancel shows the row as it is stored.
    click(window, "Command1_1");
    type(window, "TDBNum_Car_2", "32768");
    click(window, "Command1_1");
    EXPECT_THAT(messages(), ElementsAre(refusal));
    click(window, "Command1_2");
    EXPECT_EQ(stored().back().join(' '), "20240315 1000 40000 32767 0 3 5 3 1 1 0 0 0 10 100");
    EXPECT_EQ(text_of(window, "TDBNum_Car_2"), "32767");

    click(window, "Command1_4");
    EXPECT_EQ(app.criteria().standard_speed, 32767);
    click(open<frmRegister_Average>(), "Command3");
    EXPECT_THAT(messages(), ElementsAre(Text::OperationSuccess));
}

} // namespace
} // namespace fenro
