#include "services/atm/AtmBinding.h"

namespace fiscal::services::atm {

using soap::Kind;

// Every parameter is a string; every result too.
// clang-format off
static const soap::ParamDecl p_averbaCTe[] = {
    {"usuario", Kind::Text}, {"senha", Kind::Text}, {"codatm", Kind::Text}, {"xmlCTe", Kind::Text},
};
static const soap::ParamDecl p_averbaCTe20[] = {
    {"usuario", Kind::Text}, {"senha", Kind::Text}, {"codatm", Kind::Text}, {"xmlCTe", Kind::Text},
};
static const soap::ParamDecl p_averbaNFe[] = {
    {"usuario", Kind::Text}, {"senha", Kind::Text}, {"codatm", Kind::Text}, {"xmlNFe", Kind::Text},
};
static const soap::ParamDecl p_averbaNFe20[] = {
    {"usuario", Kind::Text}, {"senha", Kind::Text}, {"codatm", Kind::Text}, {"xmlNFe", Kind::Text},
};
static const soap::ParamDecl p_averbaATM[] = {
    {"usuario", Kind::Text}, {"senha", Kind::Text}, {"codatm", Kind::Text}, {"Serie", Kind::Text},
    {"Numero", Kind::Text}, {"UFOrigem", Kind::Text}, {"UFDestino", Kind::Text}, {"Urbano", Kind::Text},
    {"TipoMercadoria", Kind::Text}, {"ValorMercadoria", Kind::Text}, {"Placa", Kind::Text}, {"CodigoLiberacao", Kind::Text},
    {"CPFMotorista", Kind::Text}, {"CNPJEmissor", Kind::Text}, {"OCD", Kind::Text}, {"IC", Kind::Text},
    {"RI", Kind::Text}, {"TranspProprio", Kind::Text}, {"DataEmissao", Kind::Text}, {"TipoDocto", Kind::Text},
    {"TipoTransporte", Kind::Text}, {"TipoMovimento", Kind::Text}, {"TaxaRCFDC", Kind::Text}, {"PercursoComplementar", Kind::Text},
    {"PercursoComplementarTransporte", Kind::Text}, {"PercursoComplementarUFOrigem", Kind::Text}, {"PercursoComplementarUFDestino", Kind::Text}, {"RGMotorista", Kind::Text},
    {"Ramo", Kind::Text}, {"Filial", Kind::Text}, {"Rastreado", Kind::Text}, {"Escolta", Kind::Text},
    {"Observacoes", Kind::Text}, {"ValorContainner", Kind::Text}, {"ValorAcessorios", Kind::Text}, {"MeiosProprios", Kind::Text},
    {"DataEmbarque", Kind::Text}, {"ValorFrete", Kind::Text}, {"ValorDespesas", Kind::Text}, {"ValorImpostos", Kind::Text},
    {"ValorLucrosEsperados", Kind::Text}, {"ValorAvarias", Kind::Text}, {"CodigoDaMercadoria", Kind::Text}, {"HoraEmbarque", Kind::Text},
    {"CEPOrigem", Kind::Text}, {"CEPDestino", Kind::Text}, {"CNPJDDR", Kind::Text}, {"MercadoriaNova", Kind::Text},
    {"TipoDeViagem", Kind::Text},
};
static const soap::ParamDecl p_listaErros[] = {
    {"usuario", Kind::Text}, {"senha", Kind::Text}, {"codatm", Kind::Text},
};
static const soap::ParamDecl p_AddBackMail[] = {
    {"usuario", Kind::Text}, {"senha", Kind::Text}, {"codatm", Kind::Text}, {"aplicacao", Kind::Text},
    {"assunto", Kind::Text}, {"remetentes", Kind::Text}, {"destinatarios", Kind::Text}, {"corpo", Kind::Text},
    {"chave", Kind::Text}, {"chaveresp", Kind::Text},
};
static const soap::OperationDecl operations[] = {
    {"averbaCTe", p_averbaCTe, nullptr, Kind::Text},
    {"averbaCTe20", p_averbaCTe20, nullptr, Kind::Text},
    {"averbaNFe", p_averbaNFe, nullptr, Kind::Text},
    {"averbaNFe20", p_averbaNFe20, nullptr, Kind::Text},
    {"averbaATM", p_averbaATM, nullptr, Kind::Text},
    {"listaErros", p_listaErros, nullptr, Kind::Text},
    {"AddBackMail", p_AddBackMail, nullptr, Kind::Text},
};
// clang-format on
const soap::InterfaceInfo ATMWebSvrPortType{"ATMWebSvrPortType", "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}", operations};

void RegisterAtm()
{
    auto& inv = soap::InvRegistry();
    // RPC style: no invoke option; the operation joins the namespace with "#".
    inv.RegisterInterface(ATMWebSvrPortType, QStringLiteral("urn:ATMWebSvr"), QStringLiteral("ISO-8859-1"));
    inv.RegisterDefaultSOAPAction(ATMWebSvrPortType, QStringLiteral("urn:ATMWebSvr#%operationName%"));
}

} // namespace fiscal::services::atm
