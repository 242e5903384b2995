// The document review grids of the "Débitos" and "Créditos" pages: every exit and entry item of
// the period, its check flag, the marks for bulk work, the per-item adjustment codes written
// into the item tables of the modules that own the invoices, and the grids' export buttons.
#include "ApuracaoIcmsIPIDetalhe.h"
#include "ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumido.h"
#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "Startup.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "dialogs/Wait.h"
#include "forms/GridExport.h"
#include "forms/PesquisaGlobal.h"
#include "grid/DataSetModel.h"
#include "grid/DbGrid.h"
#include "text/TextUtils.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QProxyStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QThread>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace fiscal {

namespace {

// Loads a statement by its bare name: sql("MarcaDaLinha") asks for apportionment/MarcaDaLinha.sql.
QString sql(const char* name) { return sqlText(QStringLiteral("apportionment/%1.sql").arg(QLatin1String(name))); }
// Captions go through n, which reads the literal as UTF-8; s is for plain ASCII names of fields
// and widgets. An accented caption passed to s would come out with two characters for the accented
// letter.
QString n(const char* text) { return QString::fromUtf8(text); }
QString s(const char* text) { return QString::fromLatin1(text); }

const QString formatoRodape = QStringLiteral(",0.00;-,0.00");
const QColor cxStylePermiteAlteracao(255, 255, 202);
const QString formatoValor = QStringLiteral(",0.00");
// Rows of a grid over the month's items or documents read at a time, as the clerk scrolls.
constexpr int kLinhasPorPagina = 200;

// The order matters: afterPost takes positions 0, 1 and 2 as the presumed credit's codes and
// history, and position 3 as the relief code. The history's description is left out because it
// follows from the history and is not written to the items.
const QStringList camposCodigo = {QStringLiteral("COD_AJUSTE_CREDITO_PRESUMIDO"),
                                  QStringLiteral("COD_AJUSTE_PRESUMIDO_APURACAO"),
                                  QStringLiteral("ID_HISTORICO_CRED_PRESUMIDO"),
                                  QStringLiteral("COD_AJUSTE_ICMS_DESONERADO")};
// Editable while the period is open.
const QStringList camposAbertos = {QStringLiteral("COD_AJUSTE_CREDITO_PRESUMIDO"),
                                   QStringLiteral("COD_AJUSTE_PRESUMIDO_APURACAO"),
                                   QStringLiteral("ID_HISTORICO_CRED_PRESUMIDO"),
                                   QStringLiteral("DESCRICAO_HIST_CRED_PRESUMIDO"),
                                   QStringLiteral("COD_AJUSTE_ICMS_DESONERADO")};

// The queries live in an object created after the pages, so that they go after the grids
// bound to them when the window is destroyed.
class ConsultasDocumentos : public QObject {
public:
    using QObject::QObject;
    // These own the queries; the window's Q_ members are plain pointers to them and are valid as
    // long as this object lives.
    std::unique_ptr<db::Query> saidas;
    std::unique_ptr<db::Query> entradas;
    std::unique_ptr<db::Query> cfopSaidas, ufSaidas, cfopEntradas, ufEntradas;
};


// One column written as a short row of literals. Width and sum have defaults, so {"CFOP", "CFOP",
// 45} is a plain column and a fourth value of true makes it a summed one.
struct Coluna {
    const char* campo;
    const char* legenda;
    int largura = 80;
    bool soma = false;
};

// Appends a band and its columns to two lists that the caller hands to the grid afterwards.
// Columns come out read-only, so a caller that wants one editable has to unlock it after this
// call.
void adicionaBanda(std::vector<grid::Band>& bandas, std::vector<grid::Column>& colunas, const char* banda,
                   const std::vector<Coluna>& itens)
{
    bandas.push_back(grid::Band{n(banda), 0});
    // Taken after the push, so the first band gets 0 and the second 1. Columns point at their band
    // by this number, which is why bands and columns must come from the same run of calls.
    const int indice = static_cast<int>(bandas.size()) - 1;
    for (const Coluna& c : itens) {
        grid::Column col;
        col.fieldName = s(c.campo);
        // The name comes from the field alone: COD_SIT, shown in two bands of the item grids,
        // gives two columns of the same name.
        col.objectName = QStringLiteral("col_") + col.fieldName;
        col.caption = n(c.legenda);
        col.width = c.largura;
        col.readOnly = true;
        col.band = indice;
        // A summed column gets the value format in its cells as well as in the footer. Rates and
        // quantities are not summed and keep the grid's default display.
        if (c.soma) {
            col.footer = grid::Summary::Sum;
            col.footerFormat = formatoRodape;
            col.displayFormat = formatoValor;
        }
        colunas.push_back(col);
    }
}

// Columns of a summary grid: the CFOP (with its name) or the state, then the summed values.
void colunasDemonstrativo(grid::DbGrid* g, bool porCfop)
{
    std::vector<grid::Band> bandas;
    std::vector<grid::Column> colunas;
    std::vector<Coluna> itens;
    if (porCfop) {
        itens.push_back({"CFOP", "CFOP", 45});
        itens.push_back({"DESCRICAO_CFOP", "Descrição", 180});
    } else {
        itens.push_back({"UF", "UF", 35});
    }
    // The list's type is spelled out because a range for cannot deduce one from nested braces.
    for (const Coluna& c : std::initializer_list<Coluna>{{"VALOR_CONTABIL", "Valor Contábil", 90, true},
                                                         {"BASE_CALCULO_ICMS", "Base Cálculo", 90, true},
                                                         {"VALOR_ICMS", "Valor ICMS", 90, true},
                                                         {"VALOR_ICMS_ISENTAS", "Isentas", 90, true},
                                                         {"VALOR_ICMS_OUTRAS", "Outras", 90, true},
                                                         {"BASE_CALCULO_ICMS_ST", "Base Cálculo ST", 90, true},
                                                         {"VALOR_ICMS_ST", "Valor ICMS ST", 90, true},
                                                         {"VLR_IPI_ITEM", "Valor IPI", 90, true}})
        itens.push_back(c);
    // The band is built because adicionaBanda needs one, but it is not given to the grid: a
    // summary shows plain columns.
    adicionaBanda(bandas, colunas, "", itens);
    g->setColumns(colunas);
    g->setReadOnly(true);
    g->setFooterVisible(true);
}

// Columns of the item grids, band by band; the exit and entry grids differ where the flags say.
void colunasItens(grid::DbGrid* g, bool saidas)
{
    std::vector<grid::Band> bandas;
    std::vector<grid::Column> colunas;
    adicionaBanda(bandas, colunas, "", {{"SELECIONADO", "", 24}, {"MODELO", "Modelo", 50},
                                        {"COD_SIT", "Situação", 55}, {"REGISTRO_EFD", "Bloco SPED", 70}});
    // A reference into the vector, to be finished with before the next adicionaBanda: its
    // push_back may move the columns and leave the reference dangling. The mark is the front
    // column because it opens the first band.
    grid::Column& marca = colunas.front();
    marca.checkBox = true;
    marca.readOnly = false;
    marca.caption = QStringLiteral(" ");
    if (saidas)
        adicionaBanda(bandas, colunas, "Nota Fiscal de Saída",
                      {{"ECF", "ECF", 50}, {"ESPECIE", "Espécie", 55}, {"SERIE", "Série", 45},
                       {"DOCUMENTO", "Documento", 75}, {"DATA_EMISSAO", "Data Emissão", 80},
                       {"DESCRICAO_CATEGORIA", "Categoria", 140}, {"COD_SIT", "Situação NFe", 70},
                       {"FORMA_EMISSAO", "Forma Emissão", 70}, {"CODIGO_EMPRESA", "Empresa", 55}});
    else
        adicionaBanda(bandas, colunas, "Nota Fiscal de Entrada",
                      {{"ESPECIE", "Espécie", 55}, {"SERIE", "Série", 45}, {"DOCUMENTO", "Documento", 75},
                       {"DATA_EMISSAO", "Data Emissão", 80}, {"DATA_SAIDA_ENTRADA", "Data Entrada", 80},
                       {"DESCRICAO_CATEGORIA", "Categoria", 140}, {"COD_SIT", "Situação NFe", 70},
                       {"FORMA_EMISSAO", "Forma Emissão", 70}, {"CODIGO_EMPRESA", "Empresa", 55}});
    // Built in steps so that the exit grid's two SUFRAMA columns fall between the person type and
    // the Simples flag, and the final consumer comes last.
    std::vector<Coluna> participante = {{"CPF_CNPJ", "CNPJ", 120}, {"RG_INSCRICAO", "IE", 90},
                                        {"NOME", "Razão Social", 180}, {"CODIGO_MUNICIPIO", "Código Município", 80},
                                        {"UF", "UF", 30}, {"TIPO_PESSOA", "Tipo Pessoa", 50}};
    if (saidas) {
        participante.push_back({"SUFRAMA", "Sufarma", 70});
        participante.push_back({"DATA_VALIDADE_SUFRAMA", "Validade", 80});
    }
    participante.push_back({"SIMPLES_NACIONAL", "Simples Nac.", 60});
    if (saidas)
        participante.push_back({"DESCRICAO_CONSUMIDOR_FINAL", "Consumidor Final", 70});
    adicionaBanda(bandas, colunas, "Participante", participante);
    if (!saidas)
        adicionaBanda(bandas, colunas, "Dados Bem",
                      {{"CODIGO_BEM_INICIAL", "Código Bem", 70}, {"ID_CATEGORIA_BEM", "Código Categoria", 70},
                       {"CATEGORIA_BEM", "Descrição Categoria", 140}});
    adicionaBanda(bandas, colunas, "Produto",
                  {{"NCM", "NCM", 70}, {"CODIGO_PRODUTO", "Produto", 70}, {"DESCRICAO", "Descrição", 180},
                   {"QUANTIDADE", "Quantidade", 70}, {"UNIDADE_MEDIDA", "Unidade", 50},
                   {"VALOR_UNITARIO", "Unitário", 80}, {"VALOR_DESCONTO", "Desconto", 80, true},
                   {"DESPESAS_ACESSORIAS", "Desp. Acessorias", 80, true}, {"TOTAL_ITEM", "Total Produtos", 90, true},
                   {"VALOR_CONTABIL", "Valor Contábil", 90, true}, {"CFOP", "CFOP", 45},
                   {"CONTA_CONTABIL", "Conta Contábil", 100}});
    // The last column of this band differs by side and is the one that afterOpen shows or hides by
    // the period's total. On exits VALOR_DESONERACAO_ICMS is found in the relief band instead,
    // where it is not hidden.
    std::vector<Coluna> icms = {{"CST_ICMS", "CST", 40},
                                {"BASE_CALCULO_ICMS", "Base Cálculo", 90, true},
                                {"ALIQUOTA_ICMS", "Alíquota", 55},
                                {"ALIQUOTA_REDUCAO_ICMS", "Redução", 55},
                                {"VALOR_ICMS", "Valor Imposto", 90, true},
                                {"VALOR_ICMS_OUTRAS", "Outras", 90, true},
                                {"VALOR_ICMS_ISENTAS", "Isentas", 90, true}};
    if (saidas)
        icms.push_back({"VALOR_ESTORNO_DEBITO_INDEVIDO", "Estorno Débito Indevido", 90, true});
    else
        icms.push_back({"VALOR_DESONERACAO_ICMS", "Valor Desoneração", 90, true});
    adicionaBanda(bandas, colunas, "ICMS", icms);
    // The exit and entry views name the relief's rate and value differently.
    adicionaBanda(bandas, colunas, "Desoneração ICMS",
                  {{"BASE_CALCULO_DESONERACAO_ICMS", "Base Cálculo", 90, true},
                   {saidas ? "ALIQUOTA_DESONERACAO_ICMS" : "ALIQ_DESONERACAO_ICMS", "Alíquota", 55},
                   {"ALIQUOTA_REDUCAO_DESONERACAO", "Redução", 55},
                   {saidas ? "VALOR_DESONERACAO_ICMS" : "DESONERACAO_VALOR_ICMS", "Valor Imposto", 90, true},
                   {"MOTIVO_DESONERACAO_ICMS", "Motivo", 50},
                   {"COD_AJUSTE_ICMS_DESONERADO", "Código Ajuste Doc. Fiscal", 100}});
    if (!saidas)
        adicionaBanda(bandas, colunas, "Diferencial",
                      {{"DIFERENCIAL_ALIQUOTA_ICMS", "Alíquota", 55}, {"VALOR_DIFAL", "Valor", 90, true}});
    adicionaBanda(bandas, colunas, "IPI",
                  {{"CST_IPI", "CST", 40}, {"BASE_CALCULO_IPI", "Base Cálculo", 90, true},
                   {"ALIQUOTA_IPI", "Alíquota", 55}, {"VLR_IPI_ITEM", "Valor Imposto", 90, true},
                   {"VALOR_IPI_ISENTAS", "Isentas", 90, true}, {"VALOR_IPI_OUTRAS", "Outras", 90, true}});
    adicionaBanda(bandas, colunas, "ST",
                  {{"BASE_CALCULO_ICMS_ST", "Base Cálculo", 90, true}, {"ALIQUOTA_ICMS_ST", "Alíquota", 55},
                   {"ALIQUOTA_REDUCAO_ICMS_ST", "Redução", 55}, {"VALOR_ICMS_ST", "Valor Imposto", 90, true}});
    if (saidas)
        adicionaBanda(bandas, colunas, "DIFAL",
                      {{"BASE_CALCULO_ICMS_UF_DESTINO", "Base Cálculo", 90, true},
                       {"ALIQ_ICMS_INTERNA_UF_DESTINO", "Alíquota Interna", 60},
                       {"ALIQUOTA_ICMS_INTERESTADUAL", "Alíquota ICMS", 60},
                       {"VALOR_ICMS_INTER_UF_REM", "Valor Remetente", 90, true},
                       {"VALOR_ICMS_INTER_UF_DESTINO", "Valor Destinatário", 90, true},
                       {"VALOR_COMBATE_POBREZA", "Fundo Combate Pobreza", 90, true}});
    adicionaBanda(bandas, colunas, "Crédito Presumido / Crédito Outorgado",
                  {{"BASE_CREDITO_PRESUMIDO", "Base Cálculo", 90, true},
                   {"ALIQUOTA_CREDITO_PRESUMIDO", "Alíquota", 55},
                   {"VALOR_CREDITO_PRESUMIDO", "Valor", 90, true},
                   {"COD_AJUSTE_CREDITO_PRESUMIDO", "Código Ajuste Doc. Fiscal", 100},
                   {"COD_AJUSTE_PRESUMIDO_APURACAO", "Código Ajuste Apuração ICMS", 100},
                   {"ID_HISTORICO_CRED_PRESUMIDO", "Histórico", 70},
                   {"DESCRICAO_HIST_CRED_PRESUMIDO", "Descrição", 180}});
    // Has to follow the last adicionaBanda, which locks its columns. The entry grid has no such
    // field, so the loop changes nothing there.
    for (grid::Column& c : colunas)
        if (c.fieldName == QLatin1String("VALOR_ESTORNO_DEBITO_INDEVIDO"))
            c.readOnly = false; // typed, never stored
    g->setColumns(colunas);
    g->setBands(bandas);
    // The grid as a whole accepts edits and the columns' own flags decide: the mark and, on exits,
    // the reversal value are open from here, the code columns once habilitaColunasDocumentos
    // unlocks them.
    g->setReadOnly(false);
}

// Null, closed and empty all count as having no rows; the tests run in that order, so isEmpty is
// asked of an open query.
bool temLinhas(db::Query* q) { return q && q->active() && !q->isEmpty(); }

// Common end of the export buttons. A grid that was not found is skipped, and so is one without
// rows, unless semTeste asks for the export whatever the query holds.
void exporta(grid::DbGrid* g, bool semTeste = false)
{
    if (!g)
        return;
    if (!semTeste && !temLinhas(g->dataSet()))
        return;
    ExportaGridExcel(*g);
}

// F3 in a grid's table.
class F3Filtro : public QObject {
public:
    F3Filtro(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // F3 is used up here even when the callback finds nothing to do on the current column;
        // other events go on to the base class.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3) {
            m_f();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

// A null history travels as 0 and valoresCredito turns 0 back into null when it writes, so an
// empty history stays empty in the item table.
QVariant nuloComoZero(const db::Field& f) { return f.isNull() ? QVariant(0) : f.value(); }

} // namespace

// Creates the queries of the document pages, binds them to their grids and connects the edit hooks
// and buttons. Nothing is opened here: parameters, totals and field handlers are dealt with when a
// query opens, and anunciosDocumentos collects what can be sent ahead of that.
void TF_ApuracaoIcmsIPIDetalhe::montaDocumentos()
{
    // The grids' statements read the session's marks: a helper session reading them ahead
    // (announceOpen) has an empty table of its own, as the session's is when a period loads.
    const QString marcas = sql("MarcasDaSessao");
    // The connection outlives this window, so the test keeps a second window from adding the
    // statement again.
    if (!database().helperSetup.contains(marcas))
        database().helperSetup << marcas;
    auto* consultas = new ConsultasDocumentos(this);
    consultas->saidas = std::make_unique<db::Query>(database(), sql("Q_NotaSaidaICMS"));
    consultas->entradas = std::make_unique<db::Query>(database(), sql("Q_NotaEntradaICMS"));
    Q_NotaSaidaICMS = consultas->saidas.get();
    Q_NotaEntradaICMS = consultas->entradas.get();
    // The summaries of the "Resumo" tabs, by CFOP and by state.
    struct Demonstrativo {
        // The two references let one row of the loop below fill both the owner in consultas and
        // the window's pointer, although the row itself is const.
        std::unique_ptr<db::Query>& dono;
        db::Query*& consulta;
        const char* nome;
        grid::DbGrid* grade;
        bool porCfop;
    };
    for (const Demonstrativo& d : {Demonstrativo{consultas->cfopSaidas, Q_CFOP_SAIDA, "Q_CFOP_SAIDA", cxGrid2, true},
                                   Demonstrativo{consultas->ufSaidas, Q_UF_SAIDA, "Q_UF_SAIDA", cxGrid3, false},
                                   Demonstrativo{consultas->cfopEntradas, Q_CFOP_ENTRADA, "Q_CFOP_ENTRADA", cxGrid6, true},
                                   Demonstrativo{consultas->ufEntradas, Q_UF_ENTRADA, "Q_UF_ENTRADA", cxGrid5, false}}) {
        d.dono = std::make_unique<db::Query>(database(), sql(d.nome));
        d.dono->objectName = s(d.nome);
        d.consulta = d.dono.get();
        // The query is created even where the form has no grid for it, so the window's pointer is
        // set either way.
        if (d.grade) {
            colunasDemonstrativo(d.grade, d.porCfop);
            d.grade->setDataSet(d.consulta);
            d.grade->setClientSort(true);
        }
    }
    Q_NotaSaidaICMS->objectName = QStringLiteral("Q_NotaSaidaICMS");
    Q_NotaEntradaICMS->objectName = QStringLiteral("Q_NotaEntradaICMS");
    Upd_NotasSaida = std::make_shared<db::UpdateSql>();
    // A posted row runs this statement, with the side's letter put in as an SQL literal. The
    // adjustment codes do not travel this way: afterPost writes them through the Grava methods.
    Upd_NotasSaida->modifySql = sql("MarcaDaLinha").arg(QStringLiteral("'S'"));
    Upd_NotasEntrada = std::make_shared<db::UpdateSql>();
    Upd_NotasEntrada->modifySql = sql("MarcaDaLinha").arg(QStringLiteral("'E'"));
    Q_NotaSaidaICMS->updateObject = Upd_NotasSaida;
    Q_NotaEntradaICMS->updateObject = Upd_NotasEntrada;

    // Exits and entries get the same set-up in two turns. The lambdas below outlive the loop, so
    // they capture saidas, q and g by value.
    for (bool saidas : {true, false}) {
        db::Query* q = saidas ? Q_NotaSaidaICMS : Q_NotaEntradaICMS;
        grid::DbGrid* g = saidas ? cxGrid1 : cxGrid4;
        // A post stays in the cache until afterPost applies and commits it.
        q->cachedUpdates = true;
        q->pageRows = kLinhasPorPagina;
        // The item's id identifies a row; atualizaItensSelecionados refreshes rows by this key.
        q->keyFields = {QStringLiteral("ID_ITEM_NOTA")};
        // A page from the readers' form of the view, which starts at once; the count and the
        // sums over the month from its sums' form, which parallel workers share.
        const QString inteiras = q->sql();
        // The full statement was read out just before, because setSql replaces it; it then goes
        // back in as the whole form.
        q->setSql(sql(saidas ? "Q_NotaSaidaICMSPagina" : "Q_NotaEntradaICMSPagina"));
        q->setWholeSql(inteiras);
        // The columns over all rows of the period, the same on every row: the database's, once
        // per opening, with the footers' sums.
        const QString contagem = saidas ? QStringLiteral("QTDE_ESTORNO_DEBITO_INDEVIDO")
                                        : QStringLiteral("QTDE_VALOR_DESONERACAO_ICMS");
        q->addCalculatedField(contagem, db::FieldType::Numeric);
        if (!saidas)
            q->addCalculatedField(QStringLiteral("TOTAL_VALOR_DIFAL"), db::FieldType::Numeric);
        // Shared by the two closures that follow. An empty optional means the totals were not read
        // since the last opening; a pair holding null cells means they were read and the database
        // gave null. Without that difference a null total would be read again for each row.
        auto totais = std::make_shared<std::optional<std::pair<db::Cell, db::Cell>>>();
        // Without this reset, a query opened for another period would go on showing the former
        // period's totals.
        q->beforeOpen = [totais](db::Query&) { totais->reset(); };
        const QString somado = saidas ? QStringLiteral("GERA_ESTORNO_DEBITO_INDEVIDO")
                                      : QStringLiteral("VALOR_DESONERACAO_ICMS");
        // The count, the footers' sums and the column over all rows (whatever the filter), in one
        // pass over the month.
        const QString somaDoMes = somado + QStringLiteral(":all");
        // The footers are asked for at the moment of the call, not now. The announcement and
        // prepareAggregates both use this closure, so that they ask for the same sums.
        auto somas = [g, somaDoMes] { return g->model()->footerAggregates() << QStringLiteral("sum:") + somaDoMes; };
        // Builds the total's query with the parameters d holds at that moment, so they must be set
        // before the entries are announced or opened.
        auto totalDifal = [](db::Query& d) {
            auto t = std::make_unique<db::Query>(d.connection(), sql("TotalValorDifalEntradas"));
            for (const char* p : {"CodigoEmpresa", "DataInicial", "DataFinal"})
                t->paramByName(s(p)).setValue(d.paramByName(s(p)).value());
            return t;
        };
        // Sent ahead with the window's other reads over the month, so that they run side by side.
        anunciosDocumentos.push_back([q, saidas, somas, totalDifal] {
            q->announceOpen(somas);
            // This query ends with the statement; onCalcFields builds its own from the same text
            // and parameters.
            if (!saidas)
                totalDifal(*q)->announceOpen();
        });
        // Called as rows are calculated. The first row after an opening reads the totals and the
        // others copy them, so a page of 200 rows costs one read of the month and not 200.
        q->onCalcFields = [saidas, contagem, totais, somaDoMes, somas, totalDifal](db::Query& d) {
            if (!*totais) {
                d.prepareAggregates(somas());
                db::Cell difal;
                if (!saidas) {
                    const std::unique_ptr<db::Query> t = totalDifal(d);
                    t->open();
                    // The total is kept as the text received and passed on as text, so its
                    // decimals do not go through a double here.
                    difal = t->field(0).isNull() ? db::Cell() : db::Cell(t->field(0).rawText().toLatin1());
                }
                const db::Cell todas = d.aggregateOver(QStringLiteral("sum"), somaDoMes);
                *totais = std::make_pair(todas, difal);
            }
            // A null total leaves the field null rather than zero.
            d[contagem].setValue((*totais)->first ? QVariant(QString::fromLatin1(*(*totais)->first)) : QVariant());
            if (!saidas)
                d[QStringLiteral("TOTAL_VALOR_DIFAL")].setValue(
                    (*totais)->second ? QVariant(QString::fromLatin1(*(*totais)->second)) : QVariant());
        };
        colunasItens(g, saidas);
        g->setDataSet(q);
        // A title click orders the rows by the database.
        g->setClientSort(true);
        // Runs at each opening: it settles the visibility of one column from the period's total
        // and attaches the handlers that turn a typed code into a pending write.
        q->afterOpen = [this, saidas, g](db::Query& d) {
            // Which reversal/relief column is shown is decided when the query opens.
            const QString campo = saidas ? QStringLiteral("QTDE_ESTORNO_DEBITO_INDEVIDO")
                                         : QStringLiteral("QTDE_VALOR_DESONERACAO_ICMS");
            const QString coluna =
                saidas ? QStringLiteral("VALOR_ESTORNO_DEBITO_INDEVIDO") : QStringLiteral("VALOR_DESONERACAO_ICMS");
            // The total is cut to a whole number: 12.9 becomes 12 and shows the column, while 0.75
            // becomes 0 and hides it, as an empty query does.
            const qint64 qtde = d.isEmpty() ? 0 : static_cast<qint64>(d[campo].asFloat());
            const int c = g->findColumn(coluna);
            if (c >= 0)
                g->setColumnVisible(c, qtde > 0);
            // A code typed by the user raises the flag that afterPost needs before it writes to
            // the item tables. While m_alterandoGrade is above zero the change comes from code,
            // which raises the flag itself if a write is wanted.
            for (const QString& f : camposCodigo)
                d[f].onChange = [this](db::Field&) {
                    if (m_alterandoGrade == 0)
                        vAtualizaCreditoPresumidoManual = true;
                };
            // The validation runs long after this call, so it keeps the query's address.
            db::Query* dp = &d;
            d[QStringLiteral("ID_HISTORICO_CRED_PRESUMIDO")].onValidate = [this, saidas, dp](db::Field& f,
                                                                                           const QVariant& valor) {
                // The history search sets a code it has just found and fills in the description on
                // its own, so no second lookup is made.
                if (m_alterandoGrade > 0)
                    return;
                db::Query& ds = *dp;
                db::Field& descricao = ds[QStringLiteral("DESCRICAO_HIST_CRED_PRESUMIDO")];
                const QString texto = valor.toString().trimmed();
                // Emptying the code is allowed and takes the description with it.
                if (texto.isEmpty()) {
                    descricao.clear();
                    return;
                }
                // The lookup is for a new code typed in edit state; typing the same code again
                // leaves the description as it is.
                if (ds.state() != db::DataSetState::Edit || texto == f.asString())
                    return;
                const QVariant achado = BuscaValor(QStringLiteral("tresk_fis.historico_icms"),
                                                   QStringLiteral("descricao"),
                                                   QStringLiteral("id_historico_icms"), QString(), texto);
                if (isNullVariant(achado)) {
                    dialogs::warning(QStringLiteral("Código Histórico ") + texto
                                         + QStringLiteral(" inválido ou não cadastrado."),
                                     this);
                    descricao.clear();
                    // The cursor is put back on the history cell before the abort, because nothing
                    // after db::abort runs and the code has to be typed again.
                    grid::DbGrid* gr = saidas ? cxGrid1 : cxGrid4;
                    gr->setFocus();
                    const int col = gr->findColumn(QStringLiteral("ID_HISTORICO_CRED_PRESUMIDO"));
                    if (col >= 0)
                        gr->setCurrentColumn(col);
                    db::abort();
                }
                descricao.setValue(achado);
            };
        };
        q->beforePost = [this](db::Query& d) {
            // Keeps the stored codes while oldValue still gives them. afterPost compares the
            // posted row with these to see which statements are needed.
            m_codigosAntigos.clear();
            for (const QString& f : camposCodigo)
                m_codigosAntigos.insert(f, d[f].oldValue());
        };
        q->afterPost = [this, saidas](db::Query& d) {
            // A copy, so that another post refilling m_codigosAntigos during the writes below
            // cannot disturb the comparison.
            const QHash<QString, QVariant> antigos = m_codigosAntigos;
            // The cached row is sent and settled first, whether or not a code was typed. A post
            // that changed just the mark ends at the test that follows.
            d.applyUpdates();
            d.commitUpdates();
            if (!vAtualizaCreditoPresumidoManual)
                return;
            auto mudou = [&](const QString& campo) {
                const QVariant a = antigos.value(campo);
                const QVariant b = d[campo].value();
                // Nullness is compared apart from the text, because a null also turns into an
                // empty string. From "10" to "20" the second test finds the change.
                return isNullVariant(a) != isNullVariant(b) || a.toString() != b.toString();
            };
            // The posted values, taken before the first write reads the rows again.
            const double id = d[QStringLiteral("ID_ITEM_NOTA")].asFloat();
            // The three presumed-credit columns are written by one statement, so a change in one
            // of them sends them together. The relief code has a statement of its own, and a post
            // that changed both kinds runs both writes.
            const bool credito = mudou(camposCodigo[0]) || mudou(camposCodigo[2]) || mudou(camposCodigo[1]);
            const bool desoneracao = mudou(camposCodigo[3]);
            const QString doc = d[camposCodigo[0]].asString();
            const QString apuracao = d[camposCodigo[1]].asString();
            const double historico = nuloComoZero(d[camposCodigo[2]]).toDouble();
            const QString desonerado = d[camposCodigo[3]].asString();
            // Once the first write is sent the edit and its refresh run to their end (a few rows by
            // key): a cancel between them would leave the row written and the marked rows marked.
            // The wait still runs (the window is painted, keys typed meanwhile are kept), only its
            // cancel is not taken.
            db::Connection& c = d.connection();
            // Gives the connection its own callback back on the way out, also when a write throws.
            // The callback is copied in here before it is replaced below.
            struct SemCancelar {
                db::Connection& c;
                std::function<bool()> antes;
                ~SemCancelar() { c.whileRunning = std::move(antes); }
            } semCancelar{c, c.whileRunning};
            // An empty callback is left empty: the wrapper would call it, and calling an empty
            // std::function throws. The wrapper answers true, which means go on, whatever the wait
            // itself answered.
            if (semCancelar.antes)
                c.whileRunning = [espera = semCancelar.antes] {
                    espera();
                    return true;
                };
            if (credito) {
                if (saidas)
                    GravaCreditoPresumidoSaidas(doc, apuracao, id, historico);
                else
                    GravaCreditoPresumidoEntradas(doc, apuracao, id, historico);
            }
            // Asked again because the first write refreshes rows of this same query. The values
            // sent are those saved above, so it does not matter which row is current by now.
            if (d.active() && desoneracao) {
                if (saidas)
                    GravaCodAjusteDesoneradoSaidas(desonerado, id);
                else
                    GravaCodAjusteDesoneradoEntradas(desonerado, id);
            }
            // Lowered after the writes, so that a later post of a mark alone does not send the
            // codes again. When a write throws, this line is not reached and the flag stays up.
            vAtualizaCreditoPresumidoManual = false;
        };

        // F3 or a double click on "Histórico" opens the history search.
        connect(g, &grid::DbGrid::cellDoubleClicked, this, [this, saidas, g](int, int column) {
            // The row number is ignored because the search works on the query's current row. The
            // column is told by its field name and not by a fixed position, which differs between
            // the two grids.
            if (g->columns().at(static_cast<size_t>(column)).fieldName == QLatin1String("ID_HISTORICO_CRED_PRESUMIDO"))
                guarded(this, [this, saidas] { pesquisaHistoricoDocumento(saidas); });
        });
        // The filter is a child of the table it watches and is deleted with it. With no current
        // column the index is negative, and the test stops it before at() is reached.
        auto* filtro = new F3Filtro(g->view(), [this, saidas, g] {
            const int c = g->currentColumn();
            if (c >= 0 && g->columns().at(static_cast<size_t>(c)).fieldName == QLatin1String("ID_HISTORICO_CRED_PRESUMIDO"))
                guarded(this, [this, saidas] { pesquisaHistoricoDocumento(saidas); });
        });
        g->view()->installEventFilter(filtro);
    }

    // Connects a button by its object name. A name that the form does not have is passed over
    // without an error, so a renamed button simply stops responding.
    auto liga = [this](const char* nome, void (TF_ApuracaoIcmsIPIDetalhe::*handler)()) {
        if (auto* b = findChild<QToolButton*>(s(nome)))
            connect(b, &QToolButton::clicked, this, [this, handler] { guarded(this, [this, handler] { (this->*handler)(); }); });
    };
    // tipo is captured as a bare pointer, so it has to be a string literal, which lives as long as
    // the program.
    auto marca = [this](const char* nome, int modo, const char* tipo) {
        if (auto* b = findChild<QToolButton*>(s(nome)))
            connect(b, &QToolButton::clicked, this,
                    [this, modo, tipo] { guarded(this, [this, modo, tipo] { MarcaItensGrid(modo, s(tipo)); }); });
    };
    // The numbers are the modes legendaMarcas names: 0 marks, 1 unmarks, any other inverts.
    marca("b_SelecionarTodosEtqOV", 0, "S");
    marca("b_DesmarcarTodosEtqOv", 1, "S");
    marca("b_InverterSelecaoEtqOV", 2, "S");
    marca("SpeedButton3", 0, "E");
    marca("SpeedButton4", 1, "E");
    marca("SpeedButton5", 2, "E");
    liga("SpdB_CreditoPresumido_Debito", &TF_ApuracaoIcmsIPIDetalhe::SpdB_CreditoPresumido_DebitoClick);
    liga("SpdB_CreditoPresumido_Credito", &TF_ApuracaoIcmsIPIDetalhe::SpdB_CreditoPresumido_CreditoClick);
    liga("btnExportaExcel", &TF_ApuracaoIcmsIPIDetalhe::btnExportaExcelClick);
    liga("SpeedButton6", &TF_ApuracaoIcmsIPIDetalhe::SpeedButton6Click);
    liga("SpeedButton1", &TF_ApuracaoIcmsIPIDetalhe::SpeedButton1Click);
    liga("SpeedButton2", &TF_ApuracaoIcmsIPIDetalhe::SpeedButton2Click);
    liga("SpeedButton7", &TF_ApuracaoIcmsIPIDetalhe::SpeedButton7Click);
    liga("SpeedButton8", &TF_ApuracaoIcmsIPIDetalhe::SpeedButton8Click);
    liga("SpeedButton9", &TF_ApuracaoIcmsIPIDetalhe::SpeedButton9Click);
    liga("SpeedButton11", &TF_ApuracaoIcmsIPIDetalhe::SpeedButton11Click);
    liga("SpeedButton13", &TF_ApuracaoIcmsIPIDetalhe::SpeedButton13Click);
    liga("SpeedButton15", &TF_ApuracaoIcmsIPIDetalhe::SpeedButton15Click);
    // Looked up before montaPortaria runs, since it configures these grids and skips those still
    // null.
    Grd_DebitoPortariaCAT = findChild<grid::DbGrid*>(QStringLiteral("Grd_DebitoPortariaCAT"));
    Grd_CreditoPortariaCAT = findChild<grid::DbGrid*>(QStringLiteral("Grd_CreditoPortariaCAT"));
    Grd_DebitoPortariaC197D197 = findChild<grid::DbGrid*>(QStringLiteral("Grd_DebitoPortariaC197D197"));
    Grd_CreditoPortariaC197D197 = findChild<grid::DbGrid*>(QStringLiteral("Grd_CreditoPortariaC197D197"));
    // Both grids start with the code columns locked, until this is called again with aberta true.
    habilitaColunasDocumentos(true, false);
    habilitaColunasDocumentos(false, false);
    montaPortaria();
}

namespace {

// A grid's columns changed by `muda`, each keeping whether it is shown.
void ajustaColunas(grid::DbGrid* g, const std::function<void(grid::Column&)>& muda)
{
    std::vector<grid::Column> colunas = g->columns();
    for (grid::Column& c : colunas)
        muda(c);
    // setColumns replaces the columns, so their visibility is noted first and put back by
    // position. The positions still match because muda gets one column at a time and cannot add or
    // move any. Without this, a column that afterOpen had hidden could appear again.
    std::vector<bool> visiveis;
    for (int i = 0; i < g->columnCount(); ++i)
        visiveis.push_back(g->column(i).visible);
    g->setColumns(colunas);
    for (int i = 0; i < g->columnCount(); ++i)
        g->setColumnVisible(i, visiveis[static_cast<size_t>(i)]);
}

} // namespace

// Opens or locks the code columns of one grid. Its other columns keep what they had: the mark
// column, for one, follows habilitaMarcas and not the period.
void TF_ApuracaoIcmsIPIDetalhe::habilitaColunasDocumentos(bool saidas, bool aberta)
{
    grid::DbGrid* g = saidas ? cxGrid1 : cxGrid4;
    // Editable codes stand out in pale yellow; locked ones look like the "Valor" column.
    const int valor = g->findColumn(QStringLiteral("VALOR_CREDITO_PRESUMIDO"));
    // If the value column is not found, an invalid QColor is used, which stands for no colour of
    // its own.
    const QColor estiloValor = valor >= 0 ? g->column(valor).background : QColor();
    ajustaColunas(g, [&](grid::Column& c) {
        if (camposAbertos.contains(c.fieldName)) {
            c.readOnly = !aberta;
            c.background = aberta ? cxStylePermiteAlteracao : estiloValor;
        }
    });
}

namespace {

// The wait's captions of the grids' runs.
QString legendaMarcas(int modo)
{
    // Any mode other than 0 and 1 is captioned as an inversion.
    switch (modo) {
    case 0: return n("Marcando as notas...");
    case 1: return n("Desmarcando as notas...");
    default: return n("Invertendo a seleção das notas...");
    }
}

} // namespace

// Frame for running a statement under a wait window. It publishes the wait in m_espera, holds the
// grids' painting, gives corre a callback to poll, and undoes it all on the way out, also after an
// exception. Calls may nest: the inner one remembers the outer wait in antes and restores it.
db::Result TF_ApuracaoIcmsIPIDetalhe::esperando(
    const QString& legenda, const std::function<db::Result(const std::function<bool()>&)>& corre)
{
    dialogs::Wait espera(legenda, this);
    dialogs::Wait* antes = m_espera;
    m_espera = &espera;
    // The connection runs one statement at a time: while this one runs, the grids do not paint
    // (a footer or a page not at hand would be read). They paint again once it has ended.
    std::vector<QPointer<grid::DbGrid>> paradas;
    // Done by the outermost call alone. If a nested call switched the grids on again at its end,
    // they would paint while the outer statement is still running.
    if (!antes)
        for (grid::DbGrid* g : findChildren<grid::DbGrid*>())
            if (g->updatesEnabled()) {
                // A grid that was already held is not listed, so it is not switched on by mistake
                // at the end. QPointer turns null if a grid is deleted while the wait lets events
                // through.
                g->setUpdatesEnabled(false);
                paradas.emplace_back(g);
            }
    // Declared after espera and therefore destroyed before it: m_espera no longer points at the
    // wait window by the time the window goes.
    struct Fim {
        TF_ApuracaoIcmsIPIDetalhe* w;
        dialogs::Wait* antes;
        std::vector<QPointer<grid::DbGrid>>& paradas;
        ~Fim()
        {
            for (const QPointer<grid::DbGrid>& g : paradas)
                if (g)
                    g->setUpdatesEnabled(true);
            w->m_espera = antes;
        }
    } fim{this, antes, paradas};
    // The callback refers to the local wait window, so corre must not keep it beyond its own
    // return.
    return corre([&espera] { return espera(); });
}

// For statements with positional markers such as $1, whose values come in order; the overload that
// follows takes values by name.
db::Result TF_ApuracaoIcmsIPIDetalhe::executaEsperando(const QString& legenda, const QString& pgSql,
                                                       const std::vector<db::Bound>& valores)
{
    return esperando(legenda, [&](const std::function<bool()>& espera) {
        return database().execPositionalWaiting(pgSql, valores, espera);
    });
}

db::Result TF_ApuracaoIcmsIPIDetalhe::executaEsperando(const QString& legenda, const QString& sql,
                                                       const QVariantMap& valores)
{
    return esperando(legenda, [&](const std::function<bool()>& espera) {
        return database().execWaiting(sql, valores, espera);
    });
}

// Runs texto over the rows the grid is showing. The query supplies the statement that selects them
// together with its bound values, and texto receives that statement in its first placeholder. At
// most two extras get a marker.
db::Result TF_ApuracaoIcmsIPIDetalhe::sobreLinhasMostradas(db::Query* q, const QString& legenda,
                                                           const QString& texto, const QVariantList& extras,
                                                           bool leDeNovo)
{
    std::vector<db::Bound> valores;
    const QString linhas = q->shownRowsSql(valores, leDeNovo);
    QStringList marcadores;
    // The extras are numbered after the values the rows' statement already uses. If it has two,
    // the extras 0 and "S" of a marking run are bound third and fourth, and their markers are $3
    // and $4.
    for (const QVariant& extra : extras) {
        valores.push_back(db::bindVariant(extra));
        marcadores << QStringLiteral("$%1").arg(valores.size());
    }
    // In one pass: a "%" of the rows' statement is no marker.
    const QString comando = marcadores.isEmpty()       ? texto.arg(linhas)
                            : marcadores.size() == 1 ? texto.arg(linhas, marcadores[0])
                                                     : texto.arg(linhas, marcadores[0], marcadores[1]);
    return executaEsperando(legenda, comando, valores);
}

// Creates and empties the session's table of marks. If the database refuses, the grids are
// switched to statements that do without it; if a later call succeeds, they are switched back. The
// statements are rebuilt when the answer differs from the last one, the buttons are set each time.
void TF_ApuracaoIcmsIPIDetalhe::iniciaMarcas()
{
    db::Connection& c = database();
    // A failure inside a transaction is undone alone.
    const bool dentro = c.inTransaction();
    bool disponiveis = true;
    try {
        // PostgreSQL rejects further statements in a transaction after an error. The savepoint
        // lets a refused table be undone without losing the work already in that transaction;
        // outside a transaction there is nothing to protect and a savepoint is not allowed.
        if (dentro)
            c.execOwn(QStringLiteral("SAVEPOINT fiscal_marcas"), {});
        // The session's own table: the reads announced beside it stay.
        c.execOwn(db::parseSql(sql("MarcasDaSessao")).text, {});
        // The table belongs to the session and not to a period, so marks from before are removed
        // here.
        c.execOwn(db::parseSql(sql("LimpaMarcas")).text, {});
        if (dentro)
            c.execOwn(QStringLiteral("RELEASE SAVEPOINT fiscal_marcas"), {});
    } catch (const db::Cancelled&) {
        // A cancel says nothing about whether the session can keep marks, so it is passed on. Its
        // handler stands before the one for db::Error so that it is not taken for a refusal.
        throw;
    } catch (const db::Error&) {
        // A read-only session, or a role without temporary tables: the grids without marks.
        disponiveis = false;
        if (dentro) {
            // Rolling back to a savepoint leaves it in place, hence the release that follows.
            c.execOwn(QStringLiteral("ROLLBACK TO SAVEPOINT fiscal_marcas"), {});
            c.execOwn(QStringLiteral("RELEASE SAVEPOINT fiscal_marcas"), {});
        }
    }
    if (disponiveis != m_marcasDisponiveis) {
        m_marcasDisponiveis = disponiveis;
        // Without the table the grids' statements join an empty list of marks: every row unmarked.
        const QString tabela = QStringLiteral("pg_temp.fiscal_marcas");
        // The nulls are cast so that the empty list has typed columns with the names the
        // statements join on.
        const QString vazia = QStringLiteral("(select null::char(1) as tipo, null::numeric(15) as id_item_nota where false)");
        auto texto = [&](const char* nome) {
            QString t = sql(nome);
            return disponiveis ? t : t.replace(tabela, vazia);
        };
        for (bool saidas : {true, false})
            if (db::Query* q = saidas ? Q_NotaSaidaICMS : Q_NotaEntradaICMS) {
                // Page and whole form change together, so that the rows shown and the sums over
                // them treat the marks alike.
                q->setSql(texto(saidas ? "Q_NotaSaidaICMSPagina" : "Q_NotaEntradaICMSPagina"));
                q->setWholeSql(texto(saidas ? "Q_NotaSaidaICMS" : "Q_NotaEntradaICMS"));
            }
        // A helper session could not make the table either; without it the statements need none.
        const QString marcas = sql("MarcasDaSessao");
        // Removed before it may be added, so the list holds it once at most.
        c.helperSetup.removeAll(marcas);
        if (disponiveis)
            c.helperSetup << marcas;
        const QString marca = sql("MarcaDaLinha");
        // Without marks a post still needs a statement to run; this one changes no row.
        Upd_NotasSaida->modifySql = disponiveis ? marca.arg(QStringLiteral("'S'")) : QStringLiteral("select 1");
        Upd_NotasEntrada->modifySql = disponiveis ? marca.arg(QStringLiteral("'E'")) : QStringLiteral("select 1");
    }
    habilitaMarcas();
}

// Makes the mark buttons, the two bulk buttons and the mark column follow m_marcasDisponiveis,
// with the reason as tooltip when marking is not possible.
void TF_ApuracaoIcmsIPIDetalhe::habilitaMarcas()
{
    const QString porque =
        n("Marcação indisponível: a sessão do banco de dados não pode criar tabelas temporárias "
          "(somente leitura ou sem permissão TEMPORARY).");
    for (const char* nome : {"b_SelecionarTodosEtqOV", "b_DesmarcarTodosEtqOv", "b_InverterSelecaoEtqOV",
                             "SpeedButton3", "SpeedButton4", "SpeedButton5"})
        if (auto* b = findChild<QToolButton*>(s(nome))) {
            // Stored the first time alone: on a later call the tooltip may already be the
            // explanation, which must not be taken for the button's own text.
            if (!b->property("dicaComMarcas").isValid())
                b->setProperty("dicaComMarcas", b->toolTip());
            b->setEnabled(m_marcasDisponiveis);
            b->setToolTip(m_marcasDisponiveis ? b->property("dicaComMarcas").toString() : porque);
            b->setStatusTip(m_marcasDisponiveis ? QString() : porque);
        }
    for (QToolButton* b : {SpdB_CreditoPresumido_Debito, SpdB_CreditoPresumido_Credito})
        if (b) {
            if (!b->property("dicaComMarcas").isValid())
                b->setProperty("dicaComMarcas", b->toolTip());
            // Works one way: without marks the bulk buttons are disabled, but with marks their
            // state is left as it was found.
            if (!m_marcasDisponiveis)
                b->setEnabled(false);
            b->setToolTip(m_marcasDisponiveis ? b->property("dicaComMarcas").toString() : porque);
        }
    // The columns are rebuilt just when the lock disagrees with the flag: readOnly equal to
    // m_marcasDisponiveis means locked although marks exist, or open although they do not. A
    // missing grid or column gives -1 and is passed over.
    for (grid::DbGrid* g : {cxGrid1, cxGrid4})
        if (const int marca = g ? g->findColumn(QStringLiteral("SELECIONADO")) : -1;
            marca >= 0 && g->column(marca).readOnly == m_marcasDisponiveis)
            ajustaColunas(g, [this](grid::Column& c) {
                if (c.fieldName == QLatin1String("SELECIONADO"))
                    c.readOnly = !m_marcasDisponiveis;
            });
}

// Answers false when no run is going on, so the window can close straight away.
bool TF_ApuracaoIcmsIPIDetalhe::processamentoImpedeFechar(QWidget* janela)
{
    // The wait asks, cancels the run and closes `janela` once it has ended.
    return m_espera && dialogs::Wait::closeRequested(janela);
}

// Marks, unmarks or inverts the rows that one grid shows, filter included, with a single
// statement, then tells the query which columns changed so that it shows the new marks. A tipo
// other than "S" means entries.
void TF_ApuracaoIcmsIPIDetalhe::MarcaItensGrid(int modo, const QString& tipo)
{
    const bool saidas = tipo == QLatin1String("S");
    db::Query* q = saidas ? Q_NotaSaidaICMS : Q_NotaEntradaICMS;
    grid::DbGrid* g = saidas ? cxGrid1 : cxGrid4;
    if (!q || !q->active() || m_espera || !m_marcasDisponiveis)
        return; // nothing to mark, a run is going on, or the session keeps no marks
    // A row still being edited is settled before the statement goes over the marks.
    q->checkBrowseMode();
    // Marks are not codes: with the flag down, a post that follows does not write to the item
    // tables.
    vAtualizaCreditoPresumidoManual = false;
    // The wait window shows the run (it floats: the pages do not move); the panel keeps the
    // counts only.
    const int total = g->rowCount();
    lblTotal->setText(QString::number(total));
    lblAtual->setText(QStringLiteral("0"));
    prgRegistros->setRange(0, total);
    prgRegistros->setValue(0);
    // One statement over the rows shown, which counts them as it goes; the footers are read once
    // after it.
    const db::Result r = sobreLinhasMostradas(q, legendaMarcas(modo), sql("MarcaItensGrid"),
                                              {modo, saidas ? QStringLiteral("S") : QStringLiteral("E")}, true);
    lblAtual->setText(QString::number(total));
    prgRegistros->setValue(total);
    // The first cell of the result is the count the statement returned; it goes to the query
    // together with the columns to show anew.
    q->rowsChangedInDatabase(camposDaMarca(), r.text(0, 0).toLongLong());
}

const QStringList& TF_ApuracaoIcmsIPIDetalhe::camposDaMarca()
{
    // The check flag, its user and its date are treated as changing along with the mark.
    static const QStringList campos = {QStringLiteral("SELECIONADO"), QStringLiteral("CONFERIDO_ICMS"),
                                       QStringLiteral("USUARIO_CONFERIDO_ICMS"), QStringLiteral("DATA_CONFERIDO_ICMS")};
    return campos;
}

// What the grid shows anew after codes were written: the codes and also the credit's rate, base
// and value beside them.
const QStringList& TF_ApuracaoIcmsIPIDetalhe::camposDosCodigos()
{
    // The mark goes with the codes; the check flag stays.
    static const QStringList campos = QStringList{QStringLiteral("SELECIONADO")}
        + QStringList{QStringLiteral("COD_AJUSTE_CREDITO_PRESUMIDO"), QStringLiteral("COD_AJUSTE_PRESUMIDO_APURACAO"),
                      QStringLiteral("ID_HISTORICO_CRED_PRESUMIDO"), QStringLiteral("DESCRICAO_HIST_CRED_PRESUMIDO"),
                      QStringLiteral("ALIQUOTA_CREDITO_PRESUMIDO"), QStringLiteral("BASE_CREDITO_PRESUMIDO"),
                      QStringLiteral("VALOR_CREDITO_PRESUMIDO"), QStringLiteral("COD_AJUSTE_ICMS_DESONERADO")};
    return campos;
}

// Last step of each code write. It takes the marks off the marked rows the grid is showing and
// shows their code columns as stored. Marked rows that are not shown keep their marks, because the
// keys pass through shownKeys first. With nothing marked, no row is refreshed.
void TF_ApuracaoIcmsIPIDetalhe::atualizaItensSelecionados(bool saidas)
{
    db::Query* q = saidas ? Q_NotaSaidaICMS : Q_NotaEntradaICMS;
    if (!q || !q->active() || !m_marcasDisponiveis)
        return;
    db::Connection& c = database();
    const std::vector<db::Bound> tipo{db::bindVariant(saidas ? QStringLiteral("S") : QStringLiteral("E"))};
    // From the session's marks (a few rows), never a pass over the month: none marked, nothing to do.
    const db::Result marcas = c.execPositional(db::parseSql(sql("MarcadosDoGrid")).text, tipo);
    if (marcas.rows() == 0)
        return;
    std::vector<db::Cell> marcados;
    marcados.reserve(static_cast<size_t>(marcas.rows()));
    // PQgetvalue points into the result's memory; QByteArray makes a copy that outlives it.
    for (int i = 0; i < marcas.rows(); ++i)
        marcados.emplace_back(QByteArray(PQgetvalue(marcas.get(), i, 0)));
    // The marked rows shown unmarked and shown as stored together, or neither.
    const bool propria = !c.inTransaction();
    bool noLugar = true;
    // PostgreSQL does not nest transactions, so one is begun when none is open and a savepoint is
    // set inside one that is. The commands at the end follow the same choice.
    c.execPositional(propria ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT fiscal_desmarca"), {});
    try {
        const std::vector<db::Cell> mostrados = q->shownKeys(marcados);
        // Builds a PostgreSQL array literal: the keys 12 and 15 give {12,15}, and no keys give {},
        // which unmarks nothing. The text starts at one character, the brace, so a comma is put
        // before a key once something follows the brace.
        QByteArray lista = "{";
        for (const db::Cell& k : mostrados)
            lista += (lista.size() > 1 ? "," : "") + *k;
        db::Bound itens;
        itens.data = lista + '}';
        // $1 is the side and $2 the array, which unnest spreads into one row per key. The
        // statement keeps two values however many rows were marked.
        c.execOwn(sql("DesmarcaItens").arg(QStringLiteral("$1"), QStringLiteral("select unnest($2::numeric[])")),
                  {tipo.front(), itens});
        // What was written, as the database holds it, on those rows alone.
        noLugar = q->rowsChangedByKey(mostrados, camposDosCodigos());
        c.execPositional(propria ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE SAVEPOINT fiscal_desmarca"), {});
    } catch (...) {
        // An error of the rollback itself is dropped, so that the one rethrown below is the error
        // that started it.
        try {
            if (propria)
                c.execPositional(QStringLiteral("ROLLBACK"), {});
            else
            {
                c.execPositional(QStringLiteral("ROLLBACK TO SAVEPOINT fiscal_desmarca"), {});
                c.execPositional(QStringLiteral("RELEASE SAVEPOINT fiscal_desmarca"), {});
            }
        } catch (...) {
        }
        throw;
    }
    // Sorted or filtered by a column the refresh changes: the rows where the database puts them.
    if (!noLugar)
        q->rowsChangedInDatabase(camposDosCodigos());
}

// Unmarks the items that ItensListados selects for the side. It uses the same statement as the
// refresh above, with a subquery where that one puts an array of keys, and runs under the wait
// window.
void TF_ApuracaoIcmsIPIDetalhe::desmarcaListados(const QString& tipo)
{
    executaEsperando(n("Atualizando as notas selecionadas..."),
                     sql("DesmarcaItens").arg(QStringLiteral("$1"), sql("ItensListados")),
                     std::vector<db::Bound>{db::bindVariant(tipo == QLatin1String("S") ? QStringLiteral("S")
                                                                                       : QStringLiteral("E"))});
}

namespace {

// Runs a statement that returns no rows. The keys of valores have to be names of its parameters; a
// parameter missing from the map is not set here.
void executa(const char* arquivo, const QVariantMap& valores)
{
    db::Query q(database(), sql(arquivo));
    for (auto it = valores.begin(); it != valores.end(); ++it)
        q.paramByName(it.key()).setValue(it.value());
    q.execSql();
}

// Values shared by the entry and exit statements. Empty codes become null, so clearing a cell
// clears the stored column instead of storing an empty text.
QVariantMap valoresCredito(const QString& doc, const QString& apuracao, double idItemNota, double idHistorico)
{
    QVariantMap v;
    v.insert(QStringLiteral("cod_ajuste_credito_presumido"), doc.isEmpty() ? QVariant() : QVariant(doc));
    v.insert(QStringLiteral("cod_ajuste_presumido_apuracao"), apuracao.isEmpty() ? QVariant() : QVariant(apuracao));
    // The number is compared as text without decimals: 0 gives "0" and is written as null, 17
    // gives "17" and is written as 17.
    v.insert(QStringLiteral("id_historico_cred_presumido"),
             QString::number(idHistorico, 'f', 0) == QLatin1String("0") ? QVariant() : QVariant(idHistorico));
    v.insert(QStringLiteral("id_item_nota"), idItemNota);
    return v;
}

// The same rule for the relief code: an empty one is written as null.
QVariantMap valoresDesonerado(const QString& codigo, double idItemNota)
{
    QVariantMap v;
    v.insert(QStringLiteral("cod_ajuste_icms_desonerado"), codigo.isEmpty() ? QVariant() : QVariant(codigo));
    v.insert(QStringLiteral("id_item_nota"), idItemNota);
    return v;
}

} // namespace

// Writes one entry item by its id, then refreshes the marked rows. The values are complete: a code
// passed empty overwrites the stored one with null.
void TF_ApuracaoIcmsIPIDetalhe::GravaCreditoPresumidoEntradas(const QString& codAjusteDoc,
                                                              const QString& codAjusteApuracao, double idItemNota,
                                                              double idHistorico)
{
    executa("GravaCreditoPresumidoEntradas", valoresCredito(codAjusteDoc, codAjusteApuracao, idItemNota, idHistorico));
    atualizaItensSelecionados(false);
}

// Nothing passed in tells whether the item is a product or a service, so both statements run with
// the same values and id. The refresh waits until both are done.
void TF_ApuracaoIcmsIPIDetalhe::GravaCreditoPresumidoSaidas(const QString& codAjusteDoc,
                                                            const QString& codAjusteApuracao, double idItemNota,
                                                            double idHistorico)
{
    const QVariantMap v = valoresCredito(codAjusteDoc, codAjusteApuracao, idItemNota, idHistorico);
    executa("GravaCreditoPresumidoSaidasProduto", v);
    executa("GravaCreditoPresumidoSaidasServico", v);
    atualizaItensSelecionados(true);
}

// The relief code is written apart from the presumed credit, so neither write overwrites the
// columns of the other.
void TF_ApuracaoIcmsIPIDetalhe::GravaCodAjusteDesoneradoEntradas(const QString& codAjusteDesonerado,
                                                                 double idItemNota)
{
    executa("GravaCodAjusteDesoneradoEntradas", valoresDesonerado(codAjusteDesonerado, idItemNota));
    atualizaItensSelecionados(false);
}

// As with the presumed credit, the product and the service statement both run before the rows are
// refreshed.
void TF_ApuracaoIcmsIPIDetalhe::GravaCodAjusteDesoneradoSaidas(const QString& codAjusteDesonerado,
                                                               double idItemNota)
{
    const QVariantMap v = valoresDesonerado(codAjusteDesonerado, idItemNota);
    executa("GravaCodAjusteDesoneradoSaidasProduto", v);
    executa("GravaCodAjusteDesoneradoSaidasServico", v);
    atualizaItensSelecionados(true);
}

// Counts the marked rows that the grid shows. The number is the affected rows of a statement that
// lists them, so the call also writes in the database and is more than a question. A closed query
// gives 0.
int TF_ApuracaoIcmsIPIDetalhe::ContaItensSelecionados(const QString& tipo)
{
    const bool saidas = tipo == QLatin1String("S");
    db::Query* q = saidas ? Q_NotaSaidaICMS : Q_NotaEntradaICMS;
    if (!m_marcasDisponiveis)
        return 0; // no row can be marked
    LimpaClausulaIn(99);
    if (!q || !q->active())
        return 0;
    // Settles a row still in edit, so that the count does not miss a mark just being changed.
    q->checkBrowseMode();
    // The marked rows shown, listed by the database in one statement.
    return static_cast<int>(
        sobreLinhasMostradas(q, n("Contando as notas selecionadas..."), sql("ListaItensSelecionados")).affectedRows());
}

// Lets the user pick a history for the current row and puts its code and description there. The
// row stays in edit: the item table is written when it is posted, through afterPost.
void TF_ApuracaoIcmsIPIDetalhe::pesquisaHistoricoDocumento(bool saidas)
{
    db::Query* q = saidas ? Q_NotaSaidaICMS : Q_NotaEntradaICMS;
    grid::DbGrid* g = saidas ? cxGrid1 : cxGrid4;
    // The locked columns do not stop F3 or a double click, so a period with USUARIO_FECHAMENTO
    // filled is turned away here.
    if (!temLinhas(q) || !lista()[QStringLiteral("USUARIO_FECHAMENTO")].asString().isEmpty())
        return;
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql("PesquisaHistoricoCredPresumido"), 1, 2, 1, pgWordSearch);
    if (isNullVariant(escolhido))
        return;
    if (q->state() != db::DataSetState::Edit)
        q->edit();
    // While the counter is above zero, the field's validation and change handlers step aside. The
    // guard lowers it again even if setting a value throws, and a counter, unlike a flag, allows
    // such blocks inside each other.
    ++m_alterandoGrade;
    struct Fim {
        int& n;
        ~Fim() { --n; }
    } fim{m_alterandoGrade};
    (*q)[QStringLiteral("ID_HISTORICO_CRED_PRESUMIDO")].setValue(escolhido);
    // Raised by hand because the change handler was held back; without it afterPost would return
    // before writing the code.
    vAtualizaCreditoPresumidoManual = true;
    (*q)[QStringLiteral("DESCRICAO_HIST_CRED_PRESUMIDO")].setValue(
        BuscaValor(QStringLiteral("tresk_fis.historico_icms"), QStringLiteral("descricao"),
                   QStringLiteral("id_historico_icms"), QString(), escolhido));
    g->setFocus();
}

void TF_ApuracaoIcmsIPIDetalhe::SpdB_CreditoPresumido_DebitoClick() { abreAlteracaoCreditoPresumido(QStringLiteral("S")); }
void TF_ApuracaoIcmsIPIDetalhe::SpdB_CreditoPresumido_CreditoClick() { abreAlteracaoCreditoPresumido(QStringLiteral("E")); }

// Opens the bulk change of codes for the marked rows of one side, after making sure that at least
// one is marked.
void TF_ApuracaoIcmsIPIDetalhe::abreAlteracaoCreditoPresumido(const QString& tipo)
{
    if (m_espera)
        return; // a run is going on (the button pressed again before its wait showed)
    // The count covers the rows shown, so when a filter hides the marked ones this warning appears
    // too.
    if (ContaItensSelecionados(tipo) == 0) {
        dialogs::warning(tipo == QLatin1String("S") ? QStringLiteral("Não foi selecionado Notas Saídas.")
                                                    : QStringLiteral("Não foi selecionado Notas Entradas."),
                         this);
        db::abort();
    }
    // The posts of the refresh that follows write no item codes of their own.
    vAtualizaCreditoPresumidoManual = false;
    std::unique_ptr<TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito> janela(
        new TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito(this));
    F_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito = janela.get();
    // Set before exec, which does not return until the window is closed.
    janela->V_TipoNota = tipo;
    janela->exec();
}

void TF_ApuracaoIcmsIPIDetalhe::btnExportaExcelClick() { exporta(cxGrid1); }
void TF_ApuracaoIcmsIPIDetalhe::SpeedButton6Click() { exporta(cxGrid4); }
// Button and grid numbers do not run in step: SpeedButton2 exports cxGrid3, SpeedButton1 exports
// cxGrid2.
void TF_ApuracaoIcmsIPIDetalhe::SpeedButton2Click() { exporta(cxGrid3); }
void TF_ApuracaoIcmsIPIDetalhe::SpeedButton1Click() { exporta(cxGrid2); }
void TF_ApuracaoIcmsIPIDetalhe::SpeedButton7Click() { exporta(cxGrid5); }
void TF_ApuracaoIcmsIPIDetalhe::SpeedButton8Click() { exporta(cxGrid6); }
void TF_ApuracaoIcmsIPIDetalhe::SpeedButton9Click() { exporta(Grd_DebitoPortariaC197D197); }
void TF_ApuracaoIcmsIPIDetalhe::SpeedButton13Click() { exporta(Grd_CreditoPortariaC197D197); }
void TF_ApuracaoIcmsIPIDetalhe::SpeedButton11Click() { exporta(Grd_CreditoPortariaCAT); }
// Exported without the test for rows, so the button acts on a closed or empty comparison as well.
void TF_ApuracaoIcmsIPIDetalhe::SpeedButton15Click() { exporta(Grd_DebitoPortariaCAT, true); }

} // namespace fiscal

// ---- Portaria CAT 66/2018 --------------------------------------------------------------------

namespace fiscal {

namespace {

// The comparison and adjustment queries, created after the tabs so that they go after the
// grids bound to them.
class ConsultasPortaria : public QObject {
public:
    using QObject::QObject;
    std::unique_ptr<db::Query> debito, credito, ajustesDebito, ajustesCredito;
};

// The band headers' styles of the comparison grids: GIA light blue, C190/D190 light green.
const QColor cxStylePortariaCATGia(166, 202, 240);
const QColor cxStylePortariaCATC190D190(192, 220, 192);

// Draws a band caption of the header over its style's colour; everything else as the style it
// stands in for. The grid draws its band captions at the top of its header, the columns' below.
class EstiloBandasPortaria : public QProxyStyle {
public:
    // With no base style given, the proxy stands in for the application's. It needs a parent
    // because QWidget::setStyle does not take ownership of a style.
    EstiloBandasPortaria(std::vector<std::pair<QString, QColor>> cores, QObject* dono)
        : QProxyStyle(), m_cores(std::move(cores))
    {
        setParent(dono);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* cabecalho = qstyleoption_cast<const QStyleOptionHeader*>(option);
        // Column captions are drawn through the same element. The top edge at 0 singles out the
        // band row, so a column whose caption equals a band's name is not coloured.
        if (element == CE_Header && cabecalho && cabecalho->rect.top() == 0)
            for (const auto& [banda, cor] : m_cores)
                if (cabecalho->text == banda) {
                    // The option is const and belongs to the header, so the colours go into a copy
                    // used for this one drawing.
                    QStyleOptionHeader pintado(*cabecalho);
                    pintado.palette.setColor(QPalette::Button, cor);
                    pintado.palette.setColor(QPalette::Window, cor);
                    QProxyStyle::drawControl(element, &pintado, painter, widget);
                    return;
                }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    std::vector<std::pair<QString, QColor>> m_cores;
};

// Columns of one comparison grid: the document, then the GIA figures beside those of C190/D190.
// Two fields are named differently by side, VALOR_IPI_OUTROS_GIA or VALOR_IPI_OUTRAS_GIA and
// VALOR_REDUCAO or VALOR_DESONERACAO, so the flag must match the query bound to the grid.
void colunasPortaria(grid::DbGrid* g, bool debitos)
{
    std::vector<grid::Band> bandas;
    std::vector<grid::Column> colunas;
    adicionaBanda(bandas, colunas, "",
                  {{"DIVERGENCIA_PORTARIA_CAT", "Divergência", 70}, {"DOCUMENTO", "Documento", 75},
                   {"SERIE", "Série", 45}, {"CST_ICMS", "CST/ICMS", 55}, {"CFOP", "CFOP", 45},
                   {"ALIQUOTA_ICMS", "Alíquota do ICMS (%)", 70}, {"VALOR_CONTABIL", "Valor Contábil", 90}});
    adicionaBanda(bandas, colunas, "GIA",
                  {{"BASE_CALCULO_GIA", "Base Cálculo ICMS", 90}, {"VALOR_ICMS_GIA", "Valor ICMS", 90},
                   {"VALOR_ICMS_ISENTAS_GIA", "Isentas e Não Tributadas", 90}, {"OUTRAS_GIA", "Outras", 90},
                   {"IMP_RET_SUBSTITUTO_ST_GIA", "ICMS ST Substituto", 90},
                   {"VALOR_ICMS_ST_SUBSTITUIDO_GIA", "ICMS ST Substituído", 90},
                   {debitos ? "VALOR_IPI_OUTROS_GIA" : "VALOR_IPI_OUTRAS_GIA", "Outros Impostos", 90}});
    adicionaBanda(bandas, colunas, "C190/D190",
                  {{"VLR_IPI_ITEM", "Valor IPI", 90}, {"BASE_CALCULO_ICMS", "Base Cálculo ICMS", 90},
                   {"VALOR_ICMS", "Valor ICMS", 90}, {"BASE_CALCULO_ICMS_ST", "Base Cálculo ICMS ST", 90},
                   {"VALOR_ICMS_ST", "Valor ICMS ST", 90},
                   {debitos ? "VALOR_REDUCAO" : "VALOR_DESONERACAO", "Valor não tributado na base do ICMS", 110}});
    // Bands 1 and 2 hold amounts throughout. Band 0 holds document data and codes, so there the
    // format goes to VALOR_CONTABIL alone.
    for (grid::Column& c : colunas)
        if (c.band > 0 || c.fieldName == QLatin1String("VALOR_CONTABIL"))
            c.displayFormat = formatoValor;
    g->setGridStyle(grid::GridStyle::BandedTableView);
    g->setColumns(colunas);
    g->setBands(bandas);
    g->setReadOnly(true);
    QHeaderView* cabecalho = g->view()->horizontalHeader();
    // These texts have to equal the band captions given above, since drawControl compares them; a
    // renamed band loses its colour.
    cabecalho->setStyle(new EstiloBandasPortaria(
        {{QStringLiteral("GIA"), cxStylePortariaCATGia}, {QStringLiteral("C190/D190"), cxStylePortariaCATC190D190}},
        g)); // owned by the grid, which frees its header first
}

// A plain list whose single band is not handed to the grid. The three amounts get the value
// format; the rate keeps the default display.
void colunasAjustesPortaria(grid::DbGrid* g)
{
    std::vector<grid::Band> bandas;
    std::vector<grid::Column> colunas;
    adicionaBanda(bandas, colunas, "",
                  {{"COD_AJUSTE", "Código Ajuste", 90}, {"DECRICAO", "Descrição", 260},
                   {"ALIQUOTA_ICMS", "Alíquota ICMS", 70}, {"BASE_CALCULO_ICMS", "Base Cálculo ICMS", 90},
                   {"VALOR_ICMS", "Valor ICMS", 90}, {"OUTROS_VALORES", "Outros", 90},
                   {"DOCUMENTO", "Documento", 75}, {"SERIE", "Série", 45}});
    for (grid::Column& c : colunas)
        if (c.fieldName == QLatin1String("BASE_CALCULO_ICMS") || c.fieldName == QLatin1String("VALOR_ICMS")
            || c.fieldName == QLatin1String("OUTROS_VALORES"))
            c.displayFormat = formatoValor;
    g->setColumns(colunas);
    g->setReadOnly(true);
}

} // namespace

// Builds a comparison query and an adjustments query for each side and ties each pair together:
// the comparison's scroll and close hooks drive the adjustments. It also makes the waiting labels
// and connects the tab changes. No comparison is opened here; abrePortaria does that when its tab
// comes up.
void TF_ApuracaoIcmsIPIDetalhe::montaPortaria()
{
    auto* consultas = new ConsultasPortaria(this);
    auto cria = [](const char* nome) {
        auto q = std::make_unique<db::Query>(database(), sql(nome));
        q->objectName = s(nome);
        return q;
    };
    consultas->debito = cria("Qr_DebitoPortariaCAT");
    consultas->credito = cria("Qr_CreditoPortariaCAT");
    consultas->ajustesDebito = cria("Qr_DebitoPortariaC197D197");
    consultas->ajustesCredito = cria("Qr_CreditoPortariaC197D197");
    Qr_DebitoPortariaCAT = consultas->debito.get();
    Qr_CreditoPortariaCAT = consultas->credito.get();
    Qr_DebitoPortariaC197D197 = consultas->ajustesDebito.get();
    Qr_CreditoPortariaC197D197 = consultas->ajustesCredito.get();

    for (bool debitos : {true, false}) {
        db::Query* comparacao = debitos ? Qr_DebitoPortariaCAT : Qr_CreditoPortariaCAT;
        db::Query* ajustes = debitos ? Qr_DebitoPortariaC197D197 : Qr_CreditoPortariaC197D197;
        grid::DbGrid* gc = debitos ? Grd_DebitoPortariaCAT : Grd_CreditoPortariaCAT;
        grid::DbGrid* ga = debitos ? Grd_DebitoPortariaC197D197 : Grd_CreditoPortariaC197D197;
        // A line per document of the month: read as shown, by the line's place in their order,
        // from the lines the server computed once (every page would group the month again).
        comparacao->pageRows = kLinhasPorPagina;
        comparacao->keyFields = {QStringLiteral("LINHA")};
        comparacao->holdPages = true;
        if (gc) {
            colunasPortaria(gc, debitos);
            gc->setDataSet(comparacao);
        }
        if (ga) {
            colunasAjustesPortaria(ga);
            ga->setDataSet(ajustes);
        }
        // Filled at each opening from the period in the window, so a changed date counts from the
        // next opening on.
        comparacao->beforeOpen = [this](db::Query& q) {
            db::Query& t = lista();
            q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(t[QStringLiteral("CODIGO_EMPRESA")].value());
            q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(t[QStringLiteral("DATA_INICIAL")].asDate());
            q.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(t[QStringLiteral("DATA_FINAL")].asDate());
        };
        ajustes->beforeOpen = [this, comparacao](db::Query& q) {
            q.paramByName(QStringLiteral("ID_APURACAO_ICMS")).setValue(lista()[QStringLiteral("ID_APURACAO_ICMS")].value());
            // Without a current line the document, CST and CFOP go in as null; the period's id is
            // set in either case.
            const bool linha = comparacao->active() && !comparacao->isEmpty();
            q.paramByName(QStringLiteral("ID_NOTA_FISCAL"))
                .setValue(linha ? (*comparacao)[QStringLiteral("ID_NOTA_FISCAL")].value() : QVariant());
            q.paramByName(QStringLiteral("CST"))
                .setValue(linha ? QVariant((*comparacao)[QStringLiteral("CST_ICMS")].asString()) : QVariant());
            q.paramByName(QStringLiteral("CFOP"))
                .setValue(linha ? (*comparacao)[QStringLiteral("CFOP")].value() : QVariant());
        };
        // The adjustments follow the current line: read again when it becomes another line
        // (of another document, CST or CFOP), not at every scroll of the comparison (a page
        // read, a sort, the grid moving over the same line); they close with the comparison.
        comparacao->afterScroll = [ajustes, lida = std::make_shared<QString>()](db::Query& q) {
            const bool linha = q.active() && !q.isEmpty();
            // Document 10 with CST 000 and CFOP 5102 gives "10|000|5102"; no line gives an empty
            // key. lida keeps the last key between calls.
            const QString chave = linha ? QStringList{q[QStringLiteral("ID_NOTA_FISCAL")].asString(),
                                                      q[QStringLiteral("CST_ICMS")].asString(),
                                                      q[QStringLiteral("CFOP")].asString()}
                                              .join(u'|')
                                        : QString();
            // Both tests are needed. After the comparison was closed and opened on the same line,
            // the key is unchanged but the adjustments are closed and must be read; an open query
            // with another key shows the wrong line.
            if (ajustes->active() && *lida == chave)
                return;
            ajustes->close();
            *lida = chave;
            ajustes->open();
        };
        comparacao->afterClose = [ajustes](db::Query&) { ajustes->close(); };

        // The waiting label above the tab's grids, hidden until a comparison is computed.
        QWidget* aba = debitos ? TabS_DebitoPortariaCAT : TabS_CreditoPortariaCAT;
        auto* rotulo = new QLabel(n("Processando Portaria CAT88/2018! Por favor, aguarde!"), aba);
        rotulo->setObjectName(debitos ? QStringLiteral("lblPortariaDebito") : QStringLiteral("lblPortariaCredito"));
        QFont fonte = rotulo->font();
        fonte.setBold(true);
        rotulo->setFont(fonte);
        rotulo->setStyleSheet(QStringLiteral("color: red"));
        // In a tab with another kind of layout the label still exists as a child, but is not
        // placed by that layout.
        if (auto* layout = qobject_cast<QBoxLayout*>(aba->layout()))
            layout->insertWidget(0, rotulo);
        rotulo->hide();
        (debitos ? lblPortariaDebito : lblPortariaCredito) = rotulo;
    }
    // Connected last, when the queries and labels used by the handlers exist.
    connect(pgDebitos, &QTabWidget::currentChanged, this, [this] { guarded(this, [this] { pgDebitosChange(); }); });
    connect(PageControlEntradas, &QTabWidget::currentChanged, this,
            [this] { guarded(this, [this] { PageControlEntradasChange(); }); });
}

void TF_ApuracaoIcmsIPIDetalhe::pgDebitosChange()
{
    // The comparison is costly, so it waits until its own tab is the one shown.
    if (pgDebitos->currentWidget() == TabS_DebitoPortariaCAT)
        abrePortaria(true);
}

void TF_ApuracaoIcmsIPIDetalhe::PageControlEntradasChange()
{
    if (PageControlEntradas->currentWidget() == TabS_CreditoPortariaCAT)
        abrePortaria(false);
}

// Opens one side's comparison when its tab is shown for the first time, with the waiting label
// above it. If the adjustments were not computed yet, it has the database compute them and opens
// both queries again to show the result.
void TF_ApuracaoIcmsIPIDetalhe::abrePortaria(bool debitos)
{
    db::Query* comparacao = debitos ? Qr_DebitoPortariaCAT : Qr_CreditoPortariaCAT;
    db::Query* ajustes = debitos ? Qr_DebitoPortariaC197D197 : Qr_CreditoPortariaC197D197;
    QLabel* rotulo = debitos ? lblPortariaDebito : lblPortariaCredito;
    // Hidden at the start as well, since a former call that ended in an exception leaves it
    // showing.
    rotulo->hide();
    if (comparacao->active())
        return; // shown as it was last time
    comparacao->close();
    rotulo->show();
    rotulo->repaint();
    // The open blocks this thread, so the label has to reach the screen beforehand. Other waiting
    // events are handled here too.
    QCoreApplication::processEvents();
    QThread::msleep(300);
    comparacao->open();
    // The first row's flag stands for the whole side. An empty comparison has nothing to compute
    // and is left as it is.
    if (!comparacao->isEmpty() && (*comparacao)[QStringLiteral("EXITE_C197_D197")].asFloat() == 0) {
        // No line has adjustments yet: the database computes this side's, once.
        rotulo->repaint();
        // Closed before the procedure runs, so that the next open reads what it wrote; afterClose
        // closes the adjustments along with it.
        comparacao->close();
        db::Query& t = lista();
        AtualizarPortariaCAT66(t[QStringLiteral("CODIGO_EMPRESA")].asFloat(), t[QStringLiteral("ID_APURACAO_ICMS")].asFloat(),
                               t[QStringLiteral("DATA_INICIAL")].asDate(), t[QStringLiteral("DATA_FINAL")].asDate(),
                               debitos ? QStringLiteral("S") : QStringLiteral("E"));
        comparacao->open();
        // The scroll hook may have opened the adjustments during the reopening. They are closed
        // and read once more for the current line, and stay closed when there is none.
        ajustes->close();
        if (!comparacao->isEmpty())
            ajustes->open();
    }
    rotulo->hide();
}

// Has the database compute the adjustments of one side, "S" or "E", for the given company, period
// and dates. Pending edits of the period are saved first, so that the procedure does not work on
// older stored data.
void TF_ApuracaoIcmsIPIDetalhe::AtualizarPortariaCAT66(double codigoEmpresa, double idApuracaoIcms,
                                                       const QDate& dataInicial, const QDate& dataFinal,
                                                       const QString& tipoNota)
{
    db::Query& t = lista();
    if (db::editing(t))
        Grava();
    // Leaves the period in edit when the method ends, whether the procedure succeeded or threw,
    // and also if the period was in browse state before. The try is needed because an exception
    // leaving a destructor would end the program.
    struct EmEdicao {
        db::Query& t;
        ~EmEdicao()
        {
            try {
                if (t.active() && !db::editing(t))
                    t.edit();
            } catch (...) {
                // the caller reports the procedure's error, not this one
            }
        }
    } emEdicao{t};
    db::Query q(database(), sql("AtualizarPortariaCAT66"));
    q.objectName = QStringLiteral("QryAtualizarPortariaCAT66");
    q.paramByName(QStringLiteral("P_CODIGO_EMPRESA")).setAsFloat(codigoEmpresa);
    q.paramByName(QStringLiteral("P_ID_APURACAO_ICMS")).setAsFloat(idApuracaoIcms);
    q.paramByName(QStringLiteral("P_DATA_INICIAL")).setAsDate(dataInicial);
    q.paramByName(QStringLiteral("P_DATA_FINAL")).setAsDate(dataFinal);
    q.paramByName(QStringLiteral("P_CONSOLIDAR_EMPRESA_CNPJ")).setAsInteger(1);
    q.paramByName(QStringLiteral("P_TIPO_NOTA")).setAsString(tipoNota);
    q.execSql();
}

} // namespace fiscal
