#pragma once
#include "host/values/Dispatch.h"
#include <QFont>
#include <memory>

namespace host {

// The shared font object: controls hand it around by reference.
class StdFont : public Dispatch {
public:
    QString Name = QStringLiteral("MS Sans Serif");
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    int Weight = 400;
    int Charset = 0;

    static std::shared_ptr<StdFont> create(const QString& name, double size);
    std::shared_ptr<StdFont> clone() const { return std::make_shared<StdFont>(*this); }

    QFont toQFont() const;
    static std::shared_ptr<StdFont> fromQFont(const QFont& font);

    void setBold(bool bold); // keeps Weight in step, as the font object does
    void setWeight(int weight);

    const PropertyTableBase* propertyTable() const override;
    bool sameValueAs(const Dispatch& other) const override;
};

using FontRef = std::shared_ptr<StdFont>;

// Maps the Windows font names of the definitions to installed metric twins.
void installFontSubstitutes();

} // namespace host
