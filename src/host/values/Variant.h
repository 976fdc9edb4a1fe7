#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <variant>

namespace host {

class Dispatch;
class StdFont;
class StdPicture;
using ObjectRef = std::shared_ptr<Dispatch>;

// The value that crosses late-bound calls, property bags and definition
// files. Conversions follow VB's: text turns into numbers the way CInt and
// CLng read it, out-of-range values raise Overflow (6), anything that is not
// a number raises Type mismatch (13).
class Variant {
public:
    enum class Type { Empty, Boolean, Integer, Long, Double, String, Object };

    Variant() = default;
    Variant(bool b) : mValue(b) { }
    Variant(std::int16_t i) : mValue(i) { }
    Variant(int i) : mValue(std::int32_t(i)) { }
    Variant(double d) : mValue(d) { }
    Variant(const QString& s) : mValue(s) { }
    Variant(const char* s) : mValue(QString::fromUtf8(s)) { }
    Variant(ObjectRef o) : mValue(std::move(o)) { }
    template <class T>
    requires std::is_base_of_v<Dispatch, T> Variant(std::shared_ptr<T> o) : mValue(ObjectRef(std::move(o))) { }

    // A reference to an object that someone else owns (a control on a form).
    static Variant borrowed(Dispatch* object);

    Type type() const { return Type(mValue.index()); }
    bool isEmpty() const { return type() == Type::Empty; }
    bool isObject() const { return type() == Type::Object; }
    bool isNumeric() const;

    bool toBool() const;
    std::int16_t toInt16() const;
    std::int32_t toInt32() const;
    double toDouble() const;
    QString toString() const;
    ObjectRef toObject() const;
    std::shared_ptr<StdFont> toFont() const;
    std::shared_ptr<StdPicture> toPicture() const;

    // VB's "=" between two values, as the property bag uses it to leave out
    // an entry equal to its default. Fonts compare by their attributes.
    bool equals(const Variant& other) const;

private:
    std::variant<std::monostate, bool, std::int16_t, std::int32_t, double, QString, ObjectRef> mValue;
};

// Parses VB numeric text ("12", " -3.5 ", "&H8000000F&", "&O17", "1E3").
// Returns false when the text is no number.
bool parseVbNumber(const QString& text, double& out);

// Round half to even, as VB's integer conversions do.
double roundHalfEven(double value);

} // namespace host
