#pragma once

#include "dbctrls/DbControls.h"
#include "forms/DetailGrid5.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;

namespace db {
class Query;
}

namespace fiscal {

class TF_ApuracaoIcmsIPIDetalhe;
class TDBDateEdit;
class TDBEditF;

// The record window of one partial period ("Apuração ICMS e IPI Detalhe - Apuração Parcial").
// Its record is the current row of the detail window's Q_ApuracaoParcial, whose rules (checks,
// summary copy, link row) the detail window holds; this window computes the partial period,
// shows its three summaries and their "Detalhes" links, and takes the payment data of each tax.
class TF_ApuracaoIcmsIPIDetalheApuracaoParcial : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ApuracaoIcmsIPIDetalheApuracaoParcial(TF_ApuracaoIcmsIPIDetalhe* owner);
    ~TF_ApuracaoIcmsIPIDetalheApuracaoParcial() override;

    void FormShow() override;
    void CarregaTelaParcial();
    void AtivaDesativaCampos(const QString& Tipo, bool ativa);
    void AtualizaListTabelaObrigacaoParcial(dbctrls::DbComboBox* comBo);
    void btnApurarClick();
    void btnImprimirApuracaoClick();
    void GerarApuracaoIcmsSTParcial(int id);
    void GerarApuracaoDIFALParcial(int id);
    void GravaAtualizaApuracaoIPIParcial(int id, const QDateTime& dataApuracao);
    void GravaAtualizaApuracaoIcmsST();
    void GravaAtualizaApuracaoDIFAL();
    // A "Detalhes" link: the adjustment lines behind one figure, then the summary read again.
    void abreDetalhes(const QString& Tipo, const QString& Detalhe);

    TF_ApuracaoIcmsIPIDetalhe* F_Detalhe;

    // Header.
    dbctrls::DbText* lblApuracaoPrincipal;
    dbctrls::DbText* lblApuracaoParcial;
    TDBDateEdit* dtpDataInicial;
    TDBDateEdit* dtpDataFinal;
    dbctrls::DbText* lblDataApuracao;
    dbctrls::DbText* lblUsuarioApuracao;
    QPushButton* btnApurar;
    QPushButton* btnImprimirApuracao;

    // "Resultado da Apuração".
    QFrame* Panel12; // ICMS/IPI
    QTabWidget* cxPageControl1;
    QWidget* tbsICMSST;
    QWidget* tbsDIFAL;
    QFrame* Panel23;  // ICMS ST
    QFrame* Panel179; // DIFAL
    QWidget* dcgICMSST;
    QWidget* dcgDIFAL;
    dbctrls::DbLookupCombo* rcbCodigoObrigacaoIcms;
    TDBEditF* dbeCodigoReceita;
    TDBDateEdit* ddeDataVencimentoIcms;
    dbctrls::DbComboBox* rcbCodigoObrigacaoSt;
    dbctrls::DbEdit* dbeCodigoReceitaSt;
    TDBDateEdit* ddeDataVencimentoST;
    dbctrls::DbComboBox* cmbCodigoObrigadoDIFAL;
    dbctrls::DbEdit* edtCodigoReceitaDIFAL;
    TDBDateEdit* edtDataVencimentoDIFAL;

    db::Query* QryResumo;
    db::Query* Q_ResumoIcmsST;
    db::Query* Q_ResumoDIFAL;
    db::Query* Q_TabelaObrigacaoIcms;

private:
    db::Query& parcial() const;
    db::Query& principal() const;
    void reabreResumo(bool inserindo);
    void habilitaApurar();
    void copiaResumo();
    void montaCabecalho();
    void montaResumoIcmsIpi(QWidget* area);
    QFrame* montaPaginaEstado(QWidget* pagina, bool st);
    void montaPaineis(bool st);
    void escolheEstado(bool st, int linha);
    void verificaObrigacoes(db::Query& q, const char* campoImposto, const QString& nome, bool porEstado);
    void gravaTotaisEstados(bool st);

    std::vector<std::unique_ptr<db::Query>> m_consultas;
    QHBoxLayout* m_paineisST = nullptr;
    QHBoxLayout* m_paineisDIFAL = nullptr;
};

extern TF_ApuracaoIcmsIPIDetalheApuracaoParcial* F_ApuracaoIcmsIPIDetalheApuracaoParcial;

} // namespace fiscal
