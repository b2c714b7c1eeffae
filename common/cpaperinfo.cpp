#include "cpaperinfo.h"

#include <optional>
#include <variant>
#include <vector>

namespace {

using FormatValue = std::variant<QString, int, double>;

// Far more digits than a paper line shows; a translation asking for more
// would only make a huge text.
constexpr int kMaxPrecision = 20;

// Fills a printf-style text with the values in order. Only "%s", "%d" and
// "%f" (with an optional ".<digits>" precision) are filled, each from the
// value at its position and only when the kinds agree; "%%" gives "%".
// Anything else, such as a conversion beyond the last value or of the wrong
// kind, stays as written: the text comes from a translation, and a faulty
// one must show its fault rather than read values that are not there.
// Numbers are written with "." whatever the locale, as printf did.
QString fillFormat(QStringView format, const std::vector<FormatValue> &values)
{
    QString out;
    out.reserve(format.size() + 32);
    std::size_t next = 0;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        if (c != u'%') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == u'%') {
            out += u'%';
            i += 2;
            continue;
        }
        qsizetype j = i + 1;
        int precision = -1;
        if (j < format.size() && format[j] == u'.') {
            precision = 0;
            ++j;
            while (j < format.size() && format[j].isDigit() && precision <= kMaxPrecision) {
                precision = precision * 10 + format[j].digitValue();
                ++j;
            }
        }
        const QChar conversion = j < format.size() ? format[j] : QChar();
        const FormatValue *value = next < values.size() ? &values[next] : nullptr;
        std::optional<QString> filled;
        if (value && precision <= kMaxPrecision) {
            if (conversion == u's' && precision < 0 && std::holds_alternative<QString>(*value))
                filled = std::get<QString>(*value);
            else if (conversion == u'd' && precision < 0 && std::holds_alternative<int>(*value))
                filled = QString::number(std::get<int>(*value));
            else if (conversion == u'f' && std::holds_alternative<double>(*value))
                filled
                    = QString::number(std::get<double>(*value), 'f', precision < 0 ? 6 : precision);
        }
        if (conversion.isNull()) {
            out += format.sliced(i);
            break;
        }
        ++next;
        out += filled ? *filled : format.sliced(i, j + 1 - i).toString();
        i = j + 1;
    }
    return out;
}

} // namespace

QString CPaperInfo::GetSizeFolderName() const
{
    // The papers "3.5x5" and "3x5" keep their templates and packages in one folder.
    if (m_size == QLatin1String("3.5x5"))
        return QStringLiteral("3x5");
    return m_size;
}

QString CPaperInfo::GetDescription(const QString &format, int dpi) const
{
    constexpr double kMillimetresPerInch = 25.4;
    const int w = m_safeRect.Width();
    const int h = m_safeRect.Height();
    const double inchW = dpi > 0 ? double(w) / dpi : 0.0;
    const double inchH = dpi > 0 ? double(h) / dpi : 0.0;
    return fillFormat(format,
        { m_modelName, inchW, inchH, int(inchW * kMillimetresPerInch),
            int(inchH * kMillimetresPerInch), w, h });
}
