// Block K: production and stock. The collection pass runs before record 0150 so that block 0
// lists the items, units and participants block K refers to; blocoK writes the block.
#include "efd/current/Inconsistencias019.h"
#include "efd/engine/Consultas.h"
#include "efd/current/Run019.h"
#include "efd/engine/BlocosComuns.h"

#include "GlobalRoutines.h"
#include "db/Query.h"

namespace efd {

namespace {

const QStringList kK235{QStringLiteral("Q_RegistroK235_DESOSSA"), QStringLiteral("Q_RegistroK235_TENDAL"),
                        QStringLiteral("Q_RegistroK235_MIUDOS"), QStringLiteral("Q_RegistroK235_Insumos")};
const QStringList kK265{QStringLiteral("Q_RegistroK265_DESOSSA"), QStringLiteral("Q_RegistroK265_TENDAL"),
                        QStringLiteral("Q_RegistroK265_Insumos")};
const QStringList kK292{QStringLiteral("Q_RegistroK292_DESOSSA"), QStringLiteral("Q_RegistroK292_TENDAL"),
                        QStringLiteral("Q_RegistroK292_Insumos"), QStringLiteral("Q_RegistroK292_MIUDOS")};

bool ehInsumos(const QString& query) { return query.endsWith(QLatin1String("_Insumos")); }

QString texto(db::Query& q, const QString& column) { return q[column].asString(); }

// A value of the current row as a parameter, in its exact text.
QVariant exato(db::Query& q, const QString& column)
{
    const db::Field& f = q[column];
    return f.isNull() ? QVariant() : QVariant(f.rawText());
}

// Materials go to record 0200 by their code (key 6), products by their item code (key 10).
void coletaPorTipo(Run019& run, db::Query& q, const QString& colunaMaterial)
{
    if (q[QStringLiteral("tipo_material")].asString() == QLatin1String("M")) {
        const QString material = q[colunaMaterial].rawText();
        run.file().IncluirClausulaIN(6, material, material.toDouble());
    } else {
        run.file().IncluirClausulaIN(10, q[QStringLiteral("cod_item")].asString(), 0);
    }
}

// An input line: by type, its unit for record 0190 and its item among block K's.
void coletaInsumo(Run019& run, db::Query& q)
{
    coletaPorTipo(run, q, QStringLiteral("codigo_material"));
    run.file().IncluirClausulaIN(11, texto(q, QStringLiteral("codigo_unidade_medida")), 0);
    run.file().IncluirClausulaIN(15, texto(q, QStringLiteral("cod_item")), 0);
}

// A produced or consumed product: for record 0200 and among block K's items.
void coletaProduto(Run019& run, db::Query& q)
{
    const QString item = texto(q, QStringLiteral("cod_item"));
    run.file().IncluirClausulaIN(10, item, 0);
    run.file().IncluirClausulaIN(15, item, 0);
}

// The BeforeOpen of the document queries: the grouping sections by tipo_doc_bloco_k.
void alternaCriterios(Run019& run, db::Query& q)
{
    alternaCriteriosK230(q, run.opcao0000(QStringLiteral("tipo_doc_bloco_k")) != 0);
}

db::Query& abreDocumentos(Run019& run, const QString& name, const QVariantMap& extra = {})
{
    alternaCriterios(run, run.query(name));
    return run.open(name, extra);
}

// The pass leaves the document queries open; the writing rereads them from the first row.
db::Query& documentos(Run019& run, const QString& name)
{
    db::Query& q = run.query(name);
    if (q.active()) {
        q.first();
        return q;
    }
    return abreDocumentos(run, name);
}

// The range of a document's consumption: its start and its end, empty while the document is
// still open, so that an open K260 or K290 document finds no consumption.
QVariantMap faixa(db::Query& doc)
{
    return {{QStringLiteral("data_inicial"), exato(doc, QStringLiteral("dt_inicio"))},
            {QStringLiteral("data_final"), exato(doc, QStringLiteral("dt_final"))}};
}

// The consumption of a document and product; K235 alone runs an open document to the window end.
QVariantMap paramsDoProduto(db::Query& doc)
{
    QVariantMap p = faixa(doc);
    p.insert(QStringLiteral("codigo_produto"), texto(doc, QStringLiteral("cod_item")));
    p.insert(QStringLiteral("peso_produzido"), exato(doc, QStringLiteral("qtde_enc")));
    return p;
}

QVariantMap paramsK235(Run019& run, db::Query& k230)
{
    QVariantMap p = paramsDoProduto(k230);
    if (k230[QStringLiteral("dt_final")].isNull())
        p.insert(QStringLiteral("data_final"), QVariant(run.v_DataFinal));
    return p;
}

// Layout 017 reads an open document's empty end as the empty date, which finds no consumption.
QVariantMap paramsK235DoLeiaute(Run019& run, db::Query& k230)
{
    return run.leiaute() == 17 ? paramsDoProduto(k230) : paramsK235(run, k230);
}

// Layouts 018 and 017 run the offal variant of K292 once per K291 line, with its item and
// produced weight; key 92 then holds the K291 items without quantity.
bool miudosPorK291(Run019& run) { return run.leiaute() <= 18; }
bool ehMiudos(const QString& query) { return query.endsWith(QLatin1String("_MIUDOS")); }

QVariantMap paramsMiudos(db::Query& k290, db::Query& k291)
{
    QVariantMap p = faixa(k290);
    p.insert(QStringLiteral("codigo_produto"), texto(k291, QStringLiteral("cod_item")));
    p.insert(QStringLiteral("peso_produzido"), exato(k291, QStringLiteral("qtde_enc")));
    return p;
}

QVariantMap paramsK265(db::Query& k260)
{
    QVariantMap p = paramsDoProduto(k260);
    p.insert(QStringLiteral("id_tabela_pcp"), exato(k260, QStringLiteral("id_tabela_pcp")));
    return p;
}

QVariantMap paramsK255(db::Query& k250)
{
    return {{QStringLiteral("data_consumo"), exato(k250, QStringLiteral("data_encerramento"))},
            {QStringLiteral("codigo_produto"), texto(k250, QStringLiteral("codigo_produto"))}};
}

// Every row of a child query as a line; the counts wait for the end of the parent's loop so
// that each record type is stored once.
int escreveFilhas(Run019& run, const QString& query, int n, const QString& code, const QVariantMap& params)
{
    db::Query& q = run.open(query, params);
    int linhas = 0;
    for (q.first(); !q.eof(); q.next()) {
        run.file().writeRow(q, n, code);
        ++linhas;
    }
    return linhas;
}

// The consumption queries run only when the layout is not the simplified one ("0").
// Layouts 015 and 014 have no layout type: the consumption always follows.
bool consumoDetalhado(Run019& run)
{
    return !run.temRegistro(QStringLiteral("K010"))
        || run.q0000()[QStringLiteral("ind_tp_leiaute")].asString() != QLatin1String("0");
}

void passeProducaoConjunta(Run019& run);

void passeProducao(Run019& run)
{
    db::Query& k220 = run.open(kK220);
    for (k220.first(); !k220.eof(); k220.next()) {
        if (texto(k220, QStringLiteral("tipo_material")) == QLatin1String("M")) {
            for (const QString& c : {QStringLiteral("codigo_material_ori"), QStringLiteral("codigo_material_dest")}) {
                const QString material = k220[c].rawText();
                run.file().IncluirClausulaIN(6, material, material.toDouble());
            }
        } else {
            run.file().IncluirClausulaIN(10, texto(k220, QStringLiteral("cod_item_ori")), 0);
            run.file().IncluirClausulaIN(10, texto(k220, QStringLiteral("cod_item_dest")), 0);
        }
    }

    db::Query& k230 = abreDocumentos(run, kK230);
    for (k230.first(); !k230.eof(); k230.next()) {
        run.file().IncluirClausulaIN(14, texto(k230, QStringLiteral("cod_doc_op")), 0);
        coletaProduto(run, k230);
        const QVariantMap params = paramsK235DoLeiaute(run, k230);
        for (const QString& variante : kK235) {
            db::Query& q = run.open(variante, params);
            for (q.first(); !q.eof(); q.next())
                ehInsumos(variante) ? coletaInsumo(run, q) : coletaProduto(run, q);
        }
    }

    db::Query& k250 = run.open(kK250);
    for (k250.first(); !k250.eof(); k250.next()) {
        run.file().IncluirClausulaIN(10, texto(k250, QStringLiteral("cod_item")), 0);
        db::Query& k255 = run.open(kK255, paramsK255(k250));
        for (k255.first(); !k255.eof(); k255.next())
            coletaInsumo(run, k255);
    }

    if (run.temRegistro(QStringLiteral("K260"))) {
        db::Query& k260 = abreDocumentos(run, kK260);
        for (k260.first(); !k260.eof(); k260.next()) {
            run.file().IncluirClausulaIN(14, texto(k260, QStringLiteral("cod_op_os")), 0);
            coletaProduto(run, k260);
            const QVariantMap params = paramsK265(k260);
            for (const QString& variante : kK265) {
                db::Query& q = run.open(variante, params);
                for (q.first(); !q.eof(); q.next())
                    ehInsumos(variante) ? coletaInsumo(run, q) : coletaProduto(run, q);
            }
        }
    }

    passeProducaoConjunta(run);
}

// Joint production (K290 to K292) and reprocessing (K300 to K302), where the layout has them.
void passeProducaoConjunta(Run019& run)
{
    if (!run.temRegistro(QStringLiteral("K290")))
        return;
    // Key 92 must hold every K291 line of the period before the K292 queries read it.
    db::Query& k290 = abreDocumentos(run, kK290);
    for (k290.first(); !k290.eof(); k290.next()) {
        const QString documento = texto(k290, QStringLiteral("cod_doc_op"));
        db::Query& k291 = abreDocumentos(run, kK291, {{QStringLiteral("cod_doc_op"), documento}});
        for (k291.first(); !k291.eof(); k291.next()) {
            run.file().IncluirClausulaIN(14, documento, 0);
            coletaProduto(run, k291);
            if (miudosPorK291(run))
                run.connection().exec(QStringLiteral("INSERT INTO TRESK.CLAUSULA_IN (CHAVE, CARACTER) VALUES (92, :CARACTER)"),
                                      {{QStringLiteral("CARACTER"), texto(k291, QStringLiteral("cod_item"))}});
            else
                run.file().IncluirClausulaIN(92, texto(k291, QStringLiteral("cod_item")),
                                             k291[QStringLiteral("qtde_enc")].asFloat());
        }
    }
    for (k290.first(); !k290.eof(); k290.next()) {
        const QVariantMap params = faixa(k290);
        for (const QString& variante : kK292) {
            if (miudosPorK291(run) && ehMiudos(variante))
                continue;
            db::Query& q = run.open(variante, params);
            for (q.first(); !q.eof(); q.next())
                ehInsumos(variante) ? coletaInsumo(run, q) : coletaProduto(run, q);
        }
        if (miudosPorK291(run)) {
            db::Query& k291 = abreDocumentos(run, kK291, {{QStringLiteral("cod_doc_op"), texto(k290, QStringLiteral("cod_doc_op"))}});
            for (k291.first(); !k291.eof(); k291.next()) {
                db::Query& q = run.open(QStringLiteral("Q_RegistroK292_MIUDOS"), paramsMiudos(k290, k291));
                for (q.first(); !q.eof(); q.next())
                    coletaProduto(run, q);
            }
        }
    }

    db::Query& k300 = run.open(kK300);
    for (k300.first(); !k300.eof(); k300.next()) {
        const QVariant data = exato(k300, QStringLiteral("data_encerramento"));
        db::Query& k301 = run.open(kK301, {{QStringLiteral("data_producao"), data}});
        for (k301.first(); !k301.eof(); k301.next())
            run.file().IncluirClausulaIN(10, texto(k301, QStringLiteral("cod_item")), 0);
        db::Query& k302 = run.open(kK302, {{QStringLiteral("data_consumo"), data}});
        for (k302.first(); !k302.eof(); k302.next())
            coletaInsumo(run, k302);
    }
}

void escreveK230(Run019& run)
{
    db::Query& k230 = documentos(run, kK230);
    const bool detalhado = consumoDetalhado(run);
    for (; !k230.eof(); k230.next()) {
        run.file().writeRow(k230, 6, QStringLiteral("K230"));
        int linhas = 0;
        if (detalhado) {
            const QVariantMap params = paramsK235DoLeiaute(run, k230);
            for (const QString& variante : kK235)
                linhas += escreveFilhas(run, variante, 5, QStringLiteral("K235"), params);
        }
        // Layouts 017, 015 and 014 write no audit entry.
        if (linhas == 0 && run.leiaute() != 17 && declaraGrupo(run.leiaute())) {
            const db::Field& fim = k230[QStringLiteral("dt_final")];
            GravaLogAuditoria(run.connection(),
                              logK235NaoLocalizado(texto(k230, QStringLiteral("dt_inicio")),
                                                   fim.isNull() ? QString() : fim.asString(),
                                                   QString::number(run.v_CodigoEmpresa),
                                                   texto(k230, QStringLiteral("cod_item")),
                                                   texto(k230, QStringLiteral("qtde_enc")),
                                                   texto(k230, QStringLiteral("cod_doc_op")),
                                                   texto(k230, QStringLiteral("agrupamento"))));
        }
    }
    run.file().storeCount(QStringLiteral("K230"));
    run.file().storeCount(QStringLiteral("K235"));
}

void escreveK250(Run019& run)
{
    db::Query& k250 = run.open(kK250);
    for (k250.first(); !k250.eof(); k250.next()) {
        run.file().writeRow(k250, 4, QStringLiteral("K250"));
        escreveFilhas(run, kK255, 5, QStringLiteral("K255"), paramsK255(k250));
    }
    run.file().storeCount(QStringLiteral("K250"));
    run.file().storeCount(QStringLiteral("K255"));
}

void escreveK260(Run019& run)
{
    db::Query& k260 = documentos(run, kK260);
    for (; !k260.eof(); k260.next()) {
        run.file().writeRow(k260, 7, QStringLiteral("K260"));
        const QVariantMap params = paramsK265(k260);
        for (const QString& variante : kK265)
            escreveFilhas(run, variante, 4, QStringLiteral("K265"), params);
    }
    run.file().storeCount(QStringLiteral("K260"));
    run.file().storeCount(QStringLiteral("K265"));
}

void escreveK290(Run019& run)
{
    db::Query& k290 = documentos(run, kK290);
    const bool detalhado = consumoDetalhado(run);
    for (; !k290.eof(); k290.next()) {
        run.file().writeRow(k290, 4, QStringLiteral("K290"));
        db::Query& k291 = abreDocumentos(run, kK291, {{QStringLiteral("cod_doc_op"), texto(k290, QStringLiteral("cod_doc_op"))}});
        for (k291.first(); !k291.eof(); k291.next())
            run.file().writeRow(k291, 3, QStringLiteral("K291"));
        if (detalhado) {
            const QVariantMap params = faixa(k290);
            for (const QString& variante : kK292)
                if (!miudosPorK291(run) || !ehMiudos(variante))
                    escreveFilhas(run, variante, 3, QStringLiteral("K292"), params);
            if (miudosPorK291(run))
                for (k291.first(); !k291.eof(); k291.next())
                    escreveFilhas(run, QStringLiteral("Q_RegistroK292_MIUDOS"), 3, QStringLiteral("K292"),
                                  paramsMiudos(k290, k291));
        }
    }
    run.file().storeCount(QStringLiteral("K290"));
    run.file().storeCount(QStringLiteral("K291"));
    run.file().storeCount(QStringLiteral("K292"));
}

void escreveK300(Run019& run)
{
    db::Query& k300 = run.open(kK300);
    for (k300.first(); !k300.eof(); k300.next()) {
        run.file().writeRow(k300, 2, QStringLiteral("K300"));
        const QVariant data = exato(k300, QStringLiteral("data_encerramento"));
        escreveFilhas(run, kK301, 3, QStringLiteral("K301"), {{QStringLiteral("data_producao"), data}});
        escreveFilhas(run, kK302, 3, QStringLiteral("K302"), {{QStringLiteral("data_consumo"), data}});
    }
    run.file().storeCount(QStringLiteral("K300"));
    run.file().storeCount(QStringLiteral("K301"));
    run.file().storeCount(QStringLiteral("K302"));
}

bool completo(Run019& run) { return run.opcao0000(QStringLiteral("bloco_k_completo")) == 0; }

} // namespace

void passeBlocoK(Run019& run)
{
    if (run.opcao0000(QStringLiteral("gera_bloco_k")) != 1)
        return;
    run.setParam(QStringLiteral("tipo_agrupamento"), run.opcao0000(QStringLiteral("tipo_doc_bloco_k")));
    db::Query& k200 = run.open(kK200);
    for (k200.first(); !k200.eof(); k200.next()) {
        const double entidade = k200[QStringLiteral("id_entidade")].asFloat();
        if (entidade > 0)
            run.file().IncluirClausulaIN(13, QString(), entidade);
        coletaPorTipo(run, k200, QStringLiteral("codigo_material"));
        run.file().IncluirClausulaIN(11, k200[QStringLiteral("codigo_unidade_medida")].asString(), 0);
    }
    if (completo(run))
        passeProducao(run);
}

void blocoK(Run019& run)
{
    const bool geraBlocoK = run.opcao0000(QStringLiteral("gera_bloco_k")) == 1;
    bool temMovimento = false;
    if (geraBlocoK) {
        db::Query& k200 = run.principal(kK200);
        k200.first();
        temMovimento = !k200.eof();
    }
    run.writeOpener(QStringLiteral("Q_RegistroK001"), QStringLiteral("K001"), temMovimento);
    if (temMovimento) {
        if (run.temRegistro(QStringLiteral("K010")))
            run.writeRecord(QStringLiteral("Q_RegistroK010"), 2, QStringLiteral("K010"));
        run.writeRecord(QStringLiteral("Q_RegistroK100"), 3, QStringLiteral("K100"));
        db::Query& k200 = run.query(kK200);
        run.file().writeGroup(k200, 6, QStringLiteral("K200"));
        if (completo(run)) {
            db::Query& k220 = run.principal(kK220);
            run.file().writeGroup(k220, 6, QStringLiteral("K220"));
            escreveK230(run);
            escreveK250(run);
            if (run.temRegistro(QStringLiteral("K260")))
                escreveK260(run);
            if (run.temRegistro(QStringLiteral("K290"))) {
                escreveK290(run);
                escreveK300(run);
            }
        }
    }
    run.file().closeBlockWith(run.query(QStringLiteral("Q_RegistroK990")), QStringLiteral("K990"));
    for (const QString& nome :
         {kK200, kK220, kK230, kK250, kK255, kK260, kK290, kK291, kK300, kK301, kK302,
          QStringLiteral("Q_RegistroK010"), QStringLiteral("Q_RegistroK100")}) {
        run.query(nome).close();
    }
    for (const QStringList* lista : {&kK235, &kK265, &kK292})
        for (const QString& nome : *lista)
            run.query(nome).close();
}

void gera_filhos_blocoK(db::Connection& connection, int codigoEmpresa, int idApuracaoIcms, const QDate& dataInicial,
                        const QDate& dataFinal)
{
    connection.exec(QStringLiteral("call pkg_bloco_k.grava_tabela_pcp(cast(:p_data_inicial as date), "
                                   "cast(:p_data_final as date), :p_codigo_empresa, :p_id_apuracao_icms, "
                                   ":p_consolidar_empresa_cnpj)"),
                    {{QStringLiteral("p_data_inicial"), dataInicial},
                     {QStringLiteral("p_data_final"), dataFinal},
                     {QStringLiteral("p_codigo_empresa"), codigoEmpresa},
                     {QStringLiteral("p_id_apuracao_icms"), idApuracaoIcms},
                     {QStringLiteral("p_consolidar_empresa_cnpj"), 1}});
}

} // namespace efd
