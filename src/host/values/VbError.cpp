#include "host/values/VbError.h"

namespace host {

VbError::VbError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), mNumber(number), mDescription(description)
{ }

VbError VbError::invalidCall()
{
    return {vberr::InvalidCall, QStringLiteral("Invalid procedure call or argument")};
}
VbError VbError::overflow()
{
    return {vberr::Overflow, QStringLiteral("Overflow")};
}
VbError VbError::typeMismatch()
{
    return {vberr::TypeMismatch, QStringLiteral("Type mismatch")};
}
VbError VbError::invalidPropertyValue()
{
    return {vberr::InvalidPropertyValue, QStringLiteral("Invalid property value")};
}
VbError VbError::fileNotFound()
{
    return {vberr::FileNotFound, QStringLiteral("File not found")};
}
VbError VbError::objectNotSet()
{
    return {vberr::ObjectNotSet, QStringLiteral("Object variable or With block variable not set")};
}
VbError VbError::setAtRunTime()
{
    return {vberr::SetNotAtRunTime, QStringLiteral("Property cannot be set at run time")};
}
VbError VbError::noSuchMember(const QString& member)
{
    return {vberr::NoSuchMember, QStringLiteral("Object doesn't support this property or method: %1").arg(member)};
}

} // namespace host
