#include "host/services/Translations.h"
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

// Qt's own dialogs follow the system's language: its buttons read German
// under a German locale, and English again once the translators are gone.
TEST(Translations, QtsOwnTextsFollowTheLanguage)
{
    auto* app = QCoreApplication::instance();
    const auto before = app->findChildren<QTranslator*>();
    EXPECT_GE(host::installTranslations(*app, QLocale(QLocale::German, QLocale::Germany)), 1)
        << "Qt's translations are not installed (qt6-translations-l10n)";
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    for (QTranslator* t : app->findChildren<QTranslator*>())
        if (!before.contains(t)) {
            app->removeTranslator(t);
            delete t;
        }
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    EXPECT_EQ(english.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

// A language nobody translated keeps the English texts and installs nothing.
TEST(Translations, AnUntranslatedLanguageInstallsNothing)
{
    EXPECT_EQ(host::installTranslations(*QCoreApplication::instance(), QLocale(QLocale::Esperanto)), 0);
}
