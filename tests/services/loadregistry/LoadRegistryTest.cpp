// The SOAP registries as a host finds them: the built module loaded in a process of its own with
// dlopen, no export called, and what its load alone registered read back.
#include "soap/Soap.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using soap::InterfaceInfo;
using soap::InvocationRegistry;
using soap::Kind;
using soap::RemotableTypeRegistry;
using soap::TypeInfo;

constexpr const char* kDataContract = "http://schemas.datacontract.org/2004/07/";

// The module exports its three entry points only. Its own symbol table still names every hidden
// function, so the test reaches the registries there rather than widening what the module exports.
// Gives the loaded address of each function named (demangled) in `signatures`, null when absent.
std::map<std::string, void*> hiddenFunctions(void* handle, std::set<std::string> signatures)
{
    std::map<std::string, void*> found;
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0)
        return found;
    std::ifstream in(FISCAL_MODULE_PATH, std::ios::binary);
    const std::vector<char> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (image.size() < sizeof(Elf64_Ehdr))
        return found;
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(image.data());
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.data() + header->e_shoff);
    for (int i = 0; i < header->e_shnum; ++i) {
        if (sections[i].sh_type != SHT_SYMTAB)
            continue;
        const char* names = image.data() + sections[sections[i].sh_link].sh_offset;
        const auto* symbols = reinterpret_cast<const Elf64_Sym*>(image.data() + sections[i].sh_offset);
        for (size_t k = 0; k < sections[i].sh_size / sizeof(Elf64_Sym) && !signatures.empty(); ++k) {
            if (ELF64_ST_TYPE(symbols[k].st_info) != STT_FUNC || symbols[k].st_value == 0)
                continue;
            int status = -1;
            std::unique_ptr<char, decltype(&std::free)> plain(
                abi::__cxa_demangle(names + symbols[k].st_name, nullptr, nullptr, &status), &std::free);
            if (status != 0 || !signatures.erase(plain.get()))
                continue;
            found[plain.get()] = reinterpret_cast<void*>(map->l_addr + symbols[k].st_value);
        }
    }
    return found;
}

struct LoadedModule {
    void* handle = nullptr;
    InvocationRegistry* inv = nullptr;
    RemotableTypeRegistry* types = nullptr;
    QStringList (*errors)() = nullptr;
};

// Loaded once per process, as the host loads it, and kept loaded.
const LoadedModule& module()
{
    static const LoadedModule loaded = [] {
        LoadedModule m;
        m.handle = dlopen(FISCAL_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        if (!m.handle)
            return m;
        auto f = hiddenFunctions(m.handle, {"soap::InvRegistry()", "soap::RemClassRegistry()",
                                            "fiscal::services::registrationErrors()"});
        if (void* inv = f["soap::InvRegistry()"])
            m.inv = &reinterpret_cast<InvocationRegistry& (*)()>(inv)();
        if (void* types = f["soap::RemClassRegistry()"])
            m.types = &reinterpret_cast<RemotableTypeRegistry& (*)()>(types)();
        m.errors = reinterpret_cast<QStringList (*)()>(f["fiscal::services::registrationErrors()"]);
        return m;
    }();
    return loaded;
}

class LoadRegistry : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(module().handle) << dlerror();
        ASSERT_TRUE(module().inv && module().types) << "registries not found in " << FISCAL_MODULE_PATH;
    }
    static InvocationRegistry& inv() { return *module().inv; }
    static RemotableTypeRegistry& types() { return *module().types; }

    static const InterfaceInfo& intf(const char* name)
    {
        const InterfaceInfo* found = inv().interfaceByName(QString::fromLatin1(name));
        if (!found)
            throw std::runtime_error(std::string("no interface ") + name);
        return *found;
    }
    static const soap::OperationDecl& operation(const char* intfName, const char* op)
    {
        const soap::OperationDecl* found = intf(intfName).operation(QString::fromLatin1(op));
        if (!found)
            throw std::runtime_error(std::string("no operation ") + op);
        return *found;
    }
    static const TypeInfo& param(const char* intfName, const char* op, const char* name)
    {
        for (const soap::ParamDecl& p : operation(intfName, op).params)
            if (std::string_view(p.name) == name && p.type)
                return *p.type;
        throw std::runtime_error(std::string("no parameter ") + name);
    }
    static const soap::MemberInfo& member(const TypeInfo& type, const char* name)
    {
        for (const soap::MemberInfo& m : type.members)
            if (std::string_view(m.name) == name)
                return m;
        throw std::runtime_error(std::string("no member ") + name + " in " + type.name);
    }
    static QString contract(const char* dotted) { return QString::fromLatin1(kDataContract) + QLatin1StringView(dotted); }

    // Every type that one interface reaches: parameters, results, their members, array items and
    // ancestors.
    static std::set<const TypeInfo*> reachable(const char* intfName)
    {
        std::set<const TypeInfo*> seen;
        std::vector<const TypeInfo*> next;
        auto visit = [&](const TypeInfo* t) {
            if (t && seen.insert(t).second)
                next.push_back(t);
        };
        for (const soap::OperationDecl& op : intf(intfName).operations) {
            visit(op.result);
            for (const soap::ParamDecl& p : op.params)
                visit(p.type);
        }
        while (!next.empty()) {
            const TypeInfo* t = next.back();
            next.pop_back();
            visit(t->parent);
            visit(t->itemType);
            for (const soap::MemberInfo& m : t->members)
                visit(m.type);
        }
        return seen;
    }
    static int itemNames(const std::set<const TypeInfo*>& binding)
    {
        int n = 0;
        for (const auto& p : types().propEntries())
            n += binding.count(p.type) ? 1 : 0;
        return n;
    }
};

TEST_F(LoadRegistry, CountsOfWhatTheLoadRegistered)
{
    const auto interfaces = inv().entries();
    const auto entries = types().entries();
    std::cout << "interfaces " << interfaces.size() << ", types " << entries.size() << " (classes "
              << types().classCount() << ", enumerations, arrays and named types " << types().typeCount()
              << "), item names " << types().propNameCount() << "\n";
    ASSERT_TRUE(module().errors);
    const QStringList errors = module().errors();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    QStringList names;
    for (const auto& e : interfaces)
        names << QString::fromLatin1(e.intf->name);
    names.sort();
    const QStringList expected = {
        "ATMWebSvrPortType", "ICTe", "ICargas", "IMDFe", "INFe", "ISDM", "ISDMCep", "ISMP", "ISMP",
        "InvoiceCareServicesSoap", "LeitorCarnesWS", "SiviraFullWebServiceHttpGet", "SiviraFullWebServiceHttpPost",
        "SiviraFullWebServiceSoap", "VisiLog_Rotas_PRO_WSSoap", "WSTransacional", "WsCopiaSoap"};
    EXPECT_EQ(names, expected);
    for (const auto& e : interfaces)
        EXPECT_TRUE(e.ns.contains(u':')) << e.intf->name << ": \"" << e.ns.toStdString() << "\"";
}

TEST_F(LoadRegistry, EveryTypeStandsUnderANamespaceUri)
{
    int bare = 0;
    for (const auto& e : types().entries()) {
        // A URI has a scheme; a bare dotted name or an empty one has none.
        if (!e.ns.contains(u':')) {
            if (++bare <= 10)
                ADD_FAILURE() << e.name.toStdString() << ": \"" << e.ns.toStdString() << "\"";
        }
    }
    EXPECT_EQ(bare, 0);
}

TEST_F(LoadRegistry, CargoInterfaceNamespaceOptionsAndAction)
{
    const InterfaceInfo& cargas = intf("ICargas");
    const auto entry = inv().interfaceEntry(cargas);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->ns, u"http://tempuri.org/");
    EXPECT_EQ(entry->wsdlEncoding, u"utf-8");
    EXPECT_EQ(entry->options, soap::ioDocument | soap::ioHasNamespace | soap::ioHasDefaultSOAPAction);
    EXPECT_EQ(inv().soapAction(cargas, QStringLiteral("AtualizarPLPeObejtoPostalCorreios")),
              u"http://tempuri.org/ICargas/AtualizarPLPeObejtoPostalCorreios");
    EXPECT_EQ(inv().paramNamespace(cargas, u"ConfirmarFrete", u"protocolo"),
              contract("Dominio.ObjetosDeValor.WebService.Carga"));
    EXPECT_EQ(inv().paramNamespace(cargas, u"ConfirmarFrete", u"ConfirmarFreteResult"), contract("DAV.WebService"));
}

// One class, one enumeration and one array of each freight-management binding, reached through
// the binding's own declarations so that each is that binding's type.
TEST_F(LoadRegistry, NamespacesOfEachBindingsTypes)
{
    struct Case {
        const char* what;
        const TypeInfo* type;
        QString ns;
    };
    const TypeInfo& cargoProtocolos = param("ICargas", "ConfirmarFrete", "protocolo");
    const TypeInfo& nfeResult = *operation("INFe", "SolicitarCancelamentoDoPedido").result;
    const TypeInfo& cteResult = *operation("ICTe", "BuscarCTes").result;
    const TypeInfo& mdfeManual = param("IMDFe", "SolicitarEmissaoMDFe", "mdfeManual");
    const Case cases[] = {
        {"cargo class", &cargoProtocolos, contract("Dominio.ObjetosDeValor.WebService.Carga")},
        {"cargo enumeration", &param("ICargas", "AverbarCarga", "forma"), contract("Dominio.Enumeradores")},
        {"cargo array", &param("ICargas", "VincularCargas", "protocolos"),
         contract("Dominio.ObjetosDeValor.WebService.Carga")},
        {"cargo arrays-namespace array",
         member(*operation("ICargas", "BuscarListaReciboValePedagio").result, "Objeto").type,
         QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays")},
        {"NF-e class", &nfeResult, contract("DAV.WebService")},
        {"NF-e enumeration", member(nfeResult, "Objeto").type,
         contract("Dominio.ObjetosDeValor.Embarcador.Enumeradores")},
        {"NF-e array", &param("INFe", "InformarNotasFiscaisPorNumeroControle", "notasFiscais"),
         contract("Dominio.ObjetosDeValor.Embarcador.NFe")},
        {"CT-e class", &param("ICTe", "BuscarCTes", "protocolo"), contract("Dominio.ObjetosDeValor.WebService.Carga")},
        {"CT-e enumeration", &param("ICTe", "BuscarCTes", "tipoDocumentoRetorno"),
         contract("Dominio.ObjetosDeValor.Embarcador.Enumeradores")},
        {"CT-e array", member(*member(cteResult, "Objeto").type, "Itens").type,
         contract("Dominio.ObjetosDeValor.WebService.CTe")},
        {"MDF-e class", &mdfeManual, contract("Dominio.ObjetosDeValor.WebService.MDFe")},
        {"MDF-e enumeration", &param("IMDFe", "BuscarMDFesPorMDFeManual", "tipoDocumentoRetorno"),
         contract("Dominio.ObjetosDeValor.Embarcador.Enumeradores")},
        {"MDF-e array", member(mdfeManual, "ListaCIOT").type, contract("Dominio.ObjetosDeValor.MDFe")},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.type) << c.what;
        EXPECT_EQ(types().namespaceOf(*c.type), c.ns) << c.what << " " << c.type->name;
    }
}

// The shared classes of the document bindings carry the cargo binding's members over their own
// binding's types: never the cargo binding's classes, which were registered first.
TEST_F(LoadRegistry, SharedClassesOfTheDocumentBindingsHaveTheirMembers)
{
    struct Case {
        const char* what;
        const TypeInfo* type;
        size_t members;
        const char* objectMember; // a member whose type is a contract class
        const char* memberNs;     // that class's namespace
    };
    const Case cases[] = {
        {"NF-e Protocolos", &param("INFe", "IntegrarNotasFiscais", "protocolo"), 6, "Destinatario",
         "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
        {"CT-e Protocolos", &param("ICTe", "BuscarCTes", "protocolo"), 6, "Remetente",
         "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
        {"MDF-e Veiculo", member(param("IMDFe", "SolicitarEmissaoMDFe", "mdfeManual"), "Veiculo").type, 54,
         "Transportador", "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
    };
    const std::set<const TypeInfo*> cargo = reachable("ICargas");
    for (const Case& c : cases) {
        ASSERT_TRUE(c.type) << c.what;
        EXPECT_EQ(c.type->members.size(), c.members) << c.what;
        EXPECT_EQ(cargo.count(c.type), 0u) << c.what;
        const soap::MemberInfo& m = member(*c.type, c.objectMember);
        ASSERT_TRUE(m.type) << c.what;
        EXPECT_EQ(types().namespaceOf(*m.type), contract(c.memberNs)) << c.what;
        EXPECT_EQ(cargo.count(m.type), 0u) << c.what << "." << c.objectMember << " is the cargo binding's class";
    }
}

TEST_F(LoadRegistry, ItemNamesPerBinding)
{
    const std::set<const TypeInfo*> cargo = reachable("ICargas");
    struct Case {
        const char* intf;
        int itemNames;
    };
    const Case cases[] = {{"ICargas", 117}, {"INFe", 32}, {"ICTe", 53}, {"IMDFe", 21}};
    for (const Case& c : cases) {
        const std::set<const TypeInfo*> own = reachable(c.intf);
        EXPECT_EQ(itemNames(own), c.itemNames) << c.intf;
        if (std::string_view(c.intf) == "ICargas")
            continue;
        for (const TypeInfo* t : own)
            EXPECT_EQ(cargo.count(t), 0u) << c.intf << " reaches the cargo binding's " << t->name;
    }
}

// The partner bindings' declared kinds, as loaded: the trip-monitoring binding's two entries with
// their units, its 16-bit and 8-bit members, and the invoice-retrieval string types.
TEST_F(LoadRegistry, PartnerBindingsAsLoaded)
{
    QStringList units;
    for (const auto& e : inv().entries()) {
        if (std::string_view(e.intf->name) != "ISMP")
            continue;
        units << e.unitName;
        EXPECT_STREQ(e.intf->guid, "{5B2B023F-CFF0-626F-907F-6461A5C8AB92}");
        // Each unit's own message types.
        const TypeInfo* smp = e.intf->operation(u"InsereSMP")->params[1].type;
        const TypeInfo* pontos = e.intf->operation(u"InserePontoSMP")->params[1].type;
        ASSERT_TRUE(smp && pontos && pontos->itemType);
        EXPECT_EQ(member(*smp, "AnoSMP").kind, Kind::Short);
        EXPECT_EQ(member(*smp, "IdTipoOperacao").kind, Kind::Short);
        EXPECT_EQ(member(*pontos->itemType, "IdTipoPontoSMP").kind, Kind::UnsignedByte);
    }
    EXPECT_EQ(units, QStringList({"ApisulLogProd", "ApisulLog"}));

    for (const char* op : {"ObterDadosNFe", "ObterListagemNFe"}) {
        const TypeInfo* result = operation("InvoiceCareServicesSoap", op).result;
        ASSERT_TRUE(result) << op;
        EXPECT_EQ(result->kind, soap::TypeKind::String) << op;
        const auto entry = types().entry(*result);
        ASSERT_TRUE(entry) << op;
        EXPECT_FALSE(entry->isClass);
        EXPECT_EQ(entry->xmlName(), QString::fromLatin1(op) + QStringLiteral("Result"));
    }
    EXPECT_EQ(operation("ISDM", "XmlArmazenado").resultKind, Kind::UnsignedByte);
    EXPECT_EQ(operation("ISDM", "AS_ApplyUpdates").params[4].direction, soap::Direction::Out);
}

} // namespace
