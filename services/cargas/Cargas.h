#pragma once

// Client binding of the freight-management system's cargo service: the interface ICargas with
// its operations, and every wire type it exchanges, registered with the SOAP runtime at load.
// The module calls none of the operations; the registrations fix the wire contract.
#include "CargasTypes.h"

#include "soap/Registry.h"

#include <QLatin1StringView>
#include <QString>

#include <span>

namespace fiscal::services::cargas {

// Hosts are ours; the paths are the service's. Constants that need no construction: the
// registration runs from the library's load, before any other object of it is initialised.
// Target namespace and SOAP-action stem, ends in "/".
inline constexpr QLatin1StringView ServiceTargetNamespace{"http://tempuri.org/"};
// Followed by a dotted path.
inline constexpr QLatin1StringView DataContractNamespaceBase{"http://schemas.datacontract.org/2004/07/"};
inline constexpr QLatin1StringView ArraysNamespace{"http://schemas.microsoft.com/2003/10/Serialization/Arrays"};
// The namespace of the result wrappers and of every operation's result element.
inline constexpr const char* ResultNamespacePath = "DAV.WebService";

// DataContractNamespaceBase + path; a null path is the arrays namespace.
QString contractNamespace(const char* path);

// One parameter registration of an operation.
struct ParamRecord {
    const char* operation;
    const char* param;
    enum Ns { None, Contract, Arrays } ns;
    const char* nsPath;   // Contract: path after DataContractNamespaceBase
    const char* itemName; // array parameters: the item element name
    soap::Flags flags;
};
std::span<const ParamRecord> cargasParamRecords(); // interface order, then parameter order

extern const soap::InterfaceInfo ICargas;

// Registers the enumerations, arrays, classes and member item names.
void RegisterCargasTypes();
// The whole binding: interface, SOAP action, options, operations and parameters, then the
// types. A second call changes nothing (the registries ignore repeated registrations).
void registerCargas();

} // namespace fiscal::services::cargas
