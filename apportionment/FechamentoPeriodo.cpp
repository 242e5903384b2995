// Closing and reopening a period (one button, "Fechar" / "Reabrir"), for the period and all its
// partial periods. Periods close in date order and reopen in reverse date order.
#include "ApuracaoIcmsIPI.h"
#include "ApuracaoComum.h"
#include "ApuracaoIcmsIPIDetalhe.h"
#include "DataModule.h"
#include "GlobalRoutines.h"
#include "SqlCatalog.h"
#include "db/Query.h"

#include <QAction>
#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QToolButton>

namespace fiscal {

using namespace apuracao;

namespace {

// Turns a bare name into a catalogue path: "TravaPeriodo" becomes
// "apportionment/TravaPeriodo.sql".
QString sql(const char* name) { return sqlText(QStringLiteral("apportionment/%1.sql").arg(QLatin1String(name))); }

} // namespace

// Runs a counting query for the current row of t and tells whether it counted at least one. The
// company and the period id are bound here; datas binds the parameters that differ between the
// queries, so it has to run before the open.
static bool existe(TF_ApuracaoIcmsIPIDetalhe&, db::Query& t, const char* consulta,
                   const std::function<void(db::Query&)>& datas)
{
    db::Query q(database(), sql(consulta));
    q.objectName = QString::fromLatin1(consulta);
    q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(t[QStringLiteral("CODIGO_EMPRESA")].asFloat());
    q.paramByName(QStringLiteral("id_apuracao_icms")).setAsFloat(t[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
    datas(q);
    q.open();
    return q[QStringLiteral("quantidade")].asInteger() > 0;
}

bool TF_ApuracaoIcmsIPIDetalhe::ExisteApuracaoAnterior(const QDate& dataInicial)
{
    return existe(*this, lista(), "ExisteApuracaoAnterior",
                  [&](db::Query& q) { q.paramByName(QStringLiteral("data_inicial")).setAsDate(dataInicial); });
}

bool TF_ApuracaoIcmsIPIDetalhe::ExisteApuracaoPosterior(const QDate& dataFinal)
{
    return existe(*this, lista(), "ExisteApuracaoPosterior",
                  [&](db::Query& q) { q.paramByName(QStringLiteral("data_final")).setAsDate(dataFinal); });
}

bool TF_ApuracaoIcmsIPIDetalhe::ExisteApuracaoAnteriorDataFechamento()
{
    db::Query& t = lista();
    return existe(*this, t, "ExisteApuracaoAnteriorDataFechamento", [&](db::Query& q) {
        q.paramByName(QStringLiteral("data_inicial")).setAsDateTime(t[QStringLiteral("DATA_INICIAL")].asDateTime());
        // A period never computed counts as computed at the zero date-time.
        const db::Field& apuracao = t[QStringLiteral("DATA_APURACAO")];
        // With the zero date-time standing in for null, the query always gets a real date to
        // compare with, and one that precedes any actual closing.
        q.paramByName(QStringLiteral("data_apuracao"))
            .setAsDateTime(apuracao.isNull() ? QDateTime(QDate(1899, 12, 30), QTime(0, 0)) : apuracao.asDateTime());
    });
}

// The ST, DIFAL and FCP states with an amount to pay need their obligation data.
static void confereEstados(db::Query* q, const char* campoValor, const QString& imposto)
{
    if (!temLinhas(q))
        return;
    // The first row that lacks something ends the check, so the user is told of one state and one
    // missing item at a time: obligation code, then revenue code, then due date. Rows with an
    // amount of zero or less are skipped, whatever they lack.
    for (q->first(); !q->eof(); q->next()) {
        if ((*q)[QString::fromLatin1(campoValor)].asFloat() <= 0)
            continue;
        const QString uf = (*q)[QStringLiteral("UF")].asString();
        if (semObrigacao((*q)[QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")]))
            recusa(QStringLiteral("Operação não permitida! Por favor informe o Código Obrigação para o %1 (%2).")
                       .arg(imposto, uf));
        if (semReceita((*q)[QStringLiteral("CODIGO_RECEITA_EFD")]))
            recusa(QStringLiteral("Operação não permitida! Por favor informe o Código Receita para o %1 (%2).")
                       .arg(imposto, uf));
        if (semVencimento((*q)[QStringLiteral("DATA_VENCIMENTO_RECOLHER")]))
            recusa(QStringLiteral("Operação não permitida! Por favor informe a Data do Vencimento do recolhimento "
                                  "para o %1 (%2).")
                       .arg(imposto, uf));
    }
    // The loop ends past the last row; this puts the cursor back on the first one for whatever
    // else reads the query.
    q->first();
}

// Handles both directions of the button. Refusals come first, then the stored row is locked and
// compared with the screen, then the change is written, and finally the controls are set from the
// resulting state. The order relies on recusa not returning: nothing after a refusal may run.
void TF_ApuracaoIcmsIPIDetalhe::btnReabrirClick()
{
    // Values still being typed in the summaries are posted first, so that the checks below read
    // them.
    for (db::Query* q : {Q_ResumoIcmsST, Q_ResumoDIFAL, Q_ResumoFCP, Q_ResumoFundersul})
        if (temLinhas(q) && db::editing(q))
            q->post();

    db::Query& t = lista();
    const double id = t[QStringLiteral("ID_APURACAO_ICMS")].asFloat();
    // Asks for the state again at each call instead of keeping it, so it has to be called after a
    // change for the buttons to show it. A true result from ApuracaoFechada is what enables the
    // partial-period buttons and actions.
    auto botoes = [this, id] {
        const bool aberta = ApuracaoFechada(id);
        btnApurar->setEnabled(ReabrirOuFechar(id) == QLatin1String("Fechar"));
        btnReabrir->setText(ReabrirOuFechar(id));
        for (QWidget* b : {static_cast<QWidget*>(B_IncluiApuracaoParcial),
                           static_cast<QWidget*>(B_ModificaApuracaoParcial),
                           static_cast<QWidget*>(B_ExcluiApuracaoParcial)})
            b->setEnabled(aberta);
        for (QAction* a : {Adiciona1, Modifica1, Exclui1})
            a->setEnabled(aberta);
    };

    if (ReabrirOuFechar(id) != QLatin1String("Fechar")) {
        // Decided by the year the period starts in: a start on 31/12/2011 is refused, one on
        // 01/01/2012 goes on.
        if (t[QStringLiteral("DATA_INICIAL")].asDate().year() < 2012)
            recusa(QStringLiteral(
                "Operação não permitida! Só é possível reabrir a apuração apartir do ano de 2012."));
        // With January and February both closed, January can be reopened only after February.
        if (ExisteApuracaoPosterior(dtpDataFinal->date()))
            recusa(QStringLiteral(
                "Operação não permitida! Existem períodos de apuração posterior ao atual já fechados."));
        // Reopened as stored when the click acts, the period and its partial periods in one
        // commit of their own: the period is open again even if the record is cancelled afterwards.
        TravaEstadoDoPeriodo(false);
        // Both blocks run in the transaction that TravaEstadoDoPeriodo left open, so the row stays
        // locked until the commit. If the second block fails, the first is rolled back with it and
        // the lock is released.
        try {
            for (const char* bloco : {"ReabreApuracaoIcms", "ReabreApuracaoIpi"}) {
                db::Query q(database(), sql(bloco));
                q.objectName = QString::fromLatin1(bloco);
                q.paramByName(QStringLiteral("id_apuracao_icms")).setAsFloat(id);
                q.execSql();
            }
            database().commit();
        } catch (...) {
            desfaz(database());
            throw;
        }
        // The database already holds the reopened period; clearing the same fields in the record
        // brings the window in line with it.
        if (!db::editing(&t))
            t.edit();
        t[QStringLiteral("DATA_FECHAMENTO")].clear();
        t[QStringLiteral("USUARIO_FECHAMENTO")].clear();
        botoes();
    } else {
        // These checks run before the lock is taken, so a refusal here has no transaction of this
        // method to undo.
        if (ExisteApuracaoAnterior(dtpDataInicial->date()))
            recusa(QStringLiteral("Operação não permitida! Existem períodos anteriores em aberto."));
        // In date order both ways: a later closed period took this one's balance as it was.
        if (ExisteApuracaoPosterior(dtpDataFinal->date()))
            recusa(QStringLiteral(
                "Operação não permitida! Existem períodos de apuração posterior ao atual já fechados."));
        // If this period was computed on the 5th and an earlier one was closed on the 7th, the
        // balance used here may be outdated, and the period has to be computed again first.
        if (ExisteApuracaoAnteriorDataFechamento())
            recusa(QStringLiteral("Operação não permitida! Por favor apure novamente o período pois existem "
                                  "lançamentos anteriores fechados após a apuração atual."));
        confereRecolhimentoIcms(t, QryResumo);
        confereEstados(Q_ResumoIcmsST, "IMPOSTO_RECOLHER_ICMS", QStringLiteral("ICMS ST"));
        confereEstados(Q_ResumoDIFAL, "IMPOSTO_RECOLHER", QStringLiteral("DIFAL"));
        confereEstados(Q_ResumoFCP, "IMPOSTO_RECOLHER", QStringLiteral("FCP"));

        // The closing data is stamped and saved only while the record is in edit mode; otherwise
        // this branch goes straight to the button refresh.
        if (db::editing(&t)) {
            // Closed, the period's balance from before is final: a skipped month is closed only
            // when the user says so.
            if (!confirmaMesAnteriorSemApuracao(t, this))
                db::abort();
            anoMesDoInicio(t);
            // Closed as computed: the totals copied are those of the computation the window
            // shows, still the stored one; the save below commits with the row locked.
            TravaEstadoDoPeriodo(true);
            try {
                if (id != 0) {
                    botoes();
                    // The moment of closing comes from DataServidor and is later copied to the
                    // partial periods, so the period and its parts carry the same value.
                    t[QStringLiteral("DATA_FECHAMENTO")].setAsDateTime(DataServidor());
                    t[QStringLiteral("USUARIO_FECHAMENTO")].setAsString(UsuarioAtual());
                    copiaTotaisIcms(t, *QryResumo);
                }
            } catch (...) {
                // A failure while filling the record must not leave the row locked, so the
                // transaction is undone before the error goes on.
                desfaz(database());
                throw;
            }
            // The record is saved first; the IPI, ST and DIFAL updates follow it.
            Grava();
            GravaAtualizaApuracaoIPI(static_cast<int>(id), t[QStringLiteral("DATA_APURACAO")].asDateTime());
            GravaAtualizaApuracaoIcmsST();
            GravaAtualizaApuracaoDIFAL();
            // If saving took the record out of edit mode, it is put back, so the window stays in
            // editing as it was before the click.
            if (!db::editing(&t))
                t.edit();
        }
        botoes();
    }

    // What follows the state of the period.
    const bool aberta = ApuracaoFechada(id);
    chkRegistro1400->setEnabled(aberta);
    rdgRegistro1100->setEnabled(aberta);
    chkConsideracao1105_1110->setEnabled(aberta);
    AtualizaHistoricoDevolucao();
    // Read from the caption that botoes has just set, so it holds for both branches.
    const bool fechada = btnReabrir->text() == QLatin1String("Reabrir");
    dtpDataInicial->setDbReadOnly(fechada);
    {
        QPalette p = dtpDataInicial->palette();
        p.setColor(QPalette::Base, fechada ? clScrollBar : QApplication::palette().color(QPalette::Base));
        dtpDataInicial->setPalette(p);
    }
    // After a reopening the field was cleared above, so this block is skipped and the partial
    // periods stay open.
    if (!t[QStringLiteral("DATA_FECHAMENTO")].isNull()) {
        // The partial periods close with the period, with the same user and date.
        for (const char* bloco : {"FechaParciaisIcms", "FechaParciaisIpi"}) {
            db::Query q(database(), sql(bloco));
            q.objectName = QString::fromLatin1(bloco);
            q.paramByName(QStringLiteral("data_fechamento")).setAsDateTime(t[QStringLiteral("DATA_FECHAMENTO")].asDateTime());
            q.paramByName(QStringLiteral("usuario_fechamento")).setAsString(t[QStringLiteral("USUARIO_FECHAMENTO")].asString());
            q.paramByName(QStringLiteral("id_apuracao_icms")).setAsFloat(id);
            q.execSql();
            // Each block is committed on its own here, unlike the reopening, where both share one
            // commit.
            if (database().inTransaction())
                database().commit();
        }
    }
    const bool fechar = btnReabrir->text() == QLatin1String("Fechar");
    // Payment fields need both an open period and an amount above zero: with 0 to pay they stay
    // disabled even when the period is open. PARAMETROS depends on the state alone.
    AtivaDesativaCampos(QStringLiteral("ST"), fechar && valor(Q_ResumoIcmsST, "IMPOSTO_RECOLHER_ICMS") > 0);
    AtivaDesativaCampos(QStringLiteral("DIFAL"), fechar && valor(Q_ResumoDIFAL, "IMPOSTO_RECOLHER_DIFAL") > 0);
    AtivaDesativaCampos(QStringLiteral("FCP"), fechar && valor(Q_ResumoFCP, "IMPOSTO_RECOLHER_DIFAL") > 0);
    AtivaDesativaCampos(QStringLiteral("FUNDERSUL"), fechar && valor(Q_ResumoFundersul, "VALOR") > 0);
    AtivaDesativaCampos(QStringLiteral("ICMS"), fechar && valor(QryResumo, "IMPOSTO_RECOLHER_ICMS") > 0);
    AtivaDesativaCampos(QStringLiteral("PARAMETROS"), fechar);
    for (QWidget* b : {static_cast<QWidget*>(B_IncluiApuracaoParcial), static_cast<QWidget*>(B_ExcluiApuracaoParcial)})
        b->setEnabled(aberta);
    Adiciona1->setEnabled(aberta);
    Exclui1->setEnabled(aberta);
    // The Bloco K options follow two conditions, the check box and the open period, so closing
    // disables them even while the box stays ticked.
    const bool blocoK = chkGeraBlocoK->isChecked() && aberta;
    gbBlocoK->setEnabled(blocoK);
    rdgBlocoKCompleto->setEnabled(blocoK);
    rdgTipoDocBlocoK->setEnabled(blocoK);
}

} // namespace fiscal

namespace fiscal {

// Locks the stored period and compares it with what the window shows. If they agree it returns
// with the transaction still open, and the caller has to commit or undo it. If not, it undoes the
// transaction, reloads the window and refuses. mesmaApuracao also demands that the stored
// computation is the one shown, which closing needs because it copies totals, and reopening
// doesn't.
void TF_ApuracaoIcmsIPIDetalhe::TravaEstadoDoPeriodo(bool mesmaApuracao)
{
    db::Query& t = lista();
    db::Connection& conn = database();
    // A transaction that is already open is joined rather than replaced, so undoing it below also
    // undoes whatever was pending in it.
    if (!conn.inTransaction())
        conn.startTransaction();
    const bool fechadaNaTela = !t[QStringLiteral("DATA_FECHAMENTO")].isNull();
    QString motivo;
    try {
        db::Query q(conn, sql("TravaPeriodo"));
        q.objectName = QStringLiteral("QryTravaPeriodo");
        q.paramByName(QStringLiteral("id_apuracao_icms")).setAsFloat(t[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
        // Passed as plain values because DATA_FECHAMENTO is null in an open period and
        // DATA_APURACAO in one never computed.
        q.paramByName(QStringLiteral("data_fechamento")).setValue(t[QStringLiteral("DATA_FECHAMENTO")].value());
        q.paramByName(QStringLiteral("data_apuracao")).setValue(t[QStringLiteral("DATA_APURACAO")].value());
        q.open();
        // Tested from the broadest difference to the finest, so the message names the real event.
        // If the window shows the period open and the stored row is closed, the reason is
        // "fechada"; if both are closed but with different closing data, it is "alterada".
        if (q.isEmpty())
            motivo = QStringLiteral("excluída");
        else if (q[QStringLiteral("fechada")].asBoolean() != fechadaNaTela)
            motivo = fechadaNaTela ? QStringLiteral("reaberta") : QStringLiteral("fechada");
        else if (!q[QStringLiteral("fechamento_igual")].asBoolean()
                 || (mesmaApuracao && !q[QStringLiteral("apuracao_igual")].asBoolean()))
            motivo = QStringLiteral("alterada");
    } catch (...) {
        desfaz(conn);
        throw;
    }
    if (motivo.isEmpty())
        return;
    // The lock is given up before the reload and the message, so other users don't wait while this
    // one reads it.
    desfaz(conn);
    silenciosamente([this] { MostraComoGravado(); });
    recusa(QStringLiteral("Atenção! A apuração deste período foi %1 por outro usuário. A tela foi atualizada com o "
                          "período como está gravado. Por favor, verifique e tente novamente.")
               .arg(motivo));
}

// Reloads the current period by its id and shows the window anew, keeping what the user had chosen
// on screen but not in the record.
void TF_ApuracaoIcmsIPIDetalhe::MostraComoGravado()
{
    db::Query& t = lista();
    // Taken before the reload, which receives it as an argument and may itself change the mode.
    const bool editava = db::editing(&t);
    t.reloadAsStored({{QStringLiteral("ID_APURACAO_ICMS"), t[QStringLiteral("ID_APURACAO_ICMS")].rawText()}},
                          editava);
    // The pages and the files' paths as the clerk left them.
    const int pagina = PageControl1->currentIndex();
    const int arquivo = pgArquivos->currentIndex();
    QList<QPair<QLineEdit*, QString>> caminhos;
    for (QLineEdit* c : {EdtSalvarEmEFD, EdtSalvarEmGIA, EdtSalvarEmSintegra, EdtSalvarEmDIME, EdtSalvarEmDma,
                         EdtSalvarEmPGVAT, edtSalvarEmDIEF})
        caminhos << qMakePair(c, c->text());
    // Runs the whole display again, which may reset the paths and the pages; they are saved before
    // this call and put back after it, and the order matters.
    FormShow();
    for (const auto& [c, texto] : caminhos)
        c->setText(texto);
    PageControl1->setCurrentIndex(pagina);
    pgArquivos->setCurrentIndex(arquivo);
}

} // namespace fiscal
