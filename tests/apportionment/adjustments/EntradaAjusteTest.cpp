#include "AjustesFixture.h"

#include "apportionment/ApuracaoIcmsIPIDetalhe.h"
#include "efd/current/Run019.h"
#include "forms/PesquisaGlobal.h"
#include "grid/DbGrid.h"

#include <QFile>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using ajustestest::Ajustes;
using fiscal::TF_ApuracaoICMSCadHistorico;
using fiscal::TF_ApuracaoICMSInserirCadHistorico;

TEST(TabelaDeRessarcimento, SubItemsPickTheirTableExactly)
{
    struct Caso {
        qint64 subItem;
        const char* tabela;
    } casos[] = {
        {218, "Q25"}, {219, "Q25"}, {704, "Q25"}, {705, "Q25"}, {706, "Q25"}, {707, "Q25"}, {729, "Q25"},
        {730, "Q25"}, {210, "Q26"}, {211, "Q26"}, {701, "Q27"}, {702, "Q27"}, {220, "Q28"}, {221, "Q28"},
        {223, "Q28"}, {740, "Q28"}, {741, "Q28"}, {744, "Q28"}, {745, "Q28"}, {212, ""},    {222, ""},
        {703, ""},    {0, ""},      {74, ""},     {7040, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(fiscal::TabelaRessarcimento(c.subItem), QString::fromLatin1(c.tabela)) << c.subItem;
}

// What adding a reimbursement entry does for the history code's sub-item.
TEST_F(Ajustes, TheSubItemOfTheCodeDecidesTheReimbursementEntry)
{
    periodo(12001, 4, QDate(2025, 3, 1));
    periodoCorrente(4, 12001);
    struct Caso {
        int historico;
        const char* detalhe;
        const char* tabela;        // "" no entry
        const char* mensagem;      // shown instead of an entry
        QStringList habilitados;   // fields open for typing
        QStringList colunas;       // grid columns shown
        const char* tituloIE;
    } casos[] = {
        {120, "Outros Créditos - ICMS", "Q28", "", {"edt_CodAutorizacao", "edt_ValorRessarcimento"},
         {"CODIGO_AUTORIZACAO", "VALOR"}, "I.E."},
        {42, "Outros Créditos - ICMS", "Q25", "", {"edt_IE", "edt_ValorRessarcimento"}, {"IE", "VALOR"}, "I.E."},
        {124, "Outros Débitos - ICMS", "Q26", "",
         {"edt_IE", "edt_NF", "dte_Inicial", "dte_Final", "edt_ValorRessarcimento"},
         {"IE", "NOTA_FISCAL", "DATA_INICIAL", "VALOR"}, "I.E.Substituído"},
        {123, "Outros Créditos - ICMS", "Q27", "", {"edt_IE", "edt_NF", "edt_ValorRessarcimento"},
         {"IE", "NOTA_FISCAL", "VALOR"}, "I.E.Substituído"},
        {121, "Outros Débitos - ICMS", "", "", {}, {"VALOR"}, "I.E."},
        {122, "Outros Débitos - ICMS", "", "Não existe SubItem para ressarcimento!", {}, {}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.historico);
        TF_ApuracaoICMSCadHistorico& w = abre(QStringLiteral("ICMS"), QString::fromUtf8(c.detalhe), 4, 12001);
        naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
            digita(e.edt_Codigo, QString::number(c.historico), e.edt_Valor);
            digita(e.edt_Valor, QStringLiteral("100"), e.edtCodAjuste);
            // a code of the line's group (the line is saved before its first entry)
            digita(e.edtCodAjuste,
                   QString::fromUtf8(c.detalhe).startsWith(QStringLiteral("Outros Débitos")) ? QStringLiteral("SP000212")
                                                                                             : QStringLiteral("SP020740"),
                   e.edt_Codigo);
            rec.shown.clear();
            e.B_Adiciona->click();
            if (*c.mensagem) {
                ASSERT_EQ(rec.shown.size(), 1u);
                EXPECT_EQ(rec.shown[0].text, QString::fromUtf8(c.mensagem));
                EXPECT_EQ(rec.shown[0].kind, dialogs::Kind::Error);
                EXPECT_TRUE(e.Linha().state() == db::DataSetState::Insert); // nothing was saved
                return;
            }
            EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'|').toStdString();
            // The entry refers to a stored line: the new line was saved first.
            EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_item where id_apuracao_icms = "
                                           "12001 and id_historico_icms = %1")
                                .arg(c.historico)),
                      1);
            EXPECT_EQ(e.Linha().state(), db::DataSetState::Edit);
            QStringList habilitados;
            for (QWidget* f : {static_cast<QWidget*>(e.edt_IE), static_cast<QWidget*>(e.edt_NF),
                               static_cast<QWidget*>(e.dte_Inicial), static_cast<QWidget*>(e.dte_Final),
                               static_cast<QWidget*>(e.edt_CodAutorizacao),
                               static_cast<QWidget*>(e.edt_ValorRessarcimento)})
                if (f->isEnabled())
                    habilitados << f->objectName();
            EXPECT_EQ(habilitados, c.habilitados);
            QStringList colunas;
            for (const grid::Column& col : e.DBGrid1->columns())
                if (col.visible)
                    colunas << col.fieldName;
            EXPECT_EQ(colunas, c.colunas);
            EXPECT_EQ(e.DBGrid1->column(0).caption, QString::fromUtf8(c.tituloIE));
            if (!*c.tabela) {
                // Cancelled silently.
                EXPECT_EQ(e.Q_Ressarcimento->state(), db::DataSetState::Browse);
                EXPECT_EQ(e.Q_Ressarcimento->recordCount(), 0);
                return;
            }
            EXPECT_EQ(e.Tipo_Tabela, QString::fromLatin1(c.tabela));
            EXPECT_EQ(e.Q_Ressarcimento->state(), db::DataSetState::Insert);
            digita(e.edt_ValorRessarcimento, QStringLiteral("12,34"), e.DBGrid1);
            if (e.edt_IE->isEnabled()) {
                // The registration's mask takes digits only, and keeps its dots in the text.
                digita(e.edt_IE, QStringLiteral("11A0042X49-0114"), e.DBGrid1);
                EXPECT_EQ(e.edt_IE->text(), QStringLiteral("110.042.490.114"));
            }
            if (e.edt_NF->isEnabled())
                digita(e.edt_NF, QStringLiteral("123456"), e.DBGrid1);
            if (e.edt_CodAutorizacao->isEnabled())
                digita(e.edt_CodAutorizacao, QStringLiteral("AUT-2025-77"), e.DBGrid1);
            e.B_GravaRessarcimento->click();
            EXPECT_FALSE(e.edt_ValorRessarcimento->isEnabled());
        });
        w.B_Novo->click();
        ASSERT_TRUE(mostrouEntrada);
        if (!*c.tabela)
            continue;
        const QString r = stored(QStringLiteral(
            "select r.tipo_tabela || '|' || coalesce(r.ie, '') || '|' || coalesce(r.nota_fiscal, '') || '|' || "
            "coalesce(to_char(r.data_inicial, 'DD/MM/YYYY') || '-' || to_char(r.data_final, 'DD/MM/YYYY'), '') || '|' "
            "|| coalesce(r.codigo_autorizacao, '') || '|' || r.valor from tresk_fis.ressarcimento r join "
            "tresk_fis.apuracao_icms_item i using (id_apuracao_icms_item) where i.id_apuracao_icms = 12001 and "
            "i.id_historico_icms = %1")
                                                .arg(c.historico));
        const QString esperado = [&] {
            const QString t = QString::fromLatin1(c.tabela);
            if (t == QLatin1String("Q25"))
                return QStringLiteral("Q25|110.042.490.114||||12.34");
            if (t == QLatin1String("Q26"))
                return QStringLiteral("Q26|110.042.490.114|123456|01/03/2025-31/03/2025||12.34");
            if (t == QLatin1String("Q27"))
                return QStringLiteral("Q27|110.042.490.114|123456|||12.34");
            return QStringLiteral("Q28||||AUT-2025-77|12.34");
        }();
        EXPECT_EQ(r, esperado);

        // Opened again: the entry is there, with the columns of its table; deleting removes it.
        naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
            EXPECT_EQ(e.Q_Ressarcimento->recordCount(), 1);
            EXPECT_TRUE(e.DBGrid1->column(e.DBGrid1->findColumn(QStringLiteral("VALOR"))).visible);
            e.B_Exclui->click();
            EXPECT_EQ(e.Q_Ressarcimento->recordCount(), 0);
        });
        w.B_Altera->click();
        EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.ressarcimento r join tresk_fis.apuracao_icms_item "
                                       "i using (id_apuracao_icms_item) where i.id_apuracao_icms = 12001")),
                  0);
        exec(QStringLiteral("delete from tresk_fis.apuracao_icms_item where id_apuracao_icms = 12001"));
        delete lista.data();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Ajustes, TheCodeCheckTakesOnlyCodesOfTheGroup)
{
    periodo(12001, 4, QDate(2025, 3, 1));
    struct Caso {
        const char* tipo;
        const char* detalhe;
        int historico;
        bool aceito;
    } casos[] = {
        {"ICMS", "Valores recolhidos ou a recolher extra-apuração - ICMS", 9, true},
        // offered by the search of the group, refused by the check
        {"ICMS", "Valores recolhidos ou a recolher extra-apuração - ICMS", 11, false},
        {"ICMS", "Outros Débitos - ICMS", 9, true},
        {"ICMS", "Outros Débitos - ICMS", 41, false},
        {"ICMS", "Estorno de Créditos - ICMS", 41, true},
        {"IPI", "Outros Créditos - ICMS IPI", 3, true},
        {"IPI", "Outros Créditos - ICMS IPI", 1, false},
        {"IPI", "Deduções - IPI", 5, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.detalhe) + " " + std::to_string(c.historico));
        TF_ApuracaoICMSCadHistorico& w = abre(QString::fromUtf8(c.tipo), QString::fromUtf8(c.detalhe), 4, 12001);
        naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
            rec.shown.clear();
            digita(e.edt_Codigo, QString::number(c.historico), e.edt_Valor);
            if (c.aceito) {
                EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'|').toStdString();
                EXPECT_FALSE(e.txtFundamentacao->text().isEmpty());
            } else {
                ASSERT_EQ(rec.shown.size(), 1u);
                EXPECT_EQ(rec.shown[0].text, QStringLiteral("Histórico não cadastrado."));
                EXPECT_EQ(rec.shown[0].caption, QStringLiteral("Advertência"));
                EXPECT_EQ(e.edt_Codigo->text(), QString::number(c.historico)); // the value stays
                EXPECT_TRUE(e.txtFundamentacao->text().isEmpty());
            }
        });
        w.B_Novo->click();
        EXPECT_TRUE(mostrouEntrada);
        delete lista.data();
    }
    // The extra-apportionment search offers debit and deduction codes flagged as such (of a
    // company of Mato Grosso do Sul, whose codes they are).
    periodo(12002, 1, QDate(2025, 3, 1));
    TF_ApuracaoICMSCadHistorico& w = abre(QStringLiteral("ICMS"),
                                         QStringLiteral("Valores recolhidos ou a recolher extra-apuração - ICMS"), 1, 12002);
    db::Query q(fiscal::database(), fiscal::F_ApuracaoICMSInserirCadHistorico->SQLConsulta + " order by 1");
    q.open();
    QStringList codigos;
    for (q.first(); !q.eof(); q.next())
        codigos << q.field(0).asString();
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11")}));
    (void)w;
}

TEST_F(Ajustes, OnlyIcmsLinesShowTheirPagesAndOnlyIpiLinesHideTheAdjustmentCode)
{
    periodo(12001, 4, QDate(2025, 3, 1));
    st(12500, 12001);
    difal(12600, 12001, "D");
    difal(12601, 12001, "F");
    struct Caso {
        const char* tipo;
        const char* detalhe;
        int id;
        bool paginas;
        bool codigoAjuste;
    } casos[] = {
        {"ICMS", "Outros Débitos - ICMS", 12001, true, true},
        {"IPI", "Outros Débitos - IPI", 12001, false, false},
        {"ST", "Outros Débitos - ICMS ST", 12500, false, true},
        {"DIFAL", "Outros Débitos - DIFAL", 12600, false, true},
        {"FCP", "Outros Débitos - FCP", 12601, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        TF_ApuracaoICMSCadHistorico& w = abre(QString::fromUtf8(c.tipo), QString::fromUtf8(c.detalhe), 4, c.id);
        naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
            EXPECT_EQ(e.PGC_Informacoes->isVisibleTo(&e), c.paginas);
            EXPECT_EQ(e.GroupBox1->isVisibleTo(&e), c.paginas);
            EXPECT_EQ(e.edtCodAjuste->isVisibleTo(&e), c.codigoAjuste);
            EXPECT_EQ(e.lblCodAjuste->isVisibleTo(&e), c.codigoAjuste);
            EXPECT_EQ(e.txtSubItem->isVisibleTo(&e), c.codigoAjuste);
            if (c.paginas) {
                QStringList abas;
                for (int i = 0; i < e.PGC_Informacoes->count(); ++i)
                    if (e.PGC_Informacoes->isTabVisible(i))
                        abas << e.PGC_Informacoes->tabText(i);
                EXPECT_EQ(abas, (QStringList{QStringLiteral("Ressarcimento"), QStringLiteral("Informações Adicionais"),
                                             QStringLiteral("Documentos")}));
            }
        });
        w.B_Novo->click();
        EXPECT_TRUE(mostrouEntrada);
        delete lista.data();
    }
}

// The history search ("..." by the code) offers the histories whose usual adjustment code the
// save takes: the table of the company's state (of the row's state for ST) and of the line's
// kind of apportionment.
TEST_F(Ajustes, TheHistorySearchListsOnlyTheCodesOfTheStateAndKindTheSaveTakes)
{
    periodo(12001, 1, QDate(2025, 3, 1)); // Mato Grosso do Sul
    periodo(12002, 4, QDate(2025, 3, 1)); // São Paulo
    st(12500, 12001, "MS");
    st(12501, 12001, "SP");
    difal(12600, 12001, "D", "MS");
    const ajustestest::CasoLista casos[] = {
        {"ICMS", "Outros Débitos - ICMS", 1, 12001, {"1", "2", "9", "10"}},
        {"ICMS", "Outros Débitos - ICMS", 4, 12002, {"40", "121", "122", "124"}},
        {"ICMS", "Estorno de Créditos - ICMS", 4, 12002, {"41", "52", "53"}},
        {"ST", "Outros Débitos - ICMS ST", 1, 12500, {"20"}},
        {"ST", "Outros Débitos - ICMS ST", 1, 12501, {}}, // São Paulo's ST table: no history of it
        {"DIFAL", "Outros Débitos - DIFAL", 1, 12600, {"30"}},
    };
    for (const ajustestest::CasoLista& c : casos) {
        SCOPED_TRACE(std::string(c.detalhe) + " " + std::to_string(c.id));
        TF_ApuracaoICMSCadHistorico& w = abre(QString::fromUtf8(c.tipo), QString::fromUtf8(c.detalhe), c.empresa, c.id);
        QStringList oferecidos;
        bool pesquisou = false;
        naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
            ajustestest::quandoModal([&](QWidget* janela) {
                auto* pesquisa = qobject_cast<fiscal::TF_PesquisaGlobal5*>(janela);
                ASSERT_NE(pesquisa, nullptr) << janela->objectName().toStdString();
                pesquisou = true;
                db::Query& q = pesquisa->Query();
                for (q.first(); !q.eof(); q.next())
                    oferecidos << q.fieldByName(QStringLiteral("Código")).asString();
            });
            e.b_Historico->click();
        });
        w.B_Novo->click();
        EXPECT_TRUE(pesquisou);
        std::sort(oferecidos.begin(), oferecidos.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        EXPECT_EQ(oferecidos, c.esperado);
        delete lista.data();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A value the save refuses leaves the window open with what the clerk typed, as leaving the field
// does; corrected, it is stored.
TEST_F(Ajustes, ARefusedValueKeepsTheWindowAndWhatWasTyped)
{
    periodo(12001, 4, QDate(2025, 3, 1));
    TF_ApuracaoICMSCadHistorico& w = abre(QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 4, 12001);
    bool ficou = false;
    QString valor, observacao;
    QStringList erros;
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
        digita(e.edt_Codigo, QStringLiteral("40"), e.dbm_Observacao);
        QTest::keyClicks(e.dbm_Observacao, QStringLiteral("conferido"));
        digita(e.edtCodAjuste, QStringLiteral("SP000207"), e.edt_Valor);
        e.edt_Valor->setFocus();
        QTest::keyClicks(e.edt_Valor, QStringLiteral("4a5,0x")); // still in the field
        errors.clear();
        e.B_Grava->click();
        erros = errors;
        ficou = e.isVisible();
        valor = e.edt_Valor->text();
        observacao = e.dbm_Observacao->toPlainText();
        // A second save is refused again, not made with the value of before.
        e.B_Grava->click();
        EXPECT_TRUE(e.isVisible());
        errors.clear();
        digita(e.edt_Valor, QStringLiteral("45,00"), e.edtCodAjuste);
        e.B_Grava->click();
        EXPECT_FALSE(e.isVisible());
    });
    w.B_Novo->click();
    EXPECT_EQ(erros, QStringList{QStringLiteral("'4a5,0x' não é um valor numérico válido")});
    EXPECT_TRUE(ficou);
    EXPECT_EQ(valor, QStringLiteral("4a5,0x"));
    EXPECT_EQ(observacao, QStringLiteral("conferido"));
    EXPECT_EQ(stored(QStringLiteral("select string_agg(codigo_ajuste || ' ' || valor || ' ' || observacao, ',') from "
                                    "tresk_fis.apuracao_icms_item where id_apuracao_icms = 12001")),
              QStringLiteral("SP000207 45.00 conferido"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The list was opened on an open month; another session closes it while the clerk types a line, or
// changes the line the clerk is changing. The save acts on the month and the line as stored: a
// closed month takes no line, a line changed elsewhere is not written over, and nothing is written.
TEST_F(Ajustes, ALineIsSavedOnlyOnTheMonthAndTheLineAsStored)
{
    struct Caso {
        const char* nome;
        bool novo;          // a new line, else the change of line 12101
        const char* outra;  // what the other session did while the entry window was open
        const char* erro;   // the refusal, empty: none
        const char* linhas; // the month's lines afterwards
    };
    const Caso casos[] = {
        {"new line, month closed there", true, "update tresk_fis.apuracao_icms set usuario_fechamento = 'CLERK1', "
         "data_fechamento = localtimestamp(0) where id_apuracao_icms = 12001", "Apuração já está fechada.",
         "SP000207 10.00 linha 12101"},
        {"new line, nobody there", true, "", "", "SP000207 45.00 conferido,SP000207 10.00 linha 12101"},
        {"changed line, value changed there", false, "update tresk_fis.apuracao_icms_item set valor = 11 "
         "where id_apuracao_icms_item = 12101", "O registro foi alterado por outro usuário ao mesmo tempo. Tente "
         "novamente.", "SP000207 11.00 linha 12101"},
        {"changed line, observation changed there", false, "update tresk_fis.apuracao_icms_item set observacao = "
         "'vista' where id_apuracao_icms_item = 12101", "", "SP000207 45.00 vista"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        delete lista.data();
        periodo(12001, 4, QDate(2025, 3, 1));
        linhaIcms(12101, 12001, 40, "10");
        TF_ApuracaoICMSCadHistorico& w =
            abre(QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 4, 12001);
        QStringList erros;
        naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
            if (c.novo) {
                digita(e.edt_Codigo, QStringLiteral("40"), e.dbm_Observacao);
                QTest::keyClicks(e.dbm_Observacao, QStringLiteral("conferido"));
                digita(e.edtCodAjuste, QStringLiteral("SP000207"), e.edt_Valor);
            }
            digita(e.edt_Valor, QStringLiteral("45,00"), e.edtCodAjuste);
            if (*c.outra)
                exec(QString::fromUtf8(c.outra));
            errors.clear();
            e.B_Grava->click();
            erros = errors;
        });
        if (c.novo)
            w.B_Novo->click();
        else
            w.B_Altera->click();
        EXPECT_EQ(erros, *c.erro ? QStringList{QString::fromUtf8(c.erro)} : QStringList());
        EXPECT_EQ(stored(QStringLiteral("select string_agg(codigo_ajuste || ' ' || valor || ' ' || observacao, ',' "
                                        "order by observacao) from tresk_fis.apuracao_icms_item "
                                        "where id_apuracao_icms = 12001")),
                  QString::fromUtf8(c.linhas));
    }
}

// The EFD file of company 24 for a month of 2027, in a layout.
QByteArray arquivoEfd(int leiaute, int id, const QDate& inicio)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("EFD.txt"));
    efd::Opcoes019 o;
    o.leiaute = leiaute;
    auto conn = fiscaltest::TestDatabase::instance().connect();
    efd::Run019(*conn, 24, id, inicio, inicio.addMonths(1).addDays(-1), caminho, o).execute();
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList registros(const QByteArray& bytes, const QString& registro)
{
    const QRegularExpression linha(QStringLiteral("^\\|") + registro + QStringLiteral("\\|"));
    return QString::fromLatin1(bytes).split(QStringLiteral("\r\n")).filter(linha);
}

QStringList e111(const QByteArray& bytes)
{
    return registros(bytes, QStringLiteral("E111"));
}

// IND_BENEFICIO belongs to the line: the clerk sees it in the list and sets it where the line is
// entered. Layout 021 writes it as the last field of E111; layout 020 has no such field, and its
// file does not change.
TEST_F(Ajustes, ACodeSetAsABenefitInTheEntryWindowWritesItsIndicatorIn021Only)
{
    const QString limpaCodigo = QStringLiteral("delete from tresk_fis.codigo_ajuste_efd where codigo_ajuste = 'MS020001'");
    exec(limpaCodigo);
    // A period of company 24 (Mato Grosso do Sul) in January 2027, with a CIAP credit line.
    periodo(12001, 24, QDate(2027, 1, 1));
    linhaIcms(12101, 12001, 5, "25.00");
    exec(QStringLiteral("update tresk_fis.apuracao_icms_item set codigo_ajuste = 'MS020001' where id_apuracao_icms_item = 12101"));
    auto arquivo = [](int leiaute) { return arquivoEfd(leiaute, 12001, QDate(2027, 1, 1)); };
    const QByteArray antes020 = arquivo(20), antes021 = arquivo(21);
    ASSERT_FALSE(antes020.isEmpty());
    EXPECT_EQ(e111(antes021), QStringList{QStringLiteral("|E111|MS020001|CRÉDITO DO ATIVO PERMANENTE - CIAP|25|0|")});

    TF_ApuracaoICMSCadHistorico& w = abre(QStringLiteral("ICMS"), QStringLiteral("Outros Créditos - ICMS"), 24, 12001);
    const int coluna = w.dbgrid_Pricipal->findColumn(QStringLiteral("IND_BENEFICIO"));
    ASSERT_GE(coluna, 0);
    EXPECT_EQ(w.dbgrid_Pricipal->cellText(0, coluna), QStringLiteral("0"));
    QStringList oferecidos;
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
        ASSERT_TRUE(e.cmbIndBeneficio->isVisibleTo(&e));
        for (int i = 0; i < e.cmbIndBeneficio->count(); ++i)
            oferecidos << e.cmbIndBeneficio->values.value(i);
        EXPECT_EQ(e.cmbIndBeneficio->currentIndex(), 0);
        e.cmbIndBeneficio->setCurrentIndex(1);
        emit e.cmbIndBeneficio->activated(1);
        e.B_Grava->click();
        EXPECT_FALSE(e.isVisible());
    });
    w.B_Altera->click();
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                       QStringLiteral("9")}));
    EXPECT_EQ(stored(QStringLiteral("select ind_beneficio from tresk_fis.apuracao_icms_item where id_apuracao_icms_item = 12101")),
              QStringLiteral("1"));
    // The choice becomes the code's suggestion for the lines entered from now on.
    EXPECT_EQ(stored(QStringLiteral("select ind_beneficio from tresk_fis.codigo_ajuste_efd where codigo_ajuste = 'MS020001'")),
              QStringLiteral("1"));
    // The list shows it again when it is read.
    EXPECT_EQ(w.dbgrid_Pricipal->cellText(0, coluna), QStringLiteral("1"));
    delete lista.data();

    EXPECT_EQ(e111(arquivo(21)), QStringList{QStringLiteral("|E111|MS020001|CRÉDITO DO ATIVO PERMANENTE - CIAP|25|1|")});
    EXPECT_EQ(arquivo(20), antes020);
    exec(limpaCodigo);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A closed month gives the records it was filed with whenever it is written again: neither a
// change of the code's setting nor another indicator chosen on a later month's line of the same
// code reaches its E111, nor the C197/D197 of its documents' adjustments.
TEST_F(Ajustes, AClosedMonthKeepsTheIndicatorItsLinesWereEnteredWith)
{
    const QString limpaCodigo = QStringLiteral("delete from tresk_fis.codigo_ajuste_efd where codigo_ajuste = 'MS020001'");
    exec(limpaCodigo);
    exec(QStringLiteral("insert into tresk_fis.codigo_ajuste_efd (codigo_ajuste, ind_beneficio) values ('MS020001', '1')"));
    periodo(12001, 24, QDate(2027, 1, 1));
    periodo(12002, 24, QDate(2027, 2, 1));

    // January's line, entered new: it takes the code's setting.
    abre(QStringLiteral("ICMS"), QStringLiteral("Outros Créditos - ICMS"), 24, 12001);
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
        digita(e.edt_Codigo, QStringLiteral("5"), e.edt_Valor);
        digita(e.edt_Valor, QStringLiteral("25,00"), e.edtCodAjuste);
        digita(e.edtCodAjuste, QStringLiteral("MS020001"), e.edt_Codigo);
        EXPECT_EQ(e.cmbIndBeneficio->currentIndex(), 1);
        e.B_Grava->click();
        EXPECT_FALSE(e.isVisible());
    });
    lista->B_Novo->click();
    delete lista.data();
    EXPECT_EQ(stored(QStringLiteral("select string_agg(codigo_ajuste || ' ' || ind_beneficio, ',') from "
                                    "tresk_fis.apuracao_icms_item where id_apuracao_icms = 12001")),
              QStringLiteral("MS020001 1"));
    // Adjustments of the code under an observation of January's NF-e and of its CT-e, recorded
    // while the code's setting was 1.
    const QString limpaAjustes = QStringLiteral("delete from tresk_nfe.nota_fiscal_ajuste where id_nota_fiscal_ajuste in (12901, 12902)");
    exec(limpaAjustes);
    exec(QStringLiteral("insert into tresk_nfe.nota_fiscal_ajuste (id_nota_fiscal_ajuste, id_nota_fiscal, id_apuracao_icms, "
                        "id_observacao_livro, tipo_ajuste, cod_ajuste, decricao, base_calculo_icms, aliquota_icms, valor_icms, "
                        "outros_valores) values "
                        "(12901, 2420002, 12001, 2420002, 'PC', 'MS020001', 'AJUSTE DO DOCUMENTO', 100, 17, 17, 0), "
                        "(12902, 2420008, 12001, 2420008, 'PC', 'MS020001', 'AJUSTE DO CONHECIMENTO', 300, 12, 36, 0)"));
    fecha(12001);
    const QByteArray fechado = arquivoEfd(21, 12001, QDate(2027, 1, 1));
    EXPECT_EQ(e111(fechado), QStringList{QStringLiteral("|E111|MS020001|CRÉDITO DO ATIVO PERMANENTE - CIAP|25|1|")});
    EXPECT_EQ(registros(fechado, QStringLiteral("C197")).filter(QStringLiteral("|MS020001|")),
              QStringList{QStringLiteral("|C197|MS020001|AJUSTE DO DOCUMENTO||100,00|17,00|17,00|0,00|1|")});
    EXPECT_EQ(registros(fechado, QStringLiteral("D197")).filter(QStringLiteral("|MS020001|")),
              QStringList{QStringLiteral("|D197|MS020001|AJUSTE DO CONHECIMENTO||300,00|12,00|36,00|0,00|1|")});
    // The documents' rate differences (code MS70000001, set to nothing then) give C197 and D197
    // lines by their items: January's CT-e, and both documents of December, a month the demo closed.
    const auto daDiferenca = [](const QByteArray& arquivo, const QString& r) {
        return registros(arquivo, r).filter(QStringLiteral("|MS70000001|"));
    };
    const auto dezembro = [] { return arquivoEfd(21, 2419, QDate(2026, 12, 1)); };
    const QByteArray dezembroFechado = dezembro();
    for (const QByteArray* arquivo : {&fechado, &dezembroFechado})
        for (const QString& r : {QStringLiteral("C197"), QStringLiteral("D197")})
            for (const QString& linha : daDiferenca(*arquivo, r))
                EXPECT_TRUE(linha.endsWith(QStringLiteral("|0|"))) << linha.toStdString();
    ASSERT_EQ(daDiferenca(fechado, QStringLiteral("D197")).size(), 1);
    ASSERT_EQ(daDiferenca(dezembroFechado, QStringLiteral("C197")).size(), 1);
    ASSERT_EQ(daDiferenca(dezembroFechado, QStringLiteral("D197")).size(), 1);
    // January written again: the same records, the same bytes.
    auto comoFoiArquivado = [&] {
        const QByteArray denovo = arquivoEfd(21, 12001, QDate(2027, 1, 1));
        EXPECT_EQ(e111(denovo), e111(fechado));
        for (const QString& r : {QStringLiteral("C197"), QStringLiteral("D197")})
            EXPECT_EQ(registros(denovo, r), registros(fechado, r));
        EXPECT_TRUE(denovo == fechado);
    };

    // February's line of the same code gets another indicator in the entry window.
    linhaIcms(12201, 12002, 5, "30.00");
    exec(QStringLiteral("update tresk_fis.apuracao_icms_item set codigo_ajuste = 'MS020001', ind_beneficio = '1' "
                        "where id_apuracao_icms_item = 12201"));
    abre(QStringLiteral("ICMS"), QStringLiteral("Outros Créditos - ICMS"), 24, 12002);
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
        e.cmbIndBeneficio->setCurrentIndex(4);
        emit e.cmbIndBeneficio->activated(4);
        e.B_Grava->click();
        EXPECT_FALSE(e.isVisible());
    });
    lista->B_Altera->click();
    delete lista.data();
    EXPECT_EQ(stored(QStringLiteral("select ind_beneficio from tresk_fis.apuracao_icms_item where id_apuracao_icms_item = 12201")),
              QStringLiteral("9"));
    comoFoiArquivado();

    // The codes' settings changed by hand, that of the items' code among them.
    const QString limpaDiferenca = QStringLiteral("delete from tresk_fis.codigo_ajuste_efd where codigo_ajuste = 'MS70000001'");
    exec(limpaDiferenca);
    exec(QStringLiteral("update tresk_fis.codigo_ajuste_efd set ind_beneficio = '3' where codigo_ajuste = 'MS020001'; "
                        "insert into tresk_fis.codigo_ajuste_efd (codigo_ajuste, ind_beneficio) values ('MS70000001', '2')"));
    comoFoiArquivado();
    for (const QString& r : {QStringLiteral("C197"), QStringLiteral("D197")})
        EXPECT_EQ(registros(dezembro(), r), registros(dezembroFechado, r));

    // Reopened, the month takes the codes' settings of now; closed again, it keeps them.
    exec(QStringLiteral("update tresk_fis.apuracao_icms set usuario_fechamento = null, data_fechamento = null "
                        "where id_apuracao_icms = 12001"));
    const QByteArray reaberto = arquivoEfd(21, 12001, QDate(2027, 1, 1));
    for (const QString& r : {QStringLiteral("C197"), QStringLiteral("D197")}) {
        ASSERT_EQ(daDiferenca(reaberto, r).size(), daDiferenca(fechado, r).size());
        for (const QString& linha : daDiferenca(reaberto, r))
            EXPECT_TRUE(linha.endsWith(QStringLiteral("|2|"))) << linha.toStdString();
    }
    fecha(12001);
    exec(QStringLiteral("update tresk_fis.codigo_ajuste_efd set ind_beneficio = '9' where codigo_ajuste = 'MS70000001'"));
    const QByteArray fechadoDeNovo = arquivoEfd(21, 12001, QDate(2027, 1, 1));
    for (const QString& r : {QStringLiteral("C197"), QStringLiteral("D197")})
        EXPECT_EQ(registros(fechadoDeNovo, r), registros(reaberto, r));
    exec(limpaAjustes);
    exec(limpaCodigo);
    exec(limpaDiferenca);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The code's setting only suggests the indicator: typing or correcting a line's code in an open
// month fills it, until the clerk chooses one in that edit; a closed month's line keeps its own.
TEST_F(Ajustes, TheIndicatorFollowsTheCodeTypedUnlessTheClerkChoseOne)
{
    exec(QStringLiteral("delete from tresk_fis.codigo_ajuste_efd where codigo_ajuste in ('MS020001', 'MS020003'); "
                        "insert into tresk_fis.codigo_ajuste_efd (codigo_ajuste, ind_beneficio) values "
                        "('MS020001', '1'), ('MS020003', '3')"));
    periodo(12001, 24, QDate(2027, 1, 1));
    abre(QStringLiteral("ICMS"), QStringLiteral("Outros Créditos - ICMS"), 24, 12001);
    const QStringList valores = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("9")};
    auto indicador = [&](TF_ApuracaoICMSInserirCadHistorico& e) {
        return valores.value(e.cmbIndBeneficio->currentIndex());
    };
    QStringList vistos;
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
        digita(e.edt_Codigo, QStringLiteral("5"), e.edt_Valor);
        digita(e.edt_Valor, QStringLiteral("25,00"), e.edtCodAjuste);
        digita(e.edtCodAjuste, QStringLiteral("MS020001"), e.edt_Codigo);
        vistos << indicador(e); // suggested by the first code
        digita(e.edtCodAjuste, QStringLiteral("MS020003"), e.edt_Codigo);
        vistos << indicador(e); // by the second, nothing chosen yet
        e.cmbIndBeneficio->setCurrentIndex(2);
        emit e.cmbIndBeneficio->activated(2);
        digita(e.edtCodAjuste, QStringLiteral("MS020001"), e.edt_Codigo);
        vistos << indicador(e); // chosen: kept
        e.B_Grava->click();
    });
    lista->B_Novo->click();
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2")}));
    EXPECT_EQ(stored(QStringLiteral("select string_agg(codigo_ajuste || ' ' || ind_beneficio, ',') from "
                                    "tresk_fis.apuracao_icms_item where id_apuracao_icms = 12001")),
              QStringLiteral("MS020001 2"));

    const auto linhaGravada = [&] {
        return stored(QStringLiteral("select string_agg(codigo_ajuste || ' ' || ind_beneficio, ',') from "
                                     "tresk_fis.apuracao_icms_item where id_apuracao_icms = 12001"));
    };
    // The stored line's code corrected: the indicator follows the new code.
    vistos.clear();
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
        vistos << indicador(e);
        digita(e.edtCodAjuste, QStringLiteral("MS020003"), e.edt_Codigo);
        vistos << indicador(e);
        e.B_Grava->click();
    });
    lista->B_Altera->click();
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(linhaGravada(), QStringLiteral("MS020003 3"));
    // Nothing was chosen there: the second code's suggestion stays its own.
    EXPECT_EQ(stored(QStringLiteral("select ind_beneficio from tresk_fis.codigo_ajuste_efd where codigo_ajuste = 'MS020003'")),
              QStringLiteral("3"));

    // Chosen in this edit, then the code corrected: the choice stays.
    vistos.clear();
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
        e.cmbIndBeneficio->setCurrentIndex(0);
        emit e.cmbIndBeneficio->activated(0);
        digita(e.edtCodAjuste, QStringLiteral("MS020001"), e.edt_Codigo);
        vistos << indicador(e);
        e.B_Grava->click();
    });
    lista->B_Altera->click();
    EXPECT_EQ(vistos, QStringList{QStringLiteral("0")});
    EXPECT_EQ(linhaGravada(), QStringLiteral("MS020001 0"));

    // A closed month's line keeps its indicator whatever code is typed (the list opens no such
    // edit; the entry window is given the line directly).
    fecha(12001);
    lista->MainTable->close();
    lista->MainTable->open();
    exec(QStringLiteral("update tresk_fis.codigo_ajuste_efd set ind_beneficio = '3' where codigo_ajuste = 'MS020003'"));
    vistos.clear();
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
        digita(e.edtCodAjuste, QStringLiteral("MS020003"), e.edt_Codigo);
        vistos << indicador(e);
    });
    fiscal::F_ApuracaoICMSInserirCadHistorico->AlteraRegistro(lista->MainTable);
    EXPECT_EQ(vistos, QStringList{QStringLiteral("0")});
    EXPECT_EQ(linhaGravada(), QStringLiteral("MS020001 0"));
    exec(QStringLiteral("delete from tresk_fis.codigo_ajuste_efd where codigo_ajuste in ('MS020001', 'MS020003')"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
