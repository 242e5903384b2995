// Block 1: other information (exports, values per municipality, card and bank receipts,
// contingency issues), and the passes that list their units and participants for block 0.
#include "efd/current/Run019.h"
#include "efd/engine/Consultas.h"
#include "efd/engine/TextosAlterados.h"

namespace efd {

namespace {

// A participant number under key 13 or a unit under key 11, on the run's own connection (the
// scratch lists are private to its session).
void incluiParticipante(Run019& run, const db::Field& codPart)
{
    if (!codPart.isNull() && codPart.asFloat() > 0)
        run.connection().exec(QStringLiteral("INSERT INTO tresk.clausula_in (chave, numero) VALUES (13, :numero)"),
                              {{QStringLiteral("numero"), codPart.value()}});
}

void incluiUnidade(Run019& run, const QString& unidade)
{
    if (!unidade.trimmed().isEmpty())
        run.connection().exec(QStringLiteral("INSERT INTO tresk.clausula_in (chave, caracter) VALUES (11, :caracter)"),
                              {{QStringLiteral("caracter"), unidade}});
}

// Key of the exports whose product code is no number (the inconsistency report lists them).
constexpr int kChaveItemNaoNumerico = 17;

// Q_Registro1110BeforeOpen: the product of the current 1105 row as a number, its container and,
// where the 1105 query carries it, the period (layout 014's takes notes of any situation and has
// no period). A product code that is no number has no purchases to look up: false, and the
// 1105 line goes without 1110 lines.
bool Q_Registro1110BeforeOpen(db::Query& q1105, QVariantMap& params)
{
    const QString item = q1105[QStringLiteral("cod_item")].asString().trimmed();
    bool ok = false;
    const qlonglong produto = item.toLongLong(&ok);
    if (!ok)
        return false;
    params = {{QStringLiteral("CODIGO_PRODUTO"), produto},
              {QStringLiteral("ID_CONTAINER"), q1105[QStringLiteral("id_container")].value()}};
    if (const db::Field* periodo = q1105.findField(QStringLiteral("id_apuracao_icms")))
        params.insert(QStringLiteral("ID_APURACAO_ICMS"), periodo->value());
    return true;
}

// The export document and product code of an indirect export whose product code is no number,
// for the inconsistency report (instead of a conversion error that would stop the run).
void incluiItemNaoNumerico(Run019& run, db::Query& q1105)
{
    run.file().IncluirClausulaIN(kChaveItemNaoNumerico, q1105[QStringLiteral("cod_item")].asString(),
                                 double(q1105[QStringLiteral("num_doc")].asString().trimmed().toLongLong()));
}

db::Query& abre1105(Run019& run, db::Query& q1100)
{
    return run.open(k1105, {{QStringLiteral("id_invoice"), q1100[QStringLiteral("id_invoice")].value()}});
}

bool exportacaoIndireta(db::Query& q1100)
{
    return q1100[QStringLiteral("nat_exp")].asString() == QLatin1String("1");
}

} // namespace

void passe1400(Run019& run)
{
    db::Query& q = run.open(k1400, {{QStringLiteral("lista_unidade_medida"), QStringLiteral("S")}});
    for (q.first(); !q.eof(); q.next())
        incluiUnidade(run, q[QStringLiteral("unidade_medida")].asString());
}

// The card sales of the period: record 1601 in the later layouts, 1600 (per card operator) before.
const QString& registroCartoes(Run019& run) { return run.temRegistro(QStringLiteral("1601")) ? k1601 : k1600; }

void passes1601e1100(Run019& run)
{
    db::Query& cartoes = run.open(registroCartoes(run));
    const bool tem1601 = run.temRegistro(QStringLiteral("1601"));
    for (cartoes.first(); !cartoes.eof(); cartoes.next()) {
        incluiParticipante(run, cartoes[QStringLiteral("cod_part")]);
        if (tem1601)
            incluiParticipante(run, cartoes[QStringLiteral("cod_part2")]);
    }
    cartoes.close();
    // Layout 014 collects the participants and units of every declaration's purchases, direct
    // exports too.
    const bool todas = run.leiaute() == 14;

    run.connection().exec(QStringLiteral("DELETE FROM tresk.clausula_in WHERE chave = :chave"),
                          {{QStringLiteral("chave"), kChaveItemNaoNumerico}});
    db::Query& q1100 = run.open(k1100);
    for (q1100.first(); !q1100.eof(); q1100.next()) {
        db::Query& q1105 = abre1105(run, q1100);
        for (q1105.first(); !q1105.eof(); q1105.next()) {
            if (!todas && !exportacaoIndireta(q1100))
                continue;
            QVariantMap params;
            if (!Q_Registro1110BeforeOpen(q1105, params)) {
                incluiItemNaoNumerico(run, q1105);
                continue;
            }
            db::Query& q1110 = run.open(k1110, params);
            for (q1110.first(); !q1110.eof(); q1110.next()) {
                incluiParticipante(run, q1110[QStringLiteral("cod_part")]);
                incluiUnidade(run, q1110[QStringLiteral("unid")].asString());
            }
        }
    }
}

void bloco1(Run019& run)
{
    EfdFile& file = run.file();
    db::Query& q1100 = run.open(k1100);
    db::Query& q1400 = run.open(k1400, {{QStringLiteral("lista_unidade_medida"), QStringLiteral("N")}});
    db::Query& cartoes = run.open(registroCartoes(run));
    db::Query& q1700 = run.open(k1700);

    auto sn = [](const db::Query& q) { return q.isEmpty() ? QStringLiteral("N") : QStringLiteral("S"); };
    db::Query& q1010 = run.open(QStringLiteral("Q_Registro1010"), {{QStringLiteral("IND_EXP"), sn(q1100)},
                                                                   {QStringLiteral("IND_VA"), sn(q1400)},
                                                                   {QStringLiteral("IND_CART"), sn(cartoes)},
                                                                   {QStringLiteral("IND_FORM"), sn(q1700)}});
    // 1010 always has its row, so the block always has data.
    const bool temMovimento = !q1010.isEmpty() || !q1100.isEmpty() || !q1700.isEmpty() || !q1400.isEmpty();
    run.writeOpener(QStringLiteral("Q_Registro1001"), QStringLiteral("1001"), temMovimento);
    file.writeGroup(q1010, 14, QStringLiteral("1010"));

    file.writeGroup(q1100, 12, QStringLiteral("1100"), [&] {
        db::Query& q1105 = abre1105(run, q1100);
        for (q1105.first(); !q1105.eof(); q1105.next()) {
            file.writeRow(q1105, 7, QStringLiteral("1105"));
            QVariantMap params;
            if (exportacaoIndireta(q1100) && Q_Registro1110BeforeOpen(q1105, params)) {
                db::Query& q1110 = run.open(k1110, params);
                for (q1110.first(); !q1110.eof(); q1110.next())
                    file.writeRow(q1110, 10, QStringLiteral("1110"));
            }
        }
    });
    file.storeCount(QStringLiteral("1105"));
    file.storeCount(QStringLiteral("1110"));

    file.writeGroup(q1400, 4, QStringLiteral("1400"));
    if (run.temRegistro(QStringLiteral("1601")))
        file.writeGroup(cartoes, 6, QStringLiteral("1601"));
    else
        file.writeGroup(cartoes, 4, QStringLiteral("1600"));

    file.writeGroup(q1700, 8, QStringLiteral("1700"), [&] {
        confereNumAut1700(file, q1700);
        db::Query& q1710 = run.open(k1710, {{QStringLiteral("NUM_DOC_INI"), q1700[QStringLiteral("num_doc_ini")].value()},
                                            {QStringLiteral("NUM_DOC_FIM"), q1700[QStringLiteral("num_doc_fim")].value()}});
        for (q1710.first(); !q1710.eof(); q1710.next())
            file.writeRow(q1710, 3, QStringLiteral("1710"));
    });
    file.storeCount(QStringLiteral("1710"));

    file.closeBlock(QStringLiteral("1990"));
    for (const char* q : {"Q_Registro1001", "Q_Registro1010", "Q_Registro1100", "Q_Registro1105", "Q_Registro1110",
                          "Q_Registro1400", "Q_Registro1700", "Q_Registro1710"})
        run.query(QString::fromLatin1(q)).close();
    cartoes.close();
}

} // namespace efd
