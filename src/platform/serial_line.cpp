/*
 * Wraps QSerialPort in blocking calls that report errors as exceptions. The constructor sets the
 * speed and opens the port; write returns when the bytes have left Qt's buffer, and read treats
 * silence as an empty result.
 */
#include "platform/serial_line.h"

#include <QFile>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace fenro {
namespace {

constexpr int write_deadline_ms = 1000;

/// QSerialPort reports a port that another program holds in the same way as a forbidden one.
bool is_forbidden(const QString& device)
{
    // Tests the effective user, and counts only a refused permission. A missing device is left to
    // open() and its own message.
    return ::faccessat(AT_FDCWD, QFile::encodeName(device), R_OK | W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

} // namespace

QStringList serial_devices()
{
    QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    std::ranges::sort(ports, {}, [](const QSerialPortInfo& port) {
        // False sorts before true, so ports with a vendor number come first. The length of the
        // name comes before the name, which puts ttyUSB2 before ttyUSB10.
        return std::tuple(!port.hasVendorIdentifier(), port.portName().size(), port.portName());
    });
    QStringList devices;
    for (const QSerialPortInfo& port : ports)
        devices << port.systemLocation();
    return devices;
}

SerialLine::SerialLine(const QString& device, int baud) : port_(std::make_unique<QSerialPort>(device))
{
    if (is_forbidden(device))
        throw PortDenied(device + ": " + qt_error_string(EACCES));
    port_->setBaudRate(baud);
    if (!port_->open(QIODevice::ReadWrite))
        throw failure();
}

SerialLine::~SerialLine() = default;

void SerialLine::write(const QByteArray& bytes)
{
    if (port_->write(bytes) != bytes.size())
        throw failure();
    // write() may only have filled the buffer. The deadline holds for each wait, not for the whole
    // of the bytes.
    while (port_->bytesToWrite() > 0)
        if (!port_->waitForBytesWritten(write_deadline_ms))
            throw failure();
}

QByteArray SerialLine::read(std::chrono::milliseconds patience)
{
    // Clears what an earlier call has left, such as a timeout, so that the error tested below
    // belongs to this wait.
    port_->clearError();
    if (port_->bytesAvailable() == 0 && !port_->waitForReadyRead(static_cast<int>(patience.count())) &&
        port_->error() != QSerialPort::TimeoutError)
        throw failure();
    return port_->readAll();
}

void SerialLine::discard_input()
{
    if (!port_->clear(QSerialPort::Input))
        throw failure();
}

Failure SerialLine::failure() const
{
    return Failure(port_->portName() + ": " + port_->errorString());
}

} // namespace fenro
