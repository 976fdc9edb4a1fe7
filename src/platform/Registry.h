#pragma once
#include <QString>
#include <cstdint>

namespace platform {

// Reading the registry, with the calls, numbers and meanings of the 8-bit
// Windows interface. Only reading: the values come from the machine-wide
// RegistryFile, and a key opened with any right to change it is refused.
using HKEY = std::int32_t; // a handle, as a 32-bit signed number
using REGSAM = std::uint32_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using BYTE = unsigned char;

inline constexpr HKEY HKEY_CLASSES_ROOT = HKEY(0x80000000);
inline constexpr HKEY HKEY_CURRENT_USER = HKEY(0x80000001);
inline constexpr HKEY HKEY_LOCAL_MACHINE = HKEY(0x80000002);
inline constexpr HKEY HKEY_USERS = HKEY(0x80000003);
inline constexpr HKEY HKEY_CURRENT_CONFIG = HKEY(0x80000005);

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_MORE_DATA = 234;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_CREATE_LINK = 0x0020;
inline constexpr REGSAM READ_CONTROL = 0x00020000;
inline constexpr REGSAM KEY_READ = READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY;

// Opens `subKey` below `hKey` (a root or an open key); *phkResult gets the
// handle, or 0 on failure (ERROR_FILE_NOT_FOUND for a missing key).
LONG RegOpenKeyExA(HKEY hKey, const QString& subKey, DWORD ulOptions, REGSAM samDesired, HKEY* phkResult);

// Copies the value `valueName` into `lpData`, whose size *lpcbData gives;
// *lpcbData then holds the value's size (text counts its ending zero). A
// buffer too small gets nothing and ERROR_MORE_DATA; a null buffer only
// asks for the type and size.
LONG RegQueryValueExA(HKEY hKey, const QString& valueName, DWORD* lpReserved, DWORD* lpType, BYTE* lpData,
                      DWORD* lpcbData);

LONG RegCloseKey(HKEY hKey);

} // namespace platform
