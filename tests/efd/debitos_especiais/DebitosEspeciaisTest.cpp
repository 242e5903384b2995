// The special debits of record E110 and the obligations of record E116 in the files of layouts
// 014 to 019: a month whose amount to pay and special debits are exactly what its E116 lines
// pay, whatever the company's switches for the rate difference of entries. Every expected line
// is worked out by hand from the fixture.

#include "BlocoEFixture.h"

namespace {

using blocoetest::BlocoETest;
using blocoetest::cols;
using blocoetest::line;
using blocoetest::registros;

const QDate kAbril(2026, 4, 1);
const QDate kFimAbril(2026, 4, 30);

QStringList campos(const QString& l)
{
    return l.mid(1, l.size() - 2).split(u'|');
}

// An amount of the file ("1234,56" or the plain "5,5") in cents.
qint64 centavos(const QString& v)
{
    const QStringList p = v.split(u',');
    return p.value(0).toLongLong() * 100 + p.value(1).leftJustified(2, u'0').left(2).toLongLong();
}

// April 2026 of a São Paulo company with 300,00 of ICMS to pay and these lines (E110 and E116
// take what is marked):
//   FEEF (origin 'F'): 20,00 of a debit history and 2,00 of a debit paid outside the
//   apportionment (both: 22,00); 5,00 of a debit reversal, 7,00 of a credit history and 3,00 of
//   a history that is not for the EFD (none of them);
//   FUNDERSUL (origin 'U'): 30,00 of a debit due on 10/05 and 4,00 of a credit history due on
//   15/05 (both: a fund line counts whatever its history), 6,00 of a debit reversal due on
//   10/05 (not);
//   9,00 of a debit paid outside the apportionment (history extra_apuracao 1), no fund: only
//   when the company books the rate difference outside the apportionment;
//   the rate difference of two entries whose categories carry the code MS70000001: 40,00 on an
//   NF-e (record C100) and 10,00 on a CT-e (record D100).
class DebitosEspeciais : public BlocoETest {
protected:
    qint64 montaMes(int c)
    {
        company(c, QStringLiteral("SP"), QStringLiteral("%1000000000101").arg(c), QStringLiteral("%1000000101").arg(c));
        history(9911, QStringLiteral("CONTRIBUIÇÃO AO FUNDO"), QStringLiteral("D"), 0, 0, QString());
        history(9912, QStringLiteral("ESTORNO DA CONTRIBUIÇÃO AO FUNDO"), QStringLiteral("D"), 1, 0, QString());
        history(9913, QStringLiteral("CRÉDITO DO FUNDO"), QStringLiteral("C"), 0, 0, QString());
        history(9914, QStringLiteral("FUNDO SÓ DA GIA"), QStringLiteral("D"), 0, 0, QString(), 0);
        history(9915, QStringLiteral("DÉBITO RECOLHIDO FORA DA APURAÇÃO"), QStringLiteral("D"), 0, 1, QString());
        // A transport category that carries the rate-difference code, as category 2 does.
        exec(QStringLiteral("insert into tresk_mat.categoria_nota_entrada"
                            " select (jsonb_populate_record(null::tresk_mat.categoria_nota_entrada, to_jsonb(k)"
                            "   || jsonb_build_object('sequencial_categoria_entrada', 9901,"
                            "                         'codigo_ajuste_dif_aliquota', 'MS70000001'))).*"
                            "   from tresk_mat.categoria_nota_entrada k where k.sequencial_categoria_entrada = 4"
                            " on conflict do nothing"));
        item(entry(c, QDate(2026, 4, 8), 2, QStringLiteral("MG")), 2556,
             cols({{"total_item", 400}, {"diferencial_aliquota_icms", 1}, {"valor_icms_diferencial", 40}}));
        item(entry(c, QDate(2026, 4, 9), 9901, QStringLiteral("SP"), cols({{"id_modelo_documento_efd", 6}})), 1353,
             cols({{"total_item", 100}, {"diferencial_aliquota_icms", 1}, {"valor_icms_diferencial", 10}}));
        if (comContaDeEnergia) {
            // An electricity bill (record C500) of a category that carries the code too: 5,00.
            exec(QStringLiteral("insert into tresk_mat.categoria_nota_entrada"
                                " select (jsonb_populate_record(null::tresk_mat.categoria_nota_entrada, to_jsonb(k)"
                                "   || jsonb_build_object('sequencial_categoria_entrada', 9902, 'efd_registroc500', 1,"
                                "                         'codigo_ajuste_dif_aliquota', 'MS70000001'))).*"
                                "   from tresk_mat.categoria_nota_entrada k where k.sequencial_categoria_entrada = 2"
                                " on conflict do nothing"));
            item(entry(c, QDate(2026, 4, 10), 9902, QStringLiteral("SP"), cols({{"id_modelo_documento_efd", 7}})), 1253,
                 cols({{"total_item", 50}, {"diferencial_aliquota_icms", 1}, {"valor_icms_diferencial", 5}}));
        }

        const qint64 id = period(c, kAbril, kFimAbril,
                                 cols({{"valor_saida", 300}, {"saldo_devedor", 300}, {"imposto_recolher", 300},
                                       {"id_tabela_obrigacao_icms", 1000}, {"codigo_receita_efd", "046-2"},
                                       {"data_vencimento_recolher", QDate(2026, 5, 20)}}));
        const auto fundo = [&](int h, double v, const char* origem, const QVariant& vencimento = {}) {
            ajuste(id, h, v, cols({{"codigo_ajuste", "SP050001"}, {"origem", origem}, {"data_vencimento", vencimento}}));
        };
        fundo(9911, 20.00, "F");
        fundo(9915, 2.00, "F");
        fundo(9912, 5.00, "F");
        fundo(9913, 7.00, "F");
        fundo(9914, 3.00, "F");
        fundo(9911, 30.00, "U", QDate(2026, 5, 10));
        fundo(9913, 4.00, "U", QDate(2026, 5, 15));
        fundo(9912, 6.00, "U", QDate(2026, 5, 10));
        ajuste(id, 9915, 9.00, cols({{"codigo_ajuste", "SP020001"}}));
        return id;
    }

    // With an electricity bill among the entries that owe the rate difference.
    bool comContaDeEnergia = false;

    struct Chaves {
        QVariant c197, d197, consC197, consD197;
        int extraApuracao;
    };
    void chaves(int c, const Chaves& k)
    {
        exec(QStringLiteral("update tresk_fis.empresa set gerar_registro_c197 = :a, gerar_registro_d197 = :b,"
                            " cons_dif_aliquota_c197 = :c, cons_dif_aliquota_d197 = :d,"
                            " gera_extra_apuracao_difal_e110 = :e where codigo_empresa = :emp"),
             {{QStringLiteral("a"), k.c197}, {QStringLiteral("b"), k.d197}, {QStringLiteral("c"), k.consC197},
              {QStringLiteral("d"), k.consD197}, {QStringLiteral("e"), k.extraApuracao}, {QStringLiteral("emp"), c}});
    }

    // VL_ICMS_RECOLHER + DEB_ESP of the one E110 line against the sum of the E116 VL_OR.
    static void expectE110PagoPelasE116(const QStringList& file)
    {
        const QStringList e110 = registros(file, QStringLiteral("E110"));
        ASSERT_EQ(e110.size(), 1);
        qint64 pago = 0;
        for (const QString& l : registros(file, QStringLiteral("E116")))
            pago += centavos(campos(l).value(2));
        EXPECT_EQ(centavos(campos(e110.first()).value(12)) + centavos(campos(e110.first()).value(14)), pago)
            << "VL_ICMS_RECOLHER + DEB_ESP against the E116 lines";
    }

    struct Caso {
        Chaves chaves;
        const char* debEsp;
        const char* difal; // the E116 line of the rate difference, nullptr: none
        const char* ajCreditos = nullptr; // VL_AJ_CREDITOS, nullptr: not checked
    };
    // Every case of the table through each layout: DEB_ESP, the E116 lines and the equation.
    void confere(int empresa, const std::vector<int>& leiautes, const QStringList& fixas, const QString& codigoDifal,
                 const std::vector<Caso>& casos)
    {
        const qint64 id = montaMes(empresa);
        for (const Caso& c : casos) {
            chaves(empresa, c.chaves);
            QStringList e116 = fixas;
            if (c.difal)
                e116 << line({"E116", "090", QString::fromLatin1(c.difal), "10052026", codigoDifal, "", "", "",
                              "Diferencial de Aliquota", "042026"});
            for (int l : leiautes) {
                SCOPED_TRACE(testing::Message() << "layout " << l << " C197 " << c.chaves.c197.toInt() << "/"
                                                << c.chaves.consC197.toString().toStdString() << " D197 "
                                                << c.chaves.d197.toInt() << "/"
                                                << c.chaves.consD197.toString().toStdString() << " extra "
                                                << c.chaves.extraApuracao);
                const QStringList file = arquivo(empresa, id, kAbril, kFimAbril, l);
                ASSERT_FALSE(file.isEmpty());
                EXPECT_EQ(campos(registros(file, QStringLiteral("E110")).value(0)).value(14),
                          QString::fromLatin1(c.debEsp));
                EXPECT_EQ(registros(file, QStringLiteral("E116")), e116);
                if (c.ajCreditos) {
                    EXPECT_EQ(campos(registros(file, QStringLiteral("E110")).value(0)).value(6),
                              QString::fromLatin1(c.ajCreditos));
                }
                expectE110PagoPelasE116(file);
            }
        }
    }
};

// The amount to pay and the funds, with the usual codes (the company has no book parameters).
QStringList obrigacoesFixas()
{
    const QString textoFeef = QStringLiteral("Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT");
    const QString textoFundersul = QStringLiteral("Recolhimento da contribuição destinada ao FUNDERSUL");
    return {line({"E116", "000", "300", "20052026", "046-2", "", "", "", "", "042026"}),
            line({"E116", "090", "22", "05052026", "9800", "", "", "", textoFeef, "042026"}),
            line({"E116", "090", "30", "10052026", "910", "", "", "", textoFundersul, "042026"}),
            line({"E116", "090", "4", "15052026", "910", "", "", "", textoFundersul, "042026"})};
}

// Layouts 017 to 019: the funds 22,00 + 34,00; the rate difference of the documents of the
// adjustment record that books it as ICMS, or the 9,00 paid outside the apportionment when the
// company books the rate difference there (the documents then count no more).
TEST_F(DebitosEspeciais, Layouts017To019PayTheirSpecialDebits)
{
    const QVariant nulo;
    confere(93, {19, 18, 17}, obrigacoesFixas(), QStringLiteral("1141"),
            {
                {{1, 0, "I", nulo, 0}, "96,00", "40"},
                {{1, 0, "O", nulo, 0}, "56,00", nullptr},
                {{0, 1, nulo, "I", 0}, "66,00", "10"},
                {{1, 1, nulo, nulo, 0}, "106,00", "50"},
                {{1, 0, "I", nulo, 1}, "65,00", "9"},
            });
}

// Layouts 014 and 015: the same funds; the rate difference of each entry counted once, by the
// switches of its own document's adjustment record (C197 for the NF-e's 40,00, D197 for the
// CT-e's 10,00): as a special debit paid by the line of the fixed code 11410 when that record
// books it as ICMS, as other credits when it books it so; no outside-the-apportionment switch.
TEST_F(DebitosEspeciais, Layouts014And015PayTheirSpecialDebits)
{
    const QVariant nulo;
    confere(94, {15, 14}, obrigacoesFixas(), QStringLiteral("11410"),
            {
                {{1, 0, "I", nulo, 0}, "96,00", "40", "0,00"},
                {{1, 0, "O", nulo, 0}, "56,00", nullptr, "40,00"},
                {{0, 1, nulo, "I", 0}, "66,00", "10", "0,00"},
                {{1, 1, nulo, nulo, 0}, "106,00", "50", "0,00"},
                {{1, 1, "O", "O", 0}, "56,00", nullptr, "50,00"},
                {{1, 1, "I", "O", 0}, "96,00", "40", "10,00"},
                {{1, 1, "O", "I", 0}, "66,00", "10", "40,00"},
                {{1, 0, "I", nulo, 1}, "96,00", "40", "0,00"},
            });
}

// Layouts 014 and 015 take the rate difference of an entry whatever its record: the 5,00 of an
// electricity bill (record C500) counts with the NF-e by the C197 switches.
TEST_F(DebitosEspeciais, Layouts014And015TakeEntriesOfEveryRecord)
{
    const QVariant nulo;
    comContaDeEnergia = true;
    confere(96, {15, 14}, obrigacoesFixas(), QStringLiteral("11410"),
            {
                {{1, 0, "I", nulo, 0}, "101,00", "45", "0,00"},
                {{1, 0, "O", nulo, 0}, "56,00", nullptr, "45,00"},
                {{0, 1, nulo, "I", 0}, "66,00", "10", "0,00"},
                {{1, 1, "O", "I", 0}, "66,00", "10", "45,00"},
            });
}

// A period id of the ST apportionment (type 'S') pays nothing as own ICMS: no E116 line, and
// E110 declares nothing to pay or as special debit.
TEST_F(DebitosEspeciais, PeriodOfTheStApportionmentPaysNoOwnIcms)
{
    const qint64 id = montaMes(95);
    chaves(95, {1, 0, "I", QVariant(), 0});
    exec(QStringLiteral("update tresk_fis.apuracao_icms set tipo = 'S' where id_apuracao_icms = :id"),
         {{QStringLiteral("id"), id}});
    for (int l : {19, 15}) {
        SCOPED_TRACE(testing::Message() << "layout " << l);
        const QStringList file = arquivo(95, id, kAbril, kFimAbril, l);
        ASSERT_FALSE(file.isEmpty());
        EXPECT_EQ(registros(file, QStringLiteral("E116")), QStringList());
        const QStringList e110 = registros(file, QStringLiteral("E110"));
        ASSERT_EQ(e110.size(), 1);
        EXPECT_EQ(campos(e110.first()).value(12), QStringLiteral("0,00"));
        EXPECT_EQ(campos(e110.first()).value(14), QStringLiteral("0,00"));
    }
}

} // namespace
