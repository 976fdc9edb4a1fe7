#include "platform/Registry.h"
#include "platform/RegistryFile.h"
#include "platform/Seam.h"
#include <QStringList>
#include <cstring>

namespace platform {

namespace {

struct OpenKey {
    QString path;
    std::map<QString, RegistryValue> values; // as the file held them when the key was opened
};

std::map<HKEY, OpenKey>& openKeys()
{
    static std::map<HKEY, OpenKey> keys;
    return keys;
}

QString rootName(HKEY root)
{
    switch (root) {
    case HKEY_CLASSES_ROOT: return QStringLiteral("hkey_classes_root");
    case HKEY_CURRENT_USER: return QStringLiteral("hkey_current_user");
    case HKEY_LOCAL_MACHINE: return QStringLiteral("hkey_local_machine");
    case HKEY_USERS: return QStringLiteral("hkey_users");
    case HKEY_CURRENT_CONFIG: return QStringLiteral("hkey_current_config");
    default: return {};
    }
}

// The path of a root or an open key; empty for an unknown handle.
QString pathOf(HKEY key)
{
    if (const QString root = rootName(key); !root.isEmpty())
        return root;
    const auto it = openKeys().find(key);
    return it == openKeys().end() ? QString() : it->second.path;
}

QString join(const QString& base, QString sub)
{
    sub.replace(u'/', u'\\');
    QString path = base;
    for (const QString& part : sub.split(u'\\', Qt::SkipEmptyParts))
        path += u'\\' + part.toLower();
    return path;
}

// A key exists when the file names it or any key below it.
bool exists(const RegistryKeys& keys, const QString& path)
{
    const auto it = keys.lower_bound(path);
    return it != keys.end() && (it->first == path || it->first.startsWith(path + u'\\'));
}

HKEY nextHandle()
{
    static HKEY last = 0;
    do
        last = last >= 0x7FFFFFF0 ? 1 : last + 1;
    while (openKeys().contains(last));
    return last;
}

} // namespace

LONG RegOpenKeyExA(HKEY hKey, const QString& subKey, DWORD, REGSAM samDesired, HKEY* phkResult)
{
    if (!phkResult)
        return ERROR_INVALID_PARAMETER;
    *phkResult = 0;
    const QString base = pathOf(hKey);
    if (base.isEmpty())
        return ERROR_INVALID_HANDLE;
    // The 32/64-bit view flags change nothing here; any right to change the
    // key is more than a read-only store can grant.
    constexpr REGSAM kViews = 0x0100 | 0x0200;
    if (samDesired & ~(KEY_READ | kViews))
        return ERROR_ACCESS_DENIED;
    const QString path = join(base, subKey);
    const RegistryKeys keys = platform::Seam<RegistryFile>::current().load();
    if (!exists(keys, path))
        return ERROR_FILE_NOT_FOUND;
    const auto found = keys.find(path);
    const HKEY handle = nextHandle();
    openKeys()[handle] = OpenKey{path, found == keys.end() ? std::map<QString, RegistryValue>{} : found->second};
    *phkResult = handle;
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY hKey, const QString& valueName, DWORD*, DWORD* lpType, BYTE* lpData, DWORD* lpcbData)
{
    std::map<QString, RegistryValue> rootValues;
    const std::map<QString, RegistryValue>* values = nullptr;
    if (const auto it = openKeys().find(hKey); it != openKeys().end()) {
        values = &it->second.values;
    } else if (const QString root = rootName(hKey); !root.isEmpty()) {
        const RegistryKeys keys = platform::Seam<RegistryFile>::current().load();
        if (const auto k = keys.find(root); k != keys.end())
            rootValues = k->second;
        values = &rootValues;
    } else {
        return ERROR_INVALID_HANDLE;
    }
    if (lpData && !lpcbData)
        return ERROR_INVALID_PARAMETER;
    const auto v = values->find(valueName.toLower());
    if (v == values->end())
        return ERROR_FILE_NOT_FOUND;
    const DWORD size = DWORD(v->second.data.size());
    if (lpType)
        *lpType = v->second.type;
    if (!lpcbData)
        return ERROR_SUCCESS;
    if (lpData && *lpcbData < size) {
        *lpcbData = size;
        return ERROR_MORE_DATA;
    }
    if (lpData && size > 0)
        std::memcpy(lpData, v->second.data.constData(), size);
    *lpcbData = size;
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY hKey)
{
    if (!rootName(hKey).isEmpty())
        return ERROR_SUCCESS;
    return openKeys().erase(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

} // namespace platform
