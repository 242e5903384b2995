#include "services/nfe/ContractBinding.h"

#include "services/nfe/SharedContracts.h"

#include <QLatin1StringView>

#include <map>
#include <mutex>
#include <string_view>

namespace fiscal::services {

using soap::Kind;
using soap::RemClassRegistry;
using soap::TypeInfo;
using soap::TypeKind;

namespace {
// Constants that need no construction: the registration runs from the library's load, before
// any other object of it is initialised.
constexpr QLatin1StringView kDataContractBase{"http://schemas.datacontract.org/2004/07/"};
constexpr QLatin1StringView kArraysNamespace{"http://schemas.microsoft.com/2003/10/Serialization/Arrays"};
constexpr QLatin1StringView kMessageNamespace{"http://schemas.microsoft.com/Message"};

struct SharedState {
    std::mutex mutex;
    // Per binding, what its shared types could not resolve; a binding resolves them once.
    std::map<const BindingTable*, QStringList> unresolved;
};

SharedState& state()
{
    static SharedState s;
    return s;
}

// The binding's own declaration of the wire type (namespace, XML name) of the given kind.
TypeInfo* bindingTypeFor(const BindingTable& table, std::string_view ns, std::string_view xmlName, TypeKind kind)
{
    for (const TypeRow& row : table.rows) {
        const bool declares = row.kind != RowKind::Element && row.kind != RowKind::ItemName;
        if (declares && row.type->kind == kind && ns == row.ns && xmlName == row.xmlName)
            return row.type;
    }
    return nullptr;
}

// Gives each shared class of the binding the members of its wire type, every member type being
// the binding's own declaration of the wire type the description names.
QStringList resolveSharedTypes(const BindingTable& table)
{
    QStringList problems;
    const WireTypeLookup lookup = [&](std::string_view ns, std::string_view xmlName, TypeKind kind) {
        return bindingTypeFor(table, ns, xmlName, kind);
    };
    for (const TypeRow& row : table.rows)
        if (row.kind == RowKind::Class && row.sharedMembers)
            problems << buildSharedMembers(*row.type, row.ns, row.xmlName, lookup);
    return problems;
}

QString typeNamespaceAttribute(const BindingTable& table, const TypeInfo* type)
{
    const TypeRow* row = rowOf(table, type);
    return row ? soap::namespaceAttribute(namespaceUri(QString::fromLatin1(row->ns))) : QString();
}
} // namespace

QString serviceNamespace() { return QStringLiteral("http://tempuri.org/"); }

QString namespaceUri(const QString& token)
{
    if (token == u"@arrays")
        return QString(kArraysNamespace);
    if (token == u"@message")
        return QString(kMessageNamespace);
    if (token.contains(u':'))
        return token; // a partner's own namespace, quoted whole
    return QString(kDataContractBase) + token;
}

QString dottedName(QStringView uri)
{
    if (uri.startsWith(u"urn:"))
        return uri.toString();
    if (uri == kArraysNamespace || uri.endsWith(u"/2003/10/Serialization/Arrays"))
        return QStringLiteral("@arrays");
    if (uri == kMessageNamespace || uri.endsWith(u"/Message"))
        return QStringLiteral("@message");
    const qsizetype at = uri.indexOf(u"/2004/07/");
    return at < 0 ? QString() : uri.mid(at + 9).toString();
}

const TypeRow* rowOf(const BindingTable& table, const TypeInfo* type)
{
    for (const TypeRow& row : table.rows)
        if (row.type == type && row.kind != RowKind::Element && row.kind != RowKind::ItemName)
            return &row;
    return nullptr;
}

QString arrayItemName(const BindingTable& table, const TypeInfo& arrayType)
{
    if (arrayType.itemType) {
        const TypeRow* row = rowOf(table, arrayType.itemType);
        return row ? QString::fromLatin1(row->xmlName) : QString();
    }
    return arrayType.itemKind == Kind::Text ? QStringLiteral("string") : QStringLiteral("int");
}

void registerInterface(const BindingTable& table)
{
    const soap::InterfaceInfo& intf = table.intf;
    auto& inv = soap::InvRegistry();
    inv.RegisterInterface(intf, serviceNamespace(), QStringLiteral("utf-8"), QString(), QString());
    inv.RegisterDefaultSOAPAction(intf, serviceNamespace() + QLatin1StringView(intf.name) +
                                            QStringLiteral("/%operationName%"));
    inv.RegisterInvokeOptions(intf, soap::ioDocument);
    const QString resultNs = soap::namespaceAttribute(namespaceUri(QStringLiteral("DAV.WebService")));
    for (const soap::OperationDecl& op : intf.operations) {
        const QString name = QLatin1StringView(op.name);
        const QString result = name + QStringLiteral("Result");
        inv.RegisterMethodInfo(intf, name, QString(), soap::returnNameAttribute(result),
                               soap::Optional | soap::Nillable);
        for (const soap::ParamDecl& p : op.params) {
            const QString param = QLatin1StringView(p.name);
            switch (p.kind) {
            case Kind::Text:
                inv.RegisterParamInfo(intf, name, param, QString(), QString(), soap::Nillable);
                break;
            case Kind::DateTime:
                if (table.registersDateTimeParams)
                    inv.RegisterParamInfo(intf, name, param, QString(), QString(), soap::Nillable);
                break;
            case Kind::Enumeration:
                inv.RegisterParamInfo(intf, name, param, QString(), typeNamespaceAttribute(table, p.type),
                                      soap::NoFlags);
                break;
            case Kind::Object:
                inv.RegisterParamInfo(intf, name, param, QString(), typeNamespaceAttribute(table, p.type),
                                      soap::Nillable);
                break;
            case Kind::Array: {
                const TypeRow* row = rowOf(table, p.type);
                if (row && QLatin1StringView(row->ns) == u"@message") {
                    // The byte stream: its namespace only, never nil.
                    inv.RegisterParamInfo(intf, name, param, QString(), typeNamespaceAttribute(table, p.type),
                                          soap::NoFlags);
                } else {
                    inv.RegisterParamInfo(intf, name, param, QString(),
                                          typeNamespaceAttribute(table, p.type) +
                                              soap::arrayItemNameAttribute(arrayItemName(table, *p.type)),
                                          soap::Nillable);
                }
                break;
            }
            default:
                break; // integers and decimals carry no registration
            }
        }
        inv.RegisterParamInfo(intf, name, result, QString(), resultNs, soap::Nillable);
    }
}

void registerTypes(const BindingTable& table)
{
    {
        std::lock_guard lock(state().mutex);
        if (!state().unresolved.contains(&table)) {
            const QStringList problems = resolveSharedTypes(table);
            recordRegistrationErrors(table.intf.name, problems);
            state().unresolved.emplace(&table, problems);
        }
    }
    auto& reg = RemClassRegistry();
    for (const TypeRow& row : table.rows) {
        const QString ns = namespaceUri(QString::fromLatin1(row.ns));
        const QString name = QLatin1StringView(row.type->name);
        const QString xml = QLatin1StringView(row.xmlName);
        const QString external = name == xml ? QString() : xml;
        switch (row.kind) {
        case RowKind::Enumeration:
        case RowKind::Array:
        case RowKind::String:
            reg.RegisterXSInfo(*row.type, ns, name, external);
            break;
        case RowKind::Element:
            reg.RegisterXSClass(*row.type, ns, name, external);
            break;
        case RowKind::Class:
            reg.RegisterXSClass(*row.type, ns, name, external);
            if (table.itemNamesFromRows)
                break;
            for (const soap::MemberInfo& m : row.type->members)
                if (m.kind == Kind::Array && m.type)
                    reg.RegisterExternalPropName(*row.type, QLatin1StringView(m.name),
                                                 soap::arrayItemNameAttribute(arrayItemName(table, *m.type)));
            break;
        case RowKind::ItemName:
            reg.RegisterExternalPropName(*row.type, QString::fromLatin1(row.member), soap::arrayItemNameAttribute(xml));
            break;
        }
    }
}

QStringList unresolvedSharedMembers(const BindingTable& table)
{
    std::lock_guard lock(state().mutex);
    auto it = state().unresolved.find(&table);
    return it == state().unresolved.end() ? QStringList() : it->second;
}


} // namespace fiscal::services
