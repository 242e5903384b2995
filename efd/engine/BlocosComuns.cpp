#include "efd/engine/BlocosComuns.h"
#include "efd/engine/Cadastros.h"

#include "GlobalRoutines.h"

namespace efd {

void registro0000Comum(RunDoPeriodo& run, int leiaute)
{
    run.setParam(QStringLiteral("cod_ver"), QStringLiteral("%1").arg(leiaute, 3, 10, QLatin1Char('0')));
    run.writeRecord(QStringLiteral("Q_Registro0000"), 15, QStringLiteral("0000"));
    run.setParam(QStringLiteral("gera_bloco_1400"), run.opcao0000(QStringLiteral("gera_bloco_1400")));
}

QString preencheInscricoes0015(Generator& run, const QString& colunaEntidade, bool leIsencao)
{
    run.query(QStringLiteral("Q_DeleteTable0015")).execSql();
    QString escolhida;
    db::Query& estados = run.open(QStringLiteral("Q_inscricao_estadual_0015"));
    db::Query& inclui = run.query(QStringLiteral("Q_Incluir_inscricao_estadual_0015"));
    for (estados.first(); !estados.eof(); estados.next()) {
        escolhida = escolheInscricaoDoCadastro(
            run, estados[QStringLiteral("tipo_dest")].asString(), estados[QStringLiteral("origem")].asString(),
            estados[QStringLiteral("uf_st")].asString(), estados[QStringLiteral("id_st")].asString(),
            estados[colunaEntidade].value(), leIsencao);
        inclui.paramByName(QStringLiteral("uf_dest")).setValue(textoDoCadastro(estados, QStringLiteral("uf_st")));
        inclui.paramByName(QStringLiteral("inscricao_estadual_dest")).setAsString(escolhida);
        executaEConfirma(run.connection(), inclui);
    }
    estados.close();
    return escolhida;
}

void blocoC400Comum(Generator& run)
{
    db::Query& c400 = run.principal(QStringLiteral("Q_RegistroC400"));
    for (c400.first(); !c400.eof(); c400.next()) {
        run.file().writeRow(c400, 5, QStringLiteral("C400"));
        run.filhos(QStringLiteral("Q_RegistroC405"), 7,
               {{QStringLiteral("sequencial_pdv"), c400[QStringLiteral("sequencial_pdv")].value()}}, [&run](db::Query& c405) {
                   const QVariantMap reducao{{QStringLiteral("id_reducao_z"), c405[QStringLiteral("id_reducao_z")].value()}};
                   run.filhos(QStringLiteral("Q_RegistroC410"), 3, reducao);
                   run.filhos(QStringLiteral("Q_RegistroC420"), 5, reducao);
                   run.filhos(QStringLiteral("Q_RegistroC460"), 10, reducao, [&run](db::Query& c460) {
                       run.filhos(QStringLiteral("Q_RegistroC470"), 11,
                              {{QStringLiteral("id_nota_fiscal"), c460[QStringLiteral("id_nota_fiscal")].value()}});
                   });
                   run.filhos(QStringLiteral("Q_RegistroC490"), 8, reducao);
               });
    }
    run.guardaEFecha({"C400", "C405", "C410", "C420", "C460", "C470", "C490"});
}

void blocoC500Comum(Generator& run, int camposC500)
{
    db::Query& c500 = run.principal(QStringLiteral("Q_RegistroC500"));
    for (c500.first(); !c500.eof(); c500.next()) {
        run.file().writeRow(c500, camposC500, QStringLiteral("C500"));
        const QVariantMap nota{{QStringLiteral("ID_NOTA_FISCAL"), c500[QStringLiteral("id_nota_fiscal")].value()}};
        run.filhos(QStringLiteral("Q_RegistroC510"), 21, nota);
        run.filhos(QStringLiteral("Q_RegistroC590"), 11, nota);
    }
    run.guardaEFecha({"C500", "C510", "C590"});
}

void apuracaoIcmsStComum(Generator& run, int camposE220)
{
    db::Query& e200 = run.open(QStringLiteral("Q_RegistroE200"));
    for (e200.first(); !e200.eof(); e200.next()) {
        run.file().writeRow(e200, 4, QStringLiteral("E200"));
        const QVariantMap st{{QStringLiteral("id_apuracao_icms_st"), e200[QStringLiteral("id_apuracao_icms_st")].value()}};
        run.filhos("E210", 15, st, [&run, camposE220](db::Query& e210) {
            run.filhos("E220", camposE220,
                   {{QStringLiteral("id_apuracao_icms_st"), e210[QStringLiteral("id_apuracao_icms_st")].value()}});
        });
        run.filhos("E250", 10, st);
    }
}

void alternaCriteriosK230(db::Query& q, bool porDocumento)
{
    static const QStringList todas{
        QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B"), QStringLiteral("CRITERIO-C"),
        QStringLiteral("CRITERIO-D"), QStringLiteral("CRITERIO-E"), QStringLiteral("CRITERIO-F"),
        QStringLiteral("CRITERIO-G"), QStringLiteral("CRITERIO-H"), QStringLiteral("CRITERIO-I"),
        QStringLiteral("CRITERIO-J")};
    static const QStringList porPeriodo{QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B"),
                                        QStringLiteral("CRITERIO-E"), QStringLiteral("CRITERIO-F")};
    static const QStringList porDocumentoSecoes{QStringLiteral("CRITERIO-C"), QStringLiteral("CRITERIO-D"),
                                                QStringLiteral("CRITERIO-G"), QStringLiteral("CRITERIO-H"),
                                                QStringLiteral("CRITERIO-I"), QStringLiteral("CRITERIO-J")};
    fiscal::AlternaBlocosSQL(q, todas, false);
    fiscal::AlternaBlocosSQL(q, porDocumento ? porDocumentoSecoes : porPeriodo, true);
}

void complementosD110aD162(Generator& run, const QVariantMap& nota, const QString& modelo, bool comD110)
{
    if (comD110) {
        run.filhos(QStringLiteral("Q_RegistroD110"), 5, nota);
        run.filhos(QStringLiteral("Q_RegistroD120"), 5, nota);
    }
    if (umDe(modelo, {"08", "8B"}))
        run.filhos(QStringLiteral("Q_RegistroD130"), 14, nota);
    if (umDe(modelo, {"08", "8B", "09", "10", "11", "26", "27"})) {
        run.filhos(QStringLiteral("Q_RegistroD160"), 8, nota);
        run.filhos(QStringLiteral("Q_RegistroD162"), 10, nota);
    }
}

void fechaIcmsStEDifal(Generator& run)
{
    run.storeCounts({"E200", "E210", "E250", "E220", "E300", "E310", "E311", "E316"});
    run.fecha({"E200", "E210", "E220", "E250", "E300", "E310", "E311", "E316"});
}

void blocoD500Comum(Generator& run, db::Query& d500)
{
    run.file().writeGroup(d500, 24, QStringLiteral("D500"), [&run, &d500] {
        const QVariantMap nota{{QStringLiteral("ID_NOTA_FISCAL"), d500[QStringLiteral("id_nota_fiscal")].value()}};
        run.filhos(QStringLiteral("Q_RegistroD510"), 20, nota);
        run.filhos(QStringLiteral("Q_RegistroD590"), 11, nota);
    });
    run.file().storeCount(QStringLiteral("D510"));
    run.file().storeCount(QStringLiteral("D590"));
    run.fecha({"D500", "D510", "D590"});
}

void acumulaInventarioH010(RunDoPeriodo& run, db::Query& q, bool comParticipantes, const QVariant& conta)
{
    for (q.first(); !q.eof(); q.next()) {
        if (comParticipantes) {
            const QString participante = q[QStringLiteral("COD_PART")].asString().trimmed();
            if (!participante.isEmpty())
                run.InsereClausulaIn(13, participante.toDouble());
        }
        if (q[QStringLiteral("tipo_material")].asString() != QLatin1String("M")) {
            run.InsereClausulaIn(10, q[QStringLiteral("COD_ITEM")].asString());
        } else {
            const QString material = q[QStringLiteral("codigo_material")].asString();
            run.file().IncluirClausulaIN(6, material, material.toDouble());
        }
        run.InsereClausulaIn(11, q[QStringLiteral("UNID")].asString());
        run.totalInventario += q[QStringLiteral("valor_item")].asFloat();
    }
    // The account the H010 lines name, for record 0500: the chosen one, else the number they
    // carry ("246"), which 0500 declares when the chart holds it.
    if (run.totalInventario != 0 && conta.isValid())
        run.setParam(QStringLiteral("conta_inventario"), conta);
    if (run.totalInventario != 0) {
        q.first();
        run.setParam(QStringLiteral("numero_conta_inventario"), q[QStringLiteral("COD_CTA")].asString().trimmed());
    }
}

} // namespace efd
