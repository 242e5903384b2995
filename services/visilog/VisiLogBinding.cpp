#include "services/visilog/VisiLogBinding.h"

namespace fiscal::services::visilog {

using soap::Kind;

// Dates travel as text.
static const soap::ParamDecl p_getRotas[] = {
    {"SeacAut", Kind::Text}, {"Lote", Kind::Text}, {"status", Kind::Text},
    {"codRota", Kind::Text}, {"date", Kind::Text},
};
static const soap::ParamDecl p_deletePedidosLote[] = {
    {"SeacAut", Kind::Text},
    {"Lote", Kind::Text},
    {"Justificativa", Kind::Text},
};
static const soap::ParamDecl p_getRotasPer[] = {
    {"SeacAut", Kind::Text}, {"Lote", Kind::Text},  {"status", Kind::Text},
    {"codRota", Kind::Text}, {"dateI", Kind::Text}, {"dateF", Kind::Text},
};
static const soap::OperationDecl operations[] = {
    {"getRotas", p_getRotas, nullptr, Kind::Text},
    {"deletePedidosLote", p_deletePedidosLote, nullptr, Kind::Text},
    {"getRotasPer", p_getRotasPer, nullptr, Kind::Text},
};
const soap::InterfaceInfo VisiLog_Rotas_PRO_WSSoap{"VisiLog_Rotas_PRO_WSSoap", "{9077118E-58D1-808B-0617-66BCB229FBDB}",
                                                   operations};

void RegisterVisiLog()
{
    auto& inv = soap::InvRegistry();
    const QString ns = QString::fromLatin1(kNamespace);
    inv.RegisterInterface(VisiLog_Rotas_PRO_WSSoap, ns, QStringLiteral("utf-8"));
    inv.RegisterDefaultSOAPAction(VisiLog_Rotas_PRO_WSSoap, ns + QStringLiteral("%operationName%"));
    inv.RegisterInvokeOptions(VisiLog_Rotas_PRO_WSSoap, soap::ioDocument);
}

} // namespace fiscal::services::visilog
