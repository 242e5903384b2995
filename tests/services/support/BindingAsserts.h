#pragma once

// What the document binding tests share: the load-time registration in module order, and the
// registry entries that belong to one binding.

#include "services/cargas/Cargas.h"
#include "services/cte/CTeBinding.h"
#include "services/mdfe/MDFeBinding.h"
#include "services/nfe/NFeBinding.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace bindingtest {

using fiscal::services::BindingTable;
using fiscal::services::TypeRow;
using Entry = soap::RemotableTypeRegistry::TypeEntry;
using Prop = soap::RemotableTypeRegistry::PropEntry;

// As the module loads: cargo first, then NF-e, CT-e and MDF-e.
inline void registerDocumentBindings()
{
    static const bool done = [] {
        fiscal::services::cargas::registerCargas();
        fiscal::services::nfe::RegisterNFe();
        fiscal::services::cte::RegisterCTe();
        fiscal::services::mdfe::RegisterMDFe();
        return true;
    }();
    (void)done;
}

inline bool belongsTo(const BindingTable& table, const soap::TypeInfo* type)
{
    return std::any_of(table.rows.begin(), table.rows.end(), [&](const TypeRow& r) { return r.type == type; });
}

inline std::vector<Entry> entriesOf(const BindingTable& table)
{
    std::vector<Entry> out;
    for (const Entry& e : soap::RemClassRegistry().entries())
        if (belongsTo(table, e.type))
            out.push_back(e);
    return out;
}

inline std::vector<Prop> propsOf(const BindingTable& table)
{
    std::vector<Prop> out;
    for (const Prop& p : soap::RemClassRegistry().propEntries())
        if (belongsTo(table, p.type))
            out.push_back(p);
    return out;
}

// The binding's class or type registered under an XML name in a namespace (dotted name).
inline const soap::TypeInfo* typeIn(const BindingTable& table, const char* ns, const char* xmlName,
                                    bool elementClass = false)
{
    for (const Entry& e : entriesOf(table))
        if (fiscal::services::dottedName(e.ns) == QLatin1StringView(ns) && e.xmlName() == QLatin1StringView(xmlName) &&
            (!e.isClass || (e.type->parent != nullptr) == elementClass))
            return e.type;
    return nullptr;
}

inline const soap::TypeInfo* typeNamed(const BindingTable& table, const char* name)
{
    for (const TypeRow& r : table.rows)
        if (QLatin1StringView(r.type->name) == QLatin1StringView(name))
            return r.type;
    return nullptr;
}

inline const soap::MemberInfo* memberOf(const soap::TypeInfo& type, const char* name)
{
    for (const soap::MemberInfo& m : type.members)
        if (QLatin1StringView(m.name) == QLatin1StringView(name))
            return &m;
    return nullptr;
}

inline QString ns(const char* dotted) { return fiscal::services::namespaceUri(QString::fromLatin1(dotted)); }
inline QString nsAttr(const char* dotted) { return soap::namespaceAttribute(ns(dotted)); }

inline QString itemNameOf(const soap::TypeInfo& cls, const char* member)
{
    return soap::RemClassRegistry().arrayItemName(cls, QString::fromLatin1(member));
}

} // namespace bindingtest
