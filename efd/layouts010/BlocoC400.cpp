// Block C: the fiscal-printer (C400), utility-bill (C500) and electronic-coupon (C800, C860)
// families, and the pre-checks that list notes for the inconsistency report (keys 12 and 16).
#include "efd/engine/BlocosComuns.h"
#include "efd/layouts010/Run010.h"

#include <functional>
#include <initializer_list>

namespace efd {

namespace {

// The numbers of one column of a pre-check query, each as a row of the scratch key.
void coleta(Run010& run, const QString& query, const QString& column, int chave)
{
    db::Query& q = run.open(query);
    db::Query& insere = run.defineQuery(QStringLiteral("efd010_insere_clausula_in"),
                                        QStringLiteral("INSERT INTO tresk.clausula_in (chave, numero) VALUES (:chave, :numero)"));
    for (q.first(); !q.eof(); q.next()) {
        insere.paramByName(QStringLiteral("chave")).setAsInteger(chave);
        insere.paramByName(QStringLiteral("numero")).setValue(q[column].value());
        insere.execSql();
    }
    q.close();
}

} // namespace

void passesValidacao010(Run010& run)
{
    coleta(run, QStringLiteral("Q_ValidaRegistroC400"), QStringLiteral("sequencial_nota_saida"), 12);
    if (run.leiaute() >= 11)
        coleta(run, QStringLiteral("Q_ValidaRegistroC197"), QStringLiteral("sequencial_nota_entrada"), 16);
    // 016: the entry transport documents whose D197 lines would carry no adjustment code.
    if (run.leiaute() >= 16)
        coleta(run, QStringLiteral("Q_ValidaRegistroD197"), QStringLiteral("sequencial_nota_entrada"), 16);
    marcaCnpjComLetras(run.connection(), run.leiaute(), run.v_idApuracaoIcms);
}

void blocoC400_010(Run010& run) { blocoC400Comum(run); }

void blocoC500_010(Run010& run) { blocoC500Comum(run, run.leiaute() >= 16 ? 40 : 27); }

void blocoC800_010(Run010& run)
{
    db::Query& c800 = run.principal(QStringLiteral("Q_RegistroC800"));
    for (c800.first(); !c800.eof(); c800.next()) {
        run.file().writeRow(c800, 17, QStringLiteral("C800"));
        run.filhos(QStringLiteral("Q_RegistroC850"), 8,
               {{QStringLiteral("ID_NOTA_FISCAL"), c800[QStringLiteral("id_nota_fiscal")].value()}});
    }
    run.guardaEFecha({"C800", "C850"});
}

void blocoC860_010(Run010& run)
{
    db::Query& c860 = run.principal(QStringLiteral("Q_RegistroC860"));
    for (c860.first(); !c860.eof(); c860.next()) {
        run.file().writeRow(c860, 6, QStringLiteral("C860"));
        // A coupon without a reachable equipment has no SAT number: its day gets no C890 line.
        run.filhos(QStringLiteral("Q_RegistroC890"), 8,
               {{QStringLiteral("DATA_EMISSAO"), c860[QStringLiteral("data_emissao")].value()},
                {QStringLiteral("CODIGO_EMPRESA"), c860[QStringLiteral("codigo_empresa")].value()},
                {QStringLiteral("SAT_NUMERO_SERIE_EQUIPAMENTO"), c860[QStringLiteral("nr_sat")].asString()}});
    }
    run.guardaEFecha({"C860", "C890"});
}

} // namespace efd
