#include "Registry.h"

#include <QRegularExpression>

namespace soap {

const OperationDecl* InterfaceInfo::operation(QStringView opName) const
{
    for (const OperationDecl& op : operations)
        if (opName == QLatin1StringView(op.name))
            return &op;
    return nullptr;
}

std::optional<QString> attributeValue(QStringView attributes, QStringView key)
{
    // One bracket may hold several pairs: [Namespace="...", ArrayItemName="..."].
    const QString text = attributes.toString();
    static const QRegularExpression bracket(QStringLiteral("\\[([^\\]]*)\\]"));
    static const QRegularExpression pair(QStringLiteral("\\s*([A-Za-z]+)\\s*=\\s*\"([^\"]*)\"\\s*(,|$)"));
    for (auto b = bracket.globalMatch(text); b.hasNext();) {
        const QString inside = b.next().captured(1);
        for (auto it = pair.globalMatch(inside); it.hasNext();) {
            const auto m = it.next();
            if (m.capturedView(1) == key)
                return m.captured(2);
        }
    }
    return std::nullopt;
}

QString namespaceAttribute(const QString& ns) { return QStringLiteral("[Namespace=\"%1\"]").arg(ns); }
QString arrayItemNameAttribute(const QString& item) { return QStringLiteral("[ArrayItemName=\"%1\"]").arg(item); }
QString returnNameAttribute(const QString& name) { return QStringLiteral("[ReturnName=\"%1\"]").arg(name); }

// ---- invocation registry

InvocationRegistry::InterfaceEntry* InvocationRegistry::find(const InterfaceInfo& intf)
{
    for (InterfaceEntry& e : m_interfaces)
        if (e.intf == &intf)
            return &e;
    return nullptr;
}

const InvocationRegistry::InterfaceEntry* InvocationRegistry::find(const InterfaceInfo& intf) const
{
    return const_cast<InvocationRegistry*>(this)->find(intf);
}

void InvocationRegistry::RegisterInterface(const InterfaceInfo& intf, const QString& ns, const QString& wsdlEncoding,
                                           const QString& documentation, const QString& externalName,
                                           const QString& unitName)
{
    std::lock_guard lock(m_mutex);
    if (find(intf))
        return;
    InterfaceEntry e{&intf, unitName, ns, wsdlEncoding, documentation, externalName, {}, ioDefault, {}, {}, {}};
    if (!ns.isEmpty())
        e.options |= ioHasNamespace;
    m_interfaces.push_back(std::move(e));
}

void InvocationRegistry::RegisterDefaultSOAPAction(const InterfaceInfo& intf, const QString& action)
{
    std::lock_guard lock(m_mutex);
    if (InterfaceEntry* e = find(intf)) {
        e->defaultSOAPAction = action;
        e->options |= ioHasDefaultSOAPAction;
    }
}

void InvocationRegistry::RegisterInvokeOptions(const InterfaceInfo& intf, InvokeOptions options)
{
    std::lock_guard lock(m_mutex);
    if (InterfaceEntry* e = find(intf))
        e->options |= options;
}

void InvocationRegistry::RegisterMethodInfo(const InterfaceInfo& intf, const QString& method,
                                            const QString& externalName, const QString& returnAttributes,
                                            Flags flags)
{
    std::lock_guard lock(m_mutex);
    InterfaceEntry* e = find(intf);
    if (!e)
        return;
    for (const MethodEntry& m : e->methods)
        if (m.name == method)
            return;
    e->methods.push_back(MethodEntry{method, externalName, returnAttributes, flags});
}

void InvocationRegistry::RegisterParamInfo(const InterfaceInfo& intf, const QString& method, const QString& param,
                                           const QString& externalName, const QString& attributes, Flags flags)
{
    std::lock_guard lock(m_mutex);
    InterfaceEntry* e = find(intf);
    if (!e)
        return;
    for (const ParamEntry& p : e->params)
        if (p.method == method && p.name == param)
            return;
    e->params.push_back(ParamEntry{method, param, externalName, attributes, flags});
}

void InvocationRegistry::RegisterHeaderClass(const InterfaceInfo& intf, const TypeInfo& header, const QString& name,
                                             const QString& ns, bool required, HeaderMethodType methodType)
{
    std::lock_guard lock(m_mutex);
    InterfaceEntry* e = find(intf);
    if (!e)
        return;
    for (const HeaderEntry& h : e->headers)
        if (h.type == &header)
            return;
    e->headers.push_back(HeaderEntry{&header, name, ns, required, methodType});
}

bool InvocationRegistry::isRegistered(const InterfaceInfo& intf) const
{
    std::lock_guard lock(m_mutex);
    return find(intf) != nullptr;
}

std::optional<InvocationRegistry::InterfaceEntry> InvocationRegistry::interfaceEntry(const InterfaceInfo& intf) const
{
    std::lock_guard lock(m_mutex);
    if (const InterfaceEntry* e = find(intf))
        return *e;
    return std::nullopt;
}

const InterfaceInfo* InvocationRegistry::interfaceByName(QStringView name) const
{
    std::lock_guard lock(m_mutex);
    for (const InterfaceEntry& e : m_interfaces) {
        const QString wire = e.externalName.isEmpty() ? QString::fromLatin1(e.intf->name) : e.externalName;
        if (wire == name)
            return e.intf;
    }
    return nullptr;
}

QString InvocationRegistry::namespaceOf(const InterfaceInfo& intf) const
{
    std::lock_guard lock(m_mutex);
    const InterfaceEntry* e = find(intf);
    return e ? e->ns : QString();
}

InvokeOptions InvocationRegistry::invokeOptions(const InterfaceInfo& intf) const
{
    std::lock_guard lock(m_mutex);
    const InterfaceEntry* e = find(intf);
    return e ? e->options : ioDefault;
}

QString InvocationRegistry::soapAction(const InterfaceInfo& intf, const QString& method) const
{
    std::lock_guard lock(m_mutex);
    const InterfaceEntry* e = find(intf);
    if (!e)
        return {};
    QString wire = method;
    for (const MethodEntry& m : e->methods)
        if (m.name == method && !m.externalName.isEmpty())
            wire = m.externalName;
    QString action = e->defaultSOAPAction;
    return action.replace(QStringLiteral("%operationName%"), wire);
}

std::optional<InvocationRegistry::MethodEntry> InvocationRegistry::methodInfo(const InterfaceInfo& intf,
                                                                              QStringView method) const
{
    std::lock_guard lock(m_mutex);
    if (const InterfaceEntry* e = find(intf))
        for (const MethodEntry& m : e->methods)
            if (m.name == method)
                return m;
    return std::nullopt;
}

std::optional<InvocationRegistry::ParamEntry> InvocationRegistry::paramInfo(const InterfaceInfo& intf,
                                                                            QStringView method,
                                                                            QStringView param) const
{
    std::lock_guard lock(m_mutex);
    if (const InterfaceEntry* e = find(intf))
        for (const ParamEntry& p : e->params)
            if (p.method == method && p.name == param)
                return p;
    return std::nullopt;
}

QString InvocationRegistry::paramNamespace(const InterfaceInfo& intf, QStringView method, QStringView param) const
{
    const auto p = paramInfo(intf, method, param);
    return p ? attributeValue(p->attributes, u"Namespace").value_or(QString()) : QString();
}

Flags InvocationRegistry::paramFlags(const InterfaceInfo& intf, QStringView method, QStringView param) const
{
    const auto p = paramInfo(intf, method, param);
    return p ? p->flags : NoFlags;
}

std::vector<InvocationRegistry::InterfaceEntry> InvocationRegistry::entries() const
{
    std::lock_guard lock(m_mutex);
    return m_interfaces;
}

int InvocationRegistry::methodCount(const InterfaceInfo& intf) const
{
    std::lock_guard lock(m_mutex);
    const InterfaceEntry* e = find(intf);
    return e ? int(e->methods.size()) : 0;
}

int InvocationRegistry::paramCount(const InterfaceInfo& intf) const
{
    std::lock_guard lock(m_mutex);
    const InterfaceEntry* e = find(intf);
    return e ? int(e->params.size()) : 0;
}

void InvocationRegistry::clear()
{
    std::lock_guard lock(m_mutex);
    m_interfaces.clear();
}

// ---- remotable type registry

void RemotableTypeRegistry::RegisterXSClass(const TypeInfo& cls, const QString& ns, const QString& name,
                                            const QString& externalName, bool scalar, MultiRefOption multiRef)
{
    std::lock_guard lock(m_mutex);
    if (isRegistered(cls))
        return;
    m_types.push_back(TypeEntry{&cls, ns, name.isEmpty() ? QString::fromLatin1(cls.name) : name, externalName,
                                true, scalar, multiRef});
}

void RemotableTypeRegistry::RegisterXSInfo(const TypeInfo& type, const QString& ns, const QString& name,
                                           const QString& externalName)
{
    std::lock_guard lock(m_mutex);
    if (isRegistered(type))
        return;
    m_types.push_back(TypeEntry{&type, ns, name.isEmpty() ? QString::fromLatin1(type.name) : name, externalName,
                                false, false, MultiRefOption::Default});
}

void RemotableTypeRegistry::RegisterExternalPropName(const TypeInfo& cls, const QString& member,
                                                     const QString& externalText)
{
    std::lock_guard lock(m_mutex);
    for (const PropEntry& p : m_props)
        if (p.type == &cls && p.member == member)
            return;
    m_props.push_back(PropEntry{&cls, member, externalText});
}

bool RemotableTypeRegistry::isRegistered(const TypeInfo& type) const
{
    std::lock_guard lock(m_mutex);
    for (const TypeEntry& e : m_types)
        if (e.type == &type)
            return true;
    return false;
}

std::optional<RemotableTypeRegistry::TypeEntry> RemotableTypeRegistry::entry(const TypeInfo& type) const
{
    std::lock_guard lock(m_mutex);
    for (const TypeEntry& e : m_types)
        if (e.type == &type)
            return e;
    return std::nullopt;
}

const TypeInfo* RemotableTypeRegistry::typeOf(QStringView ns, QStringView xmlName) const
{
    std::lock_guard lock(m_mutex);
    for (const TypeEntry& e : m_types)
        if (e.ns == ns && e.xmlName() == xmlName)
            return e.type;
    return nullptr;
}

QString RemotableTypeRegistry::xmlNameOf(const TypeInfo& type) const
{
    const auto e = entry(type);
    return e ? e->xmlName() : QString();
}

QString RemotableTypeRegistry::namespaceOf(const TypeInfo& type) const
{
    const auto e = entry(type);
    return e ? e->ns : QString();
}

std::optional<QString> RemotableTypeRegistry::externalPropName(const TypeInfo& cls, QStringView member) const
{
    std::lock_guard lock(m_mutex);
    for (const TypeInfo* t = &cls; t; t = t->parent)
        for (const PropEntry& p : m_props)
            if (p.type == t && p.member == member)
                return p.externalText;
    return std::nullopt;
}

QString RemotableTypeRegistry::arrayItemName(const TypeInfo& cls, QStringView member) const
{
    const auto text = externalPropName(cls, member);
    return text ? attributeValue(*text, u"ArrayItemName").value_or(QString()) : QString();
}

std::vector<RemotableTypeRegistry::TypeEntry> RemotableTypeRegistry::entries() const
{
    std::lock_guard lock(m_mutex);
    return m_types;
}

std::vector<RemotableTypeRegistry::PropEntry> RemotableTypeRegistry::propEntries() const
{
    std::lock_guard lock(m_mutex);
    return m_props;
}

int RemotableTypeRegistry::classCount() const
{
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (const TypeEntry& e : m_types)
        n += e.isClass ? 1 : 0;
    return n;
}

int RemotableTypeRegistry::typeCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_types.size()) - classCount();
}

int RemotableTypeRegistry::propNameCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_props.size());
}

void RemotableTypeRegistry::clear()
{
    std::lock_guard lock(m_mutex);
    m_types.clear();
    m_props.clear();
}

InvocationRegistry& InvRegistry()
{
    static InvocationRegistry registry;
    return registry;
}

RemotableTypeRegistry& RemClassRegistry()
{
    static RemotableTypeRegistry registry;
    return registry;
}

} // namespace soap
