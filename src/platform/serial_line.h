#pragma once

#include "platform/failure.h"

#include <QByteArray>
#include <QStringList>

#include <chrono>
#include <memory>

class QSerialPort;

namespace fenro {

/// The machine's serial ports, USB adapters first.
QStringList serial_devices();

/// The port exists, but the user lacks the permission to open it.
class PortDenied : public Failure {
public:
    using Failure::Failure;
};

/// An open serial port: 8 data bits, no parity, 1 stop bit, no flow control. Every operation throws a Failure when
/// the device is missing or has been unplugged.
class SerialLine {
public:
    SerialLine(const QString& device, int baud);
    ~SerialLine();

    void write(const QByteArray& bytes);
    /// What has arrived. When that is nothing, it waits up to `patience` for the first bytes.
    QByteArray read(std::chrono::milliseconds patience);
    void discard_input();

private:
    Failure failure() const;

    std::unique_ptr<QSerialPort> port_;
};

} // namespace fenro
