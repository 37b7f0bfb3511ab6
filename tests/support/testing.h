#pragma once

#include "platform/text.h"

#include <QDebug>
#include <QString>
#include <QStringList>

#include <gmock/gmock.h>

#include <ostream>
#include <utility>

// Qt's strings appear readably in the message of a failed expectation.

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

namespace fenro {

inline void PrintTo(const TextId& text, std::ostream* out)
{
    *out << '"' << text.str() << '"';
}

} // namespace fenro

namespace fenro {

/// The warnings logged while it lives, among them those of Error_Location: "error 1067 in ...".
class LoggedWarnings {
public:
    LoggedWarnings() : before_(qInstallMessageHandler(&LoggedWarnings::keep)) { kept().clear(); }
    ~LoggedWarnings() { qInstallMessageHandler(before_); }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;

    /// Those since the last call.
    QStringList take() { return std::exchange(kept(), {}); }

private:
    static QStringList& kept()
    {
        static QStringList warnings;
        return warnings;
    }

    static void keep(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            kept() << message;
    }

    QtMessageHandler before_;
};

} // namespace fenro
