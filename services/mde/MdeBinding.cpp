#include "services/mde/MdeBinding.h"

#include "services/cep/DataProviderOperations.h"

namespace fiscal::services::mde {

using soap::Kind;
using soap::TypeInfo;
using soap::TypeKind;

// A record of plain values: always written, nothing owned. Dates travel as text.
static const soap::MemberInfo m_NFeStruct[] = {
    {"chave", Kind::Text, soap::NoFlags},
    {"situacao", Kind::Text, soap::NoFlags},
    {"serie", Kind::Text, soap::NoFlags},
    {"dtautorizacao", Kind::Text, soap::NoFlags},
    {"dtemissao", Kind::Text, soap::NoFlags},
    {"dtcancelamento", Kind::Text, soap::NoFlags},
    {"docdestinatario", Kind::Text, soap::NoFlags},
    {"nomedestinatario", Kind::Text, soap::NoFlags},
    {"cnpj", Kind::Text, soap::NoFlags},
    {"nnf", Kind::Int, soap::NoFlags},
    {"codnf", Kind::Int, soap::NoFlags},
    {"xmldestinatario", Kind::Text, soap::NoFlags},
    {"eventos", Kind::Int, soap::NoFlags},
    {"email", Kind::Text, soap::NoFlags},
};
TypeInfo t_NFeStruct{TypeKind::Class, "NFeStruct", nullptr, m_NFeStruct};
TypeInfo t_NFeStructArray{TypeKind::Array, "NFeStructArray", nullptr, {}, {}, Kind::Object, &t_NFeStruct};

static constexpr soap::ParamDecl p_XmlArmazenado[] = {{"grupo", Kind::Text}, {"chave", Kind::Text}};
static constexpr soap::ParamDecl p_ConsultaNotasDestinadas[] = {
    {"grupo", Kind::Text},     {"cnpj", Kind::Text}, {"datainicial", Kind::Text},
    {"datafinal", Kind::Text}, {"limit", Kind::Int}, {"customwhere", Kind::Text},
};
// XmlArmazenado answers with one unsigned byte.
static constexpr auto operations =
    dataprovider::operationsWith({"XmlArmazenado", p_XmlArmazenado, nullptr, Kind::UnsignedByte},
                                 {"ConsultaNotasDestinadas", p_ConsultaNotasDestinadas, &t_NFeStructArray});
const soap::InterfaceInfo ISDM{"ISDM", "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}", operations};

static const TypeRow rows[] = {
    {RowKind::Class, &t_NFeStruct, "urn:U_ZOR", "NFeStruct"},
    {RowKind::Array, &t_NFeStructArray, "urn:U_ZOR", "NFeStructArray"},
};

const BindingTable& mdeBinding()
{
    static const BindingTable table{ISDM, rows, false, true};
    return table;
}

void RegisterMde()
{
    auto& inv = soap::InvRegistry();
    inv.RegisterInterface(ISDM, QStringLiteral("urn:U_ZOR-ISDM"), QStringLiteral("utf-8"));
    inv.RegisterDefaultSOAPAction(ISDM, QStringLiteral("urn:U_ZOR-ISDM#%operationName%"));
    registerTypes(mdeBinding());
}

} // namespace fiscal::services::mde
