/*
 * A window that lists the lines of one group (other debits, reversals, other credits, deductions
 * and so on) of a single apportionment and lets them be added, changed or deleted. Tipo picks the
 * SQL files and key columns, Detalhe the group the list is filtered by. The buttons first check
 * that the period is open, then hand the work to the entry window, which is bound to the same
 * MainTable. The table's events do the rest: they fill in new rows, validate before a post and,
 * for ICMS, remove partial copies before a delete.
 */
#include "ApuracaoICMSCadHistorico.h"
#include "ApuracaoComum.h"

#include "ApuracaoICMSInserirCadHistorico.h"
#include "ApuracaoIcmsIPIDetalhe.h"
#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dbctrls/DbControls.h"
#include "dialogs/Dialogs.h"
#include "grid/DbGrid.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>

namespace fiscal {

using namespace apuracao;

// The destructor clears this pointer only when it points at the window being destroyed, so another
// instance stays reachable.
TF_ApuracaoICMSCadHistorico* F_ApuracaoICMSCadHistorico = nullptr;

namespace {

QString sql(const QString& name)
{
    return sqlText(QStringLiteral("apportionment/ApuracaoICMSCadHistorico/%1.sql").arg(name));
}

// The suffix completes the SQL file names: ST gives MainTable_ST and UPD_ST_ModifySQL, for
// example. A new kind needs its own set of files as well as a case here.
QString sufixo(TipoApuracaoHistorico t)
{
    switch (t) {
    case TipoApuracaoHistorico::ICMS: return QStringLiteral("ICMS");
    case TipoApuracaoHistorico::IPI: return QStringLiteral("IPI");
    case TipoApuracaoHistorico::ST: return QStringLiteral("ST");
    case TipoApuracaoHistorico::DIFAL: return QStringLiteral("DIFAL");
    case TipoApuracaoHistorico::Nenhum: break;
    }
    return {};
}

} // namespace

// Looks for the name anywhere in the text, and the first match wins, so the order of the tests
// matters: a text holding both ICMS and ST gives ICMS. FCP has no kind of its own and shares
// DIFAL.
TipoApuracaoHistorico TipoApuracaoDe(const QString& tipo)
{
    const QString t = tipo.toUpper();
    if (t.contains(QLatin1String("ICMS")))
        return TipoApuracaoHistorico::ICMS;
    if (t.contains(QLatin1String("IPI")))
        return TipoApuracaoHistorico::IPI;
    if (t.contains(QLatin1String("ST")))
        return TipoApuracaoHistorico::ST;
    if (t.contains(QLatin1String("DIFAL")) || t.contains(QLatin1String("FCP")))
        return TipoApuracaoHistorico::DIFAL;
    return TipoApuracaoHistorico::Nenhum;
}

// The group name may stand anywhere in the text, but its case and accents must match. "Estorno de
// Créditos - ICMS ST" gives type C, reversal 1, extra 0. A text that matches no row is taken as a
// deduction, type E, so a misspelt group does not fail but lists deductions.
GrupoHistorico GrupoHistoricoDe(const QString& detalhe)
{
    struct Linha {
        const char* texto;
        const char* tipo;
        int estorno;
        int extra;
    };
    static const Linha tabela[] = {
        {"Outros Débitos", "D", 0, 0},
        {"Estorno de Créditos", "C", 1, 0},
        {"Outros Créditos", "C", 0, 0},
        {"Estorno de Débitos", "D", 1, 0},
        {"Valores recolhidos ou a recolher extra-apuração", "D", 0, 1},
    };
    for (const Linha& l : tabela)
        if (detalhe.contains(QString::fromUtf8(l.texto)))
            return {QString::fromLatin1(l.tipo), l.estorno, l.extra};
    return {QStringLiteral("E"), 0, 0};
}

// Builds the window in a fixed order: check the arguments, lay out the grid, resolve the kind,
// load its SQL, attach the table events, set the parameters, open the list and create the entry
// window. An empty text, an id that is not positive or an unknown kind throws, so the window is
// never left without a valid list.
TF_ApuracaoICMSCadHistorico::TF_ApuracaoICMSCadHistorico(QWidget* owner, const QString& Tipo, const QString& Detalhe,
                                                         int CodigoEmpresa, int IdApuracao, int Parcial)
    : TF_EntryGrid5(owner)
{
    setObjectName(QStringLiteral("F_ApuracaoICMSCadHistorico"));
    if (Tipo.isEmpty())
        throw db::Error(QStringLiteral("Campos não foram preenchidos.(Tipo)"));
    if (Detalhe.isEmpty())
        throw db::Error(QStringLiteral("Campos não foram preenchidos.(Detalhe)"));
    if (CodigoEmpresa <= 0)
        throw db::Error(QStringLiteral("Código da empresa é obrigatório"));
    if (IdApuracao <= 0)
        throw db::Error(QStringLiteral("Id da Apuração é obrigatório"));

    vTipo = Tipo.toUpper();
    setWindowTitle(QStringLiteral("Detalhes ") + Detalhe);
    vDetalhe = Detalhe;
    vCodigoEmpresa = CodigoEmpresa;
    vIdApuracao = IdApuracao;
    vParcial = Parcial;

    // The casts give the braced list one element type, without which the loop would not compile
    // for buttons of different classes.
    for (QWidget* w : {static_cast<QWidget*>(B_Localiza), static_cast<QWidget*>(B_Filtro),
                       static_cast<QWidget*>(B_Print), static_cast<QWidget*>(Separador2)})
        w->hide();
    Imprime1->setVisible(false);

    dbgrid_Pricipal = new grid::DbGrid(grid::GridStyle::Plain, QStringLiteral("dbgrid_Pricipal"), clientArea());
    std::vector<grid::Column> cols;
    // The caption doubles as the field name, so these texts must equal the column names the
    // MainTable queries return, accents included. Object names are numbered by position: "Código"
    // becomes dbgrid_Pricipal0 and "Valor" dbgrid_Pricipal3.
    auto coluna = [&](const char* campo, int largura) {
        grid::Column c;
        c.fieldName = QString::fromUtf8(campo);
        c.caption = c.fieldName;
        c.objectName = QStringLiteral("dbgrid_Pricipal") + QString::number(cols.size());
        c.width = largura;
        cols.push_back(c);
    };
    coluna("Código", 60);
    coluna("Fundamentação Legal", 280);
    coluna("Observação", 280);
    coluna("Valor", 100);
    dbgrid_Pricipal->setColumns(cols);
    dbgrid_Pricipal->setDataSet(MainTable);
    dbgrid_Pricipal->setReadOnly(true);
    clientLayout()->addWidget(dbgrid_Pricipal, 1);
    Grid = dbgrid_Pricipal;
    connect(dbgrid_Pricipal, &grid::DbGrid::cellDoubleClicked, this,
            [this](int, int) { guarded(this, [this] { dbgrid_PricipalDblClick(); }); });
    connect(dbgrid_Pricipal->view(), &QAbstractItemView::clicked, this,
            [this](const QModelIndex&) { guarded(this, [this] { dbgrid_PricipalCellClick(); }); });

    m_tipo = TipoApuracaoDe(vTipo);
    if (m_tipo == TipoApuracaoHistorico::Nenhum)
        throw db::Error(QStringLiteral("Os Tipos de Apuração só podem ser :\"ICMS,ST,IPI,DIFAL\". Por favor verifique!"));
    // Must come after m_tipo is set, because TemBeneficio reads it. With four columns already
    // there, the new one is numbered 4.
    if (TemBeneficio()) {
        // The line's IND_BENEFICIO, which layout 021 writes on its E111 or E220.
        std::vector<grid::Column> comBeneficio = dbgrid_Pricipal->columns();
        grid::Column c;
        c.fieldName = QStringLiteral("IND_BENEFICIO");
        c.caption = QStringLiteral("Ind. Benefício");
        c.objectName = QStringLiteral("dbgrid_Pricipal") + QString::number(comBeneficio.size());
        c.width = 90;
        comBeneficio.push_back(c);
        dbgrid_Pricipal->setColumns(comBeneficio);
    }
    const QString k = sufixo(m_tipo);
    MainTable->setSql(sql(QStringLiteral("MainTable_") + k));
    UPD_MainTable->modifySql = sql(QStringLiteral("UPD_%1_ModifySQL").arg(k));
    UPD_MainTable->insertSql = sql(QStringLiteral("UPD_%1_InsertSQL").arg(k));
    UPD_MainTable->deleteSql = sql(QStringLiteral("UPD_%1_DeleteSQL").arg(k));
    // Attached before open(), so the handlers are in place from the first row on.
    MainTable->onNewRecord = [this](db::Query&) { MainTableNewRecord(); };
    MainTable->beforePost = [this](db::Query&) { MainTableBeforePost(); };
    MainTable->beforeDelete = [this](db::Query&) { MainTableBeforeDelete(); };
    MainTable->afterScroll = [this](db::Query&) { AjustaBotoesHistorico(); };

    // "Estorno de Débitos" sets TIPO to D, ESTORNO to 1 and, where the query has that parameter,
    // EXTRA_APURACAO to 0. The parameters come from the SQL text, so setSql has to run first.
    const GrupoHistorico g = GrupoHistoricoDe(vDetalhe);
    MainTable->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(vCodigoEmpresa);
    MainTable->paramByName(QStringLiteral("ID_APURACAO")).setAsInteger(vIdApuracao);
    MainTable->paramByName(QStringLiteral("TIPO")).setAsString(g.Tipo);
    MainTable->paramByName(QStringLiteral("ESTORNO")).setAsInteger(g.Estorno);
    // Only the ICMS lists filter by it.
    if (db::Param* p = MainTable->findParam(QStringLiteral("EXTRA_APURACAO")))
        p->setAsInteger(g.ExtraApuracao);
    MainTable->open();

    F_ApuracaoICMSInserirCadHistorico =
        new TF_ApuracaoICMSInserirCadHistorico(this, vTipo, vDetalhe, vCodigoEmpresa, vIdApuracao);
    resize(820, 420);
}

TF_ApuracaoICMSCadHistorico::~TF_ApuracaoICMSCadHistorico()
{
    // The entry window's controls are bound to MainTable: it goes first.
    delete F_ApuracaoICMSInserirCadHistorico;
    F_ApuracaoICMSInserirCadHistorico = nullptr;
    if (F_ApuracaoICMSCadHistorico == this)
        F_ApuracaoICMSCadHistorico = nullptr;
}

// Depends on m_tipo, so the answer means nothing until the constructor has resolved the kind.
bool TF_ApuracaoICMSCadHistorico::TemBeneficio() const
{
    return m_tipo == TipoApuracaoHistorico::ICMS || m_tipo == TipoApuracaoHistorico::ST;
}

// Key column of a line in the list's own table. The empty result belongs to Nenhum, which the
// constructor refuses.
QString TF_ApuracaoICMSCadHistorico::CampoIdLinha() const
{
    switch (m_tipo) {
    case TipoApuracaoHistorico::ICMS: return QStringLiteral("ID_APURACAO_ICMS_ITEM");
    case TipoApuracaoHistorico::IPI: return QStringLiteral("ID_APURACAO_IPI_ITEM");
    case TipoApuracaoHistorico::ST: return QStringLiteral("ID_APURACAO_ICMS_ST_ITEM");
    case TipoApuracaoHistorico::DIFAL: return QStringLiteral("ID_APURACAO_DIFAL_ITEM");
    case TipoApuracaoHistorico::Nenhum: break;
    }
    return {};
}

// Expects the id of the period, not of an ST or DIFAL row; callers get it from PeriodoDaLista. A
// first column other than 0 means closed.
bool TF_ApuracaoICMSCadHistorico::ApuracaoEstaFechada(double idApuracao, double codigoEmpresa)
{
    db::Query q(database(), sql(QStringLiteral("ApuracaoEstaFechada")));
    q.objectName = QStringLiteral("QryApuracaoFechada");
    q.paramByName(QStringLiteral("ID_APURACAO_ICMS")).setAsFloat(idApuracao);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresa);
    q.open();
    return q.field(0).asInteger() != 0;
}

// Reports a closed period by throwing, where recusaSeFechada shows a dialog and returns true. Use
// it where the steps that follow must not run at all.
void TF_ApuracaoICMSCadHistorico::TravaPeriodoAberto()
{
    db::Query q(database(), sql(QStringLiteral("TravaApuracao")));
    q.objectName = QStringLiteral("QryTravaApuracao");
    q.paramByName(QStringLiteral("ID_APURACAO_ICMS")).setAsFloat(PeriodoDaLista());
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(vCodigoEmpresa);
    q.open();
    if (q.field(0).asInteger() != 0)
        throw db::Error(QStringLiteral("Apuração já está fechada."));
}

// For ICMS and IPI the window's id is used as the period id as it stands. An ST or DIFAL window
// was opened on a row of its own table, so the period is looked up from that row; 0 is returned
// when the row is not found.
double TF_ApuracaoICMSCadHistorico::PeriodoDaLista()
{
    if (m_tipo != TipoApuracaoHistorico::ST && m_tipo != TipoApuracaoHistorico::DIFAL)
        return vIdApuracao;
    db::Query q(database(), sql(m_tipo == TipoApuracaoHistorico::ST ? QStringLiteral("PeriodoDoST")
                                                                     : QStringLiteral("PeriodoDoDIFAL")));
    q.objectName = QStringLiteral("QryPeriodoDaLista");
    q.paramByName(QStringLiteral("ID_APURACAO")).setAsInteger(vIdApuracao);
    q.open();
    return q.isEmpty() ? 0 : q.field(0).asFloat();
}

// True means that the user has been told and the caller must stop, which the buttons do with
// db::abort().
bool TF_ApuracaoICMSCadHistorico::recusaSeFechada()
{
    if (!ApuracaoEstaFechada(PeriodoDaLista(), vCodigoEmpresa))
        return false;
    dialogs::show(dialogs::Kind::Information, QStringLiteral("Apuração já está fechada."), dialogs::Ok,
                  QStringLiteral("Informação"), this);
    return true;
}

// The base class runs first, so the button rules of this window have the last word.
void TF_ApuracaoICMSCadHistorico::FormShow()
{
    TF_EntryGrid5::FormShow();
    AjustaBotoesHistorico();
}

// Clearing the pointer matters: the destructor deletes it again, which does nothing on null but
// would free the entry window twice otherwise.
void TF_ApuracaoICMSCadHistorico::FormDestroy()
{
    TF_EntryGrid5::FormDestroy();
    delete F_ApuracaoICMSInserirCadHistorico;
    F_ApuracaoICMSInserirCadHistorico = nullptr;
}

// The period is checked at each click and not just when the window opens, since it may have been
// closed in the meantime.
void TF_ApuracaoICMSCadHistorico::B_NovoClick()
{
    if (recusaSeFechada())
        db::abort();
    F_ApuracaoICMSInserirCadHistorico->NovoRegistro(MainTable);
}

void TF_ApuracaoICMSCadHistorico::B_AlteraClick()
{
    if (!MainTable->active() || MainTable->isEmpty())
        db::abort();
    if (recusaSeFechada())
        db::abort();
    // The buttons are worked out again afterwards, because an edit can change the row without
    // moving to another one.
    F_ApuracaoICMSInserirCadHistorico->AlteraRegistro(MainTable);
    AjustaBotoesHistorico();
}

// The checks run from the cheapest to the one that asks the user: no row, a value without a line,
// a closed period, a generated line. Each one ends in db::abort(), so ExcluiRegistro is reached
// only when all have passed.
void TF_ApuracaoICMSCadHistorico::B_ExcluiClick()
{
    if (!MainTable->active() || MainTable->isEmpty())
        db::abort();
    // The rate difference a document declares in its own C197/D197 has no line to delete.
    if (const db::Field* linha = MainTable->findField(QStringLiteral("ID_APURACAO_ICMS_ITEM")); linha && linha->isNull()) {
        Mensagem(dialogs::Kind::Information,
                 QStringLiteral("Este valor é o diferencial de alíquota que o próprio documento fiscal declara no seu "
                                "ajuste (C197/D197) e não um lançamento da apuração: não há o que excluir aqui. Para "
                                "retirá-lo, corrija o código de ajuste do documento."));
        db::abort();
    }
    if (recusaSeFechada())
        db::abort();
    // Only lines with AUTOMATICO 1 get this question; those typed by hand carry the 0 set in
    // MainTableNewRecord. Anything but Yes keeps the line.
    if (MainTable->fieldByName(QStringLiteral("AUTOMATICO")).asInteger() == 1
        && Mensagem(dialogs::Kind::Confirmation,
                    QStringLiteral("Este registro foi gerado automaticamente pelo processo de apuração. Confirma a "
                                   "exclusão?"),
                    dialogs::Yes | dialogs::No)
               != dialogs::Yes)
        db::abort();
    F_ApuracaoICMSInserirCadHistorico->ExcluiRegistro(MainTable);
}

// A double click goes through the same checks as the button: an empty list or a closed period
// stops it too.
void TF_ApuracaoICMSCadHistorico::dbgrid_PricipalDblClick() { B_AlteraClick(); }
void TF_ApuracaoICMSCadHistorico::dbgrid_PricipalCellClick() { AjustaBotoesHistorico(); }
void TF_ApuracaoICMSCadHistorico::dbgrid_PricipalKeyUp() { AjustaBotoesHistorico(); }

void TF_ApuracaoICMSCadHistorico::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    const int c = dbgrid_Pricipal->findColumn(QStringLiteral("Valor"));
    // The columns are replaced only while the format is missing, so opening the list again leaves
    // the grid's layout alone. The part after the semicolon is the form for negative amounts.
    if (c >= 0 && dbgrid_Pricipal->column(c).displayFormat != QLatin1String(",0.00;-,0.00")) {
        std::vector<grid::Column> cols = dbgrid_Pricipal->columns();
        cols[static_cast<size_t>(c)].displayFormat = QStringLiteral(",0.00;-,0.00");
        dbgrid_Pricipal->setColumns(cols);
    }
    AjustaBotoesHistorico();
}

// Applies to ICMS lists only; the other kinds keep the buttons as the base class sets them. It
// runs on each scroll, click, open and change, so it must give the full state for the current row
// and not rely on the previous one.
void TF_ApuracaoICMSCadHistorico::AjustaBotoesHistorico()
{
    if (m_tipo != TipoApuracaoHistorico::ICMS || !MainTable->active())
        return;
    // Has to come first: it sets the general state, which the branches below then narrow. The
    // delete controls are not set in the else branch, so they keep what this call gave them.
    Ativa_Desativa_Botoes();
    // In a window opened with vParcial 0, a line that carries the id of a partial's line is a copy
    // of it. It cannot be deleted from here; MainTableBeforeDelete removes the copies when the
    // original line goes.
    const bool copiaDeParcial = vParcial == 0 && !MainTable->isEmpty()
        && !MainTable->fieldByName(QStringLiteral("ID_APURACAO_ICMS_ITEM_PARCIAL")).isNull();
    if (copiaDeParcial) {
        B_Exclui->setEnabled(false);
        Exclui1->setEnabled(false);
        Imprime1->setEnabled(false);
        Filtro1->setEnabled(false);
    } else {
        // isEnabledTo(this) ignores whether the window itself is disabled at the moment, for
        // example behind a modal dialog, so the menu item follows the button's own state.
        Imprime1->setEnabled(B_Print->isEnabledTo(this));
        Filtro1->setEnabled(true);
    }
}

void TF_ApuracaoICMSCadHistorico::MainTableNewRecord()
{
    db::Query& t = *MainTable;
    const QString id = CampoIdLinha();
    // Indexed by the number of the kind, so the order must stay that of the enum: Nenhum 0, ICMS
    // 1, IPI 2, ST 3, DIFAL 4. Reordering the enum would draw keys from another table's sequence
    // without an error.
    static const char* const sequencias[] = {"", "TRESK_FIS.SQ_APURACAO_ICMS_ITEM", "TRESK_FIS.SQ_APURACAO_IPI_ITEM",
                                             "TRESK_FIS.SQ_APURACAO_ICMS_ST_ITEM", "TRESK_FIS.SQ_APURACAO_DIFAL_ITEM"};
    t[id].setAsFloat(ProximoSequencial(QString::fromLatin1(sequencias[static_cast<int>(m_tipo)])));
    switch (m_tipo) {
    case TipoApuracaoHistorico::ICMS: t[QStringLiteral("ID_APURACAO_ICMS")].setAsInteger(vIdApuracao); break;
    case TipoApuracaoHistorico::IPI: t[QStringLiteral("ID_APURACAO_IPI")].setAsInteger(vIdApuracao); break;
    case TipoApuracaoHistorico::DIFAL: t[QStringLiteral("ID_APURACAO_DIFAL")].setAsInteger(vIdApuracao); break;
    // An ST line stores two parents: the ST row the window was opened on and the period that row
    // belongs to.
    case TipoApuracaoHistorico::ST:
        t[QStringLiteral("ID_APURACAO_ICMS_ST")].setAsInteger(vIdApuracao);
        t[QStringLiteral("ID_APURACAO_ICMS")].setAsFloat(PeriodoDaLista());
        break;
    case TipoApuracaoHistorico::Nenhum: break;
    }
    t[QStringLiteral("AUTOMATICO")].setAsInteger(0);
}

// The reverse of GrupoHistoricoDe, used for messages. The reversal flag is tested before the
// extra-apportionment one, and a type other than D or C is named as deductions.
QString NomeDoGrupo(const GrupoHistorico& grupo)
{
    if (grupo.Tipo == QLatin1String("D"))
        return grupo.Estorno == 1        ? QStringLiteral("Estorno de Débitos")
               : grupo.ExtraApuracao == 1 ? QStringLiteral("Valores recolhidos ou a recolher extra-apuração")
                                          : QStringLiteral("Outros Débitos");
    if (grupo.Tipo == QLatin1String("C"))
        return grupo.Estorno == 1 ? QStringLiteral("Estorno de Créditos") : QStringLiteral("Outros Créditos");
    return QStringLiteral("Deduções");
}

// Each character of the result is one accepted digit, so "23" means 2 or 3. Unlike TipoApuracaoDe,
// the whole text must match; an unknown kind gives an empty string, which makes
// CodigoAjusteDaTabela refuse the code.
QString ApuracoesDoTipo(const QString& tipo)
{
    // 0 own ICMS, 1 ST, 2 DIFAL, 3 FCP (DIFAL and FCP shared 2 until 2016).
    const QString t = tipo.toUpper();
    return t == QLatin1String("ICMS")    ? QStringLiteral("0")
           : t == QLatin1String("ST")    ? QStringLiteral("1")
           : t == QLatin1String("DIFAL") ? QStringLiteral("2")
           : t == QLatin1String("FCP")   ? QStringLiteral("23")
                                         : QString();
}

// For state SP, kind ICMS and group "Estorno de Créditos" (C, reversal 1), SP010123 is accepted:
// third character 0 for own ICMS, fourth 1 for the use. SP000123 fails for that group, since its
// use 0 stands for other debits. The check covers the form only; it does not look up whether the
// code exists.
bool CodigoAjusteDaTabela(const QString& codigo, const QString& uf, const QString& tipo, const GrupoHistorico& grupo)
{
    // EFD table 5.1.1: the state, the apportionment, the use (0 other debits, 1 reversals of
    // credits, 2 other credits, 3 reversals of debits, 4 deductions, 5 special debits), then four
    // digits. E110, E210 and E310 add up their lines by these two digits, so the use must be the
    // group of the line's history.
    const QString c = codigo.trimmed();
    static const QRegularExpression forma(QStringLiteral("^[A-Z]{2}[0-9]{6}$"));
    // The empty state is refused by name because every text starts with an empty one. The pattern
    // also guarantees the eight characters that at(2) and at(3) rely on.
    if (uf.isEmpty() || !forma.match(c).hasMatch() || !c.startsWith(uf))
        return false;
    const QString apuracoes = ApuracoesDoTipo(tipo);
    // Stays a null character for a type outside D, C and E, which equals no digit, so the code is
    // refused.
    QChar uso;
    if (grupo.Tipo == QLatin1String("D"))
        uso = grupo.Estorno == 1 ? u'3' : grupo.ExtraApuracao == 1 ? u'5' : u'0';
    else if (grupo.Tipo == QLatin1String("C"))
        uso = grupo.Estorno == 1 ? u'1' : u'2';
    else if (grupo.Tipo == QLatin1String("E"))
        uso = u'4';
    return !apuracoes.isEmpty() && apuracoes.contains(c.at(2)) && c.at(3) == uso;
}

// ICMS and IPI take the state of the company. The result is trimmed because it is compared with
// the start of the adjustment code.
QString TF_ApuracaoICMSCadHistorico::UFDaTabela()
{
    // An ST or DIFAL/FCP row declares the state of its own UF (E200, E300), with that state's table.
    return (m_tipo == TipoApuracaoHistorico::ST
                ? BuscaValor(QStringLiteral("TRESK_FIS.APURACAO_ICMS_ST"), QStringLiteral("UF"),
                             QStringLiteral("ID_APURACAO_ICMS_ST"), QString(), vIdApuracao)
            : m_tipo == TipoApuracaoHistorico::DIFAL
                ? BuscaValor(QStringLiteral("TRESK_FIS.APURACAO_DIFAL"), QStringLiteral("UF"),
                             QStringLiteral("ID_APURACAO_DIFAL"), QString(), vIdApuracao)
                : BuscaValor(QStringLiteral("TRESK_FIS.EMPRESA"), QStringLiteral("UF"), QStringLiteral("CODIGO_EMPRESA"),
                             QString(), vCodigoEmpresa))
        .toString()
        .trimmed();
}

GrupoHistorico TF_ApuracaoICMSCadHistorico::GrupoDaLinha()
{
    // The ST and DIFAL lists show a debit line whatever its history's extra-apportionment flag,
    // and the ICMS list of amounts paid outside the apportionment also shows the documents' own
    // rate difference: the line's history, not the list it was opened from, tells its group.
    const db::Field& codigo = MainTable->fieldByName(QStringLiteral("Código"));
    if (!codigo.isNull() && m_tipo != TipoApuracaoHistorico::IPI) {
        db::Query q(database(), sql(QStringLiteral("GrupoDoHistorico")));
        q.objectName = QStringLiteral("QryGrupoDoHistorico");
        q.paramByName(QStringLiteral("ID_HISTORICO")).setValue(codigo.value());
        q.open();
        // The three columns are read by position: type, reversal, extra-apportionment. The query
        // must keep that order.
        if (!q.isEmpty())
            return {q.field(0).asString(), static_cast<int>(q.field(1).asInteger()),
                    static_cast<int>(q.field(2).asInteger())};
    }
    // For IPI, for a line without a code and for a history that is not found, the group of the
    // list itself is used.
    return GrupoHistoricoDe(vDetalhe);
}

// Runs before a line is stored, and db::abort() keeps it from being posted. The history code is
// checked first, since the group and the repetition check both depend on it. Each refusal moves
// the focus to the field to correct.
void TF_ApuracaoICMSCadHistorico::MainTableBeforePost()
{
    db::Query& t = *MainTable;
    TF_ApuracaoICMSInserirCadHistorico* entrada = F_ApuracaoICMSInserirCadHistorico;
    db::Field& codigo = t[QStringLiteral("Código")];
    if (codigo.isNull() || codigo.asString().trimmed().isEmpty()) {
        dialogs::show(dialogs::Kind::Information, QStringLiteral("Código é obrigatório."), dialogs::Ok,
                      QStringLiteral("Advertência"), this);
        foca(entrada ? entrada->edt_Codigo : nullptr);
        db::abort();
    }
    // The adjustment code is required only while the entry window shows its field; without an
    // entry window both adjustment checks are skipped.
    if (entrada && entrada->MostraCodigoAjuste()
        && t[QStringLiteral("CODIGO_AJUSTE")].asString().trimmed().isEmpty()) {
        Mensagem(dialogs::Kind::Warning, QStringLiteral("O campo Código Ajuste deve ser preenchido!"));
        foca(entrada->edtCodAjuste);
        db::abort();
    }
    if (entrada && entrada->MostraCodigoAjuste()) {
        const QString uf = UFDaTabela();
        const GrupoHistorico grupo = GrupoDaLinha();
        if (!CodigoAjusteDaTabela(t[QStringLiteral("CODIGO_AJUSTE")].asString(), uf, vTipo, grupo)) {
            // Named as the lists name a group of the kind ("Outros Débitos - ICMS ST").
            const qsizetype traco = vDetalhe.indexOf(QLatin1String(" - "));
            // mid(traco) keeps the separator: with vDetalhe "Outros Débitos - ICMS ST" and a line
            // of group C with reversal 1, the text becomes "Estorno de Créditos - ICMS ST".
            // Without a separator the group name stands alone.
            const QString nome = NomeDoGrupo(grupo) + (traco < 0 ? QString() : vDetalhe.mid(traco));
            Mensagem(dialogs::Kind::Warning, QStringLiteral("O campo Código Ajuste deve ser um código da tabela de "
                                                            "ajustes da apuração de %1 para %2!")
                                                 .arg(uf, nome));
            foca(entrada->edtCodAjuste);
            db::abort();
        }
    }
    // Partial apportionments are checked for ICMS only; the other kinds are ready to be stored at
    // this point.
    if (m_tipo != TipoApuracaoHistorico::ICMS)
        return;
    db::Query q(database(), sql(QStringLiteral("HistoricoRepetidoParcial")));
    q.objectName = QStringLiteral("QryHistoricoParcial");
    q.paramByName(QStringLiteral("ID_APURACAO")).setAsInteger(vIdApuracao);
    q.paramByName(QStringLiteral("ID_HISTORICO")).setValue(codigo.value());
    q.paramByName(QStringLiteral("ID_APURACAO_ICMS_ITEM")).setValue(t[QStringLiteral("ID_APURACAO_ICMS_ITEM")].value());
    q.open();
    if (q.field(0).asInteger() == 0)
        return;
    // Read only once the line is refused, to name the history in the message; a history that is
    // not found leaves the name blank.
    db::Query h(database(), sql(QStringLiteral("DescricaoHistorico")));
    h.objectName = QStringLiteral("QryDescricaoHistorico");
    h.paramByName(QStringLiteral("ID_HISTORICO")).setValue(codigo.value());
    h.open();
    Mensagem(dialogs::Kind::Warning,
             QStringLiteral("Já existe uma apuração parcial com esse Código do Histórico!, Código:") + codigo.asString()
                 + QStringLiteral(", Histórico: ") + (h.isEmpty() ? QString() : h.field(0).asString()));
    foca(entrada ? entrada->edt_Codigo : nullptr);
    db::abort();
}

// Runs while the line is still the current row, so its key can still be read to find the copies.
void TF_ApuracaoICMSCadHistorico::MainTableBeforeDelete()
{
    if (m_tipo != TipoApuracaoHistorico::ICMS)
        return;
    db::Query q(database(), sql(QStringLiteral("ExcluiCopiasParcial")));
    q.objectName = QStringLiteral("QryExcluiCopias");
    q.paramByName(QStringLiteral("ID_APURACAO_ICMS_ITEM"))
        .setValue(MainTable->fieldByName(QStringLiteral("ID_APURACAO_ICMS_ITEM")).value());
    q.execSql();
}

} // namespace fiscal
