#pragma once
#include "host/values/Dispatch.h"
#include "host/values/PropertyBag.h"
#include "host/values/StdPicture.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace host {

// A property group that is not a font (a control's own BeginProperty ...
// EndProperty): kept as written, so that it goes back into the file unchanged.
class PropertyGroup : public Dispatch {
public:
    QString header;    // what follows the group's name on its BeginProperty line
    QStringList lines; // the inner lines without their indentation, nested groups included
    bool sameValueAs(const Dispatch& other) const override;
};

// One "Begin Class Name ... End" block of a window definition: the control's
// entries (extender keys included) and the blocks nested in it.
struct Definition {
    QString className; // "VB.TextBox", "Quorvel.LumButton"
    QString name;
    PropertyBag properties;
    std::vector<Definition> children;

    int index() const; // the control-array index, -1 for a single control
    const Definition* find(const QString& name, int index = -1) const; // depth first
};

// Turns a picture reference of a definition ("frmTuner.frx":0000) into a
// picture; the loader resolves it against the definition's resource folder.
using PictureResolver = std::function<PictureRef(const QString& reference)>;
// Turns a string reference ($"frmMain.frx":0442, given without the "$") into
// the text it stands for; nullopt when the companion cannot tell.
using StringResolver = std::function<std::optional<QString>(const QString& reference)>;

// Reads VB's form-file syntax. Lines outside the first top-level block
// (VERSION, Object =, Attribute, code) are ignored. Property groups that
// describe a font become StdFont values; other groups are kept as
// PropertyGroup values. A quoted text may run over line ends, which it keeps.
// A string kept in the companion ($"x.frx":0000) is a string: the resolver's
// text, or the reference as written when there is none.
class DefinitionReader {
public:
    explicit DefinitionReader(PictureResolver resolver = {}, StringResolver strings = {})
        : mResolver(std::move(resolver)), mStrings(std::move(strings))
    { }
    Definition parse(const QString& text) const; // VbError with the line number on bad syntax

    // How deep blocks may nest below the form's own. Real forms stay far
    // below it; anything deeper is refused at its line, before the
    // readers and loaders that walk the blocks recursively ever see it.
    static constexpr int kMaxNesting = 100;

    // One value as it stands right of "=" (comment included).
    Variant parseValue(const QString& text) const;

private:
    PictureResolver mResolver;
    StringResolver mStrings;
};

// Writes definitions back in the same syntax.
class DefinitionWriter {
public:
    static QString write(const Definition& definition, int indent = 0);
    static QString writeValue(const Variant& value);
    // One "Key = Value" line, the value as the file writes it.
    static QString writeLine(const QString& key, const QString& valueText, int indent);
    // One entry as a block holds it: a "Key = Value" line or a property group.
    static QString writeEntry(const QString& key, const Variant& value, int indent);
};

} // namespace host
