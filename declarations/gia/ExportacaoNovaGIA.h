#pragma once

#include "declarations/gia/GeradorGIA.h"
#include "forms/PrintForm5.h"

#include <QDate>
#include <QString>

#include <memory>

class QComboBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace db {
class Query;
}

namespace fiscal {

class TNumEdit;

// The GIA generator of one company and period ("Gera arquivo GIA"). The caller sets the public
// fields, then either calls B_VisualizaClick directly (companies outside MS and MT) or shows the
// window, where "&Gerar Arquivo" runs it. The options are those of the MS and MT forms.
class TF_ExportacaoNovaGIA : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_ExportacaoNovaGIA(QWidget* owner = nullptr);
    ~TF_ExportacaoNovaGIA() override;

    int v_empresa = 0;
    QDate v_data_inicial;
    QDate v_data_final;
    QString v_arquivo;

    void FormShow() override;
    void B_VisualizaClick() override; // the run
    void B_ImprimeClick() override { B_VisualizaClick(); }
    void ComboBox_tipoChange();
    void edtAnoSubstituidaExit();
    void cxSEAnoMudancaExit();
    // Validation of the three month editors: "Mês inválido!" for a month outside 1 to 12.
    bool cxSEMesFSubstituidaPropertiesValidate(QSpinBox* editor);

    // A year typed with 2 or 3 characters completed with the current year's first digits.
    static QString completaAno(const QString& texto, int anoAtual);
    // The key a length-limited editor lets through: a blank in place of a character that would
    // make its value longer than maxLength (Enter and Backspace always pass, and so does any key
    // over a selection).
    static QChar limitaTamanho(const QString& valor, int maxLength, QChar key, bool temSelecao);

    // The window options as the run hands them to the writer.
    OpcoesGIA opcoes() const;

    QGroupBox* Panel7;
    QComboBox* ComboBox_tipo;
    QGroupBox* Panel6;
    QComboBox* ComboBox_Motivo;
    QGroupBox* Panel1;
    QComboBox* ComboBox_Periodicidade;
    TNumEdit* CurrencyEdit_CaixaInicio;
    TNumEdit* CurrencyEdit_CaixaFinal;
    TNumEdit* CurrencyEdit_FuncionariosInicio;
    TNumEdit* CurrencyEdit_FuncionariosFinal;
    QComboBox* ComboBox_TipoContabilista;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QGroupBox* Panel4;
    QComboBox* CB_Tipo_GIA_Substituta;
    QComboBox* CB_Tipo_GIA_Substituida;
    QComboBox* CB_Forma_Entr_Subst;
    QComboBox* CB_Justif_Codigo;
    QSpinBox* cxSEMesISubstituida;
    QSpinBox* cxSEMesFSubstituida;
    QSpinBox* edtAnoSubstituida;
    QSpinBox* cxSEMesMudanca;
    QSpinBox* cxSEAnoMudanca;

    db::Query* Q_Empresa;

protected:
    // The folders of the record queries, the variant's first.
    virtual QStringList pastasSql() const;
    // Settings of the writer a variant adds.
    virtual void preparaGerador(GeradorGIA& gerador) const;
    // The instance the layout handlers resize (the module-wide reference, as the caller keeps it).
    virtual QWidget* janelaGlobal();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString ufEmpresa();
    void redimensiona(int altura);

    std::unique_ptr<db::Query> m_empresa;
    int m_alturaBase = 0;
};

extern TF_ExportacaoNovaGIA* F_ExportacaoNovaGIA;

// The 02.10 variant: the company group, only the GIA histories, and its own DIPAM-B, occurrence,
// reimbursement and export-registration records.
class TF_ExportacaoNovaGIA0210 : public TF_ExportacaoNovaGIA {
    Q_OBJECT
public:
    explicit TF_ExportacaoNovaGIA0210(QWidget* owner = nullptr);

    int v_id_apuracao = 0;

protected:
    QStringList pastasSql() const override;
    void preparaGerador(GeradorGIA& gerador) const override;
    QWidget* janelaGlobal() override;
};

extern TF_ExportacaoNovaGIA0210* F_ExportacaoNovaGIA0210;

} // namespace fiscal
