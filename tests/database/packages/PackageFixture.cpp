#include "PackageFixture.h"

#include <QStringList>
#include <libpq-fe.h>

namespace pkgtest {

using fiscaltest::TestDatabase;

namespace {

qint64 g_nextDocument = 8000000;
qint64 g_nextItem = 8000000;

QString name(int n)
{
    return QStringLiteral("c%1").arg(n);
}

} // namespace

Documents::Documents() : m_admin(TestDatabase::instance().connect(QStringLiteral("postgres")))
{
    // What the demo registry lacks for these fixtures: the histories of the funds of Mato
    // Grosso and Goiás and of Goiás' credit reversals, an extra-apportionment ST history, and
    // the CFOP of a return of a sale under ST.
    exec(QStringLiteral(
        "insert into tresk_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, extra_apuracao, efd_gia,"
        "                                      codigo_ajuste)"
        " values (990, 'CONTRIBUIÇÃO AO FEEF/MT', 'D', 0, 1, 1, 'MT050001'),"
        "        (991, 'CONTRIBUIÇÃO AO FUNDEINFRA', 'T', 0, 0, 1, 'GO200001'),"
        "        (992, 'ESTORNO DE CRÉDITO - ENTRADAS SEM DIREITO A CRÉDITO', 'C', 1, 0, 1, 'GO010001'),"
        "        (993, 'ICMS ST RECOLHIDO POR GNRE - EXTRA-APURAÇÃO', 'D', 0, 1, 1, 'MS150001')"
        " on conflict do nothing"));
    exec(QStringLiteral(
        "insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)"
        " values (2411, 'Devolução de venda de mercadoria em operação com ST', 'E', 'FE')"
        " on conflict do nothing"));
}

void Documents::exec(const QString& sql, const QVariantMap& params)
{
    m_admin->exec(sql, params);
}

void Documents::insert(const QString& table, const QVariantMap& columns)
{
    QStringList names, values;
    QVariantMap params;
    int n = 0;
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it, ++n) {
        names << it.key();
        values << u':' + name(n);
        params.insert(name(n), it.value());
    }
    exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, names.join(u','), values.join(u',')), params);
}

void Documents::company(int code, const QString& uf, const QString& cgc, const QString& ie, const QVariantMap& extra)
{
    QVariantMap c = extra;
    c.insert(QStringLiteral("codigo_empresa"), code);
    c.insert(QStringLiteral("razao_social"), QStringLiteral("EMPRESA DE TESTE %1").arg(code));
    c.insert(QStringLiteral("uf"), uf);
    c.insert(QStringLiteral("cgc"), cgc);
    c.insert(QStringLiteral("inscricao_estadual"), ie);
    insert(QStringLiteral("tresk_fis.empresa"), c);
}

qint64 Documents::document(int type, int company, const QDate& day, int category, const QString& uf,
                           const QVariantMap& extra)
{
    const qint64 id = ++g_nextDocument;
    QVariantMap c = extra;
    c.insert(QStringLiteral("id_nota_fiscal"), id);
    c.insert(QStringLiteral("codigo_empresa"), company);
    c.insert(QStringLiteral("tipo_documento"), type);
    c.insert(QStringLiteral("emitente"), type == 1 ? 0 : 1);
    c.insert(QStringLiteral("id_modelo_documento_efd"), 4); // NF-e
    c.insert(QStringLiteral("serie"), QStringLiteral("1"));
    c.insert(QStringLiteral("numero_documento"), id);
    c.insert(QStringLiteral("data_emissao"), day);
    c.insert(QStringLiteral("data_saida_entrada"), day);
    c.insert(QStringLiteral("categoria"), category);
    c.insert(QStringLiteral("uf_dest"), uf);
    insert(QStringLiteral("tresk_nfe.nota_fiscal"), c);
    return id;
}

qint64 Documents::exit(int company, const QDate& day, int category, const QString& uf, const QVariantMap& extra)
{
    return document(1, company, day, category, uf, extra);
}

qint64 Documents::entry(int company, const QDate& day, int category, const QString& uf, const QVariantMap& extra)
{
    return document(0, company, day, category, uf, extra);
}

qint64 Documents::item(qint64 document, int cfop, const QVariantMap& columns)
{
    const qint64 id = ++g_nextItem;
    QVariantMap c = columns;
    c.insert(QStringLiteral("id_item_nota"), id);
    c.insert(QStringLiteral("id_nota_fiscal"), document);
    c.insert(QStringLiteral("numero_item"), ++m_items[document]);
    c.insert(QStringLiteral("codigo_natureza_operacao"), cfop);
    if (!c.contains(QStringLiteral("total_item")))
        c.insert(QStringLiteral("total_item"), 0);
    insert(QStringLiteral("tresk_nfe.item_nota"), c);
    return id;
}

void PackageTest::SetUp()
{
    FISCAL_REQUIRE_DB();
    docs = std::make_unique<Documents>();
    conn = TestDatabase::instance().connect();
    conn->startTransaction();
}

void PackageTest::TearDown()
{
    if (conn && conn->inTransaction())
        conn->rollback();
}

qint64 PackageTest::period(int company, const QDate& start, const QDate& end, const QVariantMap& options)
{
    const qint64 id = conn->nextSequenceValue(QStringLiteral("TRESK_FIS.SQ_APURACAO_ICMS"));
    QVariantMap c = options;
    c.insert(QStringLiteral("id_apuracao_icms"), id);
    c.insert(QStringLiteral("codigo_empresa"), company);
    c.insert(QStringLiteral("tipo"), QStringLiteral("P"));
    c.insert(QStringLiteral("data_inicial"), start);
    c.insert(QStringLiteral("data_final"), end);
    c.insert(QStringLiteral("ano"), start.year());
    c.insert(QStringLiteral("mes"), start.month());
    QStringList names, values;
    QVariantMap params;
    int n = 0;
    for (auto it = c.constBegin(); it != c.constEnd(); ++it, ++n) {
        names << it.key();
        values << u':' + name(n);
        params.insert(name(n), it.value());
    }
    conn->exec(QStringLiteral("insert into tresk_fis.apuracao_icms (%1) values (%2)")
                   .arg(names.join(u','), values.join(u',')),
               params);
    return id;
}

void PackageTest::linkPartial(qint64 main, qint64 partial)
{
    conn->exec(QStringLiteral("insert into tresk_fis.relacionamento_apuracao_icms"
                              " (id_relacionamento_apuracao, id_apuracao_icms_parcial, id_apuracao_icms_principal)"
                              " values (nextval('tresk_fis.sq_relaciona_apuracao_icms'), :p, :m)"),
               {{QStringLiteral("p"), partial}, {QStringLiteral("m"), main}});
}

qint64 PackageTest::handLine(qint64 periodId, int history, double amount)
{
    return conn
        ->selectValue(QStringLiteral("insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms,"
                                     "  codigo_ajuste, valor, origem, automatico)"
                                     " select :p, h.id_historico_icms, h.codigo_ajuste, :v, 'M', 0"
                                     "   from tresk_fis.historico_icms h where h.id_historico_icms = :h"
                                     " returning id_apuracao_icms_item"),
                      {{QStringLiteral("p"), periodId}, {QStringLiteral("h"), history}, {QStringLiteral("v"), amount}})
        .toLongLong();
}

void PackageTest::gerarApuracaoIcms(int company, const QDate& start, const QDate& end, qint64 main, qint64 partial,
                                    int consolidate)
{
    conn->exec(QStringLiteral("call pkg_apuracao_icms.gerar_apuracao_icms(:p_codigo_empresa, :p_data_inicio,"
                              " :p_data_final, :p_id_apuracao_icms, :p_id_apuracao_parcial, :p_consolidar_empresa_cnpj)"),
               {{QStringLiteral("p_codigo_empresa"), double(company)},
                {QStringLiteral("p_data_inicio"), start},
                {QStringLiteral("p_data_final"), end},
                {QStringLiteral("p_id_apuracao_icms"), double(main)},
                {QStringLiteral("p_id_apuracao_parcial"), double(partial)},
                {QStringLiteral("p_consolidar_empresa_cnpj"), double(consolidate)}});
}

void PackageTest::apurarFeef(int company, const QDate& start, const QDate& end, qint64 main, qint64 partial)
{
    conn->exec(QStringLiteral("call pkg_apuracao_icms.apurar_feef(:codigo_empresa, :p_data_inicio, :p_data_fim,"
                              " :p_id_apuracao_icms, :p_id_apuracao_parcial, :p_consolidar_empresa_cnpj)"),
               {{QStringLiteral("codigo_empresa"), double(company)},
                {QStringLiteral("p_data_inicio"), start},
                {QStringLiteral("p_data_fim"), end},
                {QStringLiteral("p_id_apuracao_icms"), double(main)},
                {QStringLiteral("p_id_apuracao_parcial"), double(partial)},
                {QStringLiteral("p_consolidar_empresa_cnpj"), 1.0}});
}

void PackageTest::apurarFundersul(int company, const QDate& start, const QDate& end, qint64 main, qint64 partial)
{
    conn->exec(QStringLiteral("call pkg_apuracao_icms.apurar_fundersul(:codigo_empresa, :p_data_inicio, :p_data_fim,"
                              " :p_id_apuracao_icms, :p_id_apuracao_parcial, :p_consolidar_empresa_cnpj)"),
               {{QStringLiteral("codigo_empresa"), double(company)},
                {QStringLiteral("p_data_inicio"), start},
                {QStringLiteral("p_data_fim"), end},
                {QStringLiteral("p_id_apuracao_icms"), double(main)},
                {QStringLiteral("p_id_apuracao_parcial"), double(partial)},
                {QStringLiteral("p_consolidar_empresa_cnpj"), 1.0}});
}

void PackageTest::apurarFundeinfra(int company, const QDate& start, const QDate& end, qint64 main, qint64 partial,
                                   const QVariant& dueDate)
{
    conn->exec(QStringLiteral("call pkg_apuracao_icms.apurar_fundeinfra(:codigo_empresa, :p_data_inicio, :p_data_fim,"
                              " :p_id_apuracao_icms, :p_id_apuracao_parcial, :p_data_vencimento)"),
               {{QStringLiteral("codigo_empresa"), double(company)},
                {QStringLiteral("p_data_inicio"), start},
                {QStringLiteral("p_data_fim"), end},
                {QStringLiteral("p_id_apuracao_icms"), double(main)},
                {QStringLiteral("p_id_apuracao_parcial"), double(partial)},
                {QStringLiteral("p_data_vencimento"), dueDate}});
}

void PackageTest::apurarIcmsSt(qint64 id)
{
    conn->exec(QStringLiteral("call pkg_apuracao_icms_st.apurar_icms_st(:p_id_apuracao_icms)"),
               {{QStringLiteral("p_id_apuracao_icms"), double(id)}});
}

void PackageTest::apurarDifal(qint64 id)
{
    conn->exec(QStringLiteral("call pkg_apuracao_difal.apurar_difal(:p_id_apuracao_icms)"),
               {{QStringLiteral("p_id_apuracao_icms"), double(id)}});
}

QString PackageTest::value(const QString& sql, const QVariantMap& params)
{
    const db::Result r = conn->exec(sql, params);
    return r.rows() > 0 && !r.isNull(0, 0) ? r.text(0, 0) : QString();
}

Row PackageTest::row(const QString& sql, const QVariantMap& params)
{
    const db::Result r = conn->exec(sql, params);
    Row out;
    if (r.rows() == 0)
        return out;
    for (int c = 0; c < r.columns(); ++c)
        out[QString::fromUtf8(PQfname(r.get(), c))] = r.text(0, c);
    return out;
}

std::map<QString, Row> PackageTest::rowsBy(const QString& key, const QString& sql, const QVariantMap& params)
{
    const db::Result r = conn->exec(sql, params);
    std::map<QString, Row> out;
    for (int i = 0; i < r.rows(); ++i) {
        Row one;
        for (int c = 0; c < r.columns(); ++c)
            one[QString::fromUtf8(PQfname(r.get(), c))] = r.text(i, c);
        out[one[key]] = one;
    }
    return out;
}

QString PackageTest::failureOf(const QString& sql, const QVariantMap& params)
{
    conn->exec(QStringLiteral("savepoint probe"));
    try {
        conn->exec(sql, params);
    } catch (const db::Error& e) {
        conn->exec(QStringLiteral("rollback to savepoint probe"));
        return e.message();
    }
    conn->exec(QStringLiteral("release savepoint probe"));
    return {};
}

Row PackageTest::icmsSummary(int company, const QDate& start, const QDate& end, qint64 id)
{
    return row(QStringLiteral(
                   "with grupo as ("
                   "  select e.codigo_empresa from tresk_fis.empresa e join tresk_fis.empresa x"
                   "    on btrim(e.cgc) = btrim(x.cgc) and btrim(e.inscricao_estadual) = btrim(x.inscricao_estadual)"
                   "   where x.codigo_empresa = :empresa),"
                   " conjunto as ("
                   "  select cast(:id as numeric) as id"
                   "  union select r.id_apuracao_icms_parcial from tresk_fis.relacionamento_apuracao_icms r"
                   "         where r.id_apuracao_icms_principal = :id),"
                   " linha as ("
                   "  select i.valor, i.origem, coalesce(i.origem, 'M') as origem_m, h.tipo, h.estorno,"
                   "         coalesce(h.extra_apuracao, 0) as extra"
                   "    from tresk_fis.apuracao_icms_item i"
                   "    join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms"
                   "   where i.id_apuracao_icms in (select id from conjunto) and i.id_apuracao_icms_item_parcial is null),"
                   " f as ("
                   "  select"
                   "   (select coalesce(sum(case when coalesce(s.tributacao_monofasica, 0) = 0"
                   "                              or (s.cst_icms = 53 and s.indice_mistura > 0) then s.valor_icms else 0 end), 0)"
                   "      from tresk_fis.v_nota_saida_icms s where s.codigo_empresa in (select codigo_empresa from grupo)"
                   "       and s.data_emissao between :ini and :fim) as debito,"
                   "   (select coalesce(sum(n.valor_icms), 0) from tresk_fis.v_nota_entrada_icms n"
                   "     where n.codigo_empresa in (select codigo_empresa from grupo)"
                   "       and n.data_saida_entrada between :ini and :fim) as credito,"
                   "   (select coalesce(sum(valor), 0) from linha"
                   "     where tipo = 'D' and estorno = 0 and extra = 0 and origem_m <> 'F') as outros_debitos,"
                   "   (select coalesce(sum(valor), 0) from linha"
                   "     where (tipo = 'D' or origem_m = 'U') and estorno = 0 and extra = 1"
                   "       and origem_m in ('F', 'U', 'M')) as extra_apuracao,"
                   "   (select coalesce(sum(valor), 0) from linha where tipo = 'C' and estorno = 1) as estornos_credito,"
                   "   (select coalesce(sum(valor), 0) from linha where tipo = 'C' and estorno = 0) as outros_creditos,"
                   "   (select coalesce(sum(valor), 0) from linha where tipo = 'D' and estorno = 1) as estornos_debito,"
                   "   (select coalesce(sum(valor), 0) from linha where tipo = 'E' and estorno = 0 and origem <> 'U') as deducao,"
                   "   coalesce((select coalesce(a.saldo_credor_transportar, 0) from tresk_fis.apuracao_icms a"
                   "              where a.codigo_empresa = :empresa"
                   "                and a.data_inicial = cast(:ini as date) - interval '1 month'"
                   "                and a.id_apuracao_icms not in"
                   "                    (select id_apuracao_icms_parcial from tresk_fis.relacionamento_apuracao_icms)"
                   "              limit 1), 0) as saldo_anterior),"
                   " t as (select f.*, debito + outros_debitos + estornos_credito as d,"
                   "              credito + outros_creditos + estornos_debito + saldo_anterior as c from f)"
                   " select debito::numeric(15,2), credito::numeric(15,2), outros_debitos::numeric(15,2),"
                   "        extra_apuracao::numeric(15,2), estornos_credito::numeric(15,2),"
                   "        outros_creditos::numeric(15,2), estornos_debito::numeric(15,2), deducao::numeric(15,2),"
                   "        saldo_anterior::numeric(15,2), d::numeric(15,2) as total_debito,"
                   "        c::numeric(15,2) as total_credito,"
                   "        greatest(d - c, 0)::numeric(15,2) as saldo_devedor,"
                   "        greatest(d - c - deducao, 0)::numeric(15,2) as imposto_recolher,"
                   "        (case when d - c - deducao < 0 then c + deducao - d else 0 end)::numeric(15,2)"
                   "          as saldo_credor_transportar"
                   "   from t"),
               {{QStringLiteral("empresa"), double(company)},
                {QStringLiteral("ini"), start},
                {QStringLiteral("fim"), end},
                {QStringLiteral("id"), double(id)}});
}

std::map<QString, Row> PackageTest::stPage(qint64 id)
{
    return rowsBy(QStringLiteral("uf"),
                  QStringLiteral(
                      "select s.uf, s.debito::numeric(15,2), s.credito::numeric(15,2), s.devolucao::numeric(15,2),"
                      "       s.anterior::numeric(15,2), s.extra::numeric(15,2), s.outros_debitos::numeric(15,2),"
                      "       s.deducao::numeric(15,2), (t.td - t.tc)::numeric(15,2) as imposto_recolher,"
                      "       (case when t.td - t.tc > 0 then t.td - t.tc - s.deducao else 0 end)::numeric(15,2)"
                      "         as imposto_recolher_icms,"
                      "       greatest(t.td - t.tc, 0)::numeric(15,2) as saldo_devedor_icms,"
                      "       (case when t.td - t.tc > 0 then 0 else abs(t.td - t.tc) end)::numeric(15,2)"
                      "         as saldocr_trans_seguinte_icms"
                      "  from (select a.uf, coalesce(a.valor_saida, 0) as debito, coalesce(a.valor_entrada, 0) as credito,"
                      "               coalesce(a.valor_devolucao_icms_st, 0) as devolucao,"
                      "               coalesce(a.saldo_credor_periodo_anterior, 0) as anterior,"
                      "               coalesce(a.valor_icms_extra_apuracao_st, 0) as extra,"
                      "               coalesce(sum(i.valor) filter (where h.estorno = 0 and h.tipo = 'D'"
                      "                                               and coalesce(h.extra_apuracao, 0) = 0), 0) as outros_debitos,"
                      "               coalesce(sum(i.valor) filter (where h.estorno = 1 and h.tipo = 'C'), 0) as estornos_credito,"
                      "               coalesce(sum(i.valor) filter (where h.estorno = 1 and h.tipo = 'D'), 0) as estornos_debito,"
                      "               coalesce(sum(i.valor) filter (where h.estorno = 0 and h.tipo = 'C'), 0) as outros_creditos,"
                      "               coalesce(sum(i.valor) filter (where h.estorno = 0 and h.tipo = 'E'), 0) as deducao"
                      "          from tresk_fis.apuracao_icms_st a"
                      "          left join tresk_fis.apuracao_icms_st_item i on i.id_apuracao_icms_st = a.id_apuracao_icms_st"
                      "          left join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms"
                      "         where a.id_apuracao_icms = :id"
                      "         group by a.id_apuracao_icms_st) s"
                      " cross join lateral (select s.debito + s.estornos_credito + s.outros_debitos as td,"
                      "                            s.credito + s.estornos_debito + s.outros_creditos + s.anterior"
                      "                              + s.devolucao as tc) t"),
                  {{QStringLiteral("id"), double(id)}});
}

std::map<QString, Row> PackageTest::difalPages(qint64 id)
{
    return rowsBy(QStringLiteral("chave"),
                  QStringLiteral(
                      "select a.uf || '/' || a.origem as chave,"
                      "       (coalesce(a.valor_saida_difal, 0) + coalesce(a.valor_saida_fcp, 0))::numeric(15,2) as debito,"
                      "       (case a.origem when 'F' then coalesce(a.valor_entrada_fcp, 0)"
                      "                      else coalesce(a.valor_entrada_difal, 0) end)::numeric(15,2) as credito,"
                      "       coalesce(a.saldo_credor_periodo_anterior, 0)::numeric(15,2) as anterior,"
                      "       a.total_debito, a.total_credito, a.outro_debito, a.deducao, a.saldo_devedor,"
                      "       a.imposto_recolher, a.saldo_credor_transportar,"
                      "       greatest(coalesce(a.imposto_recolher, 0), 0)::numeric(15,2) as imposto_recolher_difal,"
                      "       (case when coalesce(a.imposto_recolher, 0) > 0 then coalesce(a.saldo_devedor, 0) else 0 end)"
                      "         ::numeric(15,2) as saldo_devedor_difal,"
                      "       (case when coalesce(a.imposto_recolher, 0) > 0 then 0 else abs(coalesce(a.imposto_recolher, 0)) end)"
                      "         ::numeric(15,2) as saldocr_trans_seguinte_difal"
                      "  from tresk_fis.apuracao_difal a where a.id_apuracao_icms = :id"),
                  {{QStringLiteral("id"), double(id)}});
}

} // namespace pkgtest
