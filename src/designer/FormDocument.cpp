#include "designer/FormDocument.h"
#include "controls/ControlClasses.h"
#include "designer/Placeholder.h"
#include "designer/ValueText.h"
#include "host/files/CodePage.h"
#include "host/files/FileName.h"
#include "host/files/StagedFile.h"
#include "host/files/TextFile.h"
#include "host/forms/ControlRegistry.h"
#include "host/forms/Form.h"
#include "host/forms/FormLoader.h"
#include "host/forms/UserControl.h"
#include "host/values/PropertyTable.h"
#include "host/values/Screen.h"
#include "host/values/StdFont.h"
#include "host/values/StdPicture.h"
#include "host/values/VbError.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace designer {

namespace {

QString leadingBlanks(const QString& text, qsizetype at)
{
    qsizetype n = 0;
    while (at + n < text.size() && (text[at + n] == u' ' || text[at + n] == u'\t'))
        ++n;
    return text.mid(at, n);
}

QByteArray asBitmap(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace

FormDocument::FormDocument(QString path, int codePage) : mPath(std::move(path))
{
    host::TextFile::Read file = host::TextFile::read(mPath, codePage);
    if (!file.ok())
        throw host::VbError(host::vberr::FileNotFound,
                            QCoreApplication::translate("FormDocument", "Cannot read %1: %2").arg(mPath, file.error));
    mText = std::move(file.text);
    mCodePage = file.codePage;
    if (!file.exact)
        mReadOnly
            = QCoreApplication::translate("FormDocument",
                                          "%1 does not read back byte for byte in the %2 code page, so it is open "
                                          "read-only: saving it would change bytes no edit touched")
                  .arg(mPath, mCodePage.name());
    readCompanion();
    // The reader names the line of what it refuses; the map is read after.
    read();
    mMap = FormMap::of(mText);

    mForm = std::make_unique<host::Form>();
    mForm->setUserMode(false);
    mForm->Load();
}

FormDocument::~FormDocument() = default;

// Only a regular file of a form's size is read: a pipe would hang, a device
// never end. One that cannot be read leaves the records it holds unknown;
// they show as empty, and nothing is added to it (see save()).
void FormDocument::readCompanion()
{
    const QString path = QFileInfo(mPath).dir().filePath(frxName());
    QString error;
    mFrx = FrxFile::open(path, error, mCodePage);
    const bool absent = host::TextFile::absent(path);
    mFrxUnreadable.clear();
    // A missing companion the form never refers to is simply made anew.
    if (!error.isEmpty() && (!absent || !FrxFile::nameIn(mText).isEmpty()))
        mFrxUnreadable
            = QCoreApplication::translate("FormDocument", "its companion %1 cannot be read (%2); nothing written")
                  .arg(path, absent ? QCoreApplication::translate("FormDocument", "it is missing") : error);
    mFrxOriginalSize = mFrx.size();
}

// The entries as they stand in the text, pictures and strings of the
// companion included; a record the companion lacks is an empty picture that
// remembers its reference.
void FormDocument::read()
{
    const host::PictureResolver pictures = [this](const QString& reference) {
        return std::make_shared<host::StdPicture>(mFrx.picture(FrxFile::offsetOf(reference)), reference);
    };
    const host::StringResolver strings
        = [this](const QString& reference) { return mFrx.text(FrxFile::offsetOf(reference)); };
    mDefinition = host::DefinitionReader(pictures, strings).parse(mText);
}

namespace {

// The font a control finds around it: that of its nearest container that
// names one, else the form's.
bool ambientFontOf(const host::Definition& within, const host::Definition& wanted, host::FontRef& font)
{
    if (&within == &wanted)
        return true;
    for (const auto& child : within.children) {
        if (ambientFontOf(child, wanted, font)) {
            if (!font && within.properties.ReadProperty("Font").toFont())
                font = within.properties.ReadProperty("Font").toFont();
            return true;
        }
    }
    return false;
}

} // namespace

QString FormDocument::hostClass(const QString& declared)
{
    const QString own = declared.section(u'.', -1);
    const QString candidate
        = declared.contains(u'.') && controls::findControlClass(own) ? QStringLiteral("Quorvel.") + own : declared;
    return host::ControlRegistry::instance().contains(candidate) ? candidate : QString();
}

// The companion's name on disk. A reference read as the form's code page
// names a file of that text; failing that, one whose name has the
// reference's own bytes, as this program writes references (see
// referenceTo).
QString FormDocument::frxName() const
{
    if (const QString named = FrxFile::nameIn(mText); !named.isEmpty()) {
        const QDir folder = QFileInfo(mPath).dir();
        const QString byBytes = host::FileName::decode(mCodePage.encode(named).bytes);
        if (host::TextFile::absent(folder.filePath(named)) && !host::TextFile::absent(folder.filePath(byBytes)))
            return byBytes;
        return named;
    }
    const QString name = QFileInfo(mPath).fileName();
    return name.size() > 3 ? name.chopped(3) + QStringLiteral("frx") : name + QStringLiteral(".frx");
}

const host::Definition* FormDocument::definitionOf(const FormMap::Block& block) const
{
    return mDefinition.find(block.name, block.index);
}

host::Control* FormDocument::createOne(host::Container& into, const host::Definition& def)
{
    const QString cls = hostClass(def.className);
    if (cls.isEmpty())
        throw host::VbError(host::vberr::InvalidCall,
                            QCoreApplication::translate("FormDocument", "%1 is a %2, which the designer does not know")
                                .arg(def.name, def.className));
    host::Definition own = def;
    own.className = cls;
    own.children.clear();
    host::FormLoader::loadChildren(*mForm, into, {own});
    host::Control* created = mForm->Controls().back();
    if (auto* uc = dynamic_cast<host::UserControl*>(created))
        uc->clearChanged();
    return created;
}

namespace {

void indexesOf(const FormMap::Block& block, const QString& name, std::vector<int>& found)
{
    for (const FormMap::Block& child : block.children) {
        if (child.index >= 0 && child.name.compare(name, Qt::CaseInsensitive) == 0)
            found.push_back(child.index);
        indexesOf(child, name, found);
    }
}

} // namespace

host::Control* FormDocument::create(const QString& name, int index)
{
    // Any one element would be a guess: the caller names the one it means.
    if (index < 0) {
        std::vector<int> indexes;
        indexesOf(mMap.root, name, indexes);
        std::sort(indexes.begin(), indexes.end());
        QStringList elements;
        for (int i : indexes)
            elements << QStringLiteral("%1(%2)").arg(name).arg(i);
        if (!elements.isEmpty())
            throw host::VbError(host::vberr::InvalidCall,
                                QCoreApplication::translate("FormDocument", "%1 is a control array; name one of %2")
                                    .arg(name, elements.join(QLatin1String(", "))));
    }
    const FormMap::Block* block = mMap.find(name, index);
    const host::Definition* def = block ? definitionOf(*block) : nullptr;
    if (!def)
        throw host::VbError(host::vberr::InvalidCall,
                            QCoreApplication::translate("FormDocument", "The form has no control %1")
                                .arg(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index)));
    host::FontRef ambient;
    ambientFontOf(mDefinition, *def, ambient);
    mForm->setFont(ambient ? ambient : host::StdFont::create("MS Sans Serif", 8.25));
    host::Control* created = createOne(*mForm, *def);
    mCreated.emplace_back(created, block);
    return created;
}

void FormDocument::createAll()
{
    const host::PropertyBag& entries = mDefinition.properties;
    if (auto font = entries.ReadProperty("Font").isObject() ? entries.ReadProperty("Font").toFont() : nullptr)
        mForm->setFont(font);
    // An MDI form's client area is the dark workspace its children live on.
    const bool mdi = mDefinition.className.compare(QLatin1String("VB.MDIForm"), Qt::CaseInsensitive) == 0;
    if (entries.contains("BackColor") || mdi)
        mForm->setBackColor(entries.ReadProperty("BackColor", std::int32_t(0x8000000C)).toInt32());
    mForm->setCaption(entries.ReadProperty("Caption", mDefinition.name).toString());
    const QSize designed(mForm->toPixelsW(entries.ReadProperty("ClientWidth", 4800).toDouble()),
                         mForm->toPixelsH(entries.ReadProperty("ClientHeight", 3600).toDouble()));
    mForm->resize(designed.boundedTo(largestClientArea()).expandedTo(QSize(0, 0)));
    createIn(*mForm, mDefinition, mMap.root);
}

// However large a file says the form is, it is no larger than the screen,
// as no window is; a headless screen's nominal 800 x 600 pixels says nothing
// of the screens forms were made on, so the screen counts as at least
// 1920 x 1200.
QSize FormDocument::largestClientArea()
{
    const QSize screen(int(host::Screen::Width() / host::Screen::TwipsPerPixelX()),
                       int(host::Screen::Height() / host::Screen::TwipsPerPixelY()));
    return screen.expandedTo(QSize(1920, 1200));
}

void FormDocument::createIn(host::Container& into, const host::Definition& def, const FormMap::Block& block)
{
    for (std::size_t i = 0; i < def.children.size() && i < block.children.size(); ++i) {
        const host::Definition& child = def.children[i];
        if (child.className.compare(QLatin1String("VB.Menu"), Qt::CaseInsensitive) == 0)
            continue;
        host::Control* created = nullptr;
        try {
            created = createOne(into, child);
        } catch (const host::VbError&) {
            // Unknown, or entries the host's control refuses: the placeholder
            // keeps its place on the surface.
            auto* placeholder = new Placeholder(child.className, child.name);
            placeholder->setIndex(child.index());
            placeholder->setParent(mForm.get());
            placeholder->placeIn(&into, mForm.get());
            mForm->adopt(placeholder);
            placeholder->Move(0, 0, 480, 480);
            placeholder->applyExtender(child.properties);
            created = placeholder;
        }
        // Visible = False hides a control when the program runs, never on
        // the design surface.
        if (QWidget* w = created->widget())
            w->show();
        mCreated.emplace_back(created, &block.children[i]);
        if (auto* inner = dynamic_cast<host::Container*>(created))
            createIn(*inner, child, block.children[i]);
    }
}

std::vector<host::Control*> FormDocument::created() const
{
    std::vector<host::Control*> out;
    for (const auto& [control, block] : mCreated)
        out.push_back(control);
    return out;
}

QString FormDocument::entryText(const QString& key, const host::Variant& value, int indent)
{
    if (value.type() == host::Variant::Type::String
        && (value.toString().contains(u'\r') || value.toString().contains(u'\n'))) {
        const qsizetype at = mFrx.appendText(value.toString());
        return host::DefinitionWriter::writeLine(key, u'$' + FrxFile::reference(referenceTo(frxName()), at), indent);
    }
    if (auto picture = value.isObject() ? std::dynamic_pointer_cast<host::StdPicture>(value.toObject()) : nullptr;
        picture && !picture->image().isNull()) {
        const qsizetype at = mFrx.appendPicture(asBitmap(picture->image()));
        return host::DefinitionWriter::writeLine(key, FrxFile::reference(referenceTo(frxName()), at), indent);
    }
    return host::DefinitionWriter::writeEntry(key, value, indent);
}

void FormDocument::editsFor(const host::Control& control, std::vector<Edit>& edits)
{
    const auto it = std::find_if(mCreated.begin(), mCreated.end(), [&](const auto& c) { return c.first == &control; });
    if (it == mCreated.end() || !it->second)
        return;
    const FormMap::Block& block = *it->second;
    const QString pad = !block.items.empty() ? leadingBlanks(mText, block.items.front().start)
                                             : leadingBlanks(mText, block.itemsEnd) + QStringLiteral("   ");
    if (const auto* own = dynamic_cast<const host::UserControl*>(&control)) {
        ownEditsFor(*own, block, pad, edits);
        extenderEditsFor(control, own->changedProperties(), own->propertyTable(), block, pad, edits);
    } else {
        extenderEditsFor(control, control.changedExtender(), nullptr, block, pad, edits);
    }
}

void FormDocument::ownEditsFor(const host::UserControl& control, const FormMap::Block& block, const QString& pad,
                               std::vector<Edit>& edits)
{
    const host::Definition* def = definitionOf(block);
    const host::PropertyTableBase* table = control.propertyTable();

    std::vector<const FormMap::Item*> old;
    for (const auto& item : block.items)
        if (table && table->hasEntry(item.key))
            old.push_back(&item);

    host::PropertyBag bag;
    control.WriteProperties(bag);
    QString written;
    for (const auto& [key, value] : bag.entries()) {
        const auto same = std::find_if(old.begin(), old.end(), [&entry = key](const FormMap::Item* item) {
            return item->key.compare(entry, Qt::CaseInsensitive) == 0;
        });
        if (same != old.end() && def && def->properties.ReadProperty(key).equals(value)) {
            written += mText.mid((*same)->start, (*same)->end - (*same)->start);
            continue;
        }
        QString lines = kindOf(table, key) == host::PropertyKind::Color && !value.isObject()
            ? host::DefinitionWriter::writeLine(key, colorText(value), 0)
            : entryText(key, value, 0);
        lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QString out;
        for (const QString& line : lines.split(u'\n', Qt::SkipEmptyParts))
            out += pad + line + mMap.lineEnd;
        written += out;
    }

    if (old.empty()) {
        edits.push_back({block.itemsEnd, block.itemsEnd, written});
    } else {
        edits.push_back({old.front()->start, old.front()->end, written});
        for (std::size_t i = 1; i < old.size(); ++i)
            edits.push_back({old[i]->start, old[i]->end, QString()});
    }
}

// The extender's entries (place, size, visibility, tab order ...) that an edit
// changed: an entry the file holds keeps its line and only its value changes;
// a new one goes where the file's own order puts it, among the extender's
// entries by name ahead of the control's own; one back at its default goes.
void FormDocument::extenderEditsFor(const host::Control& control, const QStringList& keys,
                                    const host::PropertyTableBase* table, const FormMap::Block& block,
                                    const QString& pad, std::vector<Edit>& edits)
{
    const host::Definition* def = definitionOf(block);
    std::map<qsizetype, QStringList> added;
    for (const QString& key : keys) {
        if (!host::Control::isExtenderKey(key) || (table && table->hasEntry(key)))
            continue;
        const host::Variant value = control.lateGet(key);
        const bool isDefault = isExtenderDefault(key, value);
        const bool stored = def && def->properties.contains(key);
        if (stored ? def->properties.ReadProperty(key).equals(value) : isDefault)
            continue;
        const QString fresh = entryText(key, value, 0);
        const QString valueText = fresh.mid(fresh.indexOf(u'=') + 1).trimmed();
        if (const FormMap::Item* item = itemOf(block, key)) {
            edits.push_back({item->start, item->end, isDefault ? QString() : revalued(*item, valueText)});
        } else {
            added[extenderPlace(block, key)]
                << pad + host::DefinitionWriter::writeLine(key, valueText, 0).trimmed() + mMap.lineEnd;
        }
        // The size also stands in HIMETRIC for the control itself; both
        // must agree.
        const bool across = key.compare(QLatin1String("Width"), Qt::CaseInsensitive) == 0;
        if (across || key.compare(QLatin1String("Height"), Qt::CaseInsensitive) == 0)
            if (const FormMap::Item* extent
                = itemOf(block, across ? QStringLiteral("_ExtentX") : QStringLiteral("_ExtentY")))
                edits.push_back({extent->start, extent->end,
                                 revalued(*extent, QString::number(qRound64(value.toDouble() * 2540 / 1440)))});
    }
    for (auto& [at, lines] : added) {
        lines.sort(Qt::CaseInsensitive);
        edits.push_back({at, at, lines.join(QString())});
    }
}

const FormMap::Item* FormDocument::itemOf(const FormMap::Block& block, const QString& key)
{
    for (const FormMap::Item& item : block.items)
        if (item.key.compare(key, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

// The item's line with another value, and everything before the value as
// the file has it.
QString FormDocument::revalued(const FormMap::Item& item, const QString& valueText) const
{
    const QString line = mText.mid(item.start, item.end - item.start);
    qsizetype at = line.indexOf(u'=') + 1;
    while (at < line.size() && (line[at] == u' ' || line[at] == u'\t'))
        ++at;
    return line.left(at) + valueText + mMap.lineEnd;
}

bool FormDocument::isExtenderDefault(const QString& key, const host::Variant& value)
{
    static const std::vector<std::pair<QString, host::Variant>> defaults{
        {"Visible", host::Variant(true)},  {"Enabled", host::Variant(true)},
        {"TabStop", host::Variant(true)},  {"ToolTipText", host::Variant(QString())},
        {"Tag", host::Variant(QString())}, {"Align", host::Variant(std::int16_t(0))},
    };
    for (const auto& [name, standard] : defaults)
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return standard.equals(value);
    return false;
}

qsizetype FormDocument::extenderPlace(const FormMap::Block& block, const QString& key)
{
    for (const FormMap::Item& item : block.items)
        if (!host::Control::isExtenderKey(item.key) || item.key.compare(key, Qt::CaseInsensitive) > 0)
            return item.start;
    return block.itemsEnd;
}

QString FormDocument::textWith(const std::vector<host::Control*>& changed)
{
    std::vector<Edit> edits;
    for (const host::Control* control : changed)
        editsFor(*control, edits);
    // From the end backwards; where a replacement and an insertion start
    // at the same place, the replacement goes first so that the insertion
    // lands in front of it.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        return a.start != b.start ? a.start > b.start : a.end - a.start > b.end - b.start;
    });
    QString text = mText;
    for (const Edit& edit : edits)
        text.replace(edit.start, edit.end - edit.start, edit.text);
    return text;
}

QString FormDocument::save(const std::vector<host::Control*>& changed, const QString& to)
{
    if (!mReadOnly.isEmpty())
        return mReadOnly;
    // Saved under another name, the form takes a companion of its own,
    // named after it, that starts as a copy of this one: the file read and
    // its companion stay as they were.
    const bool elsewhere = !sameFile(to, mPath);
    const QString frxOut = elsewhere ? companionNameOf(to) : frxName();
    const QString frxPath = QFileInfo(to).dir().filePath(frxOut);
    QString text = textWith(changed);
    const bool withFrx = elsewhere ? mFrx.size() > 0 : mFrx.size() != mFrxOriginalSize;
    if (elsewhere && withFrx && sameFile(frxPath, QFileInfo(mPath).dir().filePath(frxName())))
        return QCoreApplication::translate("FormDocument", "%1 is the companion of %2").arg(frxPath, mPath);
    if (elsewhere)
        text = withCompanionNamed(text, frxOut);
    QByteArray bytes;
    const host::TextFile::Status encoded = host::TextFile::encode(text, bytes, mCodePage);
    if (!encoded.ok() || !mFrx.refused().isEmpty()) {
        const QString why = encoded.ok() ? mFrx.refused() : encoded.error;
        mFrx.dropAppended();
        return why;
    }
    // The form names records of its companion: both files change, or neither.
    std::vector<host::StagedFile> files;
    // Records added to an empty stand-in would take the offsets the form's
    // other references name.
    if (mFrx.size() != mFrxOriginalSize && !mFrxUnreadable.isEmpty()) {
        mFrx.dropAppended();
        return mFrxUnreadable;
    }
    if (withFrx)
        files.push_back(
            host::StagedFile::write(frxPath, [this](const host::StagedFile::Sink& put) { return mFrx.writeTo(put); }));
    files.push_back(host::StagedFile::write(to, bytes));
    // A failure of the form speaks for itself; one of the companion is named.
    for (const host::StagedFile& file : files) {
        if (!file.ok())
            return &file == &files.back() ? file.error() : QStringLiteral("%1: %2").arg(file.target(), file.error());
    }
    const QString failure = files.size() == 1 ? files.front().commit() : host::StagedFile::commitAll(files);
    if (!failure.isEmpty())
        return failure;
    // What was saved is the new original, under the name it was saved as:
    // later saves compare against it.
    mPath = to;
    mText = text;
    mMap = FormMap::of(mText);
    // The companion as written, read a record at a time again.
    if (withFrx)
        readCompanion();
    read();
    mFrxOriginalSize = mFrx.size();
    for (auto& [control, block] : mCreated)
        block = mMap.find(control->Name(), control->Index());
    return {};
}

bool FormDocument::sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

// A file name as a form's text refers to it: a byte of the name that is not
// UTF-8 stands as the form's code page reads it, so that the reference
// keeps the name's bytes and the form still finds its companion.
QString FormDocument::referenceTo(const QString& fileName) const
{
    QString reference;
    for (const QChar c : fileName) {
        const int stray = host::FileName::strayByte(c);
        reference += stray < 0 ? QString(c) : mCodePage.decode(QByteArray(1, char(stray)));
    }
    return reference;
}

QString FormDocument::companionNameOf(const QString& formPath)
{
    return QFileInfo(formPath).completeBaseName() + QStringLiteral(".frx");
}

// The text with each reference to this form's companion naming `frx`.
QString FormDocument::withCompanionNamed(const QString& text, const QString& frx) const
{
    const QString from = referenceTo(frxName());
    const QRegularExpression& reference = FrxFile::referencePattern();
    QString out;
    qsizetype at = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).compare(from, Qt::CaseInsensitive) != 0)
            continue;
        out += text.mid(at, m.capturedStart(1) - at) + referenceTo(frx);
        at = m.capturedEnd(1);
    }
    return out + text.mid(at);
}

} // namespace designer
