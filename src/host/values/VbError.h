#pragma once
#include <QString>
#include <stdexcept>

namespace host {

// The one error type of the host: a VB error number and its description.
class VbError : public std::runtime_error {
public:
    VbError(int number, const QString& description);

    int number() const { return mNumber; }
    QString description() const { return mDescription; }

    static VbError invalidCall();                       // 5
    static VbError overflow();                          // 6
    static VbError typeMismatch();                      // 13
    static VbError fileNotFound();                      // 53
    static VbError objectNotSet();                      // 91
    static VbError invalidPropertyValue();              // 380
    static VbError setAtRunTime();                      // 393
    static VbError noSuchMember(const QString& member); // 438

private:
    int mNumber;
    QString mDescription;
};

namespace vberr {
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int TypeMismatch = 13;
inline constexpr int FileNotFound = 53;
inline constexpr int ObjectNotSet = 91;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int SetNotAtRunTime = 393;
inline constexpr int NoSuchMember = 438;
} // namespace vberr

} // namespace host
