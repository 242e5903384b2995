/*
 * Works the detail window of an ICMS period the way a user would and checks which declaration
 * window opens, which messages appear, what lands on disk and what the period row keeps. A test
 * typically stores period rows with insere, opens the list with abreLista and clicks buttons
 * inside the callback given to altera. A click that opens a modal window does not return until
 * that window closes, so a Vigia or a similar hook has to be in place before the click and acts
 * from the window's own event loop. Results are then compared from three sides: the file's bytes,
 * the recorded messages and errors, and the row read back from the database. The row must exist
 * before the window opens on it, and rec.shown is cleared just before a click so that only that
 * click's messages count.
 */
#include "../windows/WindowsFixture.h"

#include "apportionment/DespachoDeclaracoes.h"
#include "declarations/gia/ExportacaoNovaGIA.h"
#include "efd/current/ExportacaoEFD318.h"
#include "efd/current/ExportacaoEFD322.h"
#include "efd/layouts005/ExportacaoEFD005.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <sys/mount.h>

namespace {

using fiscal::TF_ApuracaoIcmsIPIDetalhe;
using fiscal::TF_ExportacaoEFD318;
using janelastest::Janelas;

// Watches for a modal window of class W opened while another modal window (the detail window)
// is on screen, hands it to `f` and closes it unless `f` did. Stops watching when destroyed.
template <class W> class Vigia {
public:
    // Polls every 10 ms instead of waiting for a signal, because the window does not exist yet
    // when the watcher is built. The timer fires inside the event loop the modal window runs,
    // while the click that opened it is still blocked. An empty `f` is allowed and means that the
    // window is just closed.
    explicit Vigia(std::function<void(W*)> f)
    {
        m_timer = new QTimer();
        m_timer->setInterval(10);
        QObject::connect(m_timer, &QTimer::timeout, [this, f] {
            // The cast matches W and the classes derived from it. A Vigia on TF_ExportacaoEFD318
            // therefore also catches the 322 and 324 windows, while the detail window and message
            // boxes give null and polling goes on.
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            if (!w)
                return;
            // Stopped before `f` runs: `f` may press a button that starts another event loop, and
            // a live timer would then call `f` again on the same window. It is not started again,
            // so one Vigia handles one window at most and `vezes` ends as 0 or 1.
            m_timer->stop();
            ++vezes;
            // `f` may close or even delete the window, so the pointer is tested again afterwards.
            // If it is still visible it has to be closed here, or the click that opened it would
            // never return.
            QPointer<QWidget> janela = w;
            if (f)
                f(w);
            if (janela && janela->isVisible())
                janela->close();
        });
        m_timer->start();
    }
    // Deleting the timer also drops its connection, whose lambda holds `this`. For the same reason
    // the object cannot be copied: a copy would share the timer and delete it twice.
    ~Vigia() { delete m_timer; }
    Vigia(const Vigia&) = delete;
    Vigia& operator=(const Vigia&) = delete;
    int vezes = 0;

private:
    QTimer* m_timer;
};

// Gives empty bytes both for a file that cannot be opened and for one of zero length, so callers
// that need the file to exist assert on non-empty content or compare it with known bytes.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file is closed when `f` goes out of scope, so the bytes are written out before the caller
// clicks anything. The ASSERT only leaves this helper, not the calling test, and the number of
// bytes written is not checked; a caller for whom that matters reads the file back.
void grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Lower-case hex, the same form PostgreSQL's md5() returns, so a file on disk can be compared with
// the stored column without fetching it.
QString md5(const QByteArray& b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex());
}

// Builds a record with a bar before, between and after its fields: linha({"9990", "30"}) gives
// "|9990|30|", and an empty field shows as two bars side by side.
QString linha(const QStringList& campos) { return u'|' + campos.join(u'|') + u'|'; }

// The lines of a file of the tax authority's shape: Windows-1252 text, every line ending in CR LF.
QStringList linhasDe(const QByteArray& bytes)
{
    // Three checks pin the line ends. With the count of CR LF pairs equal to the count of LF, no
    // LF stands alone; with it equal to the count of CR, no CR does. They are EXPECTs, so the list
    // is still returned and the caller can go on to report more.
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << "a line ends without CR";
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\r')) << "a CR inside a line";
    // Splitting "A\r\nB\r\n" gives "A", "B" and an empty string after the last line end, which is
    // the element removed next. Empty input gives one empty string and so an empty list, which
    // callers must test before they use first() or last().
    QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    linhas.removeLast();
    return linhas;
}

// Recounts a whole file the way the validator does: each block opens with its x001 line and
// closes with its x990 line counting the block's lines; block 9 lists every record type with
// its count in code order, then 9900, 9990 and 9999, and its own and the file's line counts.
void confereContagens(const QStringList& linhas)
{
    ASSERT_GE(linhas.size(), 4);
    QMap<QString, int> porTipo;
    for (const QString& l : linhas) {
        // Every line starts with a bar, so section 0 is the empty text before it and section 1 is
        // the record code.
        const QString reg = l.section(u'|', 1, 1);
        ASSERT_EQ(reg.size(), 4) << l.toStdString();
        porTipo[reg]++;
    }
    // Starts as the null character, which no record code begins with, so the very first line is
    // taken as the opening of a block. Block 0 is the one that may open with 0000 in place of its
    // 0001 line.
    QChar blocoAtual;
    int inicioBloco = 0;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString reg = linhas[i].section(u'|', 1, 1);
        if (reg.at(0) != blocoAtual) {
            blocoAtual = reg.at(0);
            inicioBloco = i;
            EXPECT_TRUE(reg.endsWith(QLatin1String("001")) || reg == QLatin1String("0000")) << linhas[i].toStdString();
        }
        // The count includes both the opening and this closing line: when the block starts at
        // index 0 and 0990 stands at index 4, the expected line is "|0990|5|". 9990 is left out
        // here because its count also covers the 9999 line that follows it; it is checked further
        // down.
        if (reg.endsWith(QLatin1String("990")) && reg != QLatin1String("9990")) {
            EXPECT_EQ(linhas[i], linha({reg, QString::number(i - inicioBloco + 1)})) << "block " << reg.toStdString();
        }
    }
    const qsizetype primeira9 = linhas.indexOf(QStringLiteral("|9001|0|"));
    ASSERT_GE(primeira9, 0);
    const int tipos = static_cast<int>(porTipo.size()) - 3; // all but 9900, 9990 and 9999
    // Block 9 holds the 9001 line, one 9900 line for each of the `tipos` types, three more 9900
    // lines for 9900, 9990 and 9999 themselves, then 9990 and 9999: 1 + tipos + 3 + 2 = tipos + 6.
    // The type 9001 is counted in `tipos`.
    EXPECT_EQ(linhas.size() - primeira9, tipos + 6);
    EXPECT_EQ(linhas.last(), linha({QStringLiteral("9999"), QString::number(linhas.size())}));
    EXPECT_EQ(linhas.at(linhas.size() - 2), linha({QStringLiteral("9990"), QString::number(tipos + 6)}));
    QStringList codigos;
    // Runs over just the 9900 lines, from the one after 9001 up to the one before 9990. Each
    // splits into five parts, such as "", "9900", "C001", "1", "", because of the outer bars.
    for (qsizetype i = primeira9 + 1; i < linhas.size() - 2; ++i) {
        const QStringList c = linhas[i].split(u'|');
        ASSERT_EQ(c.size(), 5) << linhas[i].toStdString();
        ASSERT_EQ(c[1], QStringLiteral("9900"));
        codigos << c[2];
        EXPECT_EQ(c[3].toInt(), porTipo.value(c[2])) << c[2].toStdString();
    }
    // The last three codes are set apart because they come at the end whatever their order. The
    // others follow plain character order, in which digits precede letters, so 1001 and 9001 are
    // listed before B001.
    QStringList ordenados = codigos.mid(0, codigos.size() - 3);
    std::sort(ordenados.begin(), ordenados.end());
    EXPECT_EQ(codigos.mid(0, codigos.size() - 3), ordenados);
    EXPECT_EQ(codigos.mid(codigos.size() - 3), (QStringList{"9900", "9990", "9999"}));
    EXPECT_EQ(ordenados.size(), tipos);
}

// Closed periods of the demo companies on the demo documents (company 4, São Paulo: June 2025
// holds inconsistent documents, the other months none; nothing in 2026), and a company without
// a postal code, for which the accountant's record 0100 finds no row.
class Despacho : public Janelas {
protected:
    void SetUp() override
    {
        Janelas::SetUp();
        // The rows below are added only when the base class left `host` set. GoogleTest calls
        // TearDown even when SetUp skipped or failed, which is why TearDown tests it again.
        if (!host)
            return;
        // Besides adding company 97 and giving the user access to it, this clears rows an
        // interrupted run may have left. The tests may therefore reuse fixed ids, but only inside
        // these ranges: 9000 to 9999 for schedules, 900 to 999 for production lines and 9150 for
        // the entity. Schedules go before lines because they refer to them.
        fiscaltest::adminExec(QStringLiteral(
            "insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf) "
            "values (97, 'SEM CEP COMERCIO LTDA', 'J', '11444777000161', '110042490114', 'SP'); "
            "insert into tresk.usuario_empresa values ('FISCAL', 97); "
            "delete from tresk_pcp.tabela_pcp where id_tabela_pcp between 9000 and 9999; "
            "delete from tresk_pcp.linha_producao where id_linha_producao between 900 and 999; "
            "delete from tresk_ven.entidade where id_entidade = 9150"));
    }
    void TearDown() override
    {
        // Undoes the shift of the demo documents even when the test stopped at a failed ASSERT;
        // otherwise later tests would find June 2025 changed. It has to run before the base
        // TearDown, as does the cleanup below.
        if (host && movidos)
            moveDocumentosInconsistentes(QStringLiteral("-"));
        if (host)
            fiscaltest::adminExec(
                QStringLiteral("delete from tresk_pcp.tabela_pcp where id_tabela_pcp between 9000 and 9999; "
                               "delete from tresk_pcp.linha_producao where id_linha_producao between 900 and 999; "
                               "delete from tresk_ven.entidade where id_entidade = 9150"));
        Janelas::TearDown();
    }

    // The defaults describe the common case, a closed period without bloco K and without an
    // accounting office. Tests fill it by position, so a new field belongs at the end.
    struct Periodo {
        int id;
        int empresa;
        QDate inicio, fim;
        bool fechado = true;
        int blocoK = 0;
        // Goes into the SQL unquoted, so it has to be the word null or an id written as digits.
        QString escritorio = QStringLiteral("null");
    };
    // Writes the row directly, so no apportionment is run. `fechado` fills the closing user and
    // date together or leaves both null. The accountant's CRC is stored with its slash and hyphen,
    // '1SP234567/O-3', while the file is expected to show 1SP234567O3.
    static void insere(const Periodo& p)
    {
        fiscaltest::adminExec(
            QStringLiteral(
                "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, "
                "data_final, ano, mes, tipo_escrituracao, nome_contador, cpf_contador, crc_contador, "
                "atividade_preponderante, gera_bloco_1400, gera_bloco_k, bloco_k_completo, tipo_doc_bloco_k, "
                "id_entidade_escritorio, usuario_apuracao, data_apuracao, usuario_fechamento, data_fechamento) "
                "values (%1, %2, 'P', '%3', '%4', %5, %6, 0, 'JOÃO PEDRO DA SILVA', '71520394888', "
                "'1SP234567/O-3', 2, 0, %7, 0, 0, %8, 'FISCAL', localtimestamp(0), %9, %10)")
                .arg(p.id)
                .arg(p.empresa)
                .arg(p.inicio.toString(Qt::ISODate), p.fim.toString(Qt::ISODate))
                .arg(p.inicio.year())
                .arg(p.inicio.month())
                .arg(p.blocoK)
                .arg(p.escritorio)
                .arg(p.fechado ? QStringLiteral("'FISCAL'") : QStringLiteral("null"),
                     p.fechado ? QStringLiteral("localtimestamp(0)") : QStringLiteral("null")));
    }

    // What the period row holds now (committed).
    struct Guardado {
        QString usuario, data, arquivoMd5;
    };
    // An unstamped row yields empty strings, which compare equal to QString(). The digest is
    // computed by the server over the stored column, so it can be set against md5() of the file on
    // disk.
    Guardado guardado(int id)
    {
        const QString onde = QStringLiteral(" from tresk_fis.apuracao_icms where id_apuracao_icms = %1").arg(id);
        return {stored(QStringLiteral("select usuario_geracao_efd") + onde),
                stored(QStringLiteral("select to_char(data_geracao_efd, 'YYYY-MM-DD HH24:MI:SS')") + onde),
                stored(QStringLiteral("select md5(arquivo_efd_fiscal)") + onde)};
    }
    // Takes the time from the database server at whole seconds, the precision guardado returns, so
    // a stamp can be bracketed without relying on the clock of the machine that runs the test.
    QDateTime agoraNoServidor() { return admin->selectValue(QStringLiteral("select localtimestamp(0)")).toDateTime(); }

    // Opens the period in the detail window, shows its closing page, types the EFD path and
    // presses "G&erar Arquivo" with `gerador` handling the generator window if one opens; returns
    // how many generator windows opened.
    int geraEFD(int id, const QString& caminho, std::function<void(TF_ExportacaoEFD318*)> gerador = {},
                std::function<void(TF_ApuracaoIcmsIPIDetalhe&)> depois = {})
    {
        // Stays -1 if the detail window never opened, so that a test expecting 0 generator windows
        // cannot pass by accident.
        int abertas = -1;
        altera(id, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            d.PageControl1->setCurrentWidget(d.TabSheet4);
            d.EdtSalvarEmEFD->setText(caminho);
            // Cleared after the detail window is open, so that rec.texts() holds just what the
            // click produced.
            rec.shown.clear();
            // Must exist before the click, which blocks while the generator window is open; the
            // count is final once click() returns. `depois` then runs with the detail window still
            // open, for checks on what it displays.
            Vigia<TF_ExportacaoEFD318> vigia(gerador);
            d.findChild<QPushButton*>(QStringLiteral("SpeedButton10"))->click();
            abertas = vigia.vezes;
            if (depois)
                depois(d);
        });
        return abertas;
    }
    // Standard handler for geraEFD. It checks that the window is the one registered in the global
    // pointer of its class, trying the three in turn, and then presses the button that produces
    // the file.
    static void gerar(TF_ExportacaoEFD318* w)
    {
        // registered while it is in use, under the reference of its layout (2026 periods: 020)
        const TF_ExportacaoEFD318* registrada = fiscal::F_ExportacaoEFD318;
        if (!registrada)
            registrada = fiscal::F_ExportacaoEFD322;
        if (!registrada)
            registrada = fiscal::F_ExportacaoEFD324;
        EXPECT_EQ(registrada, w);
        w->B_Imprime->click();
    }

    // Moves the demo's inconsistent documents of June 2025 other than the two contingency
    // issues ten years away ("+") and back ("-").
    void moveDocumentosInconsistentes(const QString& sentido)
    {
        // The five ids leave 4602 and 4603 in June 2025. The shift is relative, so "+" must be
        // matched by exactly one "-"; two calls with "+" would move the documents twenty years.
        fiscaltest::adminExec(
            QStringLiteral("update tresk_nfe.nota_fiscal set data_emissao = data_emissao %1 "
                           "interval '10 years', data_saida_entrada = data_saida_entrada %1 "
                           "interval '10 years' where id_nota_fiscal in (4601, 4604, 4605, 4606, 4607)")
                .arg(sentido));
        // Remembered so that TearDown knows whether there is anything to move back.
        movidos = sentido == QLatin1String("+");
    }

    QTemporaryDir pasta;
    bool movidos = false;
};

TEST_F(Despacho, EmptyMonthIsGeneratedStampedAndStored)
{
    insere({9001, 4, QDate(2026, 1, 1), QDate(2026, 1, 31)});
    abreLista(4);
    const QString caminho = pasta.filePath(QStringLiteral("EFD-01.txt"));
    // Taken before and after the run, these two times bound the stamp: `antes` <= stamp <=
    // `depois`, both ends included, since a run may finish within one second.
    const QDateTime antes = agoraNoServidor();
    QString ultimoUsuario;
    bool emEdicao = false;
    const int abertas = geraEFD(9001, caminho, gerar, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        ultimoUsuario = d.findChild<dbctrls::DbText*>(QStringLiteral("lblUSUARIO_GERACAO_EFD"))->text();
        // Read while the detail window is still open: stamping must not end the edit the user has
        // in progress, so the table has to be in Edit state after the click.
        emEdicao = lista->MainTable->state() == db::DataSetState::Edit;
    });
    const QDateTime depois = agoraNoServidor();
    EXPECT_EQ(abertas, 1);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("Processamento Concluído!")});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(fiscal::F_ExportacaoEFD318, nullptr); // released with the click
    EXPECT_EQ(fiscal::F_ExportacaoEFD322, nullptr);

    const QByteArray bytes = conteudo(caminho);
    ASSERT_FALSE(bytes.isEmpty());
    // Windows-1252: "Ã" is the one byte C3, not the two of UTF-8.
    EXPECT_TRUE(bytes.contains("\r\n|0100|JO\xC3O PEDRO DA SILVA|71520394888|1SP234567O3|||||||||patricia.santos@santoscontabil.com.br|3509502|\r\n"));
    // C3 83 is how UTF-8 writes "Ã" (U+00C3), so finding that pair would mean the file was written
    // in the wrong encoding.
    EXPECT_FALSE(bytes.contains("\xC3\x83"));
    const QStringList linhas = linhasDe(bytes);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.first(),
              linha({"0000", "020", "0", "01012026", "31012026", "PAULISTA DISTRIBUIDORA DE ALIMENTOS LTDA",
                     "41932805000150", "", "SP", "244187561216", "3509502", "2187436", "", "B", "1"}));
    // A month without documents: every block opens and closes, blocks without data with
    // indicator 1 and two lines; block E always has its apportionment, block 1 its 1010 line.
    const QStringList aberturasEFechamentos[] = {
        {"|0001|0|", "|0990|5|"}, {"|B001|1|", "|B990|2|"}, {"|C001|1|", "|C990|2|"},
        {"|D001|1|", "|D990|2|"}, {"|E001|0|", "|E990|6|"}, {"|G001|1|", "|G990|2|"},
        {"|H001|1|", "|H990|2|"}, {"|K001|1|", "|K990|2|"}, {"|1001|0|", "|1990|3|"},
    };
    // Zero is the index of the 0000 line, so 0001 must come after it. Each opening then has to
    // follow the closing of the block before, which fixes the order of the blocks. An absent line
    // gives -1 and fails the comparison.
    qsizetype anterior = 0;
    for (const QStringList& par : aberturasEFechamentos) {
        const qsizetype abre = linhas.indexOf(par[0]), fecha = linhas.indexOf(par[1]);
        EXPECT_GT(abre, anterior) << par[0].toStdString();
        EXPECT_GT(fecha, abre) << par[1].toStdString();
        anterior = fecha;
    }
    // The closing counts above add up to 5 + 2 + 2 + 2 + 6 + 2 + 2 + 2 + 3 = 26, so in a
    // contiguous file 9001 stands at index 26, right after the 1990 line.
    EXPECT_EQ(linhas.indexOf(QStringLiteral("|9001|0|")), anterior + 1);
    confereContagens(linhas);

    // The stamps are saved with the record and the file is in the period row.
    const Guardado g = guardado(9001);
    EXPECT_EQ(g.usuario, QStringLiteral("FISCAL"));
    // The format mirrors the to_char pattern in guardado. Text that does not parse gives an
    // invalid date, and an empty stamp is already reported by the user check before it.
    const QDateTime carimbo = QDateTime::fromString(g.data, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_TRUE(carimbo >= antes && carimbo <= depois) << g.data.toStdString();
    EXPECT_EQ(g.arquivoMd5, md5(bytes));
    EXPECT_EQ(ultimoUsuario, QStringLiteral("FISCAL"));
    EXPECT_TRUE(emEdicao);
}

// The window read the month closed; another session then reopened it, gave it another accountant,
// computed and closed it again. The file button stops with the reason (no generator, no stamp)
// and shows the month as stored; the next click makes the file from the database, and the row
// keeps the other session's closing: nothing of the window's old copy goes back.
TEST_F(Despacho, AFileOfAMonthAnotherSessionClosedAgainComesFromTheDatabase)
{
    insere({9001, 4, QDate(2026, 1, 1), QDate(2026, 1, 31)});
    // The first closing is set an hour back so that the later one has a different time for
    // certain. Closing times are kept in whole seconds, and two closings within the same second
    // would look the same.
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms set data_fechamento = data_fechamento - "
                                         "interval '1 hour', imposto_recolher = 0 where id_apuracao_icms = 9001"));
    abreLista(4);
    const QString caminho = pasta.filePath(QStringLiteral("EFD-01.txt"));
    int primeira = -1, segunda = -1;
    QString fechadoPor;
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet4);
        d.EdtSalvarEmEFD->setText(caminho);
        fiscaltest::adminExec(QStringLiteral(
            "update tresk_fis.apuracao_icms set nome_contador = 'MARIA CONTADORA', usuario_apuracao = 'CLERK1', "
            "data_apuracao = localtimestamp(0), usuario_fechamento = 'CLERK1', data_fechamento = localtimestamp(0), "
            "imposto_recolher = 728.77 where id_apuracao_icms = 9001"));
        {
            // This watcher has a scope of its own because no window is expected for it. Its timer
            // would keep polling, and if it lived on it would handle the window of the second
            // click as well.
            Vigia<TF_ExportacaoEFD318> vigia(gerar);
            d.findChild<QPushButton*>(QStringLiteral("SpeedButton10"))->click();
            primeira = vigia.vezes;
        }
        // The refusal arrives through `errors` and not through the recorded messages. The list is
        // emptied after this check so that the final one concerns the second click alone.
        EXPECT_EQ(errors, QStringList{QStringLiteral(
                              "Atenção! A apuração deste período foi alterada por outro usuário. A tela foi "
                              "atualizada com o período como está gravado. Por favor, verifique e tente novamente.")});
        EXPECT_EQ(guardado(9001).usuario, QString());
        // Read from the list's table before the second click, which shows that the refusal itself
        // reloaded the row.
        fechadoPor = lista->MainTable->fieldByName(QStringLiteral("USUARIO_FECHAMENTO")).asString();
        errors.clear();
        Vigia<TF_ExportacaoEFD318> vigia(gerar);
        d.findChild<QPushButton*>(QStringLiteral("SpeedButton10"))->click();
        segunda = vigia.vezes;
    });
    EXPECT_EQ(primeira, 0);
    EXPECT_EQ(fechadoPor, QStringLiteral("CLERK1"));
    EXPECT_EQ(segunda, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const QByteArray bytes = conteudo(caminho);
    EXPECT_TRUE(bytes.contains("\r\n|0100|MARIA CONTADORA|")) << bytes.left(600).toStdString();
    // concat_ws leaves out nulls, so an absent stamp or file shortens the text and the comparison
    // fails. The md5 test prints as t when the stored copy equals the file on disk.
    EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', nome_contador, usuario_fechamento, imposto_recolher, "
                                    "usuario_geracao_efd, md5(arquivo_efd_fiscal) = '%1') from tresk_fis.apuracao_icms "
                                    "where id_apuracao_icms = 9001")
                         .arg(md5(bytes))),
              QStringLiteral("MARIA CONTADORA|CLERK1|728.77|FISCAL|t"));
}

// The stamps and the stored file are the run's, committed when the file is made: neither they
// nor a change another session made to the row meanwhile are taken back by the window's copy,
// neither when the file is stamped nor when the window is saved afterwards.
TEST_F(Despacho, TheStampsStayWhateverTheWindowSavesAfter)
{
    insere({9001, 4, QDate(2026, 1, 1), QDate(2026, 1, 31)});
    abreLista(4);
    const QString caminho = pasta.filePath(QStringLiteral("EFD-01.txt"));
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet4);
        d.EdtSalvarEmEFD->setText(caminho);
        // Changes the row behind the open window, but leaves the accountant and the closing alone.
        // Here the click is expected to go through, unlike in the test before, where the month had
        // been closed again.
        fiscaltest::adminExec(QStringLiteral(
            "update tresk_fis.apuracao_icms set imposto_recolher = 728.77 where id_apuracao_icms = 9001"));
        Vigia<TF_ExportacaoEFD318> vigia(gerar);
        d.findChild<QPushButton*>(QStringLiteral("SpeedButton10"))->click();
        EXPECT_EQ(vigia.vezes, 1);
        EXPECT_EQ(guardado(9001).usuario, QStringLiteral("FISCAL")); // before the window is left
        // Saves the window, whose copy of imposto_recolher was read before the update. The final
        // check still expects 728.77 together with the stamp and the file, so saving must not
        // write that older copy back.
        d.B_Grava->click();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', imposto_recolher, usuario_geracao_efd, "
                                    "md5(arquivo_efd_fiscal) = '%1') from tresk_fis.apuracao_icms "
                                    "where id_apuracao_icms = 9001")
                         .arg(md5(conteudo(caminho)))),
              QStringLiteral("728.77|FISCAL|t"));
}

// Only a file the generator wrote during the click is stamped and stored.
TEST_F(Despacho, NothingIsStoredUnlessTheGeneratorWroteTheFileDuringTheClick)
{
    // The three periods stop at different points: 9002 gets as far as the generator window, 9003
    // belongs to the company without an exercise configuration, so its run is refused after the
    // button is pressed, and 9004 opens no window at all.
    insere({9002, 4, QDate(2026, 2, 1), QDate(2026, 2, 28)});
    insere({9003, 97, QDate(2026, 1, 1), QDate(2026, 1, 31)});
    insere({9004, 4, QDate(2008, 6, 1), QDate(2008, 6, 30)});                 // no layout code
    const QByteArray antigo = "|0000|ARQUIVO ANTIGO|\r\n";
    struct Caso {
        const char* nome;
        int empresa;
        int id;
        // A handler that does nothing leaves it to Vigia to close the window, which stands for a
        // user who cancels. The empty one, {}, is for the case where no window is expected.
        std::function<void(TF_ExportacaoEFD318*)> gerador;
        int janelas;
        QStringList mensagens;
        bool arquivoFica; // the old file is still there, unchanged
    } casos[] = {
        {"generator closed without generating", 4, 9002, [](TF_ExportacaoEFD318*) {}, 1, {}, true},
        {"generation refused: no exercise configuration",
         97,
         9003,
         gerar,
         1,
         {QStringLiteral(
              "Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! "),
          QStringLiteral("Erro ao tentar gerar o arquivo!")},
         true}, // a failed run leaves the older file as it was
        {"period without a layout code", 4, 9004, {}, 0, {}, true},
    };
    abreLista(4);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        escolheEmpresa(c.empresa);
        const QString caminho = pasta.filePath(QStringLiteral("%1.txt").arg(c.id));
        // An older file is put at the path first, so that a check for mere existence after the
        // click would be caught storing it. The path is then typed with blanks around it, which
        // must not change the outcome.
        grava(caminho, antigo);
        EXPECT_EQ(geraEFD(c.id, QStringLiteral(" ") + caminho + QStringLiteral(" "), c.gerador), c.janelas);
        EXPECT_EQ(rec.texts(), c.mensagens);
        if (c.arquivoFica)
            EXPECT_EQ(conteudo(caminho), antigo);
        else
            EXPECT_FALSE(QFile::exists(caminho));
        const Guardado g = guardado(c.id);
        EXPECT_EQ(g.usuario, QString());
        EXPECT_EQ(g.data, QString());
        EXPECT_EQ(g.arquivoMd5, QString());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A run that fails on a full disk leaves the older file at the path byte for byte and no other
// file beside it, and stores and stamps nothing; so does a file that something other than the
// run puts at the path while the generator window is open. The full disk is a 16 kB tmpfs that
// the older file fills.
TEST_F(Despacho, AFailedRunWithAnOlderFileAtThePathStoresAndStampsNothing)
{
    insere({9007, 4, QDate(2026, 4, 1), QDate(2026, 4, 30)});
    abreLista(4);
    const QByteArray antigo = "|0000|ARQUIVO ANTIGO|\r\n";

    const QString outro = pasta.filePath(QStringLiteral("EFD-04.txt"));
    grava(outro, antigo);
    // The handler writes to the path itself and never presses the generate button, so the file
    // changes during the click but not through the run. It must stay as written and must not be
    // stored.
    EXPECT_EQ(geraEFD(9007, outro, [&](TF_ExportacaoEFD318*) { grava(outro, "|0000|DE OUTRO PROGRAMA|\r\n"); }), 1);
    EXPECT_EQ(conteudo(outro), QByteArray("|0000|DE OUTRO PROGRAMA|\r\n"));
    EXPECT_EQ(guardado(9007).arquivoMd5, QString());
    EXPECT_EQ(guardado(9007).usuario, QString());

    // The small disk is mounted on a folder inside `pasta`. Mounting needs privileges, so where it
    // fails the test is marked as skipped, after the part above has already run.
    const QString disco = pasta.filePath(QStringLiteral("disco"));
    ASSERT_TRUE(QDir().mkpath(disco));
    const QByteArray nomeDisco = QFile::encodeName(disco);
    if (::mount("tmpfs", nomeDisco.constData(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // Unmounts when the test body ends, also after a failed ASSERT. That is before the fixture's
    // `pasta` is destroyed, which could not remove a folder that is still a mount point. `nome`
    // refers to nomeDisco, declared earlier and so still alive at that moment.
    struct Desmonta {
        const QByteArray& nome;
        ~Desmonta() { ::umount(nome.constData()); }
    } desmonta{nomeDisco};
    const QString caminho = disco + QStringLiteral("/EFD-04.txt");
    // The old record is 23 bytes long, so 16384 - 23 - 2 = 16359 filler bytes plus the final CR LF
    // make exactly 16384, the whole 16 kB of the disk. There is no room left for a second file
    // beside it.
    const QByteArray cheio = antigo + QByteArray(16384 - antigo.size() - 2, 'x') + "\r\n";
    grava(caminho, cheio);
    // grava does not report a short write, so the content is read back here; without a completely
    // full disk the rest of the test would prove nothing.
    ASSERT_EQ(conteudo(caminho), cheio) << "the older file fills the disk";
    EXPECT_EQ(geraEFD(9007, caminho, gerar), 1);
    EXPECT_TRUE(rec.texts().contains(QStringLiteral("Erro ao tentar gerar o arquivo!"))) << rec.texts().join(u'\n').toStdString();
    EXPECT_FALSE(rec.texts().contains(QStringLiteral("Processamento Concluído!")));
    // 28 is the Linux error number ENOSPC, no space left on the device.
    EXPECT_TRUE(errors.join(u'\n').contains(
        QStringLiteral("Erro de E/S 28 ao gravar o arquivo \"%1\": não há espaço livre no disco.").arg(caminho)))
        << errors.join(u'\n').toStdString();
    errors.clear();
    EXPECT_EQ(conteudo(caminho), cheio);
    // Hidden files are listed too, so a temporary file left behind by the failed run would show
    // up.
    EXPECT_EQ(QDir(disco).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("EFD-04.txt")});
    const Guardado g = guardado(9007);
    EXPECT_EQ(g.usuario, QString());
    EXPECT_EQ(g.data, QString());
    EXPECT_EQ(g.arquivoMd5, QString());
}

// A file already at the path that the generator writes again is the one stored, and a second
// generation replaces the stored copy.
TEST_F(Despacho, RegeneratingOverAnOldFileStoresTheNewOne)
{
    insere({9006, 4, QDate(2026, 3, 1), QDate(2026, 3, 31)});
    abreLista(4);
    const QString caminho = pasta.filePath(QStringLiteral("EFD-03.txt"));
    grava(caminho, "|0000|ARQUIVO ANTIGO|\r\n");
    // The generator writes at the path without its surrounding blanks: that file is stored.
    EXPECT_EQ(geraEFD(9006, QStringLiteral("  ") + caminho + QStringLiteral(" "), gerar), 1);
    const QByteArray primeiro = conteudo(caminho);
    EXPECT_TRUE(primeiro.startsWith("|0000|020|0|01032026|31032026|"));
    EXPECT_EQ(guardado(9006).arquivoMd5, md5(primeiro));

    // The second time the substitute file is asked for.
    EXPECT_EQ(geraEFD(9006, caminho,
                      [](TF_ExportacaoEFD318* w) {
                          // Index 1 selects the substitute file. It shows in the third field of
                          // record 0000, which goes from 0 in the first run to 1 in the second, so
                          // the two files differ and the stored digest has to change with them.
                          w->cxRadioGroup1->setItemIndex(1);
                          w->B_Imprime->click();
                      }),
              1);
    const QByteArray segundo = conteudo(caminho);
    EXPECT_TRUE(segundo.startsWith("|0000|020|1|01032026|31032026|"));
    EXPECT_EQ(guardado(9006).arquivoMd5, md5(segundo));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The checks before the generator, in their order, each with its message; none opens a window.
TEST_F(Despacho, ChecksBeforeTheGenerator)
{
    insere({9011, 4, QDate(2025, 6, 1), QDate(2025, 6, 30)}); // both kinds of inconsistency
    insere({9013, 4, QDate(2026, 4, 1), QDate(2026, 4, 30), false});
    insere({9014, 4, QDate(2026, 5, 1), QDate(2026, 5, 31)});
    insere({9015, 4, QDate(2013, 5, 1), QDate(2013, 5, 31)});                  // "007" without office
    insere({9016, 4, QDate(2013, 7, 1), QDate(2013, 7, 31), true, 0, "9150"}); // office e-mail blank
    // An e-mail made only of blanks must count as not filled in. The entity's id is the one given
    // to period 9016 as its accounting office.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, e_mail) "
        "values (9150, 9150, 'ESCRITORIO SEM EMAIL', 'J', '11.222.333/0001-81', 'SP', '   ')"));
    struct Caso {
        const char* nome;
        int id;
        QString caminho;
        std::vector<dialogs::Button> respostas;
        int janelas;
        QStringList mensagens;
        dialogs::Kind tipo;
    } casos[] = {
        {"typing and processing documents",
         9011,
         QStringLiteral("x.txt"),
         {},
         0,
         {QStringLiteral("Não é possível gerar o arquivo EFD. O período possui Notas \"Em Digitação\" e \"Em "
                         "Processamento\" ! Favor verificar as notas com problema, apurar e tentar novamente!")},
         dialogs::Kind::Information},
        {"open period",
         9013,
         QStringLiteral("x.txt"),
         {},
         0,
         {QStringLiteral("Atenção! Para gerar o Arquivo EFD é necessário que a Apuração ICMS para este período esteja "
                         "Fechada! Por favor, verifique! ")},
         dialogs::Kind::Information},
        {"no path",
         9014,
         QStringLiteral("   "),
         {},
         0,
         {QStringLiteral("Por favor especifique o arquivo antes de continuar.")},
         dialogs::Kind::Information},
        {"layout 007 without an accounting office",
         9015,
         QStringLiteral("x.txt"),
         {},
         0,
         {QStringLiteral(
             "Atenção! Na versão 007 do EFD é obrigatório informar o email do contador e por isso tem que "
             "ser preechido o campo \"Escritório Contabilidade\" na aba \"Parâmetros\"! Por favor, reabra a "
             "apuração e verifique! ")},
         dialogs::Kind::Information},
        {"layout 007, office e-mail of blanks",
         9016,
         QStringLiteral("x.txt"),
         {},
         0,
         {QStringLiteral("Atenção! Na versão 007 do EFD é obrigatório informar o email do contador! Por favor, "
                         "verifique o cadastro de entidade do contador informado nos Parâmetros! ")},
         dialogs::Kind::Information},
    };
    abreLista(4);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The blank path is passed on as it is, since it is what that case tests; joined to the
        // folder it would no longer be blank.
        const QString caminho = c.caminho.trimmed().isEmpty() ? c.caminho : pasta.filePath(c.caminho);
        int janelas = -1;
        altera(c.id, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            d.EdtSalvarEmEFD->setText(caminho);
            // Both the messages and the prepared answers are reset for each case. None of these
            // cases expects a question, so their answer lists are empty.
            rec.shown.clear();
            rec.answers = c.respostas;
            Vigia<TF_ExportacaoEFD318> vigia({});
            d.findChild<QPushButton*>(QStringLiteral("SpeedButton10"))->click();
            janelas = vigia.vezes;
        });
        EXPECT_EQ(janelas, c.janelas);
        EXPECT_EQ(rec.texts(), c.mensagens);
        // Guards the index: when no message was recorded the comparison above has already failed,
        // and shown[0] would read past the end.
        if (!rec.shown.empty()) {
            EXPECT_EQ(rec.shown[0].kind, c.tipo);
        }
        EXPECT_FALSE(QFile::exists(caminho));
        EXPECT_EQ(guardado(c.id).usuario, QString());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A month whose only inconsistent documents are contingency issues asks before it goes on.
TEST_F(Despacho, ContingencyDocumentsAskFirst)
{
    // June 2025 of company 4 without its other inconsistent documents: 4602 and 4603 are left.
    moveDocumentosInconsistentes(QStringLiteral("+"));
    insere({9012, 4, QDate(2025, 6, 1), QDate(2025, 6, 30)});
    const QString pergunta =
        QStringLiteral("Encontramos notas em Contingência no período não autorizadas! Deseja continuar? ");
    // Answering No must end the click without a window, and answering Yes must open exactly one.
    // In the second case the handler does nothing, so Vigia closes the window and no file is made.
    struct Caso {
        dialogs::Button resposta;
        int janelas;
    } casos[] = {{dialogs::No, 0}, {dialogs::Yes, 1}};
    abreLista(4);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        rec.answers = {c.resposta};
        EXPECT_EQ(geraEFD(9012, pasta.filePath(QStringLiteral("EFD-06.txt")), [](TF_ExportacaoEFD318*) {}), c.janelas);
        // An ASSERT, because the next two lines index the recorded message.
        ASSERT_EQ(rec.texts(), QStringList{pergunta});
        EXPECT_EQ(rec.shown[0].kind, dialogs::Kind::Confirmation);
        EXPECT_EQ(rec.shown[0].buttons, dialogs::Yes | dialogs::No);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Open production schedules stop a bloco K file of a period that has ended.
TEST_F(Despacho, OpenProductionOrdersStopABlocoKFile)
{
    // Using yesterday's month keeps period 9026 valid on any day. If today is 1 March, it runs
    // from 1 February to 1 March, so it always starts before today and still ends today.
    const QDate ontem = hoje.addDays(-1);
    insere({9021, 4, QDate(2025, 5, 1), QDate(2025, 5, 31), true, 1});
    insere({9022, 4, QDate(2025, 7, 1), QDate(2025, 7, 31), true, 1});
    insere({9023, 4, QDate(2025, 8, 1), QDate(2025, 8, 31), true, 1});
    insere({9024, 4, QDate(2025, 9, 1), QDate(2025, 9, 30), true, 1}); // only schedules that do not count
    insere({9025, 4, QDate(2025, 10, 1), QDate(2025, 10, 31), true, 0});
    insere({9026, 4, QDate(ontem.year(), ontem.month(), 1), hoje, true, 1}); // ends today
    // Lines of company 4 and of company 1 (another CNPJ).
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, "
        "dias_producao) values (901, 4, 'ABATE', 'A', 2), (902, 1, 'DESOSSA', 'D', 0)"));
    // Adds one schedule of a production line; by default it is open, with situation 'A' and no
    // closing date. The cases for September vary one thing each: the situation, the closing date
    // and the company of the line.
    auto programa = [](int id, int linha, const QDate& dia, const char* situacao = "A", bool fechada = false) {
        fiscaltest::adminExec(QStringLiteral("insert into tresk_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, "
                                             "data_programacao, operacao, situacao, data_fechamento) values (%1, %2, "
                                             "'%3', 'P', '%4', %5)")
                                  .arg(id)
                                  .arg(linha)
                                  .arg(dia.toString(Qt::ISODate), QLatin1String(situacao),
                                       fechada ? QStringLiteral("localtimestamp(0)") : QStringLiteral("null")));
    };
    programa(9100, 901, QDate(2025, 5, 20));
    // Ten schedules, 9200 to 9209, on 1 to 10 July. August gets eleven, 9300 to 9310, so the two
    // months lie on either side of the limit of the list.
    for (int i = 0; i < 10; ++i)
        programa(9200 + i, 901, QDate(2025, 7, 1 + i));
    for (int i = 0; i < 11; ++i)
        programa(9300 + i, 901, QDate(2025, 8, 1 + i));
    programa(9400, 901, QDate(2025, 9, 3), "C");
    programa(9401, 901, QDate(2025, 9, 4), "A", true);
    programa(9402, 902, QDate(2025, 9, 5));
    programa(9500, 901, QDate(2025, 10, 5));
    // One open schedule ten days before the period and one on its first day. The second would stop
    // the file if the period had ended; since it ends today, the generator is still expected to
    // open.
    programa(9600, 901, QDate(ontem.year(), ontem.month(), 1).addDays(-10));
    programa(9601, 901, QDate(ontem.year(), ontem.month(), 1));

    const QString ops = QStringLiteral("Atenção! Para gerar o Arquivo EFD com a opção \"Gera Bloco K\" ativo é "
                                       "necessário que as Ordens de Produção do Período da Apuração estejam Fechadas!")
                        + QChar(13) + QStringLiteral(" OPs: ");
    // The expected lists have ten entries each, written as id and date with a two-digit day, from
    // "9300-01/08/2025" to "9309-10/08/2025" for August. Schedule 9310 is left out of the message.
    // The ending " e mais ..." is expected as soon as ten are listed, so July has it as well.
    QStringList julho, agosto;
    for (int i = 0; i < 10; ++i) {
        julho << QStringLiteral("%1-%2/07/2025").arg(9200 + i).arg(1 + i, 2, 10, QLatin1Char('0'));
        agosto << QStringLiteral("%1-%2/08/2025").arg(9300 + i).arg(1 + i, 2, 10, QLatin1Char('0'));
    }
    struct Caso {
        const char* nome;
        int id;
        QStringList mensagens; // none: the generator opens
    } casos[] = {
        {"one open schedule", 9021, {ops + QStringLiteral("9100-20/05/2025")}},
        {"exactly ten", 9022, {ops + julho.join(QStringLiteral(", ")) + QStringLiteral(" e mais ...")}},
        {"eleven: the first ten", 9023, {ops + agosto.join(QStringLiteral(", ")) + QStringLiteral(" e mais ...")}},
        {"cancelled, closed and another company's", 9024, {}},
        {"period without bloco K", 9025, {}},
        {"period ending today", 9026, {}},
    };
    abreLista(4);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int janelas = geraEFD(c.id, pasta.filePath(QStringLiteral("ops.txt")), [](TF_ExportacaoEFD318*) {});
        // An empty list of messages stands for a period that passes the check: one window and no
        // text. The other cases must open none and give a message of kind Error.
        if (c.mensagens.isEmpty()) {
            EXPECT_EQ(janelas, 1);
            EXPECT_EQ(rec.texts(), QStringList());
        }
        else {
            EXPECT_EQ(janelas, 0);
            ASSERT_EQ(rec.texts(), c.mensagens);
            EXPECT_EQ(rec.shown[0].kind, dialogs::Kind::Error);
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The folder buttons propose the declaration's file name; the choice goes into the path field,
// cancelling leaves it alone.
TEST_F(Despacho, FolderButtonsProposeTheFileName)
{
    insere({9031, 4, QDate(2026, 3, 1), QDate(2026, 3, 31)});
    struct Caso {
        const char* botao;
        const char* campo;
        const char* nome;
    } casos[] = {
        {"b_diretorioEFD", "EdtSalvarEmEFD", "EFD-03.txt"},
        {"b_diretorioSintegra", "EdtSalvarEmSintegra", "Sintegra-03.txt"},
        {"b_diretorioGIA", "EdtSalvarEmGIA", "NOVAGIA-03.txt"},
        {"b_diretorioPGVAT", "EdtSalvarEmPGVAT", "PGVAT-03.txt"},
        {"b_diretorioDMA", "EdtSalvarEmDma", "ADMA.txt"},
        {"b_diretorioDIME", "EdtSalvarEmDIME", "DIME.txt"},
        {"b_DiretorioDIEF", "edtSalvarEmDIEF", "DIEF.txt"},
    };
    abreLista(4);
    altera(9031, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.botao);
            auto* campo = d.findChild<QLineEdit*>(QLatin1String(c.campo));
            auto* botao = d.findChild<QToolButton*>(QLatin1String(c.botao));
            ASSERT_TRUE(campo && botao);
            // A known text in the field makes both outcomes visible: it must survive a cancelled
            // dialog and be replaced by an accepted one.
            campo->setText(QStringLiteral("anterior"));
            QString proposto;
            QStringList filtros;
            {
                Vigia<QFileDialog> vigia([&](QFileDialog* f) {
                    // "fileNameEdit" is the object name of the name box in Qt's own file dialog,
                    // so this works with that dialog and not with one supplied by the system.
                    proposto = f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                    filtros = f->nameFilters();
                    f->reject();
                });
                botao->click();
                EXPECT_EQ(vigia.vezes, 1);
            }
            EXPECT_EQ(proposto, QLatin1String(c.nome));
            EXPECT_EQ(filtros.size(), 2);
            EXPECT_EQ(campo->text(), QStringLiteral("anterior"));
            {
                Vigia<QFileDialog> vigia([&](QFileDialog* f) {
                    // The folder is set first and the name typed afterwards, so that the accepted
                    // path is the proposed name inside the test's temporary folder.
                    f->setDirectory(pasta.path());
                    f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QLatin1String(c.nome));
                    // QFileDialog declares accept() protected, while it is public in QDialog. The
                    // call through the base is virtual, so the file dialog's own version still
                    // runs with its checks.
                    static_cast<QDialog*>(f)->accept();
                });
                botao->click();
            }
            EXPECT_EQ(campo->text(), pasta.filePath(QLatin1String(c.nome)));
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The save dialogs ask before a file that exists is replaced: "Não" leaves the path as it was.
TEST_F(Despacho, SaveDialogsAskBeforeReplacingAFile)
{
    insere({9031, 4, QDate(2026, 3, 1), QDate(2026, 3, 31)});
    // Hides the fixture's folder of the same name, so the folder with the existing file belongs to
    // this test alone.
    QTemporaryDir pasta;
    // A new name in a folder of its own: the dialog's list, read as it goes, has no file to
    // select in place of the name typed.
    QTemporaryDir vazia;
    grava(pasta.filePath(QStringLiteral("EFD-03.txt")), "arquivo de antes");
    const QString pergunta = QStringLiteral("Arquivo já existe. Deseja substituí-lo?");
    // The third case answers No although no question is expected: if one were asked after all, the
    // path would be refused and the case would fail. `dir` is a reference because a QTemporaryDir
    // cannot be copied.
    struct Caso {
        const char* nome;
        dialogs::Button resposta;
        bool pergunta;
        bool escolhido;
        const QTemporaryDir& dir;
    } casos[] = {
        {"EFD-03.txt", dialogs::No, true, false, pasta},
        {"EFD-03.txt", dialogs::Yes, true, true, pasta},
        {"EFD-03-novo.txt", dialogs::No, false, true, vazia},
    };
    abreLista(4);
    altera(9031, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        auto* campo = d.findChild<QLineEdit*>(QStringLiteral("EdtSalvarEmEFD"));
        auto* botao = d.findChild<QToolButton*>(QStringLiteral("b_diretorioEFD"));
        ASSERT_TRUE(campo && botao);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            campo->setText(QStringLiteral("anterior"));
            rec.shown.clear();
            rec.answers = {c.resposta};
            QString deNovo; // "Não" shows the dialog again with the name chosen
            {
                Vigia<QFileDialog> vigia([&](QFileDialog* f) {
                    // Registered before accept(), since after a "Não" the same dialog comes back
                    // and Vigia has stopped watching by then. The second showing is cancelled
                    // here, otherwise the click would never return.
                    fiscaltest::whenShownAgain(f, [&](QWidget* outra, int) {
                        deNovo = outra->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                        static_cast<QDialog*>(outra)->reject();
                    });
                    f->setDirectory(c.dir.path());
                    // Typed as the user would: selectFile leaves the edit alone once it has the focus.
                    f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QLatin1String(c.nome));
                    static_cast<QDialog*>(f)->accept();
                });
                botao->click();
            }
            EXPECT_EQ(rec.texts(), c.pergunta ? QStringList{pergunta} : QStringList());
            // Stays empty when the name was accepted at once. After a refusal it must hold the
            // same name, so the user does not have to type it again.
            EXPECT_EQ(deNovo, c.escolhido ? QString() : QString::fromLatin1(c.nome));
            EXPECT_EQ(campo->text(), c.escolhido ? c.dir.filePath(QLatin1String(c.nome)) : QStringLiteral("anterior"));
        }
    });
    // Even after "Sim" the old file keeps its content, because the dialog only chooses a path and
    // writes nothing.
    EXPECT_EQ(conteudo(pasta.filePath(QStringLiteral("EFD-03.txt"))), QByteArray("arquivo de antes"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// No files tab starts with another period's path (one click would overwrite that period's file):
// the PGVAT and DIEF paths stay while the same period is shown again, and go with another period.
// The save dialog opens in the home folder, then in the folder last chosen, in any tab and period.
TEST_F(Despacho, FilesTabsStartWithTheirOwnPeriodsPathAndTheLastFolder)
{
    insere({9031, 4, QDate(2026, 3, 1), QDate(2026, 3, 31)});
    insere({9032, 4, QDate(2026, 4, 1), QDate(2026, 4, 30)});
    // The order matters: the checks at the end use position 5 for PGVAT and position 6 for DIEF,
    // the two paths expected to stay when the same period is shown again.
    const char* campos[] = {"EdtSalvarEmEFD", "EdtSalvarEmSintegra", "EdtSalvarEmGIA", "EdtSalvarEmDma",
                            "EdtSalvarEmDIME", "EdtSalvarEmPGVAT", "edtSalvarEmDIEF"};
    auto caminhos = [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        QStringList l;
        for (const char* c : campos)
            l << d.findChild<QLineEdit*>(QLatin1String(c))->text();
        return l;
    };
    QStringList pastas;
    // The folder the dialog opens in; with `escolhe`, a file of that folder is chosen.
    auto abreDialogo = [&](TF_ApuracaoIcmsIPIDetalhe& d, const char* botao, const QString& escolhe = {}) {
        // Notes the starting folder first, then either cancels or picks a file. Cancelling must
        // not change the folder that the next dialog starts in.
        Vigia<QFileDialog> vigia([&](QFileDialog* f) {
            pastas << f->directory().absolutePath();
            if (escolhe.isEmpty())
                return f->reject();
            f->setDirectory(QFileInfo(escolhe).absolutePath());
            f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(escolhe).fileName());
            static_cast<QDialog*>(f)->accept();
        });
        d.findChild<QToolButton*>(QLatin1String(botao))->click();
    };
    QDir(pasta.path()).mkdir(QStringLiteral("marco"));
    const QString marco = pasta.filePath(QStringLiteral("marco"));
    abreLista(4);
    QStringList deMarco, marcoDeNovo, deAbril;
    altera(9031, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        // This dialog is cancelled, so the PGVAT one after it must open in the home folder again.
        // There a file in "marco" is chosen, and that folder is the one expected later, for
        // another button and another period.
        abreDialogo(d, "b_diretorioEFD");
        abreDialogo(d, "b_diretorioPGVAT", marco + QStringLiteral("/PGVAT-03.txt"));
        // Fills only the fields that are still empty, so the PGVAT path chosen in the dialog is
        // kept and every field has a value to lose.
        for (const char* c : campos)
            if (d.findChild<QLineEdit*>(QLatin1String(c))->text().isEmpty())
                d.findChild<QLineEdit*>(QLatin1String(c))->setText(marco + u'/' + QLatin1String(c) + QStringLiteral(".txt"));
        deMarco = caminhos(d);
    });
    altera(9031, [&](TF_ApuracaoIcmsIPIDetalhe& d) { marcoDeNovo = caminhos(d); });
    altera(9032, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        deAbril = caminhos(d);
        abreDialogo(d, "b_DiretorioDIEF");
    });
    EXPECT_EQ(pastas, (QStringList{QDir::homePath(), QDir::homePath(), marco}));
    EXPECT_EQ(deMarco.value(5), marco + QStringLiteral("/PGVAT-03.txt"));
    // After the same period is opened again the first five fields are empty and only PGVAT and
    // DIEF keep their paths; for April all seven have to be empty.
    EXPECT_EQ(marcoDeNovo, (QStringList{{}, {}, {}, {}, {}, deMarco.value(5), deMarco.value(6)}));
    EXPECT_EQ(deAbril, QStringList(7, QString()));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The Sintegra and GIA buttons check the period and the path before anything else.
TEST_F(Despacho, OtherDeclarationsCheckThePeriodAndThePath)
{
    insere({9041, 4, QDate(2026, 6, 1), QDate(2026, 6, 30), false});
    insere({9042, 4, QDate(2026, 7, 1), QDate(2026, 7, 31)});
    const QString caminhoDoArquivo = QStringLiteral("Por favor especifique o caminho do arquivo antes de continuar.");
    const QString arquivo = QStringLiteral("Por favor especifique o arquivo antes de continuar.");
    struct Caso {
        const char* botao;
        const char* campo;
        const char* nome;
        QString semCaminho;
    } casos[] = {
        {"SpeedButton12", "EdtSalvarEmSintegra", "SINTEGRA", caminhoDoArquivo},
        {"b_GerarArquivoGIA", "EdtSalvarEmGIA", "GIA", caminhoDoArquivo},
    };
    abreLista(4);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        const QString nome = QLatin1String(c.nome);
        QStringList aberto, semCaminho;
        // Opens the period, sets the path and clicks, and hands back only the texts of that click.
        // No Vigia is set, since both calls are meant to stop at a check before any window opens.
        auto clica = [&](int id, const QString& caminho, QStringList& textos) {
            altera(id, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
                d.findChild<QLineEdit*>(QLatin1String(c.campo))->setText(caminho);
                rec.shown.clear();
                d.findChild<QPushButton*>(QLatin1String(c.botao))->click();
                textos = rec.texts();
            });
        };
        // The open period gets a good path and the closed one a blank path, so each click can fail
        // just one check and its message tells which.
        clica(9041, QStringLiteral("x.txt"), aberto);
        clica(9042, QStringLiteral("  "), semCaminho);
        EXPECT_EQ(aberto,
                  QStringList{QStringLiteral("Atenção! Para gerar o Arquivo %1 é necessário que a Apuração ICMS "
                                             "para este período esteja Fechada! Por favor, verifique! ")
                                  .arg(nome)});
        EXPECT_EQ(semCaminho, QStringList{c.semCaminho});
    }
    // coalesce yields the first user that is not null, so the count is 0 only when none of these
    // declarations stamped either period.
    EXPECT_EQ(stored(QStringLiteral("select count(*) from tresk_fis.apuracao_icms where id_apuracao_icms in (9041, "
                                    "9042) and coalesce(usuario_geracao_sintegra, usuario_geracao_gia, "
                                    "usuario_geracao_dma, usuario_geracao_dime, usuario_geracao_pgvat, "
                                    "usuario_geracao_dief) is not null")),
              QStringLiteral("0"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The DMA button checks the period and the path like the others, writes the file without a
// window of its own and stamps the period; nothing of the file is stored.
TEST_F(Despacho, DmaWritesTheFileAndStampsThePeriod)
{
    insere({9043, 4, QDate(2025, 3, 1), QDate(2025, 3, 31), false});
    insere({9044, 4, QDate(2025, 4, 1), QDate(2025, 4, 30)});
    abreLista(4);
    const QString caminho = pasta.filePath(QStringLiteral("ADMA.txt"));
    // Used three times: on an open period, on a closed one with a blank path, and on the same
    // closed one with a good path. Only the last may write the file, so its existence is checked
    // after the first call.
    const auto clica = [&](int id, const QString& texto) {
        QStringList textos;
        altera(id, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            d.findChild<QLineEdit*>(QStringLiteral("EdtSalvarEmDma"))->setText(texto);
            rec.shown.clear();
            d.findChild<QPushButton*>(QStringLiteral("b_GerarArquivoDMA"))->click();
            textos = rec.texts();
        });
        return textos;
    };
    EXPECT_EQ(clica(9043, caminho),
              QStringList{QStringLiteral("Atenção! Para gerar o Arquivo DMA é necessário que a Apuração ICMS para este "
                                         "período esteja Fechada! Por favor, verifique! ")});
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_EQ(clica(9044, QStringLiteral(" ")),
              QStringList{QStringLiteral("Por favor especifique o arquivo antes de continuar.")});
    EXPECT_EQ(clica(9044, caminho), QStringList{QStringLiteral("Processamento Concluído!")});
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    ASSERT_GT(linhas.size(), 2);
    // Splitting at LF leaves an empty element after the final line end, so the last record is the
    // second from the end. Its CR is still attached, which startsWith does not mind.
    EXPECT_TRUE(linhas[linhas.size() - 2].startsWith("99")); // the last line ends the file with CR LF
    const QString onde = QStringLiteral(" from tresk_fis.apuracao_icms where id_apuracao_icms = 9044");
    EXPECT_EQ(stored(QStringLiteral("select usuario_geracao_dma") + onde), QStringLiteral("FISCAL"));
    EXPECT_FALSE(stored(QStringLiteral("select data_geracao_dma") + onde).isEmpty());
    // The period refused for being open must still be without a stamp.
    EXPECT_EQ(stored(QStringLiteral("select usuario_geracao_dma") + QStringLiteral(
                         " from tresk_fis.apuracao_icms where id_apuracao_icms = 9043")),
              QString());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The GIA of a São Paulo company is written at once, without its window; the period is stamped
// and keeps a copy of the file.
TEST_F(Despacho, GiaOfASaoPauloCompanyIsWrittenAtOnce)
{
    insere({9046, 4, QDate(2025, 3, 1), QDate(2025, 3, 31)});
    abreLista(4);
    const QString caminho = pasta.filePath(QStringLiteral("NOVAGIA-03.txt"));
    QStringList textos;
    altera(9046, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.findChild<QLineEdit*>(QStringLiteral("EdtSalvarEmGIA"))->setText(caminho);
        rec.shown.clear();
        d.findChild<QPushButton*>(QStringLiteral("b_GerarArquivoGIA"))->click();
        textos = rec.texts();
    });
    EXPECT_EQ(textos, QStringList{QStringLiteral("Processamento Concluído!")});
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("01")); // the Nova GIA's master record
    const QString onde = QStringLiteral(" from tresk_fis.apuracao_icms where id_apuracao_icms = 9046");
    EXPECT_EQ(stored(QStringLiteral("select usuario_geracao_gia") + onde), QStringLiteral("FISCAL"));
    // length() of the stored file is its size in bytes, so it is compared with the size of the
    // bytes read from disk, not with a number of characters.
    EXPECT_EQ(stored(QStringLiteral("select length(arquivo_gia)") + onde), QString::number(bytes.size()));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A company of a state without a GIA form of its own (Santa Catarina, Bahia) is refused by name:
// no file, no stamp, no copy stored.
TEST_F(Despacho, GiaOfAStateWithoutAGiaFormIsRefused)
{
    struct Caso {
        int empresa, id;
        const char* uf;
    } casos[] = {{21, 2101, "SC"}, {22, 2201, "BA"}};
    // The user must have access to both companies for the list to open on them. The conflict
    // clause allows for access that is already there.
    fiscaltest::adminExec(QStringLiteral("insert into tresk.usuario_empresa (usuario, codigo_empresa) values "
                                         "('FISCAL', 21), ('FISCAL', 22) on conflict do nothing"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.uf);
        // The list of the previous company is deleted first, so that abreLista opens a new one and
        // altera works on the right company.
        delete lista.data();
        abreLista(c.empresa);
        const QString caminho = pasta.filePath(QStringLiteral("GIA-%1.txt").arg(c.id));
        QStringList textos;
        altera(c.id, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            d.findChild<QLineEdit*>(QStringLiteral("EdtSalvarEmGIA"))->setText(caminho);
            rec.shown.clear();
            Vigia<fiscal::TF_ExportacaoNovaGIA> janela({}); // a window that opened would be closed, not waited on
            d.findChild<QPushButton*>(QStringLiteral("b_GerarArquivoGIA"))->click();
            textos = rec.texts();
            EXPECT_EQ(janela.vezes, 0);
        });
        EXPECT_EQ(textos, QStringList{QStringLiteral("Atenção! Não há Arquivo GIA para empresas do estado %1: o "
                                                     "arquivo é gerado somente para SP, MS e MT. Por favor, "
                                                     "verifique! ")
                                          .arg(QLatin1String(c.uf))});
        EXPECT_FALSE(QFile::exists(caminho));
        // Joins the user and the size into one text: "0" means neither is there. A stamp alone
        // would give "FISCAL0", and a stored copy of 120 bytes "120".
        EXPECT_EQ(stored(QStringLiteral("select coalesce(usuario_geracao_gia, '') || coalesce(length(arquivo_gia), 0) "
                                        "from tresk_fis.apuracao_icms where id_apuracao_icms = %1")
                             .arg(c.id)),
                  QStringLiteral("0"));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Sintegra, DIME, PGVAT and DIEF open their windows modally on the period; a window closed without
// generating leaves the period unstamped.
TEST_F(Despacho, DimePgvatAndDiefOpenTheirWindows)
{
    insere({9045, 4, QDate(2025, 5, 1), QDate(2025, 5, 31)});
    abreLista(4);
    struct Caso {
        const char* botao;
        const char* campo;
        const char* janela;
    } casos[] = {{"SpeedButton12", "EdtSalvarEmSintegra", "F_ExportacaoSintegra"},
                 {"b_GerarArquivoDIME", "EdtSalvarEmDIME", "F_ExportacaoDIME"},
                 {"b_GerarArquivoPGVAT", "EdtSalvarEmPGVAT", "F_ExportacaoPGVAT"},
                 {"b_GerarArquivoDIEF", "edtSalvarEmDIEF", "F_ExportacaoDIEF"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        QString aberta;
        altera(9045, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            d.findChild<QLineEdit*>(QLatin1String(c.campo))->setText(pasta.filePath(QStringLiteral("x.txt")));
            // Set before the click for the same reason as Vigia. It takes any kind of modal
            // window, as the four classes differ, and the window is recognised by its object name.
            janelastest::quandoModal([&](QWidget* w) { aberta = w->objectName(); });
            d.findChild<QPushButton*>(QLatin1String(c.botao))->click();
        });
        EXPECT_EQ(aberta, QLatin1String(c.janela));
    }
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("x.txt"))));
    EXPECT_EQ(stored(QStringLiteral("select count(*) from tresk_fis.apuracao_icms where id_apuracao_icms = 9045 and "
                                    "coalesce(usuario_geracao_sintegra, usuario_geracao_dime, usuario_geracao_pgvat, "
                                    "usuario_geracao_dief) is not null")),
              QStringLiteral("0"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// One row per layout code "002" to "021", each with its window, nothing for other codes.
// Layout "008" (periods of 2014): the account chosen in the generator window replaces the
// period's when the file is produced; a window closed without a file leaves the period's.
TEST_F(Despacho, Layout008TakesTheGeneratorsAccount)
{
    insere({9031, 1, QDate(2014, 1, 1), QDate(2014, 1, 31)});
    insere({9032, 1, QDate(2014, 2, 1), QDate(2014, 2, 28)});
    // 7501 is the internal id of the account that the window shows as code 1141; code 1142
    // resolves to 7502. The test compares codes in the window and ids in the database.
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_fis.apuracao_icms set codigo_conta_contabil = 7501 where id_apuracao_icms in (9031, 9032)"));
    abreLista(1);
    auto gera = [&](int id, const QString& caminho, bool gerar) {
        QString contaNaJanela;
        int abertas = -1;
        altera(id, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("VERSAO_EFD")).asString(), QStringLiteral("008"));
            d.PageControl1->setCurrentWidget(d.TabSheet4);
            d.EdtSalvarEmEFD->setText(caminho);
            rec.shown.clear();
            Vigia<fiscal::TF_ExportacaoEFD213> vigia([&](fiscal::TF_ExportacaoEFD213* w) {
                // Read before it is overwritten, since this value is what shows that the period's
                // own account was passed to the window.
                contaNaJanela = w->DBEdtConta->text(); // the period's account comes in
                w->DBEdtConta->setText(QStringLiteral("1142"));
                // Setting the text in code does not move the focus, so the handler that turns the
                // typed code into an id is called directly. The next line confirms the result
                // before anything is generated.
                w->DBEdtContaExit();
                EXPECT_EQ(w->getContaContabil().toInt(), 7502);
                // In the second run the account has been changed in the window but the button is
                // not pressed. Vigia closes the window, and the period must keep its 7501.
                if (gerar)
                    w->B_Imprime->click();
            });
            d.findChild<QPushButton*>(QStringLiteral("SpeedButton10"))->click();
            abertas = vigia.vezes;
        });
        EXPECT_EQ(abertas, 1);
        return contaNaJanela;
    };
    const QString caminho = pasta.filePath(QStringLiteral("EFD-01.txt"));
    EXPECT_EQ(gera(9031, caminho, true), QStringLiteral("1141"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_TRUE(QFile::exists(caminho));
    EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', codigo_conta_contabil, usuario_geracao_efd, "
                                    "md5(arquivo_efd_fiscal) = '%1') from tresk_fis.apuracao_icms "
                                    "where id_apuracao_icms = 9031")
                         .arg(md5(conteudo(caminho)))),
              QStringLiteral("7502|FISCAL|t"));
    EXPECT_EQ(gera(9032, pasta.filePath(QStringLiteral("EFD-02.txt")), false), QStringLiteral("1141"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // The '-' takes the place of a null user, which concat_ws would otherwise drop without a
    // trace.
    EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', codigo_conta_contabil, coalesce(usuario_geracao_efd, '-')) "
                                    "from tresk_fis.apuracao_icms where id_apuracao_icms = 9032")),
              QStringLiteral("7501|-"));
}

// The months around the layout changes, December 2025 to January 2027: each period opens the
// window of the layout of its start, which declares that layout in record 0000.
TEST_F(Despacho, EachPeriodOpensTheWindowOfItsLayout)
{
    struct Caso {
        int id;
        QDate inicio, fim;
        const char* classe;
        const char* titulo;
        const char* inicioDoArquivo;
    } casos[] = {
        {9041, QDate(2025, 12, 1), QDate(2025, 12, 31), "fiscal::TF_ExportacaoEFD318",
         "Escrituração Fiscal Digital - V. 3.1.6", "|0000|019|0|01122025|31122025|"},
        {9042, QDate(2026, 1, 1), QDate(2026, 1, 31), "fiscal::TF_ExportacaoEFD322",
         "Escrituração Fiscal Digital - V. 3.2.2", "|0000|020|0|01012026|31012026|"},
        {9043, QDate(2026, 12, 1), QDate(2026, 12, 31), "fiscal::TF_ExportacaoEFD322",
         "Escrituração Fiscal Digital - V. 3.2.2", "|0000|020|0|01122026|31122026|"},
        {9044, QDate(2027, 1, 1), QDate(2027, 1, 31), "fiscal::TF_ExportacaoEFD324",
         "Escrituração Fiscal Digital - V. 3.2.4", "|0000|021|0|01012027|31012027|"},
    };
    // All four periods are stored before the list is opened, so that it has them from the start.
    for (const Caso& c : casos)
        insere({c.id, 4, c.inicio, c.fim});
    abreLista(4);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const QString caminho = pasta.filePath(QStringLiteral("EFD-%1.txt").arg(c.id));
        QString classe, titulo;
        EXPECT_EQ(geraEFD(c.id, caminho,
                          [&](TF_ExportacaoEFD318* w) {
                              // The meta-object gives the class the window really has, although
                              // `w` is typed as the 318 base. The text includes the namespace, as
                              // the expected names do.
                              classe = QString::fromLatin1(w->metaObject()->className());
                              titulo = w->windowTitle();
                              gerar(w);
                          }),
                  1);
        EXPECT_EQ(classe, QLatin1String(c.classe));
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
        // Layout and period are checked together at the start of the file: December 2025 must give
        // 019, both ends of 2026 give 020 and January 2027 gives 021.
        EXPECT_TRUE(conteudo(caminho).startsWith(c.inicioDoArquivo)) << conteudo(caminho).left(60).toStdString();
    }
    EXPECT_EQ(fiscal::F_ExportacaoEFD322, nullptr);
    EXPECT_EQ(fiscal::F_ExportacaoEFD324, nullptr);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A plain TEST without the Despacho fixture: it only reads the table of layouts and needs neither
// windows nor database rows.
TEST(TabelaDespachoEFD, OneRowPerLayoutCode)
{
    const auto& tabela = fiscal::tabelaJanelasEFD();
    ASSERT_EQ(tabela.size(), 20u);
    // The index plus 2, padded to three digits, is the expected code: row 0 is "002" and row 19 is
    // "021". This also fixes the order of the rows and rules out gaps and duplicates.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(tabela[i].versao, QStringLiteral("%1").arg(i + 2, 3, 10, QLatin1Char('0')));
    for (const auto& [codigo, classe] : {std::pair{"019", "TF_ExportacaoEFD318"}, std::pair{"020", "TF_ExportacaoEFD322"},
                                         std::pair{"021", "TF_ExportacaoEFD324"}}) {
        // An ASSERT, because the next line dereferences the result.
        ASSERT_NE(fiscal::janelaEFD(QLatin1String(codigo)), nullptr) << codigo;
        EXPECT_EQ(fiscal::janelaEFD(QLatin1String(codigo))->classe, QLatin1String(classe));
    }
    for (const char* comJanela : {"002", "003", "004", "005", "006", "007", "008", "009", "010", "011", "012", "013", "014",
                                  "015", "016", "017", "018", "019", "020", "021"})
        EXPECT_TRUE(static_cast<bool>(fiscal::janelaEFD(QLatin1String(comJanela))->abre)) << comJanela;
    // Codes are matched exactly: "19" without its leading zero and "021 " with a blank after it
    // find nothing, nor do the neighbours just outside the range.
    for (const char* outro : {"", "001", "022", "19", "021 "})
        EXPECT_EQ(fiscal::janelaEFD(QLatin1String(outro)), nullptr) << outro;
}

// The first generation's windows ("002" to "004") are plain forms owned by the detail window; the
// later ones belong to the application object.
TEST_F(Despacho, TheFirstGenerationsWindowsAreOwnedByTheDetailWindow)
{
    QWidget detalhe;
    struct Caso {
        const char* versao;
        const char* classe;
        bool doDetalhe;
    } casos[] = {{"002", "fiscal::TF_ExportacaoEFD202", true},
                 {"003", "fiscal::TF_ExportacaoEFD", true},
                 {"004", "fiscal::TF_ExportacaoEFD203", true},
                 {"005", "fiscal::TF_ExportacaoEFD204B", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.versao);
        // Calls the table's function directly, without the detail window or a stored period; a
        // bare widget takes the place of the owner.
        fiscal::ArgumentosEFD a;
        a.codigoEmpresa = 4;
        a.idApuracaoIcms = 9001;
        a.dataInicial = QDate(2010, 3, 1);
        a.dataFinal = QDate(2010, 3, 31);
        a.caminhoArquivo = pasta.filePath(QStringLiteral("EFD.txt"));
        a.dono = &detalhe;
        QString classe;
        // A value that is neither null nor a real widget, used only for comparison and never
        // dereferenced. If the hook did not run, the expectation of nullptr for "005" would fail
        // instead of passing unnoticed.
        QWidget* dono = reinterpret_cast<QWidget*>(1);
        fiscaltest::whenNextModalShown([&](QWidget* w) {
            classe = QString::fromLatin1(w->metaObject()->className());
            dono = w->parentWidget();
        });
        fiscal::janelaEFD(QLatin1String(c.versao))->abre(a);
        EXPECT_EQ(classe, QLatin1String(c.classe));
        EXPECT_EQ(dono, c.doDetalhe ? &detalhe : nullptr);
    }
    // The windows owned by `detalhe` would stay its children until it is destroyed, so an empty
    // list shows that each was deleted once its call returned.
    EXPECT_TRUE(detalhe.findChildren<QDialog*>().isEmpty()); // released after the click
}

} // namespace
