#pragma once

#include "forms/EntryGrid5.h"

#include <QPointer>
#include <QString>

namespace grid {
class DbGrid;
}

namespace fiscal {

class TF_ApuracaoICMSInserirCadHistorico;

// Kind of tax of an adjustment lines list, decided from the text the opener passes.
enum class TipoApuracaoHistorico { Nenhum, ICMS, IPI, ST, DIFAL };
TipoApuracaoHistorico TipoApuracaoDe(const QString& tipo);

// The history-code group of a list ("Outros Débitos - ICMS" ...): TIPO, ESTORNO, EXTRA_APURACAO.
struct GrupoHistorico {
    QString Tipo;
    int Estorno = 0;
    int ExtraApuracao = 0;
};
GrupoHistorico GrupoHistoricoDe(const QString& detalhe);
// The name of a group as the lists' texts give it ("Outros Débitos", "Deduções" ...).
QString NomeDoGrupo(const GrupoHistorico& grupo);
// The apportionments (3rd character of an adjustment code) a line of the kind ("ICMS", "ST",
// "DIFAL", "FCP") takes: "0", "1", "2", or "23" for FCP; empty for IPI.
QString ApuracoesDoTipo(const QString& tipo);
// Whether an adjustment code is one of the apportionment adjustment table of the company's state
// (uf) for a line of that kind ("ICMS", "ST", "DIFAL", "FCP") and of a history of that group.
bool CodigoAjusteDaTabela(const QString& codigo, const QString& uf, const QString& tipo, const GrupoHistorico& grupo);

// The adjustment lines of one group of an apportionment summary, for one kind of tax
// ("ICMS", "IPI", "ST", "DIFAL" or "FCP"), opened from the "Detalhes" links. Lines are added,
// changed and deleted through the one entry window it creates, which edits MainTable's rows.
class TF_ApuracaoICMSCadHistorico : public TF_EntryGrid5 {
    Q_OBJECT
public:
    // Raises (a plain error, no window) on an empty kind or group, a company or id <= 0 and a
    // kind that is none of the known ones.
    TF_ApuracaoICMSCadHistorico(QWidget* owner, const QString& Tipo, const QString& Detalhe, int CodigoEmpresa,
                                int IdApuracao, int Parcial);
    ~TF_ApuracaoICMSCadHistorico() override;

    QString vTipo;
    QString vDetalhe;
    int vCodigoEmpresa = 0;
    int vIdApuracao = 0;
    int vParcial = 0;
    TipoApuracaoHistorico Tipo() const { return m_tipo; }

    grid::DbGrid* dbgrid_Pricipal;

    // True when the period (id and company) is closed.
    bool ApuracaoEstaFechada(double idApuracao, double codigoEmpresa);
    // Refuses ("Apuração já está fechada.") when the period of the lines is closed as stored, and
    // locks its row until the open transaction ends: called in the transaction of a line's save.
    void TravaPeriodoAberto();
    // The period the list belongs to: the header id for ICMS and IPI, the period of the ST,
    // DIFAL or FCP row otherwise.
    double PeriodoDaLista();
    void AjustaBotoesHistorico();

    void FormShow() override;
    void FormDestroy() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void MainTableAfterOpen() override;
    void dbgrid_PricipalDblClick();
    void dbgrid_PricipalCellClick();
    void dbgrid_PricipalKeyUp();
    void MainTableNewRecord();
    void MainTableBeforePost();
    void MainTableBeforeDelete();

    // Whether the lines carry an IND_BENEFICIO of their own (ICMS and ST: E111 and E220 of layout
    // 021; the DIFAL and FCP lines' E311 has none).
    bool TemBeneficio() const;
    // Name of the line id and of the header id fields of the list's kind.
    QString CampoIdLinha() const;
    // The state whose adjustment table the lines take: the company's for ICMS, the row's own for
    // ST, DIFAL and FCP.
    QString UFDaTabela();
    // The group of the current line's history code (the list's group when it has none).
    GrupoHistorico GrupoDaLinha();

private:
    bool recusaSeFechada();
    TipoApuracaoHistorico m_tipo = TipoApuracaoHistorico::Nenhum;
};

extern TF_ApuracaoICMSCadHistorico* F_ApuracaoICMSCadHistorico;

} // namespace fiscal
