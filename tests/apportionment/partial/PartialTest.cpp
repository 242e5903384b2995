// Partial periods: the "Apuração Parcial" page of the detail window, the partial-period window,
// its summary and its computation run.
#include "../windows/WindowsFixture.h"

#include "SqlCatalog.h"
#include "apportionment/ApuracaoICMSCadHistorico.h"
#include "apportionment/ApuracaoIcmsIPIDetalheApuracaoParcial.h"
#include "grid/DbGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

using fiscal::TF_ApuracaoIcmsIPIDetalhe;
using fiscal::TF_ApuracaoIcmsIPIDetalheApuracaoParcial;
using janelastest::Janelas;
using janelastest::quandoModal;

const QString dentro = QStringLiteral("Não é permitido informar um período que não esteja dentro do período da "
                                      "Apuração Principal! Por favor, verifique!");
const QString igual = QStringLiteral("Não é permitido informar um período parcial que seja igual ao da Apuração "
                                     "Principal! Por favor, verifique!");
const QString invalido = QStringLiteral("Período Inválido! Data Inicial maior que a Data Final! Por favor, verifique!");
const QString sobreposto = QStringLiteral("Já existe Apuração Parcial para o Período Informado! Por favor, verifique!");

class Parcial : public Janelas {
protected:
    void SetUp() override
    {
        Janelas::SetUp();
        if (host)
            limpaParciais();
    }
    void TearDown() override
    {
        if (host)
            limpaParciais();
        Janelas::TearDown();
    }
    static void limpaParciais()
    {
        fiscaltest::adminExec(QStringLiteral(
            "delete from tresk_fin.custo_titulo_pagar where sequencial_titulo_pagar >= 9000; "
            "delete from tresk_fin.titulo_pagar where sequencial_titulo_pagar >= 9000; "
            "delete from tresk_fis.relacionamento_apuracao_icms; "
            "delete from tresk_fis.apuracao_icms where id_apuracao_icms >= 9000 "
            "or id_apuracao_icms in (select id_apuracao_icms from tresk_fis.apuracao_icms where id_apuracao_icms > 3)"));
    }
    static void sql(const QString& s) { fiscaltest::adminExec(s); }
    static void parcialDireto(int id, int principal, int empresa, const char* de, const char* ate)
    {
        sql(QStringLiteral("insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, "
                           "data_final, ano, mes, tipo_escrituracao) values (%1, %2, 'P', '%3', '%4', "
                           "extract(year from date '%3'), extract(month from date '%3'), 0)")
                .arg(id)
                .arg(empresa)
                .arg(QLatin1String(de), QLatin1String(ate)));
        vincula(id, principal);
    }
    static void linhaIcms(int id, int periodo, int historico, const char* valor, const char* origem,
                          const char* copiaDe = "null")
    {
        sql(QStringLiteral("insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, "
                           "id_historico_icms, valor, origem, automatico, id_apuracao_icms_item_parcial) "
                           "values (%1, %2, %3, %4, %5, 0, %6)")
                .arg(id)
                .arg(periodo)
                .arg(historico)
                .arg(QLatin1String(valor), QLatin1String(origem), QLatin1String(copiaDe)));
    }

    // Waits for the partial window to come up over the detail window, hands it to f and closes
    // it unless f did.
    static void quandoParcial(std::function<void(TF_ApuracaoIcmsIPIDetalheApuracaoParcial&)> f)
    {
        auto* timer = new QTimer();
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, clock, f] {
            auto* p = qobject_cast<TF_ApuracaoIcmsIPIDetalheApuracaoParcial*>(QApplication::activeModalWidget());
            if (!p && clock->elapsed() < 5000)
                return;
            timer->stop();
            timer->deleteLater();
            if (!p) {
                ADD_FAILURE() << "the partial window did not come up";
                return;
            }
            QPointer<QWidget> janela = p;
            QApplication::setActiveWindow(p);
            f(*p);
            if (janela && janela->isVisible()) {
                // Unsaved work is dropped, so no save prompt comes up.
                db::Query* q = p->MainTable;
                if (q && (q->state() == db::DataSetState::Edit || q->state() == db::DataSetState::Insert))
                    q->cancel();
                janela->close();
            }
        });
        timer->start();
    }
    // Runs f in the partial window opened by one of the page's buttons of the detail window of
    // main period `principal`.
    void naParcial(double principal, QToolButton* TF_ApuracaoIcmsIPIDetalhe::*botao,
                   std::function<void(TF_ApuracaoIcmsIPIDetalhe&, TF_ApuracaoIcmsIPIDetalheApuracaoParcial&)> f)
    {
        bool mostrou = false;
        altera(principal, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            d.PageControl1->setCurrentWidget(d.TabApuracaoParcial);
            quandoParcial([&](TF_ApuracaoIcmsIPIDetalheApuracaoParcial& p) {
                mostrou = true;
                f(d, p);
            });
            (d.*botao)->click();
        });
        EXPECT_TRUE(mostrou);
    }
    // Clicks a button of the page (one that opens no window).
    void naPagina(double principal, QToolButton* TF_ApuracaoIcmsIPIDetalhe::*botao)
    {
        altera(principal, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            d.PageControl1->setCurrentWidget(d.TabApuracaoParcial);
            (d.*botao)->click();
        });
    }
    void novaParcial(double principal, const QString& de, const QString& ate,
                     std::function<void(TF_ApuracaoIcmsIPIDetalheApuracaoParcial&)> depois)
    {
        naParcial(principal, &TF_ApuracaoIcmsIPIDetalhe::B_IncluiApuracaoParcial,
                  [&](TF_ApuracaoIcmsIPIDetalhe&, TF_ApuracaoIcmsIPIDetalheApuracaoParcial& p) {
                      digitaData(p.dtpDataInicial, de, p.dtpDataFinal);
                      digitaData(p.dtpDataFinal, ate, p.dbeCodigoReceita);
                      depois(p);
                  });
    }
    int parciaisDe(int principal)
    {
        return count(QStringLiteral("select count(*) from tresk_fis.relacionamento_apuracao_icms r join "
                                    "tresk_fis.apuracao_icms a on a.id_apuracao_icms = r.id_apuracao_icms_parcial "
                                    "where r.id_apuracao_icms_principal = %1")
                         .arg(principal));
    }
};

// Saving a new partial period of January 2025: the checks, in their order, with the main
// period's dates and the other partial periods of the company.
TEST_F(Parcial, DatesOfANewPartialPeriod)
{
    periodoDoMes(9010, 1, QDate(2025, 1, 1), 0);
    periodoDoMes(9020, 1, QDate(2025, 2, 1), 0);
    parcialDireto(9011, 9010, 1, "2025-01-01", "2025-01-10");
    parcialDireto(9021, 9020, 1, "2025-02-01", "2025-02-10"); // of another main period
    struct Caso {
        const char* de;
        const char* ate;
        QString mensagem; // empty: stored
    } casos[] = {
        {"01/01/2025", "31/01/2025", igual},
        {"02/01/2025", "31/01/2025", sobreposto}, // overlaps 1-10
        {"11/01/2025", "31/01/2025", QString()},  // touches the first one: one day shorter than the month
        {"31/12/2024", "05/01/2025", dentro},
        {"20/01/2025", "01/02/2025", dentro},
        {"10/02/2025", "05/02/2025", dentro}, // outside and reversed: the first check wins
        {"20/01/2025", "15/01/2025", invalido},
        {"10/01/2025", "20/01/2025", sobreposto}, // the shared day counts
        {"01/01/2025", "30/01/2025", sobreposto},
    };
    abreLista(1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.de + std::string(" - ") + c.ate);
        sql(QStringLiteral("delete from tresk_fis.relacionamento_apuracao_icms where id_apuracao_icms_parcial not in "
                           "(9011, 9021); delete from tresk_fis.apuracao_icms where id_apuracao_icms > 3 and "
                           "id_apuracao_icms not in (9010, 9011, 9020, 9021)"));
        rec.shown.clear();
        errors.clear();
        novaParcial(9010, QString::fromLatin1(c.de), QString::fromLatin1(c.ate),
                    [&](TF_ApuracaoIcmsIPIDetalheApuracaoParcial& p) { p.B_Grava->click(); });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join(u'\n').toStdString();
            EXPECT_EQ(parciaisDe(9010), 2);
            EXPECT_EQ(stored(QStringLiteral(
                          "select concat_ws('|', a.codigo_empresa, a.tipo, a.data_inicial, a.data_final, a.ano, a.mes) "
                          "from tresk_fis.apuracao_icms a join tresk_fis.relacionamento_apuracao_icms r on "
                          "r.id_apuracao_icms_parcial = a.id_apuracao_icms where r.id_apuracao_icms_principal = 9010 "
                          "and a.id_apuracao_icms <> 9011")),
                      QStringLiteral("1|P|%1|%2|2025|1")
                          .arg(QDate::fromString(QString::fromLatin1(c.de), QStringLiteral("dd/MM/yyyy")).toString(Qt::ISODate),
                               QDate::fromString(QString::fromLatin1(c.ate), QStringLiteral("dd/MM/yyyy"))
                                   .toString(Qt::ISODate)));
        } else {
            ASSERT_FALSE(rec.shown.empty());
            EXPECT_EQ(rec.shown.front().text, c.mensagem);
            EXPECT_EQ(rec.shown.front().kind, dialogs::Kind::Error);
            EXPECT_EQ(parciaisDe(9010), 1);
        }
    }
}

// The partial summary on its own, with no documents in the days (company 1, 2027): adjustment
// lines of the partial period alone, the carry window, the floors of ICMS and IPI.
TEST_F(Parcial, SummaryFiguresByHand)
{
    periodoDoMes(9030, 1, QDate(2027, 3, 1), 0);
    periodoDoMes(9040, 1, QDate(2027, 2, 1), 0);
    sql(QStringLiteral("update tresk_fis.apuracao_icms set saldo_credor_transportar = 300 where id_apuracao_icms = 9040"));
    parcialDireto(9031, 9030, 1, "2027-03-01", "2027-03-10");
    parcialDireto(9032, 9030, 1, "2027-03-11", "2027-03-20");
    sql(QStringLiteral("update tresk_fis.apuracao_icms set saldo_credor_transportar = 75.5 where id_apuracao_icms = 9031"));
    // 9032: debits 1000 (other debit 800, credit reversal 200), credits 100 + 50, deduction 2000,
    // a line of the main period and an 'F' debit that do not count, an extra debit 'M' of 40.
    linhaIcms(9901, 9032, 1, "800", "'M'");
    linhaIcms(9902, 9032, 3, "200", "'A'");
    linhaIcms(9903, 9032, 5, "100", "null");
    linhaIcms(9904, 9032, 7, "50", "'M'");
    linhaIcms(9905, 9032, 8, "2000", "'I'");
    linhaIcms(9906, 9030, 1, "999", "'M'");
    linhaIcms(9907, 9032, 1, "500", "'F'");
    linhaIcms(9908, 9032, 9, "40", "'M'");
    linhaIcms(9909, 9032, 9, "60", "'I'");
    // IPI: debit 100, credit 30, deduction 100; the IPI row of the month's main period carries 20.
    sql(QStringLiteral("insert into tresk_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, data_inicial, "
                       "saldo_credor_transportar) values (9032, 1, '2027-03-11', 0), (9030, 1, '2027-03-01', 20); "
                       "insert into tresk_fis.apuracao_ipi_item (id_apuracao_ipi, id_historico_ipi, valor) values "
                       "(9032, 1, 100), (9032, 3, 30), (9032, 5, 100)"));
    struct Caso {
        int id;
        const char* de;
        const char* ate;
        int empresa;
        QStringList esperado; // campo=valor
    } casos[] = {
        // Starts on the 1st: the whole previous month, whose main period carries 300; IPI 0.
        {9031, "2027-03-01", "2027-03-10", 1,
         {"SALDO_CREDOR_ICMS=300", "SALDO_CREDOR_IPI=0", "TOTAL_DEBITO_IMPOSTO_ICMS=0",
          "SALDOCR_TRANS_SEGUINTE_ICMS=300", "IMPOSTO_RECOLHER_ICMS=0"}},
        // The second one carries the first one's balance; its IPI balance comes from the main
        // period's own IPI row.
        {9032, "2027-03-11", "2027-03-20", 1,
         {"OUTROS_DEBITOS_ICMS=800", "ESTORNOS_CREDITO_ICMS=200", "OUTROS_CREDITO_ICMS=100",
          "ESTORNOS_DEBITO_ICMS=50", "DEDUCAO_ICMS=2000", "DEBITOS_EXTRA_APURACAO=40", "SALDO_CREDOR_ICMS=75.5",
          "TOTAL_DEBITO_IMPOSTO_ICMS=1000", "SUBTOTAL_ICMS=150", "TOTAL_CREDITO_IMPOSTO_ICMS=225.5",
          "SALDO_DEVEDOR_ICMS=774.5", "IMPOSTO_RECOLHER_ICMS=0", "SALDOCR_TRANS_SEGUINTE_ICMS=1225.5",
          "SALDO_CREDOR_IPI=20", "TOTAL_DEBITO_IMPOSTO_IPI=100", "TOTAL_CREDITO_IMPOSTO_IPI=50",
          "SALDO_DEVEDOR_IPI=50", "IMPOSTO_RECOLHER_IPI=-50", "SALDOCR_TRANS_SEGUINTE_IPI=0", "DEVOLUCAO_ICMS=0"}},
        // An unsaved partial period: company 0 and id 0, every figure 0.
        {0, "2027-03-21", "2027-03-31", 0,
         {"VALOR_IMPOSTO_ICMS_DEBITO=0", "SALDO_CREDOR_ICMS=0", "SALDO_CREDOR_IPI=0", "TOTAL_DEBITO_IMPOSTO_ICMS=0",
          "IMPOSTO_RECOLHER_IPI=0", "SALDOCR_TRANS_SEGUINTE_ICMS=0"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        db::Query q(fiscal::database(), fiscal::sqlText(QStringLiteral("apportionment/ApuracaoParcial/QryResumo.sql")));
        q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(QDate::fromString(QLatin1String(c.de), Qt::ISODate));
        q.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(QDate::fromString(QLatin1String(c.ate), Qt::ISODate));
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(c.empresa);
        q.paramByName(QStringLiteral("ID_APURACAO")).setAsFloat(c.id);
        q.paramByName(QStringLiteral("ID_APURACAO_PRINCIPAL")).setAsFloat(9030);
        q.open();
        ASSERT_EQ(q.recordCount(), 1);
        for (const QString& e : c.esperado) {
            const QString campo = e.section(u'=', 0, 0);
            EXPECT_DOUBLE_EQ(q[campo].asFloat(), e.section(u'=', 1).toDouble()) << campo.toStdString();
        }
    }
}

// Deleting a partial period: its payable title and cost rows, the 'I' lines it copied into the
// main period and its own, its IPI row and its link go; the main period's own lines stay.
TEST_F(Parcial, DeleteRemovesWhatHangsOnIt)
{
    periodoDoMes(9010, 1, QDate(2025, 1, 1), 0);
    parcialDireto(9011, 9010, 1, "2025-01-01", "2025-01-10");
    linhaIcms(9901, 9011, 10, "12.5", "'I'");
    linhaIcms(9902, 9010, 10, "12.5", "'I'", "9901");
    linhaIcms(9903, 9010, 1, "40", "'M'");
    linhaIcms(9904, 9010, 10, "7", "'I'");
    sql(QStringLiteral("insert into tresk_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa) values (9011, 1); "
                       "insert into tresk_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, id_apuracao_icms) "
                       "values (9001, 1, 9011); "
                       "insert into tresk_fin.custo_titulo_pagar values (9001, 9001, 'ADM', 12.5)"));
    abreLista(1);
    naPagina(9010, &TF_ApuracaoIcmsIPIDetalhe::B_ExcluiApuracaoParcial);
    EXPECT_EQ(rec.texts().size(), 1); // the confirmation
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms where id_apuracao_icms = 9011")), 0);
    EXPECT_EQ(parciaisDe(9010), 0);
    EXPECT_EQ(stored(QStringLiteral("select string_agg(id_apuracao_icms_item::text, ',' order by 1) from "
                                    "tresk_fis.apuracao_icms_item where id_apuracao_icms in (9010, 9011)")),
              QStringLiteral("9903,9904"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_ipi where id_apuracao_ipi = 9011")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fin.titulo_pagar where sequencial_titulo_pagar = 9001")),
              0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fin.custo_titulo_pagar")), 0);
}

// Two payable titles for one partial period: the delete fails as a whole.
TEST_F(Parcial, DeleteWithTwoTitlesDeletesNothing)
{
    periodoDoMes(9010, 1, QDate(2025, 1, 1), 0);
    parcialDireto(9011, 9010, 1, "2025-01-01", "2025-01-10");
    linhaIcms(9901, 9011, 10, "12.5", "'I'");
    sql(QStringLiteral("insert into tresk_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, id_apuracao_icms) "
                       "values (9001, 1, 9011), (9002, 1, 9011)"));
    abreLista(1);
    naPagina(9010, &TF_ApuracaoIcmsIPIDetalhe::B_ExcluiApuracaoParcial);
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms where id_apuracao_icms = 9011")), 1);
    EXPECT_EQ(parciaisDe(9010), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_item where id_apuracao_icms_item = 9901")),
              1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fin.titulo_pagar where id_apuracao_icms = 9011")), 2);
}

// A partial period of the demo's January 2025 (company 1), created in the window and computed
// with "&Apurar": the stored row, its link, its IPI row and the main period's stamp, with the
// figures checked against the documents of its days.
TEST_F(Parcial, CreatedAndComputedOnTheDemoMonth)
{
    periodoDoMes(9010, 1, QDate(2025, 1, 1), 0);
    const QString obrigacao = stored(QStringLiteral("select min(id_tabela_obrigacao_icms) from tresk_fis.tabela_obrigacao_icms"));
    abreLista(1);
    QString debito, credito, anterior, ipiAnterior, aRecolher;
    int id = 0;
    bool apurarHabilitado = false;
    novaParcial(9010, QStringLiteral("01/01/2025"), QStringLiteral("15/01/2025"),
                [&](TF_ApuracaoIcmsIPIDetalheApuracaoParcial& p) {
                    // A new partial period shows the summary of company 0: every figure 0.
                    EXPECT_EQ(p.QryResumo->fieldByName(QStringLiteral("VALOR_IMPOSTO_ICMS_DEBITO")).asFloat(), 0);
                    db::Query& q = *p.MainTable;
                    q[QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")].setAsString(obrigacao);
                    q[QStringLiteral("CODIGO_RECEITA_EFD")].setAsString(QStringLiteral("1120"));
                    q[QStringLiteral("DATA_VENCIMENTO_RECOLHER")].setAsDate(QDate(2025, 2, 10));
                    p.btnApurar->click();
                    // The run stops at the first state with tax to pay and no payment data; the
                    // computation before it stays.
                    ASSERT_EQ(errors.size(), 1);
                    EXPECT_TRUE(errors.front().startsWith(
                        QStringLiteral("Operação não permitida! Por favor informe o Código Obrigação para o ")));
                    errors.clear();
                    for (db::Query* r : {p.Q_ResumoIcmsST, p.Q_ResumoDIFAL})
                        for (int i = 1; i <= r->recordCount(); ++i) {
                            if (r->state() != db::DataSetState::Browse)
                                r->post();
                            r->setRecNo(i);
                            r->edit();
                            (*r)[QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")].setAsString(obrigacao);
                            (*r)[QStringLiteral("CODIGO_RECEITA_EFD")].setAsString(QStringLiteral("1007"));
                            (*r)[QStringLiteral("DATA_VENCIMENTO_RECOLHER")].setAsDate(QDate(2025, 2, 9));
                            r->post();
                        }
                    p.btnApurar->click();
                    id = static_cast<int>(q[QStringLiteral("ID_APURACAO_ICMS")].asInteger());
                    debito = p.QryResumo->fieldByName(QStringLiteral("VALOR_IMPOSTO_ICMS_DEBITO")).rawText();
                    credito = p.QryResumo->fieldByName(QStringLiteral("VALOR_IMPOSTO_ICMS_CREDITO")).rawText();
                    anterior = p.QryResumo->fieldByName(QStringLiteral("SALDO_CREDOR_ICMS")).rawText();
                    ipiAnterior = p.QryResumo->fieldByName(QStringLiteral("SALDO_CREDOR_IPI")).rawText();
                    aRecolher = p.QryResumo->fieldByName(QStringLiteral("IMPOSTO_RECOLHER_ICMS")).rawText();
                    apurarHabilitado = p.btnApurar->isEnabled();
                    p.resize(1250, 760);
                    p.grab().save(QStringLiteral("/tmp/partial-window.png"));
                });
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(stored(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_st s where s.id_apuracao_icms = %1 "
                                    "and s.codigo_receita_efd = '1007'").arg(id)),
              stored(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_st where id_apuracao_icms = %1").arg(id)));
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join(u'\n').toStdString();
    ASSERT_GT(id, 0);
    EXPECT_TRUE(apurarHabilitado);
    const QString grupo = QStringLiteral(
        "select e.codigo_empresa from tresk_fis.empresa e, tresk_fis.empresa p where p.codigo_empresa = 1 "
        "and trim(e.cgc) = trim(p.cgc) and trim(e.inscricao_estadual) = trim(p.inscricao_estadual)");
    // Every exit counts here, single-phase ones too.
    const QString saidas = stored(QStringLiteral("select coalesce(sum(valor_icms), 0) from tresk_fis.v_nota_saida_icms "
                                                 "where codigo_empresa in (%1) and data_emissao between "
                                                 "date '2025-01-01' and date '2025-01-15'")
                                      .arg(grupo));
    const QString entradas = stored(QStringLiteral("select coalesce(sum(valor_icms), 0) from "
                                                   "tresk_fis.v_nota_entrada_icms where codigo_empresa in (%1) and "
                                                   "data_saida_entrada between date '2025-01-01' and date '2025-01-15'")
                                        .arg(grupo));
    EXPECT_GT(saidas.toDouble(), 0);
    EXPECT_DOUBLE_EQ(debito.toDouble(), saidas.toDouble());
    EXPECT_DOUBLE_EQ(credito.toDouble(), entradas.toDouble());
    // Starting on the 1st it carries December's balance (main period 1: credits 2913.85 less
    // debits 2346.29 and the reversed credits of resale under ST and use and consumption
    // 438.76; its IPI row the IPI of December's entries, 333.73).
    EXPECT_DOUBLE_EQ(anterior.toDouble(), 128.80);
    EXPECT_DOUBLE_EQ(ipiAnterior.toDouble(), 333.73);
    EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', r.id_apuracao_icms_principal, a.codigo_empresa, a.tipo, "
                                    "a.ano, a.mes, a.valor_saida = %2, a.valor_entrada = %3, "
                                    "a.saldo_credor_periodo_anterior, a.imposto_recolher = %4, "
                                    "a.usuario_apuracao is not null, a.codigo_receita_efd) "
                                    "from tresk_fis.apuracao_icms a join tresk_fis.relacionamento_apuracao_icms r "
                                    "on r.id_apuracao_icms_parcial = a.id_apuracao_icms where a.id_apuracao_icms = %1")
                         .arg(id)
                         .arg(saidas, entradas, aRecolher.isEmpty() ? QStringLiteral("0") : aRecolher)),
              QStringLiteral("9010|1|P|2025|1|t|t|128.80|t|t|1120"));
    EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', codigo_empresa, ano, mes, data_inicial, data_final, "
                                    "saldo_credor_periodo_anterior) from tresk_fis.apuracao_ipi where id_apuracao_ipi = %1")
                         .arg(id)),
              QStringLiteral("1|2025|1|2025-01-01|2025-01-15|333.73"));
    // A partial run stamps the main period too.
    EXPECT_EQ(stored(QStringLiteral("select usuario_apuracao is not null and data_apuracao is not null from "
                                    "tresk_fis.apuracao_icms where id_apuracao_icms = 9010")),
              QStringLiteral("true"));
}

// A closed partial period is not computed: the message, and nothing runs.
TEST_F(Parcial, ClosedPartialPeriodIsNotComputed)
{
    periodoDoMes(9010, 1, QDate(2025, 1, 1), 0);
    parcialDireto(9011, 9010, 1, "2025-01-01", "2025-01-10");
    sql(QStringLiteral("update tresk_fis.apuracao_icms set usuario_fechamento = 'FISCAL', data_fechamento = "
                       "localtimestamp(0) where id_apuracao_icms = 9011"));
    abreLista(1);
    bool habilitado = true;
    naParcial(9010, &TF_ApuracaoIcmsIPIDetalhe::B_ModificaApuracaoParcial,
              [&](TF_ApuracaoIcmsIPIDetalhe&, TF_ApuracaoIcmsIPIDetalheApuracaoParcial& p) {
                  habilitado = p.btnApurar->isEnabled();
                  rec.shown.clear();
                  try {
                      p.btnApurarClick();
                  } catch (const db::Abort&) {
                  }
              });
    EXPECT_FALSE(habilitado);
    ASSERT_EQ(rec.shown.size(), 1u);
    EXPECT_EQ(rec.shown.front().text,
              QStringLiteral("Atenção! Para Apurar o ICMS é necessário reabrir a Apuração! Por favor, verifique! "));
    EXPECT_EQ(rec.shown.front().kind, dialogs::Kind::Information);
    EXPECT_EQ(stored(QStringLiteral("select data_apuracao is null from tresk_fis.apuracao_icms where id_apuracao_icms = 9010")),
              QStringLiteral("true"));
}

// The "Detalhes" links of the partial window open the adjustment lines of the partial period
// (Parcial 1), and the summary shows what was added there.
TEST_F(Parcial, LinksOpenThePartialPeriodsLines)
{
    periodoDoMes(9010, 1, QDate(2025, 1, 1), 0);
    parcialDireto(9011, 9010, 1, "2025-01-01", "2025-01-10");
    abreLista(1);
    struct Caso {
        const char* link;
        QString detalhe;
        QString tipo;
    } casos[] = {
        {"Label10", QStringLiteral("Deduções - ICMS"), QStringLiteral("ICMS")},
        {"Label20", QStringLiteral("Outros Créditos - ICMS IPI"), QStringLiteral("IPI")},
        {"Label4", QStringLiteral("Valores recolhidos ou a recolher extra-apuração - ICMS"), QStringLiteral("ICMS")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.link);
        QString detalhe, tipo;
        int id = -1, parcial = -1;
        double deducao = -1;
        naParcial(9010, &TF_ApuracaoIcmsIPIDetalhe::B_ModificaApuracaoParcial,
                  [&](TF_ApuracaoIcmsIPIDetalhe&, TF_ApuracaoIcmsIPIDetalheApuracaoParcial& p) {
                      auto* l = p.Panel12->findChild<QLabel*>(QString::fromLatin1(c.link));
                      ASSERT_NE(l, nullptr);
                      quandoModal([&](QWidget* w) {
                          auto* h = qobject_cast<fiscal::TF_ApuracaoICMSCadHistorico*>(w);
                          ASSERT_NE(h, nullptr) << w->objectName().toStdString();
                          detalhe = h->vDetalhe;
                          tipo = h->vTipo;
                          id = h->vIdApuracao;
                          parcial = h->vParcial;
                          // A line added meanwhile (as the entry window would store it).
                          fiscaltest::adminExec(QStringLiteral(
                              "insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms, valor, "
                              "origem, automatico) values (9011, 8, 33.30, 'M', 0)"));
                      });
                      emit l->linkActivated(QStringLiteral("#"));
                      deducao = p.QryResumo->fieldByName(QStringLiteral("DEDUCAO_ICMS")).asFloat();
                  });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(detalhe, c.detalhe);
        EXPECT_EQ(tipo, c.tipo);
        EXPECT_EQ(id, 9011);
        EXPECT_EQ(parcial, 1);
        EXPECT_DOUBLE_EQ(deducao, 33.30 * count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_item "
                                                                 "where id_apuracao_icms = 9011")));
    }
}

// The page lists the partial periods of the current main period only, and its footer adds up
// those rows.
TEST_F(Parcial, PageListsOnlyTheMainPeriodsPartials)
{
    periodoDoMes(9010, 1, QDate(2025, 1, 1), 0);
    periodoDoMes(9020, 1, QDate(2025, 2, 1), 0);
    parcialDireto(9011, 9010, 1, "2025-01-01", "2025-01-10");
    parcialDireto(9012, 9010, 1, "2025-01-11", "2025-01-20");
    parcialDireto(9021, 9020, 1, "2025-02-01", "2025-02-10");
    sql(QStringLiteral("update tresk_fis.apuracao_icms set valor_saida = id_apuracao_icms - 9000 "
                       "where id_apuracao_icms in (9011, 9012, 9021)"));
    abreLista(1);
    int linhas = -1;
    QString rodape;
    altera(9010, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabApuracaoParcial);
        linhas = d.Q_ApuracaoParcial->recordCount();
        rodape = d.cxGridApuracaoParcial->footerText(4);
    });
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(rodape, QStringLiteral("23,00"));
}

// Own ICMS to pay: the run wants the obligation code, the revenue code and the due date, in
// this order; a blank revenue code, an obligation id 0 and no date count as missing. With
// everything there the figures go into the partial row.
TEST_F(Parcial, OwnIcmsToPayNeedsItsPaymentData)
{
    periodoDoMes(9030, 1, QDate(2027, 3, 1), 0);
    parcialDireto(9031, 9030, 1, "2027-03-05", "2027-03-12");
    linhaIcms(9901, 9031, 1, "500", "'M'");
    const QString obrigacao = stored(QStringLiteral("select min(id_tabela_obrigacao_icms) from tresk_fis.tabela_obrigacao_icms"));
    const QString semObrigacao = QStringLiteral("Operação não permitida! Por favor informe o Código Obrigação para o ICMS Próprio.");
    const QString semReceita = QStringLiteral("Operação não permitida! Por favor informe o Código Receita para o ICMS Próprio.");
    const QString semVencimento = QStringLiteral(
        "Operação não permitida! Por favor informe a Data do Vencimento do recolhimento para o ICMS Próprio.");
    struct Caso {
        QString obrigacao, receita;
        bool vencimento;
        QString erro;
    } casos[] = {
        {QString(), QStringLiteral("1120"), true, semObrigacao},
        {QStringLiteral("0"), QStringLiteral("1120"), true, semObrigacao},
        {obrigacao, QStringLiteral("   "), true, semReceita},
        {obrigacao, QStringLiteral("1120"), false, semVencimento},
        {QString(), QString(), false, semObrigacao},
        {obrigacao, QStringLiteral("1120"), true, QString()},
    };
    abreLista(1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.erro.toStdString());
        errors.clear();
        naParcial(9030, &TF_ApuracaoIcmsIPIDetalhe::B_ModificaApuracaoParcial,
                  [&](TF_ApuracaoIcmsIPIDetalhe&, TF_ApuracaoIcmsIPIDetalheApuracaoParcial& p) {
                      db::Query& q = *p.MainTable;
                      auto poe = [&](const char* campo, const QString& v) {
                          if (v.isNull())
                              q[QString::fromLatin1(campo)].clear();
                          else
                              q[QString::fromLatin1(campo)].setAsString(v);
                      };
                      poe("ID_TABELA_OBRIGACAO_ICMS", c.obrigacao);
                      poe("CODIGO_RECEITA_EFD", c.receita);
                      if (c.vencimento)
                          q[QStringLiteral("DATA_VENCIMENTO_RECOLHER")].setAsDate(QDate(2027, 4, 9));
                      else
                          q[QStringLiteral("DATA_VENCIMENTO_RECOLHER")].clear();
                      p.btnApurar->click();
                  });
        if (c.erro.isEmpty()) {
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
            EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', total_debito, saldo_credor_periodo_anterior, "
                                            "saldo_devedor, imposto_recolher, saldo_credor_transportar) from "
                                            "tresk_fis.apuracao_icms where id_apuracao_icms = 9031")),
                      QStringLiteral("500.00|0.00|500.00|500.00|0.00"));
        } else {
            EXPECT_EQ(errors, QStringList{c.erro});
        }
    }
}

// ICMS ST and DIFAL to pay, state by state: each state with tax to pay wants its obligation
// code, revenue code and due date, in this order, and the message names the state; a state
// with nothing to pay is not asked. The DIFAL rows get back their payment data as they stand
// in the summary: the state without tax keeps them empty. The summary's totals replace the
// package's (a credit shows as 0 to pay and the credit carried forward).
TEST_F(Parcial, StatesToPayNeedTheirPaymentData)
{
    periodoDoMes(9030, 1, QDate(2027, 3, 1), 0);
    parcialDireto(9031, 9030, 1, "2027-03-05", "2027-03-12");
    // RJ 70 of ICMS ST to pay, PR a credit; MG 80 of DIFAL to pay, BA a credit.
    sql(QStringLiteral(
        "insert into tresk_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf) values "
        "(9901, 9031, 'RJ'), (9902, 9031, 'PR'); "
        "insert into tresk_fis.apuracao_icms_st_item (id_apuracao_icms_st, id_apuracao_icms, id_historico_icms, valor) "
        "values (9901, 9031, 20, 70), (9902, 9031, 22, 10); "
        "insert into tresk_fis.apuracao_difal (id_apuracao_difal, id_apuracao_icms, uf, origem) values "
        "(9911, 9031, 'MG', 'D'), (9912, 9031, 'BA', 'D'); "
        "insert into tresk_fis.apuracao_difal_item (id_apuracao_difal, id_historico_icms, valor) "
        "values (9911, 30, 80), (9912, 31, 5)"));
    const QString obrigacao = stored(QStringLiteral("select min(id_tabela_obrigacao_icms) from tresk_fis.tabela_obrigacao_icms"));
    auto msg = [](const char* o, const char* imposto) {
        return QStringLiteral("Operação não permitida! Por favor informe %1 para o %2.")
            .arg(QString::fromUtf8(o), QString::fromUtf8(imposto));
    };
    auto pagamento = [&](const char* tabela, const char* chave, int id, const QString& obr, const QString& receita,
                         const char* vencimento) {
        sql(QStringLiteral("update tresk_fis.%1 set id_tabela_obrigacao_icms = %3, codigo_receita_efd = %4, "
                           "data_vencimento_recolher = %5 where %2 = %6")
                .arg(QLatin1String(tabela), QLatin1String(chave), obr.isEmpty() ? QStringLiteral("null") : obr,
                     receita.isNull() ? QStringLiteral("null") : u'\'' + receita + u'\'', QLatin1String(vencimento))
                .arg(id));
    };
    struct Caso {
        std::function<void()> dados;
        QString erro;
    } casos[] = {
        {[] {}, msg("o Código Obrigação", "ICMS ST (RJ)")},
        {[&] { pagamento("apuracao_icms_st", "id_apuracao_icms_st", 9901, QStringLiteral("0"), QStringLiteral("100080"), "null"); },
         msg("o Código Obrigação", "ICMS ST (RJ)")},
        {[&] { pagamento("apuracao_icms_st", "id_apuracao_icms_st", 9901, obrigacao, QStringLiteral("  "), "null"); },
         msg("o Código Receita", "ICMS ST (RJ)")},
        {[&] { pagamento("apuracao_icms_st", "id_apuracao_icms_st", 9901, obrigacao, QStringLiteral("100080"), "null"); },
         msg("a Data do Vencimento do recolhimento", "ICMS ST (RJ)")},
        {[&] {
             pagamento("apuracao_icms_st", "id_apuracao_icms_st", 9901, obrigacao, QStringLiteral("100080"), "'2027-04-09'");
         },
         msg("o Código Obrigação", "DIFAL (MG)")},
        {[&] { pagamento("apuracao_difal", "id_apuracao_difal", 9911, obrigacao, QString(), "null"); },
         msg("o Código Receita", "DIFAL (MG)")},
        {[&] { pagamento("apuracao_difal", "id_apuracao_difal", 9911, obrigacao, QStringLiteral("100102"), "null"); },
         msg("a Data do Vencimento do recolhimento", "DIFAL (MG)")},
    };
    abreLista(1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.erro.toStdString());
        c.dados();
        errors.clear();
        naParcial(9030, &TF_ApuracaoIcmsIPIDetalhe::B_ModificaApuracaoParcial,
                  [&](TF_ApuracaoIcmsIPIDetalhe&, TF_ApuracaoIcmsIPIDetalheApuracaoParcial& p) {
                      if (p.MainTable->state() == db::DataSetState::Browse)
                          p.MainTable->edit();
                      p.btnApurar->click();
                  });
        EXPECT_EQ(errors, QStringList{c.erro});
    }
    // The last due date typed in the DIFAL summary, as the user would: the post stores it.
    errors.clear();
    QStringList estados;
    naParcial(9030, &TF_ApuracaoIcmsIPIDetalhe::B_ModificaApuracaoParcial,
              [&](TF_ApuracaoIcmsIPIDetalhe&, TF_ApuracaoIcmsIPIDetalheApuracaoParcial& p) {
                  db::Query& r = *p.Q_ResumoDIFAL;
                  for (int i = 1; i <= r.recordCount(); ++i) {
                      if (r.state() != db::DataSetState::Browse)
                          r.post();
                      r.setRecNo(i);
                      estados << r[QStringLiteral("UF")].asString();
                      if (r[QStringLiteral("UF")].asString() != QLatin1String("MG"))
                          continue;
                      r.edit();
                      r[QStringLiteral("DATA_VENCIMENTO_RECOLHER")].setAsDate(QDate(2027, 4, 12));
                  }
                  if (p.MainTable->state() == db::DataSetState::Browse)
                      p.MainTable->edit();
                  p.btnApurar->click();
              });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    estados.sort();
    EXPECT_EQ(estados, (QStringList{"BA", "MG"}));
    const QString linhas = QStringLiteral(
        "select string_agg(concat_ws('|', uf, imposto_recolher, saldo_credor_transportar, id_tabela_obrigacao_icms = %2, "
        "coalesce(codigo_receita_efd, '-'), coalesce(data_vencimento_recolher::text, '-')), ', ' order by uf) "
        "from tresk_fis.%1 where id_apuracao_icms = 9031");
    EXPECT_EQ(stored(linhas.arg(QStringLiteral("apuracao_difal"), obrigacao)),
              QStringLiteral("BA|0.00|5.00|-|-, MG|80.00|0.00|t|100102|2027-04-12"));
    EXPECT_EQ(stored(linhas.arg(QStringLiteral("apuracao_icms_st"), obrigacao)),
              QStringLiteral("PR|0.00|10.00|-|-, RJ|70.00|0.00|t|100080|2027-04-09"));
}

} // namespace
