#include "platform/code_page.h"

#include "platform/failure.h"

#include <QList>
#include <QScopeGuard>

#include <iconv.h>

#include <algorithm>

namespace fenro {
namespace {

struct Encoding {
    const char* name;
    /// The bytes to step over where no character can be converted.
    std::size_t unit;
    QByteArrayView replacement;
};

constexpr Encoding ansi{"CP949", 1, "?"};
constexpr Encoding utf8{"UTF-8", 1, "\uFFFD"};
constexpr Encoding code_points{"WCHAR_T", sizeof(char32_t), {}};

QByteArray convert(QByteArrayView input, const Encoding& from, const Encoding& to)
{
    const iconv_t converter = iconv_open(to.name, from.name);
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw Failure("This system lacks the code page CP949");
    const auto closer = qScopeGuard([converter] { iconv_close(converter); });

    // No input byte yields more than three.
    QByteArray output(3 * input.size(), '\0');
    char* in = const_cast<char*>(input.data());
    char* out = output.data();
    std::size_t in_left = input.size();
    std::size_t out_left = output.size();
    while (in_left > 0 && iconv(converter, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1)) {
        // The converter may have stepped over the faulty bytes itself.
        const std::size_t skipped = std::min(from.unit, in_left);
        in += skipped;
        in_left -= skipped;
        out = std::ranges::copy(to.replacement, out).out;
        out_left -= to.replacement.size();
    }
    output.chop(out_left);
    return output;
}

} // namespace

QString from_ansi(QByteArrayView bytes)
{
    const bool ascii = std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; });
    return ascii ? QString::fromLatin1(bytes) : QString::fromUtf8(convert(bytes, ansi, utf8));
}

QString from_utf8_or_ansi(QByteArrayView bytes)
{
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : from_ansi(bytes);
}

QByteArray to_ansi(const QString& text)
{
    const QList<uint> points = text.toUcs4();
    const QByteArrayView bytes(reinterpret_cast<const char*>(points.constData()), points.size() * code_points.unit);
    return convert(bytes, code_points, ansi);
}

} // namespace fenro
