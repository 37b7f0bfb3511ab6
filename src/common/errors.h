#pragma once

#include <QString>

#include <exception>
#include <source_location>
#include <utility>

namespace fenro {

/// The location of a failure in an operation that has no number of its own.
inline constexpr int unnumbered_location = 1000;

/// The error reporter. It shows nothing, and logs "error 1089 in Cls_DB - DB_RSet_D_D: description".
void Error_Location(int location, const QString& description,
                    std::source_location caller = std::source_location::current());

/// Runs `work`. When it fails with a `Failure`, that is reported under `location` and the result is false; any other
/// failure goes on to the caller.
template <class Failure, class Work>
bool trap_only(int location, Work&& work, std::source_location caller = std::source_location::current())
{
    try {
        work();
        return true;
    } catch (const Failure& failure) {
        Error_Location(location, failure.what(), caller);
        return false;
    }
}

/// Runs `work`. When it fails, the failure is reported under `location` and the result is false.
template <class Work>
bool trap(int location, Work&& work, std::source_location caller = std::source_location::current())
{
    return trap_only<std::exception>(location, std::forward<Work>(work), caller);
}

} // namespace fenro
