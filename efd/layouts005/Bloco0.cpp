// Block 0: the company, the period, the accountant, the participants, and the units, items,
// assets, natures, texts, accounts and cost centres that the later blocks point into.
#include "efd/engine/AjustesDaSessao.h"
#include "efd/engine/BlocosComuns.h"
#include "efd/layouts005/Run005.h"
#include "efd/engine/TextosAlterados.h"
#include "efd/engine/Cadastros.h"
#include "CnpjComLetras.h"

namespace efd {

namespace {

// Writes every row of a record query with its count under key 2, then closes it.
void registro(Run005& run, const QString& code, int campos, const QVariantMap& extra = {})
{
    run.writeRecord(QStringLiteral("Q_Registro") + code, campos, code, {}, extra);
    run.query(QStringLiteral("Q_Registro") + code).close();
}

// Record 0200 takes the distinct source rows of the period's items, which are few; without
// statistics of their columns the planner counts one per item row and, once they outgrow its
// hash memory, sorts every row instead. Up to 256 MB of hash memory keeps them hashed; a
// hash that does outgrow it spills by itself. The lines' order is the query's own, whole.
db::Query& abreItens(Run005& run)
{
    const QString multiplicador =
        run.connection()
            .selectValue(QStringLiteral("SELECT greatest(current_setting('hash_mem_multiplier')::float8, "
                                        "least(1000, 268435456.0 / pg_size_bytes(current_setting('work_mem'))))::text"))
            .toString();
    const AjusteDaSessao hash(run.connection(), QStringLiteral("hash_mem_multiplier"), multiplicador);
    return run.open(QStringLiteral("Q_Registro0200"));
}

} // namespace

QString escolheInscricaoEstadual005(Run005& run, const QString& tipo, const QString& origem, const QString& uf,
                                    const QString& inscricao, const QVariant& idEntidade)
{
    return escolheInscricaoDoCadastro(run, tipo, origem, uf, inscricao, idEntidade, false);
}

void registro0000_005(Run005& run) { registro0000Comum(run, run.leiaute()); }

void registros0001e0005_005(Run005& run)
{
    registro(run, QStringLiteral("0001"), 2);
    registro(run, QStringLiteral("0005"), 10);
}

void registros0015e0100_005(Run005& run)
{
    run.v_inscricao_estadual = preencheInscricoes0015(run, QStringLiteral("id_entidade"), false);
    registro(run, QStringLiteral("0015"), 3);

    // Q_Registro0100 was opened again by the run just before: its current row is the line.
    db::Query& contador = run.query(QStringLiteral("Q_Registro0100"));
    if (!contador.isEmpty()) {
        contador.first();
        run.file().writeRow(contador, 14, QStringLiteral("0100"));
        efd::confereEmail0100(run.file(), contador);
    }
    run.guardaContagem(QStringLiteral("0100"));
    contador.close();

    // The block K pass and the participant collection that follow fill the 0150 table afresh.
    run.query(QStringLiteral("Q_DeleteTable0150")).execSql();
}

void registro0150_005(Run005& run)
{
    preencheParticipantes0150(run, run.v_inscricao_estadual,
                              [&run](const QString& tipo, const QString& origem, const QString& uf,
                                     const QString& ie, const QVariant& id) {
                                  return escolheInscricaoEstadual005(run, tipo, origem, uf, ie, id);
                              });
    // Every CNPJ of the file is known now (the participants that only other records name too):
    // these layouts type it as a number, so none may carry letters. They declare the company
    // alone, and the office as their 0100 line has it (in 005 and 006 an office of any type).
    fiscal::recusaCnpjComLetrasEfd(run.connection(), run.v_CodigoEmpresa, {run.v_CodigoEmpresa}, run.v_DataInicial,
                                   run.v_DataFinal, run.v_idApuracaoIcms,
                                   escritorio0100(run.open(QStringLiteral("Q_Registro0100"))));
    registro(run, QStringLiteral("0150"), 13);
}

void registros0190a0600_005(Run005& run)
{
    EfdFile& file = run.file();
    const Opcoes005& o = run.opcoes;

    // 0190 takes the inventory's units from 008 on; without block H the options are not set.
    QVariantMap inventario{{QStringLiteral("enviar_inventario"), o.blocoH ? QStringLiteral("S") : QStringLiteral("N")},
                           {QStringLiteral("data_base"), QVariant()},
                           {QStringLiteral("ultimo_processamento"), QVariant()},
                           {QStringLiteral("situacao"), QVariant()}};
    if (o.blocoH) {
        inventario.insert(QStringLiteral("data_base"), o.dataBase);
        inventario.insert(QStringLiteral("ultimo_processamento"),
                          o.opcaoInclusao != 0 ? QStringLiteral("S") : QStringLiteral("N"));
        inventario.insert(QStringLiteral("situacao"), o.naoIncluirInativos ? QStringLiteral("B") : QStringLiteral("T"));
    }
    registro(run, QStringLiteral("0190"), 3, inventario);

    // 0200, in 009 each item produced (type 03 or 04) followed by its bill of materials.
    const bool com0210 = run.geraBlocoK();
    db::Query& itens = abreItens(run);
    for (itens.first(); !itens.eof(); itens.next()) {
        file.writeRow(itens, 12, QStringLiteral("0200"));
        const QString tipo = itens[QStringLiteral("tipo_item")].asString();
        if (com0210 && (tipo == QLatin1String("03") || tipo == QLatin1String("04"))) {
            db::Query& comp = run.open(QStringLiteral("Q_Registro0210"),
                                       {{QStringLiteral("codigo_produto"), itens[QStringLiteral("cod_item")].asString()}});
            for (comp.first(); !comp.eof(); comp.next())
                file.writeRow(comp, 4, QStringLiteral("0210"));
            comp.close();
        }
    }
    itens.close();
    file.storeCount(QStringLiteral("0200"));
    if (run.leiaute() >= 9)
        file.storeCount(QStringLiteral("0210"));

    // Block G's instalments decide whether the assets are listed; the query stays open for G.
    run.temRegistroG110 = !run.open(QStringLiteral("Q_RegistroG110")).isEmpty();

    // Whether any 0300 line had its 0305: record 0600 then declares the centres they name (the
    // last line alone would leave the others' centres undeclared).
    bool algum0305 = false;
    if (run.temRegistroG110) {
        db::Query& bens = run.open(QStringLiteral("Q_Registro0300"));
        for (bens.first(); !bens.eof(); bens.next()) {
            file.writeRow(bens, 7, QStringLiteral("0300"));
            db::Query& uso = run.open(QStringLiteral("Q_Registro0305"),
                                      {{QStringLiteral("ID_BEM"), bens[QStringLiteral("id_bem")].value()}});
            if (!uso.isEmpty()) {
                algum0305 = true;
                file.writeRow(uso, 4, QStringLiteral("0305"));
            }
        }
        bens.close();
        file.storeCount(QStringLiteral("0300"));
        file.storeCount(QStringLiteral("0305"));
    }

    for (const char* r : {"0400", "0450", "0460"})
        registro(run, QString::fromLatin1(r), 3);

    // The accounts are listed whenever the file names one (H010 names the inventory account); the
    // query holds the CIAP accounts only when there are CIAP movements.
    registro(run, QStringLiteral("0500"), 7);
    if (run.temRegistroG110 && algum0305)
        registro(run, QStringLiteral("0600"), 4);
    run.query(QStringLiteral("Q_Registro0305")).close();
}

} // namespace efd
