// The fleet-tracking and delivery binding as the module registers it at load.
#include "services/ravex/RavexBinding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace fiscal::services;
using namespace fiscal::services::ravex;
using soap::InvRegistry;
using soap::Kind;
using soap::RemClassRegistry;
using soap::TRemotable;

const soap::TypeInfo& type(const char* name)
{
    for (const TypeRow& r : ravexBinding().rows)
        if (QLatin1StringView(r.type->name) == QLatin1StringView(name))
            return *r.type;
    ADD_FAILURE() << name;
    return *ravexBinding().rows[0].type;
}

const soap::MemberInfo* member(const soap::TypeInfo& t, const char* name)
{
    for (const soap::MemberInfo& m : t.members)
        if (QLatin1StringView(m.name) == QLatin1StringView(name))
            return &m;
    return nullptr;
}

class Ravex : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterRavex(); }
};

TEST_F(Ravex, ThreeInterfacesWithoutOperationRegistrations)
{
    const QString ns = QString::fromLatin1(kNamespace);
    struct Case {
        const soap::InterfaceInfo* intf;
        soap::InvokeOptions options;
        QString action;
        size_t operations;
    };
    const Case cases[] = {
        {&SiviraFullWebServiceSoap, soap::ioDocument | soap::ioHasNamespace | soap::ioHasDefaultSOAPAction,
         ns + QStringLiteral("/Autenticar"), 27},
        {&SiviraFullWebServiceHttpGet, soap::ioHasNamespace | soap::ioHasDefaultSOAPAction, QString(), 11},
        {&SiviraFullWebServiceHttpPost, soap::ioHasNamespace | soap::ioHasDefaultSOAPAction, QString(), 11},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(InvRegistry().isRegistered(*c.intf)) << c.intf->name;
        EXPECT_EQ(InvRegistry().namespaceOf(*c.intf), ns);
        EXPECT_EQ(InvRegistry().interfaceEntry(*c.intf)->wsdlEncoding, QStringLiteral("utf-8"));
        EXPECT_EQ(InvRegistry().invokeOptions(*c.intf), c.options) << c.intf->name;
        EXPECT_EQ(InvRegistry().soapAction(*c.intf, QStringLiteral("Autenticar")), c.action) << c.intf->name;
        EXPECT_EQ(c.intf->operations.size(), c.operations);
        EXPECT_EQ(InvRegistry().methodCount(*c.intf), 0);
        EXPECT_EQ(InvRegistry().paramCount(*c.intf), 0);
        const soap::OperationDecl* log = c.intf->operation(u"GravarLog");
        ASSERT_TRUE(log);
        EXPECT_EQ(log->result, nullptr);
    }
    // The HTTP interfaces take every parameter as text; the SOAP one keeps the types.
    const soap::OperationDecl* http = SiviraFullWebServiceHttpGet.operation(u"sgrRetornaReservasCliente");
    const soap::OperationDecl* soapOp = SiviraFullWebServiceSoap.operation(u"sgrRetornaReservasCliente");
    ASSERT_EQ(http->params.size(), 6u);
    for (const auto& p : http->params)
        EXPECT_EQ(p.kind, Kind::Text) << p.name;
    EXPECT_EQ(soapOp->params[3].kind, Kind::Int);
    EXPECT_EQ(soapOp->params[4].kind, Kind::DateTime);
    EXPECT_EQ(soapOp->result, &type("sgrRetornaReservasClienteResult2"));
    EXPECT_EQ(http->result, &type("sgrRetornaReservasClienteResult"));
    EXPECT_EQ(SiviraFullWebServiceSoap.operation(u"RetornarNFsEntregues")->params.size(), 5u);
    EXPECT_EQ(SiviraFullWebServiceSoap.operation(u"ImportarGerente")->params[2].type, &type("Pessoa"));
}

TEST_F(Ravex, TypesInTheirOrderWithSixItemNames)
{
    std::vector<soap::RemotableTypeRegistry::TypeEntry> entries;
    for (const auto& e : RemClassRegistry().entries())
        if (std::any_of(ravexBinding().rows.begin(), ravexBinding().rows.end(),
                        [&](const TypeRow& r) { return r.type == e.type; }))
            entries.push_back(e);
    ASSERT_EQ(entries.size(), 51u); // 35 classes and 16 arrays
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.isClass; }), 35);
    auto at = [&](const char* name) {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const auto& e) { return e.name == QLatin1StringView(name); }) -
               entries.begin();
    };
    EXPECT_EQ(at("sgrRetornaReservasClienteResult2"), 0);
    EXPECT_EQ(entries[0].xmlName(), QStringLiteral("sgrRetornaReservasClienteResult"));
    // Shared XML names: the "2" first, except the two datasets.
    for (auto [first, second] :
         {std::pair{"Retorno2", "Retorno"}, std::pair{"ArrayOfAnomalia2", "ArrayOfAnomalia"},
          std::pair{"ArrayOfNotaEntregue2", "ArrayOfNotaEntregue"}, std::pair{"ReturnDataset", "ReturnDataset2"}}) {
        EXPECT_LT(at(first), at(second)) << first;
        EXPECT_EQ(entries[size_t(at(first))].xmlName(), entries[size_t(at(second))].xmlName()) << first;
        EXPECT_EQ(entries[size_t(at(first))].ns, QString::fromLatin1(kNamespace));
    }
    EXPECT_TRUE(entries[size_t(at("Viagem"))].externalName.isEmpty() ||
                entries[size_t(at("Viagem"))].externalName == u"Viagem");
    EXPECT_EQ(entries.back().name, QStringLiteral("Produto"));

    std::vector<std::pair<QString, QString>> items;
    for (const auto& p : RemClassRegistry().propEntries())
        if (std::any_of(ravexBinding().rows.begin(), ravexBinding().rows.end(),
                        [&](const TypeRow& r) { return r.type == p.type; }))
            items.emplace_back(QLatin1StringView(p.type->name) + u'.' + p.member,
                               *soap::attributeValue(p.externalText, u"ArrayItemName"));
    const std::vector<std::pair<QString, QString>> expected = {
        {QStringLiteral("sgrRetornaReservasCliente.Table"), QStringLiteral("Table1")},
        {QStringLiteral("programacao.destinatarios"), QStringLiteral("DestinatarioProgramacao")},
        {QStringLiteral("Anomalia.ItensDevolvidos"), QStringLiteral("ItemAnomalia")},
        {QStringLiteral("RoteiroViagem.Coordenadas"), QStringLiteral("CoordenadaRoteiro")},
        {QStringLiteral("ViagemPlanejada.Entregas"), QStringLiteral("EntregaPlanejada")},
        {QStringLiteral("RetornoDevolucao.ItensDevolvidos"), QStringLiteral("ItemDevolucao")},
    };
    EXPECT_EQ(items, expected);
    EXPECT_TRUE(RemClassRegistry().arrayItemName(type("Viagem"), u"Entregas").isEmpty());
}

TEST_F(Ravex, MembersAndTheirFlags)
{
    int optional = 0;
    for (const TypeRow& r : ravexBinding().rows)
        if (r.kind == RowKind::Class)
            for (const soap::MemberInfo& m : r.type->members)
                optional += (m.flags & soap::Optional) ? 1 : 0;
    EXPECT_EQ(optional, 200);
    struct Case {
        const char* cls;
        const char* member;
        Kind kind;
        soap::Flags flags;
    };
    const Case cases[] = {
        {"CoordenadaRoteiro", "Orderm", Kind::Int, soap::NoFlags},
        {"CoordenadaRoteiro", "Latitude", Kind::Decimal, soap::NoFlags},
        {"ItemDevolucao", "CubagemDevolida", Kind::Decimal, soap::Nillable},
        {"Viagem", "IdCliente", Kind::Int, soap::Nillable},
        {"Viagem", "Peso", Kind::Decimal, soap::Nillable},
        {"Viagem", "Origem", Kind::Text, soap::Optional},
        {"Viagem", "Entregas", Kind::Array, soap::Optional},
        {"ReturnDataset", "schema", Kind::Xml, soap::Ref},
        {"ReturnDataset2", "schema", Kind::Xml, soap::Ref},
        {"Table1", "DTULTPOS", Kind::DateTime, soap::NoFlags},
        {"Item", "Sequencia", Kind::UnsignedByte, soap::NoFlags},
        {"Entrega", "Sequencia", Kind::Short, soap::NoFlags},
        {"NotaFiscal", "Sequencia", Kind::Short, soap::NoFlags},
        {"EntregaPlanejada", "Sequencia", Kind::Int, soap::NoFlags},
    };
    for (const Case& c : cases) {
        const soap::MemberInfo* m = member(type(c.cls), c.member);
        ASSERT_TRUE(m) << c.cls << "." << c.member;
        EXPECT_EQ(m->kind, c.kind) << c.cls << "." << c.member;
        EXPECT_EQ(m->flags, c.flags) << c.cls << "." << c.member;
    }
    EXPECT_FALSE(member(type("CoordenadaRoteiro"), "Ordem"));
    // Table1 has no fifth programme control number.
    EXPECT_FALSE(member(type("Table1"), "NRCONTROLEPROGRAMACAO5"));
    EXPECT_TRUE(member(type("Table1"), "NRCONTROLEPROGRAMACAO6"));
}

TEST_F(Ravex, WritingAndDestruction)
{
    // A new trip writes its required and nillable members only.
    std::unique_ptr<TRemotable> viagem(type("Viagem").create());
    for (const soap::MemberInfo* m : viagem->storedMembers())
        EXPECT_FALSE(m->flags & soap::Optional) << m->name;
    EXPECT_FALSE(viagem->isStored(u"Origem"));
    EXPECT_TRUE(viagem->isStored(u"IdCliente"));

    const int before = TRemotable::instances();
    TRemotable* trip = type("Viagem").create();
    TRemotable* entrega = type("Entrega").create();
    TRemotable* nota = type("NotaFiscal").create();
    nota->setObjects(u"Itens", {type("Item").create(), type("Item").create()});
    entrega->setObjects(u"NotasFiscais", {nota});
    trip->setObjects(u"Entregas", {entrega});
    EXPECT_EQ(TRemotable::instances(), before + 5);
    delete trip;
    EXPECT_EQ(TRemotable::instances(), before);

    std::unique_ptr<TRemotable> dataset(type("ReturnDataset").create());
    EXPECT_FALSE(dataset->xml(u"schema"));
    auto doc = std::make_shared<soap::XMLDocument>();
    dataset->setXml(u"schema", doc);
    EXPECT_EQ(doc.use_count(), 2);
    dataset.reset();
    EXPECT_EQ(doc.use_count(), 1);
}

} // namespace
