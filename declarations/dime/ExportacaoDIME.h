#pragma once

#include "forms/PrintForm5.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QProgressBar;
class QSpinBox;
class QTabWidget;

namespace db {
class Field;
class Query;
}
namespace grid {
class DbGrid;
}
namespace textfile {
class TaxFile;
}

namespace fiscal {

// The DIME file (Santa Catarina's monthly ICMS declaration) of one closed apportionment period.
// Most records come from the database; what no table holds (the header answers, quadros 12, 46
// and 47 and the annual quadros 80 to 84) is typed into the window and lives only while it is
// open. "&Gerar Arquivo" writes the file.
class TF_ExportacaoDIME : public TF_Print_Form5 {
    Q_OBJECT
public:
    // dataFinal is not used: the file covers the month of dataInicial.
    TF_ExportacaoDIME(QWidget* owner, int codigoEmpresa, int idApuracao, const QDate& dataInicial,
                      const QDate& dataFinal, const QString& caminhoArquivo);
    ~TF_ExportacaoDIME() override;

    void B_VisualizaClick() override; // the run
    void Q_Tipo33AfterOpen();
    void CheckBox1Click();
    void CheckBox2Click();
    void PageControl3Change();

    // 0 for a null field, else its value.
    static double ValorCampoOuZero(const db::Field& field);

    int v_CodigoEmpresa;
    int v_idApuracaoIcms;
    int v_Ano;
    int v_Mes;
    QString v_caminhoArquivo;
    // The generation time record 20 carries; when not set, the time of each run.
    QDateTime v_DataHoraGeracao;

    // Header answers of record 21 (each group's checked button id is the answer).
    QButtonGroup* rgTipoDeclaracao;
    QButtonGroup* rgRegimeApuracao;
    QButtonGroup* rgPorteEmpresa;
    QButtonGroup* rgApuracaoConsolidada;
    QButtonGroup* rgEscritaContabil;
    QButtonGroup* rgMovimento;
    QButtonGroup* rgCreditosIncentivosFiscais;
    QButtonGroup* rgCreditosPresumidos;
    QButtonGroup* rgSubstitutoTributario;
    QButtonGroup* rgTransferenciaCredito;
    QSpinBox* edtQuantidadeTrabalhadores;

    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QTabWidget* PageControl2;
    QTabWidget* PageControl3;
    QProgressBar* ProgressBar1;

    // Typed lists (cached, never applied).
    db::Query* Q_Tipo33;
    db::Query* Q_Tipo46;
    db::Query* Q_Tipo47;
    db::Query* Q_Tipo80;
    db::Query* Q_Tipo81;
    db::Query* Q_Tipo82;
    db::Query* Q_Tipo83;
    db::Query* Q_Tipo84;
    db::Query* Query1; // items of the annual quadro in front

    // Record queries.
    db::Query* Q_Tipo20;
    db::Query* Q_Tipo21;
    db::Query* Q_Tipo22;
    db::Query* Q_Tipo23;
    db::Query* Q_Tipo24;
    db::Query* Q_Tipo25;
    db::Query* Q_Tipo26;
    db::Query* Q_Tipo30;
    db::Query* Q_Tipo32;
    db::Query* Q_Tipo49;
    db::Query* Q_Tipo50;
    db::Query* Q_Tipo51;

private:
    db::Query* novaLista(const QString& nome, const QString& sql);
    db::Query* novaConsulta(const char* nome);
    db::Query* listaAnual(int indice) const;
    void abreConsulta(db::Query& q, const QString& dcip = {});
    void gravaLinhas(db::Query& q, textfile::TaxFile& f);
    void gravaItens(db::Query& q, const QString& tipo, const QString& quadro, int primeiroCampo,
                    textfile::TaxFile& f);
    void gravaLinha(textfile::TaxFile& f, const QString& linha);
    void gravaTipo33(textfile::TaxFile& f);
    void gravaTipo46(textfile::TaxFile& f);
    void gravaTipo47(textfile::TaxFile& f);
    void gravaAnuais(textfile::TaxFile& f);

    std::vector<std::unique_ptr<db::Query>> m_queries;
    int m_linhas = 0;
    QDateTime m_geracao;
    int m_quadroFrente = -1;
    qint64 m_somaTipo46 = 0; // in 1/10000
    qint64 m_somaTipo47 = 0;
};

extern TF_ExportacaoDIME* F_ExportacaoDIME;

// A typed number in a picture of the file: rounded half away from zero to a whole number, at
// least minDigits digits zero-padded (0 digits: nothing for 0), "-" in front when negative.
QString dimeNumero(double valor, int minDigits);
// A typed amount as its 17-digit cents field.
QString dimeValor(double valor);

} // namespace fiscal
