// The Portaria CAT 66/2018 adjustments that the database procedure creates: on a June 2027
// fixture of the demo's São Paulo company 4 with several items per CFOP and CST, worked out by
// hand from the ordinance (SP90090104: exempt in VL_ICMS and other in VL_OUTROS per CFOP;
// SP90090278: the ICMS ST borne as substituted); and on the demo's February 2025 of company 4,
// where the Débitos tab shows them and the period's EFD file carries them as C195/C197.
#include "../windows/WindowsFixture.h"

#include "efd/current/Run019.h"
#include "grid/DbGrid.h"

#include <QFile>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using fiscal::TF_ApuracaoIcmsIPIDetalhe;
using janelastest::Janelas;

constexpr int kJunho = 9111;     // June 2027 of company 4, the fixture below
constexpr int kFevereiro = 9112; // February 2025 of company 4, demo documents
constexpr int kMs = 9113;        // June 2027 of company 1 (Mato Grosso do Sul)

const char* kDocumentos = R"(
insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) values
  (1602, 'Recebimento, por transferência, de saldo credor de ICMS', 'E', 'DE'),
  (5602, 'Transferência de saldo credor de ICMS', 'S', 'DE'),
  (6102, 'Venda de mercadoria adquirida', 'S', 'FE')
on conflict do nothing;
insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
       serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, id_entidade_dest, uf_dest)
values (980101, 4, 1, 0, 4, '1', 980101, date '2027-06-10', date '2027-06-10', 'A', 1, 203, 'SP'),
       (980102, 4, 1, 0, 4, '1', 980102, date '2027-06-11', date '2027-06-11', 'C', 1, 203, 'SP'),
       (980201, 4, 0, 1, 4, '1', 980201, date '2027-06-05', date '2027-06-06', 'A', 1, 102, 'SP'),
       (980301, 1, 1, 0, 4, '1', 980301, date '2027-06-10', date '2027-06-10', 'A', 1, 203, 'MS'),
       -- interstate CFOPs: to Minas Gerais (counted), and to a buyer whose state is São Paulo (dropped)
       (980103, 4, 1, 0, 4, '1', 980103, date '2027-06-12', date '2027-06-12', 'A', 1, 203, 'MG'),
       (980104, 4, 1, 0, 4, '1', 980104, date '2027-06-12', date '2027-06-12', 'A', 1, 203, 'SP');
insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_natureza_operacao, quantidade,
       valor_unitario, total_item, cst_icms, base_calculo_icms, aliquota_icms, valor_icms, valor_icms_isentas,
       valor_icms_outras, valor_icms_st_substituido, valor_ipi_outras)
values -- a taxed item (nothing to state), two exempt items of one CST, one other, and a second CFOP
       (9801011, 980101, 1, 5102, 1, 100, 100, 0, 100, 18, 18, 0, 0, null, null),
       (9801012, 980101, 2, 5102, 1, 100, 100, 40, 0, 0, 0, 100, 0, null, null),
       (9801013, 980101, 3, 5102, 1, 50, 50, 40, 0, 0, 0, 50, 0, null, null),
       (9801014, 980101, 4, 5102, 1, 70, 70, 90, 0, 0, 0, 0, 70, null, null),
       (9801015, 980101, 5, 5405, 1, 200, 200, 60, 0, 0, 0, 0, 200, null, null),
       -- transfers of a credit balance: the GIA leaves 5602 and 1602 out
       (9801016, 980101, 6, 5602, 1, 300, 300, 41, 0, 0, 0, 300, 0, null, null),
       (9801031, 980103, 1, 6102, 1, 40, 40, 40, 0, 0, 0, 40, 0, null, null),
       (9801041, 980104, 1, 6102, 1, 60, 60, 40, 0, 0, 0, 60, 0, null, null),
       -- cancelled: out
       (9801021, 980102, 1, 5102, 1, 999, 999, 40, 0, 0, 0, 999, 0, null, null),
       -- a purchase under ST: the ST borne and the other amount less the IPI other
       (9802011, 980201, 1, 1403, 1, 500, 500, 60, 0, 0, 0, 0, 500, 45, 20),
       (9802012, 980201, 2, 1602, 1, 90, 90, 41, 0, 0, 0, 90, 0, null, null),
       -- Mato Grosso do Sul: not under the ordinance
       (9803011, 980301, 1, 5102, 1, 80, 80, 40, 0, 0, 0, 80, 0, null, null);
)";

class Cat66 : public Janelas {
protected:
    void SetUp() override
    {
        Janelas::SetUp();
        if (!host)
            return;
        limpaCat66();
        fiscaltest::adminExec(QString::fromLatin1(kDocumentos));
    }
    void TearDown() override
    {
        if (host)
            limpaCat66();
        Janelas::TearDown();
    }
    static void limpaCat66()
    {
        fiscaltest::adminExec(QStringLiteral(
            "delete from tresk_nfe.nota_fiscal_ajuste where id_apuracao_icms between 9111 and 9113; "
            "delete from tresk_fis.observacao_livro where tipo_ajuste_observacao = 'PC'; "
            "delete from tresk_nfe.item_nota where id_nota_fiscal between 980101 and 980399; "
            "delete from tresk_nfe.nota_fiscal where id_nota_fiscal between 980101 and 980399"));
    }
    void calcula(int periodo, int empresa, const QDate& inicio, const char* lado)
    {
        admin->exec(QStringLiteral("set role tresk_user"));
        admin->exec(QStringLiteral("call pkg_apuracao_icms.atualiza_portaria_cat66(%1, %2, date '%3', date '%4', 1, '%5')")
                        .arg(empresa)
                        .arg(periodo)
                        .arg(inicio.toString(Qt::ISODate), inicio.addMonths(1).addDays(-1).toString(Qt::ISODate),
                             QLatin1String(lado)));
        admin->exec(QStringLiteral("reset role"));
    }
    // The period's adjustments: document, code, CFOP text, CST, ICMS, other, and the observation's text.
    QStringList ajustes(int periodo)
    {
        db::Query q(*admin, QStringLiteral(
                                "select a.id_nota_fiscal || '|' || a.cod_ajuste || '|' || a.decricao || '|' || a.cst "
                                "|| '|' || to_char(a.valor_icms, 'FM9999999999990.00') || '|' || to_char(a.outros_valores, 'FM9999999999990.00') "
                                "|| '|' || o.descricao linha "
                                "from tresk_nfe.nota_fiscal_ajuste a "
                                "join tresk_fis.observacao_livro o on o.id_observacao_livro = a.id_observacao_livro "
                                "where a.id_apuracao_icms = :p and a.tipo_ajuste = 'PC' "
                                "order by a.id_nota_fiscal, a.cfop, a.cod_ajuste, a.cst"));
        q.paramByName(QStringLiteral("p")).setAsInteger(periodo);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.field(0).asString();
        return out;
    }
};

TEST_F(Cat66, ProcedureStatesTheGiaColumnsPerDocumentAndCfop)
{
    periodoDoMes(kJunho, 4, QDate(2027, 6, 1));
    periodoDoMes(kMs, 1, QDate(2027, 6, 1));
    calcula(kJunho, 4, QDate(2027, 6, 1), "S");
    const QStringList saidas = {
        "980101|SP90090104|5102|40|150.00|0.00|Portaria CAT 66/2018 - CFOP 5102",
        "980101|SP90090104|5102|90|0.00|70.00|Portaria CAT 66/2018 - CFOP 5102",
        "980101|SP90090104|5405|60|0.00|200.00|Portaria CAT 66/2018 - CFOP 5405",
        "980103|SP90090104|6102|40|40.00|0.00|Portaria CAT 66/2018 - CFOP 6102",
    };
    EXPECT_EQ(ajustes(kJunho), saidas);
    // One observation per document and CFOP.
    EXPECT_EQ(count(QStringLiteral("select count(distinct id_observacao_livro) from tresk_nfe.nota_fiscal_ajuste "
                                   "where id_apuracao_icms = %1").arg(kJunho)),
              3);

    // The entries' side adds its own rows and leaves the exits' alone.
    calcula(kJunho, 4, QDate(2027, 6, 1), "E");
    EXPECT_EQ(ajustes(kJunho), saidas + QStringList({
                                            "980201|SP90090104|1403|60|0.00|480.00|Portaria CAT 66/2018 - CFOP 1403",
                                            "980201|SP90090278|1403|60|45.00|0.00|Portaria CAT 66/2018 - CFOP 1403",
                                        }));

    // Run again: the same rows, no observation left behind.
    calcula(kJunho, 4, QDate(2027, 6, 1), "S");
    EXPECT_EQ(ajustes(kJunho).size(), 6);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.observacao_livro where tipo_ajuste_observacao = 'PC'")),
              4);

    // A company outside São Paulo gets none.
    calcula(kMs, 1, QDate(2027, 6, 1), "S");
    EXPECT_TRUE(ajustes(kMs).isEmpty());
}

TEST_F(Cat66, TabShowsTheAdjustmentsAndTheEfdFileCarriesThem)
{
    periodoDoMes(kFevereiro, 4, QDate(2025, 2, 1));
    abreLista(4);
    altera(kFevereiro, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        d.pgDebitos->setCurrentWidget(d.TabS_DebitoPortariaCAT);
        db::Query* q = d.Qr_DebitoPortariaCAT;
        int sim = 0;
        for (q->first(); !q->eof(); q->next()) {
            if ((*q)[QStringLiteral("DIVERGENCIA_PORTARIA_CAT")].asString() != QLatin1String("Sim"))
                continue;
            ++sim;
            // Each marked line lists the ordinance's code with the line's CFOP as its text.
            ASSERT_GT(d.Grd_DebitoPortariaC197D197->rowCount(), 0);
            db::Query* a = d.Qr_DebitoPortariaC197D197;
            for (a->first(); !a->eof(); a->next()) {
                EXPECT_EQ((*a)[QStringLiteral("COD_AJUSTE")].asString(), QStringLiteral("SP90090104"));
                EXPECT_EQ((*a)[QStringLiteral("DECRICAO")].asString().toInt(),
                          (*q)[QStringLiteral("CFOP")].asString().left(4).toInt());
            }
        }
        EXPECT_GT(sim, 0);
        d.PageControl1->setCurrentWidget(d.TabSheet3);
        d.PageControlEntradas->setCurrentWidget(d.TabS_CreditoPortariaCAT);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    // The period's EFD file: one C197 per document, CFOP and code, under its observation's C195,
    // with the adjustments' amounts.
    db::Query esperado(*admin, QStringLiteral(
                                   "select '|C197|' || a.cod_ajuste || '|' || max(a.decricao) || '||0,00|0,00|' "
                                   "|| replace(to_char(sum(a.valor_icms), 'FM9999999999990.00'), '.', ',') || '|' "
                                   "|| replace(to_char(sum(a.outros_valores), 'FM9999999999990.00'), '.', ',') || '|' linha "
                                   "from tresk_nfe.nota_fiscal_ajuste a where a.id_apuracao_icms = :p "
                                   "group by a.id_observacao_livro, a.cod_ajuste order by 1"));
    esperado.paramByName(QStringLiteral("p")).setAsInteger(kFevereiro);
    esperado.open();
    QStringList c197;
    for (esperado.first(); !esperado.eof(); esperado.next())
        c197 << esperado.field(0).asString();
    ASSERT_FALSE(c197.isEmpty());

    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("EFD.txt"));
    auto conn = fiscaltest::TestDatabase::instance().connect();
    efd::Run019(*conn, 4, kFevereiro, QDate(2025, 2, 1), QDate(2025, 2, 28), caminho, {}).execute();
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    QStringList noArquivo = linhas.filter(QRegularExpression(QStringLiteral("^\\|C197\\|SP9009")));
    noArquivo.sort();
    EXPECT_EQ(noArquivo, c197);
    EXPECT_FALSE(linhas.filter(QRegularExpression(QStringLiteral("^\\|C195\\|\\d{6}\\|Portaria CAT 66/2018 - CFOP "))).isEmpty());
}

} // namespace
