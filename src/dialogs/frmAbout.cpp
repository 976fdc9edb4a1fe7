#include "dialogs/frmAbout.h"
#include "host/forms/Events.h"
#include "host/intrinsic/Label.h"
#include "host/services/App.h"
#include "host/services/MessageBoxes.h"
#include "host/services/ProgramStarter.h"
#include "platform/Registry.h"
#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <exception>

namespace dialogs {

namespace {

constexpr int kOK = 0;
constexpr int kSysInfo = 1;

const QString gsRegKeySysInfoLoc = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString gsRegValSysInfoLoc = QStringLiteral("MSINFO");
const QString gsRegKeySysInfo = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString gsRegValSysInfo = QStringLiteral("PATH");

// Each byte as two hex digits, the highest first, so that the text reads
// back as the value it came from.
QString doubleWordText(const QByteArray& bytes)
{
    QString text = QStringLiteral("&h");
    for (qsizetype i = bytes.size() - 1; i >= 0; --i)
        text += QStringLiteral("%1").arg(uchar(bytes[i]), 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

} // namespace

frmAbout::frmAbout() : host::Form(QStringLiteral(":/dialogs/frmAbout.frm")) { }

void frmAbout::Form_Load()
{
    host::handleArrayEvent(*this, QStringLiteral("cmdAction"), "Click()",
                           [this](int index) { cmdAction_Click(index); });
    // Esc closes the box as OK does; Alt+S starts System Info. Tab reaches
    // both buttons and Space presses them.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { Unload(); });
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_S), this), &QShortcut::activated, this,
            [this] { StartSysInfo(); });
    controlAs<host::Label>("lblCopyRight")->setCaption(host::App::LegalCopyright());
    controlAs<host::Label>("lblProgramName")->setCaption(host::App::Title());
    controlAs<host::Label>("lblDescriotion")->setCaption(host::App::FileDescription());
    controlAs<host::Label>("lblVersion")
        ->setCaption(QStringLiteral("Version %1.%2.%3")
                         .arg(host::App::Major())
                         .arg(host::App::Minor())
                         .arg(host::App::Revision()));
}

void frmAbout::cmdAction_Click(int index)
{
    switch (index) {
    case kOK: Unload(); break;
    case kSysInfo: StartSysInfo(); break;
    default: break;
    }
}

void frmAbout::StartSysInfo()
{
    try {
        std::int32_t root = platform::HKEY_LOCAL_MACHINE;
        QString key = gsRegKeySysInfo;
        QString value = gsRegValSysInfo;
        QString SysInfoPath;
        if (GetKeyValue(root, key, value, SysInfoPath)) {
            host::Shell(SysInfoPath, host::vbshell::NormalFocus);
            return;
        }
        key = gsRegKeySysInfoLoc;
        value = gsRegValSysInfoLoc;
        if (GetKeyValue(root, key, value, SysInfoPath)) {
            const QString tool = SysInfoPath + QDir::separator() + QStringLiteral("MSINFO32.EXE");
            if (QFileInfo(tool).isFile()) {
                host::Shell(tool, host::vbshell::NormalFocus);
                return;
            }
        }
    } catch (const std::exception&) {
        // Whatever went wrong, the person hears the same.
    }
    host::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), host::vbmsg::OKOnly,
                 host::App::Title());
}

bool frmAbout::GetKeyValue(std::int32_t& KeyRoot, QString& KeyName, QString& SubKeyRef, QString& KeyVal)
{
    using namespace platform;
    constexpr DWORD kBufferSize = 1024;
    HKEY hKey = 0;
    QByteArray tmpVal(kBufferSize, '\0');
    DWORD KeyValSize = kBufferSize;
    DWORD KeyValType = 0;
    // Reading asks for the right to read, no more: a person without rights to
    // change the machine's keys still gets the value.
    const bool read = RegOpenKeyExA(KeyRoot, KeyName, 0, KEY_READ, &hKey) == ERROR_SUCCESS
        && RegQueryValueExA(hKey, SubKeyRef, nullptr, &KeyValType, reinterpret_cast<BYTE*>(tmpVal.data()), &KeyValSize)
            == ERROR_SUCCESS;
    RegCloseKey(hKey);
    if (!read) {
        KeyVal.clear();
        return false;
    }
    const qsizetype n = qsizetype(std::min(KeyValSize, kBufferSize));
    tmpVal.truncate(n > 0 && tmpVal[n - 1] == '\0' ? n - 1 : n);
    if (KeyValType == REG_SZ)
        KeyVal = QString::fromLocal8Bit(tmpVal);
    else if (KeyValType == REG_DWORD)
        KeyVal = doubleWordText(tmpVal);
    return true;
}

} // namespace dialogs
