#include "JsonMappings.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using fiscal::TJSONTipoCampo;

QStringList apiNames(const fiscal::ListaJSON& l)
{
    QStringList out;
    for (const auto& i : l)
        out << (i.chave.isEmpty() || !i.dados.NomeColunaAPI().isEmpty() ? i.dados.NomeColunaAPI() : i.chave);
    return out;
}

TEST(JsonMappings, CountsOfTheFiveLists)
{
    EXPECT_EQ(fiscal::ListaCamposTitulo().size(), 59u);
    EXPECT_EQ(fiscal::ListaCamposImpressao().size(), 1u);
    EXPECT_EQ(fiscal::ListaCamposCedente().size(), 11u);
    EXPECT_EQ(fiscal::ListaCamposConta().size(), 10u);
    EXPECT_EQ(fiscal::ListaCamposConvenio().size(), 15u);
}

TEST(JsonMappings, TitleListOrderKeysAndTypes)
{
    const auto& l = fiscal::ListaCamposTitulo();
    const QStringList names = apiNames(l);
    // the unkeyed fields stand where the list puts them
    EXPECT_EQ(names.indexOf(QStringLiteral("TituloCodDesconto")), names.indexOf(QStringLiteral("TituloDocEspecie")) + 1);
    EXPECT_EQ(names.indexOf(QStringLiteral("TituloCodDesconto2")),
              names.indexOf(QStringLiteral("TituloValorDescontoTaxa")) + 1);
    EXPECT_EQ(names.indexOf(QStringLiteral("TituloCodigoMulta")), names.indexOf(QStringLiteral("TituloValorJuros")) + 1);
    EXPECT_EQ(names.indexOf(QStringLiteral("TituloCodBaixaDevolucao")),
              names.indexOf(QStringLiteral("TituloPrazoProtesto")) + 1);
    EXPECT_EQ(names.last(), QStringLiteral("hibrido"));
    EXPECT_EQ(names.at(names.size() - 2), QStringLiteral("TituloTipoCobranca"));

    int unkeyed = 0;
    for (const auto& i : l) {
        if (i.chave.isEmpty()) {
            ++unkeyed;
            EXPECT_TRUE(i.dados.NomeColunaDataSet().isEmpty());
            EXPECT_EQ(i.dados.TipoDoCampoJSON(), TJSONTipoCampo::tpString);
        } else {
            EXPECT_EQ(i.chave, i.dados.NomeColunaDataSet());
        }
    }
    EXPECT_EQ(unkeyed, 26);
    EXPECT_EQ(l[22].chave, QStringLiteral("VALOR"));
    EXPECT_EQ(l[22].dados.TipoDoCampoJSON(), TJSONTipoCampo::tpMoney);
    EXPECT_EQ(l.back().dados.TipoDoCampoJSON(), TJSONTipoCampo::tpBoolean);
    EXPECT_EQ(fiscal::ListaCamposImpressao()[0].dados.NomeColunaAPI(), QStringLiteral("TipoImpressao"));
    EXPECT_EQ(fiscal::ListaCamposImpressao()[0].dados.TipoDoCampoJSON(), TJSONTipoCampo::tpInteger);
}

TEST(JsonMappings, FieldKeyedListsCarryOnlyTheirType)
{
    struct Row {
        const fiscal::ListaJSON* list;
        const char* first;
        const char* last;
        int booleans;
        int integers;
    } rows[] = {{&fiscal::ListaCamposCedente(), "CedenteRazaoSocial", "CedenteEmail", 0, 0},
                {&fiscal::ListaCamposConta(), "ContaCodigoBanco", "ContaImpressaoAtualizada", 2, 0},
                {&fiscal::ListaCamposConvenio(), "ConvenioNumero", "ConvenioNossoNumeroBanco", 3, 2}};
    for (const Row& r : rows) {
        EXPECT_EQ(r.list->front().chave, QString::fromLatin1(r.first));
        EXPECT_EQ(r.list->back().chave, QString::fromLatin1(r.last));
        int b = 0, n = 0;
        for (const auto& i : *r.list) {
            EXPECT_TRUE(i.dados.NomeColunaDataSet().isEmpty() && i.dados.NomeColunaAPI().isEmpty());
            b += i.dados.TipoDoCampoJSON() == TJSONTipoCampo::tpBoolean;
            n += i.dados.TipoDoCampoJSON() == TJSONTipoCampo::tpInteger;
        }
        EXPECT_EQ(b, r.booleans) << r.first;
        EXPECT_EQ(n, r.integers) << r.first;
    }
}

} // namespace
