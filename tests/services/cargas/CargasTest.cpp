#include "services/cargas/Cargas.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QXmlStreamReader>

#include <array>
#include <cstring>
#include <map>
#include <memory>

using namespace fiscal::services::cargas;
using soap::Flags;
using soap::InvRegistry;
using soap::Kind;
using soap::RemClassRegistry;
using soap::TypeKind;

QT_BEGIN_NAMESPACE
// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

const soap::Flags O = soap::Optional, N = soap::Nillable;

QString carga(const char* path) { return contractNamespace(path); }

// (namespace, text) of every element of the given local name.
std::vector<std::pair<QString, QString>> leaves(const QString& xml, QStringView name)
{
    std::vector<std::pair<QString, QString>> out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == name) {
            const QString ns = r.namespaceUri().toString();
            out.emplace_back(ns, r.readElementText());
        }
    }
    return out;
}

class CargasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerCargas(); }
};

// ---- interface, actions, operations and parameters

TEST_F(CargasTest, TheInterfaceIsDocumentStyleWithItsNamespaceAndDefaultAction)
{
    const auto entry = InvRegistry().interfaceEntry(ICargas);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->ns, ServiceTargetNamespace);
    EXPECT_TRUE(ServiceTargetNamespace.endsWith('/'));
    EXPECT_EQ(entry->wsdlEncoding, "utf-8");
    EXPECT_EQ(entry->documentation, QString());
    EXPECT_EQ(entry->externalName, QString());
    EXPECT_EQ(InvRegistry().invokeOptions(ICargas),
              soap::InvokeOptions(soap::ioDocument | soap::ioHasNamespace | soap::ioHasDefaultSOAPAction));
    EXPECT_EQ(InvRegistry().interfaceByName(u"ICargas"), &ICargas);
}

TEST_F(CargasTest, SoapActionsSpellTheOperationExactly)
{
    for (const char* op : {"AtualizarPLPeObejtoPostalCorreios", "BuscaTiposDeOperacao", "InformarSinitroAvariaCarga",
                           "GerarEncaixeRetira", "AtualizarPrevisaoEntrega"})
        EXPECT_EQ(InvRegistry().soapAction(ICargas, QString::fromLatin1(op)),
                  ServiceTargetNamespace + "ICargas/" + QString::fromLatin1(op));
}

TEST_F(CargasTest, OneHundredAndOneOperationsInInterfaceOrderEachWithItsResultElement)
{
    ASSERT_EQ(ICargas.operations.size(), 101u);
    EXPECT_EQ(InvRegistry().methodCount(ICargas), 101);
    // Positions from the interface's numbering.
    const std::pair<int, const char*> positions[] = {{1, "GerarEncaixeRetira"}, {2, "AtualizarPLPeObejtoPostalCorreios"},
                                                     {17, "InformarSeparacaoMercadoria"}, {20, "BuscarCargasPorTransportador"},
                                                     {24, "BuscaTiposDeOperacao"}, {49, "AverbarCarga"},
                                                     {97, "BuscarCargaPorTransportador"}, {101, "AtualizarPrevisaoEntrega"}};
    for (auto [no, name] : positions)
        EXPECT_STREQ(ICargas.operations[size_t(no - 1)].name, name);

    QSet<QString> names;
    const QString resultNs = carga("DAV.WebService");
    for (const soap::OperationDecl& op : ICargas.operations) {
        const QString name = QString::fromLatin1(op.name);
        names.insert(name);
        const auto m = InvRegistry().methodInfo(ICargas, name);
        ASSERT_TRUE(m.has_value()) << op.name;
        EXPECT_EQ(m->externalName, QString());
        EXPECT_EQ(m->flags, Flags(5)) << op.name;
        EXPECT_EQ(soap::attributeValue(m->returnAttributes, u"ReturnName"), name + "Result");
        EXPECT_EQ(InvRegistry().paramNamespace(ICargas, name, name + "Result"), resultNs) << op.name;
        EXPECT_EQ(InvRegistry().paramFlags(ICargas, name, name + "Result"), Flags(N)) << op.name;
        // Every result is a wrapper of the result namespace.
        ASSERT_NE(op.result, nullptr);
        EXPECT_EQ(RemClassRegistry().namespaceOf(*op.result), resultNs) << op.name;
    }
    EXPECT_EQ(names.size(), 101);
    EXPECT_EQ(InvRegistry().paramCount(ICargas), 101 + int(cargasParamRecords().size()));
}

TEST_F(CargasTest, ParameterRegistrations)
{
    enum Ns { None, Contract, Arrays };
    struct Case {
        const char* op;
        const char* param;
        bool registered;
        Ns ns;
        const char* path;
        const char* item;
        Flags flags;
    } cases[] = {
        {"AlterarQuantidadeContainerBooking", "numeroBooking", true, None, nullptr, nullptr, N},
        {"AlterarQuantidadeContainerBooking", "novaQuantidade", false, None, nullptr, nullptr, 0},
        {"AtualizarFaixaTemperatura", "faixaInicial", true, None, nullptr, nullptr, N},
        {"AtualizarFaixaTemperatura", "faixaFinal", true, None, nullptr, nullptr, N},
        {"CriarFaixaTemperatura", "faixaInicial", false, None, nullptr, nullptr, 0},
        {"CriarFaixaTemperatura", "faixaFinal", false, None, nullptr, nullptr, 0},
        {"CriarFaixaTemperatura", "codigoIntegracao", true, None, nullptr, nullptr, N},
        {"AverbarCarga", "forma", true, Contract, "Dominio.Enumeradores", nullptr, 0},
        {"AverbarCarga", "novoValorMercadoria", false, None, nullptr, nullptr, 0},
        {"AverbarCarga", "numeroOrgemServico", true, None, nullptr, nullptr, N},
        {"AverbarCarga", "codigoOrdemServico", false, None, nullptr, nullptr, 0},
        {"InformarSeparacaoMercadoria", "separacaoMercadoriaConfirmada", false, None, nullptr, nullptr, 0},
        {"InformarSeparacaoMercadoria", "protocolo", false, None, nullptr, nullptr, 0},
        {"BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares", true, None, nullptr, nullptr, N},
        {"AgruparCargas", "ProtocoloCargas", true, Arrays, nullptr, "int", N},
        {"ConfirmarConsultaAlteracoesPedidosFinalizadas", "protocolosIntegracaoPedido", true, Arrays, nullptr, "int", N},
        {"AtualizarPLPeObejtoPostalCorreios", "postagensCorreios", true, Contract, "Dominio.ObjetosDeValor.WebService.Carga",
         "PostagemCorreios", N},
        {"BuscarDocumentacao", "protocolo", true, Contract, "Dominio.ObjetosDeValor.Embarcador.Documentos", nullptr, N},
        {"BuscarSituacaoCarga", "protocolo", true, Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, N},
        {"GerarEncaixeRetira", "carregamentoIntegracao", true, Contract,
         "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", nullptr, N},
        {"AtualizarStatusPreCarga", "etapas", true, Contract, "Dominio.ObjetosDeValor.WebService.GestaoPatio",
         "AtualizacaoStatusEtapa", N},
    };
    for (const Case& c : cases) {
        const auto p = InvRegistry().paramInfo(ICargas, QString::fromLatin1(c.op), QString::fromLatin1(c.param));
        SCOPED_TRACE(std::string(c.op) + "." + c.param);
        ASSERT_EQ(p.has_value(), c.registered);
        const QString expectedNs = c.ns == Contract ? carga(c.path) : c.ns == Arrays ? ArraysNamespace : QString();
        EXPECT_EQ(InvRegistry().paramNamespace(ICargas, QString::fromLatin1(c.op), QString::fromLatin1(c.param)), expectedNs);
        EXPECT_EQ(InvRegistry().paramFlags(ICargas, QString::fromLatin1(c.op), QString::fromLatin1(c.param)), c.flags);
        if (p) {
            EXPECT_EQ(p->externalName, QString());
            EXPECT_EQ(soap::attributeValue(p->attributes, u"ArrayItemName"),
                      c.item ? std::optional<QString>(QString::fromLatin1(c.item)) : std::nullopt);
        }
    }
}

TEST_F(CargasTest, ParameterShapesFollowTheConventions)
{
    int noParams = 0;
    for (const soap::OperationDecl& op : ICargas.operations) {
        noParams += op.params.empty() ? 1 : 0;
        for (const soap::ParamDecl& p : op.params) {
            const QString opName = QString::fromLatin1(op.name), name = QString::fromLatin1(p.name);
            SCOPED_TRACE((opName + "." + name).toStdString());
            const auto reg = InvRegistry().paramInfo(ICargas, opName, name);
            if (p.kind == Kind::Int) {
                EXPECT_FALSE(reg.has_value()) << "plain integers carry no registration";
            }
            if (p.kind == Kind::Text) {
                ASSERT_TRUE(reg.has_value());
                EXPECT_EQ(reg->flags, Flags(N));
                EXPECT_EQ(reg->attributes, QString()) << "texts have no namespace";
            }
            if (p.type) {
                // The registered namespace of a parameter is the one registered for its type.
                ASSERT_TRUE(reg.has_value());
                EXPECT_EQ(InvRegistry().paramNamespace(ICargas, opName, name), RemClassRegistry().namespaceOf(*p.type));
                EXPECT_EQ(reg->flags, p.kind == Kind::Enumeration ? Flags(0) : Flags(N));
            }
            if (p.kind == Kind::Boolean || p.kind == Kind::Decimal) {
                EXPECT_EQ(reg.has_value(), opName == "BuscarCargasPorTransportadorV2" || opName == "AtualizarFaixaTemperatura");
            }
        }
    }
    EXPECT_EQ(noParams, 4);
    for (const char* op : {"BuscarCargasPorTransportador", "BuscarCargasAgrupadasAguardandoIntegracao",
                           "BuscarCargasCanceladasPorTransportador", "BuscarCargaPedidoDestinado"})
        EXPECT_TRUE(ICargas.operation(QString::fromLatin1(op))->params.empty()) << op;
}

TEST_F(CargasTest, RequestElementsKeepTheirDeclaredOrder)
{
    auto names = [](const char* op) {
        std::vector<std::string> out;
        for (const soap::ParamDecl& p : ICargas.operation(QString::fromLatin1(op))->params)
            out.push_back(p.name);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names("BuscarCargasPendentesIntegracao"),
              (V{"inicio", "limite", "codigoIntegracaoTipoOperacao", "codigoIntegracaoFilial"}));
    EXPECT_EQ(names("AtualizarPedido"), (V{"dadosIntegracao", "protocoloCarga", "protocoloPedido"}));
    EXPECT_EQ(names("AdicionarPedido"), (V{"protocolo", "cargaIntegracao"}));
    EXPECT_EQ(names("AverbarCarga"), (V{"protocoloIntegracaoCarga", "codigoBooking", "numeroBooking", "codigoOrdemServico",
                                        "numeroOrgemServico", "forma", "novoValorMercadoria"}));
    EXPECT_EQ(ICargas.operation(u"BuscarDetalhesValePedagio")->result, &RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2);
    EXPECT_EQ(ICargas.operation(u"ConfirmarIntegracaoCargaTransportador")->result, &RetornoOfstring2);
    EXPECT_EQ(ICargas.operation(u"BuscarDocumentacao")->params[0].type, &Protocolos3);
}

// ---- types

TEST_F(CargasTest, AllTypesAreRegisteredOnce)
{
    auto& r = RemClassRegistry();
    EXPECT_EQ(r.classCount(), 468);
    EXPECT_EQ(r.typeCount(), 180);
    EXPECT_EQ(r.propNameCount(), 117);
    int enums = 0, arrays = 0;
    QSet<QString> names;
    for (const auto& e : r.entries()) {
        names.insert(e.name);
        EXPECT_EQ(e.name, QString::fromLatin1(e.type->name)) << "registered under its own name";
        EXPECT_FALSE(e.scalar);
        EXPECT_EQ(e.multiRef, soap::MultiRefOption::Default);
        enums += e.type->kind == TypeKind::Enumeration ? 1 : 0;
        arrays += e.type->kind == TypeKind::Array ? 1 : 0;
        EXPECT_EQ(e.isClass, e.type->kind == TypeKind::Class);
        EXPECT_TRUE(e.ns == ArraysNamespace || e.ns.startsWith(DataContractNamespaceBase)) << e.name.toStdString();
    }
    EXPECT_EQ(enums, 91);
    EXPECT_EQ(arrays, 89);
    EXPECT_EQ(names.size(), 648) << "class, enumeration and array names are all distinct";
    // Registering again changes nothing.
    registerCargas();
    EXPECT_EQ(r.classCount(), 468);
    EXPECT_EQ(r.propNameCount(), 117);
    EXPECT_EQ(InvRegistry().methodCount(ICargas), 101);
}

TEST_F(CargasTest, EachNamespaceHoldsItsShareOfTheTypes)
{
    struct Case {
        const char* path; // null: the arrays namespace
        int complexTypes;
        int enumerations;
        int arrays;
    } cases[] = {
        {"Dominio.ObjetosDeValor.WebService.Carga", 40, 0, 12},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", 33, 0, 16},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", 30, 0, 17},
        {"DAV.WebService", 38, 0, 0},
        {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", 0, 70, 1},
        {"Dominio.ObjetosDeValor.Embarcador.Pedido", 12, 0, 5},
        {"Dominio.Enumeradores", 0, 20, 0},
        {"Dominio.ObjetosDeValor.Embarcador.Frota", 8, 0, 2},
        {"Dominio.ObjetosDeValor.WebService.CargaCancelamento", 5, 0, 3},
        {"Dominio.ObjetosDeValor.Embarcador.Pessoas", 6, 0, 1},
        {"Dominio.ObjetosDeValor.Embarcador.NFe", 5, 0, 3},
        {"Dominio.ObjetosDeValor.WebService.CTe", 4, 0, 4},
        {"Dominio.ObjetosDeValor.WebService.Pedido", 4, 0, 3},
        {"Dominio.ObjetosDeValor", 5, 0, 1},
        {"Dominio.ObjetosDeValor.WebService", 5, 0, 0},
        {"Dominio.ObjetosDeValor.Embarcador.Frete", 4, 0, 1},
        {"Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", 3, 0, 2},
        {"Dominio.ObjetosDeValor.WebService.Rest", 3, 0, 2},
        {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", 3, 0, 2},
        {"Dominio.ObjetosDeValor.Embarcador.Localidade", 4, 0, 0},
        {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", 3, 0, 2},
        {"Dominio.ObjetosDeValor.Embarcador.Documentos", 2, 0, 2},
        {"Dominio.ObjetosDeValor.WebService.Rest.Unilever", 2, 0, 2},
        {"Dominio.ObjetosDeValor.Embarcador.Financeiro", 3, 0, 0},
        {"Dominio.ObjetosDeValor.Embarcador.Logistica", 2, 0, 1},
        {"Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", 2, 0, 1},
        {"Dominio.ObjetosDeValor.WebService.GestaoPatio", 1, 0, 1},
        {"Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", 1, 0, 1},
        {"Dominio.ObjetosDeValor.CTe", 1, 0, 1},
        {"Dominio.ObjetosDeValor.Embarcador.Produtos", 1, 0, 0},
        {"Dominio.ObjetosDeValor.Embarcador.Filial", 1, 0, 0},
        {"Dominio.ObjetosDeValor.Embarcador.Usuarios", 1, 0, 0},
        {"Dominio.ObjetosDeValor.Embarcador.ICMS", 1, 0, 0},
        {"Dominio.ObjetosDeValor.Embarcador.ISS", 1, 0, 0},
        {"Dominio.ObjetosDeValor.Enumerador", 0, 1, 0},
        {nullptr, 0, 0, 3},
    };
    std::map<QString, std::array<int, 3>> held;
    for (const auto& e : RemClassRegistry().entries()) {
        auto& n = held[e.ns];
        if (e.type->kind == TypeKind::Class)
            n[0] += e.type->parent ? 0 : 1;
        else
            n[e.type->kind == TypeKind::Enumeration ? 1 : 2] += 1;
    }
    EXPECT_EQ(held.size(), 36u);
    for (const Case& c : cases)
        EXPECT_EQ(held[carga(c.path)], (std::array<int, 3>{c.complexTypes, c.enumerations, c.arrays}))
            << (c.path ? c.path : "arrays");
}

TEST_F(CargasTest, EveryXmlTypeNameResolvesToItsComplexTypeClass)
{
    auto& r = RemClassRegistry();
    int complexTypes = 0;
    for (const auto& e : r.entries()) {
        if (!e.isClass || e.type->parent)
            continue;
        ++complexTypes;
        EXPECT_EQ(r.typeOf(e.ns, e.xmlName()), e.type) << e.name.toStdString();
        EXPECT_NE(e.externalName, QString()) << "a complex-type class always bears a number";
    }
    EXPECT_EQ(complexTypes, 234);
    for (const auto& e : r.entries())
        if (e.isClass && e.type->parent) {
            EXPECT_EQ(r.xmlNameOf(*e.type), r.xmlNameOf(*e.type->parent)) << e.name.toStdString();
            EXPECT_EQ(e.ns, r.namespaceOf(*e.type->parent)) << e.name.toStdString();
            EXPECT_TRUE(e.type->members.empty());
        }
}

TEST_F(CargasTest, NameLookupsOfTheNumberedClasses)
{
    auto& r = RemClassRegistry();
    const QString wsCarga = carga("Dominio.ObjetosDeValor.WebService.Carga");
    EXPECT_EQ(r.typeOf(wsCarga, u"BookingPortage"), &BookingPortage2);
    EXPECT_EQ(r.xmlNameOf(BookingPortage2), "BookingPortage");
    EXPECT_EQ(r.xmlNameOf(BookingPortage), "BookingPortage");

    struct Case {
        const char* path;
        const char* xml;
        const soap::TypeInfo* cls;
        const soap::TypeInfo* element;
    } cases[] = {
        {"Dominio.ObjetosDeValor.WebService.Rest.Unilever", "Pedido", &Pedido5, &Pedido},
        {"Dominio.ObjetosDeValor.WebService.Carga", "Pedido", &Pedido7, nullptr},
        {"Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", &Protocolos4, &Protocolos2},
        {"Dominio.ObjetosDeValor.Embarcador.Documentos", "Protocolos", &Protocolos3, nullptr},
        {"Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo", &Veiculo4, &Veiculo2},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida", &UnidadeMedida3, &UnidadeMedida},
        {"Dominio.Enumeradores", "UnidadeMedida", &UnidadeMedida2, nullptr},
        {"DAV.WebService", "RetornoOfboolean", &RetornoOfboolean2, &RetornoOfboolean},
        {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoIntegracao", &TipoIntegracao, nullptr},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfBlocoCarregamento", &ArrayOfBlocoCarregamento2, nullptr},
        {"Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", "ArrayOfBlocoCarregamento", &ArrayOfBlocoCarregamento, nullptr},
        {nullptr, "ArrayOfint", &ArrayOfint, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(r.typeOf(carga(c.path), QString::fromLatin1(c.xml)), c.cls);
        EXPECT_EQ(r.xmlNameOf(*c.cls), c.xml);
        if (c.element) {
            EXPECT_EQ(c.element->parent, c.cls);
            EXPECT_EQ(r.xmlNameOf(*c.element), c.xml);
        }
    }
    // The enumeration and the class of one XML name never meet.
    EXPECT_EQ(r.typeOf(carga("Dominio.Enumeradores"), u"UnidadeMedida")->kind, TypeKind::Enumeration);
    EXPECT_EQ(r.typeOf(carga("Dominio.ObjetosDeValor.Embarcador.CTe"), u"UnidadeMedida")->kind, TypeKind::Class);
}

TEST_F(CargasTest, ItemNamesOfArrayMembersAreFoundOnTheElementClasses)
{
    auto& r = RemClassRegistry();
    EXPECT_EQ(r.arrayItemName(Veiculo4, u"Reboques"), "Veiculo");
    EXPECT_EQ(r.arrayItemName(Veiculo2, u"Reboques"), "Veiculo");
    EXPECT_EQ(r.arrayItemName(CargaIntegracao, u"CNPJsDestinatariosNaoAutorizados"), "string");
    EXPECT_EQ(r.arrayItemName(PaginacaoOfint, u"Itens"), "int");
    // Every array member of every class has its item name, and only array members have one.
    int arrayMembers = 0;
    for (const auto& e : r.entries()) {
        if (!e.isClass)
            continue;
        for (const soap::MemberInfo& m : (e.type->parent ? e.type->parent : e.type)->members) {
            const auto ext = r.externalPropName(*e.type, QString::fromLatin1(m.name));
            EXPECT_EQ(ext.has_value(), m.kind == Kind::Array) << e.name.toStdString() << "." << m.name;
            if (m.kind == Kind::Array && !e.type->parent)
                ++arrayMembers;
        }
    }
    EXPECT_EQ(arrayMembers, 117);
}

TEST_F(CargasTest, ArrayItemsTravelUnderTheirItemTypesXmlName)
{
    struct Case {
        const soap::TypeInfo* array;
        const char* member;
        const soap::TypeInfo* holder;
        const char* item;
    } cases[] = {
        {&ArrayOfContainer, "Containeres", &NotaFiscal5, "Container"},
        {&ArrayOfDiaSemana, "DiasRestricaoEntrega", &CargaIntegracao2, "DiaSemana"},
        {&ArrayOfanyType, "Cidades", &Cliente2, "anyType"},
        {&ArrayOfMotorista2, "Motoristas", &CarregamentoPreCarga2, "Motorista"},
        {&ArrayOfPedido4, "Pedidos", &Carregamento4, "Pedido"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemClassRegistry().arrayItemName(*c.holder, QString::fromLatin1(c.member)), c.item) << c.member;
        const int i = std::unique_ptr<soap::TRemotable>(c.holder->create())->indexOf(QString::fromLatin1(c.member));
        ASSERT_GE(i, 0) << c.member;
        EXPECT_EQ(c.holder->members[size_t(i)].type, c.array) << c.member;
    }
    // Days travel by name, each in an item element of the enumerations' namespace.
    const std::unique_ptr<soap::TRemotable> carga(CargaIntegracao.create());
    carga->setValues(u"DiasRestricaoEntrega", {DiaSemana.ordinal(u"Domingo"), DiaSemana.ordinal(u"Sabado")});
    const QString xml = carga->ObjectToSOAP(QStringLiteral("cargaIntegracao"), ServiceTargetNamespace);
    const QString enumNs = contractNamespace("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
    EXPECT_EQ(leaves(xml, u"DiaSemana"), (std::vector<std::pair<QString, QString>>{{enumNs, "Domingo"}, {enumNs, "Sabado"}}))
        << xml.toStdString();
    EXPECT_EQ(ArrayOfContainer.itemType, &Container2);
    EXPECT_EQ(ArrayOfMotorista2.itemType, &Motorista6);
    EXPECT_EQ(ArrayOfDiaSemana.itemKind, Kind::Enumeration);
    EXPECT_EQ(ArrayOfDiaSemana.itemType, &DiaSemana);
    EXPECT_EQ(ArrayOfanyType.itemKind, Kind::Variant);
    EXPECT_EQ(RemClassRegistry().namespaceOf(ArrayOfanyType), ArraysNamespace);
    EXPECT_EQ(RemClassRegistry().namespaceOf(ArrayOfstring), ArraysNamespace);
}

TEST_F(CargasTest, EnumerationValuesTravelAsWritten)
{
    struct Case {
        const soap::TypeInfo* e;
        size_t count;
        int ordinal;
        const char* value;
    } cases[] = {
        {&TipoContaBanco, 4, 2, "Poupança"},
        {&TipoEmbarcacao, 56, 50, "LançamentoDeLinhas"},
        {&TipoIntegracao, 117, 0, "NaoInformada"},
        {&SituacaoFilial, 9, 0, "SemSitaucao"},
        {&ParametroRateioFormula, 12, 0, "todos"},
        {&TipoComponenteFrete, 13, 2, "PEDAGIO"},
        {&UnidadeMedida2, 7, 6, "M3_ST"},
        {&OrgaoEmissorRG, 17, 16, "SEJUSP"},
        {&FormaAverbacaoCTE, 2, 1, "Provisoria"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.e->values.size(), c.count) << c.e->name;
        EXPECT_EQ(c.e->ordinal(QString::fromUtf8(c.value)), c.ordinal) << c.e->name;
    }
    EXPECT_EQ(TipoTipoSubareaCliente.values.size(), 6u);
}

// ---- contracts

std::vector<std::tuple<std::string, Kind, Flags, const soap::TypeInfo*>> table(const soap::TypeInfo& t)
{
    std::vector<std::tuple<std::string, Kind, Flags, const soap::TypeInfo*>> out;
    for (const soap::MemberInfo& m : t.members)
        out.emplace_back(m.name, m.kind, m.flags, m.type);
    return out;
}
using Row = std::tuple<std::string, Kind, Flags, const soap::TypeInfo*>;
using Table = std::vector<Row>;

TEST_F(CargasTest, MemberTablesAsTheServiceDeclaresThem)
{
    EXPECT_EQ(table(RetornoOfboolean2), (Table{{"CodigoMensagem", Kind::Int, O, nullptr},
                                               {"DataRetorno", Kind::Text, O | N, nullptr},
                                               {"Mensagem", Kind::Text, O | N, nullptr},
                                               {"Objeto", Kind::Boolean, O, nullptr},
                                               {"Status", Kind::Boolean, O, nullptr}}));
    EXPECT_EQ(table(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2)[3],
              (Row{"Objeto", Kind::Enumeration, O, &RetornoSolicitacaoCancelamento}));
    EXPECT_EQ(table(RetornoOfArrayOfstringuHEDJ7Dj2)[3], (Row{"Objeto", Kind::Array, O | N, &ArrayOfstring}));
    EXPECT_EQ(table(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2)[3],
              (Row{"Objeto", Kind::Object, O | N, &PaginacaoOfProtocolosVQbIXuKl2}));
    EXPECT_EQ(table(PaginacaoOfint2),
              (Table{{"Itens", Kind::Array, O | N, &ArrayOfint}, {"NumeroTotalDeRegistro", Kind::Int, O, nullptr}}));
    EXPECT_EQ(table(Protocolos4), (Table{{"Destinatario", Kind::Object, O | N, &Pessoa2},
                                         {"ParametroIdentificacaoCliente", Kind::Text, O | N, nullptr},
                                         {"RastreamentoPedido", Kind::Text, O | N, nullptr},
                                         {"Remetente", Kind::Object, O | N, &Pessoa2},
                                         {"protocoloIntegracaoCarga", Kind::Int, O, nullptr},
                                         {"protocoloIntegracaoPedido", Kind::Int, O, nullptr}}));
    EXPECT_EQ(table(Booking2), (Table{{"ProtocolReferenceIntegration", Kind::Text, N, nullptr},
                                      {"ClientReference", Kind::Text, N, nullptr},
                                      {"Reference", Kind::Text, N, nullptr},
                                      {"ModeOfTransport", Kind::Int, 0, nullptr},
                                      {"TypeOfTransport", Kind::Int, 0, nullptr},
                                      {"Status", Kind::Object, N, &BookingStatus2},
                                      {"Portage", Kind::Object, N, &BookingPortage2},
                                      {"Container", Kind::Object, N, &BookingContainer2}}));
    EXPECT_EQ(table(BookingStatusAir2), (Table{{"StatusCode", Kind::Text, N, nullptr},
                                               {"StatusDateTime", Kind::DateTime, 0, nullptr},
                                               {"UTCTimeDifference", Kind::Text, N, nullptr},
                                               {"StatusLocation", Kind::Text, N, nullptr}}));
    const Table veiculo = table(Veiculo4);
    EXPECT_EQ(veiculo[0], (Row{"Anexos", Kind::Array, O | N, &ArrayOfAnexo}));
    EXPECT_EQ(veiculo[6], (Row{"CapacidadeMaximaTanque", Kind::Decimal, O, nullptr}));
    EXPECT_EQ(veiculo[7], (Row{"CentroResultado", Kind::Object, O | N, &CentroResultado3}));
    EXPECT_EQ(veiculo[37], (Row{"Reboques", Kind::Array, O | N, &ArrayOfVeiculo2}));
    const Table cargaIntegracao = table(CargaIntegracao2);
    EXPECT_EQ(cargaIntegracao.size(), 269u);
    EXPECT_EQ(cargaIntegracao[0], (Row{"AcondicionamentoCarga", Kind::Enumeration, O | N, &AcondicionamentoCarga}));
    EXPECT_EQ(cargaIntegracao[10], (Row{"BlocosCarregamento", Kind::Array, O | N, &ArrayOfBlocoCarregamento2}));
    EXPECT_EQ(cargaIntegracao[13], (Row{"CTes", Kind::Array, O | N, &ArrayOfCTe}));
    EXPECT_EQ(cargaIntegracao[37], (Row{"CubagemTotal", Kind::Decimal, O, nullptr}));
    const Table freteRota = table(FreteRota2);
    const std::vector<std::string> last{std::get<0>(freteRota[freteRota.size() - 3]),
                                        std::get<0>(freteRota[freteRota.size() - 2]), std::get<0>(freteRota.back())};
    EXPECT_EQ(last, (std::vector<std::string>{"rotaSemFrete", "situacao", "tabelas"}));
}

const soap::TypeInfo* const bookingFamily[] = {&Booking2, &BookingStatus2, &BookingStatusMaritme2, &BookingStatusAir2,
                                               &BookingPortage2, &BookingPortageFreight2,
                                               &BookingPortageRoutingInformation2, &BookingPortageCargoDetails2,
                                               &BookingContainer2, &BookingContainerDetails2};

bool inBookingFamily(const soap::TypeInfo* t)
{
    return std::find(std::begin(bookingFamily), std::end(bookingFamily), t) != std::end(bookingFamily);
}

TEST_F(CargasTest, CommonFormMembersAreOptionalAndStandInCharacterOrder)
{
    // The one pair the service itself declares out of character order; its order is kept.
    const std::pair<std::string, std::string> declaredOutOfOrder{"UsuarioERP", "UsuarioDidodovavozev"};
    int commonForm = 0;
    for (const auto& e : RemClassRegistry().entries()) {
        if (!e.isClass || e.type->parent || inBookingFamily(e.type))
            continue;
        ++commonForm;
        const char* previous = nullptr;
        for (const soap::MemberInfo& m : e.type->members) {
            SCOPED_TRACE(std::string(e.type->name) + "." + m.name);
            EXPECT_TRUE(m.flags & O);
            if (m.kind == Kind::Text || m.kind == Kind::Object || m.kind == Kind::Array || m.kind == Kind::Variant) {
                EXPECT_TRUE(m.flags & N) << "always nillable";
            }
            EXPECT_EQ(m.flags & ~(O | N), 0u);
            if (previous && std::pair<std::string, std::string>(previous, m.name) != declaredOutOfOrder) {
                EXPECT_LT(std::strcmp(previous, m.name), 0) << "after " << previous;
            }
            previous = m.name;
        }
    }
    EXPECT_EQ(commonForm, 224);
}

TEST_F(CargasTest, TheBookingFamilyHasNoSpecifiedFlagsAndWritesEverything)
{
    for (const soap::TypeInfo* t : bookingFamily) {
        SCOPED_TRACE(t->name);
        for (const soap::MemberInfo& m : t->members) {
            EXPECT_FALSE(m.hasSpecifiedFlag()) << m.name;
            const bool nillable = m.kind == Kind::Text || m.kind == Kind::Object;
            EXPECT_EQ(m.flags, nillable ? Flags(N) : Flags(0)) << m.name;
        }
        const std::unique_ptr<soap::TRemotable> fresh(t->create());
        EXPECT_EQ(fresh->storedMembers().size(), t->members.size()) << "written although never assigned";
    }
    const std::unique_ptr<soap::TRemotable> booking(Booking.create());
    const QString xml = booking->ObjectToSOAP(QStringLiteral("booking"), ServiceTargetNamespace);
    for (const char* element : {"ProtocolReferenceIntegration", "ModeOfTransport", "TypeOfTransport", "Status", "Container"})
        EXPECT_TRUE(xml.contains(QStringLiteral(":%1").arg(QLatin1StringView(element)))) << element;
}

TEST_F(CargasTest, ANewContractHasEveryFlagDownAndSettersRaiseThem)
{
    const std::unique_ptr<soap::TRemotable> c(CargaIntegracao.create());
    EXPECT_TRUE(c->storedMembers().empty());
    c->setInt(u"CFOP", 0);
    c->setBool(u"AntecipacaoICMS", false);
    c->setText(u"Adicional1", QString());
    EXPECT_EQ(c->storedMembers().size(), 3u);
    for (const char* m : {"CFOP", "AntecipacaoICMS", "Adicional1"})
        EXPECT_TRUE(c->isStored(QString::fromLatin1(m))) << m;

    const std::unique_ptr<soap::TRemotable> vale(ValePedagio2.create());
    EXPECT_EQ(vale->enumValue(u"TipoIntegradora"), TipoIntegracao.ordinal(u"NaoInformada"));

    const std::unique_ptr<soap::TRemotable> r(RetornoOfboolean2.create());
    r->setBool(u"Objeto", false);
    r->setBool(u"Status", false);
    const QString xml = r->ObjectToSOAP(QStringLiteral("AjustarDatasPedidoResult"), ServiceTargetNamespace);
    EXPECT_TRUE(xml.contains(QStringLiteral(">false</n2:Objeto>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("Status"))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("Mensagem"))) << xml.toStdString();
}

TEST_F(CargasTest, DestroyingAContractFreesWhatItOwns)
{
    // Contracts that own objects: object, decimal and date-time members, arrays of contracts.
    int owners = 0;
    for (const auto& e : RemClassRegistry().entries()) {
        if (!e.isClass || e.type->parent)
            continue;
        bool owns = false;
        for (const soap::MemberInfo& m : e.type->members)
            owns = owns || m.kind == Kind::Object || m.kind == Kind::Decimal || m.kind == Kind::DateTime ||
                   (m.kind == Kind::Array && m.type->itemKind == Kind::Object);
        owners += owns ? 1 : 0;
    }
    EXPECT_EQ(owners, 147);

    const int contracts = soap::TRemotable::instances();
    const int decimals = soap::TXSDecimal::instances();
    {
        // Three array items, an object member and a decimal.
        std::unique_ptr<soap::TRemotable> c(CargaIntegracao2.create());
        c->setObjects(u"CTes", {CTe3.create(), CTe3.create(), CTe.create()});
        c->setObject(u"Averbacao", Averbacao2.create());
        c->setDecimal(u"CubagemTotal", new soap::TXSDecimal(QStringLiteral("12.5")));
        c->setTexts(u"ChavesCTes", {QStringLiteral("1"), QStringLiteral("2")});
        EXPECT_EQ(soap::TRemotable::instances(), contracts + 5);
    }
    EXPECT_EQ(soap::TRemotable::instances(), contracts);
    EXPECT_EQ(soap::TXSDecimal::instances(), decimals);
    {
        // Depth first: the wrapper, its page, the page's protocols and what they hold.
        std::unique_ptr<soap::TRemotable> w(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2.create());
        auto* page = PaginacaoOfProtocolosVQbIXuKl2.create();
        auto* p1 = Protocolos4.create();
        p1->setObject(u"Remetente", Pessoa2.create());
        page->setObjects(u"Itens", {p1, Protocolos2.create()});
        w->setObject(u"Objeto", page);
        EXPECT_EQ(soap::TRemotable::instances(), contracts + 5);
    }
    EXPECT_EQ(soap::TRemotable::instances(), contracts);
    {
        // Texts and integers only: nothing but the contracts themselves.
        std::unique_ptr<soap::TRemotable> s(RetornoOfArrayOfstringuHEDJ7Dj2.create());
        s->setTexts(u"Objeto", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        std::unique_ptr<soap::TRemotable> i(PaginacaoOfint2.create());
        i->setValues(u"Itens", {1, 2, 3});
        EXPECT_EQ(soap::TRemotable::instances(), contracts + 2);
    }
    EXPECT_EQ(soap::TRemotable::instances(), contracts);
}

} // namespace
