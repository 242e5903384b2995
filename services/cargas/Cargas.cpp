#include "Cargas.h"

#include <QLatin1StringView>

namespace fiscal::services::cargas {

QString contractNamespace(const char* path)
{
    return path ? DataContractNamespaceBase + QString::fromUtf8(path) : QString(ArraysNamespace);
}

void RegisterCargasTypes()
{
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
