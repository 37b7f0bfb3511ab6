/*
 * Writes made-up recordings from the command line: a whole fleet folder, a pack dump or a card
 * folder. run() picks the writer by the first argument and passes on what follows, so a writer
 * finds its target path at index 0 and the optional figures after it. Unusable arguments end as a
 * Failure that main() prints, returning 1; an unknown command or a missing path prints the usage
 * and returns 2.
 */
#include "common/digit_texts.h"
#include "platform/database.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "sample/sample_card.h"
#include "sample/sample_fleet.h"
#include "sample/sample_pack.h"

#include <QCoreApplication>

#include <iostream>

namespace fenro::sample {
namespace {

int number_or(const QStringList& arguments, int place, int otherwise)
{
    const int number = place < arguments.size() ? arguments[place].toInt() : otherwise;
    // toInt() gives 0 for text that is no number, so this refuses it too. The message needs
    // arguments[place], so the fallback must be at least 1.
    if (number < 1)
        throw Failure(arguments[place] + " is not a number above 0");
    return number;
}

QDate date_or_today(const QStringList& arguments, int place)
{
    const QDate date = place < arguments.size() ? Text_To_Date(arguments[place]) : QDate::currentDate();
    if (!date.isValid())
        throw Failure(arguments[place] + " is not a date YYMMDD");
    return date;
}

void write_fleet(const QStringList& arguments)
{
    create_fleet_folder(ProgramFolder(arguments[0]),
                        {number_or(arguments, 1, 12), number_or(arguments, 2, 45), date_or_today(arguments, 3)});
}

void write_card(const QStringList& arguments)
{
    // Cars count from 1 on the command line and from 0 inside; the default 5 becomes car 4, the
    // first one for which is_card_car() holds.
    card(number_or(arguments, 1, 5) - 1, number_or(arguments, 2, 30), date_or_today(arguments, 3)).write(arguments[0]);
}

void write_dump(const QStringList& arguments)
{
    pack(number_or(arguments, 1, 1) - 1, number_or(arguments, 2, 7), date_or_today(arguments, 3)).save(arguments[0]);
}

const struct {
    const char* name;
    const char* usage;
    void (*run)(const QStringList& arguments);
} commands[] = {
    {"fleet", "PROGRAM_FOLDER [CARS [DAYS [LAST_YYMMDD]]]", write_fleet},
    {"dump", "FILE.Bad [NTH_CAR [DAYS [LAST_YYMMDD]]]", write_dump},
    {"card", "CARD_FOLDER [NTH_CAR [DAYS [LAST_YYMMDD]]]", write_card},
};

int run(const QStringList& arguments)
{
    for (const auto& command : commands)
        if (arguments.size() > 2 && arguments[1] == command.name) {
            command.run(arguments.mid(2));
            return 0;
        }
    for (const auto& command : commands)
        std::cerr << "usage: fenro-sample " << command.name << ' ' << command.usage << '\n';
    return 2;
}

} // namespace
} // namespace fenro::sample

int main(int argc, char** argv)
try {
    try {
        fenro::start_sqlite();
    } catch (const fenro::Failure& failure) { // the fleet comes out the same, only slower
        std::cerr << failure.what() << '\n';
    }
    const QCoreApplication application(argc, argv);
    fenro::install_language(fenro::language_of(QLocale::system()));
    return fenro::sample::run(application.arguments());
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
