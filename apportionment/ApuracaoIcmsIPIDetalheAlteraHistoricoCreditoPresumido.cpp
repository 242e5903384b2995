/*
 * Lets the clerk change the credit columns of the items marked in a document grid of the period
 * detail window. FormShow empties the inputs, the boxes of the four columns open their inputs, and
 * B_GravaClick confirms emptied columns, checks the history code and calls
 * AlteraCreditoPresumidoOutorgado. That method turns boxes and inputs into flag and value
 * parameters, runs the statement under the detail window's wait, unmarks the rows, commits, and
 * has the grid read them again. V_TipoNota must be set before saving, as it is cleared on
 * construction and on closing.
 */
#include "ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumido.h"
#include "ApuracaoIcmsIPIDetalhe.h"
#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "Startup.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "forms/PesquisaGlobal.h"
#include "grid/Format.h"
#include "text/TextUtils.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace fiscal {

// The destructor resets this pointer when it still refers to the window being destroyed, so
// another window stored here in the meantime is left alone.
TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito* F_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito =
    nullptr;

namespace {

QString sql(const char* name) { return sqlText(QStringLiteral("apportionment/%1.sql").arg(QLatin1String(name))); }
// Accented captions are UTF-8 in the source; reading them as Latin-1 would turn each accented
// letter into two characters.
QString n(const char* text) { return QString::fromUtf8(text); }

// F3 in the history input presses the search button.
class TeclaF3 : public QObject {
public:
    // The parent given is the history input itself, so the filter is destroyed together with the
    // widget it watches.
    TeclaF3(QObject* parent, QToolButton* botao) : QObject(parent), m_botao(botao) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Returning true swallows the key, so the line edit does not see F3; other events go on to
        // the base class.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3) {
            m_botao->click();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    QToolButton* m_botao;
};

// The rate as the clerk typed it, read as every number typed in the module is; 0 when empty.
QString numeroLocal(const QString& texto)
{
    // Blanks count as empty and give 0, so the statement receives a number in either case. The
    // normalised text is what is returned; the conversion to double serves just to test it, and a
    // text that does not convert raises db::Error quoting what was typed.
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QStringLiteral("0");
    const QString numero = grid::numberText(t);
    bool ok = false;
    numero.toDouble(&ok);
    if (!ok)
        throw db::Error(QStringLiteral("'%1' não é um valor numérico válido").arg(t));
    return numero;
}

// Builds the yes/no question that B_GravaClick shows for a ticked column whose input was left
// empty.
QString confirmaLimpar(const char* campo)
{
    return QStringLiteral("Deseja mesmo limpar o campo \"%1\" do Credito Presumido ou Outorgado para as linhas "
                          "selecionadas?")
        .arg(n(campo));
}

} // namespace

TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito(
    QWidget* parent)
    : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito"));
    setWindowTitle(n("Alterar Colunas do grupo Crédito Presumido / Crédito Outorgado dos itens selecionados"));
    B_Novo->hide();
    V_TipoNota.clear();

    auto* area = new QWidget(clientArea());
    auto* grade = new QGridLayout(area);
    auto caixa = [&](const char* nome, const char* texto) {
        auto* c = new QCheckBox(n(texto), area);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    auto edit = [&](const char* nome) {
        auto* e = new QLineEdit(area);
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };
    ckbCodAjusteDocFiscal = caixa("ckbCodAjusteDocFiscal", "Código Ajuste Doc. Fiscal");
    Edt_CodigoAjuste = edit("Edt_CodigoAjuste");
    Edt_CodigoAjuste->setMaxLength(10);
    ckbCodAjusteApuracaoICMS = caixa("ckbCodAjusteApuracaoICMS", "Código Ajuste Apuração ICMS");
    Edt_CodigoAjusteApuracao = edit("Edt_CodigoAjusteApuracao");
    Edt_CodigoAjusteApuracao->setMaxLength(10);
    ckbHistorico = caixa("ckbHistorico", "Histórico");
    Edt_Historico = edit("Edt_Historico");
    Edt_Historico->setAlignment(Qt::AlignRight);
    // Nine digits at most keep the code inside a 32-bit int, the type QIntValidator works with.
    Edt_Historico->setValidator(new QIntValidator(0, 999999999, Edt_Historico));
    Spb_Historico = new QToolButton(area);
    Spb_Historico->setObjectName(QStringLiteral("Spb_Historico"));
    Spb_Historico->setText(QStringLiteral("..."));
    Lbl_Historico = new QLabel(n("<Todos>"), area);
    Lbl_Historico->setObjectName(QStringLiteral("Lbl_Historico"));
    ckbAliquota = caixa("ckbAliquota", "Alíquota");
    Edt_Aliquota = edit("Edt_Aliquota");
    Edt_Aliquota->setAlignment(Qt::AlignRight);
    ckbAtualizaBaseCalculo = caixa("ckbAtualizaBaseCalculo", "  Atualizar Base Cálculo e Valor do Imposto");

    grade->addWidget(ckbCodAjusteDocFiscal, 0, 0);
    grade->addWidget(Edt_CodigoAjuste, 0, 1);
    grade->addWidget(ckbCodAjusteApuracaoICMS, 1, 0);
    grade->addWidget(Edt_CodigoAjusteApuracao, 1, 1);
    grade->addWidget(ckbHistorico, 2, 0);
    grade->addWidget(Edt_Historico, 2, 1);
    grade->addWidget(Spb_Historico, 2, 2);
    grade->addWidget(Lbl_Historico, 2, 3);
    grade->addWidget(ckbAliquota, 3, 0);
    grade->addWidget(Edt_Aliquota, 3, 1);
    grade->addWidget(ckbAtualizaBaseCalculo, 4, 0, 1, 4);
    clientLayout()->addWidget(area);
    clientLayout()->addStretch(1);

    // Bound to clicked, which setChecked does not emit: a box changed by code leaves its input as
    // it was until the handler is called directly.
    auto liga = [this](QCheckBox* c, void (TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::*h)()) {
        connect(c, &QCheckBox::clicked, this, [this, h] { guarded(this, [this, h] { (this->*h)(); }); });
    };
    liga(ckbCodAjusteDocFiscal, &TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::ckbCodAjusteDocFiscalClick);
    liga(ckbCodAjusteApuracaoICMS,
         &TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::ckbCodAjusteApuracaoICMSClick);
    liga(ckbHistorico, &TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::ckbHistoricoClick);
    liga(ckbAliquota, &TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::ckbAliquotaClick);
    connect(Spb_Historico, &QToolButton::clicked, this, [this] { guarded(this, [this] { Spb_HistoricoClick(); }); });
    connect(Edt_Historico, &QLineEdit::editingFinished, this, [this] {
        // Leaving the input because the window goes is no exit of the input, nor is the focus
        // taken by the wait of the change (the save ran the exit before it).
        const bool esperando = F_ApuracaoIcmsIPIDetalhe && F_ApuracaoIcmsIPIDetalhe->m_espera;
        if (!m_fechando && isVisible() && !esperando)
            guarded(this, [this] { Edt_HistoricoExit(); });
    });
    Edt_Historico->installEventFilter(new TeclaF3(Edt_Historico, Spb_Historico));
    resize(620, 240);
}

TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::~TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito()
{
    if (F_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito == this)
        F_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito = nullptr;
}

// The same window can be shown again, so whatever the last change left behind is emptied here.
// V_TipoNota is not touched and keeps the value set before showing.
void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::FormShow()
{
    TF_DetailGrid5::FormShow();
    // A close leaves this true, which would silence the exit check of the history input in the
    // next showing.
    m_fechando = false;
    for (QLineEdit* e : {Edt_CodigoAjuste, Edt_CodigoAjusteApuracao, Edt_Historico, Edt_Aliquota})
        e->clear();
    Lbl_Historico->clear();
    for (QCheckBox* c : {ckbCodAjusteDocFiscal, ckbCodAjusteApuracaoICMS, ckbHistorico, ckbAliquota,
                         ckbAtualizaBaseCalculo})
        c->setChecked(false);
    // With the boxes unticked, these calls disable the four inputs and the search button, and
    // leave ckbAtualizaBaseCalculo free to be ticked by itself.
    ckbCodAjusteDocFiscalClick();
    ckbCodAjusteApuracaoICMSClick();
    ckbHistoricoClick();
    ckbAliquotaClick();
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::FormClose(TCloseAction& Action)
{
    // Asked before m_fechando is touched, so a refusal here leaves the exit check of the history
    // input working.
    if (F_ApuracaoIcmsIPIDetalhe && F_ApuracaoIcmsIPIDetalhe->processamentoImpedeFechar(this)) {
        Action = caNone;
        return;
    }
    // Set before the base class runs, because closing can take the focus from the history input
    // and fire editingFinished. If the base class refuses the close with caNone, the flag goes
    // back to false and V_TipoNota is kept for the next attempt.
    m_fechando = true;
    TF_DetailGrid5::FormClose(Action);
    m_fechando = Action != caNone;
    if (Action != caNone)
        V_TipoNota.clear();
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::ckbCodAjusteDocFiscalClick()
{
    Edt_CodigoAjuste->setEnabled(ckbCodAjusteDocFiscal->isChecked());
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::ckbCodAjusteApuracaoICMSClick()
{
    Edt_CodigoAjusteApuracao->setEnabled(ckbCodAjusteApuracaoICMS->isChecked());
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::ckbHistoricoClick()
{
    Edt_Historico->setEnabled(ckbHistorico->isChecked());
    Spb_Historico->setEnabled(ckbHistorico->isChecked());
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::ckbAliquotaClick()
{
    // Ticking the rate ticks and locks the recompute box; unticking clears and frees it, so base
    // and value can also be recomputed without a new rate.
    const bool marcado = ckbAliquota->isChecked();
    Edt_Aliquota->setEnabled(marcado);
    // A new rate always recomputes base and value.
    ckbAtualizaBaseCalculo->setChecked(marcado);
    ckbAtualizaBaseCalculo->setEnabled(!marcado);
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::Spb_HistoricoClick()
{
    Edt_Historico->setFocus();
    const QVariant escolhido =
        F_PesquisaGlobal5->Open(sql("PesquisaHistoricoCredPresumido"), 1, 1, 1, pgWordSearch);
    // Nothing was chosen in the search, so the code typed before stays.
    if (isNullVariant(escolhido))
        return;
    Edt_Historico->setText(escolhido.toString());
    Edt_Historico->setFocus();
    // The focus stays in the input, so editingFinished does not fire; the chosen code has to be
    // looked up here to fill Lbl_Historico.
    Edt_HistoricoExit();
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::Edt_HistoricoExit()
{
    // An empty input is accepted and clears the label. An unknown code clears it too, gives the
    // focus back to the input and aborts, which stops a save that called this check before
    // anything is changed.
    const QString texto = Edt_Historico->text().trimmed();
    if (texto.isEmpty()) {
        Lbl_Historico->clear();
        return;
    }
    const QVariant descricao = BuscaValor(QStringLiteral("tresk_fis.historico_icms"), QStringLiteral("descricao"),
                                          QStringLiteral("id_historico_icms"), QString(), texto);
    if (isNullVariant(descricao)) {
        dialogs::warning(QStringLiteral("Código Histórico ") + Edt_Historico->text()
                             + QStringLiteral(" inválido ou não cadastrado."),
                         this);
        Lbl_Historico->clear();
        Edt_Historico->setFocus();
        db::abort();
    }
    Lbl_Historico->setText(descricao.toString());
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::B_GravaClick()
{
    // Emptying a ticked column is allowed but confirmed column by column; an answer other than Yes
    // aborts the whole save, columns already confirmed included.
    auto pergunta = [this](QCheckBox* c, bool vazio, const char* campo) {
        if (c->isChecked() && vazio
            && dialogs::show(dialogs::Kind::Confirmation, confirmaLimpar(campo), dialogs::Yes | dialogs::No, {}, this)
                   != dialogs::Yes)
            db::abort();
    };
    pergunta(ckbCodAjusteDocFiscal, Edt_CodigoAjuste->text().trimmed().isEmpty(), "Código Ajuste Doc. Fiscal");
    pergunta(ckbCodAjusteApuracaoICMS, Edt_CodigoAjusteApuracao->text().trimmed().isEmpty(),
             "Código Ajuste Apuração ICMS");
    pergunta(ckbHistorico, Edt_Historico->text().trimmed().isEmpty(), "Histórico");
    const QString aliquota = Edt_Aliquota->text().trimmed();
    // A bare 0 is asked about like an empty rate, since numeroLocal sends 0 for the empty input as
    // well.
    pergunta(ckbAliquota, aliquota.isEmpty() || aliquota == QLatin1String("0"), "Alíquota");
    if (!ckbCodAjusteDocFiscal->isChecked() && !ckbCodAjusteApuracaoICMS->isChecked() && !ckbHistorico->isChecked()
        && !ckbAliquota->isChecked() && !ckbAtualizaBaseCalculo->isChecked()) {
        dialogs::warning(n("Atenção! Nenhuma opção foi marcada. Por favor verifique!"), this);
        db::abort();
    }
    // The code is checked again just before the change. An invalid code, or an exception raised by
    // the change, skips close(), so the window stays open with what was typed.
    Edt_HistoricoExit();
    AlteraCreditoPresumidoOutorgado(V_TipoNota);
    close();
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::AlteraCreditoPresumidoOutorgado(const QString& tipo)
{
    auto um = [](QCheckBox* c) { return c->isChecked() ? 1 : 0; };
    // Repeats the test of B_GravaClick for a direct caller, this time without a message.
    if (!um(ckbCodAjusteDocFiscal) && !um(ckbCodAjusteApuracaoICMS) && !um(ckbHistorico) && !um(ckbAliquota)
        && !um(ckbAtualizaBaseCalculo))
        return;
    // Each column travels as a 0/1 flag and a value, and the value goes along even when its flag
    // is 0. With just the history ticked and 12 typed, p_atualiza_historico is 1 and
    // p_codigo_historico is 12, while p_atualiza_aliquota is 0 beside a p_aliquota of 0.
    QVariantMap v;
    v.insert(QStringLiteral("p_atualiza_cod_ajuste_doc"), um(ckbCodAjusteDocFiscal));
    v.insert(QStringLiteral("p_cod_ajuste_doc"), Edt_CodigoAjuste->text());
    v.insert(QStringLiteral("p_atualiza_cod_ajuste_apura"), um(ckbCodAjusteApuracaoICMS));
    v.insert(QStringLiteral("p_cod_ajuste_apuracao"), Edt_CodigoAjusteApuracao->text());
    v.insert(QStringLiteral("p_atualiza_historico"), um(ckbHistorico));
    const QString historico = Edt_Historico->text().trimmed();
    v.insert(QStringLiteral("p_codigo_historico"), historico.isEmpty() ? QStringLiteral("0") : historico);
    v.insert(QStringLiteral("p_atualiza_aliquota"), um(ckbAliquota));
    // Converted before the period is locked, so a rate that is no number raises its error before
    // this method has started any database work.
    v.insert(QStringLiteral("p_aliquota"), numeroLocal(Edt_Aliquota->text()));
    v.insert(QStringLiteral("p_atualiza_base_valor"), um(ckbAtualizaBaseCalculo));
    v.insert(QStringLiteral("tipo"), tipo);
    TF_ApuracaoIcmsIPIDetalhe* detalhe = F_ApuracaoIcmsIPIDetalhe;
    if (!detalhe)
        return;
    // The change and the unmarking of the rows it was made for go together: a run cancelled or
    // failed in either leaves both undone. The block commits right after the call.
    // Only an open period's items change: its state is read, and its row locked, in the
    // transaction of the change.
    db::Connection& c = database();
    detalhe->TravaEstadoDoPeriodo(false);
    try {
        detalhe->executaEsperando(n("Alterando o Crédito Presumido / Crédito Outorgado das notas selecionadas..."),
                                  sql("AlteraCredPresumidoOutorgado"), v);
        detalhe->desmarcaListados(tipo);
        c.commit();
    } catch (...) {
        // The transaction may already be over when the failure arrives, hence the test before the
        // rollback. The error then goes on to the caller.
        if (c.inTransaction())
            c.rollback();
        throw;
    }
    // A tipo other than S selects the entries grid. The rows are read back after the commit, so
    // they show stored values; a query that is not open has nothing to refresh.
    db::Query* q = tipo == QLatin1String("S") ? detalhe->Q_NotaSaidaICMS : detalhe->Q_NotaEntradaICMS;
    if (q && q->active())
        q->rowsChangedInDatabase(TF_ApuracaoIcmsIPIDetalhe::camposDosCodigos());
}

} // namespace fiscal
