#include "designer/FormPicture.h"
#include "controls/ControlClasses.h"
#include "designer/FormDocument.h"
#include "host/forms/Control.h"
#include "host/forms/Form.h"
#include "support/Corpus.h"
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The designed client size of a form file, in pixels at 15 twips each.
QSize clientSizeOf(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    const auto value = [&](const char* key, double fallback) {
        const QRegularExpressionMatch m
            = QRegularExpression(QStringLiteral("\\n\\s*%1\\s*=\\s*(\\d+)").arg(QLatin1String(key))).match(text);
        return m.hasMatch() ? m.captured(1).toDouble() : fallback;
    };
    return {int(std::lround(value("ClientWidth", 4800) / 15)), int(std::lround(value("ClientHeight", 3600) / 15))};
}

int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// A control that shows some of itself inside the client area.
bool showsSomething(const host::Form& form)
{
    return std::any_of(form.Controls().begin(), form.Controls().end(), [&](const host::Control* c) {
        const QWidget* w = c->widget();
        return w && w->isVisibleTo(&form) && !w->size().isEmpty()
            && QRect(w->mapTo(&form, QPoint()), w->size()).intersects(form.rect());
    });
}

TEST(FormPicture, EveryCorpusFormIsPicturedAtItsClientSizeWithItsControls)
{
    QUORVEL_REQUIRE_CORPUS(corpus);
    controls::registerControlClasses();
    const QStringList forms = corpus.entryList({"*.frm"}, QDir::Files);
    ASSERT_FALSE(forms.isEmpty());
    for (const QString& name : forms) {
        designer::FormDocument document(corpus.filePath(name));
        document.createAll();
        const QImage image = designer::FormPicture::image(document.form());
        EXPECT_EQ(image.size(), clientSizeOf(corpus.filePath(name))) << name.toStdString();
        if (showsSomething(document.form())) {
            EXPECT_GT(colourCount(image), 1) << name.toStdString(); // not blank
        }
    }
}

} // namespace
