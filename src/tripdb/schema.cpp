#include "tripdb/schema.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "tripdb/day_store.h"

#include <QFileInfo>

namespace fenro {
namespace {

/// A table of the text columns D_F<first>..D_F<last>. docs/database.md says what they hold.
struct Table {
    const char* name;
    int last;
    /// Null for a table without a key.
    const char* key = "D_F1";
    int first = 1;
    /// The columns of the fields from this one to `last_integer` are integers.
    int first_integer = 99;
    /// The schema version that added it.
    int since = 1;
    int last_integer = 99;
};

constexpr Table tables[] = {
    {"D_D1", 31},                  // day summaries
    {"D_D2", 5},                   // sudden events
    {"D_D3", 5},                   // speeds
    {"D_D4", 6, "D_F1", 6},        // remarks
    {"D_D7", 2},                   // distances
    {"D_D8", 2},                   // engine speeds
    {"D_S1", 3},                   // hours before a stop
    {"S_D1", 24},                  // cars
    {"S_D2", 12},                  // drivers
    {"S_D3", 8},                   // packs
    {"S_D9", 2},                   // non-operation codes: Korean,
    {"S_D9C", 2},                  // Chinese,
    {"S_D9E", 2},                  // and any other language
    {"S_DR", 2},                   // shift driver names
    {"S_D10", 15},                 // evaluation criteria
    {"S_D11", 8},                  // non-operation periods
    {"S_D12", 8},                  // dispatch plans
    {"S_D13", 12},                 // consumable countdowns
    {"S_D14", 21, nullptr},        // settings
    {"S_D15", 11, nullptr},        // default exchange intervals
    {"S_D16", 2, "D_F1", 1, 2},    // months to upload
    {"S_D17", 2, "D_F1", 1, 2, 2}, // distances booked by days
    {"S_M", 13},                   // trips from outside sheets
    {"S_M1", 6, "Key"},            // maintenance log
    {"D_H", 8, nullptr, 1, 3},     // ranking work table
    // The print table, whose D_F0 is a number.
    {"D_D5", 18, nullptr, 0, 0, 1, 0},
};

// A query must spell an indexed expression exactly as it stands here.
constexpr const char* indexes = R"(
    CREATE INDEX D_D1_key_date ON D_D1 (substr(D_F1,-6));
    CREATE INDEX D_D2_key_date ON D_D2 (substr(D_F1,-6));
    CREATE INDEX D_D3_key_date ON D_D3 (substr(D_F1,-6));
    CREATE INDEX D_D7_key_date ON D_D7 (substr(D_F1,-6));
    CREATE INDEX D_D8_key_date ON D_D8 (substr(D_F1,-6));
    CREATE INDEX D_D1_date ON D_D1 (D_F4);
    CREATE INDEX D_D1_car_date ON D_D1 (D_F2, D_F4);
    CREATE INDEX D_D1_driver_date ON D_D1 (D_F3, D_F4);
    CREATE INDEX D_D3_driver_date ON D_D3 (substr(D_F1,5,4), substr(D_F1,-6));
    CREATE INDEX D_S1_date ON D_S1 (substr(D_F1,9,6));
)";

constexpr const char* first_rows = R"(
    INSERT INTO S_D10 VALUES ('20000101', 1000, 400, 80, 0, 3, 5, 3, 1, 1, 0, 0, 0, 10, 100);
    INSERT INTO S_D14 (D_F1, D_F7, D_F9, D_F10, D_F11, D_F15, D_F16, D_F17, D_F18, D_F19, D_F20, D_F21)
        VALUES ('', '', '', '0.0.0.0', 21, 0, 0, 180, 3000, 40, 0, 10);
    INSERT INTO S_D15 VALUES (7000, 80000, 25000, 25000, 25000, 25000, 50000, 18000, 50000, 80000, 160000);
)";

const Table& table_named(const QString& name)
{
    for (const Table& table : tables)
        if (name == table.name)
            return table;
    throw Failure("no table " + name);
}

void create_table(Database& database, const Table& table)
{
    QStringList columns;
    for (const QString& name : columns_of(table.name)) {
        const int number = name.mid(3).toInt();
        const char* type = number >= table.first_integer && number <= table.last_integer ? "INTEGER" : "TEXT";
        columns << QString(R"("%1" %2%3)").arg(name, type, name == table.key ? " PRIMARY KEY NOT NULL" : "");
    }
    database.execute(QString("CREATE TABLE %1 (%2)").arg(table.name, columns.join(", ")));
}

/// The file appears under its name only when it is complete. One that is `owner_only` is so from its first moment; its
/// journal takes its permissions.
void create_database(const QString& path, void (*fill)(Database&), bool owner_only)
{
    const QString unfinished = path + ".new";
    remove_file(unfinished);
    if (owner_only)
        create_empty_file(unfinished, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        Database database(unfinished);
        // Five per-minute strings fill a page of this size; a page of the usual size takes one.
        database.execute_script("PRAGMA page_size = 16384");
        Transaction transaction(database);
        fill(database);
        database.execute_script(QString("PRAGMA user_version = %1").arg(schema_version));
        transaction.commit();
    }
    replace_file(unfinished, path);
}

void create_trip_tables(Database& database)
{
    for (const Table& table : tables)
        create_table(database, table);
    database.execute_script(indexes);
    database.execute_script(first_rows);
}

/// Version 1 forgot what a pack day had booked on its car when the day was deleted.
void add_booked_distances(Database& database)
{
    Transaction transaction(database);
    create_table(database, table_named("S_D17"));
    database.execute_script("PRAGMA user_version = 2");
    transaction.commit();
}

/// Version 2 stored the numbers of the print table's rows as text. The rows are kept, in their order.
void store_print_positions_as_numbers(Database& database)
{
    Transaction transaction(database);
    database.execute("ALTER TABLE D_D5 RENAME TO D_D5_text");
    create_table(database, table_named("D_D5"));
    database.execute("INSERT INTO D_D5 SELECT * FROM D_D5_text ORDER BY rowid");
    database.execute("DROP TABLE D_D5_text");
    database.execute_script("PRAGMA user_version = 3");
    transaction.commit();
}

/// Version 3 kept what a day had booked on its car only once the day was deleted, and took the stored distance of a
/// day for it before: a day whose distance was written from elsewhere was counted again when it was read again.
void keep_bookings_apart(Database& database)
{
    Transaction transaction(database);
    keep_stored_bookings(database);
    database.execute_script("PRAGMA user_version = 4");
    transaction.commit();
}

void create_period_tables(Database& database)
{
    for (const char* name : period_tables)
        create_table(database, table_named(name));
}

} // namespace

QString field(int number)
{
    return "D_F" + QString::number(number);
}

QStringList columns_of(const QString& name)
{
    const Table& table = table_named(name);
    QStringList columns;
    for (int number = table.first; number <= table.last; ++number)
        columns << field(number);
    if (table.key && !columns.contains(table.key))
        columns.prepend(table.key);
    return columns;
}

std::unique_ptr<Database> open_trip_database(const QString& path)
{
    if (!QFileInfo::exists(path))
        create_database(path, create_trip_tables, true);

    auto database = std::make_unique<Database>(path);
    const int version = database->value("PRAGMA user_version").value_or("").toInt();
    if (version < 1 || version > schema_version)
        throw Failure(QString("database version %1, expected %2").arg(version).arg(schema_version));
    // An older file is first found whole, so that something else is never changed.
    for (const Table& table : tables) // reads the first row of each
        if (table.since <= version)
            database->exists(QString("SELECT * FROM %1").arg(table.name));
    if (version < 2)
        add_booked_distances(*database);
    if (version < 3)
        store_print_positions_as_numbers(*database);
    if (version < 4)
        keep_bookings_apart(*database);
    return database;
}

void create_period_database(const QString& path)
{
    create_database(path, create_period_tables, false);
}

} // namespace fenro
