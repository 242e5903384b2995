#pragma once

#include "forms/PrintForm5.h"

#include <QDate>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace db {
class Query;
}
namespace report {
class Report;
class Label;
}

namespace fiscal {

class TNumEdit;

// Book and sheet numbers of the books of one print run: one sheet sequence that goes on from
// book to book and into the next book number after so many sheets.
struct NumeracaoLivro {
    double numero_pagina_livro_entrada = 0;  // sheets per book; 0: books never end
    double pagina_inicial_livro_entrada = 2; // first sheet of each new book
    double livro = 0;
    double folha = 0;
    double folha_inicio_rel = 0;
    double livro_rel = 0;

    // Book and sheet of a page of the report being printed (1 for its first page). Running it
    // again for the same page gives the same numbers.
    void numeraPagina(int pagina);
};

// Prints the apportionment books of one period: ICMS, IPI, ICMS ST and DIFAL.
class TF_Apuracao_icms_ipi : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_Apuracao_icms_ipi(QWidget* owner);
    ~TF_Apuracao_icms_ipi() override;

    QDate DataInicial() const { return FDataInicial; }
    QDate DataFinal() const { return FDataFinal; }
    double CodigoEmpresa() const { return FCodigoEmpresa; }
    double CodigoApuracao() const { return FCodigoApuracao; }
    void setDataInicial(const QDate& v) { FDataInicial = v; }
    void setDataFinal(const QDate& v) { FDataFinal = v; }
    void setCodigoEmpresa(double v) { FCodigoEmpresa = v; }
    void setCodigoApuracao(double v) { FCodigoApuracao = v; }

    TNumEdit* NumLivro;
    TNumEdit* NumFolha;
    QLineEdit* dtedtImpressao;
    QCheckBox* chkICMS;
    QCheckBox* chkIPI;
    QCheckBox* chkST;
    QCheckBox* chkDifal;

    db::Query* Q_Relatorio;
    db::Query* Q_ResumoCFOP;
    db::Query* Q_ResumoCFOPSaidas;
    db::Query* Q_ResumoCFOPIPI;
    db::Query* Q_ResumoCFOPIPISaida;
    db::Query* Q_RelatorioIcmsST;
    db::Query* Q_RelatorioDifal;
    // Adjustment lines per kind: other debits, reversals of credits, other credits, reversals
    // of debits (and, for ST and DIFAL, deductions).
    db::Query* Q_OutrosDebitos;
    db::Query* Q_EstornosCredito;
    db::Query* Q_OutrosCreditos;
    db::Query* Q_EstornosDebito;
    db::Query* Q_OutrosDebitosIPI;
    db::Query* Q_EstornosCreditoIPI;
    db::Query* Q_OutrosCreditosIPI;
    db::Query* Q_EstornosDebitoIPI;
    db::Query* Q_OutrosDebitosST;
    db::Query* Q_EstornosCreditoST;
    db::Query* Q_OutrosCreditosST;
    db::Query* Q_EstornosDebitoST;
    db::Query* Q_DeducoesST;
    db::Query* Q_OutrosDebitosDifal;
    db::Query* Q_EstornosCreditoDifal;
    db::Query* Q_OutrosCreditosDifal;
    db::Query* Q_EstornosDebitoDifal;
    db::Query* Q_DeducoesDifal;
    // What the period pays or owes outside the apportionment (the ICMS book's observations).
    db::Query* Q_ExtraApuracao;

    report::Report* ppReportIcms;
    report::Report* ppReportIPI;
    report::Report* ppReportST;
    report::Report* ppReportDifal;

    NumeracaoLivro numeracao;
    double ImprimiuResumoEntrada = 0;
    double ImprimiuResumoSaida = 0;

    void Imprimir_Relatorio(QObject* Sender);
    void B_VisualizaClick() override;
    void B_ImprimeClick() override;
    void FormShow() override;
    void CarregaParamentros();
    void dtedtImpressaoExit();
    void B_SairClick() { close(); }

private:
    db::Query* novaQuery(const char* nome, const char* arquivo);
    void abreResumos(db::Query* entradas, db::Query* saidas);
    void recusa(QWidget* campo, const QString& mensagem);
    void leConfiguracao();

    QString m_dataRecusada; // the print date text the field's exit refused last
    QDate FDataInicial, FDataFinal;
    double FCodigoEmpresa = 0, FCodigoApuracao = 0;
    std::vector<std::unique_ptr<db::Query>> m_queries;
    std::vector<std::unique_ptr<report::Report>> m_reports;
    std::vector<report::Label*> m_datas;    // "Data" of the complementary information
    std::vector<report::Label*> m_periodos; // "Período" of the headings
};

extern TF_Apuracao_icms_ipi* F_Apuracao_icms_ipi;

// Where a book goes once laid out: the preview (visualizar) or the printer. Tests put their own.
extern std::function<void(report::Report&, TF_Apuracao_icms_ipi&, bool visualizar)> saidaLivroApuracao;

// Opens the print window for a period (owner: the opener), modal, freed on every path.
void AbreLivrosApuracao(QWidget* owner, const QDate& inicio, const QDate& fim, double empresa, double apuracao);

} // namespace fiscal
