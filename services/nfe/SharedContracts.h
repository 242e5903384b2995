#pragma once

// The wire types that the document bindings (NF-e, CT-e, MDF-e) exchange with the same
// namespace, XML name and members as the cargo binding's. Described once, by wire name: each
// binding builds its own classes from these descriptions, every member type resolved to that
// binding's own declaration of the wire type the description names.

#include "soap/Remotable.h"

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

} // namespace fiscal::services
