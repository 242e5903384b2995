#include "services/ravex/RavexBinding.h"

namespace fiscal::services::ravex {

void RegisterRavex()
{
    auto& inv = soap::InvRegistry();
    const QString ns = QString::fromLatin1(kNamespace);
    const QString encoding = QStringLiteral("utf-8");
    inv.RegisterInterface(SiviraFullWebServiceSoap, ns, encoding);
    inv.RegisterDefaultSOAPAction(SiviraFullWebServiceSoap, ns + QStringLiteral("/%operationName%"));
    inv.RegisterInvokeOptions(SiviraFullWebServiceSoap, soap::ioDocument);
    // The HTTP bindings: RPC style, an empty action, nothing per operation.
    inv.RegisterInterface(SiviraFullWebServiceHttpGet, ns, encoding);
    inv.RegisterDefaultSOAPAction(SiviraFullWebServiceHttpGet, QString());
    inv.RegisterInterface(SiviraFullWebServiceHttpPost, ns, encoding);
    inv.RegisterDefaultSOAPAction(SiviraFullWebServiceHttpPost, QString());
    registerTypes(ravexBinding());
}

} // namespace fiscal::services::ravex
