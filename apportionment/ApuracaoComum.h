#pragma once
// What the period windows share: reading optional summaries, the payment checks, the
// all-or-nothing steps and the look of input fields.

#include "ApuracaoTipos.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>

class QTabWidget;
class QVariant;
class QWidget;

namespace fiscal::apuracao {

bool temLinhas(const db::Query* q);
// A field of an optional summary; 0 while the summary is missing, closed or empty.
double valor(db::Query* q, const char* campo);
[[noreturn]] void recusa(const QString& texto);

// An obligation id of 0, a revenue code of blanks or the zero date counts as missing.
bool semObrigacao(const db::Field& f);
bool semReceita(const db::Field& f);
bool semVencimento(const db::Field& f);

// Runs a clean-up step after a failure; its own failure must not hide the first one.
void silenciosamente(const std::function<void()>& f);
// Rolls back the open transaction after a failure, quietly.
void desfaz(db::Connection& conn);

// Runs a package call and stamps the period row as computed in one transaction (both are committed
// or neither); the row is left in edit either way. `confere`, when given, runs first in that
// transaction (the check of the state the call depends on).
void executaECarimba(db::Query& chamada, db::Query& periodo, const std::function<void()>& confere = {});

// Applies a query's cached updates, in a transaction of its own unless one is already open.
void aplicaAlteracoes(db::Query& q);
// Keeps the edits of `q` until they are applied, through `nome`_InsertSQL, _ModifySQL and
// _DeleteSQL of apportionment/`pasta`.
std::shared_ptr<db::UpdateSql> editaEmCache(db::Query& q, const QString& pasta, const QString& nome);

void foca(QWidget* w);
// Puts what a search returned into `campo` of the current row, in edit; false when nothing was chosen.
bool poeEscolhido(db::Query& q, const QString& campo, const QVariant& escolhido);
// White while the field takes input, grey otherwise.
void habilitaCampo(QWidget* w, bool habilitado);
// Shows or hides the tab of a page. Only a change reaches the tab bar: Qt forgets the relayout
// it owes a hidden tab bar when a tab is given the visibility it already has, and the bar then
// keeps a blank slot where a tab was hidden.
void mostraAba(QTabWidget* abas, QWidget* pagina, bool visivel);

// Has the payment data typed on a state row of the ST (st) or DIFAL summary stored as the row is
// posted: only the fields the clerk changed, and only while they hold what was read (else
// db::Conflict, nothing written). An emptied field stores null.
void gravaPagamentoAoPostar(db::Query& estados, bool st);
// What a cell of a summary grid shows: numbers "#,0.00" (but for the field `semFormato`), anything
// else as the module writes it; empty outside the rows or for a missing field.
QString textoCelula(db::Query& q, int linha, const QString& campo, const QString& semFormato = {});
// A summary panel of a period window and the payment fields (`campos`) it holds.
struct PainelResumo {
    QWidget* painel;
    db::Query* resumo;
    const char* campos;
    const char* aRecolher;
};
// Enables each panel while its summary has rows, then lets its payment fields take input (`ativa`)
// while there is an amount to pay and the period is open. Every panel is set before the first
// call, since a call may look at the others.
void habilitaPaineis(std::initializer_list<PainelResumo> paineis, bool semFechamento,
                     const std::function<void(const QString&, bool)>& ativa);

// Sets a document check's parameters to the period row `t`: its company, with the companies of
// the same CNPJ, and its dates.
void verificaNoPeriodo(db::Query& q, db::Query& t);

// Copies the own-ICMS totals of the summary row `resumo` into the period row `periodo`.
void copiaTotaisIcms(db::Query& periodo, db::Query& resumo);

// Refuses to close a period with own ICMS to pay (by its summary) and no payment data.
void confereRecolhimentoIcms(db::Query& periodo, db::Query* resumo);

// ANO and MES of a period row follow its first day.
void anoMesDoInicio(db::Query& periodo);

// Warns (and lets the action go on) when the month before the period has no period of the
// company while an earlier one exists: the summary then carries no balance from it.
void avisaMesAnteriorSemApuracao(db::Query& periodo, QWidget* janela);
// The same case before closing, as a question: false when the user answers "Não".
bool confirmaMesAnteriorSemApuracao(db::Query& periodo, QWidget* janela);

} // namespace fiscal::apuracao
