/*
 * Shows the ICMS and IPI periods of the chosen company and lets the detail window create, change
 * and delete them. A choice in the combo moves QryEmpresa, whose scroll handler reopens MainTable
 * with that company as parameter. The table's event handlers fill a new period from fixed defaults
 * and the company's last one, check it before it is posted, run an SQL block before a delete, and
 * post the detail window's tax pages after a post. FormCreate has to run before the buttons are
 * used: it opens the companies and then creates the detail window they call.
 */
#include "ApuracaoIcmsIPI.h"
#include "ApuracaoComum.h"

#include "ApuracaoIcmsIPIDetalhe.h"
#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "db/Query.h"
#include "dbctrls/DbControls.h"
#include "dialogs/Dialogs.h"
#include "grid/DbGrid.h"
#include "text/TextUtils.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace fiscal {

using namespace apuracao;

TF_ApuracaoIcmsIPI* F_ApuracaoIcmsIPI = nullptr;

namespace {

// Maps a short name to its catalogue entry: "MainTable" becomes "apportionment/MainTable.sql".
QString sql(const char* name) { return sqlText(QStringLiteral("apportionment/%1.sql").arg(QLatin1String(name))); }

} // namespace

TF_ApuracaoIcmsIPI::TF_ApuracaoIcmsIPI(QWidget* parent) : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPI"));
    setWindowTitle(QStringLiteral("Apuração ICMS e IPI"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);

    // m_empresa owns the query; QryEmpresa and DsEmpresa are plain pointers to the same object and
    // die with it.
    m_empresa = std::make_unique<db::Query>(database(), sql("QryEmpresa"));
    QryEmpresa = m_empresa.get();
    QryEmpresa->objectName = QStringLiteral("QryEmpresa");
    DsEmpresa = QryEmpresa;
    QryEmpresa->afterScroll = [this](db::Query&) {
        // Tells the combo's handler below that its choice moved the row (until the choice's events are done).
        m_empresaRolou = true;
        // A zero timeout runs on a later pass of the event loop, once the signals of the current
        // choice have been delivered. With this window as context, the timer is dropped if the
        // window is destroyed first.
        QTimer::singleShot(0, this, [this] { m_empresaRolou = false; });
        QryEmpresaAfterScroll();
    };

    MainTable->setSql(sql("MainTable"));
    UPD_MainTable->modifySql = sql("UPD_MainTable_ModifySQL");
    UPD_MainTable->insertSql = sql("UPD_MainTable_InsertSQL");
    UPD_MainTable->deleteSql = sql("UPD_MainTable_DeleteSQL");
    DS_MainTable = MainTable;
    MainTable->beforeOpen = [this](db::Query&) { MainTableBeforeOpen(); };
    MainTable->onNewRecord = [this](db::Query&) { MainTableNewRecord(); };
    MainTable->afterInsert = [this](db::Query&) { MainTableAfterInsert(); };
    MainTable->beforePost = [this](db::Query&) { MainTableBeforePost(); };
    MainTable->beforeDelete = [this](db::Query&) { MainTableBeforeDelete(); };

    // Only new, change, delete and close; B_Localiza stays as the list's refresh.
    for (QWidget* w : {static_cast<QWidget*>(B_Localiza), static_cast<QWidget*>(B_Filtro),
                       static_cast<QWidget*>(B_Print), static_cast<QWidget*>(Separador2)})
        w->hide();
    Filtro1->setVisible(false);
    Imprime1->setVisible(false);

    pnlEmpresa = new QFrame(clientArea());
    pnlEmpresa->setObjectName(QStringLiteral("pnlEmpresa"));
    auto* empresa = new QHBoxLayout(pnlEmpresa);
    empresa->setContentsMargins(4, 4, 4, 4);
    lblEmpresa = new QLabel(QStringLiteral("Empresa"), pnlEmpresa);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    cmbEmpresa = new dbctrls::DbLookupCombo(pnlEmpresa);
    cmbEmpresa->setObjectName(QStringLiteral("cmbEmpresa"));
    cmbEmpresa->setListSource(QryEmpresa, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
    cmbEmpresa->setMinimumContentsLength(60);
    lblEmpresa->setBuddy(cmbEmpresa);
    // Choosing the entry that is already current moves nothing, yet counts as a choice (as a
    // locate of the current row does): an empty list is loaded again.
    connect(cmbEmpresa, &QComboBox::activated, this, [this](int) {
        guarded(this, [this] {
            if (!m_empresaRolou)
                QryEmpresaAfterScroll();
        });
    });
    empresa->addWidget(lblEmpresa);
    empresa->addWidget(cmbEmpresa, 1);
    clientLayout()->addWidget(pnlEmpresa);

    cxGrid1DBTableView1 =
        new grid::DbGrid(grid::GridStyle::TableView, QStringLiteral("cxGrid1DBTableView1"), clientArea());
    struct Coluna {
        const char* nome;
        const char* campo;
        const char* titulo;
        int largura;
    };
    const Coluna colunas[] = {
        {"cxGrid1DBTableView1ID_APURACAO_ICMS", "ID_APURACAO_ICMS", "Código", 70},
        {"cxGrid1DBTableView1VERSAO_EFD", "VERSAO_EFD", "Versão EFD", 70},
        {"cxGrid1DBTableView1DATA_INICIAL", "DATA_INICIAL", "Data Inicial", 100},
        {"cxGrid1DBTableView1DATA_FINAL", "DATA_FINAL", "Data Final", 100},
        {"cxGrid1DBTableView1DATA_FECHAMENTO", "DATA_FECHAMENTO", "Data Fechamento", 140},
        {"cxGrid1DBTableView1USUARIO_FECHAMENTO", "USUARIO_FECHAMENTO", "Usuário Fechamento", 160},
    };
    std::vector<grid::Column> cols;
    for (const Coluna& c : colunas) {
        grid::Column col;
        col.objectName = QString::fromLatin1(c.nome);
        col.fieldName = QString::fromLatin1(c.campo);
        // The titles hold accented letters such as "Código" and need UTF-8; object and field names
        // are plain ASCII, so Latin-1 does for them.
        col.caption = QString::fromUtf8(c.titulo);
        col.width = c.largura;
        col.headerAlignment = Qt::AlignCenter;
        cols.push_back(col);
    }
    // Index 1 is VERSAO_EFD, the second entry of the table above; reordering that table would give
    // these settings to another column.
    cols[1].minWidth = 70;
    cols[1].readOnly = true;
    cxGrid1DBTableView1->setColumns(cols);
    cxGrid1DBTableView1->setDataSet(MainTable);
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->setColumnsFitWidth(true);
    clientLayout()->addWidget(cxGrid1DBTableView1, 1);
    cxGridTV = cxGrid1DBTableView1;
    connect(cxGrid1DBTableView1, &grid::DbGrid::cellDoubleClicked, this,
            [this](int, int) { guarded(this, [this] { cxGrid1DBTableView1CellDblClick(); }); });
    resize(900, 600);
}

TF_ApuracaoIcmsIPI::~TF_ApuracaoIcmsIPI()
{
    // The detail window's controls are bound to this window's queries: it goes while they live.
    delete m_detalhe.data();
    // The handler captures this window, so it is removed before the members go: a scroll during
    // teardown must not reach a half-destroyed object.
    QryEmpresa->afterScroll = nullptr;
    if (F_ApuracaoIcmsIPI == this)
        F_ApuracaoIcmsIPI = nullptr;
}

// Opens the company list, moves it to the session's company and creates the detail window last,
// when the queries its controls bind to are in place. The result of the locate is not checked, so
// a session company missing from the list raises no error here.
void TF_ApuracaoIcmsIPI::FormCreate()
{
    TF_EntryGrid5::FormCreate();
    QryEmpresa->close();
    QryEmpresa->open();
    // The list opens on the session's company when it heads a group the user may work with (a
    // session started for company 24 shows company 24's periods).
    QryEmpresa->locate(QStringLiteral("codigo_empresa"), EmpresaAtual());
    m_detalhe = new TF_ApuracaoIcmsIPIDetalhe(this);
    F_ApuracaoIcmsIPIDetalhe = m_detalhe;
}

void TF_ApuracaoIcmsIPI::FormShow()
{
    TF_EntryGrid5::FormShow();
    setWindowState(windowState() | Qt::WindowMaximized);
    // Puts the company that FormCreate left current into the combo, so that combo and list agree
    // when the window first appears.
    cmbEmpresa->setKeyValue(QryEmpresa->fieldByName(QStringLiteral("codigo_empresa")).value());
}

// Reads the company afresh on each open, so closing and reopening MainTable is enough to switch
// the list to another company.
void TF_ApuracaoIcmsIPI::MainTableBeforeOpen()
{
    if (QryEmpresa)
        MainTable->paramByName(QStringLiteral("codigo_empresa"))
            .setAsInteger(QryEmpresa->fieldByName(QStringLiteral("codigo_empresa")).asInteger());
}

// Reloads the list when its company differs from the current one. With rows of company 24 loaded,
// choosing 24 again returns early, while moving to 30 closes the table and reopens it through
// MainTableBeforeOpen.
void TF_ApuracaoIcmsIPI::QryEmpresaAfterScroll()
{
    if (!MainTable)
        return;
    // An open but empty list has no company on its row and is always reloaded.
    if (MainTable->active() && !MainTable->isEmpty()
        && MainTable->fieldByName(QStringLiteral("codigo_empresa")).asString()
               == QryEmpresa->fieldByName(QStringLiteral("codigo_empresa")).asString())
        return;
    MainTable->close();
    MainTable->open();
}

void TF_ApuracaoIcmsIPI::B_NovoClick()
{
    F_ApuracaoIcmsIPIDetalhe->NovoRegistro(MainTable);
    // The button is hidden but still answers click(), which reloads the list whether or not the
    // new period was saved.
    B_Localiza->click();
}

void TF_ApuracaoIcmsIPI::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    F_ApuracaoIcmsIPIDetalhe->AlteraRegistro(MainTable);
    // Reopening commits at once, so a window left without saving the record leaves the row
    // closed over a period the database holds open: the list shows what the database holds.
    if (!MainTable->active() || MainTable->isEmpty())
        return;
    db::Query& t = *MainTable;
    // Kept before the refresh, because the locate needs it to come back to the same period
    // afterwards.
    const double id = t[QStringLiteral("ID_APURACAO_ICMS")].asFloat();
    const bool abertaNaLista = t[QStringLiteral("DATA_FECHAMENTO")].isNull() && t[QStringLiteral("USUARIO_FECHAMENTO")].isNull();
    if (abertaNaLista != F_ApuracaoIcmsIPIDetalhe->ApuracaoFechada(id)) {
        t.refresh();
        t.locate(QStringLiteral("ID_APURACAO_ICMS"), id);
    }
}

// The base step comes first, so an exception from it keeps the detail window from deleting the
// period.
void TF_ApuracaoIcmsIPI::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    F_ApuracaoIcmsIPIDetalhe->ExcluiRegistro(MainTable);
}

void TF_ApuracaoIcmsIPI::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    MainTable->close();
    MainTable->open();
}

// Goes through the button rather than its handler: click() does nothing on a disabled button, so a
// double click cannot change a period when the button could not.
void TF_ApuracaoIcmsIPI::cxGrid1DBTableView1CellDblClick() { B_Altera->click(); }

// Suggests a date for a new period: the one from DataServidor() if its month has no period yet for
// the company, otherwise the date found by the query.
QDateTime TF_ApuracaoIcmsIPI::BuscaPeriodoCadastrar(int vCodigoEmpresa)
{
    const QDateTime hoje = DataServidor();
    if (VerificaSeDataDisponivel(vCodigoEmpresa, hoje))
        return hoje;
    db::Query q(database(), sql("BuscaPeriodoCadastrar"));
    q.objectName = QStringLiteral("QryBuscaPeriodo");
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(vCodigoEmpresa);
    q.open();
    return q.fieldByName(QStringLiteral("data")).asDateTime();
}

// Widens the date to its whole month before counting: 15/03/2024 is tested as 01/03/2024 to
// 31/03/2024. The month is free when the count is zero. MainTableBeforePost applies the same test
// to inserts.
bool TF_ApuracaoIcmsIPI::VerificaSeDataDisponivel(int vCodigoEmpresa, const QDateTime& vData)
{
    db::Query q(database(), sql("VerificaSeDataDisponivel"));
    q.objectName = QStringLiteral("QryVerificaData");
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(vCodigoEmpresa);
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(PrimeiroDiaMes(vData).date());
    q.paramByName(QStringLiteral("data_final")).setAsDate(UltimoDiaMes(vData).date());
    q.open();
    return q.fieldByName(QStringLiteral("quantidade")).asInteger() == 0;
}

// Sets the values that need no earlier period: company, key, zeroed amounts and the month covered.
// The company has to be set before BuscaPeriodoCadastrar is called, because its argument is read
// back from the row.
void TF_ApuracaoIcmsIPI::MainTableNewRecord()
{
    if (!db::editing(*MainTable))
        return;
    db::Query& t = *MainTable;
    t[QStringLiteral("CODIGO_EMPRESA")].setValue(DsEmpresa->fieldByName(QStringLiteral("codigo_empresa")).value());
    t[QStringLiteral("ID_APURACAO_ICMS")].setAsFloat(ProximoSequencial(QStringLiteral("TRESK_FIS.SQ_APURACAO_ICMS")));
    for (const char* campo : {"VALOR_SAIDA_SUBST", "VALOR_ENTRADA_SUBST", "ESTORNO_CREDITO", "ESTORNO_DEBITO",
                              "SALDO_CREDOR_PERIODO_ANTERIOR", "DEDUCAO", "IMPOSTO_RECOLHER",
                              "SALDO_CREDOR_TRANSPORTAR", "VALOR_SAIDA", "VALOR_ENTRADA", "TOTAL_DEBITO",
                              "TOTAL_CREDITO", "TIPO_ESCRITURACAO", "SALDO_DEVEDOR", "ATIVIDADE_PREPONDERANTE"})
        t[QString::fromLatin1(campo)].setAsFloat(0);
    t[QStringLiteral("TIPO")].setAsString(QStringLiteral("P"));
    const QDateTime d = BuscaPeriodoCadastrar(static_cast<int>(t[QStringLiteral("CODIGO_EMPRESA")].asInteger()));
    // Day 1 of d's month, built from its text as the module writes dates.
    const QString texto = QStringLiteral("01") + d.toString(QStringLiteral("dd/MM/yyyy")).mid(2, 8);
    // For 15/03/2024, mid(2, 8) gives "/03/2024", so the text is "01/03/2024" and the result is
    // that day at midnight. DATA_FINAL comes from the same date, so both ends lie in one month.
    const QDateTime primeiro(QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
    t[QStringLiteral("DATA_INICIAL")].setAsDateTime(PrimeiroDiaMes(primeiro));
    t[QStringLiteral("DATA_FINAL")].setAsDateTime(UltimoDiaMes(d));
}

// Fills the options in layers: the company's own flag, then fixed zeros and ones, then the choices
// of the company's last period on top. Without a last period the method stops early and the fixed
// values stand.
void TF_ApuracaoIcmsIPI::MainTableAfterInsert()
{
    db::Query& t = *MainTable;
    if (t.state() != db::DataSetState::Insert)
        return;
    const QVariant empresa = DsEmpresa->fieldByName(QStringLiteral("codigo_empresa")).value();
    // The company's flag as text: an empty one (null) leaves the field empty.
    const QString bloco1400 = BuscaValor(QStringLiteral("TRESK_FIS.EMPRESA"), QStringLiteral("GERA_BLOCO_1400"),
                                         QStringLiteral("CODIGO_EMPRESA"), QString(), empresa)
                                  .toString();
    if (bloco1400.isEmpty())
        t[QStringLiteral("GERA_BLOCO_1400")].clear();
    else
        t[QStringLiteral("GERA_BLOCO_1400")].setAsString(bloco1400);
    // Of these six, SAIDA_REGISTRO_E111 may be replaced from the last period below; the others
    // start at 0 for each new period, whatever the last one had.
    for (const char* campo : {"GERA_BLOCO_K", "BLOCO_K_COMPLETO", "TIPO_DOC_BLOCO_K", "UTILIZA_DATA_AVERBACAO_1100",
                              "CONSIDERA_NOTA_CANCELADA_1100", "SAIDA_REGISTRO_E111"})
        t[QString::fromLatin1(campo)].setAsFloat(0);
    t[QStringLiteral("EFD_CLAS_ESTAB_IND")].clear();
    for (const char* campo : {"GERA_REGISTRO_C197", "SAIDA_CREDITO_REGISTRO_E110", "DEVOLUCAO_SAIDA_DEBITO_E110",
                              "DEVOLUCAO_SAIDA_CREDITO_E110", "DEVOLUCAO_SAIDA_E111"})
        t[QString::fromLatin1(campo)].setAsFloat(1);
    t[QStringLiteral("CODIGO_EMPRESA")].setValue(empresa);

    db::Query ultima(database(), sql("Q_UltimaApuracao"));
    ultima.objectName = QStringLiteral("QryUltimaApuracao");
    ultima.paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    ultima.open();
    if (ultima.isEmpty() || t.state() != db::DataSetState::Insert)
        return;
    auto copia = [&](const char* campo) {
        t[QString::fromLatin1(campo)].setValue(ultima[QString::fromLatin1(campo)].value());
    };
    for (const char* campo : {"ATIVIDADE_PREPONDERANTE", "NOME_CONTADOR", "CPF_CONTADOR", "CRC_CONTADOR"})
        copia(campo);
    // A zero is left out because it would not be null: MainTableBeforePost would then look for a
    // supplier with id 0.
    if (ultima[QStringLiteral("ID_ENTIDADE_ESCRITORIO")].asFloat() != 0)
        copia("ID_ENTIDADE_ESCRITORIO");
    // These overwrite the fixed values set above: GERA_REGISTRO_C197 starts at 1 but ends at 0 if
    // the last period had 0.
    for (const char* campo : {"GERA_REGISTRO_C197", "SAIDA_CREDITO_REGISTRO_E110", "SAIDA_REGISTRO_E111",
                              "DEVOLUCAO_SAIDA_DEBITO_E110", "DEVOLUCAO_SAIDA_CREDITO_E110"})
        copia(campo);
    // Id and description are copied together or not at all, so the text cannot belong to a
    // different history code.
    if (ultima[QStringLiteral("ID_HISTORICO_ICMS")].asFloat() != 0) {
        copia("ID_HISTORICO_ICMS");
        copia("DESCRICAO_HISTORICO_ICMS");
    }
    copia("DEVOLUCAO_SAIDA_E111");
    // The company's GERA_BLOCO_1400 of step one stands; the earlier period's is not copied.
}

// Does not return to the caller, since db::abort ends it by exception. Callers rely on that and go
// on below the call as if the check had passed.
void TF_ApuracaoIcmsIPI::recusa(dialogs::Kind kind, const QString& texto, QWidget* foco)
{
    Mensagem(kind, texto);
    foca(foco);
    db::abort();
}

// Checks the period and completes some of its fields before it is stored. The first failed check
// abandons the post, so the user sees one message at a time. Some fields may already have been
// changed by then, such as a cleared classification.
void TF_ApuracaoIcmsIPI::MainTableBeforePost()
{
    db::Query& t = *MainTable;
    TF_ApuracaoIcmsIPIDetalhe* detalhe = F_ApuracaoIcmsIPIDetalhe;
    anoMesDoInicio(t);

    // The classification goes with activity 0. With activity 1 a filled one is cleared without a
    // message; with activity 0 it is required for version "014" and optional for others. The
    // version is compared as text, so the leading zero matters.
    db::Field& classificacao = t[QStringLiteral("EFD_CLAS_ESTAB_IND")];
    const qint64 atividade = t[QStringLiteral("ATIVIDADE_PREPONDERANTE")].asInteger();
    if (!classificacao.isNull() && atividade != 0) {
        classificacao.clear();
    } else if (atividade == 0 && t[QStringLiteral("VERSAO_EFD")].asString() == QLatin1String("014")
               && classificacao.isNull()) {
        recusa(dialogs::Kind::Information,
               QStringLiteral("A Classificação Estabecimento não foi informada. Por favor verifique!"),
               detalhe ? detalhe->cmbClassificacaoEstabelecimento : nullptr);
    }

    // The accounting office is optional, but one that is given must be found by the supplier
    // query.
    if (!t[QStringLiteral("ID_ENTIDADE_ESCRITORIO")].isNull()) {
        db::Query fornecedor(database(), sql("Q_Fornecedor"));
        fornecedor.objectName = QStringLiteral("QryFornecedor");
        fornecedor.paramByName(QStringLiteral("id_entidade"))
            .setValue(t[QStringLiteral("ID_ENTIDADE_ESCRITORIO")].value());
        fornecedor.open();
        if (fornecedor.isEmpty())
            recusa(dialogs::Kind::Information,
                   QStringLiteral("Escritório de Contabilidade não cadastrado como fornecedor. Por favor verifique!"),
                   detalhe ? detalhe->edtEscritorioContabilidade : nullptr);
    }

    // Only the calendar month of the start date counts, whatever the end date.
    if (t.state() == db::DataSetState::Insert
        && !VerificaSeDataDisponivel(static_cast<int>(t[QStringLiteral("CODIGO_EMPRESA")].asInteger()),
                                     t[QStringLiteral("DATA_INICIAL")].asDateTime()))
        recusa(dialogs::Kind::Information, QStringLiteral("Existem apurações no período informado, Verifique!"));

    // New periods copy this from the company's last one; for a first period there is nothing to
    // copy, so it has to be typed.
    if (t[QStringLiteral("CRC_CONTADOR")].asString().isEmpty())
        recusa(dialogs::Kind::Information, QStringLiteral("É obrigatório informar o crc do contador! Verifique!"));

    // Taken from the check box on each post, which overrides what the row held. Without a detail
    // window the field becomes 0.
    t[QStringLiteral("GERA_BLOCO_K")].setAsInteger(detalhe && detalhe->chkGeraBlocoK->isChecked() ? 1 : 0);

    // The history is checked when both flags are 1; with either at 0 the stored code is left as it
    // is. Both start at 1 in MainTableAfterInsert, so a company's first period needs a history
    // unless one flag is turned off.
    if (t[QStringLiteral("DEVOLUCAO_SAIDA_DEBITO_E110")].asFloat() == 1
        && t[QStringLiteral("DEVOLUCAO_SAIDA_CREDITO_E110")].asFloat() == 1) {
        db::Field& historico = t[QStringLiteral("ID_HISTORICO_ICMS")];
        if (historico.asString().trimmed().isEmpty()) {
            // The parameters page is brought forward before recusa sets the focus, so that the
            // user can see the field concerned.
            if (detalhe)
                detalhe->PageControl1->setCurrentWidget(detalhe->TbsParametros);
            recusa(dialogs::Kind::Warning, QStringLiteral("O Histórico da Devoluções de Saída deve ser informado."),
                   detalhe ? detalhe->DBEdt_HistoricoDevolucaoSaida : nullptr);
        }
        db::Query h(database(), sql("Q_HistoricoIcms"));
        h.objectName = QStringLiteral("QryHistoricoIcms");
        h.paramByName(QStringLiteral("id_historico_icms")).setValue(historico.value());
        h.open();
        if (h.isEmpty())
            recusa(dialogs::Kind::Warning, QStringLiteral("Código Histórico ") + historico.asString()
                                               + QStringLiteral(" inválido ou não cadastrado."));
        const QString descricao = h[QStringLiteral("DESCRICAO")].asString();
        // The history must be a debit and not a reversal: type "D" with ESTORNO 0 passes, while
        // "D" with ESTORNO 1, or another type, is refused.
        if (h[QStringLiteral("TIPO")].asString() != QLatin1String("D"))
            recusa(dialogs::Kind::Warning,
                   QStringLiteral("Atenção! O Histórico \"%1\" Não é do tipo \"Débito\".").arg(descricao));
        if (h[QStringLiteral("ESTORNO")].asFloat() > 0)
            recusa(dialogs::Kind::Warning,
                   QStringLiteral("Atenção! O Histórico \"%1\" Não pode ser do tipo \"Estorno\".").arg(descricao));
        // Copied from the lookup on each checked post, so the stored text follows the chosen code.
        t[QStringLiteral("DESCRICAO_HISTORICO_ICMS")].setAsString(descricao);
    }
}

// Runs the SQL block for this period before its row is deleted; the id is read now, while the row
// is still current.
void TF_ApuracaoIcmsIPI::MainTableBeforeDelete()
{
    db::Query block(database(), sql("MainTableBeforeDelete"));
    block.objectName = QStringLiteral("QryExcluiDependentes");
    block.paramByName(QStringLiteral("p_id_Apuracao_Icms"))
        .setAsFloat(MainTable->fieldByName(QStringLiteral("ID_APURACAO_ICMS")).asFloat());
    block.execSql();
}

// Runs once the period itself has been posted, so an exception from one of the posts below leaves
// the remaining pages unposted although the period's row has already gone through.
void TF_ApuracaoIcmsIPI::MainTableAfterPost()
{
    TF_EntryGrid5::MainTableAfterPost();
    TF_ApuracaoIcmsIPIDetalhe* detalhe = F_ApuracaoIcmsIPIDetalhe;
    if (!detalhe)
        return;
    // What is typed on the ICMS ST, DIFAL and FCP pages is stored as their row posts: saving the
    // period posts all three, so that no state's payment entries are lost with the window.
    for (db::Query* q : {detalhe->Q_ResumoIcmsST, detalhe->Q_ResumoDIFAL, detalhe->Q_ResumoFCP})
        if (q && q->active() && !q->isEmpty() && db::editing(*q))
            q->post();
}

} // namespace fiscal
