#pragma once

#include "forms/PrintForm5.h"

#include <QDate>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace db {
class Query;
}
namespace textfile {
class TaxFile;
}

namespace fiscal {

// The monthly Sintegra file (Convênio ICMS 57/95) of one company for one apportionment period:
// records 10, 11, 50, 51, 53, 54, 61, 70, 71, 74, 75, 76, 77, 85, 86, the type-88 records of
// Mato Grosso do Sul and of São Paulo's GRF option, and the two type-90 lines. The period
// detail window creates it, sets the five public fields and shows it; "&Gerar Arquivo" writes
// the file at v_arquivo. The last line of the file has no line end.
class TF_ExportacaoSintegra : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_ExportacaoSintegra(QWidget* owner = nullptr);
    ~TF_ExportacaoSintegra() override;

    // The run. Shows "Processamento Concluído!" after a complete write; a failure removes the
    // file and passes on (to the module's error window when run from the button).
    void B_VisualizaClick() override;
    void FormShow() override;
    void CheckBox2Click();
    void CheckBox3Click();
    void b_InconsistenciaClick();

    // Set by the caller before the window is shown.
    int v_empresa = 0;
    QDate v_data_inicial;
    QDate v_data_final;
    QString v_arquivo;
    QString v_uf_empresa;

    QString DiretorioSalvo;

    QLineEdit* Edit1;          // state filter
    QCheckBox* CheckBox1;      // "Tipo 54, 75"
    QCheckBox* CheckBox2;      // "Tipo 74"
    QLabel* Label7;            // "Data Base"
    QLineEdit* Edit_Data_Base; // dd/mm/yyyy
    QCheckBox* CheckBox3;      // "Tipo 88 GRF"
    QGroupBox* rdgCodigoOperacaoBox;
    QButtonGroup* rdgCodigoOperacao; // button id = item index
    QComboBox* ComboBox1;            // "Finalidade"
    QGroupBox* tpArquivoBox;
    QButtonGroup* tpArquivo; // 0 "Entrada", 1 "Saída", 2 "Ambos"
    QToolButton* b_Inconsistencia;

    // Hands a side file to the desktop (the associated program of .txt); tests replace it.
    std::function<void(const QString& arquivo)> abreArquivo;

    db::Query* Q_Registro10;
    db::Query* Q_Registro11;
    db::Query* Q_Registro50;
    db::Query* Q_Registro51;
    db::Query* Q_Registro53;
    db::Query* Q_Registro54;
    db::Query* Q_Registro61;
    db::Query* Q_Registro70;
    db::Query* Q_Registro71;
    db::Query* Q_Registro74;
    db::Query* Q_Registro75;
    db::Query* Q_Registro76;
    db::Query* Q_Registro77;
    db::Query* Q_Registro85;
    db::Query* Q_Registro86;
    db::Query* Q_Registro90;
    db::Query* Q_Registro8801;
    db::Query* Q_Registro8802;
    db::Query* Q_Registro88ST;
    db::Query* Q_SME;
    db::Query* Q_SMS;
    db::Query* Q_Registro88EC;
    db::Query* Q_Registro88SF;
    db::Query* Q_Registro88C_GRF;
    db::Query* Q_Registro88D_GRF;
    db::Query* Q_Registro88E_GRF;
    db::Query* Q_Registro88T_GRF;
    db::Query* Q_Registro88M_GRF;

    static const QString kInconsistencia54; // "Inconsistência Registro54.txt"
    static const QString kInconsistencia71; // "Inconsistência Registro71.txt"

private:
    db::Query* novaConsulta(const char* nome);
    void abre(db::Query& q, bool grf);
    void gravaLinhas(db::Query& q, textfile::TaxFile& f, int* contador = nullptr);
    // Opens the record's query, writes its lines as its rows arrive, closes it; the lines written.
    int grava(db::Query& q, bool grf, textfile::TaxFile& f);
    void recusaCnpjComLetras();
    void gravaRegistro54(textfile::TaxFile& f, int& contador);
    void gravaRegistro71(textfile::TaxFile& f, int& contador);
    void gravaRegistro75(textfile::TaxFile& f, int& contador);
    void gravaRegistro90(textfile::TaxFile& f, const std::vector<std::pair<QString, int>>& totais);
    void anotaInconsistencia(const QString& nome, const QString& linha);
    QString caminhoLateral(const QString& nome) const;

    std::vector<std::unique_ptr<db::Query>> m_queries;
    std::map<QString, std::unique_ptr<textfile::TaxFile>> m_laterais; // side files of this run
    QString m_saida;
    QString m_entrada;
};

extern TF_ExportacaoSintegra* F_ExportacaoSintegra;

} // namespace fiscal
