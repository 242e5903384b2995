#include "services/nfe/ContractBinding.h"

#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace fiscal::services {

using soap::Kind;
using soap::RemClassRegistry;
using soap::TypeInfo;
using soap::TypeKind;

namespace {
const QString kDataContractBase = QStringLiteral("http://schemas.datacontract.org/2004/07/");
const QString kArraysNamespace = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");
const QString kMessageNamespace = QStringLiteral("http://schemas.microsoft.com/Message");

struct SharedState {
    std::mutex mutex;
    // Member tables copied from the cargo binding; they live as long as the module.
    std::deque<std::vector<soap::MemberInfo>> copies;
    std::map<const BindingTable*, QStringList> unresolved;
};

SharedState& state()
{
    static SharedState s;
    return s;
}

bool isBindingType(const BindingTable& table, const TypeInfo* type)
{
    for (const TypeRow& row : table.rows)
        if (row.type == type)
            return true;
    return false;
}

// The binding's own declaration of the wire type (namespace, XML name) of the given kind.
TypeInfo* bindingTypeFor(const BindingTable& table, const QString& ns, const QString& xmlName, TypeKind kind)
{
    for (const TypeRow& row : table.rows) {
        const bool declares = row.kind != RowKind::Element && row.kind != RowKind::ItemName;
        if (declares && row.type->kind == kind && ns == QLatin1StringView(row.ns) &&
            xmlName == QLatin1StringView(row.xmlName))
            return row.type;
    }
    return nullptr;
}

// The cargo binding's class of a wire type: the first data-contract class registered under it
// by another binding.
const TypeInfo* cargoClass(const BindingTable& table, const TypeRow& row)
{
    for (const auto& e : RemClassRegistry().entries()) {
        if (!e.isClass || e.type->parent || isBindingType(table, e.type))
            continue;
        if (dottedName(e.ns) == QLatin1StringView(row.ns) && e.xmlName() == QLatin1StringView(row.xmlName))
            return e.type;
    }
    return nullptr;
}

void copySharedMembers(const BindingTable& table, const TypeRow& row, QStringList& problems)
{
    if (!row.type->members.empty())
        return; // already taken on an earlier registration
    const TypeInfo* cargo = cargoClass(table, row);
    if (!cargo) {
        problems << QStringLiteral("%1: no cargo type %2 in %3")
                        .arg(QLatin1StringView(row.type->name), QLatin1StringView(row.xmlName),
                             QLatin1StringView(row.ns));
        return;
    }
    std::vector<soap::MemberInfo> members;
    for (const soap::MemberInfo& m : cargo->members) {
        soap::MemberInfo copy = m;
        if (m.type) {
            const auto entry = RemClassRegistry().entry(*m.type);
            copy.type = entry ? bindingTypeFor(table, dottedName(entry->ns), entry->xmlName(), m.type->kind) : nullptr;
            if (!copy.type)
                problems << QStringLiteral("%1.%2: type %3 not in the binding")
                                .arg(QLatin1StringView(row.type->name), QLatin1StringView(m.name),
                                     entry ? entry->xmlName() : QLatin1StringView(m.type->name));
        }
        members.push_back(copy);
    }
    auto& stored = state().copies.emplace_back(std::move(members));
    row.type->members = stored;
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
        return kArraysNamespace;
    if (token == u"@message")
        return kMessageNamespace;
    if (token.contains(u':'))
        return token; // a partner's own namespace, quoted whole
    return kDataContractBase + token;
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
    std::lock_guard lock(state().mutex);
    QStringList& problems = state().unresolved[&table];
    problems.clear();
    auto& reg = RemClassRegistry();
    for (const TypeRow& row : table.rows) {
        const QString ns = namespaceUri(QString::fromLatin1(row.ns));
        const QString name = QLatin1StringView(row.type->name);
        const QString xml = QLatin1StringView(row.xmlName);
        const QString external = name == xml ? QString() : xml;
        switch (row.kind) {
        case RowKind::Enumeration:
        case RowKind::Array:
            reg.RegisterXSInfo(*row.type, ns, name, external);
            break;
        case RowKind::Element:
            reg.RegisterXSClass(*row.type, ns, name, external);
            break;
        case RowKind::Class:
            if (row.sharedMembers)
                copySharedMembers(table, row, problems);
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
