#include "Startup.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "apportionment/ApuracaoIcmsIPI.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "forms/Erro.h"
#include "forms/PesquisaGlobal.h"
#include "services/apisul/ApisulBinding.h"
#include "services/atm/AtmBinding.h"
#include "services/cargas/Cargas.h"
#include "services/cep/CepBinding.h"
#include "services/cte/CTeBinding.h"
#include "services/ctf/CtfBinding.h"
#include "services/invoicecare/InvoiceCareBinding.h"
#include "services/mde/MdeBinding.h"
#include "services/mdfe/MDFeBinding.h"
#include "services/nfe/NFeBinding.h"
#include "services/pamcard/PamCardBinding.h"
#include "services/ravex/RavexBinding.h"
#include "services/safetrace/SafeTraceBinding.h"
#include "services/visilog/VisiLogBinding.h"

#include <QApplication>
#include <QStringList>

namespace fiscal {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;
TF_Erro* F_Erro = nullptr;
const QString ShortDateFormat = QStringLiteral("dd/MM/yyyy");

namespace {
bool g_startedUp = false;
bool g_gridPack = false;
ModuleApplication* g_application = nullptr;

template <class T> void freeGlobal(T*& ref)
{
    T* object = ref;
    ref = nullptr;
    delete object;
}
} // namespace

bool gridPackInitialized() { return g_gridPack; }

void loadModule()
{
    // The SOAP bindings register before anything else of the module runs.
    services::cargas::registerCargas();
    // The freight-management bindings in the order cargo, NF-e, CT-e, MDF-e.
    services::nfe::RegisterNFe();
    services::cte::RegisterCTe();
    services::mdfe::RegisterMDFe();
    services::apisul::RegisterApisulLogProd();
    services::apisul::RegisterApisulLog();
    services::ravex::RegisterRavex();
    services::pamcard::RegisterPamCard();
    services::ctf::RegisterCtf();
    services::atm::RegisterAtm();
    services::cep::RegisterCep();
    services::mde::RegisterMde();
    services::visilog::RegisterVisiLog();
    services::safetrace::RegisterSafeTrace();
    services::invoicecare::RegisterInvoiceCare();
    if (!g_application)
        g_application = new ModuleApplication();
    if (QApplication::instance())
        startUp();
}

void unloadModule()
{
    // Windows can only be freed while the host's QApplication lives; at process exit without
    // an unload the system takes them back.
    if (g_application && QApplication::instance())
        delete g_application;
    g_application = nullptr;
    g_startedUp = false;
}

bool startedUp() { return g_startedUp; }

void startUp()
{
    if (g_startedUp)
        return;
    if (!g_application)
        g_application = new ModuleApplication();
    g_gridPack = true;
    F_PesquisaGlobal = g_application->own(new TF_PesquisaGlobal());
    F_PesquisaGlobal2 = g_application->own(new TF_PesquisaGlobal2());
    F_PesquisaGlobal5 = g_application->own(new TF_PesquisaGlobal5());
    F_PesquisaGlobal5Report = g_application->own(new TF_PesquisaGlobal5Report());
    F_Erro = g_application->own(new TF_Erro());
    DataModule_Library = g_application->own(new TDataModule_Library());
    g_startedUp = true;
}

static void requireStartUp()
{
    // A host that loaded the library before making its QApplication gets the start-up now.
    if (!g_startedUp)
        startUp();
}

QString ParametrosSessaoBDE()
{
    db::Query q(database(), QStringLiteral("select * from tresk.tresk_session where name like '*BDE*%' order by n_value"));
    q.open();
    QStringList lines;
    for (q.first(); !q.eof(); q.next()) {
        QString name = q.fieldByName(QStringLiteral("name")).asString();
        name.remove(QStringLiteral("*BDE*"));
        lines << name + u'=' + q.fieldByName(QStringLiteral("c_value")).asString();
    }
    q.close();
    q.setSql(QStringLiteral("delete from tresk.tresk_session where name like '*BDE*%'"));
    q.execSql();
    return lines.join(u'\n');
}

void DBSync(PGconn* handle)
{
    requireStartUp();
    ModuleApplication* app = ModuleApplication::instance();
    app->createHandle();
    app->setExceptionHandler([](QObject* sender, const std::exception& e) {
        if (F_Erro)
            F_Erro->Translate(sender, e);
        else
            dialogs::error(QString::fromUtf8(e.what()));
    });
    // Also what a handler leaves to the host's event dispatch.
    app->registerWithHost();
    db::Connection& db = database();
    db.closeDataSets();
    db.close();
    db.attach(handle);
    const QString lines = ParametrosSessaoBDE();
    db.detach();
    db.params = lines.isEmpty() ? QStringList() : lines.split(u'\n');
    db.attach(handle);
    bool ok = false;
    int language = db.paramValue(QStringLiteral("LANGUAGE")).toInt(&ok);
    if (!ok)
        language = 1;
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(language);
}

Relogios& relogios()
{
    static Relogios r{[] { return DataServidor(); }, [] { return QDateTime::currentDateTime(); }};
    return r;
}

bool RelogioDivergente(const QDateTime& servidor, const QDateTime& local)
{
    constexpr qint64 limite = 3 * 60 * 60 * 1000; // 0.125 day; exactly that still passes
    const qint64 diferenca = local.msecsTo(servidor);
    return diferenca > limite || diferenca < -limite;
}

void Ex_F_ApuracaoIcmsIPI(bool modal)
{
    requireStartUp();
    ModuleApplication* app = ModuleApplication::instance();
    auto* window = app->own(new TF_ApuracaoIcmsIPI());
    F_ApuracaoIcmsIPI = window;
    if (!modal) {
        window->show();
        return;
    }
    struct Release {
        TF_ApuracaoIcmsIPI* w;
        ~Release()
        {
            if (F_ApuracaoIcmsIPI == w)
                F_ApuracaoIcmsIPI = nullptr;
            delete w;
        }
    } release{window};
    if (RelogioDivergente(relogios().servidor(), relogios().local())) {
        dialogs::warning(QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        return;
    }
    window->exec();
}

void LibExit()
{
    freeGlobal(F_PesquisaGlobal);
    freeGlobal(F_PesquisaGlobal2);
    freeGlobal(F_PesquisaGlobal5);
    freeGlobal(F_Erro);
    if (DataModule_Library) {
        DataModule_Library->Database1.closeDataSets();
        DataModule_Library->Database1.detach();
    }
    freeGlobal(DataModule_Library);
    g_gridPack = false;
}

} // namespace fiscal
