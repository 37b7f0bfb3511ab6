#include "pack/work_files.h"

#include <QFile>

namespace fenro {

bool Append_Line(const QByteArray& line, const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(line + "\r\n") == line.size() + 2 && file.flush();
}

} // namespace fenro
