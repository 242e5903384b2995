// The text and format functions of schema tresk, as the tax-file queries call them: their
// exact cleaning shows in the files, and their nulls feed the "blank when null" fallbacks.

#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using fiscaltest::TestDatabase;

struct Case {
    const char* function;
    std::vector<QVariant> args; // bound untyped (texts) unless a QVariant of another type
    std::optional<const char*> expected;
};

QVariant t(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

void run(const std::vector<Case>& cases)
{
    auto conn = TestDatabase::instance().connect();
    for (const Case& c : cases) {
        QStringList markers;
        QVariantMap params;
        for (std::size_t i = 0; i < c.args.size(); ++i) {
            const QString name = QStringLiteral("a%1").arg(i);
            markers << u':' + name;
            params.insert(name, c.args[i]);
        }
        const QString sql = QStringLiteral("select tresk.%1(%2)").arg(QLatin1String(c.function), markers.join(u','));
        SCOPED_TRACE(sql.toStdString() + " with " + (c.args.empty() ? std::string() : c.args[0].toString().toStdString()));
        const QVariant v = conn->selectValue(sql, params);
        if (c.expected)
            EXPECT_EQ(v.toString(), QString::fromUtf8(*c.expected));
        else
            EXPECT_TRUE(v.isNull()) << '"' << v.toString().toStdString() << '"';
    }
}

TEST(TextFunctions, BlanksAndLineBreaks)
{
    FISCAL_REQUIRE_DB();
    run({
        {"retira_espacos", {t(" 1 ")}, "1"},                        // series key of C100
        {"retira_espacos", {t("0402.10.00\t")}, "0402.10.00"},
        {"retira_espacos", {t(" JOSE  DA\tSILVA ")}, "JOSE DA SILVA"}, // names keep one blank between words
        {"retira_espacos", {t("A\u00A0\u00A0B")}, "A B"},           // no-break space
        {"retira_espacos", {t("LINHA  1\r\nLINHA 2")}, "LINHA 1\r\nLINHA 2"}, // line breaks stay
        {"retira_espacos", {t("   ")}, std::nullopt},
        {"retira_espacos", {QVariant()}, std::nullopt},
        {"retira_espacos_enter", {t("283.479.159 \r\n")}, "283.479.159"},
        {"retira_espacos_enter", {t("ISENTO        ")}, "ISENTO"},
        {"retira_espacos_enter", {t("\r\n\t ")}, std::nullopt},
        {"retira_espacos_enter", {t("RUA A\r\nCENTRO")}, "RUA A CENTRO"},
    });
}

TEST(TextFunctions, DigitsAndLetters)
{
    FISCAL_REQUIRE_DB();
    run({
        {"so_numero", {t("27.486.319/0001-25")}, "27486319000125"},
        {"so_numero", {t("CPF 384.617.290-13")}, "38461729013"},
        {"so_numero", {t("(67) 3321-4580")}, "6733214580"},
        {"so_numero", {t("0012")}, "0012"},                          // leading zeros kept
        {"so_numero", {t("S/N")}, std::nullopt},
        {"so_numero", {QVariant()}, std::nullopt},
        {"so_numero", {QVariant(125.5)}, "1255"},                    // a number column
        {"so_caracter", {t("2501234567001")}, std::nullopt},         // export registration without letters
        {"so_caracter", {t("25/0123456-001 DI")}, "DI"},
        {"so_caracter", {t("Exportação 12")}, "Exportação"},
        {"so_caracter", {t("12 - 34")}, std::nullopt},               // blanks and dashes are no letters
    });
}

TEST(TextFunctions, Accents)
{
    FISCAL_REQUIRE_DB();
    run({
        {"tira_acento", {t("Ação Açúcar Pão")}, "Acao Acucar Pao"},
        {"tira_acento", {t("ÁÀÂÃÄ éèêë ÍÌÎÏ óòôõö ÚÙÛÜ Ñ ý")}, "AAAAA eeee IIII ooooo UUUU N y"},
        {"tira_acento", {t("Nº 5 & Cia.\nFim")}, "Nº 5 & Cia.\nFim"}, // nothing else changes
        {"tira_acento", {QVariant()}, std::nullopt},
        {"sem_acento", {t("Ação nº 5")}, "Acao no 5"},
        {"sem_acento", {t("1ª PARCELA 10°")}, "1a PARCELA 10o"},
        {"sem_acento", {t("LINHA1\r\nLINHA2\tX")}, "LINHA1  LINHA2 X"},
        {"sem_acento", {t("Preço € 10 – ok")}, "Preco  10  ok"},     // other non-ASCII removed
        {"sem_acento", {t("€")}, std::nullopt},
    });
}

TEST(TextFunctions, CnpjAndRegistrationFormats)
{
    FISCAL_REQUIRE_DB();
    const QVariant J = QStringLiteral("J");
    run({
        {"formata_cnpj", {t("27486319000125")}, "27.486.319/0001-25"},
        {"formata_cnpj", {t(" 27.486.319/0001-25 ")}, "27.486.319/0001-25"},
        {"formata_cnpj", {t("38461729013")}, "384.617.290-13"},      // a person's CPF
        {"formata_cnpj", {t("2748631900012")}, "2748631900012"},     // wrong length: unchanged
        {"formata_cnpj", {t(" EXTERIOR ")}, "EXTERIOR"},
        {"formata_cnpj", {QVariant()}, std::nullopt},
        {"formata_rg_inscricao", {t("283479159"), J, t("MS")}, "28.347.915-9"},
        {"formata_rg_inscricao", {t("28.347.915-9"), J, t("ms")}, "28.347.915-9"},
        {"formata_rg_inscricao", {t("244187561216"), J, t("SP")}, "244.187.561.216"},
        {"formata_rg_inscricao", {t("1234567890"), J, t("PR")}, "12345678-90"},
        {"formata_rg_inscricao", {t("28347915"), J, t("MS")}, "28347915"},          // wrong length
        {"formata_rg_inscricao", {t("ISENTO"), J, t("MS")}, "ISENTO"},
        {"formata_rg_inscricao", {t("P-01100424.3/002"), J, t("SP")}, "P-01100424.3/002"}, // rural producer
        {"formata_rg_inscricao", {t("1234567"), t("F"), t("MS")}, "1234567"},       // identity card of a person
        {"formata_rg_inscricao", {t(" 283479159 "), J, QVariant()}, "283479159"},   // no state
        {"formata_rg_inscricao", {QVariant(), J, t("MS")}, std::nullopt},
    });
}

// The alphanumeric CNPJ: kept whole (letters upper-cased) where so_numero kept the digits, and
// checked with each character as its code less 48; the numeric CNPJ reads as before. A text of
// the same shape whose check digits are not those of its 12 characters is no CNPJ: a CPF written
// with its name, a foreign id, a mistyped CNPJ read as their digits, as they always did.
TEST(TextFunctions, CnpjWithLetters)
{
    FISCAL_REQUIRE_DB();
    run({
        {"so_cnpj", {t("12.ABC.345/01DE-35")}, "12ABC34501DE35"},
        {"so_cnpj", {t(" 12.abc.345/01de-35 ")}, "12ABC34501DE35"},
        {"so_cnpj", {t("27.486.319/0001-25")}, "27486319000125"},
        {"so_cnpj", {t("384.617.290-13")}, "38461729013"},             // a CPF
        {"so_cnpj", {t("CNPJ 27.486.319/0001-25")}, "27486319000125"},  // no CNPJ of 14 characters: its digits
        {"so_cnpj", {t("12ABC34501DEXY")}, "1234501"},                   // check digits are digits
        {"so_cnpj", {t("12ABC34501DE36")}, "123450136"},                 // a wrong check digit
        {"so_cnpj", {t("CPF 123.456.789-01")}, "12345678901"},           // a CPF with its name
        {"so_cnpj", {t("EX-1234567890-12")}, "123456789012"},            // a foreign id of that shape
        {"so_cnpj", {t("AB.12C.D34/EF56-02")}, "AB12CD34EF5602"},        // letters almost throughout
        {"cnpj_com_letras", {t("12ABC34501DE36")}, "false"},
        {"cnpj_com_letras", {t("CPF 123.456.789-01")}, "false"},
        {"cnpj_com_letras", {t("EX-1234567890-12")}, "false"},
        {"cnpj_com_letras", {t("12.abc.345/01de-35")}, "true"},
        {"so_cnpj", {t("ISENTO")}, std::nullopt},
        {"so_cnpj", {QVariant()}, std::nullopt},
        {"cnpj_com_letras", {t("12.ABC.345/01DE-35")}, "true"},
        {"cnpj_com_letras", {t("27.486.319/0001-25")}, "false"},
        {"cnpj_com_letras", {t("EXTERIOR")}, "false"},
        {"cnpj_com_letras", {QVariant()}, "false"},
        // check digits: a numeric and an alphanumeric CNPJ, each with a broken variant
        {"cnpj_valido", {t("11.222.333/0001-81")}, "true"},
        {"cnpj_valido", {t("11.222.333/0001-82")}, "false"},
        {"cnpj_valido", {t("12.ABC.345/01DE-35")}, "true"},
        {"cnpj_valido", {t("12abc34501de35")}, "true"},
        {"cnpj_valido", {t("12.ABC.345/01DE-36")}, "false"},
        {"cnpj_valido", {t("12.ABC.345/01DF-35")}, "false"},            // a letter changed
        {"cnpj_valido", {t("12.ABC.345/01DE-3A")}, "false"},
        {"cnpj_valido", {t("00000000000000")}, "false"},                // a run of one character
        {"cnpj_valido", {t("1222333000181")}, "false"},
        {"cnpj_valido", {QVariant()}, "false"},
    });
    auto conn = TestDatabase::instance().connect();
    // The suite's CNPJ check takes both forms; the CPF check stays numeric.
    EXPECT_EQ(conn->selectValue(QStringLiteral("select tresk_mat.cnpj('12.ABC.345/01DE-35') || tresk_mat.cnpj('12ABC34501DE36')"
                                               " || tresk_mat.cnpj('11222333000181')")).toString(),
              QStringLiteral("SNS"));
    EXPECT_EQ(conn->selectValue(QStringLiteral("select tresk.cpf_valido('529.982.247-25')::text"
                                               " || tresk.cpf_valido('52998224726')::text")).toString(),
              QStringLiteral("truefalse"));
}

// One rule for every CNPJ field: a numeric text is a legal person's field as it always was
// (wrong check digits included), a label ("CNPJ", "CPF") read alike, and so is one whose digits
// make a valid CNPJ whatever other signs it holds (a tab, commas, a non-breaking space); a CNPJ
// with letters only where the field takes letters; any other text never. What the field then
// writes: of a legal person's text the CNPJ's digits or letters, none of a text that is no CNPJ;
// of a person's the digits of a valid CPF, none of anything else (never its digits cut short);
// without a stored type the text decides: a valid CPF a person, a valid CNPJ a legal person,
// anything else none.
TEST(TextFunctions, CnpjRefusedByItsField)
{
    FISCAL_REQUIRE_DB();
    const QVariant letras = true, numerico = false, J = QStringLiteral("J"), F = QStringLiteral("F");
    run({
        {"cnpj_recusado", {t("27.486.319/0001-25"), numerico}, "false"},
        {"cnpj_recusado", {t("27.486.319/0001-26"), numerico}, "false"}, // numeric: as before
        {"cnpj_recusado", {t("2748631900012"), letras}, "false"},
        {"cnpj_recusado", {t("12.ABC.345/01DE-35"), letras}, "false"},
        {"cnpj_recusado", {t("12.abc.345/01de-35"), numerico}, "true"},
        {"cnpj_recusado", {t("12ABC34501DE36"), letras}, "true"},       // a wrong check digit
        {"cnpj_recusado", {t("12ABC34501DE36"), numerico}, "true"},
        {"cnpj_recusado", {t("12.ABC.345/01DF-35"), letras}, "true"},   // a letter mistyped
        {"cnpj_recusado", {t("27,486,319/0001-25"), numerico}, "false"}, // other signs: its digits
        {"cnpj_recusado", {t("CNPJ 27.486.319/0001-25"), numerico}, "false"},
        {"cnpj_recusado", {t("27.486.319/0001-25\t"), numerico}, "false"},
        {"cnpj_recusado", {t("27.486.319/0001-25\u00a0"), numerico}, "false"},
        {"cnpj_recusado", {t("CNPJ 27.486.319/0001-26"), letras}, "false"}, // a label: as without it
        {"cnpj_recusado", {t("27,486,319/0001-26"), letras}, "true"},
        {"cnpj_recusado", {t("CPF 123.456.789-01"), letras}, "false"},  // a legal person's digits, label ignored
        {"cnpj_recusado", {t(""), numerico}, "false"},
        {"cnpj_recusado", {QVariant(), numerico}, "false"},
        {"cnpj_listado", {t("12.abc.345/01de-35")}, "12ABC34501DE35"},
        {"cnpj_listado", {t(" 12.abc.345/01de-36 ")}, "12ABC34501DE36"},
        {"cnpj_do_campo", {t("12ABC34501DE36"), J}, std::nullopt},
        {"cnpj_do_campo", {t("12.abc.345/01de-35"), J}, "12ABC34501DE35"},
        {"cnpj_do_campo", {t("27.486.319/0001-26"), J}, "27486319000126"},
        {"cnpj_do_campo", {t("CPF 123.456.789-01"), F}, std::nullopt}, // no valid CPF
        {"cnpj_do_campo", {t("CPF 123.456.789-09"), F}, "12345678909"},
        {"cnpj_do_campo", {t("12.ABC.345/01DE-35"), F}, std::nullopt}, // a person's, never cut to digits
        {"cnpj_do_campo", {t("CPF 310.011.168-01"), F}, "31001116801"}, // a CNPJ with letters by chance
        {"cnpj_do_campo", {t("CPF 310.011.168-01"), J}, "31001116801"}, // the label is none of the CNPJ
        {"cnpj_do_campo", {t("AR-30-71234567-8"), QStringLiteral("E")}, "30712345678"},
        {"cnpj_do_campo", {t("CNPJ 27.486.319/0001-25"), J}, "27486319000125"},
        {"cnpj_do_campo", {t("27.486.319/0001-25\t"), J}, "27486319000125"},
        {"cnpj_do_campo", {t("27,486,319/0001-25\u00a0"), J}, "27486319000125"},
        {"cnpj_do_campo", {t("27,486,319/0001-26"), J}, std::nullopt},
        {"cnpj_do_campo", {t("12ABC34501DE36"), QVariant()}, std::nullopt}, // no type: the text decides
        {"cnpj_do_campo", {t("CPF 123.456.789-09"), QVariant()}, "12345678909"},
        {"cnpj_do_campo", {t("12345678000100"), QVariant()}, std::nullopt},
        {"cnpj_do_campo", {t("12.ABC.345/01DE-35"), QVariant()}, "12ABC34501DE35"},
        {"tipo_participante", {t("123.456.789-09"), QVariant()}, "F"},
        {"tipo_participante", {t("27.486.319/0001-25"), QVariant()}, "J"},
        {"tipo_participante", {t("27.486.319/0001-26"), QVariant()}, std::nullopt},
        {"tipo_participante", {t("123.456.789-09"), J}, "J"},
        {"participante_recusado", {t("AR-30-71234567-8"), QStringLiteral("E"), numerico}, "false"},
        {"participante_recusado", {t("12.ABC.345/01DE-35"), F, letras}, "true"},
        {"participante_recusado", {t("CPF 123.456.789-09"), QVariant(), numerico}, "false"},
    });
}

// The CNPJ, CPF and access-key checks are written out digit by digit: over many numbers, valid
// and not, numeric and alphanumeric, each agrees with the check written as the rule (the
// generic modulo 11 over the weights, the key's weights 2 to 9 from the right), and the valid
// ones are many.
TEST(TextFunctions, CheckDigitsAgreeWithTheRule)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    const db::Result r = conn->exec(QStringLiteral(
        "with x(s) as (select lpad((g * 7919)::text, 14, '0') from generate_series(1, 20000) g"
        "              union all select upper(substr(md5(g::text), 1, 12)) || lpad((g % 100)::text, 2, '0')"
        "                from generate_series(1, 20000) g"
        "              union all select lpad((g * 7919)::text, 11, '0') from generate_series(1, 20000) g"
        "              union all values ('12.ABC.345/01DE-35'), ('12abc34501de35'), ('529.982.247-25'),"
        "                               ('00000000000000'), ('11111111111'), ('1222333000181'), ('5299822472'), (null)),"
        "     y as (select s, upper(regexp_replace(coalesce(s, ''), '[.\\-/ ]', '', 'g')) d from x)"
        "select count(*) filter (where tresk.cnpj_valido(s) is distinct from"
        "                        (d ~ '^[0-9A-Z]{12}[0-9]{2}$' and d !~ '^(.)\\1{13}$'"
        "                         and tresk.modulo11_confere(d, array[6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]))),"
        "       count(*) filter (where tresk.cpf_valido(s) is distinct from"
        "                        (d ~ '^[0-9]{11}$' and d !~ '^(.)\\1{10}$'"
        "                         and tresk.modulo11_confere(d, array[11, 10, 9, 8, 7, 6, 5, 4, 3, 2]))),"
        "       count(*) filter (where tresk.cnpj_valido(s) and d ~ '^[0-9]+$'),"
        "       count(*) filter (where tresk.cnpj_valido(s) and d ~ '[A-Z]'),"
        "       count(*) filter (where tresk.cpf_valido(s))"
        "  from y"));
    EXPECT_EQ(r.text(0, 0), QStringLiteral("0")) << "CNPJs judged otherwise than by the rule";
    EXPECT_EQ(r.text(0, 1), QStringLiteral("0")) << "CPFs judged otherwise than by the rule";
    for (int c = 2; c < 5; ++c)
        EXPECT_GT(r.text(0, c).toInt(), 100) << "column " << c;

    // Keys of 44 digits that name their model, series and number, each with every last digit.
    const db::Result k = conn->exec(QStringLiteral(
        "with c(c) as (select left(translate(md5(g::text) || md5((-g)::text), 'abcdef', '012345'), 43) || (g % 10)"
        "                from generate_series(1, 20000) g),"
        "     r(c, dv) as (select c, (select case when 11 - s % 11 >= 10 then 0 else 11 - s % 11 end"
        "                               from (select sum((ascii(substr(c, 44 - j, 1)) - 48) * (2 + (j - 1) % 8)) s"
        "                                       from generate_series(1, 43) j) t)"
        "                    from c)"
        "select count(*) filter (where pkg_inconsistencia_fiscal.chave_acesso_confere(c, substr(c, 21, 2),"
        "                                                substr(c, 23, 3), substr(c, 26, 9)::numeric)"
        "                              is distinct from (dv = right(c, 1)::int)),"
        "       count(*) filter (where dv = right(c, 1)::int)"
        "  from r"));
    EXPECT_EQ(k.text(0, 0), QStringLiteral("0")) << "access keys judged otherwise than by the rule";
    EXPECT_GT(k.text(0, 1).toInt(), 1000);
}

TEST(TextFunctions, ZeroPaddedCodes)
{
    FISCAL_REQUIRE_DB();
    const QVariant tres = 3, quatro = 4;
    run({
        {"zeros_a_esquerda", {t("5"), tres}, "005"},      // CST of an item
        {"zeros_a_esquerda", {t("0"), tres}, "000"},
        {"zeros_a_esquerda", {t("60"), tres}, "060"},
        {"zeros_a_esquerda", {t("5102"), quatro}, "5102"}, // CFOP
        {"zeros_a_esquerda", {t("2.5"), tres}, "003"},    // rounded, half away from zero
        {"zeros_a_esquerda", {t("2.49"), tres}, "002"},
        {"zeros_a_esquerda", {t("999.5"), tres}, "###"},  // more digits than the code has
        {"zeros_a_esquerda", {t("1234"), tres}, "###"},
        {"zeros_a_esquerda", {t("-5"), tres}, "-005"},
        {"zeros_a_esquerda", {QVariant(), tres}, std::nullopt},
    });
}

// The function stands for trim(to_char(x, '000...')) in the item streams: the same text for
// every number, and inlined into the rows (a call per value would cost them several times over).
TEST(TextFunctions, ZeroPaddedCodesAreToCharsText)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    const QVariant diferentes = conn->selectValue(QStringLiteral(
        "select string_agg(x || ' (' || n || ')', ', ') from (values (null::numeric), (0), (0.4), (0.5), (-0.4), (-0.5), "
        "(-0.6), (-1), (-999.5), (5.49), (5.5), (9.5), (99.4999), (99.5), (999.4), (999.5), (1000), (9999.5), (12345.678), "
        "(0.000000001), (123.456789012345678901234567890), ('NaN'), ('Infinity'), ('-Infinity')) v(x), "
        "generate_series(1, 5) n where tresk.zeros_a_esquerda(x, n) is distinct from trim(to_char(x, repeat('0', n)))"));
    EXPECT_TRUE(diferentes.isNull()) << diferentes.toString().toStdString();

    const db::Result plano = conn->exec(QStringLiteral(
        "explain (verbose, costs off) select tresk.zeros_a_esquerda(cast(n as numeric), 3) from generate_series(1, 2) n"));
    QString texto;
    for (int r = 0; r < plano.rows(); ++r)
        texto += plano.text(r, 0) + u'\n';
    EXPECT_FALSE(texto.contains(QLatin1String("zeros_a_esquerda"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QLatin1String("lpad"))) << texto.toStdString();
}

TEST(TextFunctions, IbgeStateCodes)
{
    FISCAL_REQUIRE_DB();
    run({
        {"codigo_uf_ibge", {t("MS")}, "50"},
        {"codigo_uf_ibge", {t("sp")}, "35"},
        {"codigo_uf_ibge", {t("RO")}, "11"},
        {"codigo_uf_ibge", {t("DF")}, "53"},
        {"codigo_uf_ibge", {t("EX")}, std::nullopt},
        {"codigo_uf_ibge", {QVariant()}, std::nullopt},
    });
}

TEST(TextFunctions, AmountsWithComma)
{
    FISCAL_REQUIRE_DB();
    const QVariant zero = 0, dois = 2, cinco = 5;
    run({
        {"decimal_com_virgula", {t("12.345"), dois}, "12,35"},          // rounded, half away from zero
        {"decimal_truncado_com_virgula", {t("12.349"), dois}, "12,34"}, // cut
        {"decimal_com_virgula", {t("-12.345"), dois}, "-12,35"},
        {"decimal_truncado_com_virgula", {t("-12.349"), dois}, "-12,34"},
        {"decimal_com_virgula", {t("0"), dois}, "0,00"},
        {"decimal_com_virgula", {t("0.000"), dois}, "0,00"},            // a zero of another scale
        {"decimal_com_virgula", {t("-0.004"), dois}, "0,00"},           // rounds to zero
        {"decimal_truncado_com_virgula", {t("0"), cinco}, "0,00000"},   // the quantity's five
        {"decimal_com_virgula", {t("0"), zero}, "0"},                   // no decimals, no comma
        {"decimal_com_virgula", {t("-1.5"), zero}, "-2"},
        {"decimal_com_virgula", {QVariant(), dois}, std::nullopt},
        {"decimal_truncado_com_virgula", {QVariant(), dois}, std::nullopt},
    });
}

// The amount functions stand for replace(cast(round(x, n) as text), '.', ',') (trunc for the cut
// form) in the item streams: the same text for every number, and inlined into the rows.
TEST(TextFunctions, AmountsWithCommaAreReplacesText)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    const QVariant diferentes = conn->selectValue(QStringLiteral(
        "select string_agg(x || ' (' || n || ')', ', ') from (values (null::numeric), (0), (0.0), (0.00000), (-0.004), "
        "(0.005), (-0.005), (1), (1.5), (-1.5), (12.3456789), (-99.995), (1000000.1), (0.000000001), "
        "(123.456789012345678901234567890), ('NaN'), ('Infinity'), ('-Infinity')) v(x), generate_series(0, 5) n "
        "where tresk.decimal_com_virgula(x, n) is distinct from replace(cast(round(x, n) as text), '.', ',') "
        "or tresk.decimal_truncado_com_virgula(x, n) is distinct from replace(cast(trunc(x, n) as text), '.', ',')"));
    EXPECT_TRUE(diferentes.isNull()) << diferentes.toString().toStdString();

    const db::Result plano = conn->exec(QStringLiteral(
        "explain (verbose, costs off) select tresk.decimal_com_virgula(cast(n as numeric) / 3, 2), "
        "tresk.decimal_truncado_com_virgula(cast(n as numeric) / 3, 2) from generate_series(1, 2) n"));
    QString texto;
    for (int r = 0; r < plano.rows(); ++r)
        texto += plano.text(r, 0) + u'\n';
    EXPECT_FALSE(texto.contains(QLatin1String("com_virgula"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QLatin1String("replace"))) << texto.toStdString();
}

} // namespace
