#pragma once

#include "CnpjComLetras.h"
#include "forms/PrintForm5.h"

#include <QString>
#include <QVariant>

#include <exception>
#include <functional>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QWidget;

namespace db {
class Query;
}
namespace textfile {
class TaxFile;
}

namespace fiscal {

// The DIEF file (Pará) of one closed apportionment period: records 88-10 to 88-23. The window
// keeps the declaration's answers on the period, shows the apportionment in the declaration's
// terms and stores the generated file in the period record.
class TF_ExportacaoDIEF : public TF_Print_Form5 {
    Q_OBJECT
public:
    // The period is the current row of the period list (F_ApuracaoIcmsIPI), which the detail
    // window F_ApuracaoIcmsIPIDetalhe edits; the path is the detail window's edtSalvarEmDIEF.
    explicit TF_ExportacaoDIEF(QWidget* owner);
    // The same with the period record, the company chosen in the list and the path given
    // (periodo: ID_APURACAO_ICMS, CODIGO_EMPRESA, MES, DATA_INICIAL, DATA_FINAL and the two
    // generation stamps, which the run sets in edit state and leaves unsaved).
    TF_ExportacaoDIEF(QWidget* owner, db::Query& periodo, const QVariant& empresa, const QString& caminho,
                      const QString& versao = {});
    ~TF_ExportacaoDIEF() override;

    void FormShow() override;
    void B_VisualizaClick() override;
    void AtualizaDIEF();
    void SetaValoresDefault();
    void pgcImpostosChange();
    void cbxGeraDadosClick();
    void btnIncluirAnexoIIIClick();
    void btnAlteraAnexoIIIClick();
    void btnExcluirAnexoIIIClick();
    void Q_AnexoIIINewRecord();
    void Q_AnexoIIIBeforePost();

    QTabWidget* pgcImpostos;
    QWidget* tbsAnoAnterior;
    QWidget* tbsAnexoIII;
    QWidget* tbsApuracaoICMS;
    QComboBox* cbxTipoDeclaracao;
    QComboBox* cbxTributacaoImposto;
    QComboBox* cbxFormaTributacao;
    QComboBox* cbxTipoContribuinte;
    QCheckBox* cbxTrocaMunicipio;
    QCheckBox* cbxGeraDados;
    QLineEdit* dbeContador;
    QLineEdit* dbeCpf;
    QLineEdit* dbeCRC;
    QLineEdit* dbeEmail;
    QLineEdit* dbeTelefone;
    QLineEdit* dbeUF;
    QLabel* lblVersao;
    QTableWidget* grdAnexoIII;
    QToolButton* btnIncluirAnexoIII;
    QToolButton* btnAlteraAnexoIII;
    QToolButton* btnExcluirAnexoIII;
    QTableWidget* grdEstoque;
    QTableWidget* grdDespesas;
    QTableWidget* grdDebito;
    QTableWidget* grdCredito;
    QTableWidget* grdApuracao;

    db::Query* Q_Dief;
    db::Query* Q_VerificaParametros;
    db::Query* Q_Contador;
    db::Query* Q_Upd_DIEF;
    db::Query* Q_AnexoIII;
    db::Query* DS_AnexoIII; // the data source the annex III dialog is bound to
    db::Query* Q_Filiais;
    db::Query* Q_ValidaRegistro88A2;
    db::Query* Q_88_Subtipo10;
    db::Query* Q_88_Subtipo11;
    db::Query* Q_88_Subtipo13;
    db::Query* Q_88_Subtipo14;
    db::Query* Q_88_Subtipo15;
    db::Query* Q_Soma14;
    db::Query* Q_Soma15;
    db::Query* Q_Despesas;
    db::Query* Q_Estoque;
    db::Query* Q_88_Subtipo18;
    db::Query* Q_88_Subtipo19;
    db::Query* Q_88_Subtipo20;
    db::Query* Q_88_Subtipo21_A3;
    db::Query* Q_88_Subtipo23_A2;
    db::Query* Q_88_Subtipo18_B;
    db::Query* Q_88_Subtipo19_B;
    db::Query* Q_88_Subtipo20_B;

private:
    void monta();
    db::Query* cria(const char* nome);
    void GravaLinhasConsultaDIEF(db::Query& q, textfile::TaxFile& f);
    [[noreturn]] void FalhaConsultaDIEF(const std::exception& e);
    // Writes the file; `confirma` commits the run's writes before the file takes its place.
    void GeraArquivoDIEF(const QString& caminho, const std::function<void()>& confirma);
    QString ConcatenaCampoConsulta(db::Query& q);
    void GravaArquivoDIEFApuracao(const QByteArray& conteudo);
    void CarregaFiliaisClausulaIN();
    void AbreConsultasDIEF();
    bool ValidaRegistro88Subtipo23();
    std::vector<CnpjComLetras> CnpjsComLetras();
    void propoeResponsavel(db::Query& q);
    // The accountant's CPF/CNPJ, telephone and state as their fields of record 88-10 take them.
    bool ValidaResponsavel();
    void abreListas();
    void carregaAnexoIII();
    void carregaRespostas(db::Query& q);
    void abreAnoAnterior(db::Query& q);

    int idApuracao() const;
    int codigoEmpresa() const;

    db::Query* m_periodo;
    QVariant m_empresa; // the company chosen in the period list
    QString m_caminho;
    QString m_versao;
    std::vector<std::unique_ptr<db::Query>> m_queries;
};

extern TF_ExportacaoDIEF* F_ExportacaoDIEF;

} // namespace fiscal
