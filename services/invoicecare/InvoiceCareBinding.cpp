#include "services/invoicecare/InvoiceCareBinding.h"

namespace fiscal::services::invoicecare {

using soap::Kind;
using soap::TypeInfo;
using soap::TypeKind;

// Two named string types, the results of the two operations; a caller reads them as text.
TypeInfo t_ObterDadosNFeResult{TypeKind::String, "ObterDadosNFeResult"};
TypeInfo t_ObterListagemNFeResult{TypeKind::String, "ObterListagemNFeResult"};

static const soap::ParamDecl p_ObterDadosNFe[] = {
    {"userName", Kind::Text}, {"Password", Kind::Text}, {"chaveNFe", Kind::Text}};
static const soap::ParamDecl p_ObterListagemNFe[] = {
    {"userName", Kind::Text}, {"Password", Kind::Text}, {"tipoNfe", Kind::Int}, {"PeriodoMesAno", Kind::Text}};
static const soap::OperationDecl operations[] = {
    {"ObterDadosNFe", p_ObterDadosNFe, &t_ObterDadosNFeResult},
    {"ObterListagemNFe", p_ObterListagemNFe, &t_ObterListagemNFeResult},
};
const soap::InterfaceInfo InvoiceCareServicesSoap{"InvoiceCareServicesSoap", "{FD8528D2-28B5-6B58-DB7B-2B480F856475}",
                                                  operations};

static const TypeRow rows[] = {
    {RowKind::String, &t_ObterDadosNFeResult, kNamespace, "ObterDadosNFeResult"},
    {RowKind::String, &t_ObterListagemNFeResult, kNamespace, "ObterListagemNFeResult"},
};

const BindingTable& invoiceCareBinding()
{
    static const BindingTable table{InvoiceCareServicesSoap, rows, false, true};
    return table;
}

void RegisterInvoiceCare()
{
    auto& inv = soap::InvRegistry();
    const QString ns = QString::fromLatin1(kNamespace);
    inv.RegisterInterface(InvoiceCareServicesSoap, ns, QStringLiteral("utf-8"));
    inv.RegisterDefaultSOAPAction(InvoiceCareServicesSoap, ns + QStringLiteral("%operationName%"));
    inv.RegisterInvokeOptions(InvoiceCareServicesSoap, soap::ioDocument);
    registerTypes(invoiceCareBinding());
}

} // namespace fiscal::services::invoicecare
