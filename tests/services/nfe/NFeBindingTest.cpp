// The NF-e binding as the module registers it at load (after the cargo binding), and the
// behaviour of its contract objects.
#include "../support/BindingAsserts.h"

#include "services/nfe/SharedContracts.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>
#include <set>
#include <string_view>

namespace {

using namespace bindingtest;
using fiscal::services::nfe::INFe;
using fiscal::services::nfe::nfeBinding;
using soap::InvRegistry;
using soap::Kind;
using soap::RemClassRegistry;
using soap::TRemotable;

const QString kService = QStringLiteral("http://tempuri.org/");

class NFeBinding : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerDocumentBindings(); }
    const BindingTable& table = nfeBinding();
    const soap::TypeInfo& type(const char* name)
    {
        const soap::TypeInfo* t = typeNamed(table, name);
        EXPECT_NE(t, nullptr) << name;
        return *t;
    }
};

TEST_F(NFeBinding, InterfaceIsDocumentStyleWithOneActionPerOperation)
{
    ASSERT_TRUE(InvRegistry().isRegistered(INFe));
    EXPECT_EQ(InvRegistry().namespaceOf(INFe), kService);
    EXPECT_EQ(InvRegistry().invokeOptions(INFe),
              soap::ioDocument | soap::ioHasNamespace | soap::ioHasDefaultSOAPAction);
    const auto entry = InvRegistry().interfaceEntry(INFe);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->wsdlEncoding, QStringLiteral("utf-8"));
    EXPECT_TRUE(entry->externalName.isEmpty());
    EXPECT_TRUE(entry->headers.empty());
    // Names are never shortened.
    EXPECT_EQ(InvRegistry().soapAction(
                  INFe, QStringLiteral("ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario")),
              kService + QStringLiteral("INFe/ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario"));
    EXPECT_EQ(InvRegistry().methodCount(INFe), 34);
    // 48 parameters and 34 return elements; the 28 integers and decimals stay unregistered.
    EXPECT_EQ(InvRegistry().paramCount(INFe), 82);
    for (const soap::OperationDecl& op : INFe.operations) {
        const QString name = QLatin1StringView(op.name);
        const auto method = InvRegistry().methodInfo(INFe, name);
        ASSERT_TRUE(method) << op.name;
        EXPECT_EQ(method->returnAttributes, QStringLiteral("[ReturnName=\"%1Result\"]").arg(name));
        EXPECT_EQ(method->flags, soap::Optional | soap::Nillable);
        const auto result = InvRegistry().paramInfo(INFe, name, name + QStringLiteral("Result"));
        ASSERT_TRUE(result) << op.name;
        EXPECT_EQ(result->attributes, nsAttr("DAV.WebService"));
        EXPECT_EQ(result->flags, soap::Nillable);
    }
}

TEST_F(NFeBinding, ParameterOptionsFollowTheirType)
{
    struct Case {
        const char* op;
        const char* param;
        bool registered;
        soap::Flags flags;
        QString attributes;
    };
    const QString arrays = nsAttr("@arrays");
    const Case cases[] = {
        {"BuscarNotasFiscaisVinculadas", "protocoloCarga", false, 0, {}},
        {"BuscarNotasFiscaisVinculadas", "chaveCTe", true, soap::Nillable, {}},
        {"EnviarImagemCanhoto", "dataEntregaNotaCliente", true, soap::Nillable, {}},
        {"EnviarImagemCanhoto", "numeroNota", false, 0, {}},
        {"EnviarStreamImagemCanhoto", "imagem", true, soap::NoFlags, nsAttr("@message")},
        {"EnviarXMLNotaFiscal", "arquivo", true, soap::NoFlags, nsAttr("@message")},
        {"ConfirmarRecebimentoCargaAguardandoNotasFiscais", "protocolo", true, soap::Nillable,
         nsAttr("Dominio.ObjetosDeValor.WebService.Carga")},
        {"IntegrarNotasFiscais", "TokensXMLNotasFiscais", true, soap::Nillable,
         nsAttr("Dominio.ObjetosDeValor.Embarcador.NFe") + QStringLiteral("[ArrayItemName=\"TokenNF\"]")},
        {"IntegrarNotasFiscaisComAverbacaoeValePedagio", "Averbacao", true, soap::Nillable,
         nsAttr("Dominio.ObjetosDeValor.Embarcador.Carga")},
        {"IntegrarNotasFiscaisComAverbacaoeValePedagio", "ValePedagio", true, soap::Nillable,
         nsAttr("Dominio.ObjetosDeValor.MDFe")},
        {"IntegrarNotaFiscal", "tokenXML", true, soap::Nillable, nsAttr("Dominio.ObjetosDeValor.Embarcador.NFe")},
        {"IntegrarNotaFiscalPorPedido", "Pedido", true, soap::Nillable,
         nsAttr("Dominio.ObjetosDeValor.WebService.Carga")},
        {"RemoverNotaFiscal", "notaFiscal", true, soap::Nillable, nsAttr("Dominio.ObjetosDeValor.WebService.Carga")},
        {"InformarNotasFiscaisPorNumeroControle", "notasFiscais", true, soap::Nillable,
         nsAttr("Dominio.ObjetosDeValor.Embarcador.NFe") + QStringLiteral("[ArrayItemName=\"NotaFiscal\"]")},
        {"EnviarDigitalizacaoCanhoto", "canhotoIntegracao", true, soap::Nillable,
         nsAttr("Dominio.ObjetosDeValor.Embarcador.NFe")},
        {"EnvioNFeColeta", "taraContainer", false, 0, {}},
        {"EnvioNFeColeta", "listaLacres", true, soap::Nillable, arrays + QStringLiteral("[ArrayItemName=\"string\"]")},
        {"BuscarNotasPorNumeroCarga", "numerosCarga", true, soap::Nillable,
         arrays + QStringLiteral("[ArrayItemName=\"string\"]")},
        {"BuscarNotasPorNumeroCarga", "dataCriacaoCargaInicial", true, soap::Nillable, {}},
        {"VincularNotaFiscal", "listaNotasFiscaisChaves", true, soap::Nillable,
         nsAttr("Dominio.ObjetosDeValor.Embarcador.NFe") + QStringLiteral("[ArrayItemName=\"NotaFiscalChave\"]")},
    };
    for (const Case& c : cases) {
        const auto info = InvRegistry().paramInfo(INFe, QString::fromLatin1(c.op), QString::fromLatin1(c.param));
        ASSERT_EQ(info.has_value(), c.registered) << c.op << "." << c.param;
        if (!info)
            continue;
        EXPECT_EQ(info->flags, c.flags) << c.op << "." << c.param;
        EXPECT_EQ(info->attributes, c.attributes) << c.op << "." << c.param;
        EXPECT_TRUE(info->externalName.isEmpty());
    }
    // A paged result without paging parameters.
    const soap::OperationDecl* op = INFe.operation(u"BuscarNotasPorNumeroCarga");
    ASSERT_TRUE(op);
    EXPECT_EQ(op->params.size(), 6u);
    for (const auto& p : op->params)
        EXPECT_STRNE(p.name, "inicio");
}

TEST_F(NFeBinding, RegistersEachTypeOnceInThreeSteps)
{
    const auto entries = entriesOf(table);
    int enums = 0, arrays = 0, classes = 0, elements = 0;
    std::set<const soap::TypeInfo*> seen;
    std::map<const soap::TypeInfo*, size_t> position;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        EXPECT_TRUE(seen.insert(e.type).second) << e.name.toStdString();
        position[e.type] = i;
        if (!e.isClass)
            (e.type->kind == soap::TypeKind::Enumeration ? enums : arrays)++;
        else
            (e.type->parent ? elements : classes)++;
        EXPECT_FALSE(e.scalar);
        EXPECT_EQ(e.multiRef, soap::MultiRefOption::Default);
    }
    EXPECT_EQ(enums, 50);
    EXPECT_EQ(arrays, 30);
    EXPECT_EQ(classes, 87);
    EXPECT_EQ(elements, 87);
    EXPECT_EQ(propsOf(table).size(), 32u);
    // An element class never comes before its data-contract class.
    for (const Entry& e : entries) {
        if (e.isClass && e.type->parent) {
            EXPECT_LT(position[e.type->parent], position[e.type]) << e.name.toStdString();
        }
    }
    // The first and the last of the registrations.
    ASSERT_EQ(entries.size(), 254u);
    EXPECT_EQ(entries.front().name, QStringLiteral("ArrayOfNotaFiscal"));
    EXPECT_EQ(entries.back().name, QStringLiteral("Viagem"));
    EXPECT_EQ(entries[position[&type("CanhotoNotaFiscal")]].name, QStringLiteral("CanhotoNotaFiscal"));
    EXPECT_EQ(position[&type("CanhotoNotaFiscal")], position[&type("CanhotoNotaFiscal2")] + 1);
    // Delayed element classes: MotoristaContato stands in the third step, well after its class.
    EXPECT_GT(position[&type("MotoristaContato")], position[&type("ModeloVeicular2")]);
}

TEST_F(NFeBinding, NamesAndNamespacesOfTypesThatShareAnXmlName)
{
    struct Case {
        const char* name;
        const char* ns;
        const char* xml;
    };
    const Case cases[] = {
        {"NotaFiscal3", "Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal"},
        {"NotaFiscal", "Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal"},
        {"NotaFiscal4", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal"},
        {"NotaFiscal2", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal"},
        {"Empresa3", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa"},
        {"Empresa4", "Dominio.ObjetosDeValor", "Empresa"},
        {"Empresa2", "Dominio.ObjetosDeValor", "Empresa"},
        {"Protocolos4", "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos"},
        {"ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfNotaFiscal"},
        {"ArrayOfNotaFiscal2", "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfNotaFiscal"},
        {"ValePedagio2", "Dominio.ObjetosDeValor.MDFe", "ValePedagio"},
        {"StreamBody", "@message", "StreamBody"},
        {"ArrayOfstring", "@arrays", "ArrayOfstring"},
        {"UnidadeMedida", "Dominio.Enumeradores", "UnidadeMedida"},
        {"DadosNotaFiscal2", "Dominio.ObjetosDeValor.WebService.NFe", "DadosNotaFiscal"},
    };
    for (const Case& c : cases) {
        const auto entry = RemClassRegistry().entry(type(c.name));
        ASSERT_TRUE(entry) << c.name;
        EXPECT_EQ(entry->ns, ns(c.ns)) << c.name;
        EXPECT_EQ(entry->xmlName(), QLatin1StringView(c.xml)) << c.name;
        EXPECT_EQ(entry->name, QLatin1StringView(c.name)) << c.name;
    }
    EXPECT_EQ(type("StreamBody").itemKind, soap::Kind::UnsignedByte) << "bytes, carried as base64 text";
    // Element classes whose name carries no digit travel under their own name.
    EXPECT_TRUE(RemClassRegistry().entry(type("TokenNF"))->externalName.isEmpty());
    // The NF-e binding's classes are its own, not the cargo binding's, for the same wire type.
    EXPECT_NE(typeIn(table, "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos"),
              RemClassRegistry().typeOf(ns("Dominio.ObjetosDeValor.WebService.Carga"), u"Protocolos"));
}

TEST_F(NFeBinding, OwnMemberTables)
{
    struct M {
        const char* name;
        Kind kind;
        bool nillable;
        const char* typeName; // the binding's class, enumeration or array
    };
    const std::map<std::string, std::vector<M>> tables = {
        {"TokenNF2",
         {{"AverbacaoNF", Kind::Object, true, "Averbacao2"},
          {"TipoNotaFiscalIntegrada", Kind::Enumeration, false, "TipoNotaFiscalIntegrada"},
          {"Token", Kind::Text, true, nullptr}}},
        {"NotaFiscalChave2",
         {{"ChaveNFe", Kind::Text, true, nullptr},
          {"NumeroFatura", Kind::Text, true, nullptr},
          {"Status", Kind::Enumeration, false, "StatusNfe"},
          {"TipoNotaFiscalIntegrada", Kind::Enumeration, false, "TipoNotaFiscalIntegrada"}}},
        {"CanhotoAvulso2",
         {{"DataEmissao", Kind::Text, true, nullptr},
          {"Destinatario", Kind::Object, true, "Pessoa2"},
          {"Numero", Kind::Int, false, nullptr},
          {"PDF", Kind::Text, true, nullptr},
          {"SituacaoCanhoto", Kind::Enumeration, false, "SituacaoCanhoto"}}},
        {"ValePedagio2",
         {{"CNPJFornecedor", Kind::Text, true, nullptr},
          {"CNPJResponsavel", Kind::Text, true, nullptr},
          {"CodigoAgendamentoPorto", Kind::Text, true, nullptr},
          {"NumeroComprovante", Kind::Text, true, nullptr},
          {"QuantidadeEixos", Kind::Int, false, nullptr},
          {"TipoCompra", Kind::Enumeration, true, "TipoCompraValePedagio"},
          {"ValorValePedagio", Kind::Decimal, false, nullptr}}},
        {"RetornoOfCanhotoNotaFiscal6G1AQy_Sx2",
         {{"CodigoMensagem", Kind::Int, false, nullptr},
          {"DataRetorno", Kind::Text, true, nullptr},
          {"Mensagem", Kind::Text, true, nullptr},
          {"Objeto", Kind::Object, true, "CanhotoNotaFiscal2"},
          {"Status", Kind::Boolean, false, nullptr}}},
        {"PaginacaoOfDadosNotaFiscalgj5B5PAD2",
         {{"Itens", Kind::Array, true, "ArrayOfDadosNotaFiscal"},
          {"NumeroTotalDeRegistro", Kind::Int, false, nullptr}}},
    };
    for (const auto& [cls, members] : tables) {
        const soap::TypeInfo& t = type(cls.c_str());
        ASSERT_EQ(t.members.size(), members.size()) << cls;
        for (size_t i = 0; i < members.size(); ++i) {
            const soap::MemberInfo& m = t.members[i];
            EXPECT_STREQ(m.name, members[i].name) << cls;
            EXPECT_EQ(m.kind, members[i].kind) << cls << "." << m.name;
            EXPECT_EQ(m.flags, soap::Optional | (members[i].nillable ? soap::Nillable : 0u)) << cls << "." << m.name;
            const soap::TypeInfo* expected = members[i].typeName ? &type(members[i].typeName) : nullptr;
            EXPECT_EQ(m.type, expected) << cls << "." << m.name;
        }
    }
    EXPECT_EQ(itemNameOf(type("PaginacaoOfCanhotoAvulso6G1AQy_Sx2"), "Itens"), QStringLiteral("CanhotoAvulso"));
    EXPECT_EQ(itemNameOf(type("PaginacaoOfNotaFiscal6G1AQy_Sx2"), "Itens"), QStringLiteral("NotaFiscal"));
    const soap::TypeInfo& status = type("TipoCompraValePedagio");
    ASSERT_EQ(status.values.size(), 4u);
    EXPECT_STREQ(status.values[3], "Cupom");
}

TEST_F(NFeBinding, SharedTypesCarryTheCargoMembersOverTheBindingsOwnTypes)
{
    EXPECT_TRUE(fiscal::services::unresolvedSharedMembers(table).isEmpty())
        << fiscal::services::unresolvedSharedMembers(table).join(u'\n').toStdString();
    // Every member type of every class is the NF-e binding's own declaration.
    for (const TypeRow& row : table.rows) {
        for (const soap::MemberInfo& m : row.type->members) {
            if (m.type) {
                EXPECT_TRUE(belongsTo(table, m.type)) << row.type->name << "." << m.name;
            }
        }
    }
    // Protocolos as the cargo binding declares it.
    const soap::TypeInfo& protocolos = type("Protocolos4");
    const char* names[] = {"Destinatario", "ParametroIdentificacaoCliente", "RastreamentoPedido",
                           "Remetente",    "protocoloIntegracaoCarga",      "protocoloIntegracaoPedido"};
    ASSERT_EQ(protocolos.members.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_STREQ(protocolos.members[i].name, names[i]);
    EXPECT_EQ(protocolos.members[0].type, &type("Pessoa2"));
    EXPECT_EQ(protocolos.members[4].flags, soap::Optional);
    // The two Empresa types, told apart by namespace.
    const soap::TypeInfo& pedido = type("Pedido2");
    ASSERT_TRUE(memberOf(pedido, "EmpresaResponsavel"));
    EXPECT_EQ(memberOf(pedido, "EmpresaResponsavel")->type, &type("Empresa4"));
    EXPECT_EQ(memberOf(pedido, "TransportadoraEmitentePedido")->type, &type("Empresa3"));
    EXPECT_EQ(memberOf(type("Veiculo2"), "Transportador")->type, &type("Empresa3"));
    EXPECT_EQ(memberOf(pedido, "NotasFiscais")->type, &type("ArrayOfNotaFiscal2"));
    EXPECT_EQ(itemNameOf(pedido, "NotasFiscais"), QStringLiteral("NotaFiscal"));
    EXPECT_EQ(itemNameOf(type("TipoOperacao2"), "CNPJsDaOperacao"), QStringLiteral("string"));
    EXPECT_EQ(itemNameOf(type("Veiculo2"), "Reboques"), QStringLiteral("Veiculo"));
    // The element class finds the item names of its data-contract class.
    EXPECT_EQ(itemNameOf(type("Veiculo"), "Reboques"), QStringLiteral("Veiculo"));
    const soap::TypeInfo* unidade = memberOf(type("UnidadeDeMedida2"), "UnidadeMedida")->type;
    ASSERT_EQ(unidade, &type("UnidadeMedida"));
    ASSERT_EQ(unidade->values.size(), 7u);
    EXPECT_STREQ(unidade->values[6], "M3_ST");
}

class NFeContracts : public NFeBinding {
protected:
    TRemotable* make(const char* name) { return type(name).create(); }
    static QString xml(const TRemotable& o) { return o.ObjectToSOAP(QStringLiteral("x"), QString()); }
};

TEST_F(NFeContracts, OnlyMembersWhoseFlagIsRaisedAreWritten)
{
    std::unique_ptr<TRemotable> token(make("TokenNF2"));
    EXPECT_TRUE(token->storedMembers().empty());
    EXPECT_FALSE(xml(*token).contains(QStringLiteral("Token")));
    token->setText(u"Token", QString());
    EXPECT_TRUE(token->isStored(u"Token"));
    EXPECT_TRUE(xml(*token).contains(QStringLiteral("Token")));
    EXPECT_FALSE(xml(*token).contains(QStringLiteral("AverbacaoNF")));

    std::unique_ptr<TRemotable> page(make("PaginacaoOfCanhoto6G1AQy_Sx2"));
    page->setInt(u"NumeroTotalDeRegistro", 0);
    const QString text = xml(*page);
    EXPECT_TRUE(text.contains(QStringLiteral("\">0</"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("NumeroTotalDeRegistro"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Itens")));

    // Array members are wrapped, one item element per entry under the registered item name.
    page->setObjects(u"Itens", {make("Canhoto2"), make("Canhoto2")});
    const QString withItems = xml(*page);
    static const QRegularExpression item(QStringLiteral("<n\\d+:Canhoto "));
    EXPECT_EQ(withItems.count(item), 2) << withItems.toStdString();
    EXPECT_EQ(withItems.count(QStringLiteral("Itens")), 2) << withItems.toStdString(); // open and close

    // An unset enumeration holds its first value and is still left out.
    std::unique_ptr<TRemotable> chave(make("NotaFiscalChave2"));
    EXPECT_EQ(chave->enumValue(u"Status"), 0);
    EXPECT_STREQ(type("StatusNfe").values[0], "Autorizado");
    EXPECT_FALSE(chave->isStored(u"Status"));
    chave->setEnum(u"Status", 0);
    EXPECT_TRUE(xml(*chave).contains(QStringLiteral("Autorizado")));
}

TEST_F(NFeContracts, DestroyingAWrapperFreesTheWholeTree)
{
    const int before = TRemotable::instances();
    TRemotable* wrapper = make("RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2");
    TRemotable* page = make("PaginacaoOfCanhotoAvulso6G1AQy_Sx2");
    soap::ObjectArray items;
    for (int i = 0; i < 3; ++i) {
        TRemotable* stub = make("CanhotoAvulso2");
        stub->setObject(u"Destinatario", make("Pessoa2"));
        items.push_back(stub);
    }
    page->setObjects(u"Itens", items);
    wrapper->setObject(u"Objeto", page);
    EXPECT_EQ(TRemotable::instances(), before + 8);
    delete wrapper;
    EXPECT_EQ(TRemotable::instances(), before);

    // Objects that own nothing free only themselves.
    const int decimals = soap::TXSDecimal::instances();
    for (const char* name : {"NotaFiscalChave2", "CanhotoNotaFiscal2", "DadosNotaFiscal2"}) {
        TRemotable* o = make(name);
        o->setText(QString::fromLatin1(type(name).members[0].name), QStringLiteral("x"));
        delete o;
    }
    EXPECT_EQ(TRemotable::instances(), before);
    TRemotable* vale = make("ValePedagio2");
    vale->setDecimal(u"ValorValePedagio", new soap::TXSDecimal(QStringLiteral("12.50")));
    delete vale;
    EXPECT_EQ(soap::TXSDecimal::instances(), decimals);
}

TEST_F(NFeContracts, ASetterKeepsTheObjectItReplaces)
{
    const int before = TRemotable::instances();
    std::unique_ptr<TRemotable> token(make("TokenNF2"));
    TRemotable* first = make("Averbacao2");
    token->setObject(u"AverbacaoNF", first);
    token->setObject(u"AverbacaoNF", make("Averbacao2"));
    EXPECT_TRUE(token->isStored(u"AverbacaoNF"));
    token.reset();
    EXPECT_EQ(TRemotable::instances(), before + 1); // the replaced one is the caller's
    delete first;
    EXPECT_EQ(TRemotable::instances(), before);
}

// A shared class is never left silently empty or pointing at nothing: a wire type without a
// description, or a member type that the binding does not declare, is reported.
TEST(SharedWireTypes, WhatDoesNotResolveIsReported)
{
    using fiscal::services::buildSharedMembers;
    static soap::TypeInfo pessoa{soap::TypeKind::Class, "Pessoa2"};
    // A binding that declares Pessoa but none of the other member types of Protocolos.
    const fiscal::services::WireTypeLookup lookup = [](std::string_view ns, std::string_view xml,
                                                       soap::TypeKind kind) -> const soap::TypeInfo* {
        return ns == "Dominio.ObjetosDeValor.Embarcador.Pessoas" && xml == "Pessoa" && kind == soap::TypeKind::Class
                   ? &pessoa
                   : nullptr;
    };
    soap::TypeInfo protocolos{soap::TypeKind::Class, "Protocolos9"};
    EXPECT_TRUE(buildSharedMembers(protocolos, "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", lookup).isEmpty());
    ASSERT_EQ(protocolos.members.size(), 6u);
    EXPECT_EQ(protocolos.members[0].type, &pessoa);
    EXPECT_EQ(protocolos.members[3].type, &pessoa);

    // Same XML name in another namespace: another wire type, of which there is no description.
    soap::TypeInfo lost{soap::TypeKind::Class, "Protocolos8"};
    const QStringList none = buildSharedMembers(lost, "Dominio.ObjetosDeValor.Embarcador.Carga", "Protocolos", lookup);
    ASSERT_EQ(none.size(), 1);
    EXPECT_TRUE(none[0].contains(u"Protocolos8")) << none[0].toStdString();
    EXPECT_TRUE(lost.members.empty());

    // Veiculo holds arrays and classes this binding does not declare: each one is named.
    soap::TypeInfo veiculo{soap::TypeKind::Class, "Veiculo9"};
    const QStringList missing = buildSharedMembers(veiculo, "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo", lookup);
    EXPECT_EQ(veiculo.members.size(), 54u);
    int untyped = 0;
    for (const soap::MemberInfo& m : veiculo.members)
        untyped += (m.kind == Kind::Object || m.kind == Kind::Array || m.kind == Kind::Enumeration) && !m.type;
    EXPECT_GT(untyped, 0);
    EXPECT_EQ(missing.size(), untyped);
    EXPECT_TRUE(missing.join(u'\n').contains(QStringLiteral("Veiculo9.Reboques: no type ArrayOfVeiculo")))
        << missing.join(u'\n').toStdString();

    // Recorded errors stay for the module's life, prefixed with the binding's interface.
    fiscal::services::recordRegistrationErrors("ITeste", none);
    EXPECT_TRUE(fiscal::services::registrationErrors().contains(QStringLiteral("ITeste: ") + none[0]));
}

} // namespace
