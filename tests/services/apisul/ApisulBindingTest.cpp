// The trip-monitoring binding, registered twice (production unit first) as the module loads it.
#include "services/apisul/ApisulBinding.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

using namespace fiscal::services;
using apisul::Unit;
using soap::InvRegistry;
using soap::RemClassRegistry;
using soap::Kind;
using soap::TRemotable;

QString ns(const char* dotted) { return namespaceUri(QString::fromLatin1(dotted)); }

const soap::TypeInfo& type(const Unit& unit, const char* name)
{
    for (const TypeRow& r : unit.table.rows)
        if (QLatin1StringView(r.type->name) == QLatin1StringView(name))
            return *r.type;
    ADD_FAILURE() << name;
    return *unit.table.rows[0].type;
}

class Apisul : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        apisul::RegisterApisulLogProd();
        apisul::RegisterApisulLog();
    }
    const Unit& prod = apisul::apisulLogProd();
    const Unit& log = apisul::apisulLog();
};

TEST_F(Apisul, TwoInterfaceEntriesWithOneContract)
{
    EXPECT_STREQ(prod.name, "ApisulLogProd");
    EXPECT_STREQ(log.name, "ApisulLog");
    EXPECT_NE(&prod.table.intf, &log.table.intf);
    for (const Unit* u : {&prod, &log}) {
        const soap::InterfaceInfo& intf = u->table.intf;
        ASSERT_TRUE(InvRegistry().isRegistered(intf)) << u->name;
        EXPECT_STREQ(intf.name, "ISMP");
        EXPECT_STREQ(intf.guid, "{5B2B023F-CFF0-626F-907F-6461A5C8AB92}");
        EXPECT_EQ(InvRegistry().invokeOptions(intf),
                  soap::ioDocument | soap::ioHasNamespace | soap::ioHasDefaultSOAPAction);
        EXPECT_EQ(InvRegistry().soapAction(intf, QStringLiteral("InsereSMP")),
                  serviceNamespace() + QStringLiteral("ISMP/InsereSMP"));
        EXPECT_EQ(InvRegistry().methodCount(intf), 12);
        EXPECT_EQ(InvRegistry().paramCount(intf), 23);
        ASSERT_TRUE(InvRegistry().interfaceEntry(intf));
        EXPECT_EQ(InvRegistry().interfaceEntry(intf)->unitName, QLatin1StringView(u->name));
    }
    // The production unit registers first.
    EXPECT_EQ(InvRegistry().interfaceByName(u"ISMP"), &prod.table.intf);
}

TEST_F(Apisul, ParameterAndReturnRegistrations)
{
    struct Case {
        const char* op;
        const char* param;
        QString attributes; // empty: not registered
    };
    const Case cases[] = {
        {"InsereSMP", "token", {}},
        {"InsereSMP", "smp", soap::namespaceAttribute(ns("ApisulLog.Integracao.Modelo"))},
        {"BuscaSMP", "buscaSMPModeloIntegracao", soap::namespaceAttribute(ns("ApisulLog.Integracao.Modelo.Chamada"))},
        {"InserePontoSMP", "listPontoSMP",
         QStringLiteral("[Namespace=\"%1\", ArrayItemName=\"SMPPontoModeloIntegracao\"]")
             .arg(ns("ApisulLog.Integracao.Modelo"))},
        {"InserePontoSMP", "idSMP", {}},
        {"AtualizaPreSMPCarregamento", "preSMPModeloIntegracao",
         soap::namespaceAttribute(ns("ApisulLog.Integracao.Modelo"))},
        {"InserePreSMP", "preSMP", soap::namespaceAttribute(ns("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"))},
        {"InserePreSMP", "InserePreSMPResult",
         soap::namespaceAttribute(ns("ApisulLog.Negocio.Integracao.Modelo.Retorno"))},
        {"BuscaListaSMP", "BuscaListaSMPResult", soap::namespaceAttribute(ns("ApisulLog.Integracao.Modelo.Retorno"))},
        {"BuscaTipoCarga", "BuscaTipoCargaResult", soap::namespaceAttribute(ns("ApisulLog.Integracao.Modelo.Retorno"))},
    };
    for (const Unit* u : {&prod, &log}) {
        for (const Case& c : cases) {
            const auto info =
                InvRegistry().paramInfo(u->table.intf, QString::fromLatin1(c.op), QString::fromLatin1(c.param));
            ASSERT_EQ(info.has_value(), !c.attributes.isEmpty()) << c.op << "." << c.param;
            if (!info)
                continue;
            EXPECT_EQ(info->attributes, c.attributes) << c.op << "." << c.param;
            EXPECT_EQ(info->flags, soap::Nillable);
        }
        // BuscaListaSMP: the operation and its return element only.
        const auto entry = InvRegistry().interfaceEntry(u->table.intf);
        EXPECT_EQ(std::count_if(entry->params.begin(), entry->params.end(),
                                [](const auto& p) { return p.method == QStringLiteral("BuscaListaSMP"); }),
                  1);
        EXPECT_EQ(entry->methods.front().returnAttributes, QStringLiteral("[ReturnName=\"InsereSMPResult\"]"));
    }
}

TEST_F(Apisul, EachUnitRegistersItsOwnCopyOfEveryType)
{
    for (const Unit* u : {&prod, &log}) {
        int arrays = 0, classes = 0;
        for (const auto& e : RemClassRegistry().entries()) {
            if (std::none_of(u->table.rows.begin(), u->table.rows.end(),
                             [&](const TypeRow& r) { return r.type == e.type; }))
                continue;
            (e.isClass ? classes : arrays)++;
        }
        EXPECT_EQ(arrays, 19) << u->name;
        EXPECT_EQ(classes, 88) << u->name; // 44 data-contract classes and their element classes
        int props = 0;
        for (const auto& p : RemClassRegistry().propEntries())
            props += std::any_of(u->table.rows.begin(), u->table.rows.end(),
                                 [&](const TypeRow& r) { return r.type == p.type; });
        EXPECT_EQ(props, 29) << u->name;
    }
    const soap::TypeInfo& a = type(prod, "SMPModeloIntegracao2");
    const soap::TypeInfo& b = type(log, "SMPModeloIntegracao2");
    EXPECT_NE(&a, &b);
    EXPECT_EQ(RemClassRegistry().xmlNameOf(a), RemClassRegistry().xmlNameOf(b));
    EXPECT_EQ(RemClassRegistry().namespaceOf(a), ns("ApisulLog.Integracao.Modelo"));
    EXPECT_EQ(RemClassRegistry().arrayItemName(b, u"Pontos"), QStringLiteral("SMPPontoModeloIntegracao"));
    // The element class travels under the XML name without an external name.
    const auto element = RemClassRegistry().entry(type(log, "SMPModeloIntegracao"));
    ASSERT_TRUE(element);
    EXPECT_TRUE(element->externalName.isEmpty());
    EXPECT_EQ(element->name, QStringLiteral("SMPModeloIntegracao"));
}

TEST_F(Apisul, DerivedMessagesCarryTheirBaseMembersFirst)
{
    std::unique_ptr<TRemotable> r(type(prod, "RetornoInsereSMP2").create());
    std::vector<std::string> names;
    for (const soap::MemberInfo* m : r->members())
        names.emplace_back(m->name);
    const std::vector<std::string> expected = {"MensagensErro", "TransacaoOk", "MensagensAviso", "MensagensSucesso",
                                               "AnoSMP",        "IdSMP",       "NumeroSMP"};
    EXPECT_EQ(names, expected);
    // Item names of inherited members are found through the base.
    EXPECT_EQ(RemClassRegistry().arrayItemName(type(prod, "RetornoInsereSMP2"), u"MensagensErro"),
              QStringLiteral("RetornoMensagem"));
    std::unique_ptr<TRemotable> point(type(prod, "SMPPontoReprogramacaoModeloIntegracao2").create());
    EXPECT_STREQ(point->members().back()->name, "StatusPonto");
    EXPECT_EQ(point->members().size(), 24u);
    // An element-class object has exactly the members of its data-contract class.
    std::unique_ptr<TRemotable> smp(type(prod, "SMPModeloIntegracao").create());
    EXPECT_EQ(smp->members().size(), 20u);
}

// Years and kinds of operation are 16-bit signed, kinds of point and document 8-bit unsigned: a
// setter takes the whole range and refuses a value outside it, leaving the member absent.
TEST_F(Apisul, ShortAndUnsignedByteMembersKeepTheirRange)
{
    struct Case {
        const char* cls;
        const char* member;
        Kind kind;
        int value;
        bool accepted;
    };
    const Case cases[] = {
        {"SMPModeloIntegracao2", "AnoSMP", Kind::Short, 2026, true},
        {"SMPModeloIntegracao2", "AnoSMP", Kind::Short, -32768, true},
        {"SMPModeloIntegracao2", "AnoSMP", Kind::Short, 32767, true},
        {"SMPModeloIntegracao2", "AnoSMP", Kind::Short, 32768, false},
        {"SMPModeloIntegracao2", "IdTipoOperacao", Kind::Short, -32769, false},
        {"SMPPontoModeloIntegracao2", "IdTipoPontoSMP", Kind::UnsignedByte, 0, true},
        {"SMPPontoModeloIntegracao2", "IdTipoPontoSMP", Kind::UnsignedByte, 255, true},
        {"SMPPontoModeloIntegracao2", "IdTipoPontoSMP", Kind::UnsignedByte, 256, false},
        {"SMPPontoModeloIntegracao2", "IdTipoPontoSMP", Kind::UnsignedByte, -1, false},
    };
    for (const Case& c : cases) {
        for (const Unit* u : {&prod, &log}) {
            std::unique_ptr<TRemotable> o(type(*u, c.cls).create());
            const QString name = QString::fromLatin1(c.member);
            ASSERT_EQ(o->member(o->indexOf(name)).kind, c.kind) << c.cls << "." << c.member;
            auto set = [&] {
                if (c.kind == Kind::Short)
                    o->setShort(name, c.value);
                else
                    o->setUnsignedByte(name, c.value);
            };
            // The element carries the class's namespace: "<n1:AnoSMP xmlns:n1=...>2026</n1:AnoSMP>".
            const QRegularExpression element(QStringLiteral("%1[^>]*>%2</").arg(name).arg(c.value));
            if (c.accepted) {
                set();
                EXPECT_TRUE(o->isStored(name)) << c.member << " " << c.value;
                EXPECT_EQ(c.kind == Kind::Short ? int(o->shortValue(name)) : int(o->unsignedByteValue(name)), c.value);
                EXPECT_TRUE(o->ObjectToSOAP(QStringLiteral("o"), QString()).contains(element)) << c.value;
            } else {
                EXPECT_THROW(set(), std::out_of_range) << c.member << " " << c.value;
                EXPECT_FALSE(o->isStored(name)) << c.member << " " << c.value;
            }
        }
    }
    // Plain integers stay 32-bit.
    std::unique_ptr<TRemotable> smp(type(prod, "SMPModeloIntegracao2").create());
    EXPECT_THROW(smp->setInt(u"AnoSMP", 1), std::invalid_argument);
    smp->setInt(u"NumeroSMP", 100000);
    EXPECT_EQ(smp->intValue(u"NumeroSMP"), 100000);
}

TEST_F(Apisul, PresenceAndDestruction)
{
    std::unique_ptr<TRemotable> smp(type(prod, "SMPModeloIntegracao2").create());
    EXPECT_TRUE(smp->storedMembers().empty());
    smp->setShort(u"AnoSMP", 0);
    EXPECT_TRUE(smp->isStored(u"AnoSMP"));
    EXPECT_TRUE(smp->ObjectToSOAP(QStringLiteral("smp"), QString()).contains(QStringLiteral("AnoSMP")));

    const int before = TRemotable::instances();
    const int decimals = soap::TXSDecimal::instances();
    TRemotable* result = type(prod, "RetornoBuscaSMP2").create();
    TRemotable* request = type(prod, "SMPModeloIntegracao2").create();
    TRemotable* ponto = type(prod, "SMPPontoModeloIntegracao2").create();
    TRemotable* carga = type(prod, "SMPPontoCargaModeloIntegracao2").create();
    carga->setDecimal(u"ValorCarga", new soap::TXSDecimal(QStringLiteral("10.5")));
    ponto->setObjects(u"Cargas", {carga});
    ponto->setObjects(u"Coordenadas", {type(prod, "Coordenada2").create()});
    TRemotable* documento = type(prod, "SMPPontoDocumentoSMPModeloIntegracao2").create();
    documento->setObjects(u"ListDocumentoSMP", {type(prod, "SMPPontoDocumentoSMPModeloIntegracao2").create()});
    ponto->setObjects(u"Documentos", {documento});
    request->setObjects(u"Pontos", {ponto});
    result->setObject(u"SMP", request);
    result->setObjects(u"MensagensErro", {type(prod, "RetornoMensagem2").create()});
    EXPECT_EQ(TRemotable::instances(), before + 8);
    delete result;
    EXPECT_EQ(TRemotable::instances(), before);
    EXPECT_EQ(soap::TXSDecimal::instances(), decimals);
}

} // namespace
