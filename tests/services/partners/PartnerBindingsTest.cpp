// The small partner bindings as the module registers them at load.
#include "services/atm/AtmBinding.h"
#include "services/cep/CepBinding.h"
#include "services/ctf/CtfBinding.h"
#include "services/invoicecare/InvoiceCareBinding.h"
#include "services/mde/MdeBinding.h"
#include "services/pamcard/PamCardBinding.h"
#include "services/safetrace/SafeTraceBinding.h"
#include "services/visilog/VisiLogBinding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

namespace {

using namespace fiscal::services;
using soap::InvRegistry;
using soap::Kind;
using soap::RemClassRegistry;
using soap::TRemotable;

class Partners : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        pamcard::RegisterPamCard();
        ctf::RegisterCtf();
        atm::RegisterAtm();
        cep::RegisterCep();
        mde::RegisterMde();
        visilog::RegisterVisiLog();
        safetrace::RegisterSafeTrace();
        invoicecare::RegisterInvoiceCare();
    }
};

TEST_F(Partners, InterfaceRegistrations)
{
    const QString tempuri = QStringLiteral("http://tempuri.org/");
    struct Case {
        const soap::InterfaceInfo* intf;
        QString ns;
        QString encoding;
        soap::InvokeOptions options;
        const char* op;
        QString action;
        size_t operations;
    };
    const auto doc = soap::ioDocument | soap::ioHasNamespace | soap::ioHasDefaultSOAPAction;
    const auto rpc = soap::ioHasNamespace | soap::ioHasDefaultSOAPAction;
    const Case cases[] = {
        {&pamcard::WSTransacional, QStringLiteral("http://tempuri.org"), QString(), doc, "execute", QString(), 1},
        {&ctf::WsCopiaSoap, tempuri, QStringLiteral("utf-8"), doc, "RecuperarCopia",
         tempuri + QStringLiteral("RecuperarCopia"), 2},
        {&atm::ATMWebSvrPortType, QStringLiteral("urn:ATMWebSvr"), QStringLiteral("ISO-8859-1"), rpc, "averbaCTe20",
         QStringLiteral("urn:ATMWebSvr#averbaCTe20"), 7},
        {&cep::ISDMCep, QStringLiteral("urn:U_ZOR-ISDMCep"), QStringLiteral("utf-8"), rpc, "ConsultaCep",
         QStringLiteral("urn:U_ZOR-ISDMCep#ConsultaCep"), 9},
        {&mde::ISDM, QStringLiteral("urn:U_ZOR-ISDM"), QStringLiteral("utf-8"), rpc, "XmlArmazenado",
         QStringLiteral("urn:U_ZOR-ISDM#XmlArmazenado"), 9},
        {&visilog::VisiLog_Rotas_PRO_WSSoap, tempuri, QStringLiteral("utf-8"), doc, "getRotasPer",
         tempuri + QStringLiteral("getRotasPer"), 3},
        {&safetrace::LeitorCarnesWS, tempuri, QStringLiteral("UTF-8"), doc, "xml", QString(), 1},
        {&invoicecare::InvoiceCareServicesSoap, tempuri, QStringLiteral("utf-8"), doc, "ObterDadosNFe",
         tempuri + QStringLiteral("ObterDadosNFe"), 2},
    };
    for (const Case& c : cases) {
        const auto entry = InvRegistry().interfaceEntry(*c.intf);
        ASSERT_TRUE(entry) << c.intf->name;
        EXPECT_EQ(entry->ns, c.ns) << c.intf->name;
        EXPECT_EQ(entry->wsdlEncoding, c.encoding) << c.intf->name;
        EXPECT_EQ(entry->options, c.options) << c.intf->name;
        EXPECT_EQ(InvRegistry().soapAction(*c.intf, QString::fromLatin1(c.op)), c.action) << c.intf->name;
        EXPECT_EQ(c.intf->operations.size(), c.operations) << c.intf->name;
        if (c.intf != &pamcard::WSTransacional) {
            EXPECT_EQ(InvRegistry().methodCount(*c.intf), 0) << c.intf->name;
            EXPECT_EQ(InvRegistry().paramCount(*c.intf), 0) << c.intf->name;
        }
    }
}

TEST_F(Partners, PaymentTransactionIsUnqualifiedThroughout)
{
    const auto method = InvRegistry().methodInfo(pamcard::WSTransacional, u"execute");
    ASSERT_TRUE(method);
    EXPECT_EQ(method->returnAttributes, QStringLiteral("[ReturnName=\"return\"]"));
    EXPECT_EQ(method->flags, soap::Optional | soap::Unqualified);
    EXPECT_EQ(InvRegistry().paramInfo(pamcard::WSTransacional, u"execute", u"arg0")->flags, soap::Unqualified);
    const auto result = InvRegistry().paramInfo(pamcard::WSTransacional, u"execute", u"return");
    EXPECT_EQ(result->attributes, QStringLiteral("[ArrayItemName=\"fields\"]"));
    EXPECT_EQ(result->flags, soap::Unqualified);

    std::vector<QString> order;
    const BindingTable& table = pamcard::pamCardBinding();
    for (const auto& e : RemClassRegistry().entries())
        for (const TypeRow& r : table.rows)
            if (r.type == e.type && r.kind != RowKind::ItemName) {
                order.push_back(e.xmlName());
                EXPECT_EQ(e.ns, QStringLiteral("http://tempuri.org"));
            }
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("responseTO"), QStringLiteral("requestTO"),
                                           QStringLiteral("fieldTO")}));
    const soap::TypeInfo& request = *table.rows[1].type;
    EXPECT_EQ(RemClassRegistry().arrayItemName(request, u"fields"), QStringLiteral("fields"));

    const int before = TRemotable::instances();
    std::unique_ptr<TRemotable> req(request.create());
    EXPECT_TRUE(req->storedMembers().empty());
    const soap::TypeInfo& field = *table.rows[3].type;
    TRemotable* f1 = field.create();
    f1->setText(u"key", QStringLiteral("k"));
    req->setObjects(u"fields", {f1, field.create()});
    const QString xml = req->ObjectToSOAP(QStringLiteral("arg0"), QString());
    EXPECT_EQ(xml.count(QStringLiteral("<fields")), 2) << xml.toStdString(); // no wrapper, one per item
    EXPECT_TRUE(xml.contains(QStringLiteral("<key>k</key>"))) << xml.toStdString();
    req.reset();
    EXPECT_EQ(TRemotable::instances(), before);
}

TEST_F(Partners, DocumentCopyLoginHeader)
{
    const auto entry = InvRegistry().interfaceEntry(ctf::WsCopiaSoap);
    ASSERT_EQ(entry->headers.size(), 1u);
    const auto& header = entry->headers.front();
    EXPECT_EQ(header.type, &ctf::t_SoapLogin);
    EXPECT_EQ(header.name, QStringLiteral("SoapLogin"));
    EXPECT_EQ(header.ns, QString::fromLatin1(ctf::kNamespace));
    EXPECT_FALSE(header.required);
    EXPECT_EQ(header.methodType, soap::hmtAll);
    EXPECT_TRUE(ctf::WsCopiaSoap.operation(u"ListarTemplatesDisponiveis")->params.empty());

    std::unique_ptr<TRemotable> login(ctf::t_SoapLogin.create());
    EXPECT_NE(dynamic_cast<soap::TSOAPHeader*>(login.get()), nullptr);
    EXPECT_TRUE(login->storedMembers().empty());
    EXPECT_EQ(RemClassRegistry().xmlNameOf(ctf::t_SoapLogin), QStringLiteral("SoapLogin"));
    EXPECT_EQ(RemClassRegistry().xmlNameOf(*ctf::t_SoapLogin.parent), QStringLiteral("SoapLogin"));

    // The copy parameters always carry their three numbers.
    const soap::TypeInfo& params = *ctf::WsCopiaSoap.operation(u"RecuperarCopia")->params[0].type;
    std::unique_ptr<TRemotable> p(params.create());
    EXPECT_EQ(p->storedMembers().size(), 3u);
    EXPECT_TRUE(p->ObjectToSOAP(QStringLiteral("p"), QString()).contains(QStringLiteral("QtdRegistro")));
    EXPECT_STREQ(params.parent->name, "VO");
}

TEST_F(Partners, EndorsementAndStringServicesKeepTheirParameterNames)
{
    const soap::OperationDecl* averba = atm::ATMWebSvrPortType.operation(u"averbaATM");
    ASSERT_TRUE(averba);
    ASSERT_EQ(averba->params.size(), 49u);
    EXPECT_STREQ(averba->params[0].name, "usuario");
    EXPECT_STREQ(averba->params[33].name, "ValorContainner");
    EXPECT_STREQ(averba->params[48].name, "TipoDeViagem");
    for (const auto& op : atm::ATMWebSvrPortType.operations)
        for (const auto& prm : op.params)
            EXPECT_EQ(prm.kind, Kind::Text) << op.name << "." << prm.name;
    const soap::OperationDecl* mail = atm::ATMWebSvrPortType.operation(u"AddBackMail");
    EXPECT_STREQ(mail->params[9].name, "chaveresp");
    const soap::OperationDecl* xml = safetrace::LeitorCarnesWS.operation(u"xml");
    EXPECT_STREQ(xml->params[0].name, "xml");
    EXPECT_EQ(invoicecare::InvoiceCareServicesSoap.operation(u"ObterListagemNFe")->params[2].kind, Kind::Int);
    EXPECT_EQ(RemClassRegistry().xmlNameOf(*invoicecare::InvoiceCareServicesSoap.operation(u"ObterDadosNFe")->result),
              QStringLiteral("ObterDadosNFeResult"));
    EXPECT_EQ(
        RemClassRegistry().namespaceOf(*invoicecare::InvoiceCareServicesSoap.operation(u"ObterListagemNFe")->result),
        QString::fromLatin1(invoicecare::kNamespace));
}

TEST_F(Partners, PostalCodeAndAddressedInvoiceRecords)
{
    struct Case {
        const soap::InterfaceInfo* intf;
        const char* op;
        QString ns;
        size_t members;
    };
    const Case cases[] = {
        {&cep::ISDMCep, "ConsultaCep", QStringLiteral("urn:ActionWebService"), 6},
        {&mde::ISDM, "ConsultaNotasDestinadas", QStringLiteral("urn:U_ZOR"), 14},
    };
    for (const Case& c : cases) {
        const soap::TypeInfo* array = c.intf->operation(QString::fromLatin1(c.op))->result;
        ASSERT_TRUE(array);
        EXPECT_EQ(RemClassRegistry().namespaceOf(*array), c.ns);
        EXPECT_EQ(RemClassRegistry().namespaceOf(*array->itemType), c.ns);
        std::unique_ptr<TRemotable> record(array->itemType->create());
        EXPECT_EQ(record->storedMembers().size(), c.members); // all written, also when empty
        // The data-provider operations first, the same in both.
        EXPECT_STREQ(c.intf->operations[0].name, "AS_ApplyUpdates");
        EXPECT_STREQ(c.intf->operations[6].name, "AS_Execute");
        EXPECT_EQ(c.intf->operations[6].result, nullptr);
        EXPECT_TRUE(c.intf->operations[3].params.empty());
        EXPECT_EQ(c.intf->operations[1].params[4].kind, Kind::Variant);
    }
    EXPECT_EQ(cep::ISDMCep.operation(u"ConsultaEndereco")->params[5].kind, Kind::Int);
    EXPECT_EQ(mde::ISDM.operation(u"ConsultaNotasDestinadas")->params[2].kind, Kind::Text);
}

// What each operation answers and which way each parameter travels, as the interfaces declare
// them: a plain value, a type, or nothing.
TEST_F(Partners, OperationResultsAndParameterDirections)
{
    using soap::Direction;
    struct Result {
        const soap::InterfaceInfo* intf;
        const char* op;
        std::optional<Kind> kind; // plain result
        const soap::TypeInfo* type; // typed result
    };
    const soap::TypeInfo* dados = invoicecare::InvoiceCareServicesSoap.operation(u"ObterDadosNFe")->result;
    const Result results[] = {
        {&mde::ISDM, "XmlArmazenado", Kind::UnsignedByte, nullptr},
        {&mde::ISDM, "AS_ApplyUpdates", Kind::Variant, nullptr},
        {&cep::ISDMCep, "AS_GetProviderNames", Kind::Variant, nullptr},
        {&cep::ISDMCep, "AS_Execute", std::nullopt, nullptr},
        {&cep::ISDMCep, "ConsultaCep", std::nullopt, cep::ISDMCep.operation(u"ConsultaEndereco")->result},
        {&ctf::WsCopiaSoap, "ListarTemplatesDisponiveis", Kind::Text, nullptr},
        {&ctf::WsCopiaSoap, "RecuperarCopia", Kind::Text, nullptr},
        {&atm::ATMWebSvrPortType, "AddBackMail", Kind::Text, nullptr},
        {&visilog::VisiLog_Rotas_PRO_WSSoap, "getRotasPer", Kind::Text, nullptr},
        {&safetrace::LeitorCarnesWS, "xml", Kind::Text, nullptr},
        {&invoicecare::InvoiceCareServicesSoap, "ObterDadosNFe", std::nullopt, dados},
    };
    for (const Result& r : results) {
        const soap::OperationDecl* op = r.intf->operation(QString::fromLatin1(r.op));
        ASSERT_TRUE(op) << r.op;
        EXPECT_EQ(op->resultKind, r.kind) << r.op;
        EXPECT_EQ(op->result, r.type) << r.op;
        EXPECT_EQ(op->hasResult(), r.kind || r.type) << r.op;
    }
    ASSERT_TRUE(dados);
    EXPECT_EQ(dados->kind, soap::TypeKind::String);
    EXPECT_TRUE(dados->values.empty());

    struct Param {
        const char* op;
        const char* param;
        Direction direction;
    };
    const Param params[] = {
        {"AS_ApplyUpdates", "Delta", Direction::In},       {"AS_ApplyUpdates", "OwnerData", Direction::InOut},
        {"AS_ApplyUpdates", "ErrorCount", Direction::Out}, {"AS_GetRecords", "Params", Direction::InOut},
        {"AS_GetRecords", "RecsOut", Direction::Out},      {"AS_GetParams", "OwnerData", Direction::InOut},
        {"AS_RowRequest", "RequestType", Direction::In},   {"AS_Execute", "Params", Direction::InOut},
        {"XmlArmazenado", "chave", Direction::In},
    };
    for (const soap::InterfaceInfo* intf : {&cep::ISDMCep, &mde::ISDM}) {
        for (const Param& p : params) {
            const soap::OperationDecl* op = intf->operation(QString::fromLatin1(p.op));
            if (!op)
                continue; // XmlArmazenado is the addressed-invoices service's own
            const auto it = std::find_if(op->params.begin(), op->params.end(),
                                         [&](const soap::ParamDecl& d) { return std::string_view(d.name) == p.param; });
            ASSERT_NE(it, op->params.end()) << p.op << "." << p.param;
            EXPECT_EQ(it->direction, p.direction) << intf->name << " " << p.op << "." << p.param;
        }
    }
    EXPECT_EQ(ctf::WsCopiaSoap.operation(u"RecuperarCopia")->params[0].direction, Direction::In);
}

} // namespace
