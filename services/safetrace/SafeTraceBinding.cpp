#include "services/safetrace/SafeTraceBinding.h"

namespace fiscal::services::safetrace {

using soap::Kind;

// The operation `xml` takes a parameter of the same name.
static const soap::ParamDecl p_xml[] = {{"xml", Kind::Text}, {"codigoEmpresa", Kind::Text}, {"senha", Kind::Text}};
static const soap::OperationDecl operations[] = {{"xml", p_xml, nullptr, Kind::Text}};
const soap::InterfaceInfo LeitorCarnesWS{"LeitorCarnesWS", "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}", operations};

void RegisterSafeTrace()
{
    auto& inv = soap::InvRegistry();
    inv.RegisterInterface(LeitorCarnesWS, QString::fromLatin1(kNamespace), QStringLiteral("UTF-8"));
    inv.RegisterDefaultSOAPAction(LeitorCarnesWS, QString());
    inv.RegisterInvokeOptions(LeitorCarnesWS, soap::ioDocument);
}

} // namespace fiscal::services::safetrace
