#include "host/values/Variant.h"
#include "host/values/Dispatch.h"
#include "host/values/StdFont.h"
#include "host/values/StdPicture.h"
#include "host/values/VbError.h"
#include <cmath>
#include <limits>

namespace host {

namespace {

bool parseRadix(const QString& t, int prefixLength, int base, double& out)
{
    QString digits = t.mid(prefixLength);
    bool longSuffix = digits.endsWith(u'&');
    if (longSuffix)
        digits.chop(1);
    bool ok = false;
    qulonglong v = digits.toULongLong(&ok, base);
    if (!ok || digits.isEmpty() || v > 0xFFFFFFFFull)
        return false;
    // VB reads hex literals as 16-bit when they fit in four digits and carry
    // no "&" suffix, 32-bit otherwise; both wrap into the signed range.
    if (!longSuffix && v <= 0xFFFF)
        out = double(std::int16_t(std::uint16_t(v)));
    else
        out = double(std::int32_t(std::uint32_t(v)));
    return true;
}

} // namespace

bool parseVbNumber(const QString& text, double& out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        return parseRadix(t, 2, 16, out);
    if (t.startsWith(QLatin1String("&O"), Qt::CaseInsensitive))
        return parseRadix(t, 2, 8, out);
    bool ok = false;
    double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    out = d;
    return true;
}

double roundHalfEven(double value)
{
    return std::nearbyint(value); // the default rounding mode is to nearest, ties to even
}

Variant Variant::borrowed(Dispatch* object)
{
    return Variant(ObjectRef(object, [](Dispatch*) {}));
}

bool Variant::isNumeric() const
{
    switch (type()) {
    case Type::Boolean:
    case Type::Integer:
    case Type::Long:
    case Type::Double: return true;
    default: return false;
    }
}

double Variant::toDouble() const
{
    switch (type()) {
    case Type::Empty: return 0;
    case Type::Boolean: return std::get<bool>(mValue) ? -1 : 0;
    case Type::Integer: return std::get<std::int16_t>(mValue);
    case Type::Long: return std::get<std::int32_t>(mValue);
    case Type::Double: return std::get<double>(mValue);
    case Type::String: {
        const QString& s = std::get<QString>(mValue);
        double d = 0;
        if (parseVbNumber(s, d))
            return d;
        const QString t = s.trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return -1;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return 0;
        throw VbError::typeMismatch();
    }
    case Type::Object: break;
    }
    throw VbError::typeMismatch();
}

std::int16_t Variant::toInt16() const
{
    double d = roundHalfEven(toDouble());
    if (d < std::numeric_limits<std::int16_t>::min() || d > std::numeric_limits<std::int16_t>::max())
        throw VbError::overflow();
    return std::int16_t(d);
}

std::int32_t Variant::toInt32() const
{
    double d = roundHalfEven(toDouble());
    if (d < std::numeric_limits<std::int32_t>::min() || d > std::numeric_limits<std::int32_t>::max())
        throw VbError::overflow();
    return std::int32_t(d);
}

bool Variant::toBool() const
{
    // As CBool reads text: the words True and False, or a number.
    if (type() == Type::String) {
        const QString text = std::get<QString>(mValue).trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return toDouble() != 0;
}

QString Variant::toString() const
{
    switch (type()) {
    case Type::Empty: return {};
    case Type::Boolean: return std::get<bool>(mValue) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Integer: return QString::number(std::get<std::int16_t>(mValue));
    case Type::Long: return QString::number(std::get<std::int32_t>(mValue));
    case Type::Double: return QString::number(std::get<double>(mValue), 'g', 15);
    case Type::String: return std::get<QString>(mValue);
    case Type::Object: break;
    }
    throw VbError::typeMismatch();
}

ObjectRef Variant::toObject() const
{
    if (type() == Type::Object)
        return std::get<ObjectRef>(mValue);
    if (type() == Type::Empty)
        return nullptr; // Nothing
    throw VbError::typeMismatch();
}

std::shared_ptr<StdFont> Variant::toFont() const
{
    ObjectRef o = toObject();
    if (!o)
        return nullptr;
    auto font = std::dynamic_pointer_cast<StdFont>(o);
    if (!font)
        throw VbError::typeMismatch();
    return font;
}

std::shared_ptr<StdPicture> Variant::toPicture() const
{
    ObjectRef o = toObject();
    if (!o)
        return nullptr;
    auto picture = std::dynamic_pointer_cast<StdPicture>(o);
    if (!picture)
        throw VbError::typeMismatch();
    return picture;
}

bool Variant::equals(const Variant& other) const
{
    if (isObject() || other.isObject()) {
        ObjectRef a = isObject() ? toObject() : nullptr;
        ObjectRef b = other.isObject() ? other.toObject() : nullptr;
        if (a == b)
            return true;
        if (!a || !b)
            return false;
        return a->sameValueAs(*b);
    }
    if (type() == Type::String && other.type() == Type::String)
        return toString() == other.toString();
    if (type() == Type::Empty && other.type() == Type::Empty)
        return true;
    try {
        if (type() == Type::String || other.type() == Type::String)
            return toString() == other.toString() || toDouble() == other.toDouble();
        return toDouble() == other.toDouble();
    } catch (const VbError&) {
        return false;
    }
}

} // namespace host
