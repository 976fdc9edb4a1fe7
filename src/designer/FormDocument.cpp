#include "designer/FormDocument.h"
#include "controls/ControlClasses.h"
#include "designer/Placeholder.h"
#include "host/files/StagedFile.h"
#include "host/files/TextFile.h"
#include "host/forms/ControlRegistry.h"
#include "host/forms/Form.h"
#include "host/forms/FormLoader.h"
#include "host/forms/UserControl.h"
#include "host/values/PropertyTable.h"
#include "host/values/StdFont.h"
#include "host/values/StdPicture.h"
#include "host/values/VbError.h"
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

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

FormDocument::FormDocument(QString path) : mPath(std::move(path))
{
    host::TextFile::Read file = host::TextFile::read(mPath);
    if (!file.ok())
        throw host::VbError(host::vberr::FileNotFound, QStringLiteral("Cannot read %1: %2").arg(mPath, file.error));
    mText = std::move(file.text);
    mMap = FormMap::of(mText);
    readCompanion();
    read();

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
    QByteArray bytes;
    const host::TextFile::Status read = host::TextFile::readBytes(path, host::TextFile::MaxBytes, bytes);
    const bool absent = !QFileInfo(path).exists() && !QFileInfo(path).isSymLink();
    // A missing companion the form never refers to is simply made anew.
    if (!read.ok() && (!absent || !FrxFile::nameIn(mText).isEmpty()))
        mFrxUnreadable = QStringLiteral("its companion %1 cannot be read (%2); nothing written")
                             .arg(path, absent ? QStringLiteral("it is missing") : read.error);
    mFrx = FrxFile(read.ok() ? bytes : QByteArray());
    mFrxOriginalSize = mFrx.bytes().size();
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

QString FormDocument::frxName() const
{
    static const QRegularExpression reference(QStringLiteral("\"([^\"\\\\/]+\\.frx)\":"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = reference.match(mText);
    if (match.hasMatch())
        return match.captured(1);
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
        throw host::VbError(
            host::vberr::InvalidCall,
            QStringLiteral("%1 is a %2, which the designer does not know").arg(def.name, def.className));
    host::Definition own = def;
    own.className = cls;
    own.children.clear();
    host::FormLoader::loadChildren(*mForm, into, {own});
    host::Control* created = mForm->Controls().back();
    if (auto* uc = dynamic_cast<host::UserControl*>(created))
        uc->clearChanged();
    return created;
}

host::Control* FormDocument::create(const QString& name, int index)
{
    const FormMap::Block* block = mMap.find(name, index);
    const host::Definition* def = block ? definitionOf(*block) : nullptr;
    if (!def)
        throw host::VbError(host::vberr::InvalidCall,
                            QStringLiteral("The form has no control %1")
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
    if (entries.contains("BackColor"))
        mForm->setBackColor(entries.ReadProperty("BackColor").toInt32());
    mForm->setCaption(entries.ReadProperty("Caption", mDefinition.name).toString());
    mForm->resize(mForm->toPixelsW(entries.ReadProperty("ClientWidth", 4800).toDouble()),
                  mForm->toPixelsH(entries.ReadProperty("ClientHeight", 3600).toDouble()));
    createIn(*mForm, mDefinition, mMap.root);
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
        return host::DefinitionWriter::writeLine(key, u'$' + FrxFile::reference(frxName(), at), indent);
    }
    if (auto picture = value.isObject() ? std::dynamic_pointer_cast<host::StdPicture>(value.toObject()) : nullptr;
        picture && !picture->image().isNull()) {
        const qsizetype at = mFrx.appendPicture(asBitmap(picture->image()));
        return host::DefinitionWriter::writeLine(key, FrxFile::reference(frxName(), at), indent);
    }
    return host::DefinitionWriter::writeEntry(key, value, indent);
}

void FormDocument::editsFor(const host::UserControl& control, std::vector<Edit>& edits)
{
    const auto it = std::find_if(mCreated.begin(), mCreated.end(), [&](const auto& c) { return c.first == &control; });
    if (it == mCreated.end() || !it->second)
        return;
    const FormMap::Block& block = *it->second;
    const host::Definition* def = definitionOf(block);
    const host::PropertyTableBase* table = control.propertyTable();

    std::vector<const FormMap::Item*> old;
    for (const auto& item : block.items)
        if (table && table->hasEntry(item.key))
            old.push_back(&item);
    const QString pad = !block.items.empty() ? leadingBlanks(mText, block.items.front().start)
                                             : leadingBlanks(mText, block.itemsEnd) + QStringLiteral("   ");

    host::PropertyBag bag;
    control.WriteProperties(bag);
    QString written;
    for (const auto& [key, value] : bag.entries()) {
        const auto same = std::find_if(old.begin(), old.end(), [&](const FormMap::Item* item) {
            return item->key.compare(key, Qt::CaseInsensitive) == 0;
        });
        if (same != old.end() && def && def->properties.ReadProperty(key).equals(value)) {
            written += mText.mid((*same)->start, (*same)->end - (*same)->start);
            continue;
        }
        QString lines = entryText(key, value, 0);
        lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QString out;
        for (const QString& line : lines.split(u'\n', Qt::SkipEmptyParts))
            out += pad + line + mMap.lineEnd;
        written += out;
    }

    if (old.empty()) {
        edits.push_back({block.itemsEnd, block.itemsEnd, written});
        return;
    }
    edits.push_back({old.front()->start, old.front()->end, written});
    for (std::size_t i = 1; i < old.size(); ++i)
        edits.push_back({old[i]->start, old[i]->end, QString()});
}

QString FormDocument::textWith(const std::vector<host::UserControl*>& changed)
{
    std::vector<Edit> edits;
    for (const host::UserControl* control : changed)
        editsFor(*control, edits);
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.start > b.start; });
    QString text = mText;
    for (const Edit& edit : edits)
        text.replace(edit.start, edit.end - edit.start, edit.text);
    return text;
}

QString FormDocument::save(const std::vector<host::UserControl*>& changed, const QString& to)
{
    const QString text = textWith(changed);
    QByteArray bytes;
    if (const host::TextFile::Status encoded = host::TextFile::encode(text, bytes); !encoded.ok())
        return encoded.error;
    // The form names records of its companion: both files change, or neither.
    std::vector<host::StagedFile> files;
    // Records added to an empty stand-in would take the offsets the form's
    // other references name.
    if (mFrx.bytes().size() != mFrxOriginalSize && !mFrxUnreadable.isEmpty()) {
        mFrx = FrxFile(mFrx.bytes().first(mFrxOriginalSize));
        return mFrxUnreadable;
    }
    if (mFrx.bytes().size() != mFrxOriginalSize)
        files.push_back(host::StagedFile::write(QFileInfo(to).dir().filePath(frxName()), mFrx.bytes()));
    files.push_back(host::StagedFile::write(to, bytes));
    // A failure of the form speaks for itself; one of the companion is named.
    for (const host::StagedFile& file : files) {
        if (!file.ok())
            return &file == &files.back() ? file.error() : QStringLiteral("%1: %2").arg(file.target(), file.error());
    }
    const QString failure = files.size() == 1 ? files.front().commit() : host::StagedFile::commitAll(files);
    if (!failure.isEmpty())
        return failure;
    // What was saved is the new original: later saves compare against it.
    mText = text;
    mMap = FormMap::of(mText);
    read();
    mFrxOriginalSize = mFrx.bytes().size();
    for (auto& [control, block] : mCreated)
        block = mMap.find(control->Name(), control->Index());
    return {};
}

} // namespace designer
