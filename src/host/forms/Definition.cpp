#include "host/forms/Definition.h"
#include "host/values/StdFont.h"
#include "host/values/VbError.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QStringList>

namespace host {

namespace {

const QString kFontGuid = QStringLiteral("{0BE35203-8F91-11CE-9DE3-00AA004BB851}");
const QString kEmbeddedPng = QStringLiteral("png:");

VbError syntaxError(int line, const QString& what)
{
    return VbError(vberr::InvalidCall,
                   QCoreApplication::translate("Definition", "Definition line %1: %2").arg(line).arg(what));
}

// Strips a trailing comment that stands outside quotes.
QString withoutComment(const QString& text)
{
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'"')
            quoted = !quoted;
        else if (text[i] == u'\'' && !quoted)
            return text.left(i).trimmed();
    }
    return text.trimmed();
}

// Reads a quoted string starting at text[0] == '"'; returns its content and
// sets `end` just behind the closing quote.
QString readQuoted(const QString& text, qsizetype& end)
{
    QString out;
    qsizetype i = 1;
    while (i < text.size()) {
        if (text[i] == u'"') {
            if (i + 1 < text.size() && text[i + 1] == u'"') {
                out += u'"';
                i += 2;
                continue;
            }
            end = i + 1;
            return out;
        }
        out += text[i++];
    }
    end = -1;
    return out;
}

FontRef fontFromGroup(const PropertyBag& group)
{
    auto font = std::make_shared<StdFont>();
    font->Name = group.ReadProperty("Name", font->Name).toString();
    font->Size = group.ReadProperty("Size", font->Size).toDouble();
    font->Charset = group.ReadProperty("Charset", 0).toInt16();
    font->setWeight(group.ReadProperty("Weight", 400).toInt16());
    font->Underline = group.ReadProperty("Underline", false).toBool();
    font->Italic = group.ReadProperty("Italic", false).toBool();
    font->Strikethrough = group.ReadProperty("Strikethrough", false).toBool();
    return font;
}

struct Cursor {
    const QStringList& lines;
    int at = 0;
    bool done() const { return at >= lines.size(); }
    QString next() { return lines[at++].trimmed(); }
    int lineNumber() const { return at; }
};

// Splits a definition into its lines; a line break inside a quoted text
// belongs to the text. Quotes after a comment mark do not count.
QStringList logicalLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    bool quoted = false;
    bool comment = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineEnd = c == u'\n' || (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n');
        if (lineEnd && !quoted) {
            lines << text.mid(start, i - start);
            if (c == u'\r')
                ++i;
            start = i + 1;
            comment = false;
            continue;
        }
        if (c == u'"' && !comment)
            quoted = !quoted;
        else if (c == u'\'' && !quoted)
            comment = true;
    }
    lines << text.mid(start);
    return lines;
}

} // namespace

bool PropertyGroup::sameValueAs(const Dispatch& other) const
{
    const auto* group = dynamic_cast<const PropertyGroup*>(&other);
    return group && group->header == header && group->lines == lines;
}

int Definition::index() const
{
    return properties.contains("Index") ? properties.ReadProperty("Index").toInt16() : -1;
}

const Definition* Definition::find(const QString& wanted, int wantedIndex) const
{
    for (const auto& child : children) {
        if (child.name.compare(wanted, Qt::CaseInsensitive) == 0 && (wantedIndex < 0 || child.index() == wantedIndex))
            return &child;
        if (const auto* deeper = child.find(wanted, wantedIndex))
            return deeper;
    }
    return nullptr;
}

Variant DefinitionReader::parseValue(const QString& raw) const
{
    const QString text = withoutComment(raw);
    if (text.startsWith(u'"') || text.startsWith(QLatin1String("$\""))) {
        const bool fromFrx = text.startsWith(u'$');
        const QString quotedPart = fromFrx ? text.mid(1) : text;
        qsizetype end = 0;
        const QString s = readQuoted(quotedPart, end);
        if (end < 0)
            throw VbError::typeMismatch();
        const QString rest = quotedPart.mid(end).trimmed();
        if (fromFrx) {
            const QString reference = quotedPart.left(end) + rest;
            const std::optional<QString> resolved = mStrings ? mStrings(reference) : std::nullopt;
            return Variant(resolved ? *resolved : text);
        }
        if (rest.startsWith(u':') || s.startsWith(kEmbeddedPng)) {
            if (s.startsWith(kEmbeddedPng)) {
                QImage image;
                image.loadFromData(QByteArray::fromBase64(s.mid(kEmbeddedPng.size()).toLatin1()), "PNG");
                return Variant(std::make_shared<StdPicture>(image));
            }
            const QString reference = quotedPart.left(end) + rest;
            if (mResolver)
                return Variant(mResolver(reference));
            return Variant(std::make_shared<StdPicture>(QImage(), reference));
        }
        return Variant(s);
    }
    double d = 0;
    if (!parseVbNumber(text, d))
        return Variant(text); // an unquoted word is kept as written
    if (text.startsWith(u'&'))
        return text.endsWith(u'&') || d < -32768 || d > 32767 ? Variant(int(d)) : Variant(std::int16_t(d));
    if (text.contains(u'.') || text.contains(u'E', Qt::CaseInsensitive) || d < INT32_MIN || d > INT32_MAX)
        return Variant(d);
    return Variant(int(d));
}

namespace {

void parseKeyValue(const DefinitionReader& reader, const QString& line, int lineNumber, PropertyBag& bag)
{
    const qsizetype eq = line.indexOf(u'=');
    const QString key = line.left(eq).trimmed();
    // A quote in a key would open a text that runs over the lines after it,
    // and "Begin", written back as a key line, would open a block.
    if (eq <= 0 || key.contains(u'"') || key == u"Begin")
        throw syntaxError(lineNumber, QStringLiteral("expected Key = Value"));
    try {
        bag.put(key, reader.parseValue(line.mid(eq + 1)));
    } catch (const VbError&) {
        throw syntaxError(lineNumber, QCoreApplication::translate("Definition", "bad value"));
    }
}

// Reads the lines of a property group up to its EndProperty: its own
// entries, and every inner line as written.
PropertyBag parseGroup(const DefinitionReader& reader, Cursor& c, QStringList& lines)
{
    PropertyBag group;
    int depth = 0;
    while (!c.done()) {
        const QString line = c.next();
        if (line.isEmpty())
            continue;
        const bool ends = line.startsWith(QLatin1String("EndProperty"));
        if (ends && depth == 0)
            return group;
        lines << line;
        if (ends)
            --depth;
        else if (line.startsWith(QLatin1String("BeginProperty")))
            ++depth;
        else if (depth == 0)
            parseKeyValue(reader, line, c.lineNumber(), group);
    }
    throw syntaxError(c.lineNumber(), QStringLiteral("missing EndProperty"));
}

// The words of a Begin or BeginProperty line, parted by any blanks, tabs
// included, as the line's ends are trimmed of them. A quote would open a
// text that runs over the lines after it, so no word may hold one.
QStringList headerWords(const QString& line, int lineNumber)
{
    const QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts);
    if (line.contains(u'"'))
        throw syntaxError(lineNumber, QCoreApplication::translate("Definition", "a quote in a Begin line"));
    return words;
}

Definition parseBlock(const DefinitionReader& reader, Cursor& c, const QString& header, int depth = 0)
{
    if (depth > DefinitionReader::kMaxNesting)
        throw syntaxError(c.lineNumber(),
                          QCoreApplication::translate("Definition", "controls nested more than %1 deep")
                              .arg(DefinitionReader::kMaxNesting));
    const QStringList words = headerWords(header, c.lineNumber());
    if (words.size() < 3)
        throw syntaxError(c.lineNumber(), QStringLiteral("expected Begin Class Name"));
    Definition def;
    def.className = words[1];
    def.name = words[2];
    while (!c.done()) {
        const QString line = c.next();
        if (line.isEmpty() || line.startsWith(u'\''))
            continue;
        if (line == QLatin1String("End"))
            return def;
        if (line.startsWith(QLatin1String("BeginProperty"))) {
            const QStringList g = headerWords(line, c.lineNumber());
            if (g.size() < 2)
                throw syntaxError(c.lineNumber(),
                                  QCoreApplication::translate("Definition", "property group without a name"));
            QStringList lines;
            PropertyBag group = parseGroup(reader, c, lines);
            const bool isFont = (g.size() > 2 && g[2].compare(kFontGuid, Qt::CaseInsensitive) == 0)
                || (group.contains("Name") && group.contains("Size"));
            if (isFont) {
                def.properties.put(g[1], Variant(fontFromGroup(group)));
            } else {
                auto kept = std::make_shared<PropertyGroup>();
                kept->header = g.mid(2).join(u' ');
                kept->lines = lines;
                def.properties.put(g[1], Variant(kept));
            }
            continue;
        }
        if (line.startsWith(QLatin1String("Begin "))) {
            def.children.push_back(parseBlock(reader, c, line, depth + 1));
            continue;
        }
        parseKeyValue(reader, line, c.lineNumber(), def.properties);
    }
    throw syntaxError(c.lineNumber(), QCoreApplication::translate("Definition", "missing End of %1").arg(def.name));
}

} // namespace

Definition DefinitionReader::parse(const QString& text) const
{
    const QStringList lines = logicalLines(text);
    Cursor c{lines};
    while (!c.done()) {
        const QString line = c.next();
        if (line.startsWith(QLatin1String("Begin ")))
            return parseBlock(*this, c, line);
    }
    throw syntaxError(c.lineNumber(), QCoreApplication::translate("Definition", "no Begin block"));
}

namespace {

QString quote(const QString& s)
{
    QString q = s;
    q.replace(u'"', QLatin1String("\"\""));
    return u'"' + q + u'"';
}

QString keyLine(int indent, const QString& key, const QString& value)
{
    return QString(indent, u' ') + key.leftJustified(15) + QStringLiteral(" =   ") + value + QStringLiteral("\r\n");
}

QString fontGroup(int indent, const QString& name, const StdFont& f)
{
    const QString pad(indent, u' ');
    QString out = pad + QStringLiteral("BeginProperty ") + name + u' ' + kFontGuid + QStringLiteral("\r\n");
    const int inner = indent + 3;
    out += keyLine(inner, "Name", quote(f.Name));
    out += keyLine(inner, "Size", QString::number(f.Size, 'g', 15));
    out += keyLine(inner, "Charset", QString::number(f.Charset));
    out += keyLine(inner, "Weight", QString::number(f.Weight));
    out += keyLine(inner, "Underline", DefinitionWriter::writeValue(f.Underline));
    out += keyLine(inner, "Italic", DefinitionWriter::writeValue(f.Italic));
    out += keyLine(inner, "Strikethrough", DefinitionWriter::writeValue(f.Strikethrough));
    return out + pad + QStringLiteral("EndProperty\r\n");
}

QString keptGroup(int indent, const QString& name, const PropertyGroup& g)
{
    QString out = QString(indent, u' ') + QStringLiteral("BeginProperty ") + name;
    if (!g.header.isEmpty())
        out += u' ' + g.header;
    out += QStringLiteral("\r\n");
    int depth = 1;
    for (const QString& line : g.lines) {
        if (line.startsWith(QLatin1String("EndProperty")))
            --depth;
        out += QString(indent + 3 * depth, u' ') + line + QStringLiteral("\r\n");
        if (line.startsWith(QLatin1String("BeginProperty")))
            ++depth;
    }
    return out + QString(indent, u' ') + QStringLiteral("EndProperty\r\n");
}

QString pictureValue(const StdPicture& p)
{
    if (p.source().contains(QLatin1String("\":")))
        return p.source();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    p.image().save(&buffer, "PNG");
    return quote(kEmbeddedPng + QString::fromLatin1(png.toBase64()));
}

} // namespace

QString DefinitionWriter::writeValue(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Boolean: return v.toBool() ? QStringLiteral("-1  'True") : QStringLiteral("0   'False");
    case Variant::Type::String: return quote(v.toString());
    case Variant::Type::Object:
        if (auto pic = std::dynamic_pointer_cast<StdPicture>(v.toObject()))
            return pictureValue(*pic);
        throw VbError::typeMismatch();
    default: return v.toString();
    }
}

QString DefinitionWriter::writeLine(const QString& key, const QString& valueText, int indent)
{
    return keyLine(indent, key, valueText);
}

QString DefinitionWriter::writeEntry(const QString& key, const Variant& value, int indent)
{
    if (value.isObject()) {
        if (auto font = std::dynamic_pointer_cast<StdFont>(value.toObject()))
            return fontGroup(indent, key, *font);
        if (auto group = std::dynamic_pointer_cast<PropertyGroup>(value.toObject()))
            return keptGroup(indent, key, *group);
    }
    return keyLine(indent, key, writeValue(value));
}

QString DefinitionWriter::write(const Definition& def, int indent)
{
    const QString pad(indent, u' ');
    QString out = pad + QStringLiteral("Begin ") + def.className + u' ' + def.name + QStringLiteral("\r\n");
    for (const auto& [key, value] : def.properties.entries())
        out += writeEntry(key, value, indent + 3);
    for (const auto& child : def.children)
        out += write(child, indent + 3);
    return out + pad + QStringLiteral("End\r\n");
}

} // namespace host
