#include "pages/PageCatalog.h"
#include "PageFixture.h"
#include "host/forms/PropertyPage.h"
#include <memory>

// Every page an own control names is one the catalogue makes: a name missing
// here would leave a tab out of the control's sheet without a word.
TEST(PageCatalog, MakesEveryPageTheOwnControlsName)
{
    for (const controls::ControlClass& own : controls::controlClasses()) {
        for (const QString& name : own.pages) {
            EXPECT_TRUE(pages::PageCatalog::knows(name)) << own.name.toStdString() << ": " << name.toStdString();
            std::unique_ptr<host::PropertyPage> page(pages::PageCatalog::create(name));
            EXPECT_TRUE(page) << name.toStdString();
        }
    }
    EXPECT_FALSE(pages::PageCatalog::knows("NoSuchPage"));
    EXPECT_EQ(pages::PageCatalog::create("NoSuchPage"), nullptr);
}
