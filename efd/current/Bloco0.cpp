// Block 0: the company, the period, the accountant and the tables the other blocks point to,
// with the registration tables of records 0015 and 0150 and their registration check.
#include "efd/current/Run019.h"
#include "efd/engine/BlocosComuns.h"
#include "efd/engine/Cadastros.h"
#include "efd/engine/TextosAlterados.h"

#include <QHash>

namespace efd {

namespace {

const QString kSim = QStringLiteral("S");
const QString kNao = QStringLiteral("N");

} // namespace

// The registration record 0015 or 0150 takes for a participant. A registration the check
// rejects gives way to the entity's own; in Pernambuco the entity's own always wins. An
// entity whose own registration is rejected too goes to key 7 for the report; an exempt one
// ("ISENTO") passes the check like the text itself does.
QString escolheInscricaoEstadual(Run019& run, const QString& tipo, const QString& origem, const QString& uf,
                                 const QString& inscricao, const QVariant& idEntidade)
{
    return escolheInscricaoDoCadastro(run, tipo, origem, uf, inscricao, idEntidade, true);
}

namespace {

void executa(Run019& run, const QString& name)
{
    db::Query& q = run.query(name);
    q.execSql();
}

} // namespace

void registro0000(Run019& run)
{
    // Its row stays open for the whole run: the options of the period steer the blocks.
    run.writeRecord(QStringLiteral("Q_Registro0000"), 15, QStringLiteral("0000"));
    run.setParam(QStringLiteral("gera_bloco_1400"), run.opcao0000(QStringLiteral("gera_bloco_1400")));
}

void registros0001a0005(Run019& run)
{
    // The block counter runs from the start of the file here, so 0990 counts 0000 too, as the
    // layout's QTD_LIN_0 does.
    run.writeRecord(QStringLiteral("Q_Registro0001"), 2, QStringLiteral("0001"));
    run.writeRecord(QStringLiteral("Q_Registro0002"), 2, QStringLiteral("0002"));
    run.writeRecord(QStringLiteral("Q_Registro0005"), 10, QStringLiteral("0005"));
}

namespace {

// Records 0190 to 0400 pick their items from the same groups of the period's item rows, and
// records 0015 and 0500 read the exit copy only when its groups say a row is there to find:
// the groups are made first.
void gruposDoPeriodo(Run019& run)
{
    if (!run.hasQuery(QStringLiteral("Q_ItensEntradasDoPeriodo")))
        return;
    // The groups are few, but without statistics of the grouped columns the planner counts one
    // per item row and, once they outgrow its hash memory, sorts every row on disk instead. A
    // hash aggregate that does outgrow its memory spills by itself.
    const AjusteDaSessao hash(run.connection(), QStringLiteral("hash_mem_multiplier"), QStringLiteral("16"));
    run.criaTabelaDoPeriodo(QStringLiteral("efd_itens_entradas"), QStringLiteral("Q_ItensEntradasDoPeriodo"));
    run.criaTabelaDoPeriodo(QStringLiteral("efd_itens_saidas"), QStringLiteral("Q_ItensSaidasDoPeriodo"));
}

} // namespace

void registro0015e0100(Run019& run)
{
    gruposDoPeriodo(run);
    run.v_inscricao_estadual = preencheInscricoes0015(run, QStringLiteral("id_entidade_dest"), true);
    run.writeRecord(QStringLiteral("Q_Registro0015"), 3, QStringLiteral("0015"));

    run.writeRecord(QStringLiteral("Q_Registro0100"), 14, QStringLiteral("0100"));
    efd::confereEmail0100(run.file(), run.query(QStringLiteral("Q_Registro0100")));

    // The passes that follow collect the participants of record 0150 afresh.
    executa(run, QStringLiteral("Q_DeleteTable0150"));
}

void registro0150(Run019& run)
{
    preencheParticipantes0150(run, run.v_inscricao_estadual,
                              [&run](const QString& tipo, const QString& origem, const QString& uf,
                                     const QString& ie, const QVariant& id) {
                                  return escolheInscricaoEstadual(run, tipo, origem, uf, ie, id);
                              });
    run.writeRecord(QStringLiteral("Q_Registro0150"), 13, QStringLiteral("0150"));
}

namespace {

// A produced item whose components record 0210 lists: types 03 and 04 while block K is
// generated in full.
bool listaComponentes(Run019& run, db::Query& item)
{
    const QString tipo = item[QStringLiteral("tipo_item")].asString();
    return run.opcao0000(QStringLiteral("gera_bloco_k")) == 1 && run.opcao0000(QStringLiteral("bloco_k_completo")) == 0
        && (tipo == QLatin1String("03") || tipo == QLatin1String("04"));
}

db::Query& abre0210(Run019& run, db::Query& item)
{
    return run.open(QStringLiteral("Q_Registro0210"),
                    {{QStringLiteral("codigo_produto"), item[QStringLiteral("cod_item")].asString()}});
}

} // namespace

bool passe0210(Run019& run)
{
    if (!run.temRegistro(QStringLiteral("0210")))
        return false;
    bool guardou = false;
    db::Query& itens = run.open(QStringLiteral("Q_Registro0200"));
    for (itens.first(); !itens.eof(); itens.next()) {
        bool ok = false;
        const int tipo = itens[QStringLiteral("tipo_item")].asString().trimmed().toInt(&ok);
        if (run.opcao0000(QStringLiteral("bloco_k_completo")) != 0 || !ok || !((tipo >= 0 && tipo <= 5) || tipo == 10))
            continue;
        db::Query& componentes = abre0210(run, itens);
        for (componentes.first(); !componentes.eof(); componentes.next()) {
            if (!listaComponentes(run, itens))
                continue;
            // Materials by their code (key 6), products by the item code that 0210 names (key
            // 10), so that record 0200 lists every component.
            const QString material = componentes[QStringLiteral("codigo_material")].rawText();
            if (componentes[QStringLiteral("tipo_material")].asString() == QLatin1String("M"))
                run.file().IncluirClausulaIN(6, material, material.toDouble());
            else
                run.file().IncluirClausulaIN(10, componentes[QStringLiteral("cod_item_comp")].asString(), material.toDouble());
            run.file().IncluirClausulaIN(11, componentes[QStringLiteral("codigo_unidade_medida")].asString(), 0);
            guardou = true;
        }
        componentes.close();
    }
    if (guardou) {
        itens.close();
        return false;
    }
    return true;
}

void registros0190a0305(Run019& run)
{
    // Without a stored component the pass's rows of 0200 are the ones the record lists.
    const bool lidos0200 = passe0210(run);

    QVariantMap inventario{{QStringLiteral("enviar_inventario"), run.opcoes.blocoH ? kSim : kNao}};
    if (run.opcoes.blocoH) {
        inventario.insert(QStringLiteral("data_base"), run.opcoes.dataBase);
        inventario.insert(QStringLiteral("ultimo_processamento"), run.opcoes.opcaoInclusao != 0 ? kSim : kNao);
        inventario.insert(QStringLiteral("situacao"),
                          run.opcoes.naoIncluirInativos ? QStringLiteral("B") : QStringLiteral("T"));
    }
    run.writeRecord(QStringLiteral("Q_Registro0190"), 3, QStringLiteral("0190"), {}, inventario);

    // The conversions of every material are read once; each item writes those of its material.
    db::Query& conversoes = run.open(QStringLiteral("Q_Registro0220"));
    QHash<QString, std::pair<int, int>> porMaterial; // material -> first row number, rows
    for (conversoes.first(); !conversoes.eof(); conversoes.next()) {
        auto& faixa = porMaterial[conversoes[QStringLiteral("codigo_material")].rawText()];
        if (faixa.second++ == 0)
            faixa.first = conversoes.recNo();
    }

    EfdFile& file = run.file();
    const bool comComponentes = run.temRegistro(QStringLiteral("0210"));
    // Layouts 015 and 014 have no bar code in 0220.
    const int camposConversao = declaraGrupo(run.leiaute()) ? 4 : 3;
    db::Query& itens = lidos0200 ? run.query(QStringLiteral("Q_Registro0200")) : run.open(QStringLiteral("Q_Registro0200"));
    file.writeGroup(itens, 13, QStringLiteral("0200"), [&] {
        db::Query& anteriores
            = run.open(QStringLiteral("Q_Registro0205"),
                       {{QStringLiteral("CODIGO_PRODUTO"), itens[QStringLiteral("cod_item")].asString()},
                        {QStringLiteral("DATA_INICIO"), run.v_DataInicial},
                        {QStringLiteral("DATA_FINAL"), run.v_DataFinal}});
        for (anteriores.first(); !anteriores.eof(); anteriores.next())
            file.writeRow(anteriores, 5, QStringLiteral("0205"));

        if (comComponentes && listaComponentes(run, itens)) {
            db::Query& componentes = abre0210(run, itens);
            for (componentes.first(); !componentes.eof(); componentes.next())
                file.writeRow(componentes, 4, QStringLiteral("0210"));
        }

        const db::Field& material = itens[QStringLiteral("codigo_material")];
        if (material.isNull())
            return;
        const auto faixa = porMaterial.constFind(material.rawText());
        if (faixa == porMaterial.constEnd())
            return;
        for (int r = 0; r < faixa->second; ++r) {
            conversoes.setRecNo(faixa->first + r);
            file.writeRow(conversoes, camposConversao, QStringLiteral("0220"));
        }
    });
    file.storeCount(QStringLiteral("0205"));
    if (comComponentes)
        file.storeCount(QStringLiteral("0210"));
    file.storeCount(QStringLiteral("0220"));
    conversoes.close();

    // Block G's summary decides whether the assets are listed; it stays open for block G.
    run.temRegistroG110
        = run.hasQuery(QStringLiteral("Q_RegistroG110")) && !run.open(QStringLiteral("Q_RegistroG110")).isEmpty();
    if (run.temRegistroG110) {
        db::Query& bens = run.open(QStringLiteral("Q_Registro0300"));
        file.writeGroup(bens, 7, QStringLiteral("0300"), [&] {
            db::Query& q = run.open(QStringLiteral("Q_Registro0305"),
                                    {{QStringLiteral("ID_BEM"), bens[QStringLiteral("id_bem")].value()}});
            for (q.first(); !q.eof(); q.next())
                file.writeRow(q, 4, QStringLiteral("0305"));
        });
        file.storeCount(QStringLiteral("0305"));
    }
}

void registros0400a0600(Run019& run)
{
    run.writeRecord(QStringLiteral("Q_Registro0400"), 3, QStringLiteral("0400"));
    run.writeRecord(QStringLiteral("Q_Registro0450"), 3, QStringLiteral("0450"));
    run.writeRecord(QStringLiteral("Q_Registro0460"), 3, QStringLiteral("0460"));
    run.writeRecord(QStringLiteral("Q_Registro0500"), 7, QStringLiteral("0500"));
    run.writeRecord(QStringLiteral("Q_Registro0600"), 4, QStringLiteral("0600"));
}

} // namespace efd
