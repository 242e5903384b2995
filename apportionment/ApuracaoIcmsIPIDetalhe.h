#pragma once

#include "ApuracaoTipos.h"
#include "dbctrls/DbControls.h"
#include "forms/DetailGrid5.h"

#include <QColor>
#include <QDate>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>
#include <memory>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace dialogs {
class Wait;
}

namespace fiscal {

class TF_ApuracaoIcmsIPI;
class TF_ApuracaoIcmsIPIDetalheApuracaoParcial;

// A one-line date editor bound to a date field, "dd/mm/yyyy"; a blank editor stands for a null.
// What is typed goes into the field when the editor is left or the record is posted; setDate
// puts a date into the editor and, while the record is being edited, into the field as well.
class TDBDateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDBDateEdit(QWidget* parent = nullptr);
    void setDataField(db::Query* dataSet, const QString& fieldName);
    dbctrls::FieldLink& link() { return m_link; }
    void setDbReadOnly(bool ro);

    QDate date() const; // invalid when blank or not a date
    bool isBlank() const;
    void setDate(const QDate& d);
    void commit();

    std::function<void(TDBDateEdit&)> onEnter;
    std::function<void(TDBDateEdit&)> onExit;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void load();
    dbctrls::FieldLink m_link;
    bool m_dirty = false;
};

// A group of radio buttons bound to a field: item i stands for values[i]; a field value that is
// none of them (or null) selects nothing. A click stores the item's value and calls onClick.
class TDBRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TDBRadioGroup(const QString& title, const QStringList& items, const QStringList& values, int columns,
                  QWidget* parent = nullptr);
    void setDataField(db::Query* dataSet, const QString& fieldName);
    dbctrls::FieldLink& link() { return m_link; }
    int itemIndex() const;
    // Selects an item (-1: none) without touching the field.
    void setItemIndex(int index);
    QAbstractButton* button(int index) const;
    QStringList values;
    std::function<void()> onClick;

private:
    void load();
    QButtonGroup* m_group;
    dbctrls::FieldLink m_link;
};

// A data-aware edit whose exit goes through the error window: a value the field refuses (a
// letter in a number) is reported there, not thrown into the event loop.
class TDBEditF : public dbctrls::DbEdit {
    Q_OBJECT
public:
    explicit TDBEditF(QWidget* parent = nullptr) : dbctrls::DbEdit(parent) {}
    // A key pressed in the edit; true when the handler took it.
    std::function<bool(int key)> onKeyDown;

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// The period detail window ("Apuração ICMS e IPI - Detalhe"): one apportionment period, the
// current row of the period list's MainTable, which every data-aware control here is bound to.
// Created once by the list window and reused for every period, so everything a period needs is
// loaded again on show (FormShow, CarregaTela).
//
// This is the window's frame: the pages and what they hold, the parameter page, the start and
// end date rules, what is enabled when, save and delete. The pages' summaries, document grids,
// closing, partial periods and declaration buttons are filled in by their own code: their
// queries below stay null until then, and every step that uses one skips it while it is null.
class TF_ApuracaoIcmsIPIDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ApuracaoIcmsIPIDetalhe(TF_ApuracaoIcmsIPI* owner);
    ~TF_ApuracaoIcmsIPIDetalhe() override;

    // True while the period is OPEN (no closing user and no closing date); false once it is
    // closed and when no such period is stored. The callers enable their editing controls with
    // it as it is.
    bool ApuracaoFechada(double idApuracao);
    // "Reabrir" when the stored row of the current period (MainTable's id; the argument is not
    // used) has a closing date, else "Fechar".
    QString ReabrirOuFechar(double idApuracao);
    // Before an action that depends on the period's state: reads the stored state with the row
    // locked in the transaction that acts (started here when none is open). When it is not the
    // one the window shows (closed or open, the closing, with `mesmaApuracao` also the last
    // computation), the transaction is rolled back, the window shows the period as stored and
    // the action stops with the reason.
    void TravaEstadoDoPeriodo(bool mesmaApuracao);
    // The period as stored: its row read again (changes not saved are dropped), then its pages.
    void MostraComoGravado();
    void CarregaTela();
    void AtivaDesativaCampos(const QString& Tipo, bool ativa);
    // The period has inconsistent documents ("S": contingency issues left out).
    bool ExisteInconsistencia(const QString& Filtro);
    void ExibeAvisoInconsistencia();
    QString ObterNomeEntidade(qint64 idEntidade);
    // Deletes the current period of MTable (this window's own delete: asks, refuses a closed
    // period with an error, deletes what hangs on it and the row in one transaction).
    void ExcluiRegistro(db::Query* MTable);
    // Company flags the pages depend on.
    bool GeraRegistrosPortariaCAT66(double codigoEmpresa);
    bool GeraContribuicaoFundeinfra();

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    void PageControl1Change();
    void TabSheet4Show();
    void dtpDataInicialEnter();
    void dtpDataInicialExit();
    void rgpAtividadeClick();
    void chkGeraBlocoKClick();
    void rdgBlocoKCompletoClick();
    void BTN_InformacaoClick();
    void b_entidadeClick();
    bool edtEscritorioContabilidadeKeyDown(int key);
    void edtEscritorioContabilidadeExit();
    void btnImprimirApuracaoClick();
    void btnVisualizarDocInconsistenciasClick();
    // The return-of-sales history editor follows C197 and both E110 return boxes.
    void AtualizaHistoricoDevolucao();

    // "Arquivos": the declaration dispatch (DespachoDeclaracoes.cpp).
    bool ExisteNotaContingencia();
    void SpeedButton10Click();  // EFD
    void SpeedButton12Click();  // Sintegra
    void b_GerarArquivoGIAClick();
    void b_GerarArquivoDMAClick();
    void b_GerarArquivoDIMEClick();
    void b_GerarArquivoPGVATClick();
    void b_GerarArquivoDIEFClick();
    void b_diretorioEFDClick();
    void b_diretorioSintegraClick();
    void b_diretorioGIAClick();
    void b_diretorioDMAClick();
    void b_diretorioDIMEClick();
    void b_diretorioPGVATClick();
    void b_DiretorioDIEFClick();
    // Opens the EFD generator window of the layout for the period; returns once it has closed.
    void GerenciarExportacaoEFD(int idApuracaoIcms, int codigoEmpresa, int geraBloco1010, const QDate& dataInicial,
                                const QDate& dataFinal, const QString& versaoEFD, const QString& caminhoArquivo);
    // Stores the generated file in the period's column for the declaration; a silent abort
    // (db::Abort) when no file is at the path.
    void GravaArquivoGerado(double idApuracao, const QString& caminhoArquivo, const QString& tipo);
    // Runs a generator for this click and, when it wrote the file at caminho meanwhile, stamps
    // USUARIO_GERACAO_<tipo>/DATA_GERACAO_<tipo>, keeps the file (GravaArquivoGerado) and saves.
    void geraECarimba(const QString& caminho, const QString& tipo, const std::function<void()>& gera);
    // A declaration written by its window W for the period into the path typed in campo.
    template <class W, class F>
    void geraPelaJanela(W*& referencia, QLineEdit* campo, const char* arquivo, F executa);

    // Window state.
    QString NewDataInicial;
    QString OldDataInicial;
    bool vAtualizaCreditoPresumidoManual = false;
    // Where the files tabs' save dialog opens: the folder last chosen in it, at first the home folder.
    QString vPastaArquivos;
    // The period whose PGVAT and DIEF paths the window holds.
    double vPeriodoDosCaminhos = 0;

    // The list window whose MainTable this window edits.
    TF_ApuracaoIcmsIPI* F_Lista;

    // Header.
    dbctrls::DbText* lblCodigoApuracao;
    TDBDateEdit* dtpDataInicial;
    TDBDateEdit* dtpDataFinal;
    QGroupBox* GpB_ApuracaoConsolidada;
    dbctrls::DbText* lblCgcIe;
    dbctrls::DbText* lblListaEmpresa;
    QFrame* pnlAguarde;
    QLabel* lblTotal;
    QLabel* lblAtual;
    QProgressBar* prgRegistros;

    QTabWidget* PageControl1;
    QWidget* TbsParametros;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabApuracaoParcial;
    QWidget* TabSheet4;

    // "Parâmetros".
    dbctrls::DbText* lblPerfilEfd;
    dbctrls::DbText* lblVersaoEfd;
    dbctrls::DbText* lblGeraBloco1010;
    QGroupBox* gbAtividade;
    TDBRadioGroup* rgpAtividade;
    QFrame* pnlClassificacaoEstabelecimento;
    dbctrls::DbLookupCombo* cmbClassificacaoEstabelecimento;
    TDBRadioGroup* rdgRegistro1100;
    dbctrls::DbCheckBox* chkConsideracao1105_1110;
    dbctrls::DbCheckBox* chkRegistro1400;
    dbctrls::DbCheckBox* chkGeraBlocoK;
    QGroupBox* gbBlocoK;
    TDBRadioGroup* rdgBlocoKCompleto;
    QToolButton* BTN_Informacao;
    QLabel* lblTipoDocBlocoK;
    TDBRadioGroup* rdgTipoDocBlocoK;
    TDBEditF* DBEdit2; // accountant
    TDBEditF* DBEdit3; // CPF
    TDBEditF* DBEdit4; // CRC
    TDBEditF* edtEscritorioContabilidade;
    QToolButton* b_entidade;
    dbctrls::DbText* lblNomeEscritorio;
    QGroupBox* gbCreditoPresumido;
    dbctrls::DbCheckBox* CK_GeraRegistro_c197;
    dbctrls::DbCheckBox* CK_SaidaCreditoRegistro_e110;
    dbctrls::DbCheckBox* CK_SaidaRegistro_e111;
    dbctrls::DbCheckBox* CK_DevolucaoSaidaDebito_e110;  // stores devolucao_saida_credito_e110
    dbctrls::DbCheckBox* CK_DevolucaoSaidaCredito_e110; // stores devolucao_saida_debito_e110
    dbctrls::DbCheckBox* CK_DevolucaoSaida_e111;
    QLabel* Label34;
    TDBEditF* DBEdt_HistoricoDevolucaoSaida;
    QToolButton* SpB_HistoricoDevolucaoSaida;
    dbctrls::DbText* DBText96;

    // "Débitos" and "Créditos".
    QTabWidget* pgDebitos;
    QWidget* TabS_NotasSaidas;
    QWidget* TabS_ResumoSaidas;
    QWidget* TabS_DebitoPortariaCAT;
    QTabWidget* PageControlEntradas;
    QWidget* TabS_NotasEntradas;
    QWidget* TabS_ResumoEntradas;
    QWidget* TabS_CreditoPortariaCAT;
    grid::DbGrid* cxGrid1; // exit items
    grid::DbGrid* cxGrid2; // exits by CFOP
    grid::DbGrid* cxGrid3; // exits by state
    grid::DbGrid* cxGrid4; // entry items
    grid::DbGrid* cxGrid5; // entries by state
    grid::DbGrid* cxGrid6; // entries by CFOP
    QToolButton* SpdB_CreditoPresumido_Debito;
    QToolButton* SpdB_CreditoPresumido_Credito;

    // "Apuração Parcial".
    grid::DbGrid* cxGridApuracaoParcial;
    QToolButton* B_IncluiApuracaoParcial;
    QToolButton* B_ModificaApuracaoParcial;
    QToolButton* B_ExcluiApuracaoParcial;
    db::Query* Q_ApuracaoParcial;
    std::shared_ptr<db::UpdateSql> Upd_ApuracaoParcial;
    // The partial periods' buttons and the rules of Q_ApuracaoParcial (ApuracaoParcialDetalhe.cpp).
    TF_ApuracaoIcmsIPIDetalheApuracaoParcial* F_Parcial = nullptr;
    void ligaApuracaoParcial();
    void B_IncluiApuracaoParcialClick();
    void B_ModificaApuracaoParcialClick();
    void B_ExcluiApuracaoParcialClick();
    void Q_ApuracaoParcialAfterOpen(db::Query& DataSet);
    void Q_ApuracaoParcialNewRecord(db::Query& DataSet);
    void Q_ApuracaoParcialAfterInsert(db::Query& DataSet);
    void Q_ApuracaoParcialBeforePost(db::Query& DataSet);
    void Q_ApuracaoParcialAfterPost(db::Query& DataSet);
    void Q_ApuracaoParcialBeforeDelete(db::Query& DataSet);

    // "Fechamento".
    QPushButton* btnApurar;
    QPushButton* btnImprimirApuracao;
    dbctrls::DbText* lblUsuarioApuracao;
    dbctrls::DbText* lblDataApuracao;
    QFrame* pnlPeriodoInconsistencia;
    QPushButton* btnVisualizarDocInconsistencias;
    QGroupBox* gbResultadoApuracao;
    QFrame* Panel12; // ICMS/IPI
    dbctrls::DbLookupCombo* rcbCodigoObrigacaoIcms;
    TDBEditF* dbeCodigoReceita;
    TDBDateEdit* ddeDataVencimentoIcms;
    QTabWidget* cxPageControl1;
    QWidget* tbsICMSST;
    QWidget* tbsDIFAL;
    QWidget* tbsFCP;
    QWidget* tbsFundersul;
    QWidget* tbsFundeInfra;
    QFrame* Panel23;  // ICMS ST
    QFrame* Panel179; // DIFAL
    QFrame* pnlFCP;
    QFrame* Panel263; // FUNDERSUL
    QFrame* pnlFundeinfra;
    QWidget* rcbCodigoObrigacaoSt;
    QLineEdit* dbeCodigoReceitaSt;
    QLineEdit* ddeDataVencimentoST;
    QWidget* cmbCodigoObrigadoDIFAL;
    QLineEdit* edtCodigoReceitaDIFAL;
    QLineEdit* edtDataVencimentoDIFAL;
    QWidget* cmbCodigoObrigadoFCP;
    QLineEdit* edtCodigoReceitaFCP;
    QLineEdit* edtDataVencimentoFCP;
    QWidget* RxDBComboBox1; // FUNDERSUL obligation
    QLineEdit* DBEdit1;     // FUNDERSUL revenue code
    QLineEdit* DBDateEdit1; // FUNDERSUL due date
    QLineEdit* DBDateEdit2; // FUNDEINFRA due date
    QGroupBox* gbFechamento;
    dbctrls::DbText* lblUsuarioFechamento;
    dbctrls::DbText* lblDataFechamento;
    QPushButton* btnReabrir;
    QGroupBox* gbArquivos;
    QTabWidget* pgArquivos;
    QWidget* tbsArquivoEFD;
    QWidget* tbsArquivoSintegra;
    QWidget* tbsArquivoGIA;
    QWidget* tbsArquivoDMA;
    QWidget* tbsArquivoDIME;
    QWidget* tbsArquivoPGVAT;
    QWidget* tbsArquivoDIEF;
    QLineEdit* EdtSalvarEmEFD;
    QLineEdit* EdtSalvarEmSintegra;
    QLineEdit* EdtSalvarEmGIA;
    QLineEdit* EdtSalvarEmDma;
    QLineEdit* EdtSalvarEmDIME;
    QLineEdit* EdtSalvarEmPGVAT;
    QLineEdit* edtSalvarEmDIEF;

    // Lists of the lookups.
    db::Query* Q_EFDClassificacaoEstabelecimento;
    db::Query* Q_TabelaObrigacaoIcms;

    // Queries of the pages that are filled in by their own code; null until then.
    db::Query* QryResumo = nullptr;
    db::Query* Q_ResumoIcmsST = nullptr;
    db::Query* Q_ResumoDIFAL = nullptr;
    db::Query* Q_ResumoFCP = nullptr;
    db::Query* Q_ResumoFundersul = nullptr;
    db::Query* Q_ResumoFundeinfra = nullptr;
    db::Query* Q_NotaSaidaICMS = nullptr;
    db::Query* Q_NotaEntradaICMS = nullptr;
    db::Query* Q_CFOP_SAIDA = nullptr;
    db::Query* Q_UF_SAIDA = nullptr;
    db::Query* Q_CFOP_ENTRADA = nullptr;
    db::Query* Q_UF_ENTRADA = nullptr;
    db::Query* Qr_DebitoPortariaCAT = nullptr;
    db::Query* Qr_CreditoPortariaCAT = nullptr;
    db::Query* Qr_DebitoPortariaC197D197 = nullptr;
    db::Query* Qr_CreditoPortariaC197D197 = nullptr;

    // ---- Summaries, computation run, closing and the "Detalhes" links (own .cpp files) ----
    // Builds the summary queries and cells of the "Fechamento" page and wires its buttons.
    void montaResumos();
    void QryResumoAfterOpen(db::Query& DataSet);
    void GravaAtualizaApuracaoIPI(int idCodigoApuracao, const QDateTime& dataApuracao);
    void GravaAtualizaApuracaoIcmsST();
    void GravaAtualizaApuracaoDIFAL();
    void AtualizaListTabelaObrigacao(dbctrls::DbComboBox* comBo);
    void DBDateEdit1Exit();
    void CK_DevolucaoSaidaCredito_e110Click();
    void CK_DevolucaoSaidaDebito_e110Click();
    void SpB_HistoricoDevolucaoSaidaClick();
    bool DBEdt_HistoricoDevolucaoSaidaKeyDown(int key);
    void DBEdt_HistoricoDevolucaoSaidaExit();

    void btnApurarClick();
    void GerarApuracaoIcmsFeef(int codigo_empresa, int idCodigoApuracaoICMS, int idCodigoApuracaoParcial,
                               const QDate& DataInicial, const QDate& DataFinal);
    void GerarApuracaoFundersul(int codigo_empresa, int idCodigoApuracaoICMS, int idCodigoApuracaoParcial,
                                const QDate& DataInicial, const QDate& DataFinal);
    void GerarApuracaoFundeinfra(int codigo_empresa, int idCodigoApuracaoICMS, int idCodigoApuracaoParcial,
                                 const QDate& DataInicial, const QDate& DataFinal, const QDate& DataVencimento);
    void GerarApuracaoIcmsST(int idCodigoApuracao);
    void GerarApuracaoDIFAL(int idCodigoApuracao);
    void GerarApuracaoICMS(int P_CodigoEmpresa, int P_IdCodigoApuracaoICMS, int P_IdCodigoApuracaoParcial,
                           const QDate& P_DataInicial, const QDate& P_DataFinal);

    void btnReabrirClick();
    bool ExisteApuracaoAnterior(const QDate& dataInicial);
    bool ExisteApuracaoPosterior(const QDate& dataFinal);
    bool ExisteApuracaoAnteriorDataFechamento();

    // The 26 "Detalhes" links.
    void Label15Click();
    void Label16Click();
    void Label1Click();
    void Label2Click();
    void Label10Click();
    void Label32Click();
    void Label17Click();
    void Label18Click();
    void Label20Click();
    void Label21Click();
    void Label22Click();
    void lblDetalheDebitosSTClick();
    void lblDetalheEstornoCreditoSTClick();
    void lblDetalheCreditosSTClick();
    void lblDetalheEstornoCreditosSTClick();
    void lblDetalheDeducoesSTClick();
    void lblDetalheDebitoDIFALClick();
    void lblDetalheEstornoCreditoDIFALClick();
    void lblDetalheOutrosCreditosDIFALClick();
    void lblDetalheEstornoDebitoDIFALClick();
    void lblDetalheDeducoesDIFALClick();
    void Label27Click();
    void Label28Click();
    void Label29Click();
    void Label30Click();
    void Label31Click();
    // Opens the adjustment lines behind one summary figure and reads the summary again.
    void abreDetalhes(const QString& Tipo, const QString& Detalhe, db::Query* resumo);

    db::Query* Q_DiferencialAliquota = nullptr;
    // Link labels by name (the state pages' labels are those of the current column).
    QHash<QString, QLabel*> linksDetalhes;
    // The closing has locked the summary panels: their links still open the lines.
    bool resumoTravadoPeloFechamento = false;
    // The control grids of the five pages (ICMS ST, DIFAL, FCP, FUNDERSUL, FUNDEINFRA).
    QWidget* dcgICMSST = nullptr;
    QWidget* DBCtrlGrid1 = nullptr;
    QWidget* grdFCP = nullptr;
    QWidget* DBCtrlGrid2 = nullptr;
    QWidget* DBCtrlGrid3 = nullptr;

    // ---- Document review grids and item adjustment codes (DocumentosApuracao.cpp) ----
    // Builds Q_NotaSaidaICMS/Q_NotaEntradaICMS, their grids' columns and the grid buttons.
    void montaDocumentos();
    // Each document grid's reads over the month, sent ahead (db::Query::announceOpen) once its
    // parameters are set.
    std::vector<std::function<void()>> anunciosDocumentos;
    void abreDemonstrativos(bool saidas);
    // The code columns of one grid editable only while the period is open.
    void habilitaColunasDocumentos(bool saidas, bool aberta);
    void MarcaItensGrid(int modo, const QString& tipo);
    // Portaria CAT 66/2018 tabs: the comparison and adjustment queries and grids, and the
    // handlers that open a tab's comparison (running the adjustment procedure once).
    void montaPortaria();
    void pgDebitosChange();
    void PageControlEntradasChange();
    void abrePortaria(bool debitos);
    // Runs pkg_apuracao_icms.atualiza_portaria_cat66 for one side ("S" exits, "E" entries).
    void AtualizarPortariaCAT66(double codigoEmpresa, double idApuracaoIcms, const QDate& dataInicial,
                                const QDate& dataFinal, const QString& tipoNota);
    QLabel* lblPortariaDebito = nullptr;
    QLabel* lblPortariaCredito = nullptr;
    void GravaCreditoPresumidoEntradas(const QString& codAjusteDoc, const QString& codAjusteApuracao,
                                       double idItemNota, double idHistorico);
    void GravaCreditoPresumidoSaidas(const QString& codAjusteDoc, const QString& codAjusteApuracao,
                                     double idItemNota, double idHistorico);
    void GravaCodAjusteDesoneradoEntradas(const QString& codAjusteDesonerado, double idItemNota);
    void GravaCodAjusteDesoneradoSaidas(const QString& codAjusteDesonerado, double idItemNota);
    int ContaItensSelecionados(const QString& tipo);
    // A long statement of the grids (marks, the bulk change), run with a wait the user sees:
    // progress after a second and "Cancelar" (db::Cancelled, nothing left half done). Closing
    // this window or `janela` meanwhile asks first (processamentoImpedeFechar).
    db::Result executaEsperando(const QString& legenda, const QString& pgSql, const std::vector<db::Bound>& valores);
    db::Result executaEsperando(const QString& legenda, const QString& sql, const QVariantMap& valores);
    // The same over the rows a grid's query shows (its filter): `texto` takes the rows'
    // statement for %1 and the markers of the `extras` values (two at most) for %2 and %3;
    // `leDeNovo`: the grid is read again after it (db::Query::shownRowsSql).
    db::Result sobreLinhasMostradas(db::Query* q, const QString& legenda, const QString& texto,
                                    const QVariantList& extras = {}, bool leDeNovo = false);
    // The session's table of the grids' marks, made when missing and emptied: a period loaded
    // starts with no row marked. A session that cannot make it (read only, or a role without
    // temporary tables) shows the grids without marks (m_marcasDisponiveis false).
    void iniciaMarcas();
    bool m_marcasDisponiveis = true;
    // The mark column, the mark buttons and the bulk change on or off as the marks are at hand.
    void habilitaMarcas();
    // While a run is going on, a window closing asks whether to cancel it (yes: the run is
    // cancelled and `janela` closes once it has ended) and stays open for now: true then.
    bool processamentoImpedeFechar(QWidget* janela);
    // The items listed for the bulk change (key 99) unmarked in the grid of tipo ("S" exits,
    // else entries), in one statement; their check flags stay.
    void desmarcaListados(const QString& tipo);
    // The bulk change of the credit columns of the marked items (tipo "S" exits, else entries).
    void SpdB_CreditoPresumido_DebitoClick();
    void SpdB_CreditoPresumido_CreditoClick();
    void abreAlteracaoCreditoPresumido(const QString& tipo);
    // After a code edit: the session's marked rows the grid shows unmarked and read again by
    // their items (they show what was written), the others and the footers' sums left as they are.
    void atualizaItensSelecionados(bool saidas);
    // The grids' fields a statement over their rows changes: the mark with the check flag, or
    // the mark and the item's codes (a sort or a filter by any other field stands).
    static const QStringList& camposDaMarca();
    static const QStringList& camposDosCodigos();
    void pesquisaHistoricoDocumento(bool saidas);
    void btnExportaExcelClick();
    void SpeedButton6Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton11Click();
    void SpeedButton13Click();
    void SpeedButton15Click();
    std::shared_ptr<db::UpdateSql> Upd_NotasSaida;
    std::shared_ptr<db::UpdateSql> Upd_NotasEntrada;
    grid::DbGrid* Grd_DebitoPortariaCAT = nullptr;
    grid::DbGrid* Grd_CreditoPortariaCAT = nullptr;
    grid::DbGrid* Grd_DebitoPortariaC197D197 = nullptr;
    grid::DbGrid* Grd_CreditoPortariaC197D197 = nullptr;
    // Code values of the row being posted, before its edit.
    QHash<QString, QVariant> m_codigosAntigos;
    // Set while the grids' own loops change rows (not a user's code edit).
    int m_alterandoGrade = 0;
    // The wait of the run going on (executaEsperando).
    dialogs::Wait* m_espera = nullptr;
    db::Result esperando(const QString& legenda,
                         const std::function<db::Result(const std::function<bool()>&)>& corre);

    // The grey of locked editors.
    static const QColor clScrollBar;

private:
    // Both return-of-sales options ticked let the history code be typed; `debito` is the debit
    // option's own click.
    void HistoricoDevolucaoSaida(bool debito);
    db::Query& lista() const;
    bool listaInserindo() const;
    bool periodoFechadoNaLista() const;
    void montaCabecalho(QWidget* area);
    QWidget* montaParametros();
    QWidget* montaDebitosCreditos(bool debitos);
    QWidget* montaApuracaoParcial();
    QWidget* montaFechamento();
    QWidget* montaArquivo(const QString& nome, QLineEdit*& caminho, const QString& nomeCaminho,
                          const QString& botaoDiretorio, const QString& botaoGerar, const QString& legendaGerar,
                          const QString& campoUsuario, const QString& campoData);
    void marca(dbctrls::DbCheckBox* box, bool checked);
    void habilitaParciais(bool enabled, bool modifica);
    void ligaArquivos();
    // The account the generator window of this click chose (layouts whose account replaces the period's).
    QVariant m_contaContabilGerador;

    std::unique_ptr<db::Query> m_classificacao;
    std::unique_ptr<db::Query> m_obrigacoes;
    std::unique_ptr<db::Query> m_parcial;
};

extern TF_ApuracaoIcmsIPIDetalhe* F_ApuracaoIcmsIPIDetalhe;

} // namespace fiscal
