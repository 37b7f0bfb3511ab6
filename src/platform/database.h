#pragma once

#include <QString>
#include <QStringList>

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

// Every operation here throws a Failure when the database refuses it.
struct sqlite3_stmt;

namespace fenro {

/// A value bound to a `?` of a statement. A text is never NULL, not even QString(); `std::nullopt` and an empty
/// optional are. A fraction is bound as the text that it is to be stored as.
class SqlValue {
public:
    SqlValue(std::nullopt_t) {}
    SqlValue(const QString& text) : value_(text.toStdString()) {}
    SqlValue(const char* text) : value_(std::string(text)) {}
    SqlValue(std::string text) : value_(std::move(text)) {}
    SqlValue(std::string_view text) : value_(std::string(text)) {}
    SqlValue(std::integral auto number) : value_(static_cast<std::int64_t>(number)) {}
    template <class T>
    SqlValue(const std::optional<T>& value) : SqlValue(value ? SqlValue(*value) : SqlValue(std::nullopt))
    {
    }

    const auto& get() const { return value_; }

private:
    std::variant<std::monostate, std::string, std::int64_t> value_;
};

using SqlValues = std::vector<SqlValue>;

/// A column and the value to store in it.
struct SqlField {
    QString column;
    SqlValue value;
};

using SqlFields = std::vector<SqlField>;

/// A column of a result, by position or by name.
struct ResultColumn {
    ResultColumn(int position) : position(position) {}
    ResultColumn(const char* name) : name(name) {}
    ResultColumn(const QString& name) : name(name.toStdString()) {}

    int position = -1;
    std::string name;
};

/// The rows of a query, read once from first to last in constant memory:
///
///     for (auto cars = database.query("SELECT D_F1 FROM S_D1 WHERE D_F22 = ?", {route}); cars.next();)
///         codes << cars.text("D_F1");
///
/// It holds a read lock until its last row is passed, so it is not kept beyond the function that made it.
class Recordset {
public:
    struct Statement;
    explicit Recordset(std::shared_ptr<Statement> statement);
    Recordset(Recordset&&) noexcept = default;
    ~Recordset();

    /// Moves to the next row, at first to the first; false when there is none.
    bool next();

    bool is_null(const ResultColumn& column) const;
    /// Empty for NULL.
    QString text(const ResultColumn& column) const;
    std::optional<QString> optional_text(const ResultColumn& column) const;
    /// The text without a copy, valid until the next move.
    std::string_view bytes(const ResultColumn& column) const;
    /// What the database holds or makes as a whole number, such as a row number or a flag of SQL's, halves to even and
    /// kept within the range of the type; 0 for NULL. A stored text is read by the rules of its figure instead.
    int integer(const ResultColumn& column) const;

    QStringList column_names() const;
    /// Every column of the current row as text.
    QStringList texts() const;
    /// Every column of the current row, ready to be stored elsewhere; NULL stays NULL.
    SqlFields fields() const;
    /// The same without the names.
    SqlValues values() const;

private:
    int position_of(const ResultColumn& column) const;

    std::shared_ptr<Statement> statement_;
};

/// Readies SQLite for this process: call it once, at the start, before the first connection. SQLite then does not
/// count the memory that it takes, which it would do under one lock for all threads, so that connections that read side
/// by side do not wait for one another. Throws when SQLite has started already; it works on, only slower.
void start_sqlite();

class Database;

/// One statement that runs many times over, such as the insertion of many rows: it is compiled once, and each run binds
/// its values anew. A bound text is not copied, so it must outlive the run.
class RepeatedStatement {
public:
    RepeatedStatement(RepeatedStatement&&) noexcept;
    ~RepeatedStatement();

    /// The values by their places, from 1.
    void bind(int place, std::string_view text);
    void bind(int place, std::int64_t number);
    void bind_null(int place);
    /// Runs the statement to its end with the values bound since the last run.
    void run();

private:
    friend class Database;
    RepeatedStatement(Database& database, const QString& sql);
    /// Throws the failure that `result` names, unless it names none.
    void check(int result) const;

    Database& database_;
    sqlite3_stmt* statement_ = nullptr;
};

/// One connection to an SQLite file, with durable commits. A statement is compiled once and kept for its next use.
class Database {
public:
    enum class Access {
        /// Reading and writing; a missing file is created.
        ReadWrite,
        /// The program's own file, only read: a second connection that sees what the others have committed.
        ReadOnly,
        /// A file from outside: read only, neither its views nor its triggers run, and no row exceeds a megabyte.
        Untrusted,
    };

    explicit Database(const QString& path, Access access = Access::ReadWrite);
    ~Database();

    const QString& path() const { return path_; }

    Recordset query(const QString& sql, const SqlValues& values = {});
    /// The first column of the first row; nothing when there is no row or it is NULL.
    std::optional<QString> value(const QString& sql, const SqlValues& values = {});
    /// The first column of every row.
    QStringList column(const QString& sql, const SqlValues& values = {});
    std::vector<QStringList> rows(const QString& sql, const SqlValues& values = {});
    bool exists(const QString& sql, const SqlValues& values = {});

    /// Runs one statement and gives the number of rows that it changed.
    int execute(const QString& sql, const SqlValues& values = {});
    /// Runs several statements that take no values.
    void execute_script(const QString& sql);
    /// The statement, to be run many times over.
    RepeatedStatement repeated(const QString& sql);

    // Table and column names are the program's own, never input.
    void insert(const QString& table, const SqlFields& fields);
    /// Adds the row, or overwrites the given fields of the row with that key. The first field is the key.
    void save(const QString& table, const SqlFields& fields);
    /// Overwrites fields of the row whose key is the first field; false when there is no such row.
    bool update(const QString& table, const SqlFields& fields);

    /// Has `listener` called often while a statement runs. It must neither throw nor use this connection.
    void on_progress(std::function<void()> listener);

    /// Whether the file passes SQLite's integrity check, which reads all of it.
    bool is_sound();

    /// Whether a transaction of this connection is open, of the program's or begun by a statement.
    bool in_transaction() const;

private:
    friend class Transaction;
    friend class RepeatedStatement;
    struct Connection;

    /// Refuses to go on alone once SQLite has undone the transaction that the work belongs to.
    void expect_transaction_intact() const;

    QString path_;
    std::unique_ptr<Connection> connection_;
};

/// All or nothing: what was written since its construction is undone unless `commit` is reached. Transactions nest;
/// only the outermost commit reaches the disk.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& database_;
    bool outermost_;
    bool committed_ = false;
};

} // namespace fenro
