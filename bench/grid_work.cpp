#include "grid_work.h"
#include "window.h"

#include "DataModule.h"
#include "ModuleApplication.h"
#include "apportionment/ApuracaoIcmsIPI.h"
#include "apportionment/ApuracaoIcmsIPIDetalhe.h"
#include "apportionment/ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumido.h"
#include "SqlCatalog.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "forms/GridExport.h"
#include "grid/DataSetModel.h"
#include "grid/DbGrid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace bench {

namespace {

using Detalhe = fiscal::TF_ApuracaoIcmsIPIDetalhe;
using Alteracao = fiscal::TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito;

double picoMegabytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The lines that close the report, also when the watchdog ends the run.
void imprimeFecho(const GridWorkOptions& o, double maisLenta)
{
    std::printf("peak resident memory: %.1f MB\n", picoMegabytes());
    std::printf("raw COPY of the items: %lld rows in %.2f s (run / raw COPY = %.2f)\n",
                static_cast<long long>(o.copyRows), o.copySeconds, o.copySeconds > 0 ? maisLenta / o.copySeconds : 0.0);
    std::fflush(stdout);
}

// Times one action at a time. Past the limit it cancels the connection's statement every half
// second (an action in the client's own loop stops at its next statement); two minutes after
// that it reports the action as stuck and ends the process.
class Vigia {
public:
    Vigia(PGconn* host, const GridWorkOptions& o) : m_cancel(PQgetCancel(host)), m_o(o)
    {
        m_thread = std::thread([this] { roda(); });
    }
    ~Vigia()
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_fim = true;
        }
        m_cv.notify_all();
        m_thread.join();
        if (m_cancel)
            PQfreeCancel(m_cancel);
    }
    void comeca(const std::string& nome)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_nome = nome;
        m_parada = false;
        m_ativo = true;
        m_inicio = Relogio::now();
    }
    // The seconds since comeca; *parada when the watchdog cancelled the action.
    double termina(bool* parada)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_ativo = false;
        *parada = m_parada;
        return segundos();
    }
    double maisLenta = 0; // of the actions but the export, for the COPY line

private:
    using Relogio = std::chrono::steady_clock;
    double segundos() const { return std::chrono::duration<double>(Relogio::now() - m_inicio).count(); }
    void roda()
    {
        std::unique_lock<std::mutex> l(m_mutex);
        while (!m_fim) {
            m_cv.wait_for(l, std::chrono::milliseconds(500));
            if (m_fim || !m_ativo || segundos() < m_o.actionTimeout)
                continue;
            m_parada = true;
            if (segundos() > m_o.actionTimeout + 120) {
                std::printf("grid %s: > %.0f s (stopped; it did not return 120 s after its statements were cancelled)\n",
                            m_nome.c_str(), m_o.actionTimeout);
                imprimeFecho(m_o, std::max(maisLenta, segundos()));
                _exit(3);
            }
            char erro[256];
            if (m_cancel)
                PQcancel(m_cancel, erro, sizeof erro);
        }
    }

    PGcancel* m_cancel;
    const GridWorkOptions& m_o;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::thread m_thread;
    std::string m_nome;
    Relogio::time_point m_inicio;
    bool m_ativo = false, m_parada = false, m_fim = false;
};

// What the grid shows once an action is done: the events it posted handled, its rows on screen
// and its footer painted.
int mostra(grid::DbGrid* g)
{
    QCoreApplication::processEvents();
    g->view()->viewport()->repaint();
    g->update();
    QCoreApplication::processEvents();
    for (int c = 0; c < g->columnCount(); ++c)
        (void)g->footerText(c);
    return g->rowCount();
}

QToolButton* botao(QWidget& w, const char* nome)
{
    auto* b = w.findChild<QToolButton*>(QLatin1String(nome));
    if (!b)
        throw std::runtime_error(std::string("the window has no button ") + nome);
    return b;
}

int coluna(grid::DbGrid* g, const char* campo)
{
    const int c = g->findColumn(QLatin1String(campo));
    if (c < 0)
        throw std::runtime_error(std::string("the exit grid has no column ") + campo);
    return c;
}

// A click on a column's title, where the clerk clicks it (below the band captions).
void clicaTitulo(grid::DbGrid* g, int c)
{
    QHeaderView* h = g->view()->horizontalHeader();
    g->view()->horizontalScrollBar()->setValue(h->sectionPosition(c));
    QCoreApplication::processEvents();
    const QPoint onde(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() - 4);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, onde);
}

// The grid's numbers as shown ("2.896,50").
double numeroMostrado(const QString& texto)
{
    QString t = texto.trimmed();
    t.remove(u'.').replace(u',', u'.');
    return t.toDouble();
}

// Whether the first rows shown are in the order of the column, either way.
bool ordenado(grid::DbGrid* g, int c)
{
    const int n = std::min(g->rowCount(), 50);
    int subidas = 0, descidas = 0;
    for (int r = 1; r < n; ++r) {
        const double a = numeroMostrado(g->cellText(r - 1, c)), b = numeroMostrado(g->cellText(r, c));
        subidas += b > a;
        descidas += b < a;
    }
    return n > 1 && (subidas == 0 || descidas == 0);
}

qint64 conta(PGconn* owner, const char* sql)
{
    PGresult* r = PQexec(owner, sql);
    qint64 n = -1;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1)
        n = QByteArray(PQgetvalue(r, 0, 0)).toLongLong();
    PQclear(r);
    return n;
}

void zeraPerfil(const GridWorkOptions& o)
{
    if (o.statements)
        PQclear(PQexec(o.statements, "select pg_stat_statements_reset()"));
}

// The slowest statements since the statistics were reset, as lines; the statistics reset again.
std::string perfil(const GridWorkOptions& o)
{
    if (!o.statements)
        return {};
    std::string out;
    const char* values[1] = {o.database.constData()};
    PGresult* r = PQexecParams(o.statements,
                               "select round((sum(total_exec_time) / 1000)::numeric, 2), sum(calls), sum(rows), "
                               "left(regexp_replace(regexp_replace(query, '--[^\\n]*', '', 'g'), '\\s+', ' ', 'g'), 200) "
                               "from pg_stat_statements s join pg_database d on d.oid = s.dbid "
                               "where d.datname = $1 and s.toplevel group by query "
                               "order by sum(total_exec_time) desc limit 4",
                               1, nullptr, values, nullptr, nullptr, 0);
    if (PQresultStatus(r) == PGRES_TUPLES_OK)
        for (int i = 0; i < PQntuples(r); ++i) {
            char linha[512];
            std::snprintf(linha, sizeof linha, "    %8s s %6s calls %9s rows  %s\n", PQgetvalue(r, i, 0),
                          PQgetvalue(r, i, 1), PQgetvalue(r, i, 2), PQgetvalue(r, i, 3));
            out += linha;
        }
    PQclear(r);
    zeraPerfil(o);
    return out;
}

// The month's exit items whose check flag is set (the synthetic month's documents, or every
// company 4 exit of the period).
constexpr const char* kConferidas =
    "select count(*) from tresk_nfe.item_nota i join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = i.id_nota_fiscal "
    "join tresk_fis.apuracao_icms a on a.codigo_empresa = n.codigo_empresa and n.data_emissao between a.data_inicial "
    "and a.data_final where a.id_apuracao_icms = %1 and n.tipo_documento = 1 and i.conferido_icms = 1";
// ---- The marks: the clerk's session's own, read through the grid's statement of its rows --

// The rows a grid's query shows marked, of the items `ids` ("{1,2}") when given.
qint64 marcadasMostradas(db::Query* q, const QByteArray& ids = {})
{
    std::vector<db::Bound> valores;
    QString sql = QStringLiteral("select count(*) from (") + q->shownRowsSql(valores)
                  + QStringLiteral("\n) s where s.selecionado = 1");
    if (!ids.isEmpty()) {
        db::Bound b;
        b.data = ids;
        valores.push_back(b);
        sql += QStringLiteral(" and s.id_item_nota = any($%1::numeric[])").arg(valores.size());
    }
    return fiscal::database().execPositional(sql, valores).text(0, 0).toLongLong();
}

// The items of the rows a grid's query shows marked, as an array's text.
QByteArray itensMarcados(db::Query* q)
{
    std::vector<db::Bound> valores;
    const QString sql = QStringLiteral("select '{' || coalesce(string_agg(s.id_item_nota::text, ','), '') || '}' from (")
                        + q->shownRowsSql(valores) + QStringLiteral("\n) s where s.selecionado = 1");
    return fiscal::database().execPositional(sql, valores).text(0, 0).toUtf8();
}

// Of the items `ids`, those whose check flag is set.
qint64 conferidasDe(PGconn* owner, const QByteArray& ids)
{
    const char* v[1] = {ids.constData()};
    PGresult* r = PQexecParams(owner, "select count(*) from tresk_nfe.item_nota where id_item_nota = any($1::numeric[]) "
                                      "and conferido_icms = 1",
                               1, nullptr, v, nullptr, nullptr, 0);
    const qint64 n = PQresultStatus(r) == PGRES_TUPLES_OK ? QByteArray(PQgetvalue(r, 0, 0)).toLongLong() : -1;
    PQclear(r);
    return n;
}

// Another clerk's "Marcar todas" over the month's first 1 000 exit items, in a session of its
// own (`outra`): its marks, and the items' check flags with their stamps. The items, as an
// array's text.
QByteArray outraSessaoMarca(PGconn* outra, int idApuracao)
{
    PQclear(PQexec(outra, fiscal::sqlText(QStringLiteral("apportionment/MarcasDaSessao.sql")).toUtf8().constData()));
    const QByteArray id = QByteArray::number(idApuracao);
    const char* v[1] = {id.constData()};
    PGresult* r = PQexecParams(
        outra,
        "with ids as (select i.id_item_nota from tresk_nfe.item_nota i "
        "join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = i.id_nota_fiscal "
        "join tresk_fis.apuracao_icms a on a.codigo_empresa = n.codigo_empresa "
        "and n.data_emissao between a.data_inicial and a.data_final "
        "where a.id_apuracao_icms = $1::numeric and n.tipo_documento = 1 order by i.id_item_nota limit 1000), "
        "marca as (insert into pg_temp.fiscal_marcas (tipo, id_item_nota) select 'S', id_item_nota from ids "
        "on conflict do nothing) "
        "update tresk_nfe.item_nota i set conferido_icms = 1, usuario_conferido_icms = upper(session_user), "
        "data_conferido_icms = localtimestamp(0) from ids where i.id_item_nota = ids.id_item_nota "
        "returning i.id_item_nota",
        1, nullptr, v, nullptr, nullptr, 0);
    QByteArray ids = "{";
    if (PQresultStatus(r) == PGRES_TUPLES_OK)
        for (int i = 0; i < PQntuples(r); ++i)
            ids += (i ? "," : "") + QByteArray(PQgetvalue(r, i, 0));
    else
        std::fprintf(stderr, "the other session's marks: %s", PQerrorMessage(outra));
    PQclear(r);
    return ids + '}';
}

constexpr const char* kCodigo = "SP10000009";
constexpr const char* kComCodigo = "select count(*) from tresk_nfe.item_nota where cod_ajuste_credito_presumido = 'SP10000009'";

class Trabalho {
public:
    Trabalho(PGconn* host, PGconn* owner, const GridWorkOptions& o, const dialogs::RecordingService& respostas)
        : m_owner(owner), m_o(o), m_respostas(respostas), m_vigia(host, o)
    {
    }

    // Runs f as the action `nome`; prints its line unless `nome` is empty (untimed work, still
    // watched). `detalhe` says what the grid shows after it.
    void acao(const char* nome, const std::function<void()>& f, const std::function<QString()>& detalhe = {})
    {
        const std::string rotulo = *nome ? nome : "(untimed step)";
        const qsizetype erros = m_erros.size();
        const size_t dialogos = m_respostas.shown.size();
        if (*nome)
            zeraPerfil(m_o);
        m_vigia.comeca(rotulo);
        try {
            f();
        } catch (const std::exception& e) {
            m_erros << QString::fromUtf8(e.what());
        }
        bool parada = false;
        const double s = m_vigia.termina(&parada);
        // Past the limit, but no cancelled statement reached the clerk: the action ran to its end.
        m_inteira = m_erros.size() == erros && m_respostas.shown.size() == dialogos;
        fecha(nome, s, parada, detalhe);
    }
    // An action whose clock stops elsewhere (the window opened again).
    void comeca(const char* nome)
    {
        zeraPerfil(m_o);
        m_errosAntes = m_erros.size();
        m_dialogosAntes = m_respostas.shown.size();
        m_vigia.comeca(nome);
    }
    void fecha(const char* nome, double s, bool parada, const std::function<QString()>& detalhe)
    {
        if (parada && fiscal::database().inTransaction())
            fiscal::database().rollback();
        // The action's statements, before the bench's own counts.
        const std::string estatisticas = *nome ? perfil(m_o) : std::string();
        const QString mais = detalhe ? detalhe() : QString();
        if (*nome) {
            if (std::string(nome).rfind("export", 0) != 0) // neither export
                m_vigia.maisLenta = std::max(m_vigia.maisLenta, s);
            if (parada)
                std::printf("grid %s: > %.0f s (%s %.1f s%s%s)\n", nome, m_o.actionTimeout,
                            m_inteira ? "past the limit, done in" : "stopped after", s, mais.isEmpty() ? "" : "; ",
                            mais.toUtf8().constData());
            else
                std::printf("grid %s: %.2f s (%.2f of the raw COPY%s%s)\n", nome, s,
                            m_o.copySeconds > 0 ? s / m_o.copySeconds : 0.0, mais.isEmpty() ? "" : "; ",
                            mais.toUtf8().constData());
        } else if (parada) {
            std::printf("  (an untimed step was stopped after %.1f s%s%s)\n", s, mais.isEmpty() ? "" : ": ",
                        mais.toUtf8().constData());
        }
        std::fputs(estatisticas.c_str(), stdout);
        std::fflush(stdout);
    }
    bool parada(double* s)
    {
        bool p = false;
        *s = m_vigia.termina(&p);
        m_inteira = m_erros.size() == m_errosAntes && m_respostas.shown.size() == m_dialogosAntes;
        return p;
    }
    qint64 conferidas() const
    {
        return conta(m_owner, QString::fromLatin1(kConferidas).arg(m_o.idApuracao).toUtf8().constData());
    }
    qint64 comCodigo() const { return conta(m_owner, kComCodigo); }
    PGconn* dono() const { return m_owner; }
    void erro(const QString& e) { m_erros << e; }
    void fim(const QStringList& dialogos)
    {
        imprimeFecho(m_o, m_vigia.maisLenta);
        QStringList vistos;
        for (const QString& t : dialogos)
            if (!vistos.contains(t))
                vistos << t;
        std::printf("dialogs: %s\n", vistos.join(QStringLiteral(" / ")).left(2000).toUtf8().constData());
        QStringList erros;
        for (const QString& e : m_erros)
            if (!erros.contains(e))
                erros << e;
        for (const QString& e : erros.mid(0, 10))
            std::printf("error: %s\n", e.left(500).toUtf8().constData());
        std::fflush(stdout);
    }

private:
    PGconn* m_owner;
    const GridWorkOptions& m_o;
    const dialogs::RecordingService& m_respostas;
    Vigia m_vigia;
    QStringList m_erros;
    bool m_inteira = true;
    qsizetype m_errosAntes = 0;
    size_t m_dialogosAntes = 0;
};

// The value list of the column's filter, then its value, as the clerk picks it in the header's
// menu (the value set directly when the menu does not offer it).
void filtraPorValor(grid::DbGrid* g, int c, const QString& valor)
{
    std::unique_ptr<QMenu> menu(g->filterMenu(c));
    if (auto* lista = menu->findChild<QListWidget*>(QStringLiteral("filterValues")))
        for (QListWidgetItem* i : lista->findItems(valor, Qt::MatchExactly)) {
            lista->setCurrentItem(i);
            QTest::keyClick(lista, Qt::Key_Return);
            return;
        }
    g->setFilter(c, {valor});
}

// The first 200 documents the grid shows, by number: with the model 01 filter, 1 000 items.
QStringList documentosMostrados(grid::DbGrid* g)
{
    const int c = coluna(g, "DOCUMENTO");
    QStringList out;
    QSet<QString> vistos;
    for (int r = 0; r < g->rowCount() && out.size() < 200; ++r) {
        const QString d = g->cellText(r, c);
        if (!vistos.contains(d)) {
            vistos.insert(d);
            out << d;
        }
    }
    return out;
}

// On the window opened again: a value of "Valor Contábil" filtered on the grid with no order
// (no table of sorted keys), the rows it shows marked and counted for the bulk change, then every
// row of the month marked.
void trabalhaSemOrdem(Trabalho& t, Detalhe& d, const QString& valor)
{
    grid::DbGrid* g = d.cxGrid1;
    const int contabil = coluna(g, "VALOR_CONTABIL");
    t.acao("", [&] {
        g->clearFilter();
        g->clearSort();
        botao(d, "b_DesmarcarTodosEtqOv")->click();
        mostra(g);
    });
    const auto marcas = [&t, g] {
        return QStringLiteral("%1 rows shown, %2 marked").arg(g->rowCount()).arg(marcadasMostradas(g->dataSet()));
    };
    t.acao("last-row", [&] {
        g->view()->setFocus();
        QTest::keyClick(g->view(), Qt::Key_End, Qt::ControlModifier);
        mostra(g);
    }, [&] {
        return QStringLiteral("row %1 of %2 current, document %3")
            .arg(g->currentRow() + 1)
            .arg(g->rowCount())
            .arg(g->cellText(g->currentRow(), coluna(g, "DOCUMENTO")));
    });
    t.acao("filter-value", [&] { g->setFilter(contabil, {valor}); mostra(g); }, [&] {
        return QStringLiteral("%1 rows shown (Valor Contábil = %2)").arg(g->rowCount()).arg(valor);
    });
    t.acao("mark-filtered", [&] { botao(d, "b_SelecionarTodosEtqOV")->click(); mostra(g); }, marcas);
    int listadas = -1;
    t.acao("bulk-count", [&] {
        // Up to the change window shown: it is closed unsaved.
        AoMostrar<Alteracao> janela([&](Alteracao& b) {
            // The list is the window's session's own.
            listadas = fiscal::database()
                           .execPositional(QStringLiteral("select count(*) from tresk.clausula_in where chave = 99"), {})
                           .text(0, 0)
                           .toInt();
            static_cast<QDialog&>(b).reject();
        });
        d.SpdB_CreditoPresumido_Debito->click();
        mostra(g);
    }, [&] { return marcas() + QStringLiteral(", %1 listed for the change").arg(listadas); });
    t.acao("", [&] {
        botao(d, "b_DesmarcarTodosEtqOv")->click();
        g->clearFilter();
        mostra(g);
    });
    t.acao("mark-month", [&] { botao(d, "b_SelecionarTodosEtqOV")->click(); mostra(g); }, marcas);
    t.acao("", [&] { botao(d, "b_DesmarcarTodosEtqOv")->click(); mostra(g); });
}

} // namespace

void runGridWork(PGconn* host, PGconn* owner, const GridWorkOptions& o)
{
    using namespace fiscal;
    dialogs::RecordingService respostas; // the first of Yes and Ok to every message box
    Trabalho t(host, owner, o, respostas);
    ModuleApplication::instance()->setExceptionHandler([&t](QObject*, const std::exception& e) {
        t.erro(QString::fromUtf8(e.what()));
    });
    QTemporaryDir pasta;
    const QString planilha = pasta.filePath(QStringLiteral("NotasSaidas.xlsx"));

    TF_ApuracaoIcmsIPI* lista = abreListaNoPeriodo(o.empresa, o.idApuracao);
    bool abriu = false;
    QElapsedTimer abertura;
    const auto trabalha = [&](Detalhe& d) {
        QApplication::setActiveWindow(&d);
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        grid::DbGrid* g = d.cxGrid1;
        std::printf("detail window opened in %.2f s, its exit page shows %d rows\n",
                    static_cast<double>(abertura.nsecsElapsed()) / 1e9, mostra(g));
        std::fflush(stdout);
        const int valor = coluna(g, "VALOR_CONTABIL"), modelo = coluna(g, "MODELO");
        const auto linhas = [g] { return QStringLiteral("%1 rows shown").arg(g->rowCount()); };
        const auto marcas = [&t, g] {
            return QStringLiteral("%1 rows shown, %2 marked, %3 exit items checked in the database")
                .arg(g->rowCount()).arg(marcadasMostradas(g->dataSet())).arg(t.conferidas());
        };

        t.acao("sort", [&] { clicaTitulo(g, valor); mostra(g); },
               [&] { return linhas() + (ordenado(g, valor) ? QStringLiteral(", in the order of Valor Contábil")
                                                            : QStringLiteral(", not in the order of Valor Contábil")); });
        t.acao("filter", [&] { filtraPorValor(g, modelo, QStringLiteral("01")); mostra(g); },
               [&] { return linhas() + QStringLiteral(" (Modelo = 01)"); });
        t.acao("mark-all", [&] { botao(d, "b_SelecionarTodosEtqOV")->click(); mostra(g); }, marcas);
        t.acao("invert", [&] { botao(d, "b_InverterSelecaoEtqOV")->click(); mostra(g); }, marcas);
        t.acao("unmark-all", [&] { botao(d, "b_DesmarcarTodosEtqOv")->click(); mostra(g); }, marcas);

        // 1 000 rows marked: 200 documents of model 01 by the grid's filter, then "Marcar todas".
        qint64 marcadasAntes = 0;
        QByteArray itensAntes;
        t.acao("", [&] {
            g->setFilter(coluna(g, "DOCUMENTO"), documentosMostrados(g));
            botao(d, "b_SelecionarTodosEtqOV")->click();
            mostra(g);
        }, [&] {
            marcadasAntes = marcadasMostradas(g->dataSet());
            itensAntes = itensMarcados(g->dataSet());
            return marcas();
        });
        t.acao("bulk-change", [&] {
            AoMostrar<Alteracao> janela([](Alteracao& b) {
                b.ckbCodAjusteDocFiscal->click();
                b.Edt_CodigoAjuste->setText(QLatin1String(kCodigo));
                b.B_Grava->click();
            });
            d.SpdB_CreditoPresumido_Debito->click();
            mostra(g);
        }, [&] {
            return QStringLiteral("%1 rows shown, %2 marked before, %3 items with the code in the database, "
                                  "%4 check flags kept of %2 marked")
                .arg(g->rowCount()).arg(marcadasAntes).arg(t.comCodigo()).arg(conferidasDe(t.dono(), itensAntes));
        });

        // A code typed into the current row's "Código Ajuste Doc. Fiscal" and posted, as the clerk
        // leaves the cell: with no row marked (the bulk change unmarked them), then with the same
        // 1 000 rows marked again by "Marcar todas" (untimed).
        int digitados = 0;
        QString digitado;
        const auto digitaCodigo = [&] {
            const int c = coluna(g, "COD_AJUSTE_CREDITO_PRESUMIDO");
            const int r = std::max(g->model()->currentViewRow(), 0);
            digitado = QStringLiteral("SP2%1").arg(++digitados, 7, 10, QLatin1Char('0'));
            g->model()->setData(g->model()->index(r, c), digitado, Qt::EditRole);
            g->model()->submit();
            mostra(g);
        };
        const auto comODigitado = [&] {
            return conta(t.dono(), QStringLiteral("select count(*) from tresk_nfe.item_nota where "
                                                  "cod_ajuste_credito_presumido = '%1'").arg(digitado).toUtf8().constData());
        };
        t.acao("code-edit", digitaCodigo, [&] {
            return QStringLiteral("%1 rows shown, %2 marked, %3 item with the code in the database")
                .arg(g->rowCount()).arg(marcadasMostradas(g->dataSet())).arg(comODigitado());
        });
        qint64 marcadasParaDigitar = 0;
        t.acao("", [&] { botao(d, "b_SelecionarTodosEtqOV")->click(); mostra(g); },
               [&] { marcadasParaDigitar = marcadasMostradas(g->dataSet()); return QString(); });
        t.acao("code-edit-marked", digitaCodigo, [&] {
            const qint64 agora = marcadasMostradas(g->dataSet());
            return QStringLiteral("%1 rows shown, %2 item with the code in the database; %3 unmarked of %4 marked")
                .arg(g->rowCount()).arg(comODigitado()).arg(marcadasParaDigitar - agora).arg(marcadasParaDigitar);
        });

        t.acao("", [&] { g->clearFilter(); mostra(g); });
        t.acao("export", [&] {
            AoMostrar<QFileDialog> salvar([&](QFileDialog& f) {
                f.selectNameFilter(f.nameFilters().value(0));
                f.setDirectory(pasta.path());
                if (auto* nome = f.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    nome->setText(QFileInfo(planilha).fileName());
                static_cast<QDialog&>(f).accept(); // QFileDialog::accept, as its Save button
            });
            botao(d, "btnExportaExcel")->click();
            mostra(g);
        }, [&] {
            return QStringLiteral("%1 rows, %2 MB of XLSX").arg(g->rowCount())
                .arg(static_cast<double>(QFileInfo(planilha).size()) / 1048576.0, 0, 'f', 1);
        });

        // The whole grid again, to .xls: what "Excel XLS" in the save dialog writes.
        const QString planilhaXls = pasta.filePath(QStringLiteral("NotasSaidas.xls"));
        t.acao("export-xls", [&] { ExportaGrid(*g, planilhaXls); mostra(g); }, [&] {
            return QStringLiteral("%1 rows, %2 MB of XLS").arg(g->rowCount())
                .arg(static_cast<double>(QFileInfo(planilhaXls).size()) / 1048576.0, 0, 'f', 1);
        });

        // Another clerk marks 1 000 rows of the month in a session of their own; the window's grid
        // is read again: none of them shows marked here.
        QByteArray daOutra;
        t.acao("", [&] { daOutra = outraSessaoMarca(t.dono(), o.idApuracao); });
        t.acao("other-session", [&] { d.CarregaTela(); mostra(g); }, [&] {
            return QStringLiteral("%1 rows marked by another session shown marked")
                .arg(marcadasMostradas(g->dataSet(), daOutra));
        });

        // The window closed with the model 01 filter set and its rows marked, and opened again.
        t.acao("", [&] {
            filtraPorValor(g, modelo, QStringLiteral("01"));
            botao(d, "b_SelecionarTodosEtqOV")->click();
            mostra(g);
        }, [&] { return linhas() + QStringLiteral(", %1 marked").arg(marcadasMostradas(g->dataSet())); });
    };
    AoMostrar<Detalhe> primeira([&](Detalhe& d) {
        abriu = true;
        try {
            trabalha(d);
        } catch (const std::exception& e) {
            t.erro(QString::fromUtf8(e.what()));
        }
        t.comeca("reopen-filtered");
        lista->MainTable->cancel();
        lista->MainTable->cancelUpdates();
        d.close();
    });
    abertura.start();
    lista->B_Altera->click();
    if (!abriu) {
        delete lista;
        throw std::runtime_error("the period detail window did not open");
    }
    bool reabriu = false;
    AoMostrar<Detalhe> segunda([&](Detalhe& d) {
        reabriu = true;
        QApplication::setActiveWindow(&d);
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        mostra(d.cxGrid1);
        double s = 0;
        const bool parada = t.parada(&s);
        t.fecha("reopen-filtered", s, parada, [&] {
            return QStringLiteral("%1 rows shown, %2, %3 rows marked").arg(d.cxGrid1->rowCount())
                .arg(d.cxGrid1->isFiltered() ? QStringLiteral("filtered: ") + d.cxGrid1->filterText()
                                             : QStringLiteral("not filtered"))
                .arg(marcadasMostradas(d.Q_NotaSaidaICMS));
        });
        try {
            trabalhaSemOrdem(t, d, QStringLiteral("7,67")); // a value of about 5 % of the month's rows
        } catch (const std::exception& e) {
            t.erro(QString::fromUtf8(e.what()));
        }
        lista->MainTable->cancel();
        lista->MainTable->cancelUpdates();
        d.close();
    });
    lista->B_Altera->click();
    if (!reabriu)
        t.erro(QStringLiteral("the period detail window did not open again"));
    delete lista;
    t.fim(respostas.texts());
}

void showPeriod(int empresa, int idApuracao)
{
    fiscal::TF_ApuracaoIcmsIPI* lista = abreListaNoPeriodo(empresa, idApuracao);
    AoMostrar<Detalhe> pagina([](Detalhe& d) { d.PageControl1->setCurrentWidget(d.TabSheet2); });
    lista->B_Altera->click(); // until the clerk closes the window
    if (lista->isVisible())
        QApplication::exec(); // the period list, until the clerk closes it
    delete lista;
}

} // namespace bench
