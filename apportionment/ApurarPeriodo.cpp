// The computation run of a period ("&Apurar"): the state funds, the IPI row, ICMS ST, DIFAL and
// ICMS, each package call in one transaction with the period's computation stamp.
#include "ApuracaoIcmsIPI.h"
#include "ApuracaoComum.h"
#include "ApuracaoIcmsIPIDetalhe.h"
#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "text/TextUtils.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace fiscal {

using namespace apuracao;

namespace {

// Turns a bare statement name into its path in the catalogue: "ApurarFeef" is looked up as
// "apportionment/ApurarFeef.sql".
QString sql(const char* name) { return sqlText(QStringLiteral("apportionment/%1.sql").arg(QLatin1String(name))); }

} // namespace

// One package call with the computation stamp, in one transaction (either both are committed
// or neither); the step's refresh is the caller's.
static void executaEtapa(TF_ApuracaoIcmsIPIDetalhe& w, db::Query& t, const char* bloco,
                         const std::function<void(db::Query&)>& parametros)
{
    // The step computes from what is stored, so edits still held in the window are saved through
    // Grava first; without this the figures would come from the older stored values.
    if (db::editing(&t))
        w.Grava();
    // The statement runs on the connection of t itself, which lets the package call and the stamp
    // of that period share one transaction.
    auto q = std::make_unique<db::Query>(t.connection(), sql(bloco));
    q->objectName = QString::fromLatin1(bloco);
    // The caller's function binds the parameters here, before anything runs. It is called within
    // this function, so the step lambdas can capture their arguments by reference.
    parametros(*q);
    // Each step computes an open period only, as stored when it runs.
    executaECarimba(*q, t, [&w] { w.TravaEstadoDoPeriodo(false); });
}

// Binds the five parameters that the three fund statements share; a fund with more of them adds
// its own in its lambda afterwards. The ICMS step cannot use this helper, because its statement
// names the company p_codigo_empresa and the end date p_data_final.
static void parametrosFundo(db::Query& q, int empresa, int id, int parcial, const QDate& inicio, const QDate& fim)
{
    q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
    q.paramByName(QStringLiteral("p_data_inicio")).setAsDate(inicio);
    q.paramByName(QStringLiteral("p_data_fim")).setAsDate(fim);
    q.paramByName(QStringLiteral("p_id_apuracao_icms")).setAsFloat(id);
    q.paramByName(QStringLiteral("p_id_apuracao_parcial")).setAsFloat(parcial);
}

// Loads the general summary for the period in t. The four values come from the row, not from the
// date fields of the window, and they are bound between close and open so that the reopened query
// runs with them.
static void reabreResumo(TF_ApuracaoIcmsIPIDetalhe& w, db::Query& t)
{
    db::Query& r = *w.QryResumo;
    r.close();
    r.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(t[QStringLiteral("DATA_INICIAL")].asDate());
    r.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(t[QStringLiteral("DATA_FINAL")].asDate());
    r.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(t[QStringLiteral("CODIGO_EMPRESA")].asFloat());
    r.paramByName(QStringLiteral("ID_APURACAO")).setAsFloat(t[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
    r.open();
}

// The tab is found by its page and not by a fixed position, so moving tabs around does not break
// the callers. The page is hidden, not removed.
static void paginaVisivel(QTabWidget* abas, QWidget* pagina, bool visivel)
{
    abas->setTabVisible(abas->indexOf(pagina), visivel);
}

// Reads a summary again; its tab shows while it has rows.
static void reabreNaPagina(QTabWidget* abas, QWidget* pagina, db::Query* resumo)
{
    // Closing and opening runs the query again with the parameters it already holds. This suits
    // summaries bound elsewhere; the Fundeinfra summary binds its own values and therefore reopens
    // itself.
    resumo->close();
    resumo->open();
    paginaVisivel(abas, pagina, temLinhas(resumo));
}

// The state steps (ICMS ST, DIFAL) take the period's id only.
static std::function<void(db::Query&)> doPeriodo(int idCodigoApuracao)
{
    // The id is copied into the function, since the returned object outlives the parameter of this
    // call.
    return [idCodigoApuracao](db::Query& q) {
        q.paramByName(QStringLiteral("p_id_apuracao_icms")).setAsFloat(idCodigoApuracao);
    };
}

// The result of this fund appears in the general summary, so that one is reloaded and no tab is
// switched.
void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoIcmsFeef(int codigo_empresa, int idCodigoApuracaoICMS,
                                                      int idCodigoApuracaoParcial, const QDate& DataInicial,
                                                      const QDate& DataFinal)
{
    db::Query& t = lista();
    executaEtapa(*this, t, "ApurarFeef", [&](db::Query& q) {
        parametrosFundo(q, codigo_empresa, idCodigoApuracaoICMS, idCodigoApuracaoParcial, DataInicial, DataFinal);
        q.paramByName(QStringLiteral("p_consolidar_empresa_cnpj")).setAsFloat(1);
    });
    reabreResumo(*this, t);
}

// A period that starts before the fund is left untouched: with a start of 28/02/2019 there is no
// package call, no stamp and no change to the tab, while 01/03/2019 goes through.
void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoFundersul(int codigo_empresa, int idCodigoApuracaoICMS,
                                                       int idCodigoApuracaoParcial, const QDate& DataInicial,
                                                       const QDate& DataFinal)
{
    // The fund exists from March 2019 on.
    if (DataInicial < QDate::fromString(QStringLiteral("01/03/2019"), QStringLiteral("dd/MM/yyyy")))
        return;
    db::Query& t = lista();
    executaEtapa(*this, t, "ApurarFundersul", [&](db::Query& q) {
        parametrosFundo(q, codigo_empresa, idCodigoApuracaoICMS, idCodigoApuracaoParcial, DataInicial, DataFinal);
        q.paramByName(QStringLiteral("p_consolidar_empresa_cnpj")).setAsFloat(1);
    });
    reabreNaPagina(cxPageControl1, tbsFundersul, Q_ResumoFundersul);
}

// Unlike the other two funds, this one takes a due date and binds no consolidation flag. Its tab
// follows the answer of GeraContribuicaoFundeinfra, not the row count of the summary.
void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoFundeinfra(int codigo_empresa, int idCodigoApuracaoICMS,
                                                        int idCodigoApuracaoParcial, const QDate& DataInicial,
                                                        const QDate& DataFinal, const QDate& DataVencimento)
{
    db::Query& t = lista();
    executaEtapa(*this, t, "ApurarFundeinfra", [&](db::Query& q) {
        parametrosFundo(q, codigo_empresa, idCodigoApuracaoICMS, idCodigoApuracaoParcial, DataInicial, DataFinal);
        // An empty date field arrives as an invalid date and is passed on as null, so the
        // parameter is bound in both cases.
        if (DataVencimento.isValid())
            q.paramByName(QStringLiteral("p_data_vencimento")).setAsDate(DataVencimento);
        else
            q.paramByName(QStringLiteral("p_data_vencimento")).clear();
    });
    // The summary takes its id and company from the row and its dates from the two date fields of
    // the window.
    db::Query& f = *Q_ResumoFundeinfra;
    f.close();
    f.paramByName(QStringLiteral("ID_APURACAO_ICMS")).setAsInteger(t[QStringLiteral("ID_APURACAO_ICMS")].asInteger());
    f.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(t[QStringLiteral("CODIGO_EMPRESA")].value());
    f.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(dtpDataInicial->date());
    f.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(dtpDataFinal->date());
    f.open();
    // Asked after the summary is open again. When it answers true, the page is also brought to the
    // front, which the other steps do not do.
    const bool fundeinfra = GeraContribuicaoFundeinfra();
    paginaVisivel(cxPageControl1, tbsFundeInfra, fundeinfra);
    if (fundeinfra)
        cxPageControl1->setCurrentWidget(tbsFundeInfra);
}

void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoIcmsST(int idCodigoApuracao)
{
    executaEtapa(*this, lista(), "ApurarIcmsST", doPeriodo(idCodigoApuracao));
    reabreNaPagina(cxPageControl1, tbsICMSST, Q_ResumoIcmsST);
}

// One package call feeds two summaries, DIFAL and FCP. Their tabs are decided separately, so one
// can show while the other stays hidden.
void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoDIFAL(int idCodigoApuracao)
{
    executaEtapa(*this, lista(), "ApurarDIFAL", doPeriodo(idCodigoApuracao));
    reabreNaPagina(cxPageControl1, tbsDIFAL, Q_ResumoDIFAL);
    reabreNaPagina(cxPageControl1, tbsFCP, Q_ResumoFCP);
}

// Binds its parameters by hand because the names differ from those of the funds, then reloads the
// general summary, which now holds the result of this step.
void TF_ApuracaoIcmsIPIDetalhe::GerarApuracaoICMS(int P_CodigoEmpresa, int P_IdCodigoApuracaoICMS,
                                                  int P_IdCodigoApuracaoParcial, const QDate& P_DataInicial,
                                                  const QDate& P_DataFinal)
{
    db::Query& t = lista();
    executaEtapa(*this, t, "GerarApuracaoIcms", [&](db::Query& q) {
        q.paramByName(QStringLiteral("p_codigo_empresa")).setAsFloat(P_CodigoEmpresa);
        q.paramByName(QStringLiteral("p_data_inicio")).setAsDate(P_DataInicial);
        q.paramByName(QStringLiteral("p_data_final")).setAsDate(P_DataFinal);
        q.paramByName(QStringLiteral("p_id_apuracao_icms")).setAsFloat(P_IdCodigoApuracaoICMS);
        q.paramByName(QStringLiteral("p_id_apuracao_parcial")).setAsFloat(P_IdCodigoApuracaoParcial);
        q.paramByName(QStringLiteral("p_consolidar_empresa_cnpj")).setAsFloat(1);
    });
    reabreResumo(*this, t);
}

// Runs the whole computation for the row on screen. The steps run only while the row is being
// edited; otherwise the click just refreshes the display part at the end.
void TF_ApuracaoIcmsIPIDetalhe::btnApurarClick()
{
    db::Query& t = lista();
    // A closing date on the row marks a closed period; its figures may not be computed again until
    // it is reopened.
    if (!t[QStringLiteral("DATA_FECHAMENTO")].isNull()) {
        dialogs::show(dialogs::Kind::Information,
                      QStringLiteral("Atenção! Para Apurar o ICMS é necessario reabrir a Apuração! Por favor, verifique! "),
                      dialogs::Ok, {}, this);
        db::abort();
    }
    if (db::editing(&t)) {
        avisaMesAnteriorSemApuracao(t, this);
        anoMesDoInicio(t);
        // The state is checked before Grava, so the window's edits are not written over a period
        // whose stored state has changed meanwhile.
        TravaEstadoDoPeriodo(false);
        Grava();

        // Every step reads the record again.
        auto empresa = [&] { return static_cast<int>(t[QStringLiteral("CODIGO_EMPRESA")].asInteger()); };
        auto id = [&] { return static_cast<int>(t[QStringLiteral("ID_APURACAO_ICMS")].asInteger()); };
        auto de = [&] { return t[QStringLiteral("DATA_INICIAL")].asDate(); };
        auto ate = [&] { return t[QStringLiteral("DATA_FINAL")].asDate(); };
        // The steps built on executaEtapa commit one by one: if DIFAL fails, the funds computed
        // before it stay computed and stamped, and the ICMS step does not run. The 0 is passed as
        // the partial computation's id.
        GerarApuracaoIcmsFeef(empresa(), id(), 0, de(), ate());
        GerarApuracaoFundersul(empresa(), id(), 0, de(), ate());
        GerarApuracaoFundeinfra(empresa(), id(), 0, de(), ate(), static_cast<TDBDateEdit*>(DBDateEdit2)->date());
        GravaAtualizaApuracaoIPI(id(), DataServidor());
        GerarApuracaoIcmsST(id());
        GerarApuracaoDIFAL(id());
        GerarApuracaoICMS(empresa(), id(), 0, de(), ate());

        // The DIFAL adjustments of the EFD need the revenue parameters of the company.
        db::Query& d = *Q_DiferencialAliquota;
        d.close();
        d.paramByName(QStringLiteral("id_apuracao_icms")).setAsFloat(id());
        d.open();
        if (!d.isEmpty()) {
            d.first();
            const db::Field& obrigacao = d[QStringLiteral("id_tabela_obrigacao_difal")];
            // Null and zero both count as a missing obligation code. With a null obligation and a
            // revenue code present, the second message below is chosen.
            const bool semObrigacao = obrigacao.isNull() || obrigacao.asFloat() == 0;
            // A revenue code of blanks counts as present.
            const bool semReceita = d[QStringLiteral("codigo_receita_difal")].asString().isEmpty();
            // The case where both codes are missing is tested first; otherwise such a row would
            // report just one of them.
            QString aviso;
            if (semObrigacao && semReceita)
                aviso = QStringLiteral("Código de Obrigação e Código Receita para o Difal não informados nos Parametros "
                                       "Livros Fiscais! Por favor verifique!.");
            else if (semObrigacao)
                aviso = QStringLiteral(
                    "Código de Obrigação para o Difal não informados nos Parametros Livros Fiscais! Por favor verifique!.");
            else if (semReceita)
                aviso = QStringLiteral(
                    "Código Receita para o Difal não informados nos Parametros Livros Fiscais! Por favor verifique!.");
            // This is a warning and stops nothing: the steps above have already run.
            if (!aviso.isEmpty())
                dialogs::show(dialogs::Kind::Warning, aviso, dialogs::Ok, {}, this);
        }

        // Saving may have taken the row out of edit state. It is put back because the next click
        // runs the steps only for a row in edit.
        if (!db::editing(&t))
            t.edit();
        // With an id of 0 there is no period to ask about, so buttons, caption and summary keep
        // their state.
        if (id() != 0) {
            const bool aberta = ApuracaoFechada(id());
            for (QWidget* b : {static_cast<QWidget*>(btnApurar), static_cast<QWidget*>(B_IncluiApuracaoParcial),
                               static_cast<QWidget*>(B_ModificaApuracaoParcial),
                               static_cast<QWidget*>(B_ExcluiApuracaoParcial)})
                b->setEnabled(aberta);
            for (QAction* a : {Adiciona1, Modifica1, Exclui1})
                a->setEnabled(aberta);
            btnReabrir->setText(ReabrirOuFechar(id()));
            reabreResumo(*this, t);
        }
    }
    // Waiting events are handled around the repaint, so the changed tabs and captions are drawn
    // before the remaining work goes on.
    QCoreApplication::processEvents();
    repaint();
    QCoreApplication::processEvents();
    // Summaries with rows are opened for typing. An empty one has no row to edit, and one already
    // in edit is left as it is.
    for (db::Query* q : {Q_ResumoIcmsST, Q_ResumoDIFAL, Q_ResumoFCP, Q_ResumoFundersul})
        if (temLinhas(q) && !db::editing(q))
            q->edit();
    ExibeAvisoInconsistencia();
    // The two CAT queries are read again only when their tab is showing, and either pointer may be
    // null.
    if (pgDebitos->isTabVisible(pgDebitos->indexOf(TabS_DebitoPortariaCAT)))
        for (db::Query* q : {Qr_CreditoPortariaCAT, Qr_DebitoPortariaCAT})
            if (q) {
                q->close();
                q->open();
            }
}

} // namespace fiscal
