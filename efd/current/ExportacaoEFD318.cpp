#include "efd/current/ExportacaoEFD318.h"

#include "DataModule.h"
#include "ModuleApplication.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

namespace fiscal {

TF_ExportacaoEFD318* F_ExportacaoEFD318 = nullptr;

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent) : QWidget(parent)
{
    auto* box = new QGroupBox(caption, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(box);
    auto* grid = new QGridLayout(box);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        group->addButton(b, i);
        grid->addWidget(b, i / columns, i % columns);
        buttons << b;
    }
    setItemIndex(0);
}

int RadioGroup::itemIndex() const
{
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return i;
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    if (index >= 0 && index < buttons.size())
        buttons[index]->setChecked(true);
}

namespace {
QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}
} // namespace

TF_ExportacaoEFD318::TF_ExportacaoEFD318(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_Print_Form5(owner), v_CodigoEmpresa(codigoEmpresa), v_idApuracaoIcms(idApuracao), v_DataInicial(dataInicial),
      v_DataFinal(dataFinal), v_caminhoArquivo(caminhoArquivo.trimmed()), v_geraBloco1010(geraBloco1010)
{
    setObjectName(QStringLiteral("F_ExportacaoEFD318"));
    // The window's own caption and button text stand in every language.
    for (const char* key : {"Caption", "B_Imprime.Caption", "B_Imprime.Hint"})
        siLang_F_Print_Form5->remove(QString::fromLatin1(key));
    setWindowTitle(QStringLiteral("Escrituração Fiscal Digital - V. 3.1.6"));
    B_Imprime->setText(QStringLiteral("&Gerar Arquivo"));
    B_Imprime->setToolTip(QStringLiteral("Gerar arquivo"));
    for (QAction* a : toolbar->actions())
        if (toolbar->widgetForAction(a) == B_Visualiza)
            a->setVisible(false);

    QWidget* c = clientArea();
    auto* grid = new QGridLayout();
    CheckBox2 = new QCheckBox(QStringLiteral("Gerar Bloco H - Inventário Físico"), c);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    grid->addWidget(CheckBox2, 0, 0, 1, 2);
    grid->addWidget(label("Label1", QStringLiteral("Data Base"), c), 1, 0);
    cxdDataBase = new QDateEdit(c);
    cxdDataBase->setObjectName(QStringLiteral("cxdDataBase"));
    cxdDataBase->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cxdDataBase->setCalendarPopup(true);
    cxdDataBase->setSpecialValueText(QStringLiteral(" "));
    cxdDataBase->setMinimumDate(QDate(1900, 1, 1));
    grid->addWidget(cxdDataBase, 1, 1);
    grid->addWidget(label("Label2", QStringLiteral("Conta Contábil"), c), 2, 0);
    auto* conta = new QHBoxLayout();
    DBEdtConta = new QLineEdit(c);
    DBEdtConta->setObjectName(QStringLiteral("DBEdtConta"));
    b_conta_contabil = new QToolButton(c);
    b_conta_contabil->setObjectName(QStringLiteral("b_conta_contabil"));
    b_conta_contabil->setText(QStringLiteral("..."));
    lblContaContabil = label("lblContaContabil", QString(), c);
    conta->addWidget(DBEdtConta);
    conta->addWidget(b_conta_contabil);
    conta->addWidget(lblContaContabil, 1);
    grid->addLayout(conta, 2, 1);
    SpeedButton1 = new QToolButton(c);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Processar"));
    grid->addWidget(SpeedButton1, 1, 2);
    chkRegistroH010 = new QCheckBox(QStringLiteral("Editar Itens do Inventário - RegistroH010"), c);
    chkRegistroH010->setObjectName(QStringLiteral("chkRegistroH010"));
    grid->addWidget(chkRegistroH010, 3, 0, 1, 2);
    chkItensInativos = new QCheckBox(QStringLiteral("Não incluir Itens Inativos"), c);
    chkItensInativos->setObjectName(QStringLiteral("chkItensInativos"));
    chkItensInativos->setChecked(true);
    grid->addWidget(chkItensInativos, 4, 0, 1, 2);
    lblValorUnitarioBaseado = label("lblValorUnitarioBaseado", QStringLiteral("Valor Unitário Baseado em"), c);
    grid->addWidget(lblValorUnitarioBaseado, 5, 0);
    cxRadioGroup2ValorUnitario = new RadioGroup(QString(),
                                                {QStringLiteral("Custo do Produto     "), QStringLiteral("Custo Médio Ponderado     "),
                                                 QStringLiteral("Tabela Preço Estoque     "), QStringLiteral("Última Entrada     ")},
                                                4, c);
    cxRadioGroup2ValorUnitario->setObjectName(QStringLiteral("cxRadioGroup2ValorUnitario"));
    grid->addWidget(cxRadioGroup2ValorUnitario, 5, 1, 1, 2);
    auto* tabela = new QHBoxLayout();
    L_TabelaPreco = label("L_TabelaPreco", QStringLiteral("Tabela Preço"), c);
    Ed_TabelaPreco = new QLineEdit(QStringLiteral("0"), c);
    Ed_TabelaPreco->setObjectName(QStringLiteral("Ed_TabelaPreco"));
    Btn_TabelaPreco = new QToolButton(c);
    Btn_TabelaPreco->setObjectName(QStringLiteral("Btn_TabelaPreco"));
    Btn_TabelaPreco->setText(QStringLiteral("..."));
    L_DescricaoTabela = label("L_DescricaoTabela", QStringLiteral("<Todos>"), c);
    tabela->addWidget(L_TabelaPreco);
    tabela->addWidget(Ed_TabelaPreco);
    tabela->addWidget(Btn_TabelaPreco);
    tabela->addWidget(L_DescricaoTabela, 1);
    grid->addLayout(tabela, 6, 0, 1, 3);
    Label5 = label("Label5", QStringLiteral("Opção de Inclusão"), c);
    grid->addWidget(Label5, 7, 0);
    cxRadioGroup3 = new RadioGroup(QString(), {QStringLiteral("Valores do Sistema"), QStringLiteral("Último Processamento"),
                                               QStringLiteral("Vazio")}, 3, c);
    cxRadioGroup3->setObjectName(QStringLiteral("cxRadioGroup3"));
    grid->addWidget(cxRadioGroup3, 7, 1, 1, 2);
    cxRadioGroup1 = new RadioGroup(QStringLiteral("Finalidade do Arquivo"),
                                   {QStringLiteral("Remessa do Arquivo Original"), QStringLiteral("Remessa do Arquivo Substituto")},
                                   2, c);
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    grid->addWidget(cxRadioGroup1, 8, 0, 1, 3);
    clientLayout()->addLayout(grid);
    GroupBox1 = new QGroupBox(QStringLiteral("Registro H010 - Itens do Inventário"), c);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* gb = new QVBoxLayout(GroupBox1);
    cxGrid1 = new QTableView(GroupBox1);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    gb->addWidget(cxGrid1);
    auto* gbButtons = new QHBoxLayout();
    b_AdicionaProduto = new QPushButton(QStringLiteral("Inclui Item"), GroupBox1);
    b_AdicionaProduto->setObjectName(QStringLiteral("b_AdicionaProduto"));
    b_ExcluiProduto = new QPushButton(QStringLiteral("Exclui Item"), GroupBox1);
    b_ExcluiProduto->setObjectName(QStringLiteral("b_ExcluiProduto"));
    gbButtons->addWidget(b_AdicionaProduto);
    gbButtons->addWidget(b_ExcluiProduto);
    gbButtons->addStretch();
    gb->addLayout(gbButtons);
    clientLayout()->addWidget(GroupBox1, 1);
    clientLayout()->addStretch();
    GroupBox1->hide();
    cxRadioGroup2ValorUnitario->hide();
    lblValorUnitarioBaseado->hide();
    L_TabelaPreco->hide();
    Ed_TabelaPreco->hide();
    Btn_TabelaPreco->hide();
    L_DescricaoTabela->hide();
    cxRadioGroup3->hide();
    Label5->hide();
    SpeedButton1->setEnabled(false);
    chkRegistroH010->setEnabled(false);
    chkItensInativos->setEnabled(false);

    // The constructor's own steps.
    cxdDataBase->setEnabled(true);
    cxdDataBase->setDate(dataFinal);
    resize(957, 340);
    if (contaContabil.isValid() && !contaContabil.isNull()) {
        vconta_contabil = contaContabil;
        db::Query q(database(), QStringLiteral("select descricao, conta from tresk_fis.conta_contabil "
                                               "where codigo_conta_contabil = :codigo_conta_contabil"));
        q.paramByName(QStringLiteral("codigo_conta_contabil")).setValue(contaContabil);
        try {
            q.open();
            if (!q.isEmpty()) {
                lblContaContabil->setText(q.fieldByName(QStringLiteral("descricao")).asString());
                DBEdtConta->setText(q.fieldByName(QStringLiteral("conta")).asString());
            }
        } catch (const db::Error&) {
            // no account table in this installation: the account stays unnamed
        }
    }
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { guarded(this, [this] { CheckBox2Click(); }); });
}

TF_ExportacaoEFD318::~TF_ExportacaoEFD318()
{
    if (F_ExportacaoEFD318 == this)
        F_ExportacaoEFD318 = nullptr;
}

void TF_ExportacaoEFD318::FormShow()
{
    TF_Print_Form5::FormShow();
    GroupBox1->hide();
    Label5->hide();
    cxRadioGroup3->hide();
    cxRadioGroup2ValorUnitario->hide();
    lblValorUnitarioBaseado->hide();
    CheckBox2Click();
    SpeedButton1->setEnabled(false);
}

void TF_ExportacaoEFD318::CheckBox2Click()
{
    const bool on = CheckBox2->isChecked();
    cxdDataBase->setEnabled(on);
    chkRegistroH010->setEnabled(on);
    DBEdtConta->setEnabled(on);
    b_conta_contabil->setEnabled(on);
    if (on)
        cxdDataBase->setDate(v_DataFinal);
    else
        cxdDataBase->setDate(cxdDataBase->minimumDate()); // shown empty
}

void TF_ExportacaoEFD318::ajustaTela(bool expandir)
{
    move(x(), expandir ? 50 : 172);
    resize(957, expandir ? 657 : 335);
    GroupBox1->setVisible(expandir);
}

efd::Opcoes019 TF_ExportacaoEFD318::opcoes() const
{
    efd::Opcoes019 o;
    o.finalidade = cxRadioGroup1->itemIndex();
    o.blocoH = CheckBox2->isChecked();
    o.dataBase = cxdDataBase->date() == cxdDataBase->minimumDate() ? QDate() : cxdDataBase->date();
    o.contaContabil = vconta_contabil;
    o.valorUnitario = cxRadioGroup2ValorUnitario->itemIndex();
    o.opcaoInclusao = cxRadioGroup3->itemIndex();
    o.naoIncluirInativos = chkItensInativos->isChecked();
    o.editarItensH010 = chkRegistroH010->isChecked();
    return o;
}

void TF_ExportacaoEFD318::B_ImprimeClick()
{
    TF_Print_Form5::B_ImprimeClick();
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    nSeq_TabelaPreco = 0;
    try {
        efd::Run019 run(database(), v_CodigoEmpresa, v_idApuracaoIcms, v_DataInicial, v_DataFinal, v_caminhoArquivo,
                        opcoes());
        run.execute();
    } catch (...) {
        dialogs::information(QStringLiteral("Erro ao tentar gerar o arquivo!"));
        throw;
    }
    ofereceInconsistencias();
    dialogs::information(QStringLiteral("Processamento Concluído!"));
    if (chkRegistroH010->isChecked())
        B_Imprime->setEnabled(false);
}

} // namespace fiscal
