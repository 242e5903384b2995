// Block 0: the company, the period, the accountant, the participants, units and items the other
// blocks name, and the asset and observation tables, with the passes that collect what only
// later blocks name.
#include "efd/engine/BlocosComuns.h"
#include "efd/layouts010/Run010.h"
#include "efd/engine/TextosAlterados.h"
#include "efd/engine/Cadastros.h"
#include "efd/engine/Consultas.h"
#include "efd/engine/Lote.h"

#include <QDateTime>

namespace efd {

namespace {

// The 0200 row's item type as an integer ("03" -> 3); a type that is no whole number stops the run.
int tipoItem(db::Query& q)
{
    const QString t = q.fieldByName(QStringLiteral("tipo_item")).asString().trimmed();
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok)
        throw db::Error(QStringLiteral("'%1' is not a valid integer value").arg(t));
    return v;
}

} // namespace

QString escolheInscricaoEstadual010(Run010& run, const QString& tipo, const QString& origem, const QString& uf,
                                    const QString& inscricao, const QVariant& idEntidade)
{
    return escolheInscricaoDoCadastro(run, tipo, origem, uf, inscricao, idEntidade, false);
}

void registro0000_010(Run010& run) { registro0000Comum(run, run.leiaute()); }

void registros0001e0005_010(Run010& run)
{
    run.writeRecord(QStringLiteral("Q_Registro0001"), 2, QStringLiteral("0001"));
    if (run.leiaute() >= 16) {
        // The establishment class exists only for industrial periods; without a row no count.
        db::Query& q0002 = run.open(QStringLiteral("Q_Registro0002"));
        if (!q0002.isEmpty()) {
            run.file().writeRow(q0002, 2, QStringLiteral("0002"));
            run.file().storeCount(QStringLiteral("0002"));
        }
        q0002.close();
    }
    run.writeRecord(QStringLiteral("Q_Registro0005"), 10, QStringLiteral("0005"));
    run.query(QStringLiteral("Q_Registro0005")).close();
}

void registros0015e0100_010(Run010& run)
{
    run.v_inscricao_estadual = preencheInscricoes0015(run, QStringLiteral("id_entidade"), false);
    run.writeRecord(QStringLiteral("Q_Registro0015"), 3, QStringLiteral("0015"));
    run.query(QStringLiteral("Q_Registro0015")).close();

    // Q_Registro0100 was opened again by the run just before.
    db::Query& contador = run.query(QStringLiteral("Q_Registro0100"));
    run.file().writeGroup(contador, 14, QStringLiteral("0100"));
    efd::confereEmail0100(run.file(), contador);
    contador.close();

    // The participant passes that follow fill the 0150 table afresh.
    run.query(QStringLiteral("Q_DeleteTable0150")).execSql();
}

namespace {

// Participants that only other records name go under key 13: card operators of 1600 and the
// carriers of C160 (the inventory and block K passes add theirs earlier).
// A positive number of a column of the current row under key 13.
void participante(Run010& run, db::Query& q, const QString& column)
{
    const db::Field* p = q.findField(column);
    if (p && !p->isNull() && p->asFloat() > 0)
        run.InsereClausulaIn(13, p->asFloat());
}

// 016: card operators and intermediaries of 1601, then the suppliers and units of the indirect
// exports of 1110.
void passesParticipantes016(Run010& run)
{
    db::Query& operadoras = run.open(QStringLiteral("Q_Registro1601"));
    for (operadoras.first(); !operadoras.eof(); operadoras.next()) {
        // 1601 names its participants by their codes; record 0150 lists them by id.
        participante(run, operadoras, QStringLiteral("ID_ENTIDADE"));
        participante(run, operadoras, QStringLiteral("ID_ENTIDADE2"));
    }
    operadoras.close();

    db::Query& exportacoes = run.open(QStringLiteral("Q_Registro1100"));
    for (exportacoes.first(); !exportacoes.eof(); exportacoes.next()) {
        db::Query& itens = run.open(QStringLiteral("Q_Registro1105"),
                                    {{QStringLiteral("id_invoice"), exportacoes[QStringLiteral("id_invoice")].value()}});
        const bool indireta = exportacoes[QStringLiteral("NAT_EXP")].asString() == QLatin1String("1");
        for (itens.first(); !itens.eof() && indireta; itens.next()) {
            db::Query* entradas = abre1110_010(run, itens);
            if (!entradas) {
                // key 17: the export document and the product code, for the inconsistency report
                run.file().IncluirClausulaIN(17, itens[QStringLiteral("COD_ITEM")].asString(),
                                             double(itens[QStringLiteral("NUM_DOC")].asString().trimmed().toLongLong()));
                continue;
            }
            for (entradas->first(); !entradas->eof(); entradas->next()) {
                participante(run, *entradas, QStringLiteral("COD_PART"));
                const QString unidade = (*entradas)[QStringLiteral("UNID")].asString();
                if (!unidade.isEmpty())
                    run.InsereClausulaIn(11, unidade);
            }
        }
    }
    for (const char* q : {"Q_Registro1100", "Q_Registro1105", "Q_Registro1110"})
        run.query(QString::fromLatin1(q)).close();
}

void passesParticipantes(Run010& run)
{
    if (run.leiaute() >= 16)
        passesParticipantes016(run);
    else if (run.hasQuery(QStringLiteral("Q_Registro1600"))) {
        db::Query& operadoras = run.open(QStringLiteral("Q_Registro1600"));
        for (operadoras.first(); !operadoras.eof(); operadoras.next()) {
            const db::Field* p = operadoras.findField(QStringLiteral("COD_PART"));
            if (p && !p->isNull() && p->asFloat() > 0)
                run.InsereClausulaIn(13, p->asFloat());
        }
        operadoras.close();
    }
    if (run.hasQuery(QStringLiteral("Q_RegistroC100")) && run.hasQuery(QStringLiteral("Q_RegistroC160"))) {
        // The documents stay open for block C, which writes these same rows (the query reads
        // the run's snapshot and nothing block 0 writes).
        db::Query& documentos = run.open(QStringLiteral("Q_RegistroC100"));
        // C160 has rows for the exits of models 01 and 04 only: the others are not asked.
        QVariantList ids;
        for (documentos.first(); !documentos.eof(); documentos.next())
            if (umDe(documentos[QStringLiteral("COD_MOD")].asString(), {"01", "04"}))
                ids << documentos[kIdNota].value();
        documentos.first();
        // The carriers go under key 13 in one insert, in the order they are read.
        QList<double> transportadoras;
        const auto transportadores = [&transportadoras](db::Query& transportes) {
            const db::Field& p = transportes[QStringLiteral("CODIGO_PARTICIPANTE")];
            if (!p.isNull() && p.asFloat() > 0)
                transportadoras << p.asFloat();
        };
        // Every document's transport in one statement, in the documents' order.
        if (Lote* c160 = run.antecipa(QStringLiteral("Q_RegistroC160"), kIdNota, ids)) {
            for (db::Query& t = c160->q(); !t.eof(); t.next())
                transportadores(t);
            run.encerraAntecipadas();
        } else {
            for (const QVariant& id : ids) {
                db::Query& transportes = run.open(QStringLiteral("Q_RegistroC160"), {{kIdNota, id}});
                for (transportes.first(); !transportes.eof(); transportes.next())
                    transportadores(transportes);
                transportes.close();
            }
        }
        run.file().IncluirClausulaIN(13, transportadoras);
    }
}

} // namespace

void registro0150_010(Run010& run)
{
    passesParticipantes(run);

    preencheParticipantes0150(run, run.v_inscricao_estadual,
                              [&run](const QString& tipo, const QString& origem, const QString& uf,
                                     const QString& ie, const QVariant& id) {
                                  return escolheInscricaoEstadual010(run, tipo, origem, uf, ie, id);
                              });
    run.writeRecord(QStringLiteral("Q_Registro0150"), 13, QStringLiteral("0150"));
    run.query(QStringLiteral("Q_Registro0150")).close();
}

void registros0190a0220_010(Run010& run)
{
    EfdFile& file = run.file();
    const bool geraBlocoK = run.opcao0000(QStringLiteral("gera_bloco_k")) == 1;
    const bool blocoKCompleto = run.opcao0000(QStringLiteral("bloco_k_completo")) != 0;
    const bool desde011 = run.leiaute() >= 11;
    const bool desde016 = run.leiaute() >= 16; // 0205 in place of 0210 and its input pass
    const auto produzido = [](const QString& tipo) {
        return tipo == QLatin1String("03") || tipo == QLatin1String("04");
    };
    const auto componentes = [&](db::Query& itens) -> db::Query& {
        return run.open(QStringLiteral("Q_Registro0210"),
                        {{QStringLiteral("codigo_produto"), itens[QStringLiteral("cod_item")].asString()}});
    };

    // The components of the produced items reach 0200 and 0190 through keys 6 and 11. Whether
    // the pass stored any: without, the items written below are the rows read here.
    const bool passe0210 = !desde016 && !blocoKCompleto;
    bool guardou = false;
    db::Query& itens = run.query(QStringLiteral("Q_Registro0200"));
    if (passe0210) {
        run.open(QStringLiteral("Q_Registro0200"));
        for (itens.first(); !itens.eof(); itens.next()) {
            if (desde011) {
                const int tipo = tipoItem(itens);
                if (!((tipo >= 0 && tipo <= 5) || tipo == 10))
                    continue;
            }
            db::Query& comp = componentes(itens);
            for (comp.first(); !comp.eof(); comp.next()) {
                if (!geraBlocoK || !produzido(itens[QStringLiteral("tipo_item")].asString()))
                    continue;
                const db::Field& material = comp[QStringLiteral("CODIGO_MATERIAL")];
                if (!desde011 || comp[QStringLiteral("TIPO_MATERIAL")].asString() == QLatin1String("M"))
                    file.IncluirClausulaIN(6, material.asString(), material.asFloat());
                run.InsereClausulaIn(11, comp[QStringLiteral("CODIGO_UNIDADE_MEDIDA")].asString());
                guardou = true;
            }
            comp.close();
        }
    }

    QVariantMap inventario{{QStringLiteral("enviar_inventario"), run.opcoes.blocoH ? QStringLiteral("S")
                                                                                   : QStringLiteral("N")}};
    if (run.opcoes.blocoH) {
        inventario.insert(QStringLiteral("data_base"), run.opcoes.dataBase);
        inventario.insert(QStringLiteral("ultimo_processamento"),
                          run.opcoes.opcaoInclusao != 0 ? QStringLiteral("S") : QStringLiteral("N"));
        inventario.insert(QStringLiteral("situacao"),
                          run.opcoes.naoIncluirInativos ? QStringLiteral("B") : QStringLiteral("T"));
    } else {
        inventario.insert(QStringLiteral("data_base"), QVariant());
        inventario.insert(QStringLiteral("ultimo_processamento"), QVariant());
        inventario.insert(QStringLiteral("situacao"), QVariant());
    }
    run.writeRecord(QStringLiteral("Q_Registro0190"), 3, QStringLiteral("0190"), {}, inventario);
    run.query(QStringLiteral("Q_Registro0190")).close();

    db::Query& escritos = passe0210 && !guardou ? itens : run.open(QStringLiteral("Q_Registro0200"));
    // Record 0220's parameters from the current 0200 row; 016's item set names further units,
    // which its 0200 row carries.
    const QStringList nomes0220{QStringLiteral("codigo_empresa"), QStringLiteral("codigo_material"),
                                QStringLiteral("unidades_item")};
    const auto valores0220 = [&run, &escritos] {
        const db::Field* unidades = escritos.findField(QStringLiteral("unidades_item"));
        return QVariantList{run.v_CodigoEmpresa, escritos[QStringLiteral("codigo_material")].value(),
                            unidades ? unidades->value() : QVariant()};
    };
    if (desde011) {
        // Every item's conversions in one statement, in the items' order. It looks each
        // material's item rows up in the period's copies; their index on the material lives only
        // until the batch ends, so that no other query's plan (or row order) changes with it.
        for (const char* copia : {"efd_nota_saida", "efd_nota_entrada"})
            run.connection().exec(QStringLiteral("CREATE INDEX %1_material ON pg_temp.%1 (codigo_material)")
                                      .arg(QLatin1String(copia)));
        QList<QVariantList> tuplas;
        for (escritos.first(); !escritos.eof(); escritos.next())
            tuplas << valores0220();
        run.antecipa(QStringLiteral("Q_Registro0220"), nomes0220, tuplas);
    }
    for (escritos.first(); !escritos.eof(); escritos.next()) {
        file.writeRow(escritos, desde011 ? 13 : 12, QStringLiteral("0200"));
        // An item without NCM carries the "I" marker; the report's NCM sections list it.
        if (run.leiaute() <= 13 && escritos[QStringLiteral("cod_ncm")].asString().startsWith(u'I')) {
            const db::Field& material = escritos[QStringLiteral("codigo_material")];
            if (!material.isNull())
                file.IncluirClausulaIN(8, QStringLiteral("I"), material.asFloat());
            else
                run.InsereClausulaIn(9, escritos[QStringLiteral("descricao_origem")].asString());
        }
        if (desde016) {
            db::Query& anteriores = run.query(QStringLiteral("Q_Registro0205"));
            anteriores.close();
            anteriores.prepared = true;
            run.open(QStringLiteral("Q_Registro0205"),
                     {{QStringLiteral("codigo_produto"), escritos[QStringLiteral("cod_item")].asString()},
                      {QStringLiteral("DATA_INICIO"), QDateTime(run.v_DataInicial, QTime(0, 0))},
                      {QStringLiteral("DATA_FINAL"), QDateTime(run.v_DataFinal, QTime(0, 0))}});
            for (anteriores.first(); !anteriores.eof(); anteriores.next())
                file.writeRow(anteriores, 5, QStringLiteral("0205"));
            anteriores.close();
        } else if (geraBlocoK && produzido(escritos[QStringLiteral("tipo_item")].asString()) && !blocoKCompleto) {
            db::Query& comp = componentes(escritos);
            for (comp.first(); !comp.eof(); comp.next())
                file.writeRow(comp, 4, QStringLiteral("0210"));
            comp.close();
        }
        if (desde011) {
            const QVariantList v = valores0220();
            QVariantMap extra;
            for (qsizetype i = 0; i < nomes0220.size(); ++i)
                extra.insert(nomes0220[i], v[i]);
            run.filhos(QStringLiteral("Q_Registro0220"), desde016 ? 4 : 3, QStringLiteral("0220"), extra);
        }
    }
    if (desde011) {
        run.encerraAntecipadas();
        run.query(QStringLiteral("Q_Registro0220")).close();
        for (const char* copia : {"efd_nota_saida", "efd_nota_entrada"})
            run.connection().exec(QStringLiteral("DROP INDEX pg_temp.%1_material").arg(QLatin1String(copia)));
    }
    escritos.close();
    file.storeCount(QStringLiteral("0200"));
    file.storeCount(desde016 ? QStringLiteral("0205") : QStringLiteral("0210"));
    if (desde011)
        file.storeCount(QStringLiteral("0220"));
}

void registros0300a0600_010(Run010& run)
{
    EfdFile& file = run.file();
    // Block G's instalments decide whether the assets are listed; the query stays open for G.
    run.temRegistroG110
        = run.hasQuery(QStringLiteral("Q_RegistroG110")) && !run.open(QStringLiteral("Q_RegistroG110")).isEmpty();

    // Whether any 0300 line had its 0305: record 0600 then declares the centres they name (the
    // last line alone would leave the others' centres undeclared).
    bool algum0305 = false;
    if (run.temRegistroG110) {
        db::Query& bens = run.open(QStringLiteral("Q_Registro0300"));
        for (bens.first(); !bens.eof(); bens.next()) {
            file.writeRow(bens, 7, QStringLiteral("0300"));
            db::Query& uso
                = run.open(QStringLiteral("Q_Registro0305"), {{QStringLiteral("ID_BEM"), bens[QStringLiteral("id_bem")].value()}});
            if (!uso.isEmpty()) {
                algum0305 = true;
                file.writeRow(uso, 4, QStringLiteral("0305"));
            }
        }
        bens.close();
        file.storeCount(QStringLiteral("0300"));
        file.storeCount(QStringLiteral("0305"));
    }

    for (const char* r : {"0400", "0450", "0460"}) {
        const QString code = QString::fromLatin1(r);
        run.writeRecord(QStringLiteral("Q_Registro") + code, 3, code);
        run.query(QStringLiteral("Q_Registro") + code).close();
    }

    // The accounts are listed whenever the file names one (the documents name theirs from 012 on);
    // the query holds the CIAP accounts only when there are CIAP movements.
    run.writeRecord(QStringLiteral("Q_Registro0500"), 7, QStringLiteral("0500"));
    run.query(QStringLiteral("Q_Registro0500")).close();
    if (run.temRegistroG110) {
        if (algum0305) {
            run.writeRecord(QStringLiteral("Q_Registro0600"), 4, QStringLiteral("0600"));
            run.query(QStringLiteral("Q_Registro0600")).close();
        }
    }
}

} // namespace efd
