#pragma once

#include "platform/database.h"

#include <QMap>

#include <optional>
#include <vector>

namespace fenro {

inline constexpr int key_field = 1;

/// Fields of a row by their numbers: 7 is D_F7. A field without a value is NULL.
class Record {
public:
    /// Empty for a field that is NULL or not in the record.
    QString text(int field) const { return fields_.value(field).value_or(QString()); }
    QString key() const { return text(key_field); }
    void set(int field, const std::optional<QString>& value) { fields_[field] = value; }

    /// The fields to store under `key`, which takes the place of the record's own.
    SqlFields under(const QString& key) const;

private:
    QMap<int, std::optional<QString>> fields_;
};

/// A table whose rows the user keeps by hand. Every operation throws a Failure when the database refuses it.
struct RegisterTable {
    QString name;
    /// In a table that is listed one date at a time, the field of that date.
    int date_field = 0;
    int order_field = key_field;

    /// All rows, or those of one date when the table has a `date_field`.
    std::vector<Record> rows(Database& database, const QString& date = {}) const;
    std::optional<Record> find(Database& database, const QString& key) const;

    void add(Database& database, const QString& key, const Record& record) const;
    /// Overwrites the fields that `changes` has, but never the key. Fails when the row is gone.
    void change(Database& database, const QString& key, const Record& changes) const;
    /// False when there is no such row.
    bool remove(Database& database, const QString& key) const;
};

} // namespace fenro
