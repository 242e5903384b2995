// The CT-e binding as the module registers it at load (after the cargo and NF-e bindings), and
// the behaviour of its contract objects.
#include "../support/BindingAsserts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace bindingtest;
using fiscal::services::cte::cteBinding;
using fiscal::services::cte::ICTe;
using soap::InvRegistry;
using soap::Kind;
using soap::RemClassRegistry;
using soap::TRemotable;

const QString kService = QStringLiteral("http://tempuri.org/");

class CTeBinding : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerDocumentBindings(); }
    const BindingTable& table = cteBinding();
    const soap::TypeInfo& type(const char* name)
    {
        const soap::TypeInfo* t = typeNamed(table, name);
        EXPECT_NE(t, nullptr) << name;
        return *t;
    }
    TRemotable* make(const char* name) { return type(name).create(); }
};

TEST_F(CTeBinding, InterfaceOperationsAndReturnElements)
{
    EXPECT_EQ(InvRegistry().invokeOptions(ICTe),
              soap::ioDocument | soap::ioHasNamespace | soap::ioHasDefaultSOAPAction);
    EXPECT_EQ(InvRegistry().methodCount(ICTe), 42);
    // 68 parameters and 42 return elements: with the interface, its action, its option and the
    // 42 operations, 155 registrations.
    EXPECT_EQ(InvRegistry().paramCount(ICTe), 110);
    // Same parameters, different actions, return elements and results.
    std::set<QString> actions;
    for (const char* op :
         {"BuscarCTes", "BuscarAverbacaoCTes", "BuscarFaturaCTes", "BuscarCTesPorCarga", "BuscarCTesPorOcorrencia"}) {
        const QString name = QLatin1StringView(op);
        actions.insert(InvRegistry().soapAction(ICTe, name));
        EXPECT_EQ(InvRegistry().soapAction(ICTe, name), kService + QStringLiteral("ICTe/") + name);
        EXPECT_EQ(InvRegistry().methodInfo(ICTe, name)->returnAttributes,
                  QStringLiteral("[ReturnName=\"%1Result\"]").arg(name));
        const auto result = InvRegistry().paramInfo(ICTe, name, name + QStringLiteral("Result"));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->attributes, nsAttr("DAV.WebService"));
        EXPECT_EQ(result->flags, soap::Nillable);
    }
    EXPECT_EQ(actions.size(), 5u);
    EXPECT_NE(ICTe.operation(u"BuscarCTes")->result, ICTe.operation(u"BuscarFaturaCTes")->result);
    // Two CTe types: by key the Embarcador one, by protocol the web-service one.
    EXPECT_EQ(RemClassRegistry().entry(*ICTe.operation(u"BuscarCTePorChave")->result)->name,
              QStringLiteral("RetornoOfCTe_S2VakUsz2"));
    EXPECT_EQ(type("RetornoOfCTe_S2VakUsz2").members[3].type, &type("CTe3"));
    EXPECT_EQ(type("RetornoOfCTepIzbOyUQ2").members[3].type, &type("CTe4"));
}

TEST_F(CTeBinding, ParameterOrderAndOptions)
{
    struct Order {
        const char* op;
        std::vector<const char*> params;
    };
    const Order orders[] = {
        {"BuscarTitulosPorPeriodo", {"inicio", "limite", "dataInicial", "dataFinal"}},
        {"BuscarCTesPorPeriodo",
         {"dataInicial", "dataFinal", "tipoDocumentoRetorno", "inicio", "limite", "codigoTipoOperacao", "situacao"}},
        {"BuscarCTesTk", {"protocolo", "tipoDocumentoRetorno", "token", "inicio", "limite"}},
        {"BuscarCTesPorPeriodoTk",
         {"dataInicial", "dataFinal", "tipoDocumentoRetorno", "inicio", "limite", "codigoTipoOperacao", "situacao",
          "token"}},
        {"GerarCCe", {"camposCCe", "protocoloCTe"}},
        {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", {"inicio", "limite"}},
        {"AnularCTe",
         {"protocoloCTe", "dataEventoDesacordo", "valorCTeSustituicao", "cnpjTomador", "observacaoCTeAnulacao",
          "observacaoCTeSustituicao"}},
    };
    for (const Order& o : orders) {
        const soap::OperationDecl* op = ICTe.operation(QString::fromLatin1(o.op));
        ASSERT_TRUE(op) << o.op;
        ASSERT_EQ(op->params.size(), o.params.size()) << o.op;
        for (size_t i = 0; i < o.params.size(); ++i)
            EXPECT_STREQ(op->params[i].name, o.params[i]) << o.op;
    }

    struct Case {
        const char* op;
        const char* param;
        bool registered;
        soap::Flags flags;
        QString attributes;
    };
    const QString enums = nsAttr("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
    const Case cases[] = {
        {"BuscarCTes", "tipoDocumentoRetorno", true, soap::NoFlags, enums},
        {"BuscarCTes", "protocolo", true, soap::Nillable, nsAttr("Dominio.ObjetosDeValor.WebService.Carga")},
        {"BuscarCTes", "inicio", false, 0, {}},
        {"BuscarCTesComplementaresAguardandoIntegracao", "codificarUTF8", true, soap::Nillable, {}},
        {"GerarCCe", "camposCCe", true, soap::Nillable, nsAttr("Dominio.ObjetosDeValor.WebService.CTe")},
        {"QuitarTituloCTe", "valorAcrescimo", false, 0, {}},
        {"QuitarTituloCTe", "valorDesconto", false, 0, {}},
        {"AnularCTe", "valorCTeSustituicao", false, 0, {}},
        {"AnularCTe", "observacaoCTeSustituicao", true, soap::Nillable, {}},
        {"RetornarIntegracaoPagamento", "retornoIntegracaoPagamento", true, soap::Nillable,
         nsAttr("Dominio.ObjetosDeValor.Embarcador.Escrituracao")},
        {"VerificarSituacaoCTe", "chavesCTe", true, soap::Nillable,
         nsAttr("@arrays") + QStringLiteral("[ArrayItemName=\"string\"]")},
        {"IntegrarDadosCTesAnteriores", "Ctes", true, soap::Nillable,
         nsAttr("Dominio.ObjetosDeValor.Embarcador.CTe") + QStringLiteral("[ArrayItemName=\"CTe\"]")},
        {"IntegrarCTesAnteriores", "TokensXMLCtes", true, soap::Nillable,
         nsAttr("Dominio.ObjetosDeValor.Embarcador.CTe") + QStringLiteral("[ArrayItemName=\"TokenCte\"]")},
        {"EnviarArquivoXMLCTe", "arquivo", true, soap::NoFlags, nsAttr("@message")},
        {"EnviarCTe", "cte", true, soap::Nillable, nsAttr("Dominio.ObjetosDeValor.Embarcador.CTe")},
        {"EnviarCTe", "protocoloCarga", false, 0, {}},
        {"IntegrarDadosCTeAnteriores", "dadosCtes", true, soap::Nillable,
         nsAttr("Dominio.ObjetosDeValor.WebService.CTe")},
    };
    for (const Case& c : cases) {
        const auto info = InvRegistry().paramInfo(ICTe, QString::fromLatin1(c.op), QString::fromLatin1(c.param));
        ASSERT_EQ(info.has_value(), c.registered) << c.op << "." << c.param;
        if (!info)
            continue;
        EXPECT_EQ(info->flags, c.flags) << c.op << "." << c.param;
        EXPECT_EQ(info->attributes, c.attributes) << c.op << "." << c.param;
    }
}

TEST_F(CTeBinding, TypeRegistrationsInTheirOrder)
{
    const auto entries = entriesOf(table);
    ASSERT_EQ(entries.size(), 349u);
    int enums = 0, arrays = 0, classes = 0, elements = 0;
    std::map<const soap::TypeInfo*, size_t> position;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        EXPECT_TRUE(position.emplace(e.type, i).second) << e.name.toStdString();
        if (!e.isClass)
            (e.type->kind == soap::TypeKind::Enumeration ? enums : arrays)++;
        else
            (e.type->parent ? elements : classes)++;
    }
    EXPECT_EQ(enums, 62);
    EXPECT_EQ(arrays, 49);
    EXPECT_EQ(classes, 119);
    EXPECT_EQ(elements, 119);
    EXPECT_EQ(propsOf(table).size(), 53u);

    struct Row {
        size_t number; // as numbered from 1
        const char* name;
        const char* ns;
        const char* xml;
    };
    const Row rows[] = {
        {1, "ArrayOfCTeAnterior", "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTeAnterior"},
        {6, "CamposCCe2", "Dominio.ObjetosDeValor.WebService.CTe", "CamposCCe"},
        {13, "CamposCCe", "Dominio.ObjetosDeValor.WebService.CTe", "CamposCCe"},
        {27, "UnidadeMedida2", "Dominio.Enumeradores", "UnidadeMedida"},
        {49, "StreamBody", "@message", "StreamBody"},
        {57, "ArrayOfMotorista2", "Dominio.ObjetosDeValor", "ArrayOfMotorista"},
        {75, "Pais2", "Dominio.ObjetosDeValor.Embarcador.Localidade", "Pais"},
        {142, "Pais", "Dominio.ObjetosDeValor.Embarcador.Localidade", "Pais"},
    };
    for (const Row& r : rows) {
        const Entry& e = entries[r.number - 1];
        EXPECT_EQ(e.name, QLatin1StringView(r.name)) << r.number;
        EXPECT_EQ(e.ns, ns(r.ns)) << r.number;
        EXPECT_EQ(e.xmlName(), QLatin1StringView(r.xml)) << r.number;
    }
    EXPECT_EQ(type("StreamBody").itemKind, soap::Kind::UnsignedByte) << "bytes, carried as base64 text";
    for (const Entry& e : entries) {
        if (e.isClass && e.type->parent) {
            EXPECT_LT(position[e.type->parent], position[e.type]) << e.name.toStdString();
        }
    }
    // The item names of a class follow it at once, before any other registration.
    const auto props = propsOf(table);
    const auto it = std::find_if(props.begin(), props.end(), [&](const Prop& p) { return p.type == &type("CTe3"); });
    ASSERT_NE(it, props.end());
    EXPECT_EQ(std::count_if(props.begin(), props.end(), [&](const Prop& p) { return p.type == &type("CTe3"); }), 11);
}

TEST_F(CTeBinding, OneXmlNameTwoTypes)
{
    struct Case {
        const char* ns;
        const char* xml;
        const char* cls;
        const char* element;
    };
    const Case cases[] = {
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", "CTe3", "CTe"},
        {"Dominio.ObjetosDeValor.WebService.CTe", "CTe", "CTe4", "CTe2"},
        {"Dominio.ObjetosDeValor", "Motorista", "Motorista3", "Motorista"},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista", "Motorista4", "Motorista2"},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao", "Observacao3", "Observacao"},
        {"Dominio.ObjetosDeValor.CTe", "Observacao", "Observacao4", "Observacao2"},
        {"Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "CentroResultado", "CentroResultado3",
         "CentroResultado"},
        {"Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado", "CentroResultado4", "CentroResultado2"},
        {"Dominio.ObjetosDeValor.WebService.CTe", "CTeComplementar", "CTeComplementar3", "CTeComplementar"},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTeComplementar", "CTeComplementar4", "CTeComplementar2"},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida", "UnidadeMedida3", "UnidadeMedida"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typeIn(table, c.ns, c.xml), &type(c.cls)) << c.cls;
        EXPECT_EQ(typeIn(table, c.ns, c.xml, true), &type(c.element)) << c.element;
    }
    EXPECT_EQ(typeIn(table, "Dominio.Enumeradores", "UnidadeMedida"), &type("UnidadeMedida2"));
    // The shared CTeComplementar has the single member of the cargo type.
    ASSERT_EQ(type("CTeComplementar4").members.size(), 1u);
    EXPECT_STREQ(type("CTeComplementar4").members[0].name, "ChaveCTeComplementado");
    // Observations of both CTe types have items "Observacao", each of its own namespace.
    EXPECT_EQ(itemNameOf(type("CTe3"), "ObservacoesContribuinte"), QStringLiteral("Observacao"));
    EXPECT_EQ(itemNameOf(type("CTe3"), "ObservacoesFisco"), QStringLiteral("Observacao"));
    EXPECT_EQ(memberOf(type("CTe3"), "ObservacoesContribuinte")->type->itemType, &type("Observacao3"));
    EXPECT_EQ(memberOf(type("CTe4"), "ObservacoesContribuinte")->type->itemType, &type("Observacao4"));
    EXPECT_EQ(itemNameOf(type("CTe4"), "ProtocolosDePedidos"), QStringLiteral("int"));
    EXPECT_EQ(itemNameOf(type("PaginacaoOfint2"), "Itens"), QStringLiteral("int"));
    EXPECT_EQ(itemNameOf(type("RetornoOfArrayOfSituacaoCTepIzbOyUQ2"), "Objeto"), QStringLiteral("SituacaoCTe"));
    EXPECT_EQ(itemNameOf(type("RetornoOfArrayOfDadosAverbacao_S2VakUsz2"), "Objeto"), QStringLiteral("DadosAverbacao"));
    EXPECT_EQ(itemNameOf(type("CamposCCe2"), "CampoCCe"), QStringLiteral("CampoCCe"));
}

TEST_F(CTeBinding, SharedSetIsClosedAndComplete)
{
    EXPECT_TRUE(fiscal::services::unresolvedSharedMembers(table).isEmpty())
        << fiscal::services::unresolvedSharedMembers(table).join(u'\n').toStdString();
    int sharedTypes = 0, members = 0, nillable = 0, arrayMembers = 0;
    std::set<const soap::TypeInfo*> arrayHolders;
    for (const TypeRow& row : table.rows) {
        for (const soap::MemberInfo& m : row.type->members) {
            if (m.type) {
                EXPECT_TRUE(belongsTo(table, m.type)) << row.type->name << "." << m.name;
            }
        }
        if (!row.sharedMembers)
            continue;
        ++sharedTypes;
        for (const soap::MemberInfo& m : row.type->members) {
            ++members;
            EXPECT_TRUE(m.flags & soap::Optional) << row.type->name << "." << m.name;
            nillable += (m.flags & soap::Nillable) ? 1 : 0;
            if (m.kind == Kind::Array) {
                ++arrayMembers;
                arrayHolders.insert(row.type);
            }
        }
    }
    EXPECT_EQ(sharedTypes, 83);
    EXPECT_EQ(members, 840);
    EXPECT_EQ(nillable, 543);
    EXPECT_EQ(arrayMembers, 41);
    EXPECT_EQ(arrayHolders.size(), 18u);
}

TEST_F(CTeBinding, OwnMembersSpelledAsOnTheWire)
{
    const soap::TypeInfo& dados = type("DadosAverbacao2");
    ASSERT_EQ(dados.members.size(), 23u);
    EXPECT_STREQ(dados.members.back().name, "tentativasIntegracao");
    EXPECT_TRUE(memberOf(dados, "NummeroBooking"));
    EXPECT_FALSE(memberOf(dados, "NumeroBooking"));
    EXPECT_EQ(memberOf(dados, "SeguradoraAverbacao")->type, &type("IntegradoraAverbacao"));
    EXPECT_EQ(memberOf(dados, "Percentual")->flags, soap::Optional | soap::Nillable);
    EXPECT_EQ(memberOf(dados, "Adicional")->flags, soap::Optional);
    EXPECT_EQ(memberOf(dados, "DataRetorno")->kind, Kind::DateTime);
    EXPECT_EQ(memberOf(dados, "CTe")->type, &type("CTe3"));
    const soap::TypeInfo& apolice = type("ApoliceSeguro2");
    EXPECT_EQ(memberOf(apolice, "SeguradoraAverbacao")->type, &type("SeguradoraAverbacao"));
    EXPECT_EQ(memberOf(apolice, "InicioVigencia")->flags, soap::Optional);
    EXPECT_EQ(memberOf(apolice, "DataUltimoAlerta")->flags, soap::Optional | soap::Nillable);
    EXPECT_EQ(memberOf(apolice, "Empresa")->type, &type("Empresa2"));
    EXPECT_TRUE(memberOf(type("RetornoIntegracaoPagamento2"), "ProtolocoIntegracao"));
    EXPECT_EQ(memberOf(type("Faturas2"), "SituacaoFatura")->flags, soap::Optional | soap::Nillable);
    EXPECT_EQ(memberOf(type("FaturasCTe2"), "DataEmissao")->kind, Kind::Text);
    EXPECT_EQ(memberOf(type("CCe2"), "DataEmissao")->kind, Kind::DateTime);

    struct Value {
        const char* enumeration;
        size_t ordinal;
        const char* name;
    };
    const Value values[] = {
        {"SituacaoFatura", 0, "EmAntamento"},  {"StatusTitulo", 2, "Atrazada"},
        {"IntegradoraAverbacao", 2, "Quorum"}, {"SeguradoraAverbacao", 2, "Bradesco"},
        {"TipoDocumentoRetorno", 3, "Todos"},  {"SituacaoCTeSefaz", 17, "AnuladoGerencialmente"},
        {"TipoEmbarcacao", 55, "Psv"},         {"UnidadeMedida2", 6, "M3_ST"},
    };
    for (const Value& v : values) {
        const soap::TypeInfo& e = type(v.enumeration);
        ASSERT_LT(v.ordinal, e.values.size()) << v.enumeration;
        EXPECT_STREQ(e.values[v.ordinal], v.name) << v.enumeration;
    }
    EXPECT_EQ(type("TipoEmbarcacao").values.size(), 56u);
}

TEST_F(CTeBinding, DestructionFreesDownTheTree)
{
    const int before = TRemotable::instances();
    TRemotable* wrapper = make("RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2");
    TRemotable* page = make("PaginacaoOfCTepIzbOyUQ2");
    page->setObjects(u"Itens", {make("CTe4"), make("CTe4")});
    wrapper->setObject(u"Objeto", page);
    delete wrapper;
    EXPECT_EQ(TRemotable::instances(), before);

    TRemotable* dados = make("DadosAverbacao2");
    TRemotable* apolice = make("ApoliceSeguro2");
    TRemotable* seguradora = make("Seguradora2");
    seguradora->setObject(u"ClienteSeguradora", make("Pessoa2"));
    apolice->setObject(u"Seguradora", seguradora);
    apolice->setDateTime(u"InicioVigencia", new soap::TXSDateTime(QDateTime::currentDateTime()));
    dados->setObject(u"ApoliceSeguroAverbacao", apolice);
    const int dates = soap::TXSDateTime::instances();
    delete dados;
    EXPECT_EQ(TRemotable::instances(), before);
    EXPECT_EQ(soap::TXSDateTime::instances(), dates - 1);

    // A page of integers frees no item; a CTe frees its notes, insurances and freight value.
    TRemotable* ints = make("PaginacaoOfint2");
    ints->setValues(u"Itens", {1, 2, 3});
    delete ints;
    TRemotable* cte = make("CTe3");
    cte->setObjects(u"ObservacoesFisco", {make("Observacao3")});
    cte->setObjects(u"Seguros", {make("Seguro2"), make("Seguro2")});
    cte->setObject(u"ValorFrete", make("FreteValor2"));
    delete cte;
    EXPECT_EQ(TRemotable::instances(), before);
}

} // namespace
