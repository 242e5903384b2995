#include "services/ctf/CtfBinding.h"

namespace fiscal::services::ctf {

using soap::Kind;
using soap::TypeInfo;
using soap::TypeKind;

namespace {
soap::TRemotable* newHeader(const TypeInfo& type) { return new soap::TSOAPHeader(type); }
} // namespace

static const soap::MemberInfo m_SoapLogin2[] = {
    {"login", Kind::Text, soap::Optional},
    {"senha", Kind::Text, soap::Optional},
};
TypeInfo t_SoapLogin2{TypeKind::Class, "SoapLogin2", nullptr, m_SoapLogin2, {}, Kind::Text, nullptr, newHeader};
TypeInfo t_SoapLogin{TypeKind::Class, "SoapLogin", &t_SoapLogin2, {}, {}, Kind::Text, nullptr, newHeader};
TypeInfo t_VO{TypeKind::Class, "VO"};
// Plain values, always written.
static const soap::MemberInfo m_ParametrosCopia[] = {
    {"Ponteiro", Kind::Int, soap::NoFlags},
    {"CodTemplate", Kind::Int, soap::NoFlags},
    {"QtdRegistro", Kind::Int, soap::NoFlags},
};
TypeInfo t_ParametrosCopia{TypeKind::Class, "ParametrosCopia", &t_VO, m_ParametrosCopia};

static const soap::ParamDecl p_RecuperarCopia[] = {{"parametroCopia", Kind::Object, &t_ParametrosCopia}};
static const soap::OperationDecl operations[] = {
    {"ListarTemplatesDisponiveis", {}, nullptr, Kind::Text},
    {"RecuperarCopia", p_RecuperarCopia, nullptr, Kind::Text},
};
const soap::InterfaceInfo WsCopiaSoap{"WsCopiaSoap", "{E69F53A7-E4D3-927F-A353-7E60B55C7EED}", operations};

static const TypeRow rows[] = {
    {RowKind::Class, &t_SoapLogin2, kNamespace, "SoapLogin"},
    {RowKind::Element, &t_SoapLogin, kNamespace, "SoapLogin"},
    {RowKind::Class, &t_VO, kNamespace, "VO"},
    {RowKind::Class, &t_ParametrosCopia, kNamespace, "ParametrosCopia"},
};

const BindingTable& ctfBinding()
{
    static const BindingTable table{WsCopiaSoap, rows, false, true};
    return table;
}

void RegisterCtf()
{
    auto& inv = soap::InvRegistry();
    const QString ns = QString::fromLatin1(kNamespace);
    inv.RegisterInterface(WsCopiaSoap, ns, QStringLiteral("utf-8"));
    // The operation name follows the namespace directly.
    inv.RegisterDefaultSOAPAction(WsCopiaSoap, ns + QStringLiteral("%operationName%"));
    inv.RegisterInvokeOptions(WsCopiaSoap, soap::ioDocument);
    inv.RegisterHeaderClass(WsCopiaSoap, t_SoapLogin, QStringLiteral("SoapLogin"), ns, false, soap::hmtAll);
    registerTypes(ctfBinding());
}

} // namespace fiscal::services::ctf
