#include "Cargas.h"

#include "services/nfe/SharedContracts.h"

#include <QLatin1StringView>

#include <string_view>

namespace fiscal::services::cargas {

QString contractNamespace(const char* path)
{
    return path ? DataContractNamespaceBase + QString::fromUtf8(path) : QString(ArraysNamespace);
}

namespace {
std::string_view nsToken(const TypeRecord& r) { return r.nsPath ? std::string_view(r.nsPath) : "@arrays"; }
std::string_view xmlName(const TypeRecord& r) { return *r.externalName ? r.externalName : r.name; }

// Gives the shared classes the members of their wire types, over this binding's own types.
QStringList buildSharedClasses()
{
    const auto records = cargasTypeRecords();
    const auto recordOf = [&](const soap::TypeInfo* type) -> const TypeRecord* {
        for (const TypeRecord& r : records)
            if (r.what != TypeRecord::PropName && r.type == type)
                return &r;
        return nullptr;
    };
    // Complex types, enumerations and arrays; element classes name their complex type as parent.
    const fiscal::services::WireTypeLookup lookup = [&](std::string_view ns, std::string_view xml,
                                                        soap::TypeKind kind) -> const soap::TypeInfo* {
        for (const TypeRecord& r : records)
            if (r.what != TypeRecord::PropName && r.type->kind == kind && !r.type->parent && nsToken(r) == ns &&
                xmlName(r) == xml)
                return r.type;
        return nullptr;
    };
    QStringList problems;
    for (soap::TypeInfo* cls : cargasSharedClasses()) {
        const TypeRecord* r = recordOf(cls);
        if (!r) {
            problems << QStringLiteral("%1: not registered").arg(QLatin1StringView(cls->name));
            continue;
        }
        problems << fiscal::services::buildSharedMembers(*cls, nsToken(*r), xmlName(*r), lookup);
    }
    return problems;
}
} // namespace

void RegisterCargasTypes()
{
    static const bool built = [] {
        fiscal::services::recordRegistrationErrors(ICargas.name, buildSharedClasses());
        return true;
    }();
    (void)built;
    auto& types = soap::RemClassRegistry();
    for (const TypeRecord& r : cargasTypeRecords()) {
        switch (r.what) {
        case TypeRecord::Class:
            types.RegisterXSClass(*r.type, contractNamespace(r.nsPath), QString::fromUtf8(r.name),
                                  QString::fromUtf8(r.externalName), false, soap::MultiRefOption::Default);
            break;
        case TypeRecord::Info:
            types.RegisterXSInfo(*r.type, contractNamespace(r.nsPath), QString::fromUtf8(r.name),
                                 QString::fromUtf8(r.externalName));
            break;
        case TypeRecord::PropName:
            types.RegisterExternalPropName(*r.type, QString::fromUtf8(r.name),
                                           soap::arrayItemNameAttribute(QString::fromUtf8(r.externalName)));
            break;
        }
    }
}

namespace {
QString paramAttributes(const ParamRecord& p)
{
    QString text;
    if (p.ns == ParamRecord::Contract)
        text = soap::namespaceAttribute(contractNamespace(p.nsPath));
    else if (p.ns == ParamRecord::Arrays)
        text = soap::namespaceAttribute(ArraysNamespace);
    if (p.itemName)
        text += soap::arrayItemNameAttribute(QString::fromUtf8(p.itemName));
    return text;
}
} // namespace

void registerCargas()
{
    auto& inv = soap::InvRegistry();
    const QString ns = ServiceTargetNamespace;
    inv.RegisterInterface(ICargas, ns, QStringLiteral("utf-8"), QString(), QString());
    inv.RegisterDefaultSOAPAction(ICargas, ns + QStringLiteral("ICargas/%operationName%"));
    inv.RegisterInvokeOptions(ICargas, soap::ioDocument);

    const auto params = cargasParamRecords();
    size_t next = 0;
    const QString resultAttributes = soap::namespaceAttribute(contractNamespace(ResultNamespacePath));
    for (const soap::OperationDecl& op : ICargas.operations) {
        const QString name = QString::fromUtf8(op.name);
        const QString result = name + QStringLiteral("Result");
        inv.RegisterMethodInfo(ICargas, name, QString(), soap::returnNameAttribute(result),
                               soap::Optional | soap::Nillable);
        for (; next < params.size() && name == QLatin1StringView(params[next].operation); ++next)
            inv.RegisterParamInfo(ICargas, name, QString::fromUtf8(params[next].param), QString(),
                                  paramAttributes(params[next]), params[next].flags);
        inv.RegisterParamInfo(ICargas, name, result, QString(), resultAttributes, soap::Nillable);
    }
    RegisterCargasTypes();
}

} // namespace fiscal::services::cargas
