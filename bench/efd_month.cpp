// Benchmark of one EFD ICMS/IPI generation (layout 019) through the generator window's run:
// lines written, wall seconds, lines per second, peak resident memory, and beside them the
// seconds PostgreSQL takes to export the period's raw item rows joined to their documents with
// COPY ... TO STDOUT, and the ratio of the two.
//
//   efd_month --synthetic N [--output FILE] [--profile]
//   efd_month --period MM/YYYY --company CODE [--output FILE] [--profile]
//   ... --generator NAME        another generator (bench/generators.h)
//   ... --dispatch NAME         that generator through the period detail window's button: the
//                               seconds are those of the click (stamp and stored copy included)
//   ... --grid-work [--action-timeout S]
//                               the clerk's work in the detail window's exit grid, timed action
//                               by action (bench/grid_work.h); an action past S seconds (300)
//                               is stopped
//   ... --show                  the period's detail window on the real display (DISPLAY), to try
//                               by hand; ends when the period list is closed
//
// --profile ranks the run's statements by server time (pg_stat_statements, which the cluster
// must preload; scripts/bench --profile sets it up) and splits the run's wall time into server
// execution, client processor time and the rest.
//
// The cluster is the one PGHOST/PGPORT point at (scripts/bench starts a private one); the
// benchmark clones the template database (--template, default fiscal_template) and drops the
// clone at the end.
#include "DataModule.h"
#include "Startup.h"
#include "dialogs/Dialogs.h"
#include "efd/current/ExportacaoEFD318.h"
#include "dispatch.h"
#include "generators.h"
#include "grid_work.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct Options {
    int synthetic = 0;
    bool gridWork = false, show = false;
    double actionTimeout = 300;
    int mes = 0, ano = 0, empresa = 0;
    QString output;
    bool profile = false;
    QString templateDb = QStringLiteral("fiscal_template");
};

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: efd_month --synthetic N [--output FILE] [--profile]\n"
                         "       efd_month --period MM/YYYY --company CODE [--output FILE] [--profile]\n"
                         "       efd_month (--synthetic N | --period ...) (--grid-work [--action-timeout S] | --show)\n"
                         "       (also --template DB; the cluster from PGHOST/PGPORT)\n");
    std::exit(2);
}

Options parse(const QStringList& args)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&]() -> QString {
            if (i + 1 >= args.size())
                usage();
            return args[++i];
        };
        bool ok = true;
        if (a == QLatin1String("--synthetic")) {
            o.synthetic = value().toInt(&ok);
            ok = ok && o.synthetic > 0;
        } else if (a == QLatin1String("--period")) {
            const QStringList p = value().split(u'/');
            ok = p.size() == 2;
            if (ok) {
                bool m = false, y = false;
                o.mes = p[0].toInt(&m);
                o.ano = p[1].toInt(&y);
                ok = m && y && o.mes >= 1 && o.mes <= 12;
            }
        } else if (a == QLatin1String("--company")) {
            o.empresa = value().toInt(&ok);
        } else if (a == QLatin1String("--output")) {
            o.output = value();
        } else if (a == QLatin1String("--profile")) {
            o.profile = true;
        } else if (a == QLatin1String("--grid-work")) {
            o.gridWork = true;
        } else if (a == QLatin1String("--show")) {
            o.show = true;
        } else if (a == QLatin1String("--action-timeout")) {
            o.actionTimeout = value().toDouble(&ok);
            ok = ok && o.actionTimeout > 0;
        } else if (a == QLatin1String("--template")) {
            o.templateDb = value();
        } else {
            ok = false;
        }
        if (!ok)
            usage();
    }
    if ((o.synthetic > 0) == (o.mes > 0) || (o.mes > 0 && o.empresa <= 0) || (o.gridWork && o.show))
        usage();
    return o;
}

QString conninfo(const QString& db, const QString& user)
{
    // Values go through libpq's keyword parser; the names come from the program, not from outside.
    return QStringLiteral("dbname=%1 user=%2").arg(db, user);
}

PGconn* connect(const QString& db, const QString& user)
{
    PGconn* c = PQconnectdb(conninfo(db, user).toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        const std::string m = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("connection: " + m);
    }
    return c;
}

void exec(PGconn* c, const QByteArray& sql)
{
    PGresult* r = PQexec(c, sql.constData());
    const ExecStatusType st = PQresultStatus(r);
    const std::string m = PQresultErrorMessage(r);
    PQclear(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw std::runtime_error(m);
}

QString quoteIdent(PGconn* c, const QString& name)
{
    const QByteArray n = name.toUtf8();
    char* q = PQescapeIdentifier(c, n.constData(), static_cast<size_t>(n.size()));
    if (!q)
        throw std::runtime_error(PQerrorMessage(c));
    const QString out = QString::fromUtf8(q);
    PQfreemem(q);
    return out;
}

// Seconds of COPY (SELECT the period's raw item rows joined to their documents, every column)
// TO STDOUT, the rows read and thrown away as a client would stream them: what PostgreSQL needs
// at the least to hand over the month's source rows once, without the views' rules.
double copySeconds(PGconn* c, int empresa, const QDate& ini, const QDate& fim, qint64* rows)
{
    const QString range = QStringLiteral("BETWEEN DATE '%1' AND DATE '%2'").arg(ini.toString(Qt::ISODate), fim.toString(Qt::ISODate));
    const QString group = QStringLiteral(
        "(SELECT g.codigo_empresa FROM tresk_fis.empresa g JOIN tresk_fis.empresa x ON trim(x.cgc) = trim(g.cgc) "
        "AND trim(x.inscricao_estadual) = trim(g.inscricao_estadual) WHERE x.codigo_empresa = %1)").arg(empresa);
    const QStringList sqls{QStringLiteral(
        "COPY (SELECT i.*, n.* FROM tresk_nfe.item_nota i JOIN tresk_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal "
        "WHERE n.codigo_empresa IN %1 AND ((n.tipo_documento = 1 AND n.data_emissao %2) "
        "OR (n.tipo_documento = 0 AND coalesce(n.data_saida_entrada, n.data_emissao) %2))) TO STDOUT").arg(group, range)};
    // The run compiles none of its statements (it switches JIT off), so neither does the export.
    PQclear(PQexec(c, "set jit = off"));
    QElapsedTimer t;
    t.start();
    *rows = 0;
    for (const QString& sql : sqls) {
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        if (PQresultStatus(r) != PGRES_COPY_OUT) {
            const std::string m = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(m);
        }
        PQclear(r);
        char* buf = nullptr;
        while (PQgetCopyData(c, &buf, 0) > 0) {
            ++*rows;
            PQfreemem(buf);
        }
        while ((r = PQgetResult(c)) != nullptr)
            PQclear(r);
    }
    const double seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
    PQclear(PQexec(c, "reset jit"));
    return seconds;
}

qint64 countLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    qint64 lines = 0;
    char buf[1 << 16];
    qint64 n;
    while ((n = f.read(buf, sizeof buf)) > 0)
        for (qint64 i = 0; i < n; ++i)
            lines += buf[i] == '\n';
    return lines;
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

PGresult* query(PGconn* c, const char* sql, const QByteArray& value)
{
    const char* values[1] = {value.constData()};
    PGresult* r = PQexecParams(c, sql, 1, nullptr, values, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const std::string m = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error(m);
    }
    return r;
}

// The clone's top-level statements since the reset, ranked by server time (execution and
// planning), as text: read before the benchmark's own statements run.
std::string profile(PGconn* admin, const QString& clone, double wall, double client, double waits)
{
    std::string out;
    char line[512];
    const QByteArray db = clone.toUtf8();
    PGresult* t = query(admin,
                        "select coalesce(sum(total_exec_time + total_plan_time), 0) / 1000, coalesce(sum(total_plan_time), 0) / 1000, "
                        "coalesce(sum(calls), 0), count(*) from pg_stat_statements s join pg_database d on d.oid = s.dbid "
                        "where d.datname = $1 and s.toplevel",
                        db);
    const double server = QByteArray(PQgetvalue(t, 0, 0)).toDouble();
    std::snprintf(line, sizeof line, "profile: %s statements (%s distinct), server %.2f s (planning %.2f s)\n",
                  PQgetvalue(t, 0, 2), PQgetvalue(t, 0, 3), server, QByteArray(PQgetvalue(t, 0, 1)).toDouble());
    out += line;
    PQclear(t);
    // The client waits for the server's statements and beyond them (commits, round trips); its
    // own processor time is the rest but for what it waits on otherwise (the disk, the machine).
    std::snprintf(line, sizeof line,
                  "wall split: server execution %.2f s, waits beyond it %.2f s, client processor %.2f s, rest %.2f s (of %.2f s)\n",
                  server, waits - server, client, wall - waits - client, wall);
    out += line;
    PGresult* r = query(admin,
                        "select round(((total_exec_time + total_plan_time) / 1000)::numeric, 2), "
                        "round((total_plan_time / 1000)::numeric, 2), calls, rows, "
                        "left(regexp_replace(query, '\\s+', ' ', 'g'), 150) "
                        "from pg_stat_statements s join pg_database d on d.oid = s.dbid "
                        "where d.datname = $1 and s.toplevel "
                        "order by total_exec_time + total_plan_time desc limit 20",
                        db);
    std::snprintf(line, sizeof line, "%8s %7s %7s %9s  statement\n", "seconds", "plan", "calls", "rows");
    out += line;
    for (int i = 0; i < PQntuples(r); ++i) {
        std::snprintf(line, sizeof line, "%8s %7s %7s %9s  %s\n", PQgetvalue(r, i, 0), PQgetvalue(r, i, 1),
                      PQgetvalue(r, i, 2), PQgetvalue(r, i, 3), PQgetvalue(r, i, 4));
        out += line;
    }
    PQclear(r);
    return out;
}

// The run's statements as the client sees them: each from its sending to its result, so that
// the work the server does outside a statement's execution (a held cursor's rows materialised at
// its commit) and the round trips show.
struct RoundTrips {
    struct Entry {
        qint64 calls = 0;
        qint64 nanoseconds = 0;
    };
    QHash<QString, Entry> byText;
    QHash<QString, QString> cursors; // name -> its statement
    qint64 total = 0;

    void add(const QString& sql, qint64 ns)
    {
        static const QRegularExpression space(QStringLiteral("\\s+")), cursor(QStringLiteral("fiscal_cursor_\\d+"));
        QString key = sql.left(400);
        key.replace(space, QStringLiteral(" "));
        // A cursor's blocks are charged to its statement.
        const QRegularExpressionMatch m = cursor.match(key);
        if (m.hasMatch()) {
            if (key.startsWith(QLatin1String("DECLARE")))
                cursors.insert(m.captured(), key.mid(key.indexOf(QLatin1String(" FOR ")) + 5));
            else if (cursors.contains(m.captured()))
                key = QStringLiteral("FETCH of ") + cursors.value(m.captured());
            key.replace(cursor, QStringLiteral("fiscal_cursor_N"));
        }
        Entry& e = byText[key.left(150)];
        ++e.calls;
        e.nanoseconds += ns;
        total += ns;
    }

    std::string top(int n) const
    {
        std::vector<std::pair<QString, Entry>> v(byText.constKeyValueBegin(), byText.constKeyValueEnd());
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.second.nanoseconds > b.second.nanoseconds; });
        std::string out;
        char line[512];
        std::snprintf(line, sizeof line, "round trips: %.2f s; the slowest as the client waits for them:\n%8s %7s  statement\n",
                      static_cast<double>(total) / 1e9, "seconds", "calls");
        out += line;
        for (int i = 0; i < n && i < static_cast<int>(v.size()); ++i) {
            std::snprintf(line, sizeof line, "%8.2f %7lld  %s\n", static_cast<double>(v[i].second.nanoseconds) / 1e9,
                          static_cast<long long>(v[i].second.calls), v[i].first.toUtf8().constData());
            out += line;
        }
        return out;
    }
};

double peakMegabytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0; // kilobytes on Linux
}

QString fileMd5(const QString& path)
{
    QFile f(path);
    QCryptographicHash h(QCryptographicHash::Md5);
    if (!f.open(QIODevice::ReadOnly) || !h.addData(&f))
        return QString();
    return QString::fromLatin1(h.result().toHex());
}

// The company's first period starting on that day.
int periodOf(PGconn* c, int empresa, const QDate& ini)
{
    const QByteArray e = QByteArray::number(empresa), d = ini.toString(Qt::ISODate).toUtf8();
    const char* values[2] = {e.constData(), d.constData()};
    PGresult* r = PQexecParams(c,
                               "select id_apuracao_icms from tresk_fis.apuracao_icms where codigo_empresa = $1::int "
                               "and data_inicial = $2::date order by id_apuracao_icms limit 1",
                               2, nullptr, values, nullptr, nullptr, 0);
    int id = 0;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1)
        id = QByteArray(PQgetvalue(r, 0, 0)).toInt();
    PQclear(r);
    if (id == 0)
        throw std::runtime_error("no apportionment period of that company and month");
    return id;
}

QByteArray readSql(const QString& name)
{
    QFile f(QStringLiteral(FISCAL_BENCH_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + f.fileName().toStdString());
    return f.readAll();
}

// The detail window's grid work, or the window on the display.
void runWindow(const Options& o, PGconn* admin, PGconn* host, const QString& clone, int empresa, int idApuracao,
               const QDate& ini, const QDate& fim)
{
    bench::GridWorkOptions g;
    if (o.profile) {
        g.statements = admin;
        g.database = clone.toUtf8();
    }
    g.empresa = empresa;
    g.idApuracao = idApuracao;
    g.actionTimeout = o.actionTimeout;
    if (o.gridWork)
        g.copySeconds = copySeconds(host, empresa, ini, fim, &g.copyRows);
    PGconn* owner = connect(clone, QStringLiteral("postgres"));
    fiscal::startUp();
    fiscal::DBSync(host);
    try {
        if (o.show) {
            std::printf("the detail window of period %d (company %d, %s) is on the display; close the period "
                        "list to end\n",
                        idApuracao, empresa, ini.toString(QStringLiteral("MM/yyyy")).toUtf8().constData());
            std::fflush(stdout);
            bench::showPeriod(empresa, idApuracao);
        } else {
            bench::runGridWork(host, owner, g);
        }
    } catch (...) {
        PQfinish(owner);
        throw;
    }
    PQfinish(owner);
}

// Qt's own notices (the offscreen platform's "This plugin does not support propagateSizeHints()",
// its logging categories') are no part of the bench's report: dropped, the rest goes on.
QtMessageHandler g_mensagensQt = nullptr;

void semAvisosDoQt(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    const bool doQt = (contexto.category && std::strncmp(contexto.category, "qt.", 3) == 0)
        || texto.startsWith(QLatin1String("This plugin does not support"));
    if (doQt && tipo != QtFatalMsg)
        return;
    if (g_mensagensQt)
        g_mensagensQt(tipo, contexto, texto);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
}

} // namespace

int main(int argc, char** argv)
{
    g_mensagensQt = qInstallMessageHandler(semAvisosDoQt);
    // Offscreen unless the window is to be tried on the display.
    bool naTela = false;
    for (int i = 1; i < argc; ++i)
        naTela = naTela || std::string(argv[i]) == "--show";
    if (naTela && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "efd_month: --show needs a display (DISPLAY or WAYLAND_DISPLAY)\n");
        return 2;
    }
    if (!naTela && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    bool dispatch = false;
    const QString generator = bench::takeGenerator(args, &dispatch);
    const Options o = parse(args);

    PGconn* admin = nullptr;
    QString clone;
    int rc = 0;
    try {
        admin = connect(QStringLiteral("postgres"), QStringLiteral("postgres"));
        clone = QStringLiteral("bench_%1").arg(getpid());
        exec(admin, QStringLiteral("CREATE DATABASE %1 TEMPLATE %2")
                        .arg(quoteIdent(admin, clone), quoteIdent(admin, o.templateDb))
                        .toUtf8());

        int empresa = o.empresa, idApuracao = 0;
        QDate ini, fim;
        QElapsedTimer fill;
        fill.start();
        if (o.synthetic > 0) {
            PGconn* s = connect(clone, QStringLiteral("postgres"));
            try {
                exec(s, QStringLiteral("select set_config('bench.documentos', '%1', false)").arg(o.synthetic).toUtf8());
                exec(s, readSql(QStringLiteral("synthetic_month.sql")));
                if (o.gridWork || o.show)
                    exec(s, readSql(QStringLiteral("synthetic_sales_items.sql")));
            } catch (...) {
                PQfinish(s);
                throw;
            }
            PQfinish(s);
            empresa = 4;
            idApuracao = 950;
            ini = QDate(2026, 1, 1);
            fim = QDate(2026, 1, 31);
            std::printf("synthetic month: %d documents of 5 items, filled in %.1f s\n", o.synthetic,
                        static_cast<double>(fill.elapsed()) / 1000.0);
        } else {
            ini = QDate(o.ano, o.mes, 1);
            fim = ini.addMonths(1).addDays(-1);
        }

        if (dispatch) {
            PGconn* s = connect(clone, QStringLiteral("postgres"));
            try {
                bench::prepareDispatch(s, idApuracao > 0 ? idApuracao : periodOf(s, empresa, ini));
            } catch (...) {
                PQfinish(s);
                throw;
            }
            PQfinish(s);
        }

        // The host's connection, set up as the host sets up its own.
        PGconn* host = connect(clone, QStringLiteral("fiscal"));
        for (const char* sql : {"SET ROLE tresk_user", "SET datestyle = 'ISO, DMY'", "SET TIME ZONE 'UTC'"})
            exec(host, sql);
        if (idApuracao == 0)
            idApuracao = periodOf(host, empresa, ini);

        if (o.gridWork || o.show) {
            runWindow(o, admin, host, clone, empresa, idApuracao, ini, fim);
        } else {
            fiscal::startUp();
            fiscal::DBSync(host);

            QTemporaryDir dir;
            const QString path = o.output.isEmpty() ? dir.filePath(QStringLiteral("EFD.txt")) : QDir().absoluteFilePath(o.output);
            bench::Answerer answers(dispatch);
            RoundTrips trips;
            if (o.profile) {
                exec(admin, "select pg_stat_statements_reset()");
                fiscal::database().onStatement = [&trips](const QString& sql, qint64 ns) { trips.add(sql, ns); };
            }
            const double cpuBefore = cpuSeconds();
            double seconds = 0;
            bench::DispatchResult clique;
            if (dispatch) {
                clique = bench::runDispatch(generator, empresa, idApuracao, path);
                seconds = clique.clickSeconds;
            } else if (generator != QLatin1String("efd-019")) {
                QElapsedTimer t;
                t.start();
                bench::runGenerator(generator, empresa, idApuracao, ini, fim, path);
                seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
            } else {
                fiscal::TF_ExportacaoEFD318 w(nullptr, empresa, idApuracao, 0, ini, fim, path, {});
                w.FormShow();
                QElapsedTimer t;
                t.start();
                w.ExecutaEventoImprimeFilho();
                seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
            }
            const double client = cpuSeconds() - cpuBefore;
            fiscal::database().onStatement = nullptr;
            const double peak = peakMegabytes();
            const qint64 lines = countLines(path);
            const std::string perfil = o.profile ? profile(admin, clone, seconds, client, static_cast<double>(trips.total) / 1e9) + trips.top(15) : std::string();

            qint64 copyRows = 0;
            const double copy = copySeconds(host, empresa, ini, fim, &copyRows);

            std::printf("generator:            %s%s\n", generator.toUtf8().constData(), dispatch ? " (dispatch)" : "");
            std::printf("dialogs: %s\n", answers.texts().join(QStringLiteral(" / ")).toUtf8().constData());
            std::printf("lines written:        %lld\n", static_cast<long long>(lines));
            std::printf("wall seconds:         %.2f\n", seconds);
            std::printf("lines per second:     %.0f\n", seconds > 0 ? static_cast<double>(lines) / seconds : 0.0);
            std::printf("peak resident memory: %.1f MB\n", peak);
            std::printf("raw COPY of the items: %lld rows in %.2f s (run / raw COPY = %.2f)\n", static_cast<long long>(copyRows),
                        copy, copy > 0 ? seconds / copy : 0.0);
            if (dispatch) {
                std::printf("detail window opened in %.2f s, its closing page shown in %.2f s, peak memory of the path "
                            "%.1f MB (%.2f and %.2f of the raw COPY)\n",
                            clique.openSeconds, clique.pageSeconds, clique.pathPeakMegabytes,
                            copy > 0 ? clique.openSeconds / copy : 0.0, copy > 0 ? clique.pageSeconds / copy : 0.0);
                std::printf("stamp saved:          %s\n", clique.stamp.isEmpty() ? "none" : clique.stamp.toUtf8().constData());
                const QString md5 = fileMd5(path);
                std::printf("copy in the period:   %s\n",
                            clique.storedMd5.isEmpty() ? "none"
                            : clique.storedMd5 == md5  ? "the file written"
                                                       : "differs from the file written");
                for (const QString& e : clique.errors)
                    std::printf("error: %s\n", e.toUtf8().constData());
            }
            if (!o.output.isEmpty())
                std::printf("file: %s\n", path.toUtf8().constData());
            std::fputs(perfil.c_str(), stdout);

        }
        fiscal::database().detach();
        PQfinish(host);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "efd_month: %s\n", e.what());
        rc = 1;
    }
    if (admin) {
        if (!clone.isEmpty()) {
            try {
                exec(admin, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoteIdent(admin, clone)).toUtf8());
            } catch (const std::exception&) {
            }
        }
        PQfinish(admin);
    }
    return rc;
}
