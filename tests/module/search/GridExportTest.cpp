#include "DataModule.h"
#include "ModalHelper.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "dialogs/Wait.h"
#include "forms/GridExport.h"
#include "grid/DbGrid.h"
#include "xlsx/XlsStream.h"

#include "../../platform/xls/XlrdCells.h"
#include "../../platform/xls/XlsReader.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;
using searchtest::quandoModal;

// Three rows with every kind of cell: whole and decimal numbers, a date, a date-time, text
// (with characters XML escapes) and nulls; one column hidden.
const QString Linhas = QStringLiteral(
    "select * from (values "
    "(1, 1234.5::numeric(15,2), date '2025-01-05', timestamp '2025-01-05 13:45:10', 'Ana & <Filhos>', 'oculta'), "
    "(2, -0.25, date '2024-02-29', timestamp '2024-02-29 00:00:00', 'O''Brien', 'x'), "
    "(3, null, null, null, null, 'y')) v(codigo, valor, data, momento, nome, escondida) order by codigo");

class GridExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
        query = std::make_unique<db::Query>(fiscal::database(), Linhas);
        grade = std::make_unique<grid::DbGrid>(grid::GridStyle::TableView, QStringLiteral("cxGrid1"), nullptr);
        auto coluna = [](const char* campo, const char* titulo) {
            grid::Column c;
            c.fieldName = QString::fromLatin1(campo);
            c.caption = QString::fromUtf8(titulo);
            c.width = 70;
            return c;
        };
        std::vector<grid::Column> colunas{coluna("codigo", "Código"),  coluna("valor", "Valor"),
                                          coluna("data", "Data"),      coluna("momento", "Momento"),
                                          coluna("nome", "Nome"),      coluna("escondida", "Escondida")};
        colunas[5].visible = false;
        grade->setColumns(std::move(colunas));
        grade->setDataSet(query.get());
        query->open();
        ASSERT_TRUE(pasta.isValid());
    }
    void TearDown() override
    {
        grade.reset();
        query.reset();
        if (fiscal::DataModule_Library)
            fiscal::database().detach();
        if (host)
            PQfinish(host);
    }

    static QString parteDoZip(const QString& arquivo, const QString& parte)
    {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, parte});
        unzip.waitForFinished();
        return QString::fromUtf8(unzip.readAllStandardOutput());
    }
    // Types a name into the save dialog as the user would (selectFile leaves the edit alone once
    // it has the focus), then presses Save.
    static void salva(QWidget* w, const QString& arquivo, int filtro = 0)
    {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->selectNameFilter(d->nameFilters().value(filtro));
        d->setDirectory(QFileInfo(arquivo).absolutePath());
        auto* nome = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nome, nullptr);
        nome->setText(QFileInfo(arquivo).fileName());
        static_cast<QDialog*>(d)->accept(); // QFileDialog::accept, as its Save button
    }
    // Every cell of a sheet (the first unless told) by its reference: "s:" and the text (shared
    // or inline), or "n", the style and the number.
    static std::map<QString, QString> celulas(const QString& arquivo, int planilha = 1)
    {
        QStringList compartilhados;
        QXmlStreamReader sst(parteDoZip(arquivo, QStringLiteral("xl/sharedStrings.xml")));
        QString atual;
        while (!sst.atEnd()) {
            sst.readNext();
            if (sst.isStartElement() && sst.name() == u"si")
                atual.clear();
            else if (sst.isStartElement() && sst.name() == u"t")
                atual += sst.readElementText();
            else if (sst.isEndElement() && sst.name() == u"si")
                compartilhados << atual;
        }
        std::map<QString, QString> out;
        QXmlStreamReader x(parteDoZip(arquivo, QStringLiteral("xl/worksheets/sheet%1.xml").arg(planilha)));
        QString ref, tipo, estilo, valor;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"c") {
                ref = x.attributes().value(QStringLiteral("r")).toString();
                tipo = x.attributes().value(QStringLiteral("t")).toString();
                estilo = x.attributes().value(QStringLiteral("s")).toString();
                valor.clear();
            } else if (x.isStartElement() && (x.name() == u"v" || x.name() == u"t")) {
                valor += x.readElementText();
            } else if (x.isEndElement() && x.name() == u"c") {
                out[ref] = tipo == u"s" ? QStringLiteral("s:") + compartilhados.value(valor.toInt())
                         : tipo == u"inlineStr" ? QStringLiteral("s:") + valor
                                                : u'n' + estilo + u':' + valor;
            }
        }
        return out;
    }
    // As celulas, with each number's format by its code, as the public reader of .xls files
    // tells them: "n:" in the General format, "n dd/mm/yyyy:" in a date's.
    static std::map<QString, QString> celulasComFormato(const QString& arquivo, int planilha)
    {
        const QString estilos = parteDoZip(arquivo, QStringLiteral("xl/styles.xml"));
        std::map<QString, QString> codigos;
        const QRegularExpression numFmt(QStringLiteral("<numFmt numFmtId=\"(\\d+)\" formatCode=\"([^\"]*)\"/>"));
        for (auto it = numFmt.globalMatch(estilos); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            codigos[m.captured(1)] = m.captured(2);
        }
        QStringList formatos; // by style
        const QRegularExpression xf(QStringLiteral("<xf numFmtId=\"(\\d+)\""));
        for (auto it = xf.globalMatch(estilos.section(QStringLiteral("<cellXfs"), 1)); it.hasNext();) {
            const QString id = it.next().captured(1);
            formatos << (codigos.count(id) ? codigos[id] : QString());
        }
        std::map<QString, QString> out = celulas(arquivo, planilha);
        for (auto& [ref, valor] : out) {
            if (!valor.startsWith(u'n'))
                continue;
            const QString estilo = valor.section(u':', 0, 0).mid(1);
            const QString formato = estilo.isEmpty() ? QString() : formatos.value(estilo.toInt());
            valor = (formato.isEmpty() ? QStringLiteral("n") : QStringLiteral("n ") + formato) + u':' + valor.section(u':', 1);
        }
        return out;
    }
    static QString texto(const QString& arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    PGconn* host = nullptr;
    std::unique_ptr<db::Query> query;
    std::unique_ptr<grid::DbGrid> grade;
    QTemporaryDir pasta;
};

TEST_F(GridExportTest, XlsxCellsKeepTheirTypes)
{
    const QString arquivo = pasta.filePath(QStringLiteral("grade.xlsx"));
    fiscal::ExportaGrid(*grade, arquivo);
    QFile::remove(QDir::current().absoluteFilePath(QStringLiteral("grade.xlsx")));
    QFile::copy(arquivo, QDir::current().absoluteFilePath(QStringLiteral("grade.xlsx"))); // to open by hand
    const QString folha = parteDoZip(arquivo, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QString textos = parteDoZip(arquivo, QStringLiteral("xl/sharedStrings.xml"));
    const QString estilos = parteDoZip(arquivo, QStringLiteral("xl/styles.xml"));
    ASSERT_FALSE(folha.isEmpty());

    // the shared strings in order of first use: the header row, then the texts
    QStringList compartilhados;
    const QRegularExpression si(QStringLiteral("<t[^>]*>([^<]*)</t>"));
    for (auto it = si.globalMatch(textos); it.hasNext();)
        compartilhados << it.next().captured(1);
    EXPECT_EQ(compartilhados, (QStringList{"Código", "Valor", "Data", "Momento", "Nome", "Ana &amp; &lt;Filhos&gt;", "O'Brien"}));

    auto celula = [&](const QString& ref) {
        const QRegularExpression c(QStringLiteral("<c r=\"%1\"([^>]*)>(.*?)</c>").arg(ref));
        const QRegularExpressionMatch m = c.match(folha);
        return m.hasMatch() ? m.captured(1) + u'|' + m.captured(2) : QString();
    };
    EXPECT_EQ(celula("A1"), QStringLiteral(" t=\"s\"|<v>0</v>"));
    EXPECT_EQ(celula("E1"), QStringLiteral(" t=\"s\"|<v>4</v>"));
    EXPECT_TRUE(celula("F1").isEmpty()) << "the hidden column is left out";
    // numbers as numbers
    EXPECT_EQ(celula("A2"), QStringLiteral("|<v>1</v>"));
    EXPECT_EQ(celula("B2"), QStringLiteral("|<v>1234.5</v>"));
    EXPECT_EQ(celula("B3"), QStringLiteral("|<v>-0.25</v>"));
    // dates as date serials with a date format: 2025-01-05 is day 45662, 2024-02-29 day 45351
    const QString data = celula("C2");
    EXPECT_TRUE(data.startsWith(QStringLiteral(" s=\""))) << data.toStdString();
    EXPECT_TRUE(data.endsWith(QStringLiteral("|<v>45662</v>"))) << data.toStdString();
    EXPECT_TRUE(celula("C3").endsWith(QStringLiteral("|<v>45351</v>")));
    // 13:45:10 is 49510 of 86400 seconds
    const QString momento = celula("D2");
    EXPECT_TRUE(momento.contains(QStringLiteral("<v>45662.5730324074"))) << momento.toStdString();
    EXPECT_TRUE(estilos.contains(QStringLiteral("formatCode=\"dd/mm/yyyy\"")));
    EXPECT_TRUE(estilos.contains(QStringLiteral("formatCode=\"dd/mm/yyyy hh:mm:ss\"")));
    // text as text
    EXPECT_EQ(celula("E2"), QStringLiteral(" t=\"s\"|<v>5</v>"));
    EXPECT_EQ(celula("E3"), QStringLiteral(" t=\"s\"|<v>6</v>"));
    // nulls are empty cells; every row is there
    EXPECT_TRUE(celula("B4").isEmpty());
    EXPECT_TRUE(celula("E4").isEmpty());
    EXPECT_EQ(celula("A4"), QStringLiteral("|<v>3</v>"));
}

TEST_F(GridExportTest, XlsIsAnExcel97BinaryWorkbook)
{
    const QString arquivo = pasta.filePath(QStringLiteral("grade.XLS"));
    fiscal::ExportaGrid(*grade, arquivo);
    QFile::remove(QDir::current().absoluteFilePath(QStringLiteral("grade.xls")));
    QFile::copy(arquivo, QDir::current().absoluteFilePath(QStringLiteral("grade.xls"))); // to open by hand
    const xlsread::Read r = xlsread::read(arquivo);
    EXPECT_EQ(r.header.left(8), QByteArray::fromHex("D0CF11E0A1B11AE1")) << "a compound file";
    ASSERT_FALSE(r.records.empty());
    EXPECT_EQ(xlsread::u16(r.records.front().data, 0), 0x0600u) << "BIFF8";
    EXPECT_EQ(r.sheetNames, QStringList{"Sheet1"});
    ASSERT_EQ(r.sheets.size(), 1u);
    auto linha = [&](int row) {
        // the row's cells as they were stored: text, number, or a date in its format
        QStringList out;
        for (const auto& [pos, v] : r.sheets[0]) {
            if (pos.first != row)
                continue;
            const QString formato = r.formats.count(r.xfFormats.at(v.xf)) ? r.formats.at(r.xfFormats.at(v.xf)) : QString();
            out << QStringLiteral("%1:%2").arg(pos.second).arg(
                v.text ? u'"' + v.s + u'"'
                       : QString::number(v.n, 'g', 12) + (formato.isEmpty() ? QString() : u' ' + formato));
        }
        return out;
    };
    EXPECT_EQ(linha(0), (QStringList{"0:\"Código\"", "1:\"Valor\"", "2:\"Data\"", "3:\"Momento\"", "4:\"Nome\""}));
    // dates as day numbers from 1899-12-30: 2025-01-05 is 45662, 13:45:10 is 0.573032...
    EXPECT_EQ(linha(1), (QStringList{"0:1", "1:1234.5", "2:45662 dd/mm/yyyy", "3:45662.5730324 dd/mm/yyyy hh:mm:ss",
                                     "4:\"Ana & <Filhos>\""}));
    EXPECT_EQ(linha(2), (QStringList{"0:2", "1:-0.25", "2:45351 dd/mm/yyyy", "3:45351 dd/mm/yyyy", "4:\"O'Brien\""}));
    EXPECT_EQ(linha(3), QStringList{"0:3"}) << "nulls leave their cells out";
    EXPECT_EQ(r.dims[0], (std::pair<uint32_t, uint32_t>{4, 5}));
    EXPECT_EQ(r.widths[0].at(4), 2560u) << "70 screen units, 10 characters";
}

TEST_F(GridExportTest, OtherExtensionsAreRefusedWritingNothing)
{
    for (const char* nome : {"grade.csv", "grade.xlsx.bak", "grade"}) {
        const QString arquivo = pasta.filePath(QString::fromLatin1(nome));
        try {
            fiscal::ExportaGrid(*grade, arquivo);
            ADD_FAILURE() << nome << " was accepted";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Extensão de arquivo não suportada!")) << nome;
        }
        EXPECT_FALSE(QFile::exists(arquivo)) << nome;
    }
}

TEST_F(GridExportTest, SaveDialogThenExportThenMessage)
{
    dialogs::RecordingService dialogs;
    const QString arquivo = pasta.filePath(QStringLiteral("escolhido"));
    QString titulo;
    QStringList filtros;
    quandoModal([&](QWidget* w) {
        titulo = w->windowTitle();
        filtros = qobject_cast<QFileDialog*>(w)->nameFilters();
        salva(w, arquivo, 1); // no extension: the filter's is added
    });
    fiscal::ExportaGridExcel(*grade);
    EXPECT_EQ(titulo, QStringLiteral("Exportar dados do grid"));
    EXPECT_EQ(filtros, (QStringList{"Excel XLSX (*.xlsx *.XLSX)", "Excel XLS (*.xls *.XLS)"}));
    EXPECT_TRUE(QFile::exists(arquivo + QStringLiteral(".xls")));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Exportação do grid concluída.")});
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, dialogs::Kind::Information);
}

TEST_F(GridExportTest, ExistingFileKeptWhenTheUserSaysNo)
{
    const QString arquivo = pasta.filePath(QStringLiteral("existe.xlsx"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antes");
    }
    dialogs::RecordingService dialogs;
    dialogs.answers = {dialogs::No};
    // The grid export ends at "Não": the dialog is not shown again.
    int vezes = 0;
    quandoModal([&](QWidget* w) {
        fiscaltest::whenShownAgain(w, [&](QWidget* d, int) { ++vezes; qobject_cast<QFileDialog*>(d)->reject(); });
        salva(w, arquivo);
    });
    fiscal::ExportaGridExcel(*grade);
    EXPECT_EQ(vezes, 0);
    EXPECT_EQ(texto(arquivo), QStringLiteral("antes"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Arquivo já existe. Deseja substituí-lo?"));
    EXPECT_EQ(dialogs.shown[0].kind, dialogs::Kind::Confirmation);
    EXPECT_EQ(dialogs.shown[0].buttons, dialogs::Yes | dialogs::No);

    // cancelled dialog: nothing at all
    dialogs.shown.clear();
    quandoModal([&](QWidget* w) { qobject_cast<QFileDialog*>(w)->reject(); });
    fiscal::ExportaGridExcel(*grade);
    EXPECT_TRUE(dialogs.shown.empty());

    // a .csv chosen in the dialog: refused before anything is written
    const QString csv = pasta.filePath(QStringLiteral("dados.csv"));
    quandoModal([&](QWidget* w) { salva(w, csv); });
    EXPECT_THROW(fiscal::ExportaGridExcel(*grade), db::Error);
    EXPECT_FALSE(QFile::exists(csv));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GridExportTest, RowsInTheOrderTheGridShows)
{
    grade->sortByColumn(0, Qt::DescendingOrder);
    const QString arquivo = pasta.filePath(QStringLiteral("ordem.xlsx"));
    fiscal::ExportaGrid(*grade, arquivo);
    const QString folha = parteDoZip(arquivo, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(folha.contains(QStringLiteral("<c r=\"A2\"><v>3</v></c>"))) << folha.toStdString();
    EXPECT_TRUE(folha.contains(QStringLiteral("<c r=\"A4\"><v>1</v></c>")));
}

} // namespace

namespace {

// A grid that fetches its rows a few at a time writes every row, in its order, as the grid that
// read them all: the same sheet, whatever was fetched when the export began.
TEST_F(GridExportTest, AGridFetchingOnDemandExportsEveryRowAsTheWholeRead)
{
    const QString meses = QStringLiteral(
        "select g as codigo, round(g * 1.37, 2)::numeric(15,2) as valor, date '2025-01-01' + g as data, "
        "timestamp '2025-01-01 08:00:00' + g * interval '1 hour' as momento, 'Nome ' || (g % 13) as nome, "
        "'x' as escondida from generate_series(1, 230) g");
    std::map<int, QString> folhas;
    for (int pagina : {0, 9}) {
        db::Query q(fiscal::database(), meses);
        q.pageRows = pagina;
        if (pagina > 0)
            q.keyFields = {QStringLiteral("codigo")};
        grade->setDataSet(&q);
        q.open();
        grade->sortByColumn(4, Qt::DescendingOrder);
        const QString arquivo = pasta.filePath(QStringLiteral("pagina%1.xlsx").arg(pagina));
        fiscal::ExportaGrid(*grade, arquivo);
        folhas[pagina] = parteDoZip(arquivo, QStringLiteral("xl/worksheets/sheet1.xml"))
                         + parteDoZip(arquivo, QStringLiteral("xl/sharedStrings.xml"));
        grade->setDataSet(nullptr);
        grade->clearSort();
    }
    EXPECT_TRUE(folhas[0].contains(QStringLiteral("<c r=\"A231\"")));
    // The same cells (texts inline in the one read from the database in blocks, shared in the other).
    EXPECT_EQ(celulas(pasta.filePath(QStringLiteral("pagina9.xlsx"))), celulas(pasta.filePath(QStringLiteral("pagina0.xlsx"))));
}

} // namespace

namespace {

// A banded grid over a month's rows, filtered and sorted, with footers: the sheet holds its rows
// in its order under its filter, each title with its band's caption, and the footers' sums
// under them, as the grid that read every row writes them.
TEST_F(GridExportTest, ABandedGridExportsItsRowsUnderItsFilterAndOrderWithBandsAndFooters)
{
    const QString itens = QStringLiteral(
        "select g as codigo, round(g * 1.37, 2)::numeric(15,2) as base_icms, round(g * 0.5, 2)::numeric(15,2) as base_ipi, "
        "'Nome ' || (g % 13) as nome from generate_series(1, 230) g");
    grid::DbGrid banda(grid::GridStyle::BandedTableView, QStringLiteral("cxGrid1"), nullptr);
    banda.setBands({{QStringLiteral("Nota"), 0}, {QStringLiteral("ICMS"), 0}, {QStringLiteral("IPI"), 0}});
    auto coluna = [](const char* campo, const char* titulo, int faixa, bool soma) {
        grid::Column c;
        c.fieldName = QString::fromLatin1(campo);
        c.caption = QString::fromUtf8(titulo);
        c.band = faixa;
        if (soma) {
            c.footer = grid::Summary::Sum;
            c.footerFormat = QStringLiteral(",0.00");
            c.displayFormat = QStringLiteral(",0.00");
        }
        return c;
    };
    banda.setColumns({coluna("codigo", "Código", 0, false), coluna("base_icms", "Base Cálculo", 1, true),
                      coluna("base_ipi", "Base Cálculo", 2, true), coluna("nome", "Nome", -1, false)});
    std::map<int, std::map<QString, QString>> planilhas;
    for (int pagina : {0, 9}) {
        db::Query q(fiscal::database(), itens);
        q.pageRows = pagina;
        q.keyFields = {QStringLiteral("codigo")};
        banda.setDataSet(&q);
        q.open();
        banda.setFilter(3, {QStringLiteral("Nome 4")});
        banda.sortByColumn(1, Qt::DescendingOrder);
        ASSERT_EQ(banda.rowCount(), 18);
        const QString arquivo = pasta.filePath(QStringLiteral("banda%1.xlsx").arg(pagina));
        fiscal::ExportaGrid(banda, arquivo);
        planilhas[pagina] = celulas(arquivo);
        // The rows as the grid shows them.
        for (int r = 0; r < banda.rowCount(); ++r)
            EXPECT_EQ(planilhas[pagina][QStringLiteral("A%1").arg(r + 2)], QStringLiteral("n:") + banda.cellText(r, 0)) << r;
        banda.setDataSet(nullptr);
        banda.clearFilter();
        banda.clearSort();
    }
    std::map<QString, QString>& folha = planilhas[9];
    EXPECT_EQ(folha, planilhas[0]);
    EXPECT_EQ(folha[QStringLiteral("A1")], QStringLiteral("s:Nota - Código"));
    EXPECT_EQ(folha[QStringLiteral("B1")], QStringLiteral("s:ICMS - Base Cálculo"));
    EXPECT_EQ(folha[QStringLiteral("C1")], QStringLiteral("s:IPI - Base Cálculo"));
    EXPECT_EQ(folha[QStringLiteral("D1")], QStringLiteral("s:Nome"));
    // Codes 4, 17, ... 225 (g % 13 = 4), the greatest base first; the footers below the last.
    EXPECT_EQ(folha[QStringLiteral("A2")], QStringLiteral("n:225"));
    EXPECT_EQ(folha[QStringLiteral("A19")], QStringLiteral("n:4"));
    EXPECT_EQ(folha.count(QStringLiteral("A20")), 0u);
    const auto soma = [](const char* fator) {
        return fiscal::database()
            .selectValue(QStringLiteral("select sum(round(g * %1, 2))::float8::text from generate_series(1, 230) g where g % 13 = 4")
                             .arg(QString::fromLatin1(fator)))
            .toString();
    };
    EXPECT_EQ(folha[QStringLiteral("B20")], QStringLiteral("n:") + soma("1.37"));
    EXPECT_EQ(folha[QStringLiteral("C20")], QStringLiteral("n:") + soma("0.5"));
    EXPECT_EQ(folha.size(), 4u * 20 - 2) << "no footer under the columns without one";
}

// A cancel from the export's wait leaves no file, not even a half one, and a file it was to
// replace as it was, in either format; the database's cursor and transaction are gone with it.
TEST_F(GridExportTest, ACancelledExportLeavesNoFile)
{
    struct Gancho {
        ~Gancho() { dialogs::Wait::testHook = nullptr; }
    } desfaz;
    const QString muitas = QStringLiteral("select g as codigo, 'Nome ' || g as nome from generate_series(1, 3000) g");
    for (const char* const extensao : {"xlsx", "xls"})
    for (int pagina : {0, 9}) {
        SCOPED_TRACE(extensao);
        db::Query q(fiscal::database(), muitas);
        q.pageRows = pagina;
        q.keyFields = {QStringLiteral("codigo")};
        grade->setDataSet(&q);
        q.open();
        const QString novo = pasta.filePath(QStringLiteral("novo%1.%2").arg(pagina).arg(QLatin1String(extensao)));
        const QString existe = pasta.filePath(QStringLiteral("existe%1.%2").arg(pagina).arg(QLatin1String(extensao)));
        {
            QFile f(existe);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("antes");
        }
        QString legenda;
        dialogs::Wait::testHook = [&legenda](dialogs::Wait& w, int) {
            legenda = w.caption();
            w.cancel();
        };
        EXPECT_THROW(fiscal::ExportaGrid(*grade, novo), db::Cancelled) << pagina;
        EXPECT_THROW(fiscal::ExportaGrid(*grade, existe), db::Cancelled) << pagina;
        dialogs::Wait::testHook = nullptr;
        EXPECT_EQ(legenda, QStringLiteral("Exportando dados do grid"));
        EXPECT_FALSE(QFile::exists(novo));
        EXPECT_EQ(texto(existe), QStringLiteral("antes"));
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("parcial")), QStringList());
        EXPECT_FALSE(fiscal::database().inTransaction());
        EXPECT_EQ(fiscal::database()
                      .selectValue(QStringLiteral("select count(*) from pg_cursors where name like 'fiscal_stream%'"))
                      .toInt(),
                  0);
        // Not cancelled, the same export writes the file.
        fiscal::ExportaGrid(*grade, novo);
        if (QLatin1String(extensao) == QLatin1String("xlsx"))
            EXPECT_EQ(celulas(novo)[QStringLiteral("A3001")], QStringLiteral("n:3000"));
        else
            EXPECT_EQ(xlrdread::read(novo).at(0).cells[QStringLiteral("A3001")], QStringLiteral("n:3000"));
        grade->setDataSet(nullptr);
    }
}

// A grid whose .xls would pass what the format holds (lowered here) is refused in the clerk's
// words while its rows are written: no file, no partial one, a file it was to replace as it was,
// the cursor and its transaction gone.
TEST_F(GridExportTest, AnXlsPastWhatTheFormatHoldsIsRefusedLeavingNoFile)
{
    struct Limite {
        ~Limite() { xls::StreamBook::maxStream = 0xFFFFFFFFu; }
    } desfaz;
    xls::StreamBook::maxStream = 60000;
    db::Query q(fiscal::database(), QStringLiteral("select g as codigo, 'Nome ' || g as nome from generate_series(1, 20000) g"));
    q.pageRows = 9;
    q.keyFields = {QStringLiteral("codigo")};
    grade->setDataSet(&q);
    q.open();
    const QString existe = pasta.filePath(QStringLiteral("existe.xls"));
    {
        QFile f(existe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antes");
    }
    for (const QString& arquivo : {pasta.filePath(QStringLiteral("grande.xls")), existe}) {
        try {
            fiscal::ExportaGrid(*grade, arquivo);
            ADD_FAILURE() << "written";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("A planilha .xls passa do tamanho que o formato comporta (0 MB): exporte em .xlsx"));
        }
    }
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("existe.xls")});
    EXPECT_EQ(texto(existe), QStringLiteral("antes"));
    EXPECT_FALSE(fiscal::database().inTransaction());
    EXPECT_EQ(fiscal::database().selectValue(QStringLiteral("select count(*) from pg_cursors where name like 'fiscal_stream%'")).toInt(), 0);
    grade->setDataSet(nullptr);
}

// The export's bar moves with the rows written, against the rows the grid shows; while the
// server still computes the rows of a grid read in blocks (a slow first row here), the bar is a
// busy one, never "0%" of a known total.
TEST_F(GridExportTest, TheProgressGrowsWithTheRowsWritten)
{
    struct Gancho {
        ~Gancho() { dialogs::Wait::testHook = nullptr; }
    } desfaz;
    const QString lenta = QStringLiteral("select g as codigo, 'Nome ' || g as nome from generate_series(1, 5000) g "
                                         "cross join (select pg_sleep(0.3)) espera");
    for (int pagina : {0, 9}) {
        SCOPED_TRACE(pagina);
        db::Query q(fiscal::database(), lenta);
        q.pageRows = pagina;
        q.keyFields = {QStringLiteral("codigo")};
        grade->setDataSet(&q);
        q.open();
        std::vector<std::pair<qint64, qint64>> vistos; // (done, total) at each look at the wait
        dialogs::Wait::testHook = [&vistos](dialogs::Wait& w, int) {
            if (w.caption() == QStringLiteral("Exportando dados do grid"))
                vistos.emplace_back(w.done(), w.total());
        };
        fiscal::ExportaGrid(*grade, pasta.filePath(QStringLiteral("progresso%1.xls").arg(pagina)));
        dialogs::Wait::testHook = nullptr;
        grade->setDataSet(nullptr);

        std::vector<qint64> linhas;
        bool ocupada = false;
        for (const auto& [feitas, total] : vistos) {
            if (total == 0) {
                EXPECT_TRUE(linhas.empty()) << "busy only before the first row";
                ocupada = true;
                continue;
            }
            EXPECT_EQ(total, 5000);
            EXPECT_GT(feitas, 0) << "no 0% of a known total";
            if (!linhas.empty()) {
                EXPECT_GE(feitas, linhas.back());
            }
            if (linhas.empty() || feitas != linhas.back()) // a look while a block is read shows the same
                linhas.push_back(feitas);
        }
        EXPECT_EQ(ocupada, pagina > 0) << "the server's own work before the rows come";
        EXPECT_EQ(linhas, (std::vector<qint64>{1, 1024, 2048, 3072, 4096}));
    }
}

} // namespace

namespace {

// Rows beyond what one sheet holds go on in further sheets, each with the titles in its first
// row, in the grid's order; the footers follow the last row.
TEST_F(GridExportTest, RowsBeyondASheetGoOnInTheNextSheetWithTheTitles)
{
    db::Query q(fiscal::database(), QStringLiteral("select g as codigo, 'Nome ' || g as nome from generate_series(1, 23) g"));
    q.pageRows = 4;
    q.keyFields = {QStringLiteral("codigo")};
    grade->setDataSet(&q);
    q.open();
    grade->sortByColumn(0, Qt::DescendingOrder);
    const QString arquivo = pasta.filePath(QStringLiteral("planilhas.xlsx"));
    fiscal::ExportaGrid(*grade, arquivo, 10); // titles and 9 rows a sheet
    std::vector<int> codigos;
    for (int planilha = 1; planilha <= 3; ++planilha) {
        const auto c = celulas(arquivo, planilha);
        EXPECT_EQ(c.at(QStringLiteral("A1")), QStringLiteral("s:Código")) << planilha;
        for (int linha = 2; c.count(QStringLiteral("A%1").arg(linha)); ++linha)
            codigos.push_back(c.at(QStringLiteral("A%1").arg(linha)).section(u':', 1).toInt());
    }
    EXPECT_TRUE(parteDoZip(arquivo, QStringLiteral("xl/worksheets/sheet4.xml")).isEmpty());
    std::vector<int> esperados;
    for (int g = 23; g >= 1; --g)
        esperados.push_back(g);
    EXPECT_EQ(codigos, esperados);
    grade->setDataSet(nullptr);
}

} // namespace

namespace {

// A grid over rows fetched on demand exported to .xls holds, sheet by sheet, the cells of its
// .xlsx export as a public reader reads them: rows beyond a sheet's limit on the next one with
// the titles, the footers after the last row.
TEST_F(GridExportTest, XlsHoldsTheCellsOfTheXlsxSheetBySheet)
{
    db::Query q(fiscal::database(),
                QStringLiteral("select g as codigo, round(g * 1.37, 2)::numeric(15,2) as valor, date '2025-01-01' + g as data, "
                               "timestamp '2025-01-01 08:00:00' + g * interval '77 minutes 13 seconds' as momento, "
                               "case when g % 5 = 0 then null else 'Nome ' || (g % 13) || ' — ação' end as nome, "
                               "'x' as escondida from generate_series(1, 23) g"));
    q.pageRows = 4;
    q.keyFields = {QStringLiteral("codigo")};
    std::vector<grid::Column> colunas = grade->columns();
    colunas[1].footer = grid::Summary::Sum;
    grade->setColumns(std::move(colunas));
    grade->setDataSet(&q);
    q.open();
    grade->sortByColumn(0, Qt::DescendingOrder);
    const QString xlsx = pasta.filePath(QStringLiteral("planilhas.xlsx")), xls = pasta.filePath(QStringLiteral("planilhas.xls"));
    fiscal::ExportaGrid(*grade, xlsx, 10); // titles and 9 rows a sheet
    fiscal::ExportaGrid(*grade, xls, 10);
    QFile::remove(QDir::current().absoluteFilePath(QStringLiteral("planilhas.xls")));
    QFile::copy(xls, QDir::current().absoluteFilePath(QStringLiteral("planilhas.xls"))); // to open by hand
    const std::vector<xlrdread::Sheet> lidas = xlrdread::read(xls);
    ASSERT_EQ(lidas.size(), 3u);
    EXPECT_TRUE(parteDoZip(xlsx, QStringLiteral("xl/worksheets/sheet4.xml")).isEmpty());
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(lidas[p].name, QStringLiteral("Sheet%1").arg(p + 1));
        EXPECT_EQ(lidas[p].cells, celulasComFormato(xlsx, p + 1)) << p;
        EXPECT_EQ(lidas[p].cells.at(QStringLiteral("A1")), QStringLiteral("s:Código")) << p;
        EXPECT_EQ(lidas[p].widths.at(4), 2560) << p;
    }
    EXPECT_EQ(lidas[0].cells.at(QStringLiteral("A2")), QStringLiteral("n:23"));
    EXPECT_EQ(lidas[0].cells.at(QStringLiteral("C2")), QStringLiteral("n dd/mm/yyyy:45681"));
    EXPECT_EQ(lidas[0].cells.at(QStringLiteral("E2")), QStringLiteral("s:Nome 10 — ação"));
    EXPECT_EQ(lidas[0].cells.count(QStringLiteral("E5")), 0u) << "code 20: a null name";
    EXPECT_EQ(lidas[2].cells.at(QStringLiteral("A6")), QStringLiteral("n:1"));
    EXPECT_EQ(lidas[2].cells.at(QStringLiteral("B7")).left(2), QStringLiteral("n:")) << "the footer's sum";
    grade->setDataSet(nullptr);
}

} // namespace
