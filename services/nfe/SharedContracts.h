#pragma once

// The wire types that the freight-management bindings (cargo, NF-e, CT-e, MDF-e) all exchange,
// with the same namespace, XML name and members. Described once, by wire name: each binding
// builds its own classes from these descriptions, every member type resolved to that binding's
// own declaration of the wire type the description names.

#include "soap/Remotable.h"

#include <QStringList>

#include <functional>
#include <span>
#include <string_view>

namespace fiscal::services {

// A member in wire order. A member of a class, enumeration or array type names that type by its
// namespace token (as the bindings' type rows write it) and XML name.
struct SharedMember {
    const char* name;
    soap::Kind kind;
    soap::Flags flags;
    const char* typeNs = nullptr;
    const char* typeName = nullptr;
};

struct SharedType {
    const char* ns;
    const char* xmlName;
    std::span<const SharedMember> members;
};

std::span<const SharedType> sharedTypes();
// The description of one wire type, null when there is none.
const SharedType* sharedType(std::string_view ns, std::string_view xmlName);

// A binding's own declaration of a wire type (namespace token, XML name) of the given kind, null
// when the binding declares none.
using WireTypeLookup = std::function<const soap::TypeInfo*(std::string_view ns, std::string_view xmlName, soap::TypeKind)>;

// Gives the class the members of the wire type (ns, xmlName), each member type looked up in the
// class's binding. Returns what could not be resolved: no description of the wire type, or a
// member type the binding does not declare (that member is then left without a type).
QStringList buildSharedMembers(soap::TypeInfo& cls, std::string_view ns, std::string_view xmlName,
                               const WireTypeLookup& lookup);

// Registration errors of the bindings, kept for the life of the module and logged as critical
// messages when recorded; each line prefixed with the binding's interface.
void recordRegistrationErrors(const char* intf, const QStringList& errors);
QStringList registrationErrors();

} // namespace fiscal::services
