// Block K: stock at the period end and production. The collection pass runs between records
// 0100 and 0150 so that block 0 lists what block K names; it leaves K200, K220 and K230 open
// for the block, which writes them without reopening.
#include "efd/layouts010/Run010.h"
#include "efd/engine/BlocosComuns.h"
#include "efd/engine/Consultas.h"

#include "GlobalRoutines.h"

#include <stdexcept>

namespace efd {

namespace {

QString texto(db::Query& q, const QString& column)
{
    return q[column].asString();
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

void inclui(Run010& run, int chave, const QString& caracter, double numero = 0)
{
    run.file().IncluirClausulaIN(chave, caracter, numero);
}

void incluiNumero(Run010& run, int chave, double numero)
{
    run.connection().exec(QStringLiteral("INSERT INTO tresk.clausula_in (chave, numero) VALUES (:chave, :numero)"),
                          {{QStringLiteral("chave"), chave}, {QStringLiteral("numero"), numero}});
}

void incluiTexto(Run010& run, int chave, const QString& caracter)
{
    run.connection().exec(QStringLiteral("INSERT INTO tresk.clausula_in (chave, caracter) VALUES (:chave, :caracter)"),
                          {{QStringLiteral("chave"), chave}, {QStringLiteral("caracter"), caracter}});
}

bool ehMaterial(db::Query& q)
{
    return texto(q, QStringLiteral("tipo_material")) == QLatin1String("M");
}

// Q_RegistroK230BeforeOpen: the grouping sections by record 0000's tipo_doc_bloco_k.
void Q_RegistroK230BeforeOpen(Run010& run, db::Query& q)
{
    alternaCriteriosK230(q, run.opcao0000(QStringLiteral("tipo_doc_bloco_k")) != 0);
}

// A query with the grouping sections of K230 (K230; in 016 also K260, K290 and K291).
db::Query& abreComCriterios(Run010& run, const QString& nome, const QVariantMap& extra = {})
{
    run.setParam(QStringLiteral("tipo_agrupamento"), run.opcao0000(QStringLiteral("tipo_doc_bloco_k")));
    db::Query& q = run.bind(nome, extra);
    Q_RegistroK230BeforeOpen(run, q);
    // Switching sections rewrites the text: bind again so that every remaining name has its value.
    run.bind(nome, extra).open();
    return q;
}

db::Query& abreK230(Run010& run)
{
    return abreComCriterios(run, kK230);
}

// Layout 016: reprocessing (K260/K265), joint production (K290/K291/K292) and joint
// production by third parties (K300/K301/K302).
const QString kK265[] = {QStringLiteral("Q_RegistroK265_DESOSSA"), QStringLiteral("Q_RegistroK265_TENDAL"),
                         QStringLiteral("Q_RegistroK265_Insumos")};
const QString kK292[] = {QStringLiteral("Q_RegistroK292_DESOSSA"), QStringLiteral("Q_RegistroK292_TENDAL"),
                         QStringLiteral("Q_RegistroK292_Insumos")};

// The schedule, range and product of a K260 line for its K265 queries.
QVariantMap paramsK265(db::Query& k260)
{
    const db::Field& qtde = k260[QStringLiteral("qtde_enc")];
    return {{QStringLiteral("data_inicial"), k260[QStringLiteral("dt_inicio")].value()},
            {QStringLiteral("data_final"), k260[QStringLiteral("dt_final")].value()},
            {QStringLiteral("id_tabela_pcp"), k260[QStringLiteral("id_tabela_pcp")].value()},
            {QStringLiteral("codigo_produto"), texto(k260, QStringLiteral("cod_item"))},
            {QStringLiteral("peso_produzido"), qtde.isNull() ? QVariant() : QVariant(qtde.rawText())}};
}

QVariantMap faixaK290(db::Query& k290)
{
    return {{QStringLiteral("data_inicial"), k290[QStringLiteral("dt_inicio")].value()},
            {QStringLiteral("data_final"), k290[QStringLiteral("dt_final")].value()}};
}

db::Query& abreK291(Run010& run, db::Query& k290)
{
    return abreComCriterios(run, kK291, {{QStringLiteral("cod_doc_op"), texto(k290, QStringLiteral("cod_doc_op"))}});
}

QVariantMap paramsK292Miudos(db::Query& k290, db::Query& k291)
{
    QVariantMap p = faixaK290(k290);
    const db::Field& qtde = k291[QStringLiteral("qtde_enc")];
    p.insert(QStringLiteral("codigo_produto"), texto(k291, QStringLiteral("cod_item")));
    p.insert(QStringLiteral("peso_produzido"), qtde.isNull() ? QVariant() : QVariant(qtde.asFloat()));
    return p;
}

QVariantMap dataK300(db::Query& k300, const char* param)
{
    return {{QString::fromLatin1(param), k300[QStringLiteral("data_encerramento")].value()}};
}

// The range and product of a K230 line for its K235 queries. Without an end the range ends
// before it starts, so that no input is found.
QVariantMap paramsK235(db::Query& k230, bool pesoComoNumero)
{
    const db::Field& qtde = k230[QStringLiteral("qtde_enc")];
    QVariant peso;
    if (!qtde.isNull())
        peso = pesoComoNumero ? QVariant(qtde.asFloat()) : QVariant(qtde.rawText());
    return {{QStringLiteral("data_inicial"), k230[QStringLiteral("dt_inicio")].value()},
            {QStringLiteral("data_final"), k230[QStringLiteral("dt_final")].value()},
            {QStringLiteral("codigo_produto"), texto(k230, QStringLiteral("cod_item"))},
            {QStringLiteral("peso_produzido"), peso}};
}

// The four input queries of a K230 line, in their order.
struct VarianteK235 {
    const QString* nome;
    bool pesoComoNumero;
};
const VarianteK235 kVariantesK235[] = {{&kDesossa, false}, {&kTendal, false}, {&kMiudos, true}, {&kInsumos, false}};

QVariantMap paramsK255(Run010& run, db::Query& k250)
{
    if (run.leiaute() == 10)
        return {{QStringLiteral("quantidade"), k250[QStringLiteral("qtd")].asString().replace(u',', u'.').toDouble()},
                {QStringLiteral("id_tabela_pcp"), k250[QStringLiteral("id_tabela_pcp")].value()},
                {QStringLiteral("codigo_produto"), texto(k250, QStringLiteral("cod_item"))}};
    return {{QStringLiteral("data_consumo"), k250[QStringLiteral("data_encerramento")].value()},
            {QStringLiteral("codigo_produto"), texto(k250, QStringLiteral("codigo_produto"))}};
}

// An input line of K235 (requisitions) or K255: by type, its unit, and among block K's items.
void coletaInsumo(Run010& run, db::Query& q)
{
    if (ehMaterial(q)) {
        const QString material = q[QStringLiteral("codigo_material")].asString();
        inclui(run, 6, material, comoNumero(material));
    } else {
        incluiTexto(run, 10, texto(q, QStringLiteral("cod_item")));
    }
    incluiTexto(run, 11, texto(q, QStringLiteral("codigo_unidade_medida")));
    incluiTexto(run, 15, texto(q, QStringLiteral("cod_item")));
}

// An item of a produced or consumed line: listed in 0200 and among block K's items.
void coletaItem(Run010& run, db::Query& q)
{
    incluiTexto(run, 10, texto(q, QStringLiteral("cod_item")));
    incluiTexto(run, 15, texto(q, QStringLiteral("cod_item")));
}

void coletaProducao016(Run010& run)
{
    db::Query& k260 = abreComCriterios(run, kK260);
    for (k260.first(); !k260.eof(); k260.next()) {
        incluiTexto(run, 14, texto(k260, QStringLiteral("cod_op_os")));
        coletaItem(run, k260);
        for (const QString& nome : kK265) {
            db::Query& q = run.open(nome, paramsK265(k260));
            for (q.first(); !q.eof(); q.next()) {
                if (&nome == &kK265[2])
                    coletaInsumo(run, q);
                else
                    coletaItem(run, q);
            }
        }
    }

    // Key 92 gathers the products of joint production, which the K292 queries read.
    db::Query& k290 = abreComCriterios(run, kK290);
    for (k290.first(); !k290.eof(); k290.next()) {
        db::Query& k291 = abreK291(run, k290);
        for (k291.first(); !k291.eof(); k291.next()) {
            incluiTexto(run, 14, texto(k290, QStringLiteral("cod_doc_op")));
            coletaItem(run, k291);
            incluiTexto(run, 92, texto(k291, QStringLiteral("cod_item")));
        }
        for (const QString& nome : kK292) {
            db::Query& q = run.open(nome, faixaK290(k290));
            for (q.first(); !q.eof(); q.next()) {
                if (&nome == &kK292[2])
                    coletaInsumo(run, q);
                else
                    coletaItem(run, q);
            }
        }
        for (k291.first(); !k291.eof(); k291.next()) {
            db::Query& q = run.open(kK292Miudos, paramsK292Miudos(k290, k291));
            for (q.first(); !q.eof(); q.next())
                coletaItem(run, q);
        }
    }

    db::Query& k300 = run.open(kK300);
    for (k300.first(); !k300.eof(); k300.next()) {
        db::Query& k301 = run.open(kK301, dataK300(k300, "data_producao"));
        for (k301.first(); !k301.eof(); k301.next())
            incluiTexto(run, 10, texto(k301, QStringLiteral("cod_item")));
        db::Query& k302 = run.open(kK302, dataK300(k300, "data_consumo"));
        for (k302.first(); !k302.eof(); k302.next())
            coletaInsumo(run, k302);
    }
    k300.close();
}

void coletaProducao(Run010& run)
{
    db::Query& k220 = run.open(kK220);
    for (k220.first(); !k220.eof(); k220.next()) {
        const bool material = ehMaterial(k220);
        for (const QString& c : {QStringLiteral("codigo_material_ori"), QStringLiteral("codigo_material_dest")}) {
            const QString codigo = k220[c].asString();
            if (material) {
                inclui(run, 6, codigo, comoNumero(codigo));
            } else {
                // Key 10 is read by its text: a product code that is no number ("TRAS") has none.
                bool numerico = false;
                const double n = codigo.trimmed().toDouble(&numerico);
                inclui(run, 10, codigo, numerico ? n : 0);
            }
        }
    }

    db::Query& k230 = abreK230(run);
    for (k230.first(); !k230.eof(); k230.next()) {
        const QString item = texto(k230, QStringLiteral("cod_item"));
        incluiTexto(run, 14, texto(k230, QStringLiteral("cod_doc_op")));
        incluiTexto(run, 10, item);
        incluiTexto(run, 15, item);
        for (const VarianteK235& v : kVariantesK235) {
            db::Query& q = run.open(*v.nome, paramsK235(k230, v.pesoComoNumero));
            for (q.first(); !q.eof(); q.next()) {
                if (v.nome == &kInsumos) {
                    coletaInsumo(run, q);
                } else {
                    incluiTexto(run, 10, texto(q, QStringLiteral("cod_item")));
                    incluiTexto(run, 15, texto(q, QStringLiteral("cod_item")));
                }
            }
        }
    }

    // Layout 010 does not collect production by third parties.
    if (run.leiaute() == 10)
        return;
    db::Query& k250 = run.open(kK250);
    for (k250.first(); !k250.eof(); k250.next()) {
        incluiTexto(run, 10, texto(k250, QStringLiteral("cod_item")));
        db::Query& k255 = run.open(kK255, paramsK255(run, k250));
        for (k255.first(); !k255.eof(); k255.next())
            coletaInsumo(run, k255);
    }
    if (run.leiaute() >= 16)
        coletaProducao016(run);
}

bool completo(Run010& run)
{
    return run.opcao0000(QStringLiteral("bloco_k_completo")) == 0;
}

void escreveK230(Run010& run)
{
    db::Query& k230 = run.query(kK230);
    if (!k230.active())
        abreK230(run);
    for (k230.first(); !k230.eof(); k230.next()) {
        run.file().writeRow(k230, 6, QStringLiteral("K230"));
        for (const VarianteK235& v : kVariantesK235) {
            db::Query& q = run.open(*v.nome, paramsK235(k230, v.pesoComoNumero));
            for (q.first(); !q.eof(); q.next())
                run.file().writeRow(q, 5, QStringLiteral("K235"));
        }
    }
    run.guardaContagem(QStringLiteral("K230"));
    run.guardaContagem(QStringLiteral("K235"));
}

void escreveK250(Run010& run)
{
    db::Query& k250 = run.open(kK250);
    for (k250.first(); !k250.eof(); k250.next()) {
        run.file().writeRow(k250, 4, QStringLiteral("K250"));
        db::Query& k255 = run.open(kK255, paramsK255(run, k250));
        for (k255.first(); !k255.eof(); k255.next())
            run.file().writeRow(k255, 5, QStringLiteral("K255"));
    }
    run.guardaContagem(QStringLiteral("K250"));
    run.guardaContagem(QStringLiteral("K255"));
}

void escreveK260aK302(Run010& run)
{
    EfdFile& file = run.file();
    db::Query& k260 = run.query(kK260);
    if (!k260.active())
        abreComCriterios(run, kK260);
    for (k260.first(); !k260.eof(); k260.next()) {
        file.writeRow(k260, 7, QStringLiteral("K260"));
        for (const QString& nome : kK265) {
            db::Query& q = run.open(nome, paramsK265(k260));
            for (q.first(); !q.eof(); q.next())
                file.writeRow(q, 4, QStringLiteral("K265"));
        }
    }
    run.guardaContagem(QStringLiteral("K260"));
    run.guardaContagem(QStringLiteral("K265"));

    db::Query& k290 = run.query(kK290);
    if (!k290.active())
        abreComCriterios(run, kK290);
    for (k290.first(); !k290.eof(); k290.next()) {
        file.writeRow(k290, 4, QStringLiteral("K290"));
        db::Query& k291 = abreK291(run, k290);
        for (k291.first(); !k291.eof(); k291.next())
            file.writeRow(k291, 3, QStringLiteral("K291"));
        for (const QString& nome : kK292) {
            db::Query& q = run.open(nome, faixaK290(k290));
            for (q.first(); !q.eof(); q.next())
                file.writeRow(q, 3, QStringLiteral("K292"));
        }
        for (k291.first(); !k291.eof(); k291.next()) {
            db::Query& q = run.open(kK292Miudos, paramsK292Miudos(k290, k291));
            for (q.first(); !q.eof(); q.next())
                file.writeRow(q, 3, QStringLiteral("K292"));
        }
    }
    for (const char* code : {"K290", "K291", "K292"})
        run.guardaContagem(QString::fromLatin1(code));

    db::Query& k300 = run.open(kK300);
    for (k300.first(); !k300.eof(); k300.next()) {
        file.writeRow(k300, 2, QStringLiteral("K300"));
        db::Query& k301 = run.open(kK301, dataK300(k300, "data_producao"));
        for (k301.first(); !k301.eof(); k301.next())
            file.writeRow(k301, 3, QStringLiteral("K301"));
        db::Query& k302 = run.open(kK302, dataK300(k300, "data_consumo"));
        for (k302.first(); !k302.eof(); k302.next())
            file.writeRow(k302, 3, QStringLiteral("K302"));
    }
    for (const char* code : {"K300", "K301", "K302"})
        run.guardaContagem(QString::fromLatin1(code));
}

void fechaK016(Run010& run)
{
    for (const QString& q : {kK260, kK290, kK291, kK292Miudos, kK300, kK301, kK302})
        run.query(q).close();
    for (const QString& q : kK265)
        run.query(q).close();
    for (const QString& q : kK292)
        run.query(q).close();
}

} // namespace

void passeBlocoK010(Run010& run)
{
    if (run.opcao0000(QStringLiteral("gera_bloco_k")) != 1)
        return;
    db::Query& k200 = run.open(kK200);
    for (k200.first(); !k200.eof(); k200.next()) {
        const double entidade = k200[QStringLiteral("id_entidade")].asFloat();
        if (entidade > 0)
            incluiNumero(run, 13, entidade);
        if (ehMaterial(k200)) {
            const QString material = k200[QStringLiteral("codigo_material")].asString();
            inclui(run, 6, texto(k200, QStringLiteral("cod_item")), comoNumero(material));
        } else {
            incluiTexto(run, 10, texto(k200, QStringLiteral("cod_item")));
        }
        incluiTexto(run, 11, texto(k200, QStringLiteral("codigo_unidade_medida")));
    }
    if (completo(run))
        coletaProducao(run);
}

void blocoK010(Run010& run)
{
    EfdFile& file = run.file();
    const bool geraBlocoK = run.opcao0000(QStringLiteral("gera_bloco_k")) == 1;
    bool temMovimento = false;
    if (geraBlocoK) {
        db::Query& k200 = run.principal(kK200);
        k200.first();
        temMovimento = !k200.eof();
    }
    run.writeOpener(kK001, QStringLiteral("K001"), temMovimento);
    if (temMovimento) {
        run.writeRecord(kK100, 3, QStringLiteral("K100"));
        file.writeGroup(run.query(kK200), 6, QStringLiteral("K200"));
        if (completo(run)) {
            db::Query& k220 = run.principal(kK220);
            file.writeGroup(k220, run.leiaute() >= 12 ? 6 : 5, QStringLiteral("K220"));
            escreveK230(run);
            escreveK250(run);
            if (run.leiaute() >= 16)
                escreveK260aK302(run);
        }
    }
    file.closeBlockWith(run.query(kK990), QStringLiteral("K990"));
    for (const QString& q : {kK001, kK100, kK200, kK220, kK230, kK250, kK255, kDesossa, kTendal, kMiudos, kInsumos, kK990})
        run.query(q).close();
    if (run.leiaute() >= 16)
        fechaK016(run);
}

} // namespace efd
