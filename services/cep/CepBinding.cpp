#include "services/cep/CepBinding.h"

#include "services/cep/DataProviderOperations.h"

namespace fiscal::services::cep {

using soap::Kind;
using soap::TypeInfo;
using soap::TypeKind;

// A record of plain values: always written, nothing owned.
static const soap::MemberInfo m_CepStruct[] = {
    {"cod_munic", Kind::Text, soap::NoFlags}, {"cep", Kind::Text, soap::NoFlags},
    {"endereco", Kind::Text, soap::NoFlags},  {"uf", Kind::Text, soap::NoFlags},
    {"nome_munic", Kind::Text, soap::NoFlags}, {"bairro", Kind::Text, soap::NoFlags},
};
TypeInfo t_CepStruct{TypeKind::Class, "CepStruct", nullptr, m_CepStruct};
TypeInfo t_CepStructArray{TypeKind::Array, "CepStructArray", nullptr, {}, {}, Kind::Object, &t_CepStruct};

static constexpr soap::ParamDecl p_ConsultaCep[] = {{"pHashAut", Kind::Text}, {"cep", Kind::Text}, {"pInfo", Kind::Text}};
static constexpr soap::ParamDecl p_ConsultaEndereco[] = {
    {"pHashAut", Kind::Text}, {"endereco", Kind::Text}, {"bairro", Kind::Text}, {"nome_munic", Kind::Text},
    {"uf", Kind::Text},       {"limit", Kind::Int},     {"pInfo", Kind::Text},
};
static constexpr auto operations = dataprovider::operationsWith({"ConsultaCep", p_ConsultaCep, &t_CepStructArray},
                                                           {"ConsultaEndereco", p_ConsultaEndereco, &t_CepStructArray});
const soap::InterfaceInfo ISDMCep{"ISDMCep", "{FBC15975-7967-BAC4-3087-4AD43087F34B}", operations};

// The types live in a namespace of their own, not the interface's.
static const TypeRow rows[] = {
    {RowKind::Class, &t_CepStruct, "urn:ActionWebService", "CepStruct"},
    {RowKind::Array, &t_CepStructArray, "urn:ActionWebService", "CepStructArray"},
};

const BindingTable& cepBinding()
{
    static const BindingTable table{ISDMCep, rows, false, true};
    return table;
}

void RegisterCep()
{
    auto& inv = soap::InvRegistry();
    inv.RegisterInterface(ISDMCep, QStringLiteral("urn:U_ZOR-ISDMCep"), QStringLiteral("utf-8"));
    inv.RegisterDefaultSOAPAction(ISDMCep, QStringLiteral("urn:U_ZOR-ISDMCep#%operationName%"));
    registerTypes(cepBinding());
}

} // namespace fiscal::services::cep
