/*
 * Pipes the entries to a Python child process that builds the archive, and fails the running test
 * unless that process exits with 0.
 */
#include "support/archive.h"

#include "support/testing.h"

#include <QProcess>

namespace fenro {

void write_archive(const QString& path, const ZipEntries& entries)
{
    constexpr const char* script = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as archive:
    for line in sys.stdin:
        name, content = map(bytes.fromhex, line.split(","))
        archive.writestr(name.decode(), content)
)";
    QProcess python;
    python.start(FENRO_PYTHON, {"-c", script, path});
    // Hex keeps commas and line breaks in the data from splitting a line: "a" holding "hi" goes as
    // 61,6869.
    for (const auto& [name, content] : entries)
        python.write(name.toUtf8().toHex() + ',' + content.toHex() + '\n');
    // The script's loop ends only at end of input.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished() && python.exitCode() == 0) << python.readAllStandardError().toStdString();
}

} // namespace fenro
