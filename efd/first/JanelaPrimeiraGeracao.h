#pragma once

#include "efd/engine/RadioGroup.h"
#include "forms/PrintForm5.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <QDate>
#include <QVariant>

#include <tuple>

class QAction;
class QCheckBox;
class QDateEdit;
class QFileDialog;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace grid {
class DbGrid;
}

namespace fiscal::primeira {

// The company list, the period and the output file at the top of the first-generation windows.
struct CamposDoArquivo {
    QPlainTextEdit* memoEmpresa;
    QToolButton* bEmpresa;
    QDateEdit* dataInicial;
    QDateEdit* dataFinal;
    QLineEdit* caminho;
    QToolButton* salvarEm;
};

// The names of the labels of those rows, which each window numbers its own way.
struct RotulosDoArquivo {
    const char* periodo;
    const char* ate;
    const char* salvarEm;
};

// Builds the three rows into the first three rows of `g`, on the client area `c`.
CamposDoArquivo montaCamposDoArquivo(QWidget* c, QGridLayout* g, const RotulosDoArquivo& rotulos);

} // namespace fiscal::primeira

namespace fiscal {

// What the windows of layouts 002 to 004 share: the company list, the period, the file, the
// purpose, the block H options and the inventory box, and their handlers.
class TF_JanelaPrimeiraGeracao : public TF_Print_Form5 {
    Q_OBJECT
public:
    ~TF_JanelaPrimeiraGeracao() override;

    // Fills and locks the company, the period and the file, then shows the window modally.
    void GerenciarExportacaoEFD(int CodigoEmpresa, const QDate& dataInicial, const QDate& dataFinal,
                                const QString& caminhoArquivo);
    // One row into tresk.clausula_in, no commit of its own.
    void IncluirClausulaIN(int chave, const QString& caracter, double numero);

    void b_empresaClick();
    void SpeedButton2Click();
    void Edit_Data_FinalExit();
    // "Gerar Bloco H": the base date and the item options follow it.
    virtual void CheckBox2Click();
    virtual void CheckBox1Click() = 0;
    void HabilitarCampos(bool Enable);

    // The file name the save dialog proposes: "EFD-" + the start month + ".txt".
    QString nomeArquivoProposto() const;
    // The base date, null while the edit shows none.
    QDate dataBase() const;
    void setDataBase(const QDate& d);
    // The company of records 0000 and 0005 and of the inventory: the period's when the window
    // was opened for one, else the connection's current company.
    QVariant empresaDoArquivo() const;

    QPlainTextEdit* MemoEmpresa;
    QToolButton* b_empresa;
    QDateEdit* Edit_Data_Inicial;
    QDateEdit* Edit_Data_Final;
    QLineEdit* Edit1;
    QToolButton* SpeedButton2;
    RadioGroup* cxRadioGroup1;
    QCheckBox* CheckBox2;
    QDateEdit* cxDateEdit1;
    QCheckBox* CheckBox1;
    QToolButton* SpeedButton1;
    QLabel* Label5;
    QGroupBox* GroupBox1;
    grid::DbGrid* cxGrid1;

protected:
    explicit TF_JanelaPrimeiraGeracao(QWidget* owner);
    // The company, period and file rows into the first rows of `g`.
    void montaCamposDoArquivo(QWidget* c, QGridLayout* g, const primeira::RotulosDoArquivo& rotulos);
    // The bold "Registro H010" box with the grid, its layout returned for the buttons below.
    QVBoxLayout* montaGrupoDoInventario(QWidget* c);
    // The item editing of the windows that edit their inventory: the grid's columns, the "+" and
    // "-" buttons under it (off until the list is prepared) and its pop-up menu, returned as
    // the buttons, the menu, its items Adiciona3, Modifica3 and Exclui3, and the F3 code search.
    std::tuple<QToolButton*, QToolButton*, QMenu*, QAction*, QAction*, QAction*, QAction*> montaEdicaoDoInventario();
    // The options both runs read, as the controls stand.
    template <class Opcoes> void leOpcoesComuns(Opcoes& o) const
    {
        if (!MemoEmpresa->toPlainText().isEmpty())
            o.empresas = MemoEmpresa->toPlainText().split(u'\n');
        o.empresaAtual = m_empresaDoPeriodo;
        o.dataInicial = Edit_Data_Inicial->date();
        o.dataFinal = Edit_Data_Final->date();
        o.dataBase = dataBase();
        o.caminhoArquivo = Edit1->text();
        o.finalidade = cxRadioGroup1->itemIndex();
        o.blocoH = CheckBox2->isChecked();
    }
    // The search window over a SQL text: the chosen row's result column, Null when cancelled.
    virtual QVariant pesquisa(const QString& sql, int resultField, int defaultField, int defaultOperator) = 0;
    // The save dialog: the chosen path, empty when cancelled.
    virtual QString escolheArquivo(const QString& proposto);
    // A layout's own settings of the save dialog.
    virtual void preparaDialogoDoArquivo(QFileDialog&) {}
    // The company search and the insert into tresk.clausula_in, each layout's text.
    virtual QString sqlEmpresas() const = 0;
    virtual QString sqlIncluirClausulaIN() const = 0;
    // The inclusion options beside the inventory, hidden with block H.
    virtual RadioGroup* opcaoInclusao() const = 0;
    // The inventory box shown or hidden, the window sized to it.
    virtual void mostraInventario(bool visivel) = 0;
    // "Editar Itens": the box and its preparation follow the check; the file waits until the list
    // is prepared.
    void alternaItensDoInventario();
    void corDeFundo(QWidget* w, bool janela);
    // The company list, the dates and the base date taking input (or not), coloured to match.
    void liberaCampos(bool livres);
    // A window opened without a period: the current company and today.
    void propoePeriodoAtual();
    // The base date and the item options as "Gerar Bloco H" stands; nothing to process yet.
    void ajustaOpcoesDoBlocoH();
    // Gives the company list the focus (a refusal concerns it).
    void focaEmpresas();
    bool eventFilter(QObject* watched, QEvent* event) override;

    int m_empresaDoPeriodo = 0; // set by GerenciarExportacaoEFD
};

} // namespace fiscal
