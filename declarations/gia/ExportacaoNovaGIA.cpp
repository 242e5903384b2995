#include "declarations/gia/ExportacaoNovaGIA.h"

#include "DataModule.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "forms/NumEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace fiscal {

TF_ExportacaoNovaGIA* F_ExportacaoNovaGIA = nullptr;
TF_ExportacaoNovaGIA0210* F_ExportacaoNovaGIA0210 = nullptr;

namespace {

// A month editor shown with two digits. Its range lets any two-digit number be typed, so that
// the window's own validation can name an invalid month.
class MesSpinBox : public QSpinBox {
public:
    explicit MesSpinBox(QWidget* parent) : QSpinBox(parent)
    {
        setRange(0, 99);
        setValue(1);
    }

protected:
    QString textFromValue(int value) const override { return QString::number(value).rightJustified(2, u'0'); }
};

QComboBox* lista(QWidget* pai, const char* nome, const QStringList& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    return c;
}

QSpinBox* ano(QWidget* pai, const char* nome)
{
    auto* s = new QSpinBox(pai);
    s->setObjectName(QString::fromLatin1(nome));
    s->setRange(0, 9999);
    return s;
}

QSpinBox* mes(QWidget* pai, const char* nome)
{
    auto* s = new MesSpinBox(pai);
    s->setObjectName(QString::fromLatin1(nome));
    return s;
}

TNumEdit* numero(QWidget* pai, const char* nome, int decimais)
{
    auto* e = new TNumEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDecimals(decimais);
    return e;
}

QGroupBox* painel(QWidget* pai, const char* nome, const QString& titulo)
{
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

} // namespace

TF_ExportacaoNovaGIA::TF_ExportacaoNovaGIA(QWidget* owner) : TF_Print_Form5(owner)
{
    setObjectName(QStringLiteral("F_ExportacaoNovaGIA"));
    setWindowTitle(QStringLiteral("Gera arquivo GIA"));
    // "&Gerar Arquivo" is the print button, which runs the view action.
    escondeBotoes({B_Visualiza});
    B_Imprime->setText(QStringLiteral("&Gerar Arquivo"));
    B_Imprime->setToolTip(QStringLiteral("Gerar o arquivo GIA"));

    m_empresa = std::make_unique<db::Query>(database(), sqlText(QStringLiteral("declarations/gia/Q_Empresa.sql")));
    m_empresa->objectName = QStringLiteral("Q_Empresa");
    Q_Empresa = m_empresa.get();

    QWidget* c = clientArea();

    Panel7 = painel(c, "Panel7", QStringLiteral("Identificação"));
    auto* l7 = new QHBoxLayout(Panel7);
    l7->addWidget(new QLabel(QStringLiteral("Tipo"), Panel7));
    ComboBox_tipo = lista(Panel7, "ComboBox_tipo", {QStringLiteral("1 - Normal"), QStringLiteral("2 - Substitutiva")});
    l7->addWidget(ComboBox_tipo);
    Panel6 = painel(Panel7, "Panel6", QString());
    auto* l6 = new QHBoxLayout(Panel6);
    l6->addWidget(new QLabel(QStringLiteral("Motivo"), Panel6));
    ComboBox_Motivo = lista(Panel6, "ComboBox_Motivo",
                            {QStringLiteral("1 - Normal"), QStringLiteral("2 - Baixa"),
                             QStringLiteral("3 - Paralisação temporária"), QStringLiteral("4 - Reativação"),
                             QStringLiteral("5 - Mudança de Domicílio Fiscal"), QStringLiteral("6 - Revisão de Estimativa")});
    l6->addWidget(ComboBox_Motivo);
    l7->addWidget(Panel6);
    clientLayout()->addWidget(Panel7);

    Panel1 = painel(c, "Panel1", QStringLiteral("Outras Informações"));
    auto* l1 = new QFormLayout(Panel1);
    ComboBox_Periodicidade = lista(Panel1, "ComboBox_Periodicidade",
                                   {QStringLiteral("1 - Mensal"), QStringLiteral("2 - Anual"), QStringLiteral("3 - Semestral")});
    l1->addRow(QStringLiteral("Periodicidade"), ComboBox_Periodicidade);
    CurrencyEdit_CaixaInicio = numero(Panel1, "CurrencyEdit_CaixaInicio", 2);
    CurrencyEdit_CaixaFinal = numero(Panel1, "CurrencyEdit_CaixaFinal", 2);
    CurrencyEdit_FuncionariosInicio = numero(Panel1, "CurrencyEdit_FuncionariosInicio", 0);
    CurrencyEdit_FuncionariosFinal = numero(Panel1, "CurrencyEdit_FuncionariosFinal", 0);
    l1->addRow(QStringLiteral("Caixa Início"), CurrencyEdit_CaixaInicio);
    l1->addRow(QStringLiteral("Caixa Final"), CurrencyEdit_CaixaFinal);
    l1->addRow(QStringLiteral("No. Funcionários Início"), CurrencyEdit_FuncionariosInicio);
    l1->addRow(QStringLiteral("No. Funcionários Final"), CurrencyEdit_FuncionariosFinal);
    ComboBox_TipoContabilista = lista(Panel1, "ComboBox_TipoContabilista",
                                      {QStringLiteral("1 - para Contabilista"), QStringLiteral("2 - Escritório"),
                                       QStringLiteral("3 - Individual")});
    l1->addRow(QStringLiteral("Tipo Contabilista"), ComboBox_TipoContabilista);
    auto* periodo = new QWidget(Panel1);
    auto* lp = new QHBoxLayout(periodo);
    RadioButton1 = new QRadioButton(QStringLiteral("Sim"), periodo);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Não"), periodo);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton1->setChecked(true);
    lp->addWidget(RadioButton1);
    lp->addWidget(RadioButton2);
    l1->addRow(QStringLiteral("Movimentação Período"), periodo);
    auto* exercicio = new QWidget(Panel1);
    auto* le = new QHBoxLayout(exercicio);
    RadioButton3 = new QRadioButton(QStringLiteral("Sim"), exercicio);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton4 = new QRadioButton(QStringLiteral("Não"), exercicio);
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
    RadioButton3->setChecked(true);
    le->addWidget(RadioButton3);
    le->addWidget(RadioButton4);
    l1->addRow(QStringLiteral("Movimentação Exercício"), exercicio);
    clientLayout()->addWidget(Panel1);

    Panel4 = painel(c, "Panel4", QStringLiteral("Retificadora"));
    auto* l4 = new QGridLayout(Panel4);
    CB_Tipo_GIA_Substituta = lista(Panel4, "CB_Tipo_GIA_Substituta", {QStringLiteral("1 - Normal")});
    CB_Tipo_GIA_Substituida =
        lista(Panel4, "CB_Tipo_GIA_Substituida", {QStringLiteral("1 - Normal"), QStringLiteral("3 - Retificadora")});
    CB_Forma_Entr_Subst = lista(Panel4, "CB_Forma_Entr_Subst", {QStringLiteral("1 - Mensal"), QStringLiteral("2 - Anual")});
    CB_Justif_Codigo = lista(Panel4, "CB_Justif_Codigo",
                             {QStringLiteral("1 - Reativação de Atividade de Contribuínte"),
                              QStringLiteral("2 - Início de Atividade após Início do Período"),
                              QStringLiteral("3 - Mudança na Forma de Entrega")});
    l4->addWidget(new QLabel(QStringLiteral("Tipo GIA Substituta"), Panel4), 0, 0);
    l4->addWidget(CB_Tipo_GIA_Substituta, 0, 1);
    l4->addWidget(new QLabel(QStringLiteral("Tipo GIA Substituida"), Panel4), 1, 0);
    l4->addWidget(CB_Tipo_GIA_Substituida, 1, 1);
    l4->addWidget(new QLabel(QStringLiteral("Forma Entr. Substituida"), Panel4), 2, 0);
    l4->addWidget(CB_Forma_Entr_Subst, 2, 1);
    l4->addWidget(new QLabel(QStringLiteral("Justif. Código"), Panel4), 3, 0);
    l4->addWidget(CB_Justif_Codigo, 3, 1);
    auto* substituida = painel(Panel4, "GroupBoxSubstituida", QStringLiteral("Substituida"));
    auto* ls = new QFormLayout(substituida);
    cxSEMesISubstituida = mes(substituida, "cxSEMesISubstituida");
    cxSEMesFSubstituida = mes(substituida, "cxSEMesFSubstituida");
    edtAnoSubstituida = ano(substituida, "edtAnoSubstituida");
    ls->addRow(QStringLiteral("Mês Inicial"), cxSEMesISubstituida);
    ls->addRow(QStringLiteral("Mês Final"), cxSEMesFSubstituida);
    ls->addRow(QStringLiteral("Ano"), edtAnoSubstituida);
    l4->addWidget(substituida, 0, 2, 4, 1);
    auto* mudanca = painel(Panel4, "GroupBoxMudanca", QStringLiteral("Mudança"));
    auto* lm = new QFormLayout(mudanca);
    cxSEMesMudanca = mes(mudanca, "cxSEMesMudanca");
    cxSEAnoMudanca = ano(mudanca, "cxSEAnoMudanca");
    lm->addRow(QStringLiteral("Mês"), cxSEMesMudanca);
    lm->addRow(QStringLiteral("Ano"), cxSEAnoMudanca);
    l4->addWidget(mudanca, 0, 3, 4, 1);
    clientLayout()->addWidget(Panel4);
    clientLayout()->addStretch();
    Panel4->setVisible(false);

    // Fixed heights, so that the window grows and shrinks by whole panels.
    for (QGroupBox* p : {Panel7, Panel1, Panel4})
        p->setFixedHeight(p->sizeHint().height());

    connect(ComboBox_tipo, &QComboBox::activated, this, [this] { guarded(this, [this] { ComboBox_tipoChange(); }); });
    connect(edtAnoSubstituida, &QSpinBox::editingFinished, this,
            [this] { guarded(this, [this] { edtAnoSubstituidaExit(); }); });
    connect(cxSEAnoMudanca, &QSpinBox::editingFinished, this,
            [this] { guarded(this, [this] { cxSEAnoMudancaExit(); }); });
    for (QSpinBox* m : {cxSEMesISubstituida, cxSEMesFSubstituida, cxSEMesMudanca})
        connect(m, &QSpinBox::editingFinished, this,
                [this, m] { guarded(this, [this, m] { cxSEMesFSubstituidaPropertiesValidate(m); }); });
    for (QSpinBox* s : {edtAnoSubstituida, cxSEAnoMudanca, cxSEMesISubstituida, cxSEMesFSubstituida, cxSEMesMudanca})
        s->findChild<QLineEdit*>()->installEventFilter(this);
}

TF_ExportacaoNovaGIA::~TF_ExportacaoNovaGIA() = default;

QStringList TF_ExportacaoNovaGIA::pastasSql() const { return {QStringLiteral("declarations/gia")}; }

void TF_ExportacaoNovaGIA::preparaGerador(GeradorGIA&) const {}

QWidget* TF_ExportacaoNovaGIA::janelaGlobal() { return F_ExportacaoNovaGIA ? F_ExportacaoNovaGIA : this; }

void TF_ExportacaoNovaGIA::redimensiona(int altura)
{
    QWidget* w = janelaGlobal();
    w->resize(w->width(), altura);
}

QString TF_ExportacaoNovaGIA::ufEmpresa()
{
    Q_Empresa->close();
    for (db::Param& p : Q_Empresa->params())
        if (p.name().toLower() == QLatin1String("codigo_empresa"))
            p.setAsInteger(v_empresa);
    Q_Empresa->open();
    Q_Empresa->first();
    return Q_Empresa->isEmpty() ? QString() : Q_Empresa->fieldByName(QStringLiteral("UF")).asString();
}

void TF_ExportacaoNovaGIA::FormShow()
{
    TF_Print_Form5::FormShow();
    QWidget* janela = janelaGlobal();
    m_alturaBase = janela->height() - (Panel4->isHidden() ? 0 : Panel4->height());
    const QDate hoje = QDate::currentDate();
    edtAnoSubstituida->setValue(hoje.year());
    cxSEAnoMudanca->setValue(hoje.year());
    for (QSpinBox* m : {cxSEMesISubstituida, cxSEMesFSubstituida, cxSEMesMudanca})
        m->setValue(hoje.month());
    for (QComboBox* l : {CB_Tipo_GIA_Substituta, CB_Tipo_GIA_Substituida, CB_Forma_Entr_Subst, CB_Justif_Codigo})
        l->setCurrentIndex(0);

    const QString uf = ufEmpresa();
    if (uf != QLatin1String("MS") && uf != QLatin1String("MT")) {
        Panel1->setVisible(false);
        Panel7->setVisible(false);
        redimensiona(m_alturaBase - Panel1->height() - Panel7->height());
        return;
    }
    Panel1->setVisible(true);
    redimensiona(m_alturaBase);
    for (QComboBox* l : {ComboBox_tipo, ComboBox_Motivo, ComboBox_Periodicidade, ComboBox_TipoContabilista,
                         CB_Tipo_GIA_Substituta, CB_Tipo_GIA_Substituida, CB_Forma_Entr_Subst, CB_Justif_Codigo})
        l->setCurrentIndex(0);
    if (uf == QLatin1String("MS")) {
        ComboBox_tipo->clear();
        ComboBox_tipo->addItems({QStringLiteral("1 - Normal"), QStringLiteral("3 - Retificadora")});
        ComboBox_tipo->setCurrentIndex(0);
        Panel6->setVisible(false);
        Panel1->setVisible(false);
        redimensiona(m_alturaBase - Panel1->height());
    }
}

void TF_ExportacaoNovaGIA::ComboBox_tipoChange()
{
    const int semPanel1 = Panel1->isHidden() ? Panel1->height() : 0;
    if (ComboBox_tipo->currentText().startsWith(u'3')) {
        Panel4->setVisible(true);
        redimensiona(m_alturaBase + Panel4->height() - semPanel1);
    } else {
        Panel4->setVisible(false);
        redimensiona(m_alturaBase - semPanel1);
    }
}

QString TF_ExportacaoNovaGIA::completaAno(const QString& texto, int anoAtual)
{
    const QString atual = QString::number(anoAtual);
    if (texto.size() == 2)
        return atual.left(2) + texto;
    if (texto.size() == 3)
        return atual.left(1) + texto;
    return texto;
}

void TF_ExportacaoNovaGIA::edtAnoSubstituidaExit()
{
    edtAnoSubstituida->setValue(completaAno(edtAnoSubstituida->cleanText(), QDate::currentDate().year()).toInt());
}

void TF_ExportacaoNovaGIA::cxSEAnoMudancaExit()
{
    cxSEAnoMudanca->setValue(completaAno(cxSEAnoMudanca->cleanText(), QDate::currentDate().year()).toInt());
}

QChar TF_ExportacaoNovaGIA::limitaTamanho(const QString& valor, int maxLength, QChar key, bool temSelecao)
{
    if (valor.size() >= maxLength && key != QChar(13) && key != QChar(8) && !temSelecao)
        return QChar(32);
    return key;
}

bool TF_ExportacaoNovaGIA::cxSEMesFSubstituidaPropertiesValidate(QSpinBox* editor)
{
    bool ok = false;
    const int mes = editor->cleanText().toInt(&ok);
    if (ok && mes >= 1 && mes <= 12)
        return true;
    dialogs::error(QStringLiteral("Mês inválido!"), this);
    editor->setValue(1);
    return false;
}

bool TF_ExportacaoNovaGIA::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* linha = qobject_cast<QLineEdit*>(watched);
        auto* k = static_cast<QKeyEvent*>(event);
        if (linha && !k->text().isEmpty()) {
            auto* spin = qobject_cast<QSpinBox*>(linha->parentWidget());
            const int max = (spin == edtAnoSubstituida || spin == cxSEAnoMudanca) ? 4 : 2;
            const QString valor = spin ? QString::number(spin->value()) : linha->text();
            // The typed character becomes a blank, which a number editor refuses.
            if (limitaTamanho(valor, max, k->text().at(0), linha->hasSelectedText()) == QChar(32)
                && k->text().at(0) != QChar(32))
                return true;
        }
    }
    return TF_Print_Form5::eventFilter(watched, event);
}

OpcoesGIA TF_ExportacaoNovaGIA::opcoes() const
{
    OpcoesGIA o;
    o.tipo = ComboBox_tipo->currentText();
    o.motivo = ComboBox_Motivo->currentText();
    o.periodicidade = ComboBox_Periodicidade->currentText();
    o.caixaInicio = CurrencyEdit_CaixaInicio->text();
    o.caixaFinal = CurrencyEdit_CaixaFinal->text();
    o.funcionariosInicio = CurrencyEdit_FuncionariosInicio->text().isEmpty() ? QString()
                                                                             : CurrencyEdit_FuncionariosInicio->paintedText();
    o.funcionariosFinal = CurrencyEdit_FuncionariosFinal->text().isEmpty() ? QString()
                                                                           : CurrencyEdit_FuncionariosFinal->paintedText();
    o.tipoContabilista = ComboBox_TipoContabilista->currentText();
    o.movimentacaoPeriodo = RadioButton1->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    o.movimentacaoExercicio = RadioButton3->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    o.tipoSubstituta = CB_Tipo_GIA_Substituta->currentText();
    o.tipoSubstituida = CB_Tipo_GIA_Substituida->currentText();
    o.formaEntrega = CB_Forma_Entr_Subst->currentText();
    o.justificativa = CB_Justif_Codigo->currentText();
    o.anoSubstituida = edtAnoSubstituida->cleanText();
    o.mesISubstituida = cxSEMesISubstituida->cleanText();
    o.mesFSubstituida = cxSEMesFSubstituida->cleanText();
    o.anoMudanca = cxSEAnoMudanca->cleanText();
    o.mesMudanca = cxSEMesMudanca->cleanText();
    return o;
}

void TF_ExportacaoNovaGIA::B_VisualizaClick()
{
    TF_Print_Form5::B_VisualizaClick();
    // The state as the window was laid out: never shown, the company is read now.
    const bool ms = Q_Empresa->active() && !Q_Empresa->isEmpty()
                    && Q_Empresa->fieldByName(QStringLiteral("UF")).asString() == QLatin1String("MS");
    if (cxSEMesISubstituida->value() > cxSEMesFSubstituida->value() && ms) {
        dialogs::warning(QStringLiteral("Mês inicial Substituida deve ser maior que o final!"), this);
        cxSEMesISubstituida->setFocus();
        db::abort();
    }
    GeradorGIA gerador(pastasSql(), v_empresa, v_data_inicial, v_data_final);
    preparaGerador(gerador);
    gerador.gera(GeradorGIA::formaDoEstado(ufEmpresa()), v_arquivo, opcoes());
    dialogs::information(QStringLiteral("Processamento Concluído!"), this);
}

// ---- 02.10 ------------------------------------------------------------------------------------

TF_ExportacaoNovaGIA0210::TF_ExportacaoNovaGIA0210(QWidget* owner) : TF_ExportacaoNovaGIA(owner)
{
    setObjectName(QStringLiteral("F_ExportacaoNovaGIA0210"));
}

QStringList TF_ExportacaoNovaGIA0210::pastasSql() const
{
    return {QStringLiteral("declarations/gia/0210"), QStringLiteral("declarations/gia")};
}

void TF_ExportacaoNovaGIA0210::preparaGerador(GeradorGIA& gerador) const
{
    gerador.setIdApuracao(v_id_apuracao);
    gerador.setRessarcimentoPorSubitem(true);
}

QWidget* TF_ExportacaoNovaGIA0210::janelaGlobal()
{
    return F_ExportacaoNovaGIA0210 ? F_ExportacaoNovaGIA0210 : static_cast<QWidget*>(this);
}

} // namespace fiscal
