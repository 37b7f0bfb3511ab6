#pragma once

#include <QString>

#include <functional>

// This executable has its own versions of the C library's calls that change files, and Qt and SQLite use them too.
// So a fault can be set for an exact point of an operation, whatever the timing and whoever runs the test.
namespace fenro {

/// Watches the changes to the files in a folder, for as long as it lives. Each call is a point, but of a row of writes
/// to one file only the 1st, 2nd, 4th, 8th, ... are.
class DiskWatch {
public:
    /// `at_point` is called before the point's call is made. When it gives true, the disk is full from then on.
    DiskWatch(const QString& folder, std::function<bool()> at_point);
    DiskWatch(const DiskWatch&) = delete;
    ~DiskWatch();

    /// For the calls themselves: false when the disk is full.
    bool admit(const QString& path, bool is_write);

private:
    QString folder_;
    std::function<bool()> at_point_;
    QString last_written_;
    unsigned writes_in_a_row_ = 0;
    bool is_full_ = false;
};

} // namespace fenro
