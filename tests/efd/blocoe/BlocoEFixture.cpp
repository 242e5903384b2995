/*
 * Sets up tax periods in a test database, runs their computation and hands back the generated EFD
 * text file as lines to compare. Tests insert companies, documents, items, periods and adjustment
 * lines through one connection, call the stored procedures through the other, let fechar() turn
 * the stored parts into totals, and then have block E or the whole file written into a temporary
 * directory. Rows go in parent first, because children take the returned ids. Computation precedes
 * closing and closing precedes writing, and consecutive months are closed in date order since each
 * reads the balance of the month before.
 */
#include "BlocoEFixture.h"

#include "efd/current/Run019.h"
#include "efd/layouts010/Run010.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace blocoetest {

using fiscaltest::TestDatabase;

namespace {

// Raised before use, so the first document is 7100001. Exits and entries draw from this one
// counter, which lives as long as the process: rows are committed at once, and tests of one run
// must not reuse an id.
qint64 g_nextDocument = 7100000;
qint64 g_nextItem = 7100000;

// Placeholder name for the n-th bound value: 0 gives c0, 12 gives c12. The column's own name never
// becomes a placeholder.
QString name(int n)
{
    return QStringLiteral("c%1").arg(n);
}

// Reads the whole output file and splits it into records without their line ends. A file that
// cannot be opened gives an empty list, so the caller's comparison has to notice it. The line-end
// checks are EXPECTs: they mark the test as failed but still return the lines, so the content can
// be compared too.
QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    // An empty file fails here as well, since it has no final line end.
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // The check above sees only the last line. With "a\r\nb\n\r\n" the counts are 2 and 3, so a
    // bare LF in the middle is caught here.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')); // every line ends with CR LF
    // The file is Windows-1252; the fixtures' texts are all in its Latin-1 part.
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // The final CR LF leaves one empty string after the split: "a\r\nb\r\n" becomes a, b and "".
    // Just that one is dropped, so a blank record before it stays visible to the test.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Builds the column map that the insert helpers take. Keys are unique in the map: if the list
// names a column twice, the later value replaces the earlier one.
QVariantMap cols(std::initializer_list<std::pair<const char*, QVariant>> list)
{
    QVariantMap m;
    for (const auto& [k, v] : list)
        m.insert(QString::fromLatin1(k), v);
    return m;
}

// Empty fields keep their place: {"E110", "", ""} gives "|E110|||". An empty list gives "||".
QString line(const QStringList& fields)
{
    return u'|' + fields.join(u'|') + u'|';
}

// Fills runs of equal fields in an expected record. Zero or a negative n gives an empty list.
QStringList repeat(int n, const QString& value)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << value;
    return l;
}

// Keeps the file's order. The code is matched with the bars on both sides, so "E11" does not pick
// up "|E110|" and a code that stands in a later field does not count.
QStringList registros(const QStringList& lines, const QString& code)
{
    QStringList out;
    for (const QString& l : lines)
        if (l.startsWith(u'|' + code + u'|'))
            out << l;
    return out;
}

// GoogleTest builds a new fixture object for each test, so both connections are opened anew each
// time. The database check comes first, ahead of anything that needs a server.
void BlocoETest::SetUp()
{
    FISCAL_REQUIRE_DB();
    // Two sessions on purpose: the fixture rows come from the superuser, while the procedures and
    // the closing run as the tax user. The tax session sees a row only once admin has committed
    // it.
    admin = TestDatabase::instance().connect(QStringLiteral("postgres"));
    tax = TestDatabase::instance().connect();
}

void BlocoETest::exec(const QString& sql, const QVariantMap& params)
{
    admin->exec(sql, params);
}

// Builds one insert from a column map. Table and column names go into the SQL text as they are,
// while the values are bound. For {a: 1, b: 2} the statement reads "insert into t (a,b) values
// (:c0,:c1)". The map must not be empty, because PostgreSQL does not accept an empty column list.
void BlocoETest::insert(const QString& table, const QVariantMap& columns)
{
    QStringList names, values;
    QVariantMap params;
    int n = 0;
    // One pass fills the names, placeholders and parameters, so the n-th column and the n-th
    // placeholder belong together. The order is that of the map's keys, not the order in which the
    // caller wrote them.
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it, ++n) {
        names << it.key();
        values << u':' + name(n);
        params.insert(name(n), it.value());
    }
    // The three-argument arg() replaces all the markers at once, so a percent sign inside a name
    // is not taken for another marker.
    exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, names.join(u','), values.join(u',')), params);
}

// The cgc and inscricao_estadual given here decide the company group: fechar() adds up the
// documents of the companies that have both equal, apart from surrounding blanks. Two companies
// meant to be separate must differ in at least one of them.
void BlocoETest::company(int code, const QString& uf, const QString& cgc, const QString& ie, const QVariantMap& extra)
{
    // The extra columns go in first and the fixed ones over them, so extra can add a column but
    // cannot change one that is set below.
    QVariantMap c = extra;
    c.insert(QStringLiteral("codigo_empresa"), code);
    c.insert(QStringLiteral("razao_social"), QStringLiteral("EMPRESA DO BLOCO E %1 LTDA").arg(code));
    c.insert(QStringLiteral("tipo_pessoa"), QStringLiteral("J"));
    c.insert(QStringLiteral("uf"), uf);
    c.insert(QStringLiteral("cgc"), cgc);
    c.insert(QStringLiteral("inscricao_estadual"), ie);
    c.insert(QStringLiteral("cep"), QStringLiteral("13015002"));
    insert(QStringLiteral("tresk_fis.empresa"), c);
}

// Writes the document header and returns its id, which item() needs. Both dates are the same day,
// and fechar() picks exits by data_emissao. Values set here win over the same keys in extra, the
// document model included.
qint64 BlocoETest::exit(int company, const QDate& day, int category, const QString& uf, const QVariantMap& extra)
{
    const qint64 id = ++g_nextDocument;
    QVariantMap c = extra;
    c.insert(QStringLiteral("id_nota_fiscal"), id);
    c.insert(QStringLiteral("codigo_empresa"), company);
    c.insert(QStringLiteral("tipo_documento"), 1);
    c.insert(QStringLiteral("emitente"), 0);
    c.insert(QStringLiteral("id_modelo_documento_efd"), 4); // NF-e
    c.insert(QStringLiteral("serie"), QStringLiteral("1"));
    // The id doubles as the document number. The series is the same for all, so this keeps the
    // documents apart.
    c.insert(QStringLiteral("numero_documento"), id);
    c.insert(QStringLiteral("data_emissao"), day);
    c.insert(QStringLiteral("data_saida_entrada"), day);
    c.insert(QStringLiteral("categoria"), category);
    c.insert(QStringLiteral("uf_dest"), uf);
    insert(QStringLiteral("tresk_nfe.nota_fiscal"), c);
    return id;
}

// Differs from exit() in direction and issuer, and in letting extra choose the document model and
// the issue date. fechar() picks entries by data_saida_entrada: one issued on 30 January and
// entered on 2 February counts in February.
qint64 BlocoETest::entry(int company, const QDate& day, int category, const QString& uf, const QVariantMap& extra)
{
    const qint64 id = ++g_nextDocument;
    QVariantMap c = extra;
    c.insert(QStringLiteral("id_nota_fiscal"), id);
    c.insert(QStringLiteral("codigo_empresa"), company);
    c.insert(QStringLiteral("tipo_documento"), 0);
    c.insert(QStringLiteral("emitente"), 1);
    // contains() looks at the key alone, so a null value passed on purpose is kept and not
    // replaced by the default.
    if (!c.contains(QStringLiteral("id_modelo_documento_efd")))
        c.insert(QStringLiteral("id_modelo_documento_efd"), 4);
    c.insert(QStringLiteral("serie"), QStringLiteral("1"));
    c.insert(QStringLiteral("numero_documento"), id);
    // Without an issue date of its own the entry counts as issued on the day it was entered.
    if (!c.contains(QStringLiteral("data_emissao")))
        c.insert(QStringLiteral("data_emissao"), day);
    c.insert(QStringLiteral("data_saida_entrada"), day);
    c.insert(QStringLiteral("categoria"), category);
    c.insert(QStringLiteral("uf_dest"), uf);
    insert(QStringLiteral("tresk_nfe.nota_fiscal"), c);
    return id;
}

// Adds a line to a document made by exit() or entry(). Amounts and tax columns come from the
// caller; the ids, the line number and the CFOP are set here and win over the same keys in
// columns.
qint64 BlocoETest::item(qint64 document, int cfop, const QVariantMap& columns)
{
    const qint64 id = ++g_nextItem;
    QVariantMap c = columns;
    c.insert(QStringLiteral("id_item_nota"), id);
    c.insert(QStringLiteral("id_nota_fiscal"), document);
    // Numbers the items within the document by counting those already stored: the first gets 1,
    // the next 2. This works because each insert is committed before the next call counts.
    c.insert(QStringLiteral("numero_item"),
             admin->selectValue(QStringLiteral("select count(*) + 1 from tresk_nfe.item_nota where id_nota_fiscal = :n"),
                                {{QStringLiteral("n"), document}}));
    c.insert(QStringLiteral("codigo_natureza_operacao"), cfop);
    insert(QStringLiteral("tresk_nfe.item_nota"), c);
    return id;
}

// Inserts the period row that the computation, the closing and the file are all keyed by, and
// returns its id. Unlike document ids, it comes from the database's sequence, so it does not
// depend on this process's counters.
qint64 BlocoETest::period(int company, const QDate& start, const QDate& end, const QVariantMap& extra)
{
    const qint64 id = admin->selectValue(QStringLiteral("select nextval('tresk_fis.sq_apuracao_icms')")).toLongLong();
    QVariantMap c = extra;
    c.insert(QStringLiteral("id_apuracao_icms"), id);
    c.insert(QStringLiteral("codigo_empresa"), company);
    c.insert(QStringLiteral("tipo"), QStringLiteral("P"));
    c.insert(QStringLiteral("data_inicial"), start);
    c.insert(QStringLiteral("data_final"), end);
    // Year and month follow the first day, whatever the end date. The balance brought forward is
    // not found through them: fechar() looks for a row whose data_inicial is exactly one month
    // earlier.
    c.insert(QStringLiteral("ano"), start.year());
    c.insert(QStringLiteral("mes"), start.month());
    if (!c.contains(QStringLiteral("atividade_preponderante")))
        c.insert(QStringLiteral("atividade_preponderante"), 0);
    insert(QStringLiteral("tresk_fis.apuracao_icms"), c);
    return id;
}

// Adds one adjustment to a period. The sign lies in the history and not in the amount: its tipo
// and estorno decide which total fechar() adds the line to, so D with estorno 0 raises the debits
// and D with estorno 1 raises the credits. The history row has to exist beforehand, as its code is
// read below.
qint64 BlocoETest::ajuste(qint64 periodId, int historyId, double amount, const QVariantMap& columns)
{
    QVariantMap c = columns;
    c.insert(QStringLiteral("id_apuracao_icms"), periodId);
    c.insert(QStringLiteral("id_historico_icms"), historyId);
    c.insert(QStringLiteral("valor"), amount);
    if (!c.contains(QStringLiteral("codigo_ajuste")))
        c.insert(QStringLiteral("codigo_ajuste"),
                 admin->selectValue(QStringLiteral("select codigo_ajuste from tresk_fis.historico_icms"
                                                   " where id_historico_icms = :h"),
                                    {{QStringLiteral("h"), historyId}}));
    // The origin matters at closing: a debit of origin F is left out of the other debits and a
    // deduction of origin U out of the deductions. A null passed on purpose stays null; it counts
    // as M among the debits, but null <> 'U' is not true in SQL, so such a deduction is not added.
    if (!c.contains(QStringLiteral("origem")))
        c.insert(QStringLiteral("origem"), QStringLiteral("M"));
    if (!c.contains(QStringLiteral("automatico")))
        c.insert(QStringLiteral("automatico"), 0);
    const qint64 id = admin->selectValue(QStringLiteral("select nextval('tresk_fis.sq_apuracao_icms_item')")).toLongLong();
    c.insert(QStringLiteral("id_apuracao_icms_item"), id);
    insert(QStringLiteral("tresk_fis.apuracao_icms_item"), c);
    return id;
}

// Makes sure a history with this id exists. If the row is already there it stays untouched and the
// other arguments have no effect, so tests may repeat the call, but a reused id keeps its first
// type and code. The id is returned in both cases.
qint64 BlocoETest::history(int id, const QString& description, const QString& tipo, int estorno, int extra,
                           const QString& code, int efdGia)
{
    exec(QStringLiteral("insert into tresk_fis.historico_icms (id_historico_icms, descricao, tipo, estorno,"
                        "  extra_apuracao, efd_gia, codigo_ajuste)"
                        " values (:id, :d, :t, :e, :x, :g, :c) on conflict do nothing"),
         {{QStringLiteral("id"), id}, {QStringLiteral("d"), description}, {QStringLiteral("t"), tipo},
          {QStringLiteral("e"), estorno}, {QStringLiteral("x"), extra}, {QStringLiteral("g"), efdGia},
          {QStringLiteral("c"), code}});
    return id;
}

// The ids pass through double without loss, since a double holds whole numbers exactly up to 2^53.
// The partial period is passed as 0 and the consolidation switch as 1.
void BlocoETest::gerarApuracaoIcms(int company, qint64 id, const QDate& start, const QDate& end)
{
    tax->exec(QStringLiteral("call pkg_apuracao_icms.gerar_apuracao_icms(:p_codigo_empresa, :p_data_inicio,"
                             " :p_data_final, :p_id_apuracao_icms, :p_id_apuracao_parcial, :p_consolidar_empresa_cnpj)"),
              {{QStringLiteral("p_codigo_empresa"), double(company)},
               {QStringLiteral("p_data_inicio"), start},
               {QStringLiteral("p_data_final"), end},
               {QStringLiteral("p_id_apuracao_icms"), double(id)},
               {QStringLiteral("p_id_apuracao_parcial"), 0.0},
               {QStringLiteral("p_consolidar_empresa_cnpj"), 1.0}});
}

// Call it before fechar(), which updates the ST rows of the period but inserts none: with no rows
// stored there is nothing to total.
void BlocoETest::apurarIcmsSt(qint64 id)
{
    tax->exec(QStringLiteral("call pkg_apuracao_icms_st.apurar_icms_st(:p_id_apuracao_icms)"),
              {{QStringLiteral("p_id_apuracao_icms"), double(id)}});
}

// The same order holds as for ST, and fechar() also starts from the imposto_recolher stored in the
// DIFAL rows. Compute again before closing again.
void BlocoETest::apurarDifal(qint64 id)
{
    tax->exec(QStringLiteral("call pkg_apuracao_difal.apurar_difal(:p_id_apuracao_icms)"),
              {{QStringLiteral("p_id_apuracao_icms"), double(id)}});
}

// For ICMS, debits are exits, other debits and reversed credits; credits are entries, other
// credits, reversed debits and last month's balance, 0 if there is none. With debits 125, credits
// 80 and deduction 50, saldo_devedor is 45, imposto_recolher 0 and the balance carried forward 80
// + 50 - 125 = 5. Lines of partial periods count too, except those with
// id_apuracao_icms_item_parcial set. The IPI row takes the ICMS period's id and is updated if
// present; there the deduction comes off after the floor at zero and does not enter the carried
// balance.
void BlocoETest::fechar(qint64 id)
{
    // The same id binds all four statements. For ST, debits 100, credits 60 and deduction 10 leave
    // 30 to pay; debits 60 and credits 100 leave 0 to pay and 40 carried forward. DIFAL goes by
    // the stored amount: -25 becomes 0 to pay and 25 carried forward. That statement overwrites
    // its own input, so a second closing without a new computation would read 0 and reset the 25
    // to 0.
    const QVariantMap p{{QStringLiteral("id"), double(id)}};

    // The ICMS column of the ICMS/IPI summary, from the documents of the company group and the
    // lines of the period and of its partial periods; the eleven totals go to the period row.
    tax->exec(QStringLiteral(
                  "with p as (select * from tresk_fis.apuracao_icms where id_apuracao_icms = :id),"
                  " grupo as (select g.codigo_empresa from p join tresk_fis.empresa e on e.codigo_empresa = p.codigo_empresa"
                  "   join tresk_fis.empresa g on g.codigo_empresa = e.codigo_empresa"
                  "     or (btrim(g.cgc) = btrim(e.cgc) and btrim(g.inscricao_estadual) = btrim(e.inscricao_estadual))),"
                  " conjunto as (select cast(:id as numeric) as id union"
                  "   select r.id_apuracao_icms_parcial from tresk_fis.relacionamento_apuracao_icms r"
                  "    where r.id_apuracao_icms_principal = :id),"
                  " linha as (select i.valor, i.origem, coalesce(i.origem, 'M') as origem_m, h.tipo, h.estorno,"
                  "                  coalesce(h.extra_apuracao, 0) as extra"
                  "   from tresk_fis.apuracao_icms_item i"
                  "   join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms"
                  "  where i.id_apuracao_icms in (select id from conjunto) and i.id_apuracao_icms_item_parcial is null),"
                  " f as (select"
                  "   (select coalesce(sum(case when coalesce(s.tributacao_monofasica, 0) = 0"
                  "                              or (s.cst_icms = 53 and s.indice_mistura > 0) then s.valor_icms else 0 end), 0)"
                  "      from tresk_fis.v_nota_saida_icms s, p where s.codigo_empresa in (select codigo_empresa from grupo)"
                  "       and s.data_emissao between p.data_inicial and p.data_final) as debito,"
                  "   (select coalesce(sum(n.valor_icms), 0) from tresk_fis.v_nota_entrada_icms n, p"
                  "     where n.codigo_empresa in (select codigo_empresa from grupo)"
                  "       and n.data_saida_entrada between p.data_inicial and p.data_final) as credito,"
                  "   (select coalesce(sum(valor), 0) from linha"
                  "     where tipo = 'D' and estorno = 0 and extra = 0 and origem_m <> 'F') as outros_debitos,"
                  "   (select coalesce(sum(valor), 0) from linha where tipo = 'C' and estorno = 1) as estornos_credito,"
                  "   (select coalesce(sum(valor), 0) from linha where tipo = 'C' and estorno = 0) as outros_creditos,"
                  "   (select coalesce(sum(valor), 0) from linha where tipo = 'D' and estorno = 1) as estornos_debito,"
                  "   (select coalesce(sum(valor), 0) from linha where tipo = 'E' and estorno = 0 and origem <> 'U') as deducao,"
                  "   coalesce((select coalesce(a.saldo_credor_transportar, 0) from tresk_fis.apuracao_icms a, p"
                  "              where a.codigo_empresa = p.codigo_empresa"
                  "                and a.data_inicial = p.data_inicial - interval '1 month'"
                  "                and a.id_apuracao_icms not in"
                  "                    (select id_apuracao_icms_parcial from tresk_fis.relacionamento_apuracao_icms)"
                  "              limit 1), 0) as saldo_anterior),"
                  " t as (select f.*, debito + outros_debitos + estornos_credito as d,"
                  "              credito + outros_creditos + estornos_debito + saldo_anterior as c from f)"
                  " update tresk_fis.apuracao_icms a"
                  "    set valor_saida = t.debito, valor_entrada = t.credito,"
                  "        estorno_credito = t.estornos_credito, estorno_debito = t.estornos_debito,"
                  "        saldo_credor_periodo_anterior = t.saldo_anterior, total_debito = t.d, total_credito = t.c,"
                  "        saldo_devedor = greatest(t.d - t.c, 0), deducao = t.deducao,"
                  "        imposto_recolher = greatest(t.d - t.c - t.deducao, 0),"
                  "        saldo_credor_transportar = case when t.d - t.c - t.deducao < 0 then t.c + t.deducao - t.d else 0 end,"
                  "        usuario_fechamento = 'FISCAL', data_fechamento = localtimestamp(0)"
                  "   from t where a.id_apuracao_icms = :id"),
              p);

    // The IPI column of the same summary, written as the period's IPI row.
    tax->exec(QStringLiteral(
                  "with p as (select * from tresk_fis.apuracao_icms where id_apuracao_icms = :id),"
                  " grupo as (select g.codigo_empresa from p join tresk_fis.empresa e on e.codigo_empresa = p.codigo_empresa"
                  "   join tresk_fis.empresa g on g.codigo_empresa = e.codigo_empresa"
                  "     or (btrim(g.cgc) = btrim(e.cgc) and btrim(g.inscricao_estadual) = btrim(e.inscricao_estadual))),"
                  " conjunto as (select cast(:id as numeric) as id union"
                  "   select r.id_apuracao_icms_parcial from tresk_fis.relacionamento_apuracao_icms r"
                  "    where r.id_apuracao_icms_principal = :id),"
                  " linha as (select i.valor, h.tipo, h.estorno from tresk_fis.apuracao_ipi_item i"
                  "   join tresk_fis.historico_ipi h on h.id_historico_ipi = i.id_historico_ipi"
                  "  where i.id_apuracao_ipi in (select id from conjunto)),"
                  " f as (select"
                  "   (select coalesce(sum(s.vlr_ipi_item), 0) from tresk_fis.v_nota_saida_icms s, p"
                  "     where s.codigo_empresa in (select codigo_empresa from grupo)"
                  "       and s.data_emissao between p.data_inicial and p.data_final) as debito,"
                  "   (select coalesce(sum(n.vlr_ipi_item), 0) from tresk_fis.v_nota_entrada_icms n, p"
                  "     where n.codigo_empresa in (select codigo_empresa from grupo)"
                  "       and n.data_saida_entrada between p.data_inicial and p.data_final) as credito,"
                  "   (select coalesce(sum(valor), 0) from linha where tipo = 'D' and estorno = 0) as outros_debitos,"
                  "   (select coalesce(sum(valor), 0) from linha where tipo = 'C' and estorno = 1) as estornos_credito,"
                  "   (select coalesce(sum(valor), 0) from linha where tipo = 'C' and estorno = 0) as outros_creditos,"
                  "   (select coalesce(sum(valor), 0) from linha where tipo = 'D' and estorno = 1) as estornos_debito,"
                  "   (select coalesce(sum(valor), 0) from linha where tipo = 'E' and estorno = 0) as deducao,"
                  "   coalesce((select coalesce(a.saldo_credor_transportar, 0) from tresk_fis.apuracao_ipi a, p"
                  "              where a.codigo_empresa = p.codigo_empresa"
                  "                and a.data_inicial = p.data_inicial - interval '1 month' limit 1), 0) as saldo_anterior),"
                  " t as (select f.*, debito + outros_debitos + estornos_credito as d,"
                  "              credito + outros_creditos + estornos_debito + saldo_anterior as c from f)"
                  " insert into tresk_fis.apuracao_ipi as x (id_apuracao_ipi, codigo_empresa, ano, mes, data_inicial,"
                  "   data_final, estorno_credito, estorno_debito, saldo_credor_periodo_anterior, deducao,"
                  "   imposto_recolher, saldo_credor_transportar, valor_saida, valor_entrada, saldo_devedor,"
                  "   total_debito, total_credito, atividade_preponderante)"
                  " select p.id_apuracao_icms, p.codigo_empresa, p.ano, p.mes, p.data_inicial, p.data_final,"
                  "        t.estornos_credito, t.estornos_debito, t.saldo_anterior, t.deducao,"
                  "        greatest(t.d - t.c, 0) - t.deducao,"
                  "        case when t.d - t.c < 0 then t.c - t.d else 0 end,"
                  "        t.debito, t.credito, greatest(t.d - t.c, 0), t.d, t.c, p.atividade_preponderante"
                  "   from p, t"
                  " on conflict (id_apuracao_ipi) do update set"
                  "   estorno_credito = excluded.estorno_credito, estorno_debito = excluded.estorno_debito,"
                  "   saldo_credor_periodo_anterior = excluded.saldo_credor_periodo_anterior,"
                  "   deducao = excluded.deducao, imposto_recolher = excluded.imposto_recolher,"
                  "   saldo_credor_transportar = excluded.saldo_credor_transportar,"
                  "   valor_saida = excluded.valor_saida, valor_entrada = excluded.valor_entrada,"
                  "   saldo_devedor = excluded.saldo_devedor, total_debito = excluded.total_debito,"
                  "   total_credito = excluded.total_credito"),
              p);

    // The ICMS ST page, written back state by state.
    tax->exec(QStringLiteral(
                  "update tresk_fis.apuracao_icms_st a"
                  "   set total_debito = t.td, outro_debito = t.od, total_credito = t.tc, outro_credito = t.oc,"
                  "       estorno_credito = t.ec, estorno_debito = t.ed, saldo_devedor = greatest(t.td - t.tc, 0),"
                  "       imposto_recolher = case when t.td - t.tc > 0 then t.td - t.tc - t.ded else 0 end,"
                  "       saldo_credor_transportar = case when t.td - t.tc > 0 then 0 else abs(t.td - t.tc) end,"
                  "       deducao = t.ded"
                  "  from (select s.id_apuracao_icms_st, s.od, s.oc, s.ec, s.ed, s.ded,"
                  "               s.deb + s.ec + s.od as td, s.cred + s.ed + s.oc + s.ant + s.dev as tc"
                  "          from (select a.id_apuracao_icms_st,"
                  "                       coalesce(a.valor_saida, 0) as deb, coalesce(a.valor_entrada, 0) as cred,"
                  "                       coalesce(a.saldo_credor_periodo_anterior, 0) as ant,"
                  "                       coalesce(a.valor_devolucao_icms_st, 0) as dev,"
                  "                       coalesce(sum(i.valor) filter (where h.estorno = 0 and h.tipo = 'D'"
                  "                                                       and coalesce(h.extra_apuracao, 0) = 0), 0) as od,"
                  "                       coalesce(sum(i.valor) filter (where h.estorno = 1 and h.tipo = 'C'), 0) as ec,"
                  "                       coalesce(sum(i.valor) filter (where h.estorno = 1 and h.tipo = 'D'), 0) as ed,"
                  "                       coalesce(sum(i.valor) filter (where h.estorno = 0 and h.tipo = 'C'), 0) as oc,"
                  "                       coalesce(sum(i.valor) filter (where h.estorno = 0 and h.tipo = 'E'), 0) as ded"
                  "                  from tresk_fis.apuracao_icms_st a"
                  "                  left join tresk_fis.apuracao_icms_st_item i on i.id_apuracao_icms_st = a.id_apuracao_icms_st"
                  "                  left join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms"
                  "                 where a.id_apuracao_icms = :id"
                  "                 group by a.id_apuracao_icms_st) s) t"
                  " where a.id_apuracao_icms_st = t.id_apuracao_icms_st"),
              p);

    // The DIFAL page (origin 'D' rows only): the amount to pay and the balances follow the sign
    // of the stored amount; the FCP rows keep what the package stored.
    tax->exec(QStringLiteral(
                  "update tresk_fis.apuracao_difal a"
                  "   set total_debito = t.td, outro_debito = t.od, total_credito = t.tc, outro_credito = t.oc,"
                  "       estorno_credito = t.ec, estorno_debito = t.ed, deducao = t.ded, valor_devolucao_difal = t.dev,"
                  "       saldo_devedor = case when coalesce(a.imposto_recolher, 0) > 0 then coalesce(a.saldo_devedor, 0) else 0 end,"
                  "       imposto_recolher = greatest(coalesce(a.imposto_recolher, 0), 0),"
                  "       saldo_credor_transportar = case when coalesce(a.imposto_recolher, 0) > 0 then 0"
                  "                                       else abs(coalesce(a.imposto_recolher, 0)) end"
                  "  from (select s.id_apuracao_difal, s.od, s.oc, s.ec, s.ed, s.ded, s.dev,"
                  "               s.deb + s.ec + s.od as td, s.cred + s.ed + s.oc + s.ant + s.dev as tc"
                  "          from (select a.id_apuracao_difal,"
                  "                       coalesce(a.valor_saida_difal, 0) + coalesce(a.valor_saida_fcp, 0) as deb,"
                  "                       coalesce(a.valor_entrada_difal, 0) as cred,"
                  "                       coalesce(a.saldo_credor_periodo_anterior, 0) as ant,"
                  "                       coalesce(a.valor_devolucao_difal, 0) as dev,"
                  "                       coalesce(sum(i.valor) filter (where h.estorno = 0 and h.tipo = 'D'), 0) as od,"
                  "                       coalesce(sum(i.valor) filter (where h.estorno = 1 and h.tipo = 'C'), 0) as ec,"
                  "                       coalesce(sum(i.valor) filter (where h.estorno = 1 and h.tipo = 'D'), 0) as ed,"
                  "                       coalesce(sum(i.valor) filter (where h.estorno = 0 and h.tipo = 'C'), 0) as oc,"
                  "                       coalesce(sum(i.valor) filter (where h.estorno = 0 and h.tipo = 'E'), 0) as ded"
                  "                  from tresk_fis.apuracao_difal a"
                  "                  left join tresk_fis.apuracao_difal_item i on i.id_apuracao_difal = a.id_apuracao_difal"
                  "                  left join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms"
                  "                 where a.id_apuracao_icms = :id and a.origem = 'D'"
                  "                 group by a.id_apuracao_difal) s) t"
                  " where a.id_apuracao_difal = t.id_apuracao_difal"),
              p);
}

// Does by hand the steps needed for block E alone, so that a test need not expect the other
// blocks. The result ends with block 9, which bloco9() can build for the comparison.
QStringList BlocoETest::blocoE(int company, qint64 id, const QDate& start, const QDate& end,
                               const QStringList& estados0015)
{
    // The directory and the file in it are deleted when the function ends; the lines are read into
    // the return value before that.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bloco-e.txt"));
    // The run gets a connection of its own, and the states below are inserted over that same one,
    // so they are in the session that writes the block.
    auto conn = TestDatabase::instance().connect();
    for (const QString& uf : estados0015)
        conn->exec(QStringLiteral("insert into tresk_nfe.temp_inscricao_estadual_0015 (uf_dest, inscricao_estadual_dest)"
                                  " values (:uf, '1')"),
                   {{QStringLiteral("uf"), uf}});
    {
        // The period id is narrowed to int, so the sequence has to stay within that range. The
        // inner scope ends the run before the file is read back.
        efd::Run019 run(*conn, company, static_cast<int>(id), start, end, path, {});
        run.file().open(path);
        // Opened ahead of blocoE(), which is handed nothing but the run and so depends on what has
        // been prepared in it.
        run.open(QStringLiteral("Q_Registro0000"));
        efd::blocoE(run);
        // Has to come after block E, since block 9 states how many records have been written.
        run.file().writeBlock9(run.query(QStringLiteral("Q_Registro9001")), run.query(QStringLiteral("Q_Registro9900")));
        // Closing comes before readLines(), which opens the same path again; text still buffered
        // would be absent from the lines.
        run.file().close();
    }
    return readLines(path);
}

// Runs the complete export through execute(), which needs none of the single steps of blocoE().
// The layout number chooses the writer and is also passed on to it.
QStringList BlocoETest::arquivo(int company, qint64 id, const QDate& start, const QDate& end, int leiaute)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("efd.txt"));
    auto conn = TestDatabase::instance().connect();
    // Layout 16 goes with 10 to 13, so 16 takes the first branch and 17 the second. Any other
    // number, 14 and 15 included, falls to the second branch without a check.
    if ((leiaute >= 10 && leiaute <= 13) || leiaute == 16) {
        efd::Opcoes010 opcoes;
        opcoes.leiaute = leiaute;
        // Only this writer's options are given a base date; the period's last day is used.
        opcoes.dataBase = end;
        efd::Run010(*conn, company, static_cast<int>(id), start, end, path, opcoes).execute();
    } else {
        efd::Opcoes019 opcoes;
        opcoes.leiaute = leiaute;
        efd::Run019(*conn, company, static_cast<int>(id), start, end, path, opcoes).execute();
    }
    return readLines(path);
}

// Expected block 9 for comparison with a written file. For counts {E001: 1} and 10 lines before,
// there are two counted codes, 9001 and E001. The block is then one 9001, five 9900, one 9990 and
// one 9999: 8 lines, and 18 in the whole file.
QStringList BlocoETest::bloco9(const std::vector<std::pair<QString, int>>& counts, int linesBefore)
{
    QStringList l{line({"9001", "0"})};
    std::vector<std::pair<QString, int>> all = counts;
    // Record 9001 is counted like the others, so callers leave it out of counts; otherwise it
    // would be listed twice.
    all.emplace_back(QStringLiteral("9001"), 1);
    // Sorting here lets callers give the codes in any order. Digits come before letters in
    // Latin-1, so 9001 stands ahead of E001.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first.toLatin1() < b.first.toLatin1(); });
    for (const auto& [code, n] : all)
        l << line({"9900", code, QString::number(n)});
    // The number of 9900 lines written so far, 9001's included; the totals below are derived from
    // it.
    const int t = static_cast<int>(all.size());
    // Record 9900 counts itself: the t lines above and the three added here, for 9900, 9990 and
    // 9999. With t = 2 that is 5.
    l << line({"9900", "9900", QString::number(t + 3)}) << line({"9900", "9990", "1"}) << line({"9900", "9999", "1"});
    // The block's own lines: 9001, the t + 3 lines of 9900, 9990 and 9999, together t + 6. The
    // closing 9999 is included although it follows.
    l << line({"9990", QString::number(t + 6)});
    // The whole file: the lines ahead of the block and the t + 6 of the block, this one among
    // them.
    l << line({"9999", QString::number(linesBefore + t + 6)});
    return l;
}

} // namespace blocoetest
