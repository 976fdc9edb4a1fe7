#include "host/files/IniFile.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

namespace host {
namespace {

bool plainInName(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-'
        || c == u'.';
}

QString hex(char16_t code, int width = 0)
{
    return QString::number(code, 16).rightJustified(width, u'0');
}

// Anything but letters, digits and three marks is escaped, so that no name
// can open a section, end a key or start a comment.
QString escapedName(const QString& name)
{
    QString out;
    for (const QChar c : name) {
        if (plainInName(c))
            out += c;
        else if (c.unicode() <= 0xFF)
            out += u'%' + hex(c.unicode(), 2).toUpper();
        else
            out += QStringLiteral("%U") + hex(c.unicode(), 4).toUpper();
    }
    return out;
}

QString unescapedName(QStringView text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool wide = text.mid(i + 1, 1) == u"U";
        const QStringView digits = text.mid(i + 1 + wide, wide ? 4 : 2);
        bool ok = false;
        const uint code = text[i] == u'%' ? digits.toUInt(&ok, 16) : 0;
        if (ok && digits.size() == (wide ? 4 : 2)) {
            out += QChar(char16_t(code));
            i += wide + digits.size();
        } else {
            out += text[i] == u'\\' ? QChar(u'/') : text[i];
        }
    }
    return out;
}

// The value of c as a digit of base, or -1.
int digit(QChar c, int base)
{
    const char16_t u = c.unicode();
    const int value = u >= u'0' && u <= u'9' ? u - u'0'
        : u >= u'a' && u <= u'f'             ? u - u'a' + 10
        : u >= u'A' && u <= u'F'             ? u - u'A' + 10
                                             : base;
    return value < base ? value : -1;
}

constexpr char16_t kNamedEscapes[][2] = {{u'\a', u'a'}, {u'\b', u'b'}, {u'\f', u'f'}, {u'\n', u'n'}, {u'\r', u'r'},
                                         {u'\t', u't'}, {u'\v', u'v'}, {u'"', u'"'},  {u'\\', u'\\'}};

// Control characters and quotes are backslash escapes; a value with a
// separator or blanks at its ends is quoted. After a numeric escape a hex
// digit is escaped too, since a reader takes every hex digit that follows.
// Surrogates are escaped one by one, as a lone one has no UTF-8 form.
QString escapedValue(const QString& given)
{
    const QString value = given.startsWith(u'@') ? u'@' + given : given;
    QString out;
    bool numeric = false;
    bool quoted = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
    for (const QChar c : value) {
        quoted = quoted || c == u';' || c == u',' || c == u'=';
        const auto named = std::find_if(std::begin(kNamedEscapes), std::end(kNamedEscapes),
                                        [c](const auto& e) { return e[0] == c.unicode(); });
        if (named != std::end(kNamedEscapes)) {
            out += u'\\' + QChar((*named)[1]);
            numeric = false;
        } else if (c < u' ' || c.isSurrogate() || (numeric && digit(c, 16) >= 0)) {
            out += QStringLiteral("\\x") + hex(c.unicode());
            numeric = true;
        } else {
            out += c;
            numeric = false;
        }
    }
    return quoted ? u'"' + out + u'"' : out;
}

// The escape after a backslash at text[i]; i ends on its last character.
QChar unescaped(QStringView text, qsizetype& i)
{
    const QChar c = text[++i];
    for (const auto& e : kNamedEscapes) {
        if (e[1] == c.unicode())
            return QChar(e[0]);
    }
    const int base = c == u'x' ? 16 : digit(c, 8) >= 0 ? 8 : 0;
    if (base == 0)
        return c;
    const qsizetype first = base == 16 ? i + 1 : i;
    char16_t code = 0;
    for (i = first; i < text.size() && i - first < (base == 16 ? 4 : 3) && digit(text[i], base) >= 0; ++i)
        code = char16_t(code * base + digit(text[i], base));
    --i;
    return QChar(code);
}

// Quotes keep blanks and separators; outside them a comma separates the
// items of a list (kept as the text "a, b") and a semicolon starts a comment.
QString unescapedValue(QStringView text)
{
    QStringList items;
    QString item;
    qsizetype kept = 0; // item's length up to its last quoted or non-blank character
    bool quoted = false;
    bool comment = false;
    for (qsizetype i = 0; i < text.size() && !comment; ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            quoted = !quoted;
            kept = item.size();
        } else if (!quoted && (c == u',' || c == u';')) {
            items << item.left(kept);
            item.clear();
            kept = 0;
            comment = c == u';';
        } else if (quoted || !c.isSpace() || !item.isEmpty()) {
            item += c == u'\\' && i + 1 < text.size() ? unescaped(text, i) : c;
            if (quoted || !c.isSpace())
                kept = item.size();
        }
    }
    if (!comment)
        items << item.left(kept);
    QString value = items.join(QStringLiteral(", "));
    if (value.startsWith(u"@@"))
        value.remove(0, 1);
    return value;
}

} // namespace

IniFile IniFile::parse(QByteArrayView bytes)
{
    IniFile ini;
    const QString text = QString::fromUtf8(bytes);
    Section* current = &ini.section(QStringLiteral("General"));
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.front() == u';' || trimmed.front() == u'#')
            continue;
        if (trimmed.front() == u'[') {
            const qsizetype end = trimmed.lastIndexOf(u']');
            current = &ini.section(unescapedName(trimmed.mid(1, end < 0 ? -1 : end - 1).trimmed()));
            continue;
        }
        const qsizetype equals = trimmed.indexOf(u'=');
        if (equals <= 0)
            continue;
        const QString key = unescapedName(trimmed.left(equals).trimmed());
        const QString value = unescapedValue(trimmed.mid(equals + 1).trimmed());
        current->set(key, value);
    }
    std::erase_if(ini.mSections, [](const Section& s) { return s.entries.empty(); });
    return ini;
}

QByteArray IniFile::bytes() const
{
    QString text;
    for (const Section& s : mSections) {
        if (!text.isEmpty())
            text += u'\n';
        text += u'[' + escapedName(s.name) + QStringLiteral("]\n");
        for (const auto& [key, value] : s.entries)
            text += escapedName(key) + u'=' + escapedValue(value) + u'\n';
    }
    return text.toUtf8();
}

std::optional<QString> IniFile::value(const QString& sectionName, const QString& key) const
{
    for (const Section& s : mSections) {
        if (s.name != sectionName)
            continue;
        for (const auto& [name, value] : s.entries) {
            if (name == key)
                return value;
        }
    }
    return std::nullopt;
}

void IniFile::setValue(const QString& sectionName, const QString& key, const QString& value)
{
    section(sectionName).set(key, value);
}

void IniFile::Section::set(const QString& key, const QString& value)
{
    const auto found
        = std::find_if(entries.begin(), entries.end(), [&key](const auto& entry) { return entry.first == key; });
    if (found != entries.end())
        found->second = value;
    else
        entries.emplace_back(key, value);
}

IniFile::Section& IniFile::section(const QString& name)
{
    const auto found
        = std::find_if(mSections.begin(), mSections.end(), [&name](const Section& s) { return s.name == name; });
    if (found != mSections.end())
        return *found;
    return mSections.emplace_back(Section{name, {}});
}

} // namespace host
