/*
 * Edits one annex III line, which is the current row of Q_AnexoIII in the open DIEF window. The
 * row is fetched through anexo() at each use and not kept. The bound controls show and change its
 * fields, while the exit handlers complete it: a new revenue code is checked and resolved into its
 * id and description, and the total is recomputed from value and reimbursement. The search button
 * ends in the same check as typing. Methods that change the row put it in edit state first, and
 * nothing here posts it.
 */
#include "ExportarDIEFDetImpostosDevidos.h"

#include "DataModule.h"
#include "ExportacaoDIEF.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "Startup.h"
#include "db/Query.h"
#include "dbctrls/DbControls.h"
#include "dialogs/Dialogs.h"
#include "forms/PesquisaGlobal.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>

namespace fiscal {

TF_ExportarDIEFDetImpostosDevidos* F_ExportarDIEFDetImpostosDevidos = nullptr;

namespace {

// Null while no DIEF window is registered in F_ExportacaoDIEF, so callers test the result before
// they touch the row.
db::Query* anexo() { return F_ExportacaoDIEF ? F_ExportacaoDIEF->Q_AnexoIII : nullptr; }

// Lets the total be computed while one of its two amounts is still blank.
double numeroOuZero(db::Field& f) { return f.isNull() ? 0.0 : f.asFloat(); }

} // namespace

TF_ExportarDIEFDetImpostosDevidos::TF_ExportarDIEFDetImpostosDevidos(QWidget* owner) : TF_DetailGrid5(owner)
{
    setObjectName(QStringLiteral("F_ExportarDIEFDetImpostosDevidos"));
    setWindowTitle(QStringLiteral("Detalhes Impostos Devidos no Mês Referência"));
    db::Query* ds = anexo();
    auto* f = new QFormLayout();
    lblReferencia = new dbctrls::DbText(clientArea());
    lblReferencia->setObjectName(QStringLiteral("lblReferencia"));
    dbeReceita = new dbctrls::DbEdit(clientArea());
    dbeReceita->setObjectName(QStringLiteral("dbeReceita"));
    btnBuscaReceita = new QToolButton(clientArea());
    btnBuscaReceita->setObjectName(QStringLiteral("btnBuscaReceita"));
    btnBuscaReceita->setText(QStringLiteral("..."));
    lblDescricao = new dbctrls::DbText(clientArea());
    lblDescricao->setObjectName(QStringLiteral("lblDescricao"));
    dbeValor = new dbctrls::DbEdit(clientArea());
    dbeValor->setObjectName(QStringLiteral("dbeValor"));
    dbeRessarcimento = new dbctrls::DbEdit(clientArea());
    dbeRessarcimento->setObjectName(QStringLiteral("dbeRessarcimento"));
    lblTotal = new dbctrls::DbText(clientArea());
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    // Without a DIEF window the controls stay unbound and the dialog can still be built; the
    // handlers then return early.
    if (ds) {
        lblReferencia->setDataField(ds, QStringLiteral("REFERENCIA"));
        dbeReceita->setDataField(ds, QStringLiteral("CODIGO"));
        lblDescricao->setDataField(ds, QStringLiteral("DESCRICAO"));
        dbeValor->setDataField(ds, QStringLiteral("VALOR"));
        dbeRessarcimento->setDataField(ds, QStringLiteral("RESSARCIMENTO"));
        lblTotal->setDataField(ds, QStringLiteral("VALOR_TOTAL"));
    }
    auto* receita = new QHBoxLayout;
    receita->addWidget(dbeReceita);
    receita->addWidget(btnBuscaReceita);
    receita->addWidget(lblDescricao, 1);
    f->addRow(QStringLiteral("Referência"), lblReferencia);
    f->addRow(QStringLiteral("Receita"), receita);
    f->addRow(QStringLiteral("Valor"), dbeValor);
    f->addRow(QStringLiteral("Ressarcimento"), dbeRessarcimento);
    f->addRow(QStringLiteral("Total"), lblTotal);
    clientLayout()->addLayout(f);
    FirstTabField = dbeReceita;

    // The handlers can stop with an exception, for instance when ValidaReceitaAnexoIII() refuses a
    // code, so each call runs inside guarded() and does not go straight into the event loop.
    dbeReceita->onExit = [this](dbctrls::DbEdit&) { guarded(this, [this] { dbeReceitaExit(); }); };
    dbeValor->onExit = [this](dbctrls::DbEdit&) { guarded(this, [this] { dbeValorExit(); }); };
    dbeRessarcimento->onExit = [this](dbctrls::DbEdit&) { guarded(this, [this] { dbeRessarcimentoExit(); }); };
    connect(btnBuscaReceita, &QToolButton::clicked, this, [this] { guarded(this, [this] { btnBuscaReceitaClick(); }); });
    resize(520, 220);
}

TF_ExportarDIEFDetImpostosDevidos::~TF_ExportarDIEFDetImpostosDevidos()
{
    // The edits are child widgets and are destroyed after this body, in the QWidget base. An exit
    // handler running at that point would call a method on an object whose own part is already
    // gone.
    dbctrls::dropExitHandlers(this);
    // Clears the global only if it still points here, so that a newer window registered in the
    // meantime is kept.
    if (F_ExportarDIEFDetImpostosDevidos == this)
        F_ExportarDIEFDetImpostosDevidos = nullptr;
}

void TF_ExportarDIEFDetImpostosDevidos::btnBuscaReceitaClick()
{
    db::Query* q = anexo();
    if (!q)
        return;
    const QVariant codigo =
        F_PesquisaGlobal5->Open(sqlText(QStringLiteral("declarations/dief/PesquisaReceita.sql")), 1, 2, 3, pgWordSearch);
    if (!db::editing(*q))
        q->edit();
    // No revenue came back from the search: the code is cleared and there is nothing to validate.
    if (!codigo.isValid() || codigo.isNull()) {
        q->fieldByName(QStringLiteral("CODIGO")).clear();
        return;
    }
    q->fieldByName(QStringLiteral("CODIGO")).setValue(codigo);
    ValidaReceitaAnexoIII();
}

void TF_ExportarDIEFDetImpostosDevidos::dbeReceitaExit()
{
    db::Query* q = anexo();
    if (!q)
        return;
    const QString digitado = dbeReceita->text().trimmed();
    // An emptied code also takes the id and the description with it, since all three describe the
    // same revenue.
    if (digitado.isEmpty()) {
        if (!db::editing(*q))
            q->edit();
        q->fieldByName(QStringLiteral("ID_DIEF_OUTRAS_OBRIGACOES")).clear();
        q->fieldByName(QStringLiteral("CODIGO")).clear();
        q->fieldByName(QStringLiteral("DESCRICAO")).clear();
        return;
    }
    // The stored revenue of the line, by its id (null counts as 0).
    db::Query guardada(database(), QStringLiteral("select coalesce((select codigo from tresk_fis.dief_outras_obrigacoes "
                                                  "where id_dief_outras_obrigacoes = cast(:id as numeric)), 0)"));
    guardada.paramByName(QStringLiteral("id")).setValue(q->fieldByName(QStringLiteral("ID_DIEF_OUTRAS_OBRIGACOES")).value());
    guardada.open();
    // Validates only when the typed code differs from the one stored under the line's id. Leaving
    // the field with 1234 unchanged does nothing. On a new line the id is null, the query gives 0,
    // and 1234 is validated.
    if (digitado.toDouble() != guardada.field(0).asFloat())
        ValidaReceitaAnexoIII();
}

void TF_ExportarDIEFDetImpostosDevidos::dbeValorExit() { CalculaValorTotalAnexoIII(); }

void TF_ExportarDIEFDetImpostosDevidos::dbeRessarcimentoExit() { CalculaValorTotalAnexoIII(); }

void TF_ExportarDIEFDetImpostosDevidos::ValidaReceitaAnexoIII()
{
    db::Query* q = anexo();
    if (!q)
        return;
    const QVariant codigo = q->fieldByName(QStringLiteral("CODIGO")).value();
    // Looks for the code inside the line's own apportionment; the line's id goes along as the
    // third parameter.
    db::Query usada(database(), sqlText(QStringLiteral("declarations/dief/Q_ReceitaUsada.sql")));
    usada.paramByName(QStringLiteral("id_apuracao_icms")).setValue(q->fieldByName(QStringLiteral("ID_APURACAO_ICMS")).value());
    usada.paramByName(QStringLiteral("codigo")).setValue(codigo);
    usada.paramByName(QStringLiteral("id_dief_anexo_iii")).setValue(q->fieldByName(QStringLiteral("ID_DIEF_ANEXO_III")).value());
    usada.open();
    if (usada.field(0).asInteger() > 0) {
        dialogs::information(QStringLiteral("Código da Receita, já informado no Anexo III !"), this);
        // A hidden edit cannot usefully take the focus, so it is moved only when the control is on
        // screen.
        if (dbeReceita->isVisible())
            dbeReceita->setFocus();
        // No return follows, so it is this call that must leave the method before the row receives
        // the refused revenue.
        db::abort();
    }
    db::Query receita(database(), sqlText(QStringLiteral("declarations/dief/Q_Receita.sql")));
    receita.paramByName(QStringLiteral("codigo")).setValue(codigo);
    receita.open();
    if (receita.isEmpty())
        return;
    if (!db::editing(*q))
        q->edit();
    // The result is read by position: id, code, description. The column order of Q_Receita.sql has
    // to stay in step with these three lines.
    q->fieldByName(QStringLiteral("ID_DIEF_OUTRAS_OBRIGACOES")).setValue(receita.field(0).value());
    q->fieldByName(QStringLiteral("CODIGO")).setValue(receita.field(1).value());
    q->fieldByName(QStringLiteral("DESCRICAO")).setValue(receita.field(2).value());
}

void TF_ExportarDIEFDetImpostosDevidos::CalculaValorTotalAnexoIII()
{
    db::Query* q = anexo();
    if (!q)
        return;
    if (!db::editing(*q))
        q->edit();
    // Total is value minus reimbursement, with null as 0: 1000 and 150 give 850, 1000 and null
    // give 1000. The result is not limited at zero, so 100 and 150 give -50.
    q->fieldByName(QStringLiteral("VALOR_TOTAL"))
        .setValue(numeroOuZero(q->fieldByName(QStringLiteral("VALOR"))) -
                  numeroOuZero(q->fieldByName(QStringLiteral("RESSARCIMENTO"))));
}

} // namespace fiscal
