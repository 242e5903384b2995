// The inventory controls of the layout-019 generator window: option transitions, processing of
// the inclusion option into tresk_fis.inventario_efd, the H010 editor, the look-ups, and a run
// that takes the edited rows.
#include "InventarioFixture.h"

#include "GlobalRoutines.h"
#include "Gui.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/current/ExportacaoEFD318.h"
#include "forms/PesquisaGlobal.h"
#include "grid/DataSetModel.h"
#include "grid/DbGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using blocoh::line;
using dialogs::Button;

const QString kSistema = QStringLiteral("A Opção de Inclusão escolhida irá sobrepor os Valores do Último Processamento "
                                        "feito para esta Empresa e Período, com os Valores do Sistema. Deseja Continuar?");
const QString kUltimo = QStringLiteral("A Opção de Inclusão escolhida irá trazer os dados do Último Processamento feito "
                                       "para esta Empresa e Período. Deseja Continuar?");
const QString kVazio = QStringLiteral("A Opção de Inclusão escolhida irá APAGAR os dados do Último Processamento feito "
                                      "para esta Empresa e Período. Deseja Continuar?");

using Janela = fiscal::TF_ExportacaoEFD318;

// Company 4, January 2026, inventory at 31/12/2025 of warehouse 4 (demo stock rows), weighted
// average: 10010 621 x 18.50, 10020 453 x 6.21 (9723.46 / 1565), 10030 2183 x 5.40,
// 10040 860 x 14.91 (28619.92 / 1919), 10050 167 x 7.30, 10060 2233 x 2.10 (7322.70 / 3484),
// 10070 4036 x 5.90, 10080 4385 x 2.80.
class JanelaInventarioTest : public blocoh::ModuleFixture {
protected:
    std::unique_ptr<Janela> janela(int empresa = 4, int id = 9302, QDate inicio = QDate(2026, 1, 1),
                                   QDate fim = QDate(2026, 1, 31), const QVariant& conta = {})
    {
        auto w = std::make_unique<Janela>(nullptr, empresa, id, 0, inicio, fim, dir.filePath(QStringLiteral("EFD.txt")), conta);
        w->FormShow();
        return w;
    }

    // Bloco H on, base date typed and left, weighted average, an inclusion option processed.
    void processa(Janela& w, int opcao, const QDate& base = QDate(2025, 12, 31))
    {
        if (!w.CheckBox2->isChecked()) {
            w.CheckBox2->setChecked(true);
            w.CheckBox2Click();
        }
        w.cxdDataBase->setDate(base);
        w.cxdDataBaseExit();
        w.cxRadioGroup2ValorUnitario->buttons[1]->setChecked(true);
        w.cxRadioGroup2ValorUnitarioClick();
        w.cxRadioGroup3->buttons[opcao]->setChecked(true);
        w.cxRadioGroup3Click();
        dialogs::RecordingService d;
        d.answers = {dialogs::Yes};
        w.SpeedButton1Click();
    }

    // Saved rows of company 4, January 2026: "item qtd vl_unit vl_item prop part".
    QStringList salvos()
    {
        db::Query q(fiscal::database(), QStringLiteral(
            "select cod_item || ' ' || trim_scale(qtd) || ' ' || trim_scale(vl_unit) || ' ' || "
            "coalesce(trim_scale(vl_item)::text, '-') || ' ' || ind_prop || ' ' || coalesce(cod_part::text, '-') "
            "from tresk_fis.inventario_efd where empresa = '4' and data_inicial = date '2026-01-01' "
            "and data_final = date '2026-01-31' and data_base = date '2025-12-31' order by cod_item collate \"C\""));
        q.open();
        QStringList l;
        for (q.first(); !q.eof(); q.next())
            l << q.field(0).asString();
        return l;
    }

    // Typing into a cell of the grid, as the user does.
    static void digita(Janela& w, int row, const char* field, const QString& text)
    {
        grid::DataSetModel* m = w.cxGrid1->model();
        const int col = w.cxGrid1->findColumn(QString::fromLatin1(field));
        ASSERT_TRUE(m->setData(m->index(row, col), text, Qt::EditRole)) << field;
    }

    static int linhaDe(Janela& w, const QString& item)
    {
        const int col = w.cxGrid1->findColumn(QStringLiteral("COD_ITEM"));
        for (int r = 0; r < w.cxGrid1->rowCount(); ++r)
            if (w.cxGrid1->cellText(r, col) == item)
                return r;
        return -1;
    }

    QTemporaryDir dir;
};

const QStringList kSistema4{"10010 621 18.5 11488.5 0 -", "10020 453 6.21 2813.13 0 -", "10030 2183 5.4 11788.2 0 -",
                            "10040 860 14.91 12822.6 0 -", "10050 167 7.3 1219.1 0 -", "10060 2233 2.1 4689.3 0 -",
                            "10070 4036 5.9 23812.4 0 -", "10080 4385 2.8 12278 0 -"};

TEST_F(JanelaInventarioTest, OptionTransitions)
{
    auto w = janela();
    // as the window opens
    EXPECT_FALSE(w->cxdDataBase->isEnabled());
    EXPECT_TRUE(w->dataBase().isNull());
    EXPECT_FALSE(w->chkRegistroH010->isEnabled());
    EXPECT_FALSE(w->SpeedButton1->isEnabled());
    EXPECT_FALSE(w->DBEdtConta->isEnabled());
    EXPECT_TRUE(w->chkItensInativos->isChecked());
    EXPECT_TRUE(w->GroupBox1->isHidden());

    // on, no bloco K for company 4: the saved rows are edited
    w->CheckBox2->setChecked(true);
    w->CheckBox2Click();
    EXPECT_EQ(w->dataBase(), QDate(2026, 1, 31));
    EXPECT_TRUE(w->cxdDataBase->isEnabled());
    EXPECT_TRUE(w->chkRegistroH010->isChecked());
    EXPECT_TRUE(w->chkRegistroH010->isEnabled());
    EXPECT_TRUE(w->SpeedButton1->isEnabled());
    EXPECT_TRUE(w->chkItensInativos->isEnabled());
    EXPECT_TRUE(w->DBEdtConta->isEnabled());
    EXPECT_FALSE(w->GroupBox1->isHidden());
    EXPECT_EQ(w->height(), 657);
    EXPECT_FALSE(w->cxRadioGroup3->isHidden());
    EXPECT_FALSE(w->Label5->isHidden());
    EXPECT_FALSE(w->cxRadioGroup2ValorUnitario->isHidden());
    EXPECT_FALSE(w->b_AdicionaProduto->isHidden());
    EXPECT_FALSE(w->b_AdicionaProduto->isEnabled()); // until the option is processed
    EXPECT_FALSE(w->b_ExcluiProduto->isEnabled());
    EXPECT_FALSE(w->cxGrid1->isReadOnly());
    EXPECT_TRUE(w->Q_InventarioEFD->active());

    // the price table only for "Tabela Preço Estoque", reset on every change
    EXPECT_TRUE(w->Ed_TabelaPreco->isHidden());
    w->Ed_TabelaPreco->setText(QStringLiteral("1"));
    w->cxRadioGroup2ValorUnitario->buttons[2]->setChecked(true);
    w->cxRadioGroup2ValorUnitarioClick();
    EXPECT_FALSE(w->Ed_TabelaPreco->isHidden());
    EXPECT_FALSE(w->L_DescricaoTabela->isHidden());
    EXPECT_EQ(w->Ed_TabelaPreco->text(), QStringLiteral("0"));
    w->cxRadioGroup2ValorUnitario->buttons[3]->setChecked(true);
    w->cxRadioGroup2ValorUnitarioClick();
    EXPECT_TRUE(w->Ed_TabelaPreco->isHidden());

    // editing off: compact window
    w->chkRegistroH010->setChecked(false);
    w->chkRegistroH010Click();
    EXPECT_EQ(w->height(), 335);
    EXPECT_TRUE(w->GroupBox1->isHidden());
    EXPECT_TRUE(w->cxRadioGroup3->isHidden());
    EXPECT_FALSE(w->SpeedButton1->isEnabled());

    // off
    w->DBEdtConta->setText(QStringLiteral("1141"));
    w->CheckBox2->setChecked(false);
    w->CheckBox2Click();
    EXPECT_FALSE(w->cxdDataBase->isEnabled());
    EXPECT_TRUE(w->dataBase().isNull());
    EXPECT_FALSE(w->chkRegistroH010->isEnabled());
    EXPECT_FALSE(w->chkRegistroH010->isChecked());
    EXPECT_TRUE(w->cxRadioGroup2ValorUnitario->isHidden());
    EXPECT_FALSE(w->chkItensInativos->isEnabled());
    EXPECT_FALSE(w->DBEdtConta->isEnabled());
    EXPECT_TRUE(w->DBEdtConta->text().isEmpty());
    EXPECT_EQ(w->height(), 335);
}

// Company 1 keeps bloco K since 01/01/2022: at a base date on or after it the inventory is
// processed and shown read-only; before it, edited.
TEST_F(JanelaInventarioTest, BlocoKInForceShowsTheInventoryReadOnly)
{
    auto w = janela(1, 9301, QDate(2025, 12, 1), QDate(2025, 12, 31));
    w->CheckBox2->setChecked(true);
    w->CheckBox2Click();
    EXPECT_FALSE(w->chkRegistroH010->isChecked());
    EXPECT_FALSE(w->chkRegistroH010->isEnabled());
    EXPECT_TRUE(w->b_AdicionaProduto->isHidden());
    EXPECT_TRUE(w->b_ExcluiProduto->isHidden());
    EXPECT_TRUE(w->cxGrid1->isReadOnly());
    EXPECT_TRUE(w->SpeedButton1->isEnabled());
    EXPECT_FALSE(w->GroupBox1->isHidden());
    EXPECT_FALSE(w->cxRadioGroup3->isHidden());
    EXPECT_FALSE(w->Adiciona3->isEnabled());
    EXPECT_FALSE(w->Modifica3->isEnabled());

    w->cxdDataBase->setDate(QDate(2021, 12, 31));
    w->cxdDataBaseExit();
    EXPECT_TRUE(w->chkRegistroH010->isChecked());
    EXPECT_TRUE(w->chkRegistroH010->isEnabled());
    EXPECT_FALSE(w->b_AdicionaProduto->isHidden());
    EXPECT_FALSE(w->cxGrid1->isReadOnly());
    EXPECT_TRUE(w->Adiciona3->isEnabled());
    EXPECT_FALSE(w->Modifica3->isEnabled());
}

TEST_F(JanelaInventarioTest, InclusionOptionsRebuildTheSavedInventory)
{
    fiscaltest::adminExec(QStringLiteral("update tresk.config_tresk set ativa_log_auditoria = 0"));
    fiscal::DataModule_Library->SetEmpresa(4);
    auto w = janela();
    w->CheckBox2->setChecked(true);
    w->CheckBox2Click();
    w->cxdDataBase->setDate(QDate(2025, 12, 31));
    w->cxdDataBaseExit();
    w->cxRadioGroup2ValorUnitario->buttons[1]->setChecked(true);

    {
        // "No": nothing happens beyond the base date being locked
        dialogs::RecordingService d;
        d.answers = {dialogs::No};
        EXPECT_THROW(w->SpeedButton1Click(), db::Abort);
        EXPECT_EQ(d.texts(), QStringList{kSistema});
        EXPECT_FALSE(w->cxdDataBase->isEnabled());
        EXPECT_TRUE(salvos().isEmpty());
    }
    {
        dialogs::RecordingService d;
        d.answers = {dialogs::Yes};
        w->SpeedButton1Click();
        ASSERT_EQ(d.shown.size(), 1u);
        EXPECT_EQ(d.shown[0].kind, dialogs::Kind::Confirmation);
    }
    EXPECT_EQ(salvos(), kSistema4);
    EXPECT_EQ(w->cxGrid1->rowCount(), 8);
    EXPECT_EQ(w->cxGrid1->footerText(7), QStringLiteral("80911.23").replace(u'.', u','));
    EXPECT_EQ(w->cxGrid1->cellText(3, w->cxGrid1->findColumn(QStringLiteral("VL_ITEM"))), QStringLiteral("12.822,60"));
    EXPECT_EQ(w->cxGrid1->cellText(3, w->cxGrid1->findColumn(QStringLiteral("QTD"))), QStringLiteral("860,000"));
    EXPECT_EQ(w->cxGrid1->cellText(3, w->cxGrid1->findColumn(QStringLiteral("Tipo"))), QStringLiteral("Próprio"));
    EXPECT_TRUE(w->b_AdicionaProduto->isEnabled());
    EXPECT_TRUE(w->b_ExcluiProduto->isEnabled());
    EXPECT_FALSE(w->cxdDataBase->isEnabled());
    db::Query log(fiscal::database(), QStringLiteral("select form, action, observacao from tresk.log_tresk "
                                                     "where form = 'F_ExportacaoEFD' order by data desc limit 1"));
    log.open();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.field(1).asString(), QStringLiteral("Insert"));
    EXPECT_EQ(log.field(2).asString(), QStringLiteral(" Empresa: 4 Período: 01/01/2026 a 31/01/2026 Data Base: 31/12/2025 "
                                                      "Opção de Inclusão: Valores do Sistema"));

    // "Último Processamento" keeps saved rows: an edited quantity stays
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.inventario_efd set qtd = 1, vl_item = 6.21 "
                                         "where empresa = '4' and cod_item = '10020'"));
    processa(*w, 1);
    EXPECT_EQ(salvos()[1], QStringLiteral("10020 1 6.21 6.21 0 -"));
    EXPECT_EQ(salvos().size(), 8);

    // "Vazio" deletes the period's rows of every base date and writes none
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.inventario_efd (empresa, data_inicial, data_final, data_base, cod_item, qtd, vl_unit) "
        "values ('4', date '2026-01-01', date '2026-01-31', date '2025-11-30', 'M2001', 1, 1)"));
    processa(*w, 2);
    EXPECT_TRUE(salvos().isEmpty());
    EXPECT_EQ(fiscal::database()
                  .selectValue(QStringLiteral("select count(*) from tresk_fis.inventario_efd where empresa = '4'"))
                  .toInt(),
              0);
    EXPECT_EQ(w->cxGrid1->rowCount(), 0);

    // "Último Processamento" without saved rows stores the system's values first
    processa(*w, 1);
    EXPECT_EQ(salvos(), kSistema4);
    fiscaltest::adminExec(QStringLiteral("update tresk.config_tresk set ativa_log_auditoria = 1"));
}

TEST_F(JanelaInventarioTest, EditorAddsChangesAndRemovesItems)
{
    auto w = janela();
    processa(*w, 1);
    ASSERT_EQ(salvos(), kSistema4);

    // a quantity typed: the line value follows, unrounded, and is stored at once
    const int r = linhaDe(*w, QStringLiteral("10020"));
    ASSERT_GE(r, 0);
    digita(*w, r, "QTD", QStringLiteral("450,5"));
    EXPECT_EQ(w->Q_InventarioEFD->fieldByName(QStringLiteral("VL_ITEM")).rawText(), QStringLiteral("2797.605"));
    EXPECT_TRUE(w->cxGrid1->model()->submit());
    EXPECT_EQ(salvos()[1], QStringLiteral("10020 450.5 6.21 2797.605 0 -"));
    EXPECT_FALSE(w->Q_InventarioEFD->updatesPending());

    // a new item: code typed, description and unit looked up
    w->b_AdicionaProdutoClick();
    ASSERT_EQ(w->Q_InventarioEFD->state(), db::DataSetState::Insert);
    const int nova = w->cxGrid1->model()->currentViewRow();
    digita(*w, nova, "COD_ITEM", QStringLiteral("M2001"));
    EXPECT_EQ(w->Q_InventarioEFD->fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Papel sulfite A4 75 g"));
    EXPECT_EQ(w->Q_InventarioEFD->fieldByName(QStringLiteral("UNID")).asString(), QStringLiteral("RS"));
    digita(*w, nova, "QTD", QStringLiteral("2"));
    digita(*w, nova, "VL_UNIT", QStringLiteral("24,5"));
    EXPECT_TRUE(w->cxGrid1->model()->submit());
    EXPECT_EQ(salvos().last(), QStringLiteral("M2001 2 24.5 49 0 -"));
    db::Query novo(fiscal::database(), QStringLiteral(
        "select empresa, descricao, unid, data_base from tresk_fis.inventario_efd where cod_item = 'M2001'"));
    novo.open();
    ASSERT_EQ(novo.recordCount(), 1);
    EXPECT_EQ(novo.field(0).asString(), QStringLiteral("4"));
    EXPECT_EQ(novo.field(1).asString(), QStringLiteral("Papel sulfite A4 75 g"));
    EXPECT_EQ(novo.field(3).asDate(), QDate(2025, 12, 31));

    // an unknown code clears description and unit; the product search gives a code's
    w->Adiciona3Click();
    const int outra = w->cxGrid1->model()->currentViewRow();
    digita(*w, outra, "COD_ITEM", QStringLiteral("10040"));
    EXPECT_EQ(w->Q_InventarioEFD->fieldByName(QStringLiteral("UNID")).asString(), QStringLiteral("PC"));
    digita(*w, outra, "COD_ITEM", QStringLiteral("X999"));
    EXPECT_TRUE(w->Q_InventarioEFD->fieldByName(QStringLiteral("DESCRICAO")).isNull());
    EXPECT_TRUE(w->Q_InventarioEFD->fieldByName(QStringLiteral("UNID")).isNull());
    w->Q_InventarioEFD->cancel();
    EXPECT_EQ(salvos().size(), 9);

    // delete: asked first
    ASSERT_TRUE(w->Q_InventarioEFD->locate(QStringLiteral("COD_ITEM"), QStringLiteral("10080")));
    {
        dialogs::RecordingService d;
        d.answers = {dialogs::No};
        w->b_ExcluiProdutoClick();
        EXPECT_EQ(d.texts(), QStringList{QStringLiteral("Deseja excluir registro?")});
        EXPECT_EQ(salvos().size(), 9);
    }
    {
        dialogs::RecordingService d;
        d.answers = {dialogs::Yes};
        w->Exclui3Click();
        EXPECT_EQ(salvos().size(), 8);
        EXPECT_FALSE(salvos().join(u' ').contains(QStringLiteral("10080")));
    }
}

// The rewrite of the saved inventory is one transaction: when an insert fails, the inventory
// of before is still there. A failing grid change stays pending in the grid.
TEST_F(JanelaInventarioTest, FailuresLeaveTheSavedInventoryAsItWas)
{
    auto w = janela();
    processa(*w, 0);
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.inventario_efd set qtd = 7 where empresa = '4' and cod_item = '10020'"));
    const QStringList antes = salvos();
    fiscaltest::adminExec(QStringLiteral(
        "create function public.falha_inventario() returns trigger language plpgsql as $$ begin "
        "if new.cod_item in ('10050', 'XFALHA') then raise exception 'falha de teste'; end if; return new; end $$;"
        "create trigger falha_inventario before insert on tresk_fis.inventario_efd "
        "for each row execute function public.falha_inventario()"));
    {
        dialogs::RecordingService d;
        d.answers = {dialogs::Yes};
        EXPECT_THROW(w->SpeedButton1Click(), db::Error);
    }
    EXPECT_FALSE(fiscal::database().inTransaction());
    EXPECT_EQ(salvos(), antes);

    // the grid still shows the rows of before
    ASSERT_TRUE(w->b_AdicionaProduto->isEnabled());
    w->b_AdicionaProdutoClick();
    w->Q_InventarioEFD->fieldByName(QStringLiteral("COD_ITEM")).setAsString(QStringLiteral("XFALHA"));
    EXPECT_THROW(w->Q_InventarioEFD->post(), db::Error);
    EXPECT_TRUE(w->Q_InventarioEFD->updatesPending());
    EXPECT_EQ(salvos(), antes);
    fiscaltest::adminExec(QStringLiteral("drop trigger falha_inventario on tresk_fis.inventario_efd;"
                                         "drop function public.falha_inventario()"));
}

TEST_F(JanelaInventarioTest, PriceTableAndAccountLookUps)
{
    auto w = janela();
    w->CheckBox2->setChecked(true);
    w->CheckBox2Click();
    {
        dialogs::RecordingService d;
        w->Ed_TabelaPreco->setText(QStringLiteral("99"));
        EXPECT_THROW(w->Ed_TabelaPrecoExit(), db::Abort);
        ASSERT_EQ(d.shown.size(), 1u);
        EXPECT_EQ(d.shown[0].kind, dialogs::Kind::Error);
        EXPECT_EQ(d.shown[0].text, QStringLiteral("Tabela de Preço não cadastrada ou está cancelada!"));
        EXPECT_TRUE(w->Ed_TabelaPreco->text().isEmpty());
    }
    w->Ed_TabelaPrecoExit();
    EXPECT_EQ(w->Ed_TabelaPreco->text(), QStringLiteral("0"));
    EXPECT_EQ(w->L_DescricaoTabela->text(), QStringLiteral("<Nenhuma>"));
    w->Ed_TabelaPreco->setText(QStringLiteral("1"));
    w->Ed_TabelaPrecoExit();
    EXPECT_EQ(w->L_DescricaoTabela->text(), QStringLiteral("Tabela de preços de atacado"));
    EXPECT_EQ(w->nSeq_TabelaPreco, 1.0);

    const QString recusa = QStringLiteral("Conta Contábil inexistente, inativa ou não pertence à empresa selecionada! Por "
                                          "favor, verifique!");
    for (const char* conta : {"1142", "7777"}) { // company 1's account; no such account
        dialogs::RecordingService d;
        w->DBEdtConta->setText(QString::fromLatin1(conta));
        EXPECT_THROW(w->DBEdtContaExit(), db::Abort);
        EXPECT_EQ(d.texts(), QStringList{recusa});
        EXPECT_EQ(d.shown[0].kind, dialogs::Kind::Warning);
        EXPECT_TRUE(w->DBEdtConta->text().isEmpty());
    }
    EXPECT_TRUE(w->vconta_contabil.isNull());
    w->DBEdtConta->setText(QStringLiteral("1141"));
    w->DBEdtContaExit();
    EXPECT_EQ(w->lblContaContabil->text(), QStringLiteral("ESTOQUE DE MERCADORIAS"));
    EXPECT_EQ(w->vconta_contabil.toInt(), 7504);

    // The branch 3 takes the active accounts of its head office 1, not the inactive one.
    auto filial = janela(3, 2, QDate(2024, 12, 1), QDate(2024, 12, 31));
    filial->DBEdtConta->setText(QStringLiteral("1142"));
    filial->DBEdtContaExit();
    EXPECT_EQ(filial->vconta_contabil.toInt(), 7502);
    dialogs::RecordingService d;
    filial->DBEdtConta->setText(QStringLiteral("1149"));
    EXPECT_THROW(filial->DBEdtContaExit(), db::Abort);

    // the account handed to the constructor
    auto comConta = janela(4, 9302, QDate(2026, 1, 1), QDate(2026, 1, 31), 7504);
    EXPECT_EQ(comConta->DBEdtConta->text(), QStringLiteral("1141"));
    EXPECT_EQ(comConta->lblContaContabil->text(), QStringLiteral("ESTOQUE DE MERCADORIAS"));
    EXPECT_EQ(comConta->getContaContabil().toInt(), 7504);
}

// The three searches run their listings (the window is closed without a choice).
TEST_F(JanelaInventarioTest, SearchWindowsListWhatTheyOffer)
{
    auto w = janela();
    processa(*w, 0);
    const auto primeiraColuna = [](QStringList& codigos) {
        return [&codigos](QWidget* d) {
            if (auto* p = qobject_cast<fiscal::TF_PesquisaGlobal5*>(d))
                for (int r = 0; r < p->DBGrid1->rowCount(); ++r)
                    codigos << p->DBGrid1->cellText(r, 0);
        };
    };
    QStringList tabelas, contas, itens;
    fiscaltest::whenModalShown(primeiraColuna(tabelas));
    w->Btn_TabelaPrecoClick();
    fiscaltest::whenModalShown(primeiraColuna(contas));
    w->b_conta_contabilClick();
    fiscaltest::whenModalShown(primeiraColuna(itens));
    w->cxGrid1DBTableView1COD_ITEMPropertiesButtonClick();
    EXPECT_EQ(tabelas, QStringList{QStringLiteral("1")});
    // company 4's own active accounts (1.1.4.02 of the fixture)
    EXPECT_EQ(contas, (QStringList{QStringLiteral("1.1.4.02"), QStringLiteral("1141")}));
    // materials of type M as "M" + code, every product (main or not) by its code
    for (const char* codigo : {"M2001", "M2101", "M9802", "10010", "10011", "98010"})
        EXPECT_TRUE(itens.contains(QString::fromLatin1(codigo))) << codigo;
    for (const char* codigo : {"M1001", "M9801", "1001"})
        EXPECT_FALSE(itens.contains(QString::fromLatin1(codigo))) << codigo;
    EXPECT_EQ(w->Ed_TabelaPreco->text(), QStringLiteral("0"));
    EXPECT_TRUE(w->DBEdtConta->text().isEmpty());
}

// A run through the window with the edited rows: block H carries them, "&Gerar Arquivo" then
// waits for the inventory to be processed again.
TEST_F(JanelaInventarioTest, RunTakesTheEditedRowsAndThenWaitsForProcessing)
{
    auto w = janela();
    processa(*w, 1);
    digita(*w, linhaDe(*w, QStringLiteral("10020")), "QTD", QStringLiteral("450"));
    w->b_AdicionaProdutoClick();
    const int nova = w->cxGrid1->model()->currentViewRow();
    digita(*w, nova, "COD_ITEM", QStringLiteral("M2001"));
    digita(*w, nova, "QTD", QStringLiteral("2"));
    digita(*w, nova, "VL_UNIT", QStringLiteral("24,5"));
    // moving to another row stores the new one
    ASSERT_TRUE(w->Q_InventarioEFD->locate(QStringLiteral("COD_ITEM"), QStringLiteral("10080")));
    {
        dialogs::RecordingService d;
        d.answers = {dialogs::Yes};
        w->b_ExcluiProdutoClick();
    }
    w->DBEdtConta->setText(QStringLiteral("1141"));
    w->DBEdtContaExit();
    // a pending edit is stored by the run
    digita(*w, linhaDe(*w, QStringLiteral("10050")), "VL_UNIT", QStringLiteral("7,5"));

    dialogs::RecordingService d;
    w->ExecutaEventoImprimeFilho();
    EXPECT_EQ(d.texts(), QStringList{QStringLiteral("Processamento Concluído!")});
    const auto h = [](const char* item, const char* unid, const char* qtd, const char* unit, const char* valor) {
        // the account number the window shows (1141, the code 7504 of company 4)
        return line({"H010", item, unid, qtd, unit, valor, "0", "", "", "1141", valor});
    };
    const QStringList esperado{
        line({"H001", "0"}),
        line({"H005", "31122025", "68697,00", "01"}),
        h("10010", "PC", "621,000", "18,500000", "11488,50"),
        h("10020", "PC", "450,000", "6,210000", "2794,50"),
        h("10030", "UN", "2183,000", "5,400000", "11788,20"),
        h("10040", "PC", "860,000", "14,910000", "12822,60"),
        h("10050", "PC", "167,000", "7,500000", "1252,50"),
        h("10060", "UN", "2233,000", "2,100000", "4689,30"),
        h("10070", "UN", "4036,000", "5,900000", "23812,40"),
        h("M2001", "RS", "2,000", "24,500000", "49,00"),
        line({"H990", "11"}),
    };
    const QString path = dir.filePath(QStringLiteral("EFD.txt"));
    EXPECT_EQ(blocoh::linesOf(path, QStringLiteral("|H")).join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
    const QStringList contagens = blocoh::linesOf(path, QStringLiteral("|9900|H"));
    EXPECT_EQ(contagens, (QStringList{line({"9900", "H001", "1"}), line({"9900", "H005", "1"}), line({"9900", "H010", "8"}),
                                      line({"9900", "H990", "1"})}));
    // The items and units of the H010 lines are listed in 0200 and 0190 of the same file.
    QSet<QString> itens, unidades;
    for (const QString& l : blocoh::linesOf(path, QStringLiteral("|0200|")))
        itens << l.section(u'|', 2, 2);
    for (const QString& l : blocoh::linesOf(path, QStringLiteral("|0190|")))
        unidades << l.section(u'|', 2, 2);
    for (const char* item : {"10010", "10020", "10030", "10040", "10050", "10060", "10070", "M2001"})
        EXPECT_TRUE(itens.contains(QString::fromLatin1(item))) << item;
    for (const char* unidade : {"PC", "UN", "RS"})
        EXPECT_TRUE(unidades.contains(QString::fromLatin1(unidade))) << unidade;
    EXPECT_FALSE(w->B_Imprime->isEnabled());
    EXPECT_FALSE(w->b_AdicionaProduto->isEnabled());

    // processing again gives the button back
    processa(*w, 1);
    EXPECT_TRUE(w->B_Imprime->isEnabled());
}

TEST_F(JanelaInventarioTest, RunRefusesAnUnknownPriceTable)
{
    auto w = janela();
    w->CheckBox2->setChecked(true);
    w->CheckBox2Click();
    w->cxRadioGroup2ValorUnitario->buttons[2]->setChecked(true);
    w->cxRadioGroup2ValorUnitarioClick();
    w->Ed_TabelaPreco->setText(QStringLiteral("99"));
    dialogs::RecordingService d;
    EXPECT_THROW(w->ExecutaEventoImprimeFilho(), db::Abort);
    EXPECT_EQ(d.texts(), (QStringList{QStringLiteral("Tabela de Preço não cadastrada ou está cancelada!"),
                                      QStringLiteral("Erro ao tentar gerar o arquivo!")}));
    EXPECT_TRUE(w->Ed_TabelaPreco->text().isEmpty());
}

// The account reaches H010 as its number, as the window shows it; an account number typed and
// never checked is checked when the run starts: one that is no account (a text that is no number
// among them) is refused with the account message, and nothing is written.
TEST_F(JanelaInventarioTest, RunChecksTheTypedAccountAndWritesItsNumber)
{
    const QString recusa = QStringLiteral("Conta Contábil inexistente, inativa ou não pertence à empresa selecionada! Por "
                                          "favor, verifique!");
    const QString path = dir.filePath(QStringLiteral("EFD.txt"));
    struct Caso {
        const char* digitado;
        bool recusada;
        const char* codCta;
    } casos[] = {
        {"1.1.4-X", true, nullptr},
        {"ESTOQUE", true, nullptr},
        {"1.1.4.02", false, "1.1.4.02"}, // an account number with points, as typed
        {"1141", false, "1141"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        QFile::remove(path);
        auto w = janela();
        w->CheckBox2->setChecked(true);
        w->CheckBox2Click();
        w->cxdDataBase->setDate(QDate(2025, 12, 31));
        w->cxdDataBaseExit();
        w->cxRadioGroup2ValorUnitario->buttons[1]->setChecked(true);
        w->cxRadioGroup2ValorUnitarioClick();
        w->chkRegistroH010->setChecked(false);
        w->chkRegistroH010Click();
        w->DBEdtConta->setText(QString::fromLatin1(c.digitado)); // typed, the edit not left
        dialogs::RecordingService d;
        if (c.recusada) {
            EXPECT_THROW(w->ExecutaEventoImprimeFilho(), db::Abort);
            EXPECT_EQ(d.texts(), QStringList{recusa});
            EXPECT_EQ(d.shown[0].kind, dialogs::Kind::Warning);
            EXPECT_TRUE(w->DBEdtConta->text().isEmpty());
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        w->ExecutaEventoImprimeFilho();
        EXPECT_EQ(d.texts(), QStringList{QStringLiteral("Processamento Concluído!")});
        const QStringList h010 = blocoh::linesOf(path, QStringLiteral("|H010|"));
        ASSERT_EQ(h010.size(), 8);
        for (const QString& l : h010)
            EXPECT_EQ(l.section(u'|', 10, 10), QString::fromLatin1(c.codCta)) << l.toStdString();
    }
}

// The expanded window as the user sees it after processing (BLOCOH_PNG names the picture).
TEST_F(JanelaInventarioTest, ExpandedWindowPicture)
{
    const QByteArray destino = qgetenv("BLOCOH_PNG");
    if (destino.isEmpty())
        GTEST_SKIP() << "BLOCOH_PNG not set";
    auto w = janela();
    w->show();
    processa(*w, 0);
    w->DBEdtConta->setText(QStringLiteral("1141"));
    w->DBEdtContaExit();
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QString::fromLocal8Bit(destino)));
}

} // namespace
