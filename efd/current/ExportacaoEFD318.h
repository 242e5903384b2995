#pragma once

#include "efd/current/Run019.h"
#include "forms/PrintForm5.h"

#include <QDate>
#include <QVariant>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

namespace fiscal {

// A radio group: a caption and one button per item, the item index as its value.
class RadioGroup;

// The EFD ICMS/IPI generator of layouts 018 and 019 ("019" from 1 January 2025).
class TF_ExportacaoEFD318 : public TF_Print_Form5 {
    Q_OBJECT
public:
    TF_ExportacaoEFD318(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD318() override;

    void FormShow() override;
    void B_ImprimeClick() override;
    void ajustaTela(bool expandir);
    QVariant getContaContabil() const { return vconta_contabil; }
    // The options the run reads, as the controls stand.
    efd::Opcoes019 opcoes() const;

    int v_CodigoEmpresa;
    int v_idApuracaoIcms;
    QDate v_DataInicial, v_DataFinal;
    QString v_caminhoArquivo;
    int v_geraBloco1010;
    QVariant vconta_contabil;
    double nSeq_TabelaPreco = 0;

    QCheckBox* CheckBox2;
    QDateEdit* cxdDataBase;
    QLineEdit* DBEdtConta;
    QToolButton* b_conta_contabil;
    QLabel* lblContaContabil;
    QToolButton* SpeedButton1;
    QCheckBox* chkRegistroH010;
    QCheckBox* chkItensInativos;
    QLabel* lblValorUnitarioBaseado;
    RadioGroup* cxRadioGroup2ValorUnitario;
    QLineEdit* Ed_TabelaPreco;
    QToolButton* Btn_TabelaPreco;
    QLabel* L_TabelaPreco;
    QLabel* L_DescricaoTabela;
    QLabel* Label5;
    RadioGroup* cxRadioGroup3;
    RadioGroup* cxRadioGroup1;
    QGroupBox* GroupBox1;
    QTableView* cxGrid1;
    QPushButton* b_AdicionaProduto;
    QPushButton* b_ExcluiProduto;

protected:
    // The report of inconsistencies offered at the end of a run.
    virtual void ofereceInconsistencias() {}

private:
    void CheckBox2Click();
};

class RadioGroup : public QWidget {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);
    int itemIndex() const;
    void setItemIndex(int index);
    QList<QRadioButton*> buttons;
};

extern TF_ExportacaoEFD318* F_ExportacaoEFD318;

} // namespace fiscal
