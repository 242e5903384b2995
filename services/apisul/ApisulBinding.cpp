#include "services/apisul/ApisulBinding.h"

namespace fiscal::services::apisul {

namespace {
// Interface, action and options as every freight binding does; then each operation with its one
// contract or array parameter (integers and longs go unregistered) and its return element, which
// lives in the namespace of the result type.
void registerUnit(const Unit& unit)
{
    const BindingTable& table = unit.table;
    const soap::InterfaceInfo& intf = table.intf;
    auto& inv = soap::InvRegistry();
    // Both units carry an interface of the same name and identity; the unit tells the entries apart.
    inv.RegisterInterface(intf, serviceNamespace(), QStringLiteral("utf-8"), QString(), QString(),
                          QString::fromLatin1(unit.name));
    inv.RegisterDefaultSOAPAction(intf, serviceNamespace() + QStringLiteral("ISMP/%operationName%"));
    inv.RegisterInvokeOptions(intf, soap::ioDocument);
    auto nsOf = [&](const soap::TypeInfo* type) {
        const TypeRow* row = rowOf(table, type);
        return row ? namespaceUri(QString::fromLatin1(row->ns)) : QString();
    };
    for (const soap::OperationDecl& op : intf.operations) {
        const QString name = QString::fromLatin1(op.name);
        const QString result = name + QStringLiteral("Result");
        inv.RegisterMethodInfo(intf, name, QString(), soap::returnNameAttribute(result),
                               soap::Optional | soap::Nillable);
        for (const soap::ParamDecl& p : op.params) {
            if (p.kind == soap::Kind::Object) {
                inv.RegisterParamInfo(intf, name, QString::fromLatin1(p.name), QString(),
                                      soap::namespaceAttribute(nsOf(p.type)), soap::Nillable);
            } else if (p.kind == soap::Kind::Array) {
                // One option holding both: [Namespace="...", ArrayItemName="..."].
                const QString attributes = QStringLiteral("[Namespace=\"%1\", ArrayItemName=\"%2\"]")
                                               .arg(nsOf(p.type), arrayItemName(table, *p.type));
                inv.RegisterParamInfo(intf, name, QString::fromLatin1(p.name), QString(), attributes, soap::Nillable);
            }
        }
        inv.RegisterParamInfo(intf, name, result, QString(), soap::namespaceAttribute(nsOf(op.result)), soap::Nillable);
    }
    registerTypes(table);
}
} // namespace

void RegisterApisulLogProd() { registerUnit(apisulLogProd()); }
void RegisterApisulLog() { registerUnit(apisulLog()); }

} // namespace fiscal::services::apisul
