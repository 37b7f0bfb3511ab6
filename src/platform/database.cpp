#include "platform/database.h"

#include "platform/failure.h"

#include <QHash>
#include <QScopeGuard>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace fenro {
namespace {

constexpr int busy_timeout_ms = 3000;
constexpr int steps_per_report = 500;
constexpr int most_kept_statements = 256;

/// Throws the program's failure for an SQLite result code, with SQLite's description of it.
[[noreturn]] void fail(int result, const char* description)
{
    const QString text = QString("database: ") + description;
    if ((result & 0xFF) == SQLITE_FULL)
        throw DiskFull(text);
    throw Failure(text);
}

/// Runs `work`, turning the library's exception into the program's.
template <class Work>
decltype(auto) checked(Work work)
{
    try {
        return work();
    } catch (const SQLite::Exception& error) {
        fail(error.getErrorCode(), error.what());
    }
}

/// Binds every value of a run, each to its place. A text that outlives the run need not be copied.
void bind_values(SQLite::Statement& statement, const QString& sql, const SqlValues& values, bool copy_texts)
{
    if (statement.getBindParameterCount() != std::ssize(values))
        throw Failure("database: wrong number of values for " + sql);
    for (int place = 1; const SqlValue& value : values) {
        if (const auto* text = std::get_if<std::string>(&value.get()))
            copy_texts ? statement.bind(place, *text) : statement.bindNoCopy(place, *text);
        else if (const auto* number = std::get_if<std::int64_t>(&value.get()))
            statement.bind(place, *number);
        else
            statement.bind(place);
        ++place;
    }
}

SqlValues values_of(const SqlFields& fields)
{
    SqlValues values;
    values.reserve(fields.size());
    for (const SqlField& field : fields)
        values.push_back(field.value);
    return values;
}

QString quoted(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

QString insertion(const QString& table, const SqlFields& fields)
{
    QStringList columns;
    for (const SqlField& field : fields)
        columns << quoted(field.column);
    return "INSERT INTO " + quoted(table) + " (" + columns.join(',') + ") VALUES (?" +
           QString(",?").repeated(columns.size() - 1) + ')';
}

/// `column = ?n` for every field but the key.
QString assignments(const SqlFields& fields)
{
    QStringList parts;
    for (std::size_t i = 1; i < fields.size(); ++i)
        parts << quoted(fields[i].column) + "=?" + QString::number(i + 1);
    return parts.join(',');
}

} // namespace

struct Recordset::Statement : SQLite::Statement {
    using SQLite::Statement::Statement;
};

struct Database::Connection {
    Connection(const QString& path, int flags) : sqlite(path.toStdString(), flags, busy_timeout_ms) {}

    std::shared_ptr<Recordset::Statement> compile(const QString& sql)
    {
        // A kept statement that a recordset still holds is in the middle of its rows.
        if (const auto kept = statements.constFind(sql); kept != statements.cend() && kept->use_count() == 1)
            return *kept;
        if (statements.size() >= most_kept_statements)
            statements.clear();
        return *statements.insert(sql, std::make_shared<Recordset::Statement>(sqlite, sql.toStdString()));
    }

    bool in_transaction() const { return sqlite3_get_autocommit(sqlite.getHandle()) == 0; }

    std::function<void()> progress_listener;
    SQLite::Database sqlite;
    QHash<QString, std::shared_ptr<Recordset::Statement>> statements;
    int open_transactions = 0;
};

Recordset::Recordset(std::shared_ptr<Statement> statement) : statement_(std::move(statement)) {}

Recordset::~Recordset()
{
    if (statement_)
        statement_->tryReset();
}

bool Recordset::next()
{
    return !statement_->isDone() && checked([&] { return statement_->executeStep(); });
}

int Recordset::position_of(const ResultColumn& column) const
{
    return column.name.empty() ? column.position : statement_->getColumnIndex(column.name.c_str());
}

bool Recordset::is_null(const ResultColumn& column) const
{
    return checked([&] { return statement_->isColumnNull(position_of(column)); });
}

std::string_view Recordset::bytes(const ResultColumn& column) const
{
    return checked([&] {
        const SQLite::Column value = statement_->getColumn(position_of(column));
        const char* text = value.getText();
        return std::string_view(text, value.getBytes());
    });
}

QString Recordset::text(const ResultColumn& column) const
{
    const std::string_view utf8 = bytes(column);
    return QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

std::optional<QString> Recordset::optional_text(const ResultColumn& column) const
{
    return is_null(column) ? std::nullopt : std::optional(text(column));
}

int Recordset::integer(const ResultColumn& column) const
{
    const double value = checked([&] { return statement_->getColumn(position_of(column)).getDouble(); });
    return std::isfinite(value) ? static_cast<int>(std::nearbyint(std::clamp<double>(value, INT_MIN, INT_MAX))) : 0;
}

QStringList Recordset::column_names() const
{
    QStringList names;
    for (int i = 0; i < statement_->getColumnCount(); ++i)
        names << statement_->getColumnName(i);
    return names;
}

QStringList Recordset::texts() const
{
    QStringList row;
    for (int i = 0; i < statement_->getColumnCount(); ++i)
        row << text(i);
    return row;
}

SqlFields Recordset::fields() const
{
    SqlFields row;
    for (int i = 0; SqlValue & value : values())
        row.push_back({statement_->getColumnName(i++), std::move(value)});
    return row;
}

SqlValues Recordset::values() const
{
    SqlValues row;
    row.reserve(statement_->getColumnCount());
    for (int i = 0; i < statement_->getColumnCount(); ++i)
        row.push_back(is_null(i) ? SqlValue(std::nullopt) : SqlValue(bytes(i)));
    return row;
}

void start_sqlite()
{
    // SQLite counts the memory that it takes under one lock for all threads, which readers side by side would wait
    // for; nothing asks for that count. It can only be turned off before SQLite starts.
    if (const int result = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); result != SQLITE_OK)
        fail(result, "SQLite had started before it could be told not to count its memory");
    if (const int result = sqlite3_initialize(); result != SQLITE_OK)
        fail(result, sqlite3_errstr(result));
}

Database::Database(const QString& path, Access access) : path_(path)
{
    const bool writes = access == Access::ReadWrite;
    const int flags = writes ? SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE : SQLite::OPEN_READONLY;
    connection_ = checked([&] { return std::make_unique<Connection>(path, flags | SQLite::OPEN_NOMUTEX); });

    sqlite3* handle = connection_->sqlite.getHandle();
    // Otherwise a misspelt column in quotes would pass for a text.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    if (access == Access::ReadOnly) {
        // Several of them may read at once, each through a small cache.
        execute_script("PRAGMA cache_size = -512");
        return;
    }
    if (writes) {
        // The rollback journal leaves everything in the one file, which an operator can back up by copying it.
        execute_script("PRAGMA synchronous = EXTRA");
        return;
    }
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    for (const int feature :
         {SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_TRUSTED_SCHEMA})
        sqlite3_db_config(handle, feature, 0, nullptr);
    sqlite3_drop_modules(handle, nullptr);
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, 1'000'000);
    execute_script("PRAGMA cell_size_check = ON");
}

Database::~Database() = default;

Recordset Database::query(const QString& sql, const SqlValues& values)
{
    expect_transaction_intact();
    return checked([&] {
        const auto statement = connection_->compile(sql);
        bind_values(*statement, sql, values, true);
        return Recordset(statement);
    });
}

void Database::expect_transaction_intact() const
{
    // After a full disk SQLite undoes the whole transaction by itself; what follows must not be stored alone.
    if (connection_->open_transactions > 0 && !connection_->in_transaction())
        throw Failure("database: the transaction was undone after an earlier failure");
}

std::optional<QString> Database::value(const QString& sql, const SqlValues& values)
{
    Recordset result = query(sql, values);
    return result.next() ? result.optional_text(0) : std::nullopt;
}

QStringList Database::column(const QString& sql, const SqlValues& values)
{
    QStringList texts;
    for (Recordset result = query(sql, values); result.next();)
        texts << result.text(0);
    return texts;
}

std::vector<QStringList> Database::rows(const QString& sql, const SqlValues& values)
{
    std::vector<QStringList> texts;
    for (Recordset result = query(sql, values); result.next();)
        texts.push_back(result.texts());
    return texts;
}

bool Database::exists(const QString& sql, const SqlValues& values)
{
    return query(sql, values).next();
}

int Database::execute(const QString& sql, const SqlValues& values)
{
    expect_transaction_intact();
    return checked([&] {
        // The kept statement points into the values while it runs, and into nothing once they are gone: it is reset
        // and its values unbound, whether the run succeeds or not.
        const auto statement = connection_->compile(sql);
        const auto let_go = qScopeGuard([&] {
            statement->tryReset();
            statement->clearBindings();
        });
        bind_values(*statement, sql, values, false);
        while (statement->executeStep()) {
        }
        return connection_->sqlite.getChanges();
    });
}

RepeatedStatement Database::repeated(const QString& sql)
{
    return RepeatedStatement(*this, sql);
}

RepeatedStatement::RepeatedStatement(Database& database, const QString& sql) : database_(database)
{
    const QByteArray text = sql.toUtf8();
    check(sqlite3_prepare_v2(database.connection_->sqlite.getHandle(), text.constData(), int(text.size()), &statement_,
                             nullptr));
}

RepeatedStatement::RepeatedStatement(RepeatedStatement&& other) noexcept
    : database_(other.database_), statement_(std::exchange(other.statement_, nullptr))
{
}

RepeatedStatement::~RepeatedStatement()
{
    sqlite3_finalize(statement_);
}

void RepeatedStatement::check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW)
        fail(result, sqlite3_errmsg(database_.connection_->sqlite.getHandle()));
}

void RepeatedStatement::bind(int place, std::string_view text)
{
    check(sqlite3_bind_text(statement_, place, text.data(), int(text.size()), SQLITE_STATIC));
}

void RepeatedStatement::bind(int place, std::int64_t number)
{
    check(sqlite3_bind_int64(statement_, place, number));
}

void RepeatedStatement::bind_null(int place)
{
    check(sqlite3_bind_null(statement_, place));
}

void RepeatedStatement::run()
{
    database_.expect_transaction_intact();
    int result = SQLITE_ROW;
    while (result == SQLITE_ROW)
        result = sqlite3_step(statement_);
    // The texts of this run are not kept: a value that the next run does not bind is NULL.
    const auto reset = qScopeGuard([this] {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    });
    check(result);
}

void Database::execute_script(const QString& sql)
{
    checked([&] { connection_->sqlite.exec(sql.toStdString()); });
}

void Database::insert(const QString& table, const SqlFields& fields)
{
    execute(insertion(table, fields), values_of(fields));
}

void Database::save(const QString& table, const SqlFields& fields)
{
    const QString otherwise = fields.size() > 1 ? "UPDATE SET " + assignments(fields) : "NOTHING";
    execute(insertion(table, fields) + " ON CONFLICT (" + quoted(fields.front().column) + ") DO " + otherwise,
            values_of(fields));
}

bool Database::update(const QString& table, const SqlFields& fields)
{
    return execute("UPDATE " + quoted(table) + " SET " + assignments(fields) + " WHERE " +
                       quoted(fields.front().column) + "=?1",
                   values_of(fields)) > 0;
}

void Database::on_progress(std::function<void()> listener)
{
    connection_->progress_listener = std::move(listener);
    const auto report = [](void* connection) {
        static_cast<Connection*>(connection)->progress_listener();
        return 0;
    };
    sqlite3_progress_handler(connection_->sqlite.getHandle(), connection_->progress_listener ? steps_per_report : 0,
                             report, connection_.get());
}

bool Database::is_sound()
{
    try {
        return value("PRAGMA integrity_check(1)") == "ok";
    } catch (const Failure&) {
        return false;
    }
}

bool Database::in_transaction() const
{
    return connection_->open_transactions > 0 || connection_->in_transaction();
}

Transaction::Transaction(Database& database)
    : database_(database), outermost_(database.connection_->open_transactions == 0)
{
    database_.execute(outermost_ ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    ++database_.connection_->open_transactions;
}

Transaction::~Transaction()
{
    if (committed_)
        return;
    --database_.connection_->open_transactions;
    database_.connection_->sqlite.tryExec(outermost_ ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
}

void Transaction::commit()
{
    database_.execute(outermost_ ? "COMMIT" : "RELEASE nested");
    committed_ = true;
    --database_.connection_->open_transactions;
}

} // namespace fenro
