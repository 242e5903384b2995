/*
 * Helper functions for the period windows, working on the queries and widgets passed in and
 * keeping no state between calls. Summaries are read through temLinhas and valor, which turn a
 * missing, closed or empty query into 0, so the panel switching and the payment check need no null
 * tests of their own. A refusal is a db::Error thrown by recusa; thrown from the confere step of
 * executaECarimba, it rolls the transaction back before the package call runs. Cached edits are
 * written in a fixed order: applyUpdates first, the commit next, commitUpdates last.
 */
#include "ApuracaoComum.h"

#include "GlobalRoutines.h"
#include "SqlCatalog.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "grid/Format.h"

#include <QColor>
#include <QDate>
#include <QPalette>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace fiscal::apuracao {

bool temLinhas(const db::Query* q) { return q && q->active() && !q->isEmpty(); }

// The second loop reads isEnabled() back, so a panel inside a disabled parent gets no call either,
// even with rows in its summary. With 150.00 to pay and semFechamento true, ativa receives true;
// with 0 to pay, or the period closed, it is still called, but with false.
void habilitaPaineis(std::initializer_list<PainelResumo> paineis, bool semFechamento,
                     const std::function<void(const QString&, bool)>& ativa)
{
    for (const PainelResumo& p : paineis)
        p.painel->setEnabled(temLinhas(p.resumo));
    for (const PainelResumo& p : paineis)
        if (p.painel->isEnabled())
            ativa(QLatin1String(p.campos), valor(p.resumo, p.aRecolher) > 0 && semFechamento);
}

QString textoCelula(db::Query& q, int linha, const QString& campo, const QString& semFormato)
{
    if (!q.active() || linha < 0 || linha >= q.recordCount())
        return {};
    db::Field* f = q.findField(campo);
    if (!f)
        return {};
    // recNo() counts from 1 and linha from 0, hence the - 1: linha 0 is the current row while
    // recNo() is 1. The current row is read through its field, the others by row and field index.
    const db::Cell& c = (linha == q.recNo() - 1) ? f->cell() : q.cellAt(linha, f->index());
    if (!c)
        return {};
    // An empty semFormato exempts no field; otherwise names are compared without regard to case.
    // The exempted number falls through to cellDisplayText.
    if (db::isNumericType(f->dataType()) && (semFormato.isEmpty() || campo.compare(semFormato, Qt::CaseInsensitive) != 0))
        return grid::formatNumber(QStringLiteral("#,0.00"), QString::fromUtf8(*c));
    return db::cellDisplayText(c, f->dataType());
}

// A field the summary does not have also gives 0, so a misspelt campo reads as nothing to pay
// instead of failing.
double valor(db::Query* q, const char* campo)
{
    if (!temLinhas(q))
        return 0;
    db::Field* f = q->findField(QString::fromLatin1(campo));
    return f ? f->asFloat() : 0;
}

void recusa(const QString& texto) { throw db::Error(texto); }

bool semObrigacao(const db::Field& f) { return f.isNull() || f.asFloat() == 0; }
bool semReceita(const db::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }
// 30 December 1899 is the day that a serial date of 0 stands for.
bool semVencimento(const db::Field& f) { return f.isNull() || f.asDate() == QDate(1899, 12, 30); }

void silenciosamente(const std::function<void()>& f)
{
    try {
        f();
    } catch (...) {
    }
}

// A transaction that is already open is joined, yet it is committed or rolled back here all the
// same, so whatever the caller did in it before shares the outcome.
void executaECarimba(db::Query& chamada, db::Query& periodo, const std::function<void()>& confere)
{
    auto emEdicao = [&] {
        if (!db::editing(&periodo))
            periodo.edit();
    };
    db::Connection& conn = periodo.connection();
    if (!conn.inTransaction())
        conn.startTransaction();
    try {
        if (confere)
            confere();
        chamada.execSql();
        emEdicao();
        periodo[QStringLiteral("USUARIO_APURACAO")].setAsString(UsuarioAtual());
        periodo[QStringLiteral("DATA_APURACAO")].setAsDateTime(DataServidor());
        periodo.post();
        periodo.applyUpdates();
        if (conn.inTransaction())
            conn.commit();
    } catch (...) {
        desfaz(conn);
        // A failure inside silenciosamente is caught and finished there, so the bare throw below
        // passes on the first exception and not one from the clean-up.
        silenciosamente(emEdicao);
        throw;
    }
    // Reached only once the commit has succeeded. A failure leaves the function earlier, without
    // marking the cached changes as settled.
    periodo.commitUpdates();
    emEdicao();
}

// When the caller already holds a transaction, propria is false: nothing is committed or rolled
// back here, and the exception goes up so that the caller decides for the whole.
void aplicaAlteracoes(db::Query& q)
{
    db::Connection& conn = q.connection();
    const bool propria = !conn.inTransaction();
    try {
        if (propria)
            conn.startTransaction();
        q.applyUpdates();
        if (propria)
            conn.commit();
    } catch (...) {
        if (propria && conn.inTransaction())
            conn.rollback();
        throw;
    }
    q.commitUpdates();
}

void desfaz(db::Connection& conn)
{
    silenciosamente([&] {
        if (conn.inTransaction())
            conn.rollback();
    });
}

std::shared_ptr<db::UpdateSql> editaEmCache(db::Query& q, const QString& pasta, const QString& nome)
{
    const QString base = QStringLiteral("apportionment/%1/%2").arg(pasta, nome);
    auto u = std::make_shared<db::UpdateSql>();
    u->insertSql = sqlText(base + QStringLiteral("_InsertSQL.sql"));
    u->modifySql = sqlText(base + QStringLiteral("_ModifySQL.sql"));
    u->deleteSql = sqlText(base + QStringLiteral("_DeleteSQL.sql"));
    q.cachedUpdates = true;
    q.updateObject = u;
    return u;
}

// An invalid or null value returns before edit(), so a cancelled search leaves the row as it was.
bool poeEscolhido(db::Query& q, const QString& campo, const QVariant& escolhido)
{
    if (!escolhido.isValid() || escolhido.isNull())
        return false;
    if (!db::editing(q))
        q.edit();
    q.fieldByName(campo).setValue(escolhido);
    return true;
}

// Null is accepted, so callers can pass a control that may not exist.
void foca(QWidget* w)
{
    if (w && w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus)
        w->setFocus();
}

void habilitaCampo(QWidget* w, bool habilitado)
{
    w->setEnabled(habilitado);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, habilitado ? QColor(Qt::white) : QColor(0xd4, 0xd0, 0xc8));
    w->setPalette(p);
}

void gravaPagamentoAoPostar(db::Query& estados, bool st)
{
    auto u = std::make_shared<db::UpdateSql>();
    // Only a modify statement is given: this path is for changing state rows that exist, not for
    // adding or deleting them.
    u->modifySql = sqlText(QStringLiteral("apportionment/%1.sql")
                               .arg(QLatin1String(st ? "GravaPagamentoIcmsST" : "GravaPagamentoDIFAL")));
    estados.cachedUpdates = true;
    estados.updateObject = u;
    estados.beforePost = [](db::Query& ds) {
        for (const char* campo : {"DATA_VENCIMENTO_RECOLHER", "CODIGO_RECEITA_EFD", "ID_TABELA_OBRIGACAO_ICMS"}) {
            db::Field& f = ds[QString::fromLatin1(campo)];
            if (!f.isNull() && f.asString().trimmed().isEmpty())
                f.clear();
        }
    };
    // Applying in afterPost sends the row as soon as it is posted, after beforePost has turned
    // blanks into nulls.
    estados.afterPost = [](db::Query& ds) { aplicaAlteracoes(ds); };
}

// Only sets parameters, from the row t stands on; opening q is left to the caller.
void verificaNoPeriodo(db::Query& q, db::Query& t)
{
    q.paramByName(QStringLiteral("P_CODIGO_EMPRESA")).setAsFloat(t[QStringLiteral("CODIGO_EMPRESA")].asFloat());
    q.paramByName(QStringLiteral("P_DATA_INICIAL")).setAsDate(t[QStringLiteral("DATA_INICIAL")].asDate());
    q.paramByName(QStringLiteral("P_DATA_FINAL")).setAsDate(t[QStringLiteral("DATA_FINAL")].asDate());
    q.paramByName(QStringLiteral("P_CONSOLIDAR_EMPRESA_CNPJ")).setAsFloat(1);
}

void copiaTotaisIcms(db::Query& periodo, db::Query& resumo)
{
    // Each pair is the period column, then the summary column it is filled from. Nothing here
    // calls edit() or post(), so periodo must already be in edit.
    static const char* const colunas[][2] = {
        {"SALDO_CREDOR_PERIODO_ANTERIOR", "saldo_credor_icms"},
        {"SALDO_CREDOR_TRANSPORTAR", "saldocr_trans_seguinte_icms"},
        {"TOTAL_DEBITO", "total_debito_imposto_icms"},
        {"TOTAL_CREDITO", "total_credito_imposto_icms"},
        {"SALDO_DEVEDOR", "saldo_devedor_icms"},
        {"IMPOSTO_RECOLHER", "imposto_recolher_icms"},
        {"DEDUCAO", "deducao_icms"},
        {"ESTORNO_CREDITO", "estornos_credito_icms"},
        {"ESTORNO_DEBITO", "estornos_debito_icms"},
        {"VALOR_SAIDA", "valor_imposto_icms_debito"},
        {"VALOR_ENTRADA", "valor_imposto_icms_credito"},
    };
    for (const auto& c : colunas)
        periodo[QString::fromLatin1(c[0])].setValue(resumo[QString::fromLatin1(c[1])].value());
}

// Without summary rows valor gives 0 and the period passes. Otherwise the first missing item is
// the one reported, in the order obligation, revenue code, due date.
void confereRecolhimentoIcms(db::Query& periodo, db::Query* resumo)
{
    if (valor(resumo, "IMPOSTO_RECOLHER_ICMS") > 0) {
        if (semObrigacao(periodo[QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")]))
            recusa(QStringLiteral("Operação não permitida! Por favor informe o Código Obrigação para o ICMS Próprio."));
        if (semReceita(periodo[QStringLiteral("CODIGO_RECEITA_EFD")]))
            recusa(QStringLiteral("Operação não permitida! Por favor informe o Código Receita para o ICMS Próprio."));
        if (semVencimento(periodo[QStringLiteral("DATA_VENCIMENTO_RECOLHER")]))
            recusa(QStringLiteral("Operação não permitida! Por favor informe a Data do Vencimento do recolhimento "
                                  "para o ICMS Próprio."));
    }
}

// A period starting on 1 March 2024 gets ANO 2024 and MES 3.
void anoMesDoInicio(db::Query& periodo)
{
    const QDate inicio = periodo[QStringLiteral("DATA_INICIAL")].asDate();
    periodo[QStringLiteral("ANO")].setAsInteger(inicio.year());
    periodo[QStringLiteral("MES")].setAsInteger(inicio.month());
}

namespace {

// The month ("MM/YYYY") before the period that has no period of the company while an earlier one
// exists; empty when there is none such.
QString mesAnteriorSemApuracao(db::Query& periodo)
{
    db::Query q(periodo.connection(), sqlText(QStringLiteral("apportionment/MesAnteriorSemApuracao.sql")));
    q.objectName = QStringLiteral("MesAnteriorSemApuracao");
    q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(periodo[QStringLiteral("CODIGO_EMPRESA")].asFloat());
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(periodo[QStringLiteral("DATA_INICIAL")].asDate());
    q.open();
    return q.isEmpty() ? QString() : q[QStringLiteral("mes_anterior")].asString();
}

// The sentence both messages share; each caller appends its own ending, which starts with a space.
QString semSaldoAnterior(const QString& mes)
{
    return QStringLiteral("Atenção! A empresa não possui apuração do mês %1, anterior a este período: o Saldo Credor "
                          "do Período Anterior será 0,00.")
        .arg(mes);
}

} // namespace

void avisaMesAnteriorSemApuracao(db::Query& periodo, QWidget* janela)
{
    const QString mes = mesAnteriorSemApuracao(periodo);
    if (!mes.isEmpty())
        dialogs::show(dialogs::Kind::Warning, semSaldoAnterior(mes) + QStringLiteral(" Por favor, verifique!"),
                      dialogs::Ok, {}, janela);
}

// With no such month the || stops early and no dialog appears. An answer other than Yes counts as
// a refusal.
bool confirmaMesAnteriorSemApuracao(db::Query& periodo, QWidget* janela)
{
    const QString mes = mesAnteriorSemApuracao(periodo);
    return mes.isEmpty()
        || dialogs::show(dialogs::Kind::Confirmation,
                         semSaldoAnterior(mes) + QStringLiteral(" Deseja fechar o período mesmo assim?"),
                         dialogs::Yes | dialogs::No, {}, janela)
               == dialogs::Yes;
}

void mostraAba(QTabWidget* abas, QWidget* pagina, bool visivel)
{
    // A page that is not in abas gives -1 and the call does nothing.
    const int i = abas->indexOf(pagina);
    if (i >= 0 && abas->isTabVisible(i) != visivel)
        abas->setTabVisible(i, visivel);
}

} // namespace fiscal::apuracao
