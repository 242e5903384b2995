// The MDF-e binding as the module registers it at load (after the cargo, NF-e and CT-e
// bindings), and the behaviour of its contract objects.
#include "../support/BindingAsserts.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace bindingtest;
using fiscal::services::mdfe::IMDFe;
using fiscal::services::mdfe::mdfeBinding;
using soap::InvRegistry;
using soap::Kind;
using soap::RemClassRegistry;
using soap::TRemotable;

class MDFeBinding : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerDocumentBindings(); }
    const BindingTable& table = mdfeBinding();
    const soap::TypeInfo& type(const char* name)
    {
        const soap::TypeInfo* t = typeNamed(table, name);
        EXPECT_NE(t, nullptr) << name;
        return *t;
    }
    TRemotable* make(const char* name) { return type(name).create(); }
};

TEST_F(MDFeBinding, OperationsAndParameters)
{
    EXPECT_EQ(InvRegistry().methodCount(IMDFe), 11);
    EXPECT_EQ(InvRegistry().paramCount(IMDFe), 11 + 17);
    EXPECT_EQ(InvRegistry().soapAction(IMDFe, QStringLiteral("BuscarMDFesPorCarga")),
              QStringLiteral("http://tempuri.org/IMDFe/BuscarMDFesPorCarga"));
    EXPECT_NE(InvRegistry().soapAction(IMDFe, QStringLiteral("BuscarMDFes")),
              InvRegistry().soapAction(IMDFe, QStringLiteral("BuscarMDFesPorCarga")));

    struct Case {
        const char* op;
        const char* param;
        bool registered;
        soap::Flags flags;
        QString attributes;
    };
    const Case cases[] = {
        {"BuscarMDFes", "protocoloIntegracaoCarga", false, 0, {}},
        {"BuscarMDFes", "tipoDocumentoRetorno", true, soap::NoFlags,
         nsAttr("Dominio.ObjetosDeValor.Embarcador.Enumeradores")},
        {"BuscarMDFesPorPeriodo", "dataInicial", true, soap::Nillable, {}},
        {"EnviarArquivoXMLMDFe", "arquivo", true, soap::NoFlags, nsAttr("@message")},
        {"SolicitarEmissaoMDFe", "mdfeManual", true, soap::Nillable, nsAttr("Dominio.ObjetosDeValor.WebService.MDFe")},
        {"EnviarMDFeAquaviario", "mdfeAquaviario", true, soap::Nillable,
         nsAttr("Dominio.ObjetosDeValor.WebService.MDFe")},
        {"AtualizarSituacaoMDFeAquaviario", "statusMDFe", true, soap::NoFlags, nsAttr("Dominio.Enumeradores")},
        {"AtualizarSituacaoMDFeAquaviario", "dataEvento", false, 0, {}},
        {"AtualizarSituacaoMDFeAquaviario", "motivo", true, soap::Nillable, {}},
        {"ConsultaStatusMDFePorChaveCTe", "chaveCTe", true, soap::Nillable, {}},
        {"ConsultaStatusMDFePorChaveCTe", "ConsultaStatusMDFePorChaveCTeResult", true, soap::Nillable,
         nsAttr("DAV.WebService")},
    };
    for (const Case& c : cases) {
        const auto info = InvRegistry().paramInfo(IMDFe, QString::fromLatin1(c.op), QString::fromLatin1(c.param));
        ASSERT_EQ(info.has_value(), c.registered) << c.op << "." << c.param;
        if (!info)
            continue;
        EXPECT_EQ(info->flags, c.flags) << c.op << "." << c.param;
        EXPECT_EQ(info->attributes, c.attributes) << c.op << "." << c.param;
    }
    // Registration order within an operation: the parameters, then the return element.
    const auto entry = InvRegistry().interfaceEntry(IMDFe);
    ASSERT_TRUE(entry);
    std::vector<QString> order;
    for (const auto& p : entry->params)
        if (p.method == QStringLiteral("AtualizarSituacaoMDFeAquaviario"))
            order.push_back(p.name);
    const std::vector<QString> expected = {
        QStringLiteral("chaveMDFe"), QStringLiteral("statusMDFe"),
        QStringLiteral("protocolo"), QStringLiteral("mensagemRetornoSefaz"),
        QStringLiteral("motivo"),    QStringLiteral("AtualizarSituacaoMDFeAquaviarioResult")};
    EXPECT_EQ(order, expected);
}

TEST_F(MDFeBinding, TypeRegistrations)
{
    const auto entries = entriesOf(table);
    ASSERT_EQ(entries.size(), 143u);
    struct Row {
        size_t number;
        const char* name;
        const char* ns;
        const char* xml;
    };
    const Row rows[] = {
        {1, "ArrayOfValePedagio", "Dominio.ObjetosDeValor.MDFe", "ArrayOfValePedagio"},
        {26, "ArrayOfstring", "@arrays", "ArrayOfstring"},
        {50, "StreamBody", "@message", "StreamBody"},
        {53, "Empresa3", "Dominio.ObjetosDeValor", "Empresa"},
        {87, "Empresa", "Dominio.ObjetosDeValor", "Empresa"},
        {122, "Empresa4", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa"},
        {123, "Empresa2", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa"},
        {143, "GrupoPessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "GrupoPessoa"},
    };
    for (const Row& r : rows) {
        const Entry& e = entries[r.number - 1];
        EXPECT_EQ(e.name, QLatin1StringView(r.name)) << r.number;
        EXPECT_EQ(e.ns, ns(r.ns)) << r.number;
        EXPECT_EQ(e.xmlName(), QLatin1StringView(r.xml)) << r.number;
    }
    EXPECT_EQ(type("StreamBody").itemKind, soap::Kind::UnsignedByte) << "bytes, carried as base64 text";
    // Item names right after their class, as the registration table gives them.
    struct Items {
        const char* cls;
        std::vector<std::pair<const char*, const char*>> items;
    };
    const Items items[] = {
        {"PaginacaoOfMDFeUBGeyIFJ2", {{"Itens", "MDFe"}}},
        {"MDFe2", {{"ChavesDeCTe", "string"}, {"ProtocolosDeCTe", "int"}}},
        {"MDFeAquaviario2", {{"TerminaisDestino", "TerminalPorto"}, {"TerminaisOrigem", "TerminalPorto"}}},
        {"MDFeManual2",
         {{"ListaCIOT", "CIOT"},
          {"ListaValePedagio", "ValePedagio"},
          {"Motoristas", "Motorista"},
          {"ProtocolosDasCargas", "int"}}},
        {"Veiculo2",
         {{"Anexos", "Anexo"}, {"Equipamentos", "Equipamento"}, {"Motoristas", "Motorista"}, {"Reboques", "Veiculo"}}},
        {"GrupoPessoa2", {{"ModelosVeiculares", "ModeloVeicular"}, {"TiposOperacaoes", "TipoOperacao"}}},
    };
    const auto props = propsOf(table);
    EXPECT_EQ(props.size(), 21u);
    for (const Items& c : items) {
        std::vector<std::pair<QString, QString>> got;
        for (const Prop& p : props)
            if (p.type == &type(c.cls))
                got.emplace_back(p.member, *soap::attributeValue(p.externalText, u"ArrayItemName"));
        ASSERT_EQ(got.size(), c.items.size()) << c.cls;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, QLatin1StringView(c.items[i].first)) << c.cls;
            EXPECT_EQ(got[i].second, QLatin1StringView(c.items[i].second)) << c.cls;
        }
    }
    EXPECT_TRUE(fiscal::services::unresolvedSharedMembers(table).isEmpty())
        << fiscal::services::unresolvedSharedMembers(table).join(u'\n').toStdString();
}

TEST_F(MDFeBinding, MemberTablesAndTheTwoEmpresas)
{
    const soap::TypeInfo& mdfe = type("MDFe2");
    ASSERT_EQ(mdfe.members.size(), 16u);
    EXPECT_EQ(memberOf(mdfe, "TransportadoraEmitente")->type, &type("Empresa4"));
    EXPECT_EQ(memberOf(type("MDFeAquaviario2"), "TransportadoraEmitente")->type, &type("Empresa3"));
    EXPECT_EQ(memberOf(mdfe, "DataEmissao")->kind, Kind::Text);
    EXPECT_EQ(memberOf(mdfe, "DataAutorizacao")->kind, Kind::DateTime);
    EXPECT_EQ(memberOf(mdfe, "DataAutorizacao")->flags, soap::Optional);
    EXPECT_STREQ(type("ProtocoloMDFeManual2").members[0].name, "protocoloMDFeManual");
    EXPECT_EQ(memberOf(type("RetornoOfStatusMDFeCgwIm_SdB2"), "Objeto")->flags, soap::Optional);
    EXPECT_EQ(memberOf(type("RetornoOfStatusMDFeCgwIm_SdB2"), "Objeto")->type, &type("StatusMDFe"));
    EXPECT_EQ(memberOf(type("RetornoOfMDFeUBGeyIFJ2"), "Objeto")->flags, soap::Optional | soap::Nillable);
    const soap::TypeInfo& modal = type("TipoModalMDFe");
    ASSERT_EQ(modal.values.size(), 3u);
    EXPECT_STREQ(modal.values[2], "Aquaviario");
    for (const TypeRow& row : table.rows) {
        for (const soap::MemberInfo& m : row.type->members) {
            EXPECT_TRUE(m.flags & soap::Optional) << row.type->name << "." << m.name;
            if (m.type) {
                EXPECT_TRUE(belongsTo(table, m.type)) << row.type->name << "." << m.name;
            }
        }
    }
}

TEST_F(MDFeBinding, DestructionAndWriting)
{
    const int before = TRemotable::instances();
    const int dates = soap::TXSDateTime::instances();
    TRemotable* wrapper = make("RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2");
    TRemotable* page = make("PaginacaoOfMDFeUBGeyIFJ2");
    soap::ObjectArray items;
    for (int i = 0; i < 2; ++i) {
        TRemotable* m = make("MDFe2");
        m->setDateTime(u"DataAutorizacao", new soap::TXSDateTime(QDateTime::currentDateTime()));
        m->setObject(u"TransportadoraEmitente", make("Empresa4"));
        m->setTexts(u"ChavesDeCTe", {QStringLiteral("k1"), QStringLiteral("k2")});
        m->setValues(u"ProtocolosDeCTe", {7, 8});
        items.push_back(m);
    }
    page->setObjects(u"Itens", items);
    wrapper->setObject(u"Objeto", page);
    const QString xml = items[0]->ObjectToSOAP(QStringLiteral("MDFe"), QString());
    EXPECT_TRUE(xml.contains(QStringLiteral(">k1<")));
    EXPECT_TRUE(xml.contains(QStringLiteral(">7<")));
    EXPECT_FALSE(xml.contains(QStringLiteral("Chave>")) && !xml.contains(QStringLiteral("ChavesDeCTe")));
    delete wrapper;
    EXPECT_EQ(TRemotable::instances(), before);
    EXPECT_EQ(soap::TXSDateTime::instances(), dates);

    TRemotable* aquaviario = make("MDFeAquaviario2");
    aquaviario->setObject(u"MDFe", make("MDFe2"));
    aquaviario->setObjects(u"TerminaisOrigem", {make("TerminalPorto2")});
    aquaviario->setObject(u"Viagem", make("Viagem2"));
    delete aquaviario;
    EXPECT_EQ(TRemotable::instances(), before);

    // The status wrapper's enumeration is written as a value, never as nil.
    std::unique_ptr<TRemotable> status(make("RetornoOfStatusMDFeCgwIm_SdB2"));
    status->setEnum(u"Objeto", 0);
    const QString text = status->ObjectToSOAP(QStringLiteral("r"), QString());
    EXPECT_TRUE(text.contains(QStringLiteral(">Todos<"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("nil")));
}

} // namespace
