/*
 * Exercises the list window of a period's adjustment lines, the entry window it opens, and the
 * functions that turn a list's title into a group and check an adjustment code. A window test
 * first writes periods, header rows and lines to the database, then opens the list with abre. The
 * work to do in the entry window is handed to naEntrada before a button is clicked, because it
 * runs while that click is still in progress. Afterwards the test reads the tables back with count
 * and stored, and compares the messages gathered in rec. The order matters: rows go in before
 * abre, and rec.shown is cleared just before the step whose messages count.
 */
#include "AjustesFixture.h"

#include "db/Error.h"
#include "grid/DbGrid.h"

#include <QAction>

namespace {

using ajustestest::Ajustes;
using fiscal::TF_ApuracaoICMSCadHistorico;
using fiscal::TF_ApuracaoICMSInserirCadHistorico;

// The group comes from the wording of the title, whatever the tax after the dash. "Estorno de
// Créditos - ICMS ST" gives C with the reversal flag 1, and the extra-apportionment title gives D
// with the extra flag 1. Text that matches nothing ends as E, 0, 0, the same group as a real
// "Deduções" title.
TEST(GrupoDoHistorico, FirstMatchingTextWinsAndAnythingElseIsADeduction)
{
    struct Caso {
        const char* detalhe;
        const char* tipo;
        int estorno;
        int extra;
    } casos[] = {
        {"Outros Débitos - ICMS", "D", 0, 0},
        {"Estorno de Créditos - ICMS ST", "C", 1, 0},
        {"Outros Créditos - ICMS IPI", "C", 0, 0},
        {"Estorno de Débitos - DIFAL", "D", 1, 0},
        {"Valores recolhidos ou a recolher extra-apuração - ICMS-ST", "D", 0, 1},
        {"Deduções - FCP", "E", 0, 0},
        {"Qualquer outro texto", "E", 0, 0},
    };
    for (const Caso& c : casos) {
        // The titles hold accented letters, so they must be read as UTF-8; Latin-1 is enough for
        // the one-letter types.
        const fiscal::GrupoHistorico g = fiscal::GrupoHistoricoDe(QString::fromUtf8(c.detalhe));
        EXPECT_EQ(g.Tipo, QString::fromLatin1(c.tipo)) << c.detalhe;
        EXPECT_EQ(g.Estorno, c.estorno) << c.detalhe;
        EXPECT_EQ(g.ExtraApuracao, c.extra) << c.detalhe;
    }
    using T = fiscal::TipoApuracaoHistorico;
    EXPECT_EQ(fiscal::TipoApuracaoDe(QStringLiteral("ICMS")), T::ICMS);
    // Lower case is accepted here, unlike in the adjustment codes further down.
    EXPECT_EQ(fiscal::TipoApuracaoDe(QStringLiteral("ipi")), T::IPI);
    EXPECT_EQ(fiscal::TipoApuracaoDe(QStringLiteral("ST")), T::ST);
    EXPECT_EQ(fiscal::TipoApuracaoDe(QStringLiteral("DIFAL")), T::DIFAL);
    // FCP counts as DIFAL because both keep their lines in apuracao_difal_item; the header row
    // tells them apart.
    EXPECT_EQ(fiscal::TipoApuracaoDe(QStringLiteral("FCP")), T::DIFAL);
    EXPECT_EQ(fiscal::TipoApuracaoDe(QStringLiteral("ICMS ST")), T::ICMS); // "ICMS" is tried first
    // An unknown kind gives Nenhum and does not throw; refusing it is left to the window's
    // constructor, tested next.
    EXPECT_EQ(fiscal::TipoApuracaoDe(QStringLiteral("ISS")), T::Nenhum);
}

// Each row spoils one argument and keeps the others valid, so the message shows which check
// stopped the window. "ISS" is not empty and therefore gets past the "(Tipo)" check, to be refused
// by the check of the kinds.
TEST_F(Ajustes, TheConstructorRefusesMissingOrUnknownArguments)
{
    struct Caso {
        const char* tipo;
        const char* detalhe;
        int empresa;
        int id;
        const char* mensagem;
    } casos[] = {
        {"", "Outros Débitos - ICMS", 4, 12001, "Campos não foram preenchidos.(Tipo)"},
        {"ICMS", "", 4, 12001, "Campos não foram preenchidos.(Detalhe)"},
        {"ICMS", "Outros Débitos - ICMS", 0, 12001, "Código da empresa é obrigatório"},
        {"ICMS", "Outros Débitos - ICMS", 4, 0, "Id da Apuração é obrigatório"},
        {"ISS", "Outros Débitos - ISS", 4, 12001,
         "Os Tipos de Apuração só podem ser :\"ICMS,ST,IPI,DIFAL\". Por favor verifique!"},
    };
    for (const Caso& c : casos) {
        // Stays empty when the constructor does not throw, so a window that accepts bad arguments
        // fails the comparison below.
        QString mensagem;
        try {
            TF_ApuracaoICMSCadHistorico w(nullptr, QString::fromUtf8(c.tipo), QString::fromUtf8(c.detalhe), c.empresa,
                                          c.id, 0);
        } catch (const std::exception& e) {
            mensagem = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
    }
}

// The data is laid out so that each filter has something to drop: lines of another period, of
// another header row, of another group and of another origin. Every value is different, so an
// unexpected line can be recognised by its amount.
TEST_F(Ajustes, EachListShowsTheLinesOfItsKindGroupAndHeaderOnly)
{
    periodo(12001, 4, QDate(2025, 3, 1));
    periodo(12002, 4, QDate(2025, 4, 1)); // another period of the company
    st(12500, 12001, "SP");
    st(12501, 12001, "RJ");
    difal(12600, 12001, "D");
    difal(12601, 12001, "F");
    // The arguments are the line's id, its period, the history code and the value; the origin may
    // follow as a piece of SQL, which is why it is written either as null or with its own quotes.
    linhaIcms(12101, 12001, 40, "10.00");
    // A line without origin still belongs in the list: 11.00 is expected beside 10.00.
    linhaIcms(12102, 12001, 40, "11.00", "null");
    linhaIcms(12103, 12001, 40, "12.00", "'F'"); // state funds' lines never show
    linhaIcms(12104, 12001, 122, "13.00", "'U'");
    linhaIcms(12105, 12001, 9, "14.00");  // debit paid outside the apportionment
    // Type and flag must both match. This line is expected neither among the deductions, which
    // want the flag at 0, nor in the extra-apportionment list, which wants type D.
    linhaIcms(12106, 12001, 11, "15.00"); // deduction flagged extra-apportionment
    linhaIcms(12107, 12001, 44, "16.00");
    linhaIcms(12108, 12001, 41, "17.00");
    // Same history code as the first line but in period 12002, so 18.00 must not appear in the
    // lists of 12001.
    linhaIcms(12109, 12002, 40, "18.00");
    // The other kinds get the same treatment: 22.00 belongs to the other period, 32.00 to the RJ
    // header row and 41.00 to the FCP header row. The histories 1 and 3, 20 and 24, 30 and 32
    // separate the groups within one header.
    exec(QStringLiteral(
        "insert into tresk_fis.apuracao_ipi_item (id_apuracao_ipi_item, id_apuracao_ipi, id_historico_ipi, valor) values "
        "(12201, 12001, 3, 20.00), (12202, 12001, 1, 21.00), (12203, 12002, 3, 22.00); "
        "insert into tresk_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, id_apuracao_icms_st, id_apuracao_icms, "
        "id_historico_icms, valor) values (12301, 12500, 12001, 20, 30.00), (12302, 12500, 12001, 9, 31.00), "
        "(12303, 12501, 12001, 20, 32.00), (12304, 12500, 12001, 24, 33.00); "
        "insert into tresk_fis.apuracao_difal_item (id_apuracao_difal_item, id_apuracao_difal, id_historico_icms, "
        "valor) values (12401, 12600, 32, 40.00), (12402, 12601, 33, 41.00), (12403, 12600, 30, 42.00)"));

    // The id is that of the kind's own header: the period for ICMS and IPI, 12500 or 12501 for ST,
    // 12600 for DIFAL and 12601 for FCP. An expected line reads "history value", so " 30.12" with
    // its leading space is a line that has no history code.
    const ajustestest::CasoLista casos[] = {
        {"ICMS", "Outros Débitos - ICMS", 4, 12001, {"40 10.00", "40 11.00"}},
        // and the rate difference that a March entry of company 4 declares in its own C197
        {"ICMS", "Valores recolhidos ou a recolher extra-apuração - ICMS", 4, 12001, {"9 14.00", " 30.12"}},
        {"ICMS", "Deduções - ICMS", 4, 12001, {"44 16.00"}},
        {"ICMS", "Estorno de Créditos - ICMS", 4, 12001, {"41 17.00"}},
        {"ICMS", "Outros Débitos - ICMS", 3, 12001, {}}, // another company's code
        {"IPI", "Outros Créditos - ICMS IPI", 4, 12001, {"3 20.00"}},
        {"IPI", "Outros Débitos - IPI", 4, 12001, {"1 21.00"}},
        {"ST", "Outros Débitos - ICMS ST", 4, 12500, {"20 30.00", "9 31.00"}},
        // the extra-apportionment flag does not filter ST lists
        {"ST", "Valores recolhidos ou a recolher extra-apuração - ICMS-ST", 4, 12500, {"20 30.00", "9 31.00"}},
        {"ST", "Outros Débitos - ICMS ST", 4, 12501, {"20 32.00"}},
        {"ST", "Deduções - ICMS ST", 4, 12500, {"24 33.00"}},
        {"DIFAL", "Deduções - DIFAL", 4, 12600, {"32 40.00"}},
        {"DIFAL", "Outros Débitos - DIFAL", 4, 12600, {"30 42.00"}},
        {"FCP", "Outros Débitos - FCP", 4, 12601, {"33 41.00"}},
    };
    for (const ajustestest::CasoLista& c : casos) {
        TF_ApuracaoICMSCadHistorico& w = abre(QString::fromUtf8(c.tipo), QString::fromUtf8(c.detalhe), c.empresa, c.id);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Detalhes ") + QString::fromUtf8(c.detalhe));
        EXPECT_EQ(linhas(*w.MainTable), c.esperado) << c.tipo << " / " << c.detalhe << " / " << c.id;
        // Ends this turn's list window before the next abre; w must not be used after this.
        delete lista.data();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Takes one line per kind through its whole life: typed in by B_Novo, changed by B_Altera, removed
// by B_Exclui. After each step both the table and the reopened or reloaded data are compared,
// which shows that the kind selects the table, the key of the header and the history column.
TEST_F(Ajustes, AddChangeAndDeleteLandInTheKindsTableWithTheRightGroupAndHeader)
{
    periodo(12001, 4, QDate(2025, 3, 1));
    st(12500, 12001);
    difal(12600, 12001, "D");
    difal(12601, 12001, "F");
    struct Caso {
        const char* tipo;
        const char* detalhe;
        int id;
        int historico;
        const char* tabela;
        const char* chave;
        const char* cabecalho; // the stored header columns, as text
        const char* codigo;    // an adjustment code of the row's state's table (SP, the DIFAL rows MG) for the kind and group
    } casos[] = {
        {"ICMS", "Outros Débitos - ICMS", 12001, 40, "apuracao_icms_item", "id_apuracao_icms_item",
         "id_apuracao_icms || ' ' || origem || ' ' || codigo_ajuste", "SP000207"},
        {"IPI", "Outros Créditos - ICMS IPI", 12001, 3, "apuracao_ipi_item", "id_apuracao_ipi_item",
         "id_apuracao_ipi || ' ' || coalesce(codigo_ajuste, '-')", ""},
        {"ST", "Estorno de Créditos - ICMS ST", 12500, 21, "apuracao_icms_st_item", "id_apuracao_icms_st_item",
         "id_apuracao_icms_st || ' ' || id_apuracao_icms || ' ' || codigo_ajuste", "SP110001"},
        {"DIFAL", "Outros Créditos - DIFAL", 12600, 31, "apuracao_difal_item", "id_apuracao_difal_item",
         "id_apuracao_difal || ' ' || codigo_ajuste", "MG220001"},
        {"FCP", "Outros Débitos - FCP", 12601, 33, "apuracao_difal_item", "id_apuracao_difal_item",
         "id_apuracao_difal || ' ' || codigo_ajuste", "MG300001"},
    };
    // The history column shared by the ICMS, ST and DIFAL tables; the IPI table has its own,
    // chosen below.
    const QString historico = QStringLiteral("id_historico_icms");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.detalhe);
        const bool ipi = QLatin1String(c.tipo) == QLatin1String("IPI");
        TF_ApuracaoICMSCadHistorico& w = abre(QString::fromUtf8(c.tipo), QString::fromUtf8(c.detalhe), 4, c.id);
        // Must be registered before B_Novo is clicked, since the click returns after the entry
        // window has been dealt with.
        naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
            // isVisibleTo asks whether the field would show inside the entry window, so a field
            // that is hidden on purpose is told from one whose parent is not on screen. IPI lines
            // have no adjustment code, and the information pages are for ICMS alone.
            EXPECT_EQ(e.edtCodAjuste->isVisibleTo(&e), !ipi);
            EXPECT_EQ(e.PGC_Informacoes->isVisibleTo(&e), QLatin1String(c.tipo) == QLatin1String("ICMS"));
            digita(e.edt_Codigo, QString::number(c.historico), e.edt_Valor);
            // The last argument is the field to go to next, and it has to be one that shows: with
            // the adjustment code hidden for IPI, the observation takes its place. The cast gives
            // both branches of the conditional a common pointer type.
            digita(e.edt_Valor, QStringLiteral("50,25"), e.edtCodAjuste->isVisible() ? static_cast<QWidget*>(e.edtCodAjuste) : e.dbm_Observacao);
            if (!ipi)
                digita(e.edtCodAjuste, QString::fromLatin1(c.codigo), e.edt_Codigo);
            // The test types nothing here, so the text must have come from the history code
            // entered above.
            EXPECT_FALSE(e.txtFundamentacao->text().isEmpty());
            e.B_Grava->click();
        });
        w.B_Novo->click();
        // Without this, an entry window that never opened would skip the checks inside the lambda
        // unnoticed.
        ASSERT_TRUE(mostrouEntrada);
        const QString tabela = QStringLiteral("tresk_fis.") + QLatin1String(c.tabela);
        const QString coluna = ipi ? QStringLiteral("id_historico_ipi") : historico;
        // Selecting by history code alone is enough because no two cases share a table and a code:
        // DIFAL and FCP use the same table, but with 31 and 33.
        const QString filtro = QStringLiteral(" from %1 where %2 = %3").arg(tabela, coluna).arg(c.historico);
        ASSERT_EQ(count(QStringLiteral("select count(*)") + filtro), 1) << rec.texts().join(u'|').toStdString();
        // The clerk types a decimal comma; the column holds 50.25.
        EXPECT_EQ(stored(QStringLiteral("select valor::text") + filtro), QStringLiteral("50.25"));
        // The first letter picks the expected text, and ICMS and IPI, which share the "I", are
        // parted by the ipi flag. ICMS gives "12001 M SP000207", ST also stores the period beside
        // its own header, and DIFAL and FCP give the header and code, as in "12600 MG220001".
        const QString cabecalhoEsperado = [&] {
            switch (c.tipo[0]) {
            case 'I': return ipi ? QStringLiteral("12001 -") : QStringLiteral("12001 M SP000207");
            case 'S': return QStringLiteral("12500 12001 SP110001");
            default: return QStringLiteral("%1 %2").arg(c.id).arg(QLatin1String(c.codigo));
            }
        }();
        EXPECT_EQ(stored(QStringLiteral("select ") + QLatin1String(c.cabecalho) + filtro), cabecalhoEsperado);
        // The list must already show the new line, without being opened again.
        EXPECT_EQ(linhas(*w.MainTable), QStringList{QStringLiteral("%1 50.25").arg(c.historico)});

        // Change the value.
        naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
            // Only the value is retyped, so the save has to work with the codes the line was
            // stored with; "7,5" comes back as 7.50.
            digita(e.edt_Valor, QStringLiteral("7,5"), e.edt_Codigo);
            e.B_Grava->click();
        });
        w.B_Altera->click();
        EXPECT_EQ(stored(QStringLiteral("select valor::text") + filtro), QStringLiteral("7.50"));

        // Delete it (the general question is answered Yes).
        rec.shown.clear();
        w.B_Exclui->click();
        EXPECT_EQ(count(QStringLiteral("select count(*)") + filtro), 0);
        // A line typed by the clerk gets just the general question; one made by the computation
        // gets another before it, as a later test shows.
        EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("Deseja excluir registro?")});
        EXPECT_TRUE(linhas(*w.MainTable).isEmpty());
        delete lista.data();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A code of the adjustment table of the company's state, for the line's kind and group: E110,
// E210 and E310 add their lines up by its 3rd and 4th characters.
TEST(CodigoAjuste, OnlyCodesOfTheStatesTableForTheKindAndGroup)
{
    using fiscal::GrupoHistoricoDe;
    // A code is two capital letters of the state, then six digits. The third character gives the
    // kind: 0 ICMS, 1 ST, 2 DIFAL, 3 FCP, with 2 also taken for FCP. The fourth gives the use: 0
    // other debits, 1 reversal of credits, 2 other credits, 3 reversal of debits, 4 deductions, 5
    // extra-apportionment. So MS010003 is an ICMS reversal of credits in MS, and SP110001 the same
    // for ST in SP.
    struct Caso {
        const char *codigo, *uf, *tipo, *detalhe;
        bool aceito;
    } casos[] = {
        {"SP000207", "SP", "ICMS", "Outros Débitos - ICMS", true},
        {" SP000207 ", "SP", "ICMS", "Outros Débitos - ICMS", true},
        {"XYZ", "SP", "ICMS", "Outros Débitos - ICMS", false},
        {"SP99", "SP", "ICMS", "Outros Débitos - ICMS", false},
        {"sp000207", "SP", "ICMS", "Outros Débitos - ICMS", false},
        {"MS000001", "SP", "ICMS", "Outros Débitos - ICMS", false},      // another state's table
        {"SP020740", "SP", "ICMS", "Outros Débitos - ICMS", false},      // an other-credits code
        {"SP100001", "SP", "ICMS", "Outros Débitos - ICMS", false},      // an ST code
        {"SP0002071", "SP", "ICMS", "Outros Débitos - ICMS", false},
        {"SP00020A", "SP", "ICMS", "Outros Débitos - ICMS", false},
        {"MS010003", "MS", "ICMS", "Estorno de Créditos - ICMS", true},
        {"MS020001", "MS", "ICMS", "Outros Créditos - ICMS", true},
        {"MS030001", "MS", "ICMS", "Estorno de Débitos - ICMS", true},
        {"MS040001", "MS", "ICMS", "Deduções - ICMS", true},
        {"MS050001", "MS", "ICMS", "Valores recolhidos ou a recolher extra-apuração - ICMS", true},
        {"MS000001", "MS", "ICMS", "Valores recolhidos ou a recolher extra-apuração - ICMS", false},
        {"SP110001", "SP", "ST", "Estorno de Créditos - ICMS ST", true},
        {"SP010001", "SP", "ST", "Estorno de Créditos - ICMS ST", false},
        {"SP220001", "SP", "DIFAL", "Outros Créditos - DIFAL", true},
        {"SP320001", "SP", "DIFAL", "Outros Créditos - DIFAL", false},
        {"SP300001", "SP", "FCP", "Outros Débitos - FCP", true},
        {"SP200001", "SP", "FCP", "Outros Débitos - FCP", true},         // DIFAL and FCP shared 2 until 2016
        {"SP000207", "", "ICMS", "Outros Débitos - ICMS", false},        // a company without state
    };
    // Spaces around the code are ignored, but length, case and digits are strict: SP0002071 has
    // one digit too many and SP00020A ends in a letter. With no state to compare, even a
    // well-formed code is refused.
    for (const Caso& c : casos)
        EXPECT_EQ(fiscal::CodigoAjusteDaTabela(QString::fromLatin1(c.codigo), QString::fromLatin1(c.uf),
                                               QString::fromLatin1(c.tipo), GrupoHistoricoDe(QString::fromUtf8(c.detalhe))),
                  c.aceito)
            << c.codigo << " " << c.tipo << " " << c.detalhe;
}

// A code outside the table is refused where the clerk types it, as an empty one is: nothing is
// stored, so no E111 line can stand outside its E110 total.
TEST_F(Ajustes, ACodeOutsideTheStatesTableIsRefusedOnSave)
{
    periodo(12001, 4, QDate(2025, 3, 1));
    TF_ApuracaoICMSCadHistorico& w = abre(QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 4, 12001);
    // Set inside the lambda, while the entry window exists, and checked after the click has
    // returned.
    bool ficou = false;
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
        digita(e.edt_Codigo, QStringLiteral("40"), e.edt_Valor);
        digita(e.edt_Valor, QStringLiteral("25"), e.edtCodAjuste);
        digita(e.edtCodAjuste, QStringLiteral("XYZ"), e.edt_Codigo);
        // Drops whatever the typing itself may have shown, so that the list below holds the
        // messages of the save alone.
        rec.shown.clear();
        e.B_Grava->click();
        ficou = e.isVisible();
        // The message names the state and the group, which tells the clerk which table the code
        // must come from.
        EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("O campo Código Ajuste deve ser um código da tabela de ajustes "
                                                          "da apuração de SP para Outros Débitos - ICMS!")});
        // Guards the index on the next line. Inside the lambda an ASSERT leaves the lambda only,
        // not the test.
        ASSERT_FALSE(rec.shown.empty());
        EXPECT_EQ(rec.shown[0].kind, dialogs::Kind::Warning);
        // With a code of the table it is stored.
        digita(e.edtCodAjuste, QStringLiteral("SP000207"), e.edt_Codigo);
        // The same entry window is used again: a refused save must leave it open and able to store
        // once the code is corrected.
        e.B_Grava->click();
    });
    w.B_Novo->click();
    EXPECT_TRUE(ficou);
    // string_agg would join two rows with a comma, so a single pair proves that the refused
    // attempt left nothing behind.
    EXPECT_EQ(stored(QStringLiteral("select string_agg(codigo_ajuste || ' ' || valor, ',') from tresk_fis.apuracao_icms_item "
                                    "where id_apuracao_icms = 12001")),
              QStringLiteral("SP000207 25.00"));
    delete lista.data();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A DIFAL row of another state takes that state's table: the company's own state is refused,
// and the message names the row's state.
TEST_F(Ajustes, ADifalLineTakesTheTableOfItsRowsState)
{
    periodo(12001, 4, QDate(2025, 3, 1));
    // This header row belongs to MG while the company's own table is that of SP, which is what
    // sets the two codes below apart.
    difal(12600, 12001, "D");
    TF_ApuracaoICMSCadHistorico& w = abre(QStringLiteral("DIFAL"), QStringLiteral("Outros Créditos - DIFAL"), 4, 12600);
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
        digita(e.edt_Codigo, QStringLiteral("31"), e.edt_Valor);
        digita(e.edt_Valor, QStringLiteral("25"), e.edtCodAjuste);
        // Right in kind and use for this list (2 for DIFAL, 2 for other credits), so the state is
        // the one thing left to refuse.
        digita(e.edtCodAjuste, QStringLiteral("SP220001"), e.edt_Codigo);
        rec.shown.clear();
        e.B_Grava->click();
        EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("O campo Código Ajuste deve ser um código da tabela de ajustes "
                                                          "da apuração de MG para Outros Créditos - DIFAL!")});
        digita(e.edtCodAjuste, QStringLiteral("MG220001"), e.edt_Codigo);
        e.B_Grava->click();
    });
    w.B_Novo->click();
    // One row with the MG code: the SP attempt stored nothing.
    EXPECT_EQ(stored(QStringLiteral("select string_agg(codigo_ajuste || ' ' || valor, ',') from tresk_fis.apuracao_difal_item "
                                    "where id_apuracao_difal = 12600")),
              QStringLiteral("MG220001 25.00"));
}

// Closing a period must stop new lines, changes and deletions before any window or question
// appears, both for the period's own lines and for those of its ST header.
TEST_F(Ajustes, AClosedPeriodRefusesNewChangeAndDelete)
{
    periodo(12001, 4, QDate(2025, 3, 1));
    st(12500, 12001);
    linhaIcms(12101, 12001, 40, "10.00");
    exec(QStringLiteral("insert into tresk_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, id_apuracao_icms_st, "
                        "id_apuracao_icms, id_historico_icms, valor) values (12301, 12500, 12001, 20, 30.00)"));
    // Done after the lines are stored, so that B_Altera and B_Exclui have a line they could act
    // on.
    fecha(12001);
    struct Caso {
        const char* tipo;
        const char* detalhe;
        int id;
    } casos[] = {{"ICMS", "Outros Débitos - ICMS", 12001}, {"ST", "Outros Débitos - ICMS ST", 12500}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        TF_ApuracaoICMSCadHistorico& w = abre(QString::fromUtf8(c.tipo), QString::fromUtf8(c.detalhe), 4, c.id);
        // The period is asked for by its own id even in the ST turn, where the list was opened
        // with header 12500. The company is part of the lookup, so the same id under company 3 is
        // not reported as closed.
        EXPECT_TRUE(w.ApuracaoEstaFechada(12001, 4));
        EXPECT_FALSE(w.ApuracaoEstaFechada(12001, 3)); // another company's period of that id: none
        for (QToolButton* b : {w.B_Novo, w.B_Altera, w.B_Exclui}) {
            rec.shown.clear();
            b->click();
            // Exactly one message: the notice that the period is closed, with no question about
            // deleting after it.
            ASSERT_EQ(rec.shown.size(), 1u) << b->objectName().toStdString();
            EXPECT_EQ(rec.shown[0].text, QStringLiteral("Apuração já está fechada."));
            EXPECT_EQ(rec.shown[0].caption, QStringLiteral("Informação"));
            EXPECT_EQ(rec.shown[0].kind, dialogs::Kind::Information);
            // No entry window may be left open, which matters most for B_Novo and B_Altera.
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
        delete lista.data();
    }
    // The counts cover both tables, because the ST lines also carry the period's id.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_item where id_apuracao_icms = 12001")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_st_item where id_apuracao_icms = 12001")), 1);
}

TEST_F(Ajustes, ALineOfTheComputationOpensReadOnlyAndItsDeleteAsksTwice)
{
    periodo(12001, 4, QDate(2025, 3, 1));
    // The 1 marks the line as automatic. Its origin is the same 'M' that a typed line gets, so the
    // mark alone must cause the protection.
    linhaIcms(12101, 12001, 40, "10.00", "'M'", 1);
    TF_ApuracaoICMSCadHistorico& w = abre(QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 4, 12001);
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
        EXPECT_FALSE(e.edt_Codigo->isEnabled());
        EXPECT_FALSE(e.edt_Valor->isEnabled());
        EXPECT_FALSE(e.edtCodAjuste->isEnabled());
        EXPECT_FALSE(e.B_Grava->isEnabled());
        EXPECT_FALSE(e.Grava1->isEnabled());
        EXPECT_TRUE(e.B_Sair->isEnabled());
        // Enabled but read-only: the observation can still be selected and read, while the other
        // fields are disabled outright.
        EXPECT_TRUE(e.dbm_Observacao->isEnabled());
        EXPECT_TRUE(e.dbm_Observacao->isReadOnly());
        EXPECT_FALSE(e.B_Adiciona->isEnabled());
    });
    w.B_Altera->click();
    // Confirms that the lambda ran, otherwise its checks would have passed by not happening.
    EXPECT_TRUE(mostrouEntrada);

    const QString especifica =
        QStringLiteral("Este registro foi gerado automaticamente pelo processo de apuração. Confirma a exclusão?");
    // No to the specific question: nothing more is asked and the line stays.
    rec.shown.clear();
    // Answers are used in the order of the questions. A single No is enough here because the
    // specific question comes first and ends the deletion.
    rec.answers = {dialogs::No};
    w.B_Exclui->click();
    EXPECT_EQ(rec.texts(), QStringList{especifica});
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_item where id_apuracao_icms_item = 12101")), 1);
    // Yes, then No to the general one.
    rec.shown.clear();
    rec.answers = {dialogs::Yes, dialogs::No};
    w.B_Exclui->click();
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(rec.texts(), (QStringList{especifica, QStringLiteral("Deseja excluir registro?")}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_item where id_apuracao_icms_item = 12101")), 1);
    // Yes to both.
    rec.answers = {dialogs::Yes, dialogs::Yes};
    w.B_Exclui->click();
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_item where id_apuracao_icms_item = 12101")), 0);
}

// A partial period's line has a copy in the main period that points to it. The copy can be viewed
// there but neither changed nor deleted; it disappears when its source is deleted in the partial
// period.
TEST_F(Ajustes, LinesCopiedFromAPartialPeriodAreProtectedInTheMainPeriodAndGoWithTheirSource)
{
    periodo(12001, 4, QDate(2025, 3, 1));
    periodo(12002, 4, QDate(2025, 3, 1)); // partial period of March
    // The partial period comes first, the main one second.
    vincula(12002, 12001);
    linhaIcms(12101, 12002, 40, "10.00");
    // The last argument is the id of the source line. This link, not the equal code or value, is
    // what makes the line a copy.
    linhaIcms(12102, 12001, 40, "10.00", "'M'", 0, "12101"); // its copy in the main period
    linhaIcms(12103, 12001, 40, "5.00");

    {
        TF_ApuracaoICMSCadHistorico& w = abre(QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 4, 12001, 0);
        ASSERT_TRUE(w.MainTable->locate(QStringLiteral("ID_APURACAO_ICMS_ITEM"), 12102));
        // Called by hand after locate so that the buttons are set for the line just selected.
        w.AjustaBotoesHistorico();
        EXPECT_FALSE(w.B_Exclui->isEnabled());
        EXPECT_FALSE(w.Exclui1->isEnabled());
        // The protection is for the selected line: new lines stay possible, and B_Altera stays
        // enabled because it opens the copy for viewing.
        EXPECT_TRUE(w.B_Novo->isEnabled());
        EXPECT_TRUE(w.B_Altera->isEnabled());
        naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
            EXPECT_FALSE(e.B_Grava->isEnabled());
            EXPECT_TRUE(e.edt_Valor->isReadOnly());
            EXPECT_TRUE(e.B_Sair->isEnabled());
        });
        w.B_Altera->click();
        EXPECT_TRUE(mostrouEntrada);
        // The main period's own line may be deleted.
        ASSERT_TRUE(w.MainTable->locate(QStringLiteral("ID_APURACAO_ICMS_ITEM"), 12103));
        // The buttons must be set again after moving, or they would still reflect the copy.
        w.AjustaBotoesHistorico();
        EXPECT_TRUE(w.B_Exclui->isEnabled());
        delete lista.data();
    }

    // The final 1 opens the list as a partial period's, where the rule of one line per history
    // code applies.
    TF_ApuracaoICMSCadHistorico& p = abre(QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 4, 12002, 1);
    // A second line with the same history code in the partial period is refused.
    rec.shown.clear();
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
        EXPECT_TRUE(e.B_Grava->isEnabled());
        digita(e.edt_Codigo, QStringLiteral("40"), e.edt_Valor);
        digita(e.edt_Valor, QStringLiteral("3"), e.edtCodAjuste);
        digita(e.edtCodAjuste, QStringLiteral("SP000207"), e.edt_Codigo);
        e.B_Grava->click();
        EXPECT_TRUE(e.isVisible());
    });
    p.B_Novo->click();
    // Compares the whole list, so the refusal must be the one message shown; it quotes the code
    // and the description of the history.
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("Já existe uma apuração parcial com esse Código do Histórico!, "
                                                      "Código:40, Histórico: RICMS/SP - diferencial de alíquotas")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_item where id_apuracao_icms = 12002")), 1);

    // Deleting the partial period's line takes its copy along.
    ASSERT_TRUE(p.MainTable->locate(QStringLiteral("ID_APURACAO_ICMS_ITEM"), 12101));
    p.AjustaBotoesHistorico();
    EXPECT_TRUE(p.B_Exclui->isEnabled());
    p.B_Exclui->click();
    // Both ids are asked for at once: zero means that the source and its copy in the other period
    // are gone.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_item where id_apuracao_icms_item in (12101, 12102)")), 0);
    // This line shares period and history code with the copy but has no source. Its survival shows
    // that the deletion follows the link and not the code.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_item where id_apuracao_icms_item = 12103")), 1);
}

// The entry window is saved twice: first blank, then with a history code. The required fields are
// checked in that order, and the window stays open for the clerk to go on.
TEST_F(Ajustes, ALineNeedsItsCodeAndAdjustmentCode)
{
    periodo(12001, 4, QDate(2025, 3, 1));
    TF_ApuracaoICMSCadHistorico& w = abre(QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 4, 12001);
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
        e.B_Grava->click();
        digita(e.edt_Codigo, QStringLiteral("40"), e.edt_Valor);
        e.B_Grava->click();
        EXPECT_TRUE(e.isVisible());
    });
    rec.shown.clear();
    w.B_Novo->click();
    // The messages are read after the click, in the order in which the lambda caused them. The
    // value is left untyped, yet no third message appears: the adjustment code is asked for first.
    ASSERT_EQ(rec.shown.size(), 2u);
    EXPECT_EQ(rec.shown[0].text, QStringLiteral("Código é obrigatório."));
    EXPECT_EQ(rec.shown[0].caption, QStringLiteral("Advertência"));
    EXPECT_EQ(rec.shown[0].kind, dialogs::Kind::Information);
    EXPECT_EQ(rec.shown[1].text, QStringLiteral("O campo Código Ajuste deve ser preenchido!"));
    EXPECT_EQ(rec.shown[1].kind, dialogs::Kind::Warning);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_item where id_apuracao_icms = 12001")), 0);
}

// The use of a code (its 4th character) follows the line's history, whichever list opened the
// entry window: the ST and DIFAL lists show every debit line of their row, and the partial
// window's extra-apportionment ST list shows ordinary debits too. A stored line is saved again
// (Altera, Grava) with its code.
TEST_F(Ajustes, TheCodesUseFollowsTheLinesHistoryInEveryList)
{
    periodo(12001, 1, QDate(2025, 3, 1));
    st(12500, 12001, "MS");
    difal(12600, 12001, "D", "MS");
    // Written "ICMS-ST" with a hyphen, unlike the title of the ordinary debit list; the refusals
    // expected below repeat whichever spelling the open list has.
    const QString extraSt = QStringLiteral("Valores recolhidos ou a recolher extra-apuração - ICMS-ST");
    struct Caso {
        const char* tipo;
        QString detalhe;
        int historico; // 9: debit paid outside the apportionment; 20 and 1: ordinary debits
        const char* codigo;
        int parcial;
        // The name joins the group of the line's history with the tax part of the list's title.
        // History 9 in "Outros Débitos - ICMS ST" is refused as extra-apportionment "- ICMS ST",
        // and history 20 in the extra-apportionment list as "Outros Débitos - ICMS-ST".
        const char* recusa; // the group the refusal names, or null when taken
    } casos[] = {
        // ST and DIFAL special debits with their right codes, and with an ordinary debit's
        {"ST", QStringLiteral("Outros Débitos - ICMS ST"), 9, "MS150001", 0, nullptr},
        {"ST", QStringLiteral("Outros Débitos - ICMS ST"), 9, "MS100001", 0,
         "Valores recolhidos ou a recolher extra-apuração - ICMS ST"},
        {"DIFAL", QStringLiteral("Outros Débitos - DIFAL"), 9, "MS250001", 0, nullptr},
        {"DIFAL", QStringLiteral("Outros Débitos - DIFAL"), 9, "MS200001", 0,
         "Valores recolhidos ou a recolher extra-apuração - DIFAL"},
        // the partial window's extra-apportionment ST list: an ordinary ST debit keeps its code
        {"ST", extraSt, 20, "MS100001", 1, nullptr},
        {"ST", extraSt, 20, "MS150001", 1, "Outros Débitos - ICMS-ST"},
        {"ST", extraSt, 9, "MS150001", 1, nullptr},
        // own ICMS
        {"ICMS", QStringLiteral("Outros Débitos - ICMS"), 1, "MS000001", 0, nullptr},
        {"ICMS", QStringLiteral("Outros Débitos - ICMS"), 1, "MS050001", 0, "Outros Débitos - ICMS"},
        {"ICMS", QStringLiteral("Valores recolhidos ou a recolher extra-apuração - ICMS"), 9, "MS050001", 0, nullptr},
        {"ICMS", QStringLiteral("Valores recolhidos ou a recolher extra-apuração - ICMS"), 9, "MS000001", 0,
         "Valores recolhidos ou a recolher extra-apuração - ICMS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.detalhe.toStdString() + " " + std::to_string(c.historico) + " " + c.codigo);
        const QString tipo = QString::fromLatin1(c.tipo);
        // Starts as the period, which is the header of an ICMS line; the ST and DIFAL branches
        // replace it with their own header id.
        int id = 12001;
        QString linha;
        if (tipo == QLatin1String("ST")) {
            id = 12500;
            linha = QStringLiteral("insert into tresk_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, "
                                   "id_apuracao_icms_st, id_apuracao_icms, id_historico_icms, codigo_ajuste, valor) "
                                   "values (12301, 12500, 12001, %1, '%2', 10.00)");
        } else if (tipo == QLatin1String("DIFAL")) {
            id = 12600;
            linha = QStringLiteral("insert into tresk_fis.apuracao_difal_item (id_apuracao_difal_item, "
                                   "id_apuracao_difal, id_historico_icms, codigo_ajuste, valor) "
                                   "values (12401, 12600, %1, '%2', 10.00)");
        } else {
            linha = QStringLiteral("insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, "
                                   "id_historico_icms, codigo_ajuste, valor, origem, automatico) "
                                   "values (12101, 12001, %1, '%2', 10.00, 'M', 0)");
        }
        // The line must be stored before the list opens and loads it. The first arg fills the
        // history code, the second the quoted adjustment code, and the wrong codes can get in
        // because this bypasses the entry window's check.
        exec(linha.arg(c.historico).arg(QLatin1String(c.codigo)));
        TF_ApuracaoICMSCadHistorico& w = abre(tipo, c.detalhe, 1, id, c.parcial);
        const int idLinha = tipo == QLatin1String("ST") ? 12301 : tipo == QLatin1String("DIFAL") ? 12401 : 12101;
        // CampoIdLinha gives the key column of the kind's table, so one locate serves all three. A
        // line that the list does not show would stop the test here.
        ASSERT_TRUE(w.MainTable->locate(w.CampoIdLinha(), idLinha));
        bool ficou = false;
        QStringList mensagens;
        naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
            // The adjustment code is not touched: saving has to judge the code that was stored,
            // against the line's history.
            digita(e.edt_Valor, QStringLiteral("12,00"), e.dbm_Observacao);
            rec.shown.clear();
            e.B_Grava->click();
            // (an ordinary debit in the extra-apportionment list is also told "Histórico não
            // cadastrado." when its code field is left: the check of that list's codes)
            mensagens = rec.texts().filter(QStringLiteral("Código Ajuste"));
            ficou = e.isVisible();
        });
        w.B_Altera->click();
        ASSERT_TRUE(mostrouEntrada);
        // One of the three tables holds a line in each turn, so the union yields its value alone,
        // without the test having to choose the table.
        const QString valor = stored(QStringLiteral("select string_agg(valor::text, ',') from (select valor from "
                                                    "tresk_fis.apuracao_icms_st_item where id_apuracao_icms = 12001 "
                                                    "union all select valor from tresk_fis.apuracao_difal_item where "
                                                    "id_apuracao_difal = 12600 union all select valor from "
                                                    "tresk_fis.apuracao_icms_item where id_apuracao_icms = 12001) x"));
        // An accepted save closes the window and stores 12.00. A refused one names the expected
        // group, keeps the window open and leaves the old 10.00.
        if (!c.recusa) {
            EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'|').toStdString();
            EXPECT_FALSE(ficou);
            EXPECT_EQ(valor, QStringLiteral("12.00"));
        } else {
            EXPECT_EQ(mensagens, QStringList{QStringLiteral("O campo Código Ajuste deve ser um código da tabela de "
                                                            "ajustes da apuração de MS para %1!")
                                                 .arg(QString::fromUtf8(c.recusa))});
            EXPECT_TRUE(ficou);
            EXPECT_EQ(valor, QStringLiteral("10.00"));
        }
        delete lista.data();
        // The next turn inserts the same line ids again, and a leftover row would also add a
        // second value to the union above.
        exec(QStringLiteral("delete from tresk_fis.apuracao_icms_st_item where id_apuracao_icms = 12001; "
                            "delete from tresk_fis.apuracao_difal_item where id_apuracao_difal = 12600; "
                            "delete from tresk_fis.apuracao_icms_item where id_apuracao_icms = 12001"));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The rate difference a document declares in its own C197 has no line: "Excluir" on it says so
// and deletes nothing. A partial period of that month shows none of it: its summary does not
// count it, and the month's file declares it with the main period.
TEST_F(Ajustes, TheDocumentsOwnRateDifferenceIsNoLineToDeleteNorAPartialPeriods)
{
    periodo(12001, 4, QDate(2025, 3, 1));
    const QString extra = QStringLiteral("Valores recolhidos ou a recolher extra-apuração - ICMS");
    TF_ApuracaoICMSCadHistorico& w = abre(QStringLiteral("ICMS"), extra, 4, 12001);
    // No line was stored for this period: the row comes from a document and has no history code,
    // hence the space before the amount.
    ASSERT_EQ(linhas(*w.MainTable), QStringList{QStringLiteral(" 30.12")});
    // The button stays enabled, so it is the click that explains why nothing can be deleted.
    EXPECT_TRUE(w.B_Exclui->isEnabled());
    rec.shown.clear();
    w.B_Exclui->click();
    // One message, and an information rather than a question, so the deletion never gets as far as
    // asking.
    ASSERT_EQ(rec.shown.size(), 1u);
    EXPECT_EQ(rec.shown[0].kind, dialogs::Kind::Information);
    EXPECT_TRUE(rec.shown[0].text.contains(QStringLiteral("(C197/D197)"))) << rec.shown[0].text.toStdString();
    EXPECT_TRUE(rec.shown[0].text.contains(QStringLiteral("não há o que excluir"))) << rec.shown[0].text.toStdString();
    // The amount must still be listed after the attempt.
    EXPECT_EQ(linhas(*w.MainTable), QStringList{QStringLiteral(" 30.12")});
    delete lista.data();

    // Same company and month as the main period, so the same document would qualify; only the link
    // and the partial mode of the window make the difference.
    periodo(12002, 4, QDate(2025, 3, 1));
    vincula(12002, 12001);
    TF_ApuracaoICMSCadHistorico& p = abre(QStringLiteral("ICMS"), extra, 4, 12002, 1);
    EXPECT_TRUE(linhas(*p.MainTable).isEmpty()) << linhas(*p.MainTable).join(u',').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
