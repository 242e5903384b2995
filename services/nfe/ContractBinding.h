#pragma once

// What the freight-management document bindings (NF-e, CT-e, MDF-e) share: each declares its
// service and its contract types as data tables and registers them the same way.

#include "soap/Soap.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace fiscal::services {

// String: a named string type.
enum class RowKind { Enumeration, Array, String, Class, Element, ItemName };

// One type registration, in the binding's order. `ns` is the dotted data-contract name, or
// "@arrays" / "@message" for the arrays and message namespaces. A class of a wire type shared with
// the cargo binding (`sharedMembers`) takes its members from the shared description of that wire
// type, over the binding's own types. An ItemName row names the items (`xmlName`) of one array
// member (`member`) of its class.
struct TypeRow {
    RowKind kind;
    soap::TypeInfo* type;
    const char* ns;
    const char* xmlName;
    bool sharedMembers = false;
    const char* member = nullptr;
};

struct BindingTable {
    const soap::InterfaceInfo& intf;
    std::span<const TypeRow> rows;
    // The NF-e binding registers its date-time parameters as nillable; the MDF-e binding does not
    // register them at all.
    bool registersDateTimeParams;
    // Item names only where an ItemName row gives one; otherwise every array member of a class
    // gets the XML name of its items, right after the class.
    bool itemNamesFromRows = false;
};

// Namespace URIs. The hosts are ours; the paths are those of the services. A token holding a
// colon is a namespace of its own ("urn:...") and stands for itself.
QString serviceNamespace();
QString namespaceUri(const QString& token);
QString dottedName(QStringView uri); // inverse of namespaceUri (the token), empty when foreign

// Interface, default SOAP action, invoke option, operations with their parameters and return
// elements.
void registerInterface(const BindingTable& table);
// The type registrations in the order of the rows; each class's array item names right after it.
void registerTypes(const BindingTable& table);

// What the binding's shared classes could not resolve (no description of the wire type, or a
// member type the binding does not declare); empty when all went well. Each is also one of the
// registration errors (SharedContracts.h).
QStringList unresolvedSharedMembers(const BindingTable& table);

// The row that declares a type (its class, enumeration or array row), null when none.
const TypeRow* rowOf(const BindingTable& table, const soap::TypeInfo* type);
// The element name of the items of an array type: the item type's XML name, "string" or "int".
QString arrayItemName(const BindingTable& table, const soap::TypeInfo& arrayType);

} // namespace fiscal::services
