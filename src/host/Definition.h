#pragma once
#include "host/PropertyBag.h"
#include "host/StdPicture.h"
#include <QString>
#include <functional>
#include <vector>

namespace host {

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

// Reads VB's form-file syntax. Lines outside the first top-level block
// (VERSION, Object =, Attribute, code) are ignored. Property groups that
// describe a font become StdFont values; other groups are skipped.
class DefinitionReader {
public:
    explicit DefinitionReader(PictureResolver resolver = {}) : mResolver(std::move(resolver)) {}
    Definition parse(const QString& text) const; // VbError with the line number on bad syntax

    // One value as it stands right of "=" (comment included).
    Variant parseValue(const QString& text) const;

private:
    PictureResolver mResolver;
};

// Writes definitions back in the same syntax.
class DefinitionWriter {
public:
    static QString write(const Definition& definition, int indent = 0);
    static QString writeValue(const Variant& value);
};

} // namespace host
