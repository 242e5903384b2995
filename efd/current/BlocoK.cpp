// Block K: production and stock. The collection pass runs before record 0150 so that block 0
// lists the items, units and participants block K refers to; blocoK writes the block.
#include "efd/current/Run019.h"

#include "db/Query.h"

namespace efd {

namespace {

const QString kK200 = QStringLiteral("Q_RegistroK200");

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

} // namespace

void passeBlocoK(Run019& run)
{
    if (run.opcao0000(QStringLiteral("gera_bloco_k")) != 1)
        return;
    db::Query& k200 = run.open(kK200);
    for (k200.first(); !k200.eof(); k200.next()) {
        const double entidade = k200[QStringLiteral("id_entidade")].asFloat();
        if (entidade > 0)
            run.file().IncluirClausulaIN(13, QString(), entidade);
        coletaPorTipo(run, k200, QStringLiteral("codigo_material"));
        run.file().IncluirClausulaIN(11, k200[QStringLiteral("codigo_unidade_medida")].asString(), 0);
    }
}

void blocoK(Run019& run)
{
    const bool geraBlocoK = run.opcao0000(QStringLiteral("gera_bloco_k")) == 1;
    bool temMovimento = false;
    if (geraBlocoK) {
        db::Query& k200 = run.open(kK200);
        k200.first();
        temMovimento = !k200.eof();
    }
    run.writeOpener(QStringLiteral("Q_RegistroK001"), QStringLiteral("K001"), temMovimento);
    if (temMovimento) {
        run.writeRecord(QStringLiteral("Q_RegistroK010"), 2, QStringLiteral("K010"));
        run.writeRecord(QStringLiteral("Q_RegistroK100"), 3, QStringLiteral("K100"));
        run.writeRecord(kK200, 6, QStringLiteral("K200"));
    }
    run.file().closeBlockWith(run.query(QStringLiteral("Q_RegistroK990")), QStringLiteral("K990"));
    for (const QString& nome : {kK200, QStringLiteral("Q_RegistroK010"), QStringLiteral("Q_RegistroK100")}) {
        if (run.hasQuery(nome))
            run.query(nome).close();
    }
}

} // namespace efd
