// Block K (layout 009): stock at the period end and production. The collection pass runs
// between records 0100 and 0150 so that block 0 lists the items, units and participants block
// K names; it leaves K200, K220 and both K230 queries open for the block, which writes them
// without reopening.
#include "efd/layouts005/Run005.h"
#include "efd/engine/Consultas.h"

#include <stdexcept>

namespace efd {

namespace {

QString texto(db::Query& q, const char* column)
{
    return q[QString::fromLatin1(column)].asString();
}

bool ehMaterial(db::Query& q)
{
    return texto(q, "tipo_material") == QLatin1String("M");
}

// A code the pass also stores as a number: one that is not a number stops the run.
double comoNumero(const QString& codigo)
{
    bool ok = false;
    const double n = codigo.trimmed().toDouble(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("\"%1\" não é um valor numérico válido").arg(codigo).toStdString());
    return n;
}

// A code under key 6 as the material lists read it: its text and its number.
void incluiMaterial(Run005& run, const QString& caracter, const QString& codigoMaterial)
{
    run.IncluirClausulaIN(6, caracter, comoNumero(codigoMaterial));
}

// A produced or consumed item: listed in 0200 (key 10) and among block K's items (key 15).
void coletaItem(Run005& run, db::Query& q)
{
    const QString item = texto(q, "cod_item");
    run.InsereClausulaIn(10, item);
    run.InsereClausulaIn(15, item);
}

void close(db::Query& q)
{
    q.close();
}

// The order's values that its input queries take.
QVariantMap paramsOrdem(db::Query& k230)
{
    return {{QStringLiteral("NUMERO_OP"), texto(k230, "cod_doc_op")},
            {QStringLiteral("CODIGO_PRODUTO"), texto(k230, "codigo_produto")},
            {QStringLiteral("p_CODIGO_PRODUTO"), texto(k230, "codigo_produto")},
            {QStringLiteral("PESO_PRODUZIDO"), k230[QStringLiteral("qtde")].value()}};
}

QVariantMap paramsComPeriodo(Run005& run, db::Query& k230)
{
    QVariantMap p = paramsOrdem(k230);
    p.insert(QStringLiteral("p_data_inicial"), run.v_DataInicial);
    p.insert(QStringLiteral("p_data_final"), run.v_DataFinal);
    p.insert(QStringLiteral("p_codigo_empresa"), run.v_CodigoEmpresa);
    return p;
}

db::Query& abreInsumo(Run005& run, const QString& nome, db::Query& k230)
{
    return run.open(nome, nome == kInsumos ? paramsOrdem(k230) : paramsComPeriodo(run, k230));
}

// Requisitioned inputs: a material goes to key 6, anything else to key 10 (with the "M"
// prefix the line carries); its unit to key 11, the line's item to key 15.
void coletaRequisicoes(Run005& run, db::Query& k230)
{
    db::Query& q = abreInsumo(run, kInsumos, k230);
    for (q.first(); !q.eof(); q.next()) {
        if (ehMaterial(q)) {
            const QString material = texto(q, "codigo_material");
            incluiMaterial(run, material, material);
        } else {
            run.InsereClausulaIn(10, texto(q, "cod_item"));
        }
        run.InsereClausulaIn(11, texto(q, "codigo_unidade_medida"));
        run.InsereClausulaIn(15, texto(q, "cod_item"));
    }
}

void coletaPorOrdem(Run005& run, db::Query& k230, std::initializer_list<const QString*> consultas)
{
    for (k230.first(); !k230.eof(); k230.next()) {
        run.InsereClausulaIn(14, texto(k230, "cod_doc_op"));
        coletaItem(run, k230);
        for (const QString* nome : consultas) {
            db::Query& q = abreInsumo(run, *nome, k230);
            for (q.first(); !q.eof(); q.next())
                coletaItem(run, q);
        }
        coletaRequisicoes(run, k230);
    }
}

void escreveInsumos(Run005& run, db::Query& k230, std::initializer_list<const QString*> consultas)
{
    EfdFile& file = run.file();
    for (k230.first(); !k230.eof(); k230.next()) {
        file.writeRow(k230, 6, QStringLiteral("K230"));
        for (const QString* nome : consultas) {
            db::Query& q = abreInsumo(run, *nome, k230);
            for (q.first(); !q.eof(); q.next())
                file.writeRow(q, 5, QStringLiteral("K235"));
        }
    }
}

// Reopens a query the pass should have left open (a block written without its pass).
db::Query& aberta(Run005& run, const QString& nome)
{
    db::Query& q = run.principal(nome);
    return q;
}

// Has the database prepare the production orders of the period (tresk_fis.bloco_k230); the
// records read them over this connection, uncommitted.
void gera_filhos_blocoK(Run005& run)
{
    run.connection().exec(QStringLiteral("call pkg_bloco_k.grava_tabela_pcp(cast(:p_data_inicial as date), "
                                         "cast(:p_data_final as date), :p_codigo_empresa, :p_id_apuracao_icms)"),
                          {{QStringLiteral("p_data_inicial"), run.v_DataInicial},
                           {QStringLiteral("p_data_final"), run.v_DataFinal},
                           {QStringLiteral("p_codigo_empresa"), static_cast<double>(run.v_CodigoEmpresa)},
                           {QStringLiteral("p_id_apuracao_icms"), static_cast<double>(run.v_idApuracaoIcms)}});
}

} // namespace

void passeBlocoK005(Run005& run)
{
    close(run.query(kK200));
    db::Query& k200 = run.open(kK200);
    for (k200.first(); !k200.eof(); k200.next()) {
        const double entidade = k200[QStringLiteral("id_entidade")].asFloat();
        if (entidade > 0)
            run.InsereClausulaIn(13, entidade);
        if (ehMaterial(k200))
            incluiMaterial(run, texto(k200, "cod_item"), texto(k200, "codigo_material"));
        else
            run.InsereClausulaIn(10, texto(k200, "cod_item"));
        run.InsereClausulaIn(11, texto(k200, "codigo_unidade_medida"));
    }

    gera_filhos_blocoK(run);

    close(run.query(kK220));
    db::Query& k220 = run.open(kK220);
    for (k220.first(); !k220.eof(); k220.next()) {
        const QString origem = texto(k220, "codigo_material_ori");
        const QString destino = texto(k220, "codigo_material_dest");
        if (ehMaterial(k220)) {
            incluiMaterial(run, origem, origem);
            incluiMaterial(run, destino, destino);
        } else {
            // Product codes are text; one that is not a number is stored with 0.
            run.IncluirClausulaIN(10, origem, origem.trimmed().toDouble());
            run.IncluirClausulaIN(10, destino, destino.trimmed().toDouble());
        }
    }

    close(run.query(kK230Miudos));
    close(run.query(kK230));
    db::Query& miudos = run.open(kK230Miudos);
    db::Query& k230 = run.open(kK230);
    coletaPorOrdem(run, k230, {&kDesossa, &kTendal});
    coletaPorOrdem(run, miudos, {&kMiudos});
}

void blocoK005(Run005& run)
{
    EfdFile& file = run.file();
    db::Query& k200 = aberta(run, kK200);
    k200.first();
    const bool temEstoque = !k200.eof();
    run.writeOpener(kK001, QStringLiteral("K001"), temEstoque);

    if (temEstoque) {
        run.writeRecord(kK100, 3, QStringLiteral("K100"));
        file.writeGroup(k200, 6, QStringLiteral("K200"));
        file.writeGroup(aberta(run, kK220), 5, QStringLiteral("K220"));
        escreveInsumos(run, aberta(run, kK230Miudos), {&kMiudos, &kInsumos});
        escreveInsumos(run, aberta(run, kK230), {&kDesossa, &kTendal, &kInsumos});
        run.guardaContagem(QStringLiteral("K230"));
        run.guardaContagem(QStringLiteral("K235"));

        db::Query& k250 = run.open(kK250);
        for (k250.first(); !k250.eof(); k250.next()) {
            file.writeRow(k250, 4, QStringLiteral("K250"));
            db::Query& k255 = run.open(
                kK255, {{QStringLiteral("QUANTIDADE"), texto(k250, "qtd").replace(u',', u'.').toDouble()},
                        {QStringLiteral("ID_TABELA_PCP"), k250[QStringLiteral("id_tabela_pcp")].value()},
                        {QStringLiteral("CODIGO_PRODUTO"), texto(k250, "cod_item")}});
            for (k255.first(); !k255.eof(); k255.next())
                file.writeRow(k255, 5, QStringLiteral("K255"));
        }
        run.guardaContagem(QStringLiteral("K250"));
        run.guardaContagem(QStringLiteral("K255"));
    }

    file.closeBlockWith(run.query(kK990), QStringLiteral("K990"));
    for (const QString& q : {kK001, kK100, kK200, kK220, kK230, kK230Miudos, kK250, kK255, kK990, kDesossa, kTendal,
                             kMiudos, kInsumos})
        close(run.query(q));
}

} // namespace efd
