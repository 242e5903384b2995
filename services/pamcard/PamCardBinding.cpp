#include "services/pamcard/PamCardBinding.h"

namespace fiscal::services::pamcard {

using soap::Kind;
using soap::TypeInfo;
using soap::TypeKind;

extern TypeInfo t_fieldTO;

// Every member is written without a namespace; the fields repeat under the member's own name.
static const soap::MemberInfo m_fieldTO[] = {
    {"key", Kind::Text, soap::Optional | soap::Unqualified},
    {"value", Kind::Text, soap::Optional | soap::Unqualified},
};
TypeInfo t_fieldTO{TypeKind::Class, "fieldTO", nullptr, m_fieldTO};
TypeInfo t_responseTO{TypeKind::Array, "responseTO", nullptr, {}, {}, Kind::Object, &t_fieldTO};
static const soap::MemberInfo m_requestTO[] = {
    {"context", Kind::Text, soap::Optional | soap::Unqualified},
    {"fields", Kind::Array, soap::Optional | soap::Unbounded | soap::Nillable | soap::Unqualified, &t_responseTO},
};
TypeInfo t_requestTO{TypeKind::Class, "requestTO", nullptr, m_requestTO};

static const soap::ParamDecl p_execute[] = {{"arg0", Kind::Object, &t_requestTO}};
static const soap::OperationDecl operations[] = {{"execute", p_execute, &t_responseTO}};
const soap::InterfaceInfo WSTransacional{"WSTransacional", "{A6A849BF-5D18-B19D-674A-39B261FB9539}", operations};

static const TypeRow rows[] = {
    {RowKind::Array, &t_responseTO, kNamespace, "responseTO"},
    {RowKind::Class, &t_requestTO, kNamespace, "requestTO"},
    {RowKind::ItemName, &t_requestTO, kNamespace, "fields", false, "fields"},
    {RowKind::Class, &t_fieldTO, kNamespace, "fieldTO"},
};

const BindingTable& pamCardBinding()
{
    static const BindingTable table{WSTransacional, rows, false, true};
    return table;
}

void RegisterPamCard()
{
    auto& inv = soap::InvRegistry();
    // No WSDL encoding, an empty action.
    inv.RegisterInterface(WSTransacional, QString::fromLatin1(kNamespace), QString());
    inv.RegisterDefaultSOAPAction(WSTransacional, QString());
    inv.RegisterInvokeOptions(WSTransacional, soap::ioDocument);
    const QString op = QStringLiteral("execute");
    inv.RegisterMethodInfo(WSTransacional, op, QString(), soap::returnNameAttribute(QStringLiteral("return")),
                           soap::Optional | soap::Unqualified);
    inv.RegisterParamInfo(WSTransacional, op, QStringLiteral("arg0"), QString(), QString(), soap::Unqualified);
    inv.RegisterParamInfo(WSTransacional, op, QStringLiteral("return"), QString(),
                          soap::arrayItemNameAttribute(QStringLiteral("fields")), soap::Unqualified);
    registerTypes(pamCardBinding());
}

} // namespace fiscal::services::pamcard
