#include "dialogs/frmAbout.h"
#include "controls/ControlClasses.h"
#include "controls/border/LumBorder.h"
#include "controls/button/LumButton.h"
#include "controls/formpos/LumFormPos.h"
#include "host/files/SettingsStore.h"
#include "host/forms/ControlRegistry.h"
#include "host/intrinsic/Image.h"
#include "host/intrinsic/Label.h"
#include "host/services/App.h"
#include "host/services/MessageBoxes.h"
#include "host/services/ProgramStarter.h"
#include "host/values/Screen.h"
#include "platform/Registry.h"
#include "platform/RegistryFile.h"
#include "support/CommandButtons.h"
#include "support/ModalDriver.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using dialogs::frmAbout;

namespace {

struct ScriptedStarter : host::ProgramStarter {
    qint64 pid = 4242; // 0: the program cannot be started
    QStringList started;
    QList<int> styles;
    qint64 start(const QString& path, int windowStyle) override
    {
        started << path;
        styles << windowStyle;
        return pid;
    }
};

struct ScriptedBoxes : host::MessageBoxes {
    QStringList shown; // prompt|buttons|title
    int show(const QString& prompt, int buttons, const QString& title) override
    {
        shown << QStringLiteral("%1|%2|%3").arg(prompt).arg(buttons).arg(title);
        return host::vbmsg::OK;
    }
};

const QString kUnavailable = "System Information Is Unavailable At This Time";

class About : public testing::Test {
protected:
    void SetUp() override
    {
        controls::registerControlClasses();
        QDir().mkpath(dir.filePath("tools"));
    }

    void registry(const QString& text)
    {
        QFile f(registryFile.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    QString toolFolder() const { return dir.filePath("tools"); }
    void placeTool()
    {
        QFile f(toolFolder() + "/MSINFO32.EXE");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
    host::SettingsStore store{dir.filePath("config")};
    platform::ScopedSeam<host::SettingsStore> settingsSeam{store};
    platform::RegistryFile registryFile{dir.filePath("registry.reg")};
    platform::ScopedSeam<platform::RegistryFile> registrySeam{registryFile};
    ScriptedStarter starter;
    platform::ScopedSeam<host::ProgramStarter> starterSeam{starter};
    ScriptedBoxes boxes;
    platform::ScopedSeam<host::MessageBoxes> boxesSeam{boxes};
};

QString caption(const frmAbout& f, const char* name)
{
    return f.controlAs<host::Label>(name)->Caption();
}

} // namespace

TEST_F(About, LoadShowsTheApplicationsDataInTheDesignedWindow)
{
    frmAbout about;
    about.Load();
    EXPECT_EQ(about.Caption(), "About");
    EXPECT_EQ(caption(about, "lblProgramName"), host::App::Title());
    EXPECT_EQ(caption(about, "lblDescriotion"), host::App::FileDescription());
    EXPECT_EQ(caption(about, "lblCopyRight"), host::App::LegalCopyright());
    EXPECT_EQ(
        caption(about, "lblVersion"),
        QStringLiteral("Version %1.%2.%3").arg(host::App::Major()).arg(host::App::Minor()).arg(host::App::Revision()));
    EXPECT_TRUE(caption(about, "lblVersion").contains(QRegularExpression("^Version \\d+\\.\\d+\\.\\d+$")));

    EXPECT_EQ(about.ScaleWidth(), 6915); // every control fits inside
    EXPECT_EQ(about.ScaleHeight(), 3390);
    EXPECT_EQ(about.BorderStyle(), 1);
    EXPECT_FALSE(about.ControlBox());
    EXPECT_TRUE(about.Icon() && about.Icon()->Handle());
    EXPECT_TRUE(about.controlAs<host::Image>("Image1")->Picture()->Handle());
    EXPECT_TRUE(about.controlAs<controls::LumBorder>("LumBorder1"));

    const struct {
        const char* name;
        int index;
        QRectF place;
    } places[] = {
        {"Image1", -1, {0, 0, 3540, 2400}},         {"lblProgramName", -1, {2880, 0, 3990, 285}},
        {"lblVersion", -1, {3555, 765, 3360, 240}}, {"lblDescriotion", -1, {2925, 1485, 3990, 870}},
        {"LumBorder1", -1, {-45, 2385, 6945, 60}},  {"lblCopyRight", -1, {0, 2475, 6900, 375}},
        {"cmdAction", 0, {1530, 2970, 1500, 375}},  {"cmdAction", 1, {3870, 2970, 1500, 375}},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        const host::Control* c = about.control(p.name, p.index);
        ASSERT_TRUE(c);
        EXPECT_EQ(QRectF(c->Left(), c->Top(), c->Width(), c->Height()), p.place);
    }
    for (int i : {0, 1})
        expectCommandButton(about.control("cmdAction", i));
    const host::Control* keeper = about.control("LumFormPos1");
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->lateGet("MinHeight").toInt32(), 0);
    EXPECT_EQ(keeper->lateGet("MinWidth").toInt32(), 0);
    EXPECT_TRUE(keeper->lateGet("CenterForm").toBool());
    EXPECT_FALSE(keeper->lateGet("RememberFormPosition").toBool());
    EXPECT_FALSE(about.control("LumBorder1")->lateGet("AutoResize").toBool());
    EXPECT_EQ(about.control("cmdAction", 0)->lateGet("Caption").toString(), "OK");
    EXPECT_EQ(about.control("cmdAction", 0)->ToolTipText(), "Return to the Program");
    EXPECT_EQ(about.control("cmdAction", 1)->lateGet("Caption").toString(), "System Info");
    EXPECT_EQ(about.control("cmdAction", 1)->ToolTipText(), "Show SysInfo");
}

TEST_F(About, ButtonsShowTheirPicturesInPlaceAtTheFirstShowing)
{
    frmAbout about;
    about.Show();
    for (int i : {0, 1}) {
        auto* button = about.controlAs<controls::LumButton>("cmdAction", i);
        const QImage first = button->widget()->grab().toImage();
        button->DrawUnSelected(); // what the mouse passing over would leave
        EXPECT_EQ(button->widget()->grab().toImage(), first) << i;
    }
    about.Unload();
}

TEST_F(About, EscClosesTheBox)
{
    frmAbout about;
    bool closedByEsc = false;
    // A person first brings the box to the front, then presses Esc.
    const auto activated = [](frmAbout& shown) {
        shown.activateWindow();
        return shown.isActiveWindow();
    };
    ModalDriver<frmAbout> person(activated, [&](frmAbout& shown) {
        QTest::keyClick(&shown, Qt::Key_Escape);
        closedByEsc = !shown.isLoaded();
        if (!closedByEsc)
            shown.Unload(); // never leave a test waiting
    });
    about.Show(host::vb::Modal);
    EXPECT_TRUE(person.acted());
    EXPECT_TRUE(closedByEsc);
}

TEST_F(About, OpensCentredEveryTimeAndStoresOnlyItsWindowState)
{
    store.SaveSetting("Quorvel", "frmAbout", "Left", "0");
    store.SaveSetting("Quorvel", "frmAbout", "Top", "0");
    for (int round = 0; round < 2; ++round) {
        frmAbout about;
        about.Load();
        EXPECT_NEAR(about.Left(), (host::Screen::Width() - about.Width()) / 2, 15);
        EXPECT_NEAR(about.Top(), (host::Screen::Height() - about.Height()) / 2, 15);
        about.Move(300, 450, about.Width(), about.Height());
        ASSERT_TRUE(about.Unload());
    }
    QSettings s(store.fileFor("Quorvel"), QSettings::IniFormat);
    s.beginGroup("frmAbout");
    EXPECT_EQ(s.childKeys(), (QStringList{"Left", "Top", "WindowState"}));
    EXPECT_EQ(s.value("Left").toString(), "0");
    EXPECT_EQ(s.value("WindowState").toString(), "0");
}

TEST_F(About, OkEndsTheModalShowAndSystemInfoStartsTheTool)
{
    registry(QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
                            "\"PATH\"=\"/opt/sys info/msinfo\"\n"));
    frmAbout about;
    bool wasShown = false;
    ModalDriver<frmAbout> person([](frmAbout&) { return true; },
                                 [&](frmAbout&) {
                                     wasShown = about.isVisible();
                                     about.controlAs<controls::LumButton>("cmdAction", 1)->AutoClick();
                                     about.controlAs<controls::LumButton>("cmdAction", 0)->AutoClick();
                                     if (about.isLoaded())
                                         about.Unload(); // never leave a test waiting
                                 });
    about.Show(host::vb::Modal);
    EXPECT_TRUE(wasShown);
    EXPECT_FALSE(about.isLoaded());
    EXPECT_EQ(starter.started, QStringList{"/opt/sys info/msinfo"});
    EXPECT_EQ(starter.styles, QList<int>{host::vbshell::NormalFocus});
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(About, StartSysInfoFollowsTheTwoLookupsOrSaysItIsUnavailable)
{
    const QString pathKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n";
    const QString locationKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\n";
    const QString location = locationKey + "\"MSINFO\"=\"" + toolFolder() + "\"\n";
    const struct {
        const char* name;
        QString registry; // "-": no registry file at all
        bool toolInFolder;
        bool starts;
        QStringList started;
        bool unavailable;
    } cases[] = {
        {"the tool's own path",
         pathKey + "\"PATH\"=\"/usr/bin/sysinfo\"\n" + location,
         true,
         true,
         {"/usr/bin/sysinfo"},
         false},
        {"its path fails to start",
         pathKey + "\"PATH\"=\"/usr/bin/sysinfo\"\n",
         false,
         false,
         {"/usr/bin/sysinfo"},
         true},
        {"a path that is no text is empty", pathKey + "\"PATH\"=hex:2f,62,69,6e\n", false, true, {}, true},
        {"the tool in the shared folder", location, true, true, {toolFolder() + "/MSINFO32.EXE"}, false},
        {"a shared folder without it", location, false, true, {}, true},
        {"a location that is no text", locationKey + "\"MSINFO\"=hex:41\n", true, true, {}, true},
        {"neither key", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\n\"PATH\"=\"/x\"\n", true, true, {}, true},
        {"no registry at all", "-", true, true, {}, true},
    };
    frmAbout about;
    about.Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(registryFile.path());
        if (c.registry != "-")
            registry(c.registry);
        QFile::remove(toolFolder() + "/MSINFO32.EXE");
        if (c.toolInFolder)
            placeTool();
        starter.started.clear();
        starter.pid = c.starts ? 4242 : 0;
        boxes.shown.clear();

        about.StartSysInfo();
        EXPECT_EQ(starter.started, c.started);
        EXPECT_EQ(boxes.shown, c.unavailable ? QStringList{kUnavailable + "|0|" + host::App::Title()} : QStringList{});
    }
}

TEST_F(About, GetKeyValueReadsTextAndDoubleWordsAndFailsEmpty)
{
    registry(QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvel Test]\n"
                            "\"Text\"=\"C:\\\\Program Files\\\\Büro\"\n"
                            "\"Empty\"=\"\"\n"
                            "\"Small\"=dword:00000105\n"
                            "\"Full\"=dword:12345678\n"
                            "\"Blob\"=hex:41,42,00\n"
                            "\"Long\"=\"%1\"\n")
                 .arg(QString(1024, 'x')));
    const struct {
        const char* key;
        const char* value;
        bool read;
        QString text;
    } cases[] = {
        {"SOFTWARE\\Quorvel Test", "Text", true, "C:\\Program Files\\Büro"},
        {"SOFTWARE\\Quorvel Test", "Empty", true, ""},
        // Each byte as two digits: 0x105 must not read back as 0x15.
        {"SOFTWARE\\Quorvel Test", "Small", true, "&h000105"},
        {"SOFTWARE\\Quorvel Test", "Full", true, "&h12345678"},
        {"SOFTWARE\\Quorvel Test", "Blob", true, "before"}, // other types leave it alone
        {"SOFTWARE\\Quorvel Test", "Long", false, ""},      // beyond the 1024-byte buffer
        {"SOFTWARE\\Quorvel Test", "Missing", false, ""},
        {"SOFTWARE\\Missing", "Text", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        std::int32_t root = platform::HKEY_LOCAL_MACHINE;
        QString key = c.key;
        QString value = c.value;
        QString text = "before";
        EXPECT_EQ(frmAbout::GetKeyValue(root, key, value, text), c.read);
        EXPECT_EQ(text, c.text);
    }
}
