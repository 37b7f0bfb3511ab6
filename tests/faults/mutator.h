#pragma once

#include <QByteArray>

#include <random>

namespace fenro {

/// A row of records inside a file. Their first and last bytes, where formats keep their structure, are hit most.
struct Records {
    qsizetype size;
    qsizetype count = 1;
    qsizetype offset = 0;
};

/// Damages bytes. The same seed does the same damage on every machine.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    qsizetype below(qsizetype limit) { return random_() % limit; }
    bool one_in(int chances) { return below(chances) == 0; }

    /// Overwrites one or several places.
    void overwrite(QByteArray& bytes, Records records);
    void overwrite(QByteArray& bytes) { overwrite(bytes, {bytes.size()}); }

    /// Now and then cuts the end off, takes a piece out or puts one in.
    QByteArray resized(QByteArray bytes);

private:
    /// Small numbers are the likeliest.
    qsizetype small(qsizetype limit);
    qsizetype place_in(const QByteArray& bytes, Records records);
    QByteArray replacement(const QByteArray& bytes, qsizetype place);

    std::mt19937 random_;
};

} // namespace fenro
