#include "soap/Soap.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <memory>

using namespace soap;

QT_BEGIN_NAMESPACE
// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// A small binding of our own: an enumeration, arrays, a parent and child contract, an element
// class, and a class whose members carry no specified flag.
const char* const colourValues[] = {"Vermelho", "Azul", "Poupança"};
const TypeInfo Cor{.kind = TypeKind::Enumeration, .name = "Cor", .values = colourValues};
extern const TypeInfo Item2;
const TypeInfo ArrayOfItem{.kind = TypeKind::Array, .name = "ArrayOfItem", .itemKind = Kind::Object, .itemType = &Item2};
const TypeInfo ArrayOfstring{.kind = TypeKind::Array, .name = "ArrayOfstring", .itemKind = Kind::Text};
const TypeInfo ArrayOfint{.kind = TypeKind::Array, .name = "ArrayOfint", .itemKind = Kind::Int};
const TypeInfo Arquivo{.kind = TypeKind::Array, .name = "Arquivo", .itemKind = Kind::UnsignedByte};

const MemberInfo itemMembers[] = {{"Codigo", Kind::Int, Optional}, {"Nome", Kind::Text, Optional | Nillable}};
const TypeInfo Item2{.kind = TypeKind::Class, .name = "Item2", .members = itemMembers};
const TypeInfo Item{.kind = TypeKind::Class, .name = "Item", .parent = &Item2};

const MemberInfo pedidoMembers[] = {
    {"Anexo", Kind::Array, Optional, &Arquivo},
    {"Ativo", Kind::Boolean, Optional},
    {"Cliente", Kind::Object, Optional, &Item2},
    {"Cor", Kind::Enumeration, Optional, &Cor},
    {"Data", Kind::DateTime, Optional},
    {"Item", Kind::Object, Optional | Nillable, &Item2},
    {"Itens", Kind::Array, Optional | Nillable, &ArrayOfItem},
    {"Numeros", Kind::Array, Optional | Nillable, &ArrayOfint},
    {"Observacao", Kind::Text, Optional | Nillable},
    {"Textos", Kind::Array, Optional | Nillable, &ArrayOfstring},
    {"Total", Kind::Long, Optional},
    {"Valor", Kind::Decimal, Optional | Nillable},
};
const TypeInfo Pedido2{.kind = TypeKind::Class, .name = "Pedido2", .members = pedidoMembers};
const TypeInfo Pedido{.kind = TypeKind::Class, .name = "Pedido", .parent = &Pedido2};

const MemberInfo reservaMembers[] = {{"Numero", Kind::Text, Nillable}, {"Quantidade", Kind::Int, NoFlags}};
const TypeInfo Reserva2{.kind = TypeKind::Class, .name = "Reserva2", .members = reservaMembers};

const OperationDecl ops[] = {{"Enviar", {}, nullptr}, {"Buscar", {}, nullptr}};
const InterfaceInfo IServico{"IServico", "{00000000-0000-0000-0000-000000000001}", ops};

const QString ns = QStringLiteral("urn:teste:Dominio");

class SoapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InvRegistry().clear();
        RemClassRegistry().clear();
        auto& r = RemClassRegistry();
        r.RegisterXSInfo(Cor, ns);
        r.RegisterXSInfo(ArrayOfItem, ns);
        r.RegisterXSInfo(ArrayOfstring, QStringLiteral("urn:arrays"));
        r.RegisterXSInfo(ArrayOfint, QStringLiteral("urn:arrays"));
        r.RegisterXSInfo(Arquivo, QStringLiteral("urn:message"));
        r.RegisterXSClass(Item2, ns, QStringLiteral("Item2"), QStringLiteral("Item"));
        r.RegisterXSClass(Item, ns, QStringLiteral("Item"));
        r.RegisterXSClass(Pedido2, ns, QStringLiteral("Pedido2"), QStringLiteral("Pedido"));
        r.RegisterExternalPropName(Pedido2, QStringLiteral("Itens"), arrayItemNameAttribute(QStringLiteral("Item")));
        r.RegisterExternalPropName(Pedido2, QStringLiteral("Textos"), arrayItemNameAttribute(QStringLiteral("string")));
        r.RegisterExternalPropName(Pedido2, QStringLiteral("Numeros"), arrayItemNameAttribute(QStringLiteral("int")));
        r.RegisterXSClass(Pedido, ns, QStringLiteral("Pedido"));
        r.RegisterXSClass(Reserva2, ns, QStringLiteral("Reserva2"), QStringLiteral("Reserva"));
    }
    void TearDown() override
    {
        InvRegistry().clear();
        RemClassRegistry().clear();
    }
};

TEST_F(SoapTest, XmlNamesResolveToTheFirstRegisteredClassAndBack)
{
    auto& r = RemClassRegistry();
    // The complex type came first, so its XML name finds it, never the element class.
    EXPECT_EQ(r.typeOf(ns, u"Pedido"), &Pedido2);
    EXPECT_EQ(r.typeOf(ns, u"Item"), &Item2);
    EXPECT_EQ(r.typeOf(ns, u"Pedido2"), nullptr) << "a class name that differs from its XML name is no XML name";
    EXPECT_EQ(r.typeOf(QStringLiteral("urn:outro"), u"Pedido"), nullptr);
    EXPECT_EQ(r.typeOf(ns, u"Cor"), &Cor);
    for (const TypeInfo* t : {&Pedido2, &Pedido})
        EXPECT_EQ(r.xmlNameOf(*t), "Pedido") << t->name;
    EXPECT_EQ(r.namespaceOf(Pedido), ns);
    EXPECT_EQ(r.xmlNameOf(Reserva2), "Reserva");
}

TEST_F(SoapTest, SecondRegistrationsAreIgnored)
{
    auto& r = RemClassRegistry();
    const int classes = r.classCount(), types = r.typeCount(), props = r.propNameCount();
    r.RegisterXSClass(Pedido2, QStringLiteral("urn:outro"), QStringLiteral("X"), QStringLiteral("Y"));
    r.RegisterXSInfo(Cor, QStringLiteral("urn:outro"), QStringLiteral("Z"));
    r.RegisterExternalPropName(Pedido2, QStringLiteral("Itens"), arrayItemNameAttribute(QStringLiteral("Outro")));
    EXPECT_EQ(r.classCount(), classes);
    EXPECT_EQ(r.typeCount(), types);
    EXPECT_EQ(r.propNameCount(), props);
    EXPECT_EQ(r.xmlNameOf(Pedido2), "Pedido");
    EXPECT_EQ(r.namespaceOf(Cor), ns);
    EXPECT_EQ(r.arrayItemName(Pedido2, u"Itens"), "Item");

    InvRegistry().RegisterInterface(IServico, QStringLiteral("urn:servico/"), QStringLiteral("utf-8"));
    InvRegistry().RegisterInterface(IServico, QStringLiteral("urn:outro/"), QStringLiteral("utf-16"));
    EXPECT_EQ(InvRegistry().namespaceOf(IServico), "urn:servico/");
    EXPECT_EQ(InvRegistry().interfaceEntry(IServico)->wsdlEncoding, "utf-8");
}

TEST_F(SoapTest, MemberItemNamesAreFoundThroughTheAncestors)
{
    auto& r = RemClassRegistry();
    EXPECT_EQ(r.arrayItemName(Pedido, u"Itens"), "Item") << "the element class asks its complex type";
    EXPECT_EQ(r.externalPropName(Pedido, u"Textos"), QStringLiteral("[ArrayItemName=\"string\"]"));
    EXPECT_FALSE(r.externalPropName(Pedido, u"Observacao").has_value());
    EXPECT_EQ(r.arrayItemName(Item, u"Itens"), QString()) << "no walk into unrelated classes";
}

TEST_F(SoapTest, InterfaceOptionsActionsAndParameters)
{
    auto& inv = InvRegistry();
    EXPECT_EQ(inv.invokeOptions(IServico), ioDefault) << "unknown interface";
    inv.RegisterInterface(IServico, QStringLiteral("urn:servico/"), QStringLiteral("utf-8"));
    EXPECT_EQ(inv.invokeOptions(IServico), InvokeOptions(ioHasNamespace));
    inv.RegisterDefaultSOAPAction(IServico, QStringLiteral("urn:servico/IServico/%operationName%"));
    inv.RegisterInvokeOptions(IServico, ioDocument);
    EXPECT_EQ(inv.invokeOptions(IServico), InvokeOptions(ioDocument | ioHasNamespace | ioHasDefaultSOAPAction));
    EXPECT_EQ(inv.soapAction(IServico, QStringLiteral("Enviar")), "urn:servico/IServico/Enviar");
    EXPECT_EQ(inv.interfaceByName(u"IServico"), &IServico);

    inv.RegisterMethodInfo(IServico, QStringLiteral("Enviar"), QString(), returnNameAttribute(QStringLiteral("EnviarResult")),
                           Optional | Nillable);
    inv.RegisterMethodInfo(IServico, QStringLiteral("Enviar"), QString(), QString(), NoFlags);
    inv.RegisterParamInfo(IServico, QStringLiteral("Enviar"), QStringLiteral("lista"), QString(),
                          namespaceAttribute(QStringLiteral("urn:arrays")) + arrayItemNameAttribute(QStringLiteral("int")),
                          Nillable);
    inv.RegisterParamInfo(IServico, QStringLiteral("Enviar"), QStringLiteral("texto"), QString(), QString(), Nillable);

    const auto method = inv.methodInfo(IServico, u"Enviar");
    ASSERT_TRUE(method.has_value());
    EXPECT_EQ(method->flags, Optional | Nillable) << "the second method registration is ignored";
    EXPECT_EQ(attributeValue(method->returnAttributes, u"ReturnName"), QStringLiteral("EnviarResult"));
    EXPECT_EQ(inv.paramNamespace(IServico, u"Enviar", u"lista"), "urn:arrays");
    EXPECT_EQ(attributeValue(inv.paramInfo(IServico, u"Enviar", u"lista")->attributes, u"ArrayItemName"),
              QStringLiteral("int"));
    EXPECT_EQ(inv.paramNamespace(IServico, u"Enviar", u"texto"), QString());
    EXPECT_EQ(inv.paramFlags(IServico, u"Enviar", u"texto"), Flags(Nillable));
    // Both keys in one bracket, as some bindings write them.
    const QString juntos = QStringLiteral("[Namespace=\"urn:modelo\", ArrayItemName=\"Ponto\"]");
    EXPECT_EQ(attributeValue(juntos, u"Namespace"), QStringLiteral("urn:modelo"));
    EXPECT_EQ(attributeValue(juntos, u"ArrayItemName"), QStringLiteral("Ponto"));
    EXPECT_FALSE(attributeValue(juntos, u"ReturnName").has_value());
    // A parameter without a registration: no namespace, no flags.
    EXPECT_FALSE(inv.paramInfo(IServico, u"Enviar", u"quantidade").has_value());
    EXPECT_EQ(inv.paramNamespace(IServico, u"Enviar", u"quantidade"), QString());
    EXPECT_EQ(inv.paramFlags(IServico, u"Enviar", u"quantidade"), Flags(NoFlags));
    EXPECT_EQ(inv.paramCount(IServico), 2);
}

TEST_F(SoapTest, ANewContractIsEmptyAndEverySetterRaisesItsFlag)
{
    TRemotable p(Pedido);
    ASSERT_EQ(p.members().size(), 12u) << "the element class has its complex type's members";
    EXPECT_TRUE(p.storedMembers().empty());
    EXPECT_FALSE(p.boolValue(u"Ativo"));
    EXPECT_EQ(p.enumValue(u"Cor"), 0);
    EXPECT_EQ(p.dateTime(u"Data"), nullptr);
    EXPECT_EQ(p.object(u"Item"), nullptr);
    EXPECT_TRUE(p.objects(u"Itens").empty());
    EXPECT_TRUE(p.bytes(u"Anexo").isEmpty());
    EXPECT_EQ(p.text(u"Observacao"), QString());
    EXPECT_EQ(p.longValue(u"Total"), 0);

    // The zero values still count as assigned: the flag, not the value, decides.
    p.setBool(u"Ativo", false);
    p.setText(u"Observacao", QString());
    p.setLong(u"Total", 0);
    std::vector<QString> stored;
    for (const MemberInfo* m : p.storedMembers())
        stored.push_back(QString::fromUtf8(m->name));
    EXPECT_EQ(stored, (std::vector<QString>{"Ativo", "Observacao", "Total"}));
    EXPECT_FALSE(p.isStored(u"Valor"));
}

TEST_F(SoapTest, MembersWithoutSpecifiedFlagAreAlwaysStored)
{
    TRemotable r(Reserva2);
    EXPECT_TRUE(r.isStored(u"Numero"));
    EXPECT_TRUE(r.isStored(u"Quantidade"));
    EXPECT_EQ(r.storedMembers().size(), 2u);
}

TEST_F(SoapTest, WrongMemberNamesAndKindsAreRefused)
{
    TRemotable p(Pedido2);
    EXPECT_THROW(p.setText(u"Inexistente", QStringLiteral("x")), std::invalid_argument);
    EXPECT_THROW(p.setInt(u"Observacao", 1), std::invalid_argument);
    EXPECT_THROW(p.setTexts(u"Itens", {QStringLiteral("x")}), std::invalid_argument);
    EXPECT_THROW((void)Cor.create(), std::logic_error);
}

TEST_F(SoapTest, DestructionFreesOwnedObjectsAndOnlyThose)
{
    const int contracts = TRemotable::instances();
    const int decimals = TXSDecimal::instances();
    const int dates = TXSDateTime::instances();
    {
        auto p = std::unique_ptr<TRemotable>(Pedido.create());
        p->setObjects(u"Itens", {Item2.create(), Item2.create(), Item.create()});
        p->setObject(u"Item", Item2.create());
        p->setDecimal(u"Valor", new TXSDecimal(QStringLiteral("10.50")));
        p->setDateTime(u"Data", new TXSDateTime(QDateTime(QDate(2024, 3, 1), QTime(8, 30))));
        p->setTexts(u"Textos", {QStringLiteral("a"), QStringLiteral("b")});
        EXPECT_EQ(TRemotable::instances(), contracts + 5);
        EXPECT_EQ(TXSDecimal::instances(), decimals + 1);
        EXPECT_EQ(TXSDateTime::instances(), dates + 1);
    }
    EXPECT_EQ(TRemotable::instances(), contracts);
    EXPECT_EQ(TXSDecimal::instances(), decimals);
    EXPECT_EQ(TXSDateTime::instances(), dates);
}

TEST_F(SoapTest, TheSetterKeepsTheObjectItReplaces)
{
    auto p = std::unique_ptr<TRemotable>(Pedido2.create());
    auto first = std::unique_ptr<TRemotable>(Item2.create());
    p->setObject(u"Item", first.get());
    p->setObject(u"Item", Item2.create());
    const int before = TRemotable::instances();
    p.reset();
    EXPECT_EQ(TRemotable::instances(), before - 2) << "the contract and its current item only";
    first->setInt(u"Codigo", 1); // still alive: the caller owns the replaced object
    EXPECT_EQ(first->intValue(u"Codigo"), 1);
}

// The elements of a document, one line each: indent, {namespace}name, "=text" or " nil".
std::vector<QString> elements(const QString& xml)
{
    std::vector<QString> out;
    QXmlStreamReader r(xml);
    int depth = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            out.push_back(QString(depth * 2, ' ') + '{' + r.namespaceUri().toString() + '}' + r.name().toString());
            if (r.attributes().value(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("nil")) ==
                u"true")
                out.back() += " nil";
            ++depth;
        } else if (r.isCharacters() && !r.isWhitespace()) {
            out.back() += '=' + r.text().toString();
        } else if (r.isEndElement()) {
            --depth;
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return out;
}

TEST_F(SoapTest, WritesOnlyStoredElementsInOrderWithRegisteredItemNames)
{
    TRemotable p(Pedido);
    auto* item = Item2.create();
    item->setInt(u"Codigo", 7);
    p.setObjects(u"Itens", {item});
    p.setValues(u"Numeros", {1, 2});
    p.setEnum(u"Cor", Cor.ordinal(u"Poupança"));
    p.setObject(u"Item", nullptr);
    p.setText(u"Observacao", QStringLiteral("ok"));
    const QString xml = p.ObjectToSOAP(QStringLiteral("pedido"), QStringLiteral("urn:op"));
    const QString d = QStringLiteral("{urn:teste:Dominio}");
    EXPECT_EQ(elements(xml), (std::vector<QString>{"{urn:op}pedido",
                                                   "  " + d + "Cor=Poupança",
                                                   "  " + d + "Item nil",
                                                   "  " + d + "Itens",
                                                   "    " + d + "Item",
                                                   "      " + d + "Codigo=7",
                                                   "  " + d + "Numeros",
                                                   "    {urn:arrays}int=1",
                                                   "    {urn:arrays}int=2",
                                                   "  " + d + "Observacao=ok"}))
        << xml.toStdString();
}

TEST_F(SoapTest, NullMembersAreNilOnlyWhereNillableAndEmptyListsAreEmptyElements)
{
    const QString d = QStringLiteral("{urn:teste:Dominio}");
    struct Case {
        const char* what;
        void (*assign)(TRemotable&);
        std::vector<QString> children; // under the contract's element
    } cases[] = {
        {"date not nillable", [](TRemotable& p) { p.setDateTime(u"Data", nullptr); }, {}},
        {"object not nillable", [](TRemotable& p) { p.setObject(u"Cliente", nullptr); }, {}},
        {"decimal nillable", [](TRemotable& p) { p.setDecimal(u"Valor", nullptr); }, {d + "Valor nil"}},
        {"object nillable", [](TRemotable& p) { p.setObject(u"Item", nullptr); }, {d + "Item nil"}},
        {"empty objects", [](TRemotable& p) { p.setObjects(u"Itens", {}); }, {d + "Itens"}},
        {"empty texts", [](TRemotable& p) { p.setTexts(u"Textos", {}); }, {d + "Textos"}},
        {"empty values", [](TRemotable& p) { p.setValues(u"Numeros", {}); }, {d + "Numeros"}},
        {"bytes", [](TRemotable& p) { p.setBytes(u"Anexo", QByteArray("PDF\x00\xff", 5)); }, {d + "Anexo=UERGAP8="}},
        {"no bytes", [](TRemotable& p) { p.setBytes(u"Anexo", {}); }, {d + "Anexo"}},
    };
    for (const Case& c : cases) {
        TRemotable p(Pedido);
        c.assign(p);
        const QString xml = p.ObjectToSOAP(QStringLiteral("pedido"), QStringLiteral("urn:op"));
        std::vector<QString> expected{"{urn:op}pedido"};
        for (const QString& child : c.children)
            expected.push_back("  " + child);
        EXPECT_EQ(elements(xml), expected) << c.what << ": " << xml.toStdString();
    }
    TRemotable p(Pedido);
    EXPECT_THROW(p.setValues(u"Anexo", {1}), std::invalid_argument) << "a byte stream holds bytes, not values";
}

TEST(XSTypes, DecimalsKeepTheirTextAndRefuseOthers)
{
    struct Case {
        const char* text;
        bool accepted;
    } cases[] = {{"10.50", true}, {"-0.001", true}, {"+3", true}, {".5", true}, {"", true},
                 {"1,5", false}, {"1e3", false}, {"abc", false}, {"1.2.3", false}};
    for (const Case& c : cases) {
        TXSDecimal d(QStringLiteral("7"));
        EXPECT_EQ(d.setDecimalString(QString::fromLatin1(c.text)), c.accepted) << c.text;
        EXPECT_EQ(d.DecimalString(), c.accepted ? QString::fromLatin1(c.text) : QStringLiteral("7")) << c.text;
    }
}

TEST(XSTypes, DateTimesReadAndWriteTheLexicalForm)
{
    TXSDateTime t;
    ASSERT_TRUE(t.XSToNative(QStringLiteral("2024-03-01T08:30:00-03:00")));
    EXPECT_EQ(t.AsDateTime().toUTC(), QDateTime(QDate(2024, 3, 1), QTime(11, 30), Qt::UTC));
    EXPECT_EQ(t.NativeToXS(), "2024-03-01T08:30:00.000-03:00");
    EXPECT_FALSE(t.XSToNative(QStringLiteral("01/03/2024")));
    EXPECT_EQ(t.AsDateTime().toUTC().time(), QTime(11, 30)) << "a refused text leaves the value";
}

} // namespace
