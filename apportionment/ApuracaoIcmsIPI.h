#pragma once

#include "ApuracaoTipos.h"
#include "forms/EntryGrid5.h"

#include <QDateTime>
#include <QPointer>
#include <QString>

#include <memory>

class QFrame;
class QLabel;

namespace fiscal {

class TF_ApuracaoIcmsIPIDetalhe;

// The period list window ("Apuração ICMS e IPI"), the module's main window: the company group
// chosen at the top and its main apportionment periods, newest first. New, change and delete go
// through the one period detail window it creates, which edits the very rows of MainTable.
//
// MainTable's current row is the period every other apportionment window reads (through
// F_ApuracaoIcmsIPI->MainTable / DS_MainTable), QryEmpresa's current row the company group.
// The validation of a period is here, in MainTable's handlers, wherever the save comes from.
class TF_ApuracaoIcmsIPI : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_ApuracaoIcmsIPI(QWidget* parent = nullptr);
    ~TF_ApuracaoIcmsIPI() override;

    QFrame* pnlEmpresa;
    QLabel* lblEmpresa;
    dbctrls::DbLookupCombo* cmbEmpresa;
    // The company groups the user may work with (QryEmpresa.sql); DsEmpresa is its data source.
    db::Query* QryEmpresa;
    db::Query* DsEmpresa;
    db::Query* DS_MainTable;
    grid::DbGrid* cxGrid1DBTableView1;

    void FormCreate() override;
    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    void MainTableAfterPost() override;
    void cxGrid1DBTableView1CellDblClick();
    void MainTableBeforeOpen();
    void QryEmpresaAfterScroll();
    void MainTableNewRecord();
    void MainTableAfterInsert();
    void MainTableBeforePost();
    void MainTableBeforeDelete();

    // The date whose month a new period of the company proposes: the server date when its month
    // is free, else the month after the company's latest period (free or not).
    QDateTime BuscaPeriodoCadastrar(int vCodigoEmpresa);
    // True when no period of the company, main or partial, overlaps the calendar month of vData.
    bool VerificaSeDataDisponivel(int vCodigoEmpresa, const QDateTime& vData);

private:
    // A refusal of the save: the message (as this window shows it), then a silent abort.
    [[noreturn]] void recusa(dialogs::Kind kind, const QString& texto, QWidget* foco = nullptr);

    std::unique_ptr<db::Query> m_empresa;
    QPointer<TF_ApuracaoIcmsIPIDetalhe> m_detalhe;
    bool m_empresaRolou = false;
};

extern TF_ApuracaoIcmsIPI* F_ApuracaoIcmsIPI;

} // namespace fiscal
