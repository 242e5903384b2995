#pragma once

#include "Remotable.h"

#include <QString>
#include <QStringView>

#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace soap {

// Options of an interface's calls.
enum InvokeOption : unsigned {
    ioDefault = 0,
    ioDocument = 0x1,             // document style (else RPC)
    ioLiteral = 0x2,              // literal parameters
    ioHasDefaultSOAPAction = 0x4, // set by RegisterDefaultSOAPAction
    ioHasNamespace = 0x8,         // set by RegisterInterface with a namespace
    ioHasAllSOAPActions = 0x10,
    ioSOAP12 = 0x20,
};
using InvokeOptions = unsigned;

enum class MultiRefOption { Default, Inline, Reference };
enum HeaderMethodType { hmtAll, hmtRequest, hmtResponse };

// In: sent; InOut: sent and replaced by the answer; Out: the answer only.
enum class Direction { In, InOut, Out };

// A parameter as the interface declares it (registered or not).
struct ParamDecl {
    const char* name;
    Kind kind;
    const TypeInfo* type = nullptr; // contract class, enumeration or array type
    Direction direction = Direction::In;
};

// An operation as the interface declares it: parameters in order and its result, either a type
// (contract class, array or named type) or a plain value of the given kind; neither for an
// operation without a result.
struct OperationDecl {
    const char* name;
    std::span<const ParamDecl> params;
    const TypeInfo* result = nullptr;
    std::optional<Kind> resultKind = std::nullopt;

    bool hasResult() const { return result || resultKind; }
};

// Descriptor of a service interface: the identity the invocation registry keys on.
struct InterfaceInfo {
    const char* name;
    const char* guid;
    std::span<const OperationDecl> operations = {};
    const OperationDecl* operation(QStringView name) const;
};

// "[Namespace="urn:x"][ArrayItemName="int"]": the value of one key, nullopt when absent.
std::optional<QString> attributeValue(QStringView attributes, QStringView key);
QString namespaceAttribute(const QString& ns);       // [Namespace="..."]
QString arrayItemNameAttribute(const QString& item); // [ArrayItemName="..."]
QString returnNameAttribute(const QString& name);    // [ReturnName="..."]

// The invocation registry: interfaces, their SOAP actions and options, methods, parameters
// and header classes. A second registration of the same key is ignored. Each call locks.
class InvocationRegistry {
public:
    struct MethodEntry {
        QString name;
        QString externalName;
        QString returnAttributes;
        Flags flags = NoFlags;
    };
    struct ParamEntry {
        QString method;
        QString name;
        QString externalName;
        QString attributes;
        Flags flags = NoFlags;
    };
    struct HeaderEntry {
        const TypeInfo* type;
        QString name;
        QString ns;
        bool required;
        HeaderMethodType methodType;
    };
    struct InterfaceEntry {
        const InterfaceInfo* intf;
        QString unitName; // the unit that registered it, where one declares the interface twice
        QString ns;
        QString wsdlEncoding;
        QString documentation;
        QString externalName;
        QString defaultSOAPAction;
        InvokeOptions options = ioDefault;
        std::vector<MethodEntry> methods;
        std::vector<ParamEntry> params;
        std::vector<HeaderEntry> headers;
    };

    void RegisterInterface(const InterfaceInfo& intf, const QString& ns = {}, const QString& wsdlEncoding = {},
                           const QString& documentation = {}, const QString& externalName = {},
                           const QString& unitName = {});
    void RegisterDefaultSOAPAction(const InterfaceInfo& intf, const QString& action);
    // Adds the options to those already held.
    void RegisterInvokeOptions(const InterfaceInfo& intf, InvokeOptions options);
    void RegisterMethodInfo(const InterfaceInfo& intf, const QString& method, const QString& externalName,
                            const QString& returnAttributes, Flags flags);
    void RegisterParamInfo(const InterfaceInfo& intf, const QString& method, const QString& param,
                           const QString& externalName, const QString& attributes, Flags flags);
    void RegisterHeaderClass(const InterfaceInfo& intf, const TypeInfo& header, const QString& name,
                             const QString& ns, bool required = false, HeaderMethodType methodType = hmtAll);

    // Lookups (copies, so they stay valid whatever registers next).
    bool isRegistered(const InterfaceInfo& intf) const;
    std::optional<InterfaceEntry> interfaceEntry(const InterfaceInfo& intf) const;
    const InterfaceInfo* interfaceByName(QStringView name) const;
    QString namespaceOf(const InterfaceInfo& intf) const;
    InvokeOptions invokeOptions(const InterfaceInfo& intf) const;
    // The action of one operation: the default action with "%operationName%" replaced.
    QString soapAction(const InterfaceInfo& intf, const QString& method) const;
    std::optional<MethodEntry> methodInfo(const InterfaceInfo& intf, QStringView method) const;
    std::optional<ParamEntry> paramInfo(const InterfaceInfo& intf, QStringView method, QStringView param) const;
    // A parameter's namespace and flags; empty and 0 when the parameter has no registration.
    QString paramNamespace(const InterfaceInfo& intf, QStringView method, QStringView param) const;
    Flags paramFlags(const InterfaceInfo& intf, QStringView method, QStringView param) const;
    std::vector<InterfaceEntry> entries() const; // registration order
    int methodCount(const InterfaceInfo& intf) const;
    int paramCount(const InterfaceInfo& intf) const;

    // Releases every registration (the runtime's shutdown; tests).
    void clear();

private:
    InterfaceEntry* find(const InterfaceInfo& intf);
    const InterfaceEntry* find(const InterfaceInfo& intf) const;
    mutable std::recursive_mutex m_mutex;
    std::vector<InterfaceEntry> m_interfaces;
};

// The remotable type registry: classes, enumerations and arrays under their namespace and XML
// name, and the external texts of members. A second registration of the same key is ignored.
class RemotableTypeRegistry {
public:
    struct TypeEntry {
        const TypeInfo* type;
        QString ns;
        QString name;
        QString externalName;
        bool isClass = false;
        bool scalar = false;
        MultiRefOption multiRef = MultiRefOption::Default;
        // The name it travels under: the external name when set, else the name.
        const QString& xmlName() const { return externalName.isEmpty() ? name : externalName; }
    };
    struct PropEntry {
        const TypeInfo* type;
        QString member;
        QString externalText;
    };

    // An empty name registers under the class's own name.
    void RegisterXSClass(const TypeInfo& cls, const QString& ns, const QString& name = {},
                         const QString& externalName = {}, bool scalar = false,
                         MultiRefOption multiRef = MultiRefOption::Default);
    void RegisterXSInfo(const TypeInfo& type, const QString& ns, const QString& name = {},
                        const QString& externalName = {});
    void RegisterExternalPropName(const TypeInfo& cls, const QString& member, const QString& externalText);

    bool isRegistered(const TypeInfo& type) const;
    std::optional<TypeEntry> entry(const TypeInfo& type) const;
    // XML name to type: the first registration whose namespace and XML name match.
    const TypeInfo* typeOf(QStringView ns, QStringView xmlName) const;
    // Type to XML name and namespace; empty when not registered.
    QString xmlNameOf(const TypeInfo& type) const;
    QString namespaceOf(const TypeInfo& type) const;
    // A member's external text, looked up on the class and then on its ancestors; nullopt when
    // none has one.
    std::optional<QString> externalPropName(const TypeInfo& cls, QStringView member) const;
    // The ArrayItemName of that text, empty when none.
    QString arrayItemName(const TypeInfo& cls, QStringView member) const;

    std::vector<TypeEntry> entries() const; // registration order
    std::vector<PropEntry> propEntries() const;
    int classCount() const;
    int typeCount() const; // enumerations and arrays
    int propNameCount() const;

    void clear();

private:
    mutable std::recursive_mutex m_mutex;
    std::vector<TypeEntry> m_types;
    std::vector<PropEntry> m_props;
};

// The two process-wide registries.
InvocationRegistry& InvRegistry();
RemotableTypeRegistry& RemClassRegistry();

} // namespace soap
