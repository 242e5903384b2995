// The "Fechamento" page of the period detail window: the ICMS/IPI and per-state summaries, the
// computation run ("&Apurar"), closing and reopening, and the "Detalhes" links.
#include "../windows/WindowsFixture.h"

#include "apportionment/ApuracaoICMSCadHistorico.h"
#include "apportionment/ApuracaoICMSInserirCadHistorico.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

namespace {

using fiscal::TF_ApuracaoIcmsIPIDetalhe;
using janelastest::Janelas;
using janelastest::quandoModal;

class Calculo : public Janelas {
protected:
    void TearDown() override
    {
        if (host)
            fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.relacionamento_apuracao_icms; "
                                                 "delete from tresk_fis.apuracao_icms where id_apuracao_icms >= 9000"));
        Janelas::TearDown();
    }
    static void sql(const QString& s) { fiscaltest::adminExec(s); }
    static void ajusteIcms(int periodo, int historico, const char* valor, const char* origem = "'M'")
    {
        sql(QStringLiteral("insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms, valor, "
                           "origem, automatico) values (%1, %2, %3, %4, 0)")
                .arg(periodo)
                .arg(historico)
                .arg(QLatin1String(valor), QLatin1String(origem)));
    }
    static void linhaIpi(int periodo, int empresa)
    {
        sql(QStringLiteral("insert into tresk_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa) values (%1, %2) "
                           "on conflict do nothing")
                .arg(periodo)
                .arg(empresa));
    }
    static void ajusteIpi(int periodo, int historico, const char* valor)
    {
        sql(QStringLiteral("insert into tresk_fis.apuracao_ipi_item (id_apuracao_ipi, id_historico_ipi, valor) "
                           "values (%1, %2, %3)")
                .arg(periodo)
                .arg(historico)
                .arg(QLatin1String(valor)));
    }
    // A period that counts as computed now.
    static void apurado(int id) { sql(QStringLiteral("update tresk_fis.apuracao_icms set usuario_apuracao = 'FISCAL', "
                                                      "data_apuracao = localtimestamp(0) where id_apuracao_icms = %1")
                                          .arg(id)); }
    static QString resumo(TF_ApuracaoIcmsIPIDetalhe& d, const char* campo)
    {
        return d.QryResumo->fieldByName(QString::fromLatin1(campo)).rawText();
    }
    // Texts of the summary cells of a field (a field may stand in two rows).
    static QStringList celulas(TF_ApuracaoIcmsIPIDetalhe& d, const char* campo)
    {
        QStringList out;
        for (QLabel* l : d.Panel12->findChildren<QLabel*>(QStringLiteral("cel_") + QLatin1String(campo)))
            out << l->text();
        return out;
    }
    void fecharOuReabrir(TF_ApuracaoIcmsIPIDetalhe& d)
    {
        errors.clear();
        d.btnReabrir->click();
    }
    // An earlier period closed after this one's last computation: closing is refused until the
    // period is computed again, and then closes.
    void fechaDepoisDeApurarDeNovo(double id)
    {
        altera(id, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            fecharOuReabrir(d);
            EXPECT_EQ(errors, QStringList{QStringLiteral(
                                  "Operação não permitida! Por favor apure novamente o período pois existem "
                                  "lançamentos anteriores fechados após a apuração atual.")});
            d.btnApurar->click();
            fecharOuReabrir(d);
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        });
    }
    QString fechamento(int id)
    {
        return stored(QStringLiteral("select concat_ws('|', usuario_fechamento, data_fechamento is not null) "
                                     "from tresk_fis.apuracao_icms where id_apuracao_icms = %1")
                          .arg(id));
    }

    // Every call of the computation procedures, in order, with its arguments.
    struct Registro {
        Registro()
        {
            sql(QStringLiteral(
                "create table if not exists public.calc_chamadas (n serial primary key, chamada text); "
                "grant all on public.calc_chamadas to public; "
                "grant all on sequence public.calc_chamadas_n_seq to public; truncate public.calc_chamadas"));
            auto admin = fiscaltest::TestDatabase::instance().connect(QStringLiteral("postgres"));
            for (const Proc& p : procs) {
                const QString assinatura = QStringLiteral("%1(%2)").arg(QLatin1String(p.nome), QLatin1String(p.tipos));
                const QString original =
                    admin->selectValue(QStringLiteral("select pg_get_functiondef('%1'::regprocedure)").arg(assinatura))
                        .toString();
                originais << original;
                // The real one under another name (its body names itself as a label).
                QString real = original;
                real.replace(QLatin1String(p.nome) + u'(', QLatin1String(p.nome) + QStringLiteral("_real("));
                real.replace(QLatin1String(p.curto) + u'.', QLatin1String(p.curto) + QStringLiteral("_real."));
                sql(real);
                sql(QStringLiteral("drop procedure %1").arg(assinatura));
                sql(QStringLiteral("create procedure %1(%2) language plpgsql as $$ begin "
                                   "insert into public.calc_chamadas (chamada) values ('%3(' || concat_ws(',', %4) || ')'); "
                                   "%5 call %1_real(%4); end $$")
                        .arg(QLatin1String(p.nome), QLatin1String(p.declaracao), QLatin1String(p.curto),
                             QLatin1String(p.args), falha.value(QLatin1String(p.curto))));
            }
        }
        ~Registro()
        {
            int i = 0;
            for (const Proc& p : procs) {
                sql(QStringLiteral("drop procedure %1(%2)").arg(QLatin1String(p.nome), QLatin1String(p.tipos)));
                sql(QStringLiteral("drop procedure %1_real(%2)").arg(QLatin1String(p.nome), QLatin1String(p.tipos)));
                sql(originais.value(i++));
            }
        }
        QStringList originais;
        static inline QHash<QString, QString> falha;
        struct Proc {
            const char* nome;
            const char* curto;
            const char* tipos;
            const char* declaracao;
            const char* args;
        };
        static constexpr Proc procs[] = {
            {"pkg_apuracao_icms.apurar_feef", "apurar_feef", "numeric, date, date, numeric, numeric, numeric",
             "a numeric, b date, c date, d numeric, e numeric, f numeric", "a, b, c, d, e, f"},
            {"pkg_apuracao_icms.apurar_fundersul", "apurar_fundersul", "numeric, date, date, numeric, numeric, numeric",
             "a numeric, b date, c date, d numeric, e numeric, f numeric", "a, b, c, d, e, f"},
            {"pkg_apuracao_icms.apurar_fundeinfra", "apurar_fundeinfra", "numeric, date, date, numeric, numeric, date",
             "a numeric, b date, c date, d numeric, e numeric, f date", "a, b, c, d, e, f"},
            {"pkg_apuracao_icms_st.apurar_icms_st", "apurar_icms_st", "numeric", "a numeric", "a"},
            {"pkg_apuracao_difal.apurar_difal", "apurar_difal", "numeric", "a numeric", "a"},
            {"pkg_apuracao_icms.gerar_apuracao_icms", "gerar_apuracao_icms",
             "numeric, date, date, numeric, numeric, numeric",
             "a numeric, b date, c date, d numeric, e numeric, f numeric", "a, b, c, d, e, f"},
        };
    };
    QStringList chamadas()
    {
        QStringList out;
        auto r = admin->exec(QStringLiteral("select chamada from public.calc_chamadas order by n"));
        for (int i = 0; i < r.rows(); ++i)
            out << r.text(i, 0);
        return out;
    }
};

// Debits 1000, credits 400, deductions 700, by hand. ICMS: balance 600, nothing to pay, 100
// carried forward. IPI: balance 600, -100 to pay (deductions are not floored), nothing carried.
TEST_F(Calculo, SummaryOfAMonthByHand)
{
    periodo(9001, 3, QDate(2027, 1, 1), QDate(2027, 1, 31));
    // A partial period of the month: its lines count in the main summary.
    periodo(9002, 3, QDate(2027, 1, 1), QDate(2027, 1, 15));
    vincula(9002, 9001);
    ajusteIcms(9001, 2, "600");
    ajusteIcms(9001, 2, "400", "null"); // an other debit without origin counts
    ajusteIcms(9001, 5, "250");
    ajusteIcms(9002, 5, "150");
    ajusteIcms(9001, 8, "700");
    ajusteIcms(9001, 8, "55", "null"); // a deduction without origin does not
    // A copy of a partial period's line in the main period is not counted twice.
    sql(QStringLiteral("insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms, valor, origem, "
                       "id_apuracao_icms_item_parcial) select 9001, 5, 150, 'M', id_apuracao_icms_item "
                       "from tresk_fis.apuracao_icms_item where id_apuracao_icms = 9002"));
    ajusteIcms(9001, 3, "0");
    linhaIpi(9001, 3);
    ajusteIpi(9001, 1, "1000");
    ajusteIpi(9001, 3, "400");
    ajusteIpi(9001, 5, "700");
    abreLista(3);
    struct Caso {
        const char* campo;
        const char* esperado;
    } casos[] = {
        {"OUTROS_DEBITOS_ICMS", "1000"},     {"TOTAL_DEBITO_IMPOSTO_ICMS", "1000"},
        {"OUTROS_CREDITO_ICMS", "400"},      {"TOTAL_CREDITO_IMPOSTO_ICMS", "400"},
        {"DEDUCAO_ICMS", "700"},             {"SALDO_DEVEDOR_ICMS", "600"},
        {"IMPOSTO_RECOLHER_ICMS", "0"},      {"SALDOCR_TRANS_SEGUINTE_ICMS", "100"},
        {"SALDO_CREDOR_ICMS", "0"},          {"VALOR_IMPOSTO_ICMS_DEBITO", "0"},
        {"TOTAL_DEBITO_IMPOSTO_IPI", "1000"}, {"TOTAL_CREDITO_IMPOSTO_IPI", "400"},
        {"SALDO_DEVEDOR_IPI", "600"},        {"IMPOSTO_RECOLHER_IPI", "-100"},
        {"SALDOCR_TRANS_SEGUINTE_IPI", "0"}, {"DEVOLUCAO_IPI", "0"},
    };
    QStringList saldoDevedorIpi, saldoDevedorIcms;
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        ASSERT_TRUE(d.QryResumo->active());
        for (const Caso& c : casos)
            EXPECT_EQ(resumo(d, c.campo).toDouble(), QString::fromLatin1(c.esperado).toDouble()) << c.campo;
        saldoDevedorIpi = celulas(d, "IMPOSTO_RECOLHER_IPI");
        saldoDevedorIcms = celulas(d, "SALDO_DEVEDOR_ICMS");
    });
    // The IPI cell of "Saldo Devedor" shows the amount to pay, as does "Imposto a Recolher".
    EXPECT_EQ(saldoDevedorIpi, (QStringList{QStringLiteral("-100,00"), QStringLiteral("-100,00")}));
    EXPECT_EQ(saldoDevedorIcms, QStringList{QStringLiteral("600,00")});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The per-state pages: ST floors nothing after the deduction; DIFAL shows the stored amount to
// pay; FUNDERSUL falls back to obligation 90 and revenue code 910.
TEST_F(Calculo, StatePagesFromTheirRows)
{
    periodo(9001, 4, QDate(2027, 1, 1), QDate(2027, 1, 31));
    sql(QStringLiteral("insert into tresk_fis.apuracao_icms_st (id_apuracao_icms, uf, valor_saida, valor_entrada) "
                       "values (9001, 'MS', 500, 200), (9001, 'PR', null, null); "
                       "insert into tresk_fis.apuracao_icms_st_item (id_apuracao_icms_st, id_apuracao_icms, "
                       "id_historico_icms, valor) select id_apuracao_icms_st, 9001, 24, 400 "
                       "from tresk_fis.apuracao_icms_st where id_apuracao_icms = 9001 and uf = 'MS'; "
                       "insert into tresk_fis.apuracao_difal (id_apuracao_icms, uf, origem, valor_saida_difal, "
                       "valor_entrada_difal, saldo_devedor, imposto_recolher) values "
                       "(9001, 'SP', 'D', 70, 10, 30, -80), (9001, 'SP', 'F', 5, 0, 5, 5); "
                       "insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms, valor, origem) "
                       "values (9001, 10, 12.5, 'U')"));
    abreLista(4);
    struct Caso {
        db::Query* TF_ApuracaoIcmsIPIDetalhe::*consulta;
        int linha;
        const char* campo;
        const char* esperado;
    } casos[] = {
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoIcmsST, 1, "uf", "MS"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoIcmsST, 1, "total_debito_imposto_icms", "500"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoIcmsST, 1, "total_credito_imposto_icms", "200"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoIcmsST, 1, "deducao_icms", "400"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoIcmsST, 1, "imposto_recolher_icms", "-100"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoIcmsST, 1, "saldo_devedor_icms", "300"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoIcmsST, 1, "saldocr_trans_seguinte_icms", "0"},
        // A state without lines sums to zero.
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoIcmsST, 2, "outros_debitos_icms", "0"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoIcmsST, 2, "deducao_icms", "0"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoDIFAL, 1, "imposto_recolher_difal", "0"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoDIFAL, 1, "saldo_devedor_difal", "0"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoDIFAL, 1, "saldocr_trans_seguinte_difal", "80"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoDIFAL, 1, "total_debito_imposto_difal", "70"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoFCP, 1, "imposto_recolher_difal", "5"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoFCP, 1, "valor_imposto_difal_credito", "0"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoFundersul, 1, "ID_TABELA_OBRIGACAO_ICMS", "90"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoFundersul, 1, "CODIGO_RECEITA_EFD", "910"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoFundersul, 1, "valor", "12.5"},
    };
    int colunasSt = 0;
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet4);
        for (const Caso& c : casos) {
            db::Query* q = d.*(c.consulta);
            ASSERT_TRUE(q && q->active()) << c.campo;
            q->setRecNo(c.linha);
            const QString valor = q->fieldByName(QString::fromLatin1(c.campo)).rawText();
            if (QLatin1String(c.campo) == QLatin1String("uf")) {
                EXPECT_EQ(valor, QString::fromLatin1(c.esperado));
            } else {
                EXPECT_EQ(valor.toDouble(), QString::fromLatin1(c.esperado).toDouble()) << c.campo;
            }
        }
        for (QFrame* f : d.dcgICMSST->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^coluna"))))
            colunasSt += f->isVisibleTo(d.dcgICMSST) ? 1 : 0;
    });
    EXPECT_EQ(colunasSt, 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Every figure of a state column stands on the line of its row caption in the ICMS/IPI summary,
// the state's name on the line of the "ICMS"/"IPI" headings, on every page and after resizing.
// Lets the window's deferred alignment run until no label moves any more (a loaded machine
// needs more than one pass of the event loop).
static void estabiliza(QWidget& janela)
{
    auto geometrias = [&janela] {
        QList<QRect> out;
        for (QLabel* l : janela.findChildren<QLabel*>())
            out << (l->isVisible() ? QRect(l->mapTo(&janela, QPoint(0, 0)), l->size()) : QRect());
        return out;
    };
    QList<QRect> antes = geometrias();
    QElapsedTimer relogio;
    relogio.start();
    int iguais = 0;
    while (iguais < 3 && relogio.elapsed() < 5000) {
        QTest::qWait(30);
        const QList<QRect> agora = geometrias();
        iguais = agora == antes ? iguais + 1 : 0;
        antes = agora;
    }
}

TEST_F(Calculo, StateColumnsStandOnTheLinesOfTheCaptions)
{
    periodo(9001, 4, QDate(2027, 1, 1), QDate(2027, 1, 31));
    sql(QStringLiteral("insert into tresk_fis.apuracao_icms_st (id_apuracao_icms, uf, valor_saida, valor_entrada, "
                       "codigo_receita_efd, data_vencimento_recolher) values "
                       "(9001, 'MS', 500, 200, '100099', date '2027-02-10'), (9001, 'PR', null, null, null, null); "
                       "insert into tresk_fis.apuracao_icms_st_item (id_apuracao_icms_st, id_apuracao_icms, "
                       "id_historico_icms, valor) select id_apuracao_icms_st, 9001, 24, 400 "
                       "from tresk_fis.apuracao_icms_st where id_apuracao_icms = 9001 and uf = 'MS'; "
                       "insert into tresk_fis.apuracao_difal (id_apuracao_icms, uf, origem, valor_saida_difal, "
                       "valor_entrada_difal, saldo_devedor, imposto_recolher) values "
                       "(9001, 'SP', 'D', 70, 10, 30, -80), (9001, 'SP', 'F', 5, 0, 5, 5); "
                       "insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms, valor, origem) "
                       "values (9001, 10, 12.5, 'U'); "
                       "insert into tresk_ven.parametros (codigo_empresa, gerar_contribuicao_fundeinfra) values (4, 1) "
                       "on conflict (codigo_empresa) do update set gerar_contribuicao_fundeinfra = 1"));
    struct Desfaz {
        ~Desfaz() { sql(QStringLiteral("delete from tresk_ven.parametros where codigo_empresa = 4")); }
    } desfaz;
    abreLista(4);
    using Grade = QWidget* TF_ApuracaoIcmsIPIDetalhe::*;
    struct Caso {
        Grade grade;
        const char* cabecalho; // the column's header
        const char* legenda;   // row caption of the summary
        const char* esperado;  // what stands on its line in that column
    } casos[] = {
        {&TF_ApuracaoIcmsIPIDetalhe::dcgICMSST, "MS", "   Por Saídas com Débito de Imposto", "500,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::dcgICMSST, "MS", "   Outros Débitos", "0,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::dcgICMSST, "MS", "   Total Débito do Imposto", "500,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::dcgICMSST, "MS", "   Por Entradas com  Crédito de Imposto", "200,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::dcgICMSST, "MS", "   Total Crédito do Imposto", "200,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::dcgICMSST, "MS", "   Saldo Devedor", "300,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::dcgICMSST, "MS", "   Deduções", "400,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::dcgICMSST, "MS", "   Imposto a Recolher", "-100,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::dcgICMSST, "MS", "   Código Receita", "100099"},
        {&TF_ApuracaoIcmsIPIDetalhe::dcgICMSST, "MS", "   Data Vencimento", "10/02/2027"},
        {&TF_ApuracaoIcmsIPIDetalhe::dcgICMSST, "MS", "   Saldo Credor a Transportar para o Período Seguinte", "0,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::dcgICMSST, "PR", "   Por Saídas com Débito de Imposto", "0,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::dcgICMSST, "PR", "   Deduções", "0,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::dcgICMSST, "PR", "   Data Vencimento", ""},
        {&TF_ApuracaoIcmsIPIDetalhe::DBCtrlGrid1, "SP", "   Por Saídas com Débito de Imposto", "70,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::DBCtrlGrid1, "SP", "   Total Débito do Imposto", "70,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::DBCtrlGrid1, "SP", "   Saldo Devedor", "0,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::DBCtrlGrid1, "SP", "   Imposto a Recolher", "0,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::DBCtrlGrid1, "SP", "   Saldo Credor a Transportar para o Período Seguinte", "80,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::grdFCP, "SP", "   Por Saídas com Débito de Imposto", "5,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::grdFCP, "SP", "   Imposto a Recolher", "5,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::DBCtrlGrid2, "0,00", "   Por Saídas com Débito de Imposto", "0,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::DBCtrlGrid2, "0,00", "   Deduções", "0,00"},
        {&TF_ApuracaoIcmsIPIDetalhe::DBCtrlGrid2, "0,00", "   Imposto a Recolher", "12,50"},
        {&TF_ApuracaoIcmsIPIDetalhe::DBCtrlGrid2, "0,00", "   Código Receita", "910"},
        {&TF_ApuracaoIcmsIPIDetalhe::DBCtrlGrid2, "0,00", "   Saldo Credor a Transportar para o Período Seguinte", "12,50"},
        {&TF_ApuracaoIcmsIPIDetalhe::DBCtrlGrid3, "0,00", "   Imposto a Recolher", ""},
        {&TF_ApuracaoIcmsIPIDetalhe::DBCtrlGrid3, "0,00", "   Código Receita", ""},
    };
    QStringList falhas;
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.setWindowState(Qt::WindowNoState);
        d.PageControl1->setCurrentWidget(d.TabSheet4);
        auto y = [&d](QWidget* w) { return w->mapTo(&d, QPoint(0, 0)).y(); };
        auto legenda = [&d](const QString& texto) -> QLabel* {
            for (QLabel* l : d.Panel12->findChildren<QLabel*>())
                if (l->text() == texto)
                    return l;
            return nullptr;
        };
        QLabel* icms = legenda(QStringLiteral("ICMS"));
        ASSERT_NE(icms, nullptr);
        // The visible labels of a column that stand on the line of w, links left out.
        auto naLinha = [&](QFrame* coluna, QWidget* w) {
            QList<QLabel*> out;
            for (QLabel* l : coluna->findChildren<QLabel*>())
                if (l->isVisibleTo(coluna) && l->text() != QStringLiteral("Detalhes") && !l->text().contains(u'<')
                    && y(l) == y(w) && l->height() == w->height())
                    out << l;
            return out;
        };
        auto coluna = [&](QWidget* grade, const QString& cabecalho) -> QFrame* {
            for (QFrame* f : grade->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^coluna"))))
                if (f->isVisibleTo(grade))
                    for (QLabel* l : naLinha(f, icms))
                        if (l->text() == cabecalho)
                            return f;
            return nullptr;
        };
        const QSize tamanhos[] = {{1240, 820}, {1600, 1000}, {1000, 700}};
        const Grade grades[] = {&TF_ApuracaoIcmsIPIDetalhe::dcgICMSST, &TF_ApuracaoIcmsIPIDetalhe::DBCtrlGrid1,
                                &TF_ApuracaoIcmsIPIDetalhe::grdFCP, &TF_ApuracaoIcmsIPIDetalhe::DBCtrlGrid2,
                                &TF_ApuracaoIcmsIPIDetalhe::DBCtrlGrid3};
        for (const QSize& tamanho : tamanhos) {
            d.resize(tamanho);
            for (Grade g : grades) {
                QWidget* grade = d.*g;
                QWidget* pagina = grade->parentWidget()->parentWidget();
                ASSERT_TRUE(d.cxPageControl1->isTabVisible(d.cxPageControl1->indexOf(pagina)))
                    << grade->objectName().toStdString();
                d.cxPageControl1->setCurrentWidget(pagina);
                estabiliza(d);
                const QString onde = QStringLiteral("%1 %2x%3: ")
                                         .arg(grade->objectName())
                                         .arg(tamanho.width())
                                         .arg(tamanho.height());
                EXPECT_TRUE(d.grab().save(QStringLiteral("/tmp/calcfix-%1-%2.png")
                                              .arg(grade->objectName())
                                              .arg(tamanho.width())));
                for (const Caso& c : casos) {
                    if (c.grade != g)
                        continue;
                    QFrame* f = coluna(grade, QString::fromUtf8(c.cabecalho));
                    QLabel* l = legenda(QString::fromUtf8(c.legenda));
                    if (!f || !l) {
                        falhas << onde + QString::fromUtf8(c.cabecalho) + u' ' + QString::fromUtf8(c.legenda)
                                      + QStringLiteral(": no column or caption");
                        continue;
                    }
                    QStringList textos;
                    for (QLabel* v : naLinha(f, l))
                        textos << v->text();
                    if (textos != QStringList{QString::fromUtf8(c.esperado)})
                        falhas << onde + QString::fromUtf8(c.cabecalho) + QString::fromUtf8(c.legenda) + QStringLiteral(": ")
                                      + textos.join(u'|');
                }
                // No figure of any column stands between two captions.
                for (QFrame* f : grade->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^coluna")))) {
                    if (!f->isVisibleTo(grade))
                        continue;
                    for (QLabel* v : f->findChildren<QLabel*>()) {
                        if (!v->isVisibleTo(f) || v->text().isEmpty())
                            continue;
                        bool achou = false;
                        for (QLabel* l : d.Panel12->findChildren<QLabel*>())
                            achou = achou || ((l->text().startsWith(QStringLiteral("   ")) || l == icms) && y(l) == y(v) && l->height() == v->height());
                        if (!achou)
                            falhas << onde + v->text() + QStringLiteral(" is off the lines");
                    }
                }
            }
        }
        // The payment editors stand centred on their captions, on the column of the current row;
        // a click on another column takes them along.
        d.cxPageControl1->setCurrentWidget(d.tbsICMSST);
        estabiliza(d);
        auto centro = [&d](QWidget* w) { return w->mapTo(&d, QPoint(0, w->height() / 2)).y(); };
        for (const char* estado : {"MS", "PR"}) {
            QFrame* f = coluna(d.dcgICMSST, QString::fromLatin1(estado));
            ASSERT_NE(f, nullptr) << estado;
            QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(f->width() / 2, 2));
            estabiliza(d);
            EXPECT_EQ(d.Q_ResumoIcmsST->fieldByName(QStringLiteral("uf")).asString(), QString::fromLatin1(estado));
            const std::pair<QWidget*, const char*> editores[] = {
                {d.rcbCodigoObrigacaoSt, "   Código Obrigação"},
                {d.dbeCodigoReceitaSt, "   Código Receita"},
                {d.ddeDataVencimentoST, "   Data Vencimento"},
            };
            for (const auto& [editor, texto] : editores) {
                QLabel* l = legenda(QString::fromUtf8(texto));
                ASSERT_NE(l, nullptr) << texto;
                EXPECT_TRUE(editor->isVisible()) << texto;
                EXPECT_EQ(centro(editor), centro(l)) << estado << texto;
                const QRect dentro(f->mapTo(&d, QPoint(0, 0)), f->size());
                EXPECT_TRUE(dentro.contains(QRect(editor->mapTo(&d, QPoint(0, 0)), editor->size()))) << estado << texto;
            }
        }
        EXPECT_TRUE(d.grab().save(QStringLiteral("/tmp/calcfix-editores.png")));
    });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// What is typed per state is stored as soon as the column is posted; an emptied due date
// stores null.
TEST_F(Calculo, PaymentDataOfAStateIsStoredOnPost)
{
    periodo(9001, 4, QDate(2027, 1, 1), QDate(2027, 1, 31));
    sql(QStringLiteral("insert into tresk_fis.apuracao_icms_st (id_apuracao_icms, uf, valor_saida, "
                       "data_vencimento_recolher) values (9001, 'MS', 500, date '2027-02-10')"));
    abreLista(4);
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        db::Query& q = *d.Q_ResumoIcmsST;
        if (q.state() == db::DataSetState::Browse)
            q.edit();
        q[QStringLiteral("DATA_VENCIMENTO_RECOLHER")].clear();
        q[QStringLiteral("CODIGO_RECEITA_EFD")].setAsString(QStringLiteral("100099"));
        q[QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")].setAsString(QStringLiteral("2"));
        q.post();
    });
    EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', coalesce(data_vencimento_recolher::text, 'null'), "
                                    "codigo_receita_efd, id_tabela_obrigacao_icms) from tresk_fis.apuracao_icms_st "
                                    "where id_apuracao_icms = 9001")),
              QStringLiteral("null|100099|2"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// What the clerk types on the ICMS ST, DIFAL and FCP pages and has not posted yet (no move to
// another column) is stored by "Grava" too, for each of the three pages.
TEST_F(Calculo, PaymentEntriesOfEveryStatePageSurviveGrava)
{
    periodo(9001, 4, QDate(2027, 1, 1), QDate(2027, 1, 31));
    sql(QStringLiteral("insert into tresk_fis.apuracao_icms_st (id_apuracao_icms, uf, valor_saida) "
                       "values (9001, 'MS', 500); "
                       "insert into tresk_fis.apuracao_difal (id_apuracao_icms, uf, origem, saldo_devedor, "
                       "imposto_recolher) values (9001, 'SP', 'D', 50, 50), (9001, 'SP', 'F', 5, 5)"));
    abreLista(4);
    struct Caso {
        db::Query* TF_ApuracaoIcmsIPIDetalhe::*consulta;
        const char *obrigacao, *receita, *tabela, *filtro;
    } casos[] = {
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoIcmsST, "2", "100099", "apuracao_icms_st", "uf = 'MS'"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoDIFAL, "1000", "100102", "apuracao_difal", "origem = 'D'"},
        {&TF_ApuracaoIcmsIPIDetalhe::Q_ResumoFCP, "6", "100129", "apuracao_difal", "origem = 'F'"},
    };
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet4);
        for (const Caso& c : casos) {
            db::Query& q = *(d.*(c.consulta));
            ASSERT_FALSE(q.isEmpty()) << c.tabela;
            if (q.state() == db::DataSetState::Browse)
                q.edit();
            q[QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")].setAsString(QString::fromLatin1(c.obrigacao));
            q[QStringLiteral("CODIGO_RECEITA_EFD")].setAsString(QString::fromLatin1(c.receita));
            q[QStringLiteral("DATA_VENCIMENTO_RECOLHER")].setAsDate(QDate(2027, 2, 10));
        }
        d.B_Grava->click();
    });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro);
        EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', id_tabela_obrigacao_icms, codigo_receita_efd, "
                                        "data_vencimento_recolher) from tresk_fis.%1 "
                                        "where id_apuracao_icms = 9001 and %2")
                             .arg(QLatin1String(c.tabela), QLatin1String(c.filtro))),
                  QStringLiteral("%1|%2|2027-02-10").arg(QLatin1String(c.obrigacao), QLatin1String(c.receita)));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A demo month computed with "&Apurar": the summary's debits and credits are the ICMS of the
// month's exits and entries of the company group, the previous balance is December's credit
// carried forward; the IPI row is written from the summary and the period stamped.
TEST_F(Calculo, DemoMonthComputedWithApurar)
{
    periodoDoMes(9010, 1, QDate(2025, 1, 1), 0);
    abreLista(1);
    QString debitos, creditos, anterior, ipiSaida;
    altera(9010, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet4);
        d.btnApurar->click();
        debitos = resumo(d, "VALOR_IMPOSTO_ICMS_DEBITO");
        creditos = resumo(d, "VALOR_IMPOSTO_ICMS_CREDITO");
        anterior = resumo(d, "SALDO_CREDOR_ICMS");
        ipiSaida = resumo(d, "VALOR_IMPOSTO_IPI_DEBITO");
        EXPECT_EQ(d.btnReabrir->text(), QStringLiteral("Fechar"));
        EXPECT_TRUE(d.btnApurar->isEnabled());
    });
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const QString grupo = QStringLiteral(
        "select e.codigo_empresa from tresk_fis.empresa e, tresk_fis.empresa p where p.codigo_empresa = 1 "
        "and trim(e.cgc) = trim(p.cgc) and trim(e.inscricao_estadual) = trim(p.inscricao_estadual)");
    const double saidas =
        stored(QStringLiteral("select coalesce(sum(valor_icms), 0) from tresk_fis.v_nota_saida_icms where codigo_empresa in "
                              "(%1) and data_emissao >= date '2025-01-01' and data_emissao < date '2025-02-01' "
                              "and (coalesce(tributacao_monofasica, 0) = 0 or (cst_icms = 53 and indice_mistura > 0))")
                   .arg(grupo))
            .toDouble();
    const double entradas =
        stored(QStringLiteral("select coalesce(sum(valor_icms), 0) from tresk_fis.v_nota_entrada_icms where codigo_empresa "
                              "in (%1) and data_saida_entrada >= date '2025-01-01' and data_saida_entrada < date '2025-02-01'")
                   .arg(grupo))
            .toDouble();
    EXPECT_GT(saidas, 0);
    EXPECT_GT(entradas, 0);
    EXPECT_DOUBLE_EQ(debitos.toDouble(), saidas);
    EXPECT_DOUBLE_EQ(creditos.toDouble(), entradas);
    EXPECT_DOUBLE_EQ(anterior.toDouble(),
                     stored(QStringLiteral("select saldo_credor_transportar from tresk_fis.apuracao_icms "
                                           "where id_apuracao_icms = 1")).toDouble());
    // December's credits 2913.85 less its debits 2346.29 and reversed credits 438.76.
    EXPECT_DOUBLE_EQ(anterior.toDouble(), 128.80);
    EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', codigo_empresa, ano, mes, valor_saida, "
                                    "saldo_credor_periodo_anterior, usuario_apuracao is not null, data_apuracao) "
                                    "from tresk_fis.apuracao_ipi where id_apuracao_ipi = 9010")),
              QStringLiteral("1|2025|1|%1|333.73|t|%2 00:00:00")
                  .arg(QString::number(ipiSaida.toDouble(), 'f', 2), hoje.toString(Qt::ISODate)));
    EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', ano, mes, usuario_apuracao is not null, "
                                    "data_apuracao is not null) from tresk_fis.apuracao_icms where id_apuracao_icms = 9010")),
              QStringLiteral("2025|1|t|t"));
}

// The run calls the packages in order with the period's values; FUNDERSUL only from March 2019
// on; the FUNDEINFRA due date is the one on its page.
TEST_F(Calculo, StepOrderAndParameters)
{
    Registro registro;
    periodo(9020, 3, QDate(2019, 2, 28), QDate(2019, 2, 28));
    periodo(9021, 3, QDate(2019, 3, 1), QDate(2019, 3, 31));
    abreLista(3);
    // The window puts the start on day 1 of its month; without a FUNDEINFRA line the page shows
    // (and passes on) the due date the database computes.
    altera(9020, [&](TF_ApuracaoIcmsIPIDetalhe& d) { d.btnApurar->click(); });
    EXPECT_EQ(chamadas(), (QStringList{
                              QStringLiteral("apurar_feef(3,2019-02-01,2019-02-28,9020,0,1)"),
                              QStringLiteral("apurar_fundeinfra(3,2019-02-01,2019-02-28,9020,0,2019-03-10)"),
                              QStringLiteral("apurar_icms_st(9020)"),
                              QStringLiteral("apurar_difal(9020)"),
                              QStringLiteral("gerar_apuracao_icms(3,2019-02-01,2019-02-28,9020,0,1)"),
                          }));
    sql(QStringLiteral("truncate public.calc_chamadas"));
    altera(9021, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        auto* vencimento = static_cast<fiscal::TDBDateEdit*>(d.DBDateEdit2);
        vencimento->setText(QStringLiteral("20/04/2019"));
        d.btnApurar->click();
    });
    EXPECT_EQ(chamadas(), (QStringList{
                              QStringLiteral("apurar_feef(3,2019-03-01,2019-03-31,9021,0,1)"),
                              QStringLiteral("apurar_fundersul(3,2019-03-01,2019-03-31,9021,0,1)"),
                              QStringLiteral("apurar_fundeinfra(3,2019-03-01,2019-03-31,9021,0,2019-04-20)"),
                              QStringLiteral("apurar_icms_st(9021)"),
                              QStringLiteral("apurar_difal(9021)"),
                              QStringLiteral("gerar_apuracao_icms(3,2019-03-01,2019-03-31,9021,0,1)"),
                          }));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A package error in the ICMS ST step: what the steps before it committed stays (FEEF,
// FUNDERSUL, FUNDEINFRA, the IPI row); no ST, DIFAL or ICMS results of the run.
TEST_F(Calculo, FailingStStepKeepsTheEarlierSteps)
{
    Registro::falha.insert(QStringLiteral("apurar_icms_st"), QStringLiteral("raise exception 'ST indisponível';"));
    Registro registro;
    Registro::falha.clear();
    periodoDoMes(9030, 1, QDate(2025, 1, 1), 0);
    abreLista(1);
    altera(9030, [&](TF_ApuracaoIcmsIPIDetalhe& d) { d.btnApurar->click(); });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("ST indisponível"))) << errors.first().toStdString();
    EXPECT_EQ(chamadas(), (QStringList{
                              QStringLiteral("apurar_feef(1,2025-01-01,2025-01-31,9030,0,1)"),
                              QStringLiteral("apurar_fundersul(1,2025-01-01,2025-01-31,9030,0,1)"),
                              QStringLiteral("apurar_fundeinfra(1,2025-01-01,2025-01-31,9030,0,2025-02-10)"),
                          }));
    // The log rows went in with each step's transaction: the three fund steps were committed.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_ipi where id_apuracao_ipi = 9030")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_st where id_apuracao_icms = 9030")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_difal where id_apuracao_icms = 9030")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_item where id_apuracao_icms = 9030 "
                                   "and automatico = 1 and origem is null")),
              0);
    EXPECT_EQ(stored(QStringLiteral("select usuario_apuracao is not null from tresk_fis.apuracao_icms "
                                    "where id_apuracao_icms = 9030")),
              QStringLiteral("true"));
}

// A closed period is not computed again.
TEST_F(Calculo, ClosedPeriodRefusesApurar)
{
    periodo(9040, 3, QDate(2027, 1, 1), QDate(2027, 1, 31));
    sql(QStringLiteral("update tresk_fis.apuracao_icms set usuario_fechamento = 'FISCAL', data_fechamento = "
                       "localtimestamp(0), data_apuracao = localtimestamp(0) where id_apuracao_icms = 9040"));
    abreLista(3);
    bool habilitado = true;
    altera(9040, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        habilitado = d.btnApurar->isEnabled();
        fiscal::guarded(&d, [&] { d.btnApurarClick(); });
    });
    EXPECT_FALSE(habilitado);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral(
                               "Atenção! Para Apurar o ICMS é necessario reabrir a Apuração! Por favor, verifique! ")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_ipi where id_apuracao_ipi = 9040")), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Closing in date order; never-computed periods and missing payment data are refused;
// reopening in reverse order.
TEST_F(Calculo, ClosingAndReopeningInDateOrder)
{
    periodo(9040, 3, QDate(2027, 1, 1), QDate(2027, 1, 31));
    periodo(9041, 3, QDate(2027, 2, 1), QDate(2027, 2, 28));
    apurado(9040);
    abreLista(3);
    altera(9041, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        fecharOuReabrir(d);
        EXPECT_EQ(errors, QStringList{QStringLiteral("Operação não permitida! Existem períodos anteriores em aberto.")});
    });
    altera(9040, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        fecharOuReabrir(d);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(d.btnReabrir->text(), QStringLiteral("Reabrir"));
        EXPECT_FALSE(d.btnApurar->isEnabled());
    });
    EXPECT_EQ(fechamento(9040), QStringLiteral("FISCAL|t"));
    // February was never computed, and January closed after that.
    fechaDepoisDeApurarDeNovo(9041);
    EXPECT_EQ(fechamento(9041), QStringLiteral("FISCAL|t"));
    altera(9040, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        fecharOuReabrir(d);
        EXPECT_EQ(errors, QStringList{QStringLiteral(
                              "Operação não permitida! Existem períodos de apuração posterior ao atual já fechados.")});
    });
    altera(9041, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        fecharOuReabrir(d);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(d.btnReabrir->text(), QStringLiteral("Fechar"));
        EXPECT_TRUE(d.btnApurar->isEnabled());
    });
    EXPECT_EQ(fechamento(9041), QStringLiteral("f"));
    altera(9040, [&](TF_ApuracaoIcmsIPIDetalhe& d) { fecharOuReabrir(d); });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(fechamento(9040), QStringLiteral("f"));
}

// A month opened late, after a later one was closed: January may not close while March is
// closed (March took January's balance as it then was). Reopening March lets January close,
// and March then closes only once computed again.
TEST_F(Calculo, AnEarlierMonthDoesNotCloseAfterALaterOne)
{
    periodo(9042, 3, QDate(2027, 3, 1), QDate(2027, 3, 31));
    sql(QStringLiteral("update tresk_fis.apuracao_icms set usuario_apuracao = 'FISCAL', data_apuracao = "
                       "localtimestamp(0) - interval '1 hour' where id_apuracao_icms = 9042"));
    abreLista(3);
    altera(9042, [&](TF_ApuracaoIcmsIPIDetalhe& d) { fecharOuReabrir(d); });
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(fechamento(9042), QStringLiteral("FISCAL|t"));

    periodo(9040, 3, QDate(2027, 1, 1), QDate(2027, 1, 31));
    apurado(9040);
    abreLista(3);
    altera(9040, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        fecharOuReabrir(d);
        EXPECT_EQ(errors, QStringList{QStringLiteral(
                              "Operação não permitida! Existem períodos de apuração posterior ao atual já fechados.")});
        EXPECT_EQ(d.btnReabrir->text(), QStringLiteral("Fechar"));
    });
    EXPECT_EQ(fechamento(9040), QStringLiteral("f"));

    altera(9042, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        fecharOuReabrir(d);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(d.btnReabrir->text(), QStringLiteral("Fechar"));
    });
    altera(9040, [&](TF_ApuracaoIcmsIPIDetalhe& d) { fecharOuReabrir(d); });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(fechamento(9040), QStringLiteral("FISCAL|t"));
    abreLista(3); // the list read again: March as the reopening left it
    fechaDepoisDeApurarDeNovo(9042);
    EXPECT_EQ(fechamento(9042), QStringLiteral("FISCAL|t"));
}

// With tax to pay, the obligation, the revenue code (blanks are missing) and the due date are
// required, for the own ICMS and for every state with an amount to pay.
TEST_F(Calculo, ClosingNeedsThePaymentData)
{
    periodo(9040, 4, QDate(2027, 1, 1), QDate(2027, 1, 31));
    apurado(9040);
    ajusteIcms(9040, 40, "1000");
    sql(QStringLiteral("insert into tresk_fis.apuracao_difal (id_apuracao_icms, uf, origem, saldo_devedor, "
                       "imposto_recolher, id_tabela_obrigacao_icms, data_vencimento_recolher) values "
                       "(9040, 'RJ', 'D', 0, 0, null, null), (9040, 'SP', 'D', 50, 50, 2, date '2027-02-09')"));
    abreLista(4);
    struct Passo {
        const char* campo;
        QVariant valor;
        QString erro;
    } passos[] = {
        {nullptr, {}, QStringLiteral("Operação não permitida! Por favor informe o Código Obrigação para o ICMS Próprio.")},
        {"ID_TABELA_OBRIGACAO_ICMS", 2,
         QStringLiteral("Operação não permitida! Por favor informe o Código Receita para o ICMS Próprio.")},
        {"CODIGO_RECEITA_EFD", QStringLiteral("   "),
         QStringLiteral("Operação não permitida! Por favor informe o Código Receita para o ICMS Próprio.")},
        {"CODIGO_RECEITA_EFD", QStringLiteral("046-2"),
         QStringLiteral("Operação não permitida! Por favor informe a Data do Vencimento do recolhimento para o ICMS "
                        "Próprio.")},
        {"DATA_VENCIMENTO_RECOLHER", QDate(2027, 2, 20),
         QStringLiteral("Operação não permitida! Por favor informe o Código Receita para o DIFAL (SP).")},
    };
    altera(9040, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet4);
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.erro.toStdString());
            if (p.campo)
                lista->MainTable->fieldByName(QString::fromLatin1(p.campo)).setValue(p.valor);
            fecharOuReabrir(d);
            EXPECT_EQ(errors, QStringList{p.erro});
        }
        // The state's revenue code typed: now it closes.
        db::Query& difal = *d.Q_ResumoDIFAL;
        ASSERT_TRUE(difal.locate(QStringLiteral("UF"), QStringLiteral("SP")));
        if (difal.state() == db::DataSetState::Browse)
            difal.edit();
        difal[QStringLiteral("CODIGO_RECEITA_EFD")].setAsString(QStringLiteral("100102"));
        fecharOuReabrir(d);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    });
    EXPECT_EQ(fechamento(9040), QStringLiteral("FISCAL|t"));
    // Closing copied the summary into the period and its totals into the DIFAL row.
    EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', total_debito, imposto_recolher, ano, mes) "
                                    "from tresk_fis.apuracao_icms where id_apuracao_icms = 9040")),
              QStringLiteral("1000.00|1000.00|2027|1"));
    EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', codigo_receita_efd, imposto_recolher, saldo_devedor) "
                                    "from tresk_fis.apuracao_difal where id_apuracao_icms = 9040 and uf = 'SP'")),
              QStringLiteral("100102|50.00|50.00"));
}

// Closing stamps every partial period (and its IPI row) with the period's user and date;
// reopening clears them all. A period of 2011 is never reopened.
TEST_F(Calculo, ClosingReachesThePartialPeriods)
{
    periodo(9050, 3, QDate(2027, 1, 1), QDate(2027, 1, 31));
    periodo(9051, 3, QDate(2027, 1, 1), QDate(2027, 1, 15));
    periodo(9052, 3, QDate(2027, 1, 16), QDate(2027, 1, 31));
    vincula(9051, 9050);
    vincula(9052, 9050);
    apurado(9050);
    linhaIpi(9051, 3);
    linhaIpi(9052, 3);
    abreLista(3);
    const QString estampas = QStringLiteral(
        "select string_agg(concat_ws('|', a.id_apuracao_icms, a.usuario_fechamento, a.data_fechamento = p.data_fechamento, "
        "i.usuario_fechamento, i.data_fechamento = p.data_fechamento), ';' order by a.id_apuracao_icms) "
        "from tresk_fis.apuracao_icms a left join tresk_fis.apuracao_ipi i on i.id_apuracao_ipi = a.id_apuracao_icms, "
        "tresk_fis.apuracao_icms p where p.id_apuracao_icms = 9050 and a.id_apuracao_icms in (9050, 9051, 9052)");
    altera(9050, [&](TF_ApuracaoIcmsIPIDetalhe& d) { fecharOuReabrir(d); });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(stored(estampas),
              QStringLiteral("9050|FISCAL|t|FISCAL|t;9051|FISCAL|t|FISCAL|t;9052|FISCAL|t|FISCAL|t"));
    altera(9050, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        fecharOuReabrir(d);
        d.B_Grava->click();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(stored(estampas), QStringLiteral("9050;9051;9052"));

    periodo(9060, 3, QDate(2011, 5, 1), QDate(2011, 5, 31));
    sql(QStringLiteral("update tresk_fis.apuracao_icms set usuario_fechamento = 'FISCAL', data_fechamento = "
                       "timestamp '2011-06-10 10:00:00' where id_apuracao_icms = 9060"));
    delete lista.data();
    abreLista(3);
    altera(9060, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        fecharOuReabrir(d);
        EXPECT_EQ(errors, QStringList{QStringLiteral(
                              "Operação não permitida! Só é possível reabrir a apuração apartir do ano de 2012.")});
    });
    EXPECT_EQ(fechamento(9060), QStringLiteral("FISCAL|t"));
}

// Reopening commits at once: however the clerk answers the save question on leaving, the list
// and the window show the month open, offering "Fechar" and "Apurar".
TEST_F(Calculo, ReopenedAndLeftShowsTheMonthOpen)
{
    for (dialogs::Button resposta : {dialogs::No, dialogs::Yes}) {
        SCOPED_TRACE(resposta == dialogs::No ? "Não" : "Sim");
        periodo(9040, 3, QDate(2027, 1, 1), QDate(2027, 1, 31));
        sql(QStringLiteral("update tresk_fis.apuracao_icms set usuario_apuracao = 'FISCAL', usuario_fechamento = 'FISCAL', "
                           "data_apuracao = localtimestamp(0) - interval '2 hours', "
                           "data_fechamento = localtimestamp(0) - interval '1 hour' where id_apuracao_icms = 9040"));
        abreLista(3);
        selecionaPeriodo(9040);
        rec.shown.clear();
        quandoModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_ApuracaoIcmsIPIDetalhe*>(w);
            ASSERT_NE(d, nullptr);
            QApplication::setActiveWindow(d);
            d->PageControl1->setCurrentWidget(d->TabSheet4);
            fecharOuReabrir(*d);
            rec.answers = {resposta};
            d->B_Sair->click();
        });
        lista->B_Altera->click();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
        EXPECT_EQ(fechamento(9040), QStringLiteral("f"));
        EXPECT_TRUE((*lista->MainTable)[QStringLiteral("DATA_FECHAMENTO")].isNull());
        EXPECT_TRUE((*lista->MainTable)[QStringLiteral("USUARIO_FECHAMENTO")].isNull());
        altera(9040, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            EXPECT_EQ(d.btnReabrir->text(), QStringLiteral("Fechar"));
            EXPECT_TRUE(d.btnApurar->isEnabled());
        });
        delete lista.data();
        sql(QStringLiteral("delete from tresk_fis.apuracao_ipi where id_apuracao_ipi = 9040; "
                           "delete from tresk_fis.apuracao_icms where id_apuracao_icms = 9040"));
    }
}

// A month whose previous month has no period, while the company has an earlier one, carries no
// balance: computing it warns and names the missing month; closing it asks, and "Não" leaves it
// open. With that month present, or with no earlier period at all (the company's first month),
// nothing is said.
TEST_F(Calculo, ASkippedMonthIsNamedWhenComputingAndAskedWhenClosing)
{
    const QString texto = QStringLiteral("Atenção! A empresa não possui apuração do mês 03/2027, anterior a este "
                                         "período: o Saldo Credor do Período Anterior será 0,00.");
    const QString aviso = texto + QStringLiteral(" Por favor, verifique!");
    const QString pergunta = texto + QStringLiteral(" Deseja fechar o período mesmo assim?");
    struct Caso {
        const char* nome;
        int empresa;
        QDate inicio;
        bool marco; // a closed March 2027 of the company
        bool fecha;
        dialogs::Button resposta;
        QStringList avisos;
        bool fechada;
    } casos[] = {
        {"April with March missing, closed", 3, QDate(2027, 4, 1), false, true, dialogs::Yes, {aviso, pergunta}, true},
        {"April with March missing, left open", 3, QDate(2027, 4, 1), false, true, dialogs::No, {aviso, pergunta}, false},
        {"April after March", 3, QDate(2027, 4, 1), true, true, dialogs::No, {}, true},
        {"the company's first month", 1, QDate(2024, 10, 1), false, false, dialogs::No, {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // February closed (its balance is the one a missing March would carry on).
        periodo(9070, c.empresa, QDate(2027, 2, 1), QDate(2027, 2, 28));
        if (c.marco)
            periodo(9071, c.empresa, QDate(2027, 3, 1), QDate(2027, 3, 31));
        sql(QStringLiteral("update tresk_fis.apuracao_icms set usuario_apuracao = 'FISCAL', usuario_fechamento = 'FISCAL', "
                           "data_apuracao = localtimestamp(0) - interval '2 hours', "
                           "data_fechamento = localtimestamp(0) - interval '1 hour' where id_apuracao_icms in (9070, 9071)"));
        if (c.empresa == 1)
            sql(QStringLiteral("delete from tresk_fis.apuracao_icms where id_apuracao_icms in (9070, 9071)"));
        periodo(9072, c.empresa, c.inicio, c.inicio.addMonths(1).addDays(-1));
        abreLista(c.empresa);
        rec.shown.clear();
        QString legenda;
        altera(9072, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            d.PageControl1->setCurrentWidget(d.TabSheet4);
            d.btnApurar->click();
            if (c.fecha) {
                rec.answers = {c.resposta};
                fecharOuReabrir(d);
                legenda = d.btnReabrir->text();
            }
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(rec.texts().filter(QStringLiteral("Saldo Credor do Período Anterior")), c.avisos);
        if (c.fecha) {
            EXPECT_EQ(legenda, c.fechada ? QStringLiteral("Reabrir") : QStringLiteral("Fechar"));
            EXPECT_EQ(fechamento(9072), c.fechada ? QStringLiteral("FISCAL|t") : QStringLiteral("f"));
        }
        delete lista.data();
        sql(QStringLiteral("delete from tresk_fis.apuracao_icms_st where id_apuracao_icms >= 9070; "
                           "delete from tresk_fis.apuracao_difal where id_apuracao_icms >= 9070; "
                           "delete from tresk_fis.apuracao_ipi where id_apuracao_ipi >= 9070; "
                           "delete from tresk_fis.apuracao_icms_item where id_apuracao_icms >= 9070; "
                           "delete from tresk_fis.apuracao_icms where id_apuracao_icms >= 9070"));
    }
}

// A line of 50 added through "Outros Débitos - ICMS" changes the summary at once; a state link
// opens the lines of the column clicked.
TEST_F(Calculo, DetailLinksOpenTheLinesAndReadTheSummaryAgain)
{
    periodo(9001, 4, QDate(2027, 1, 1), QDate(2027, 1, 31));
    ajusteIcms(9001, 40, "100");
    sql(QStringLiteral("insert into tresk_fis.apuracao_icms_st (id_apuracao_icms, uf, valor_saida) values "
                       "(9001, 'MS', 10), (9001, 'PR', 20)"));
    abreLista(4);
    struct Aberta {
        QString tipo, detalhe;
        int empresa = 0, id = 0, parcial = -1;
    };
    std::vector<Aberta> abertas;
    auto registra = [&](std::function<void()> antesDeFechar = {}) {
        quandoModal([&abertas, antesDeFechar](QWidget* w) {
            auto* h = qobject_cast<fiscal::TF_ApuracaoICMSCadHistorico*>(w);
            ASSERT_NE(h, nullptr) << w->objectName().toStdString();
            abertas.push_back({h->vTipo, h->vDetalhe, h->vCodigoEmpresa, h->vIdApuracao, h->vParcial});
            if (antesDeFechar)
                antesDeFechar();
        });
    };
    QString antes, depois, totalAntes, totalDepois, segundoSt, apurado;
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet4);
        antes = resumo(d, "OUTROS_DEBITOS_ICMS");
        totalAntes = resumo(d, "IMPOSTO_RECOLHER_ICMS");
        // The line is typed into the entry window that the list's "Novo" opens.
        registra([] {
            auto* lista = qobject_cast<fiscal::TF_ApuracaoICMSCadHistorico*>(QApplication::activeModalWidget());
            ASSERT_NE(lista, nullptr);
            bool entrou = false;
            quandoModal([&entrou](QWidget* w) {
                auto* e = qobject_cast<fiscal::TF_ApuracaoICMSInserirCadHistorico*>(w);
                ASSERT_NE(e, nullptr) << w->objectName().toStdString();
                entrou = true;
                QApplication::setActiveWindow(e);
                digita(e->edt_Codigo, QStringLiteral("40"), e->edt_Valor);
                digita(e->edt_Valor, QStringLiteral("50"), e->edtCodAjuste);
                digita(e->edtCodAjuste, QStringLiteral("SP000207"), e->edt_Codigo);
                e->B_Grava->click();
            });
            lista->B_Novo->click();
            EXPECT_TRUE(entrou);
        });
        d.linksDetalhes.value(QStringLiteral("Label15"))->linkActivated(QString());
        depois = resumo(d, "OUTROS_DEBITOS_ICMS");
        totalDepois = resumo(d, "IMPOSTO_RECOLHER_ICMS");
        registra();
        d.linksDetalhes.value(QStringLiteral("Label20"))->linkActivated(QString());
        // The second state column's link.
        d.Q_ResumoIcmsST->setRecNo(2);
        segundoSt = d.Q_ResumoIcmsST->fieldByName(QStringLiteral("id_apuracao_icms_st")).asString();
        d.Q_ResumoIcmsST->first();
        registra();
        QList<QLabel*> links;
        for (QLabel* l : d.dcgICMSST->findChildren<QLabel*>(QStringLiteral("lblDetalheDebitosST")))
            if (l->isVisibleTo(d.dcgICMSST))
                links << l;
        QLabel* link = links.value(1);
        ASSERT_NE(link, nullptr);
        link->linkActivated(QString());
        // A new computation keeps the line in its group.
        d.btnApurar->click();
        apurado = resumo(d, "OUTROS_DEBITOS_ICMS");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(antes.toDouble() + 50, depois.toDouble());
    EXPECT_EQ(totalAntes.toDouble() + 50, totalDepois.toDouble());
    EXPECT_EQ(apurado.toDouble(), antes.toDouble() + 50);
    EXPECT_EQ(stored(QStringLiteral("select string_agg(valor::text || ' ' || origem, ',' order by valor) from "
                                    "tresk_fis.apuracao_icms_item where id_apuracao_icms = 9001 and id_historico_icms = 40")),
              QStringLiteral("50.00 M,100.00 M"));
    ASSERT_EQ(abertas.size(), 3u);
    EXPECT_EQ(abertas[0].tipo, QStringLiteral("ICMS"));
    EXPECT_EQ(abertas[0].detalhe, QStringLiteral("Outros Débitos - ICMS"));
    EXPECT_EQ(abertas[0].empresa, 4);
    EXPECT_EQ(abertas[0].id, 9001);
    EXPECT_EQ(abertas[0].parcial, 0);
    EXPECT_EQ(abertas[1].tipo, QStringLiteral("IPI"));
    EXPECT_EQ(abertas[1].detalhe, QStringLiteral("Outros Créditos - ICMS IPI"));
    EXPECT_EQ(abertas[2].tipo, QStringLiteral("ST"));
    EXPECT_EQ(abertas[2].detalhe, QStringLiteral("Outros Débitos - ICMS ST"));
    EXPECT_EQ(QString::number(abertas[2].id), segundoSt);
}

} // namespace

namespace {

// A closed period's summaries are disabled, but a click on their "Detalhes" still opens the lines
// behind the figure; the list then refuses every change of the closed period.
TEST_F(Calculo, DetailLinksOfAClosedPeriodOpenTheLinesReadOnly)
{
    periodo(9001, 4, QDate(2027, 1, 1), QDate(2027, 1, 31));
    ajusteIcms(9001, 40, "100");
    sql(QStringLiteral("insert into tresk_fis.apuracao_difal (id_apuracao_icms, uf, origem, valor_saida_difal, "
                       "imposto_recolher) values (9001, 'RJ', 'D', 12, 12); "
                       "update tresk_fis.apuracao_icms set data_apuracao = timestamp '2027-02-08 10:00', "
                       "usuario_fechamento = 'FISCAL', data_fechamento = timestamp '2027-02-10 09:15' "
                       "where id_apuracao_icms = 9001"));
    abreLista(4);
    struct Aberta {
        QString tipo, detalhe;
        int id = 0;
    };
    std::vector<Aberta> abertas;
    auto registra = [&] {
        quandoModal([&abertas](QWidget* w) {
            auto* h = qobject_cast<fiscal::TF_ApuracaoICMSCadHistorico*>(w);
            ASSERT_NE(h, nullptr) << w->objectName().toStdString();
            abertas.push_back({h->vTipo, h->vDetalhe, h->vIdApuracao});
            h->B_Novo->click();
        });
    };
    auto clica = [](QLabel* l) {
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(l->isEnabled()); // its panel is locked
        QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(l->fontMetrics().horizontalAdvance(QStringLiteral("De")), l->height() / 2));
    };
    QString difal;
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet4);
        QApplication::processEvents();
        registra();
        clica(d.linksDetalhes.value(QStringLiteral("Label16")));
        // A state link, on the column of the period's only DIFAL state.
        d.cxPageControl1->setCurrentWidget(d.tbsDIFAL);
        QTest::qWait(50);
        QLabel* estado = nullptr;
        for (QLabel* l : d.findChildren<QLabel*>(QStringLiteral("lblDetalheDebitoDIFAL")))
            if (l->isVisibleTo(d.window()))
                estado = l;
        difal = d.Q_ResumoDIFAL->fieldByName(QStringLiteral("id_apuracao_difal")).asString();
        registra();
        clica(estado);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(abertas.size(), 2u);
    EXPECT_EQ(abertas[0].tipo, QStringLiteral("ICMS"));
    EXPECT_EQ(abertas[0].detalhe, QStringLiteral("Estorno de Créditos - ICMS"));
    EXPECT_EQ(abertas[0].id, 9001);
    EXPECT_EQ(abertas[1].tipo, QStringLiteral("DIFAL"));
    EXPECT_EQ(QString::number(abertas[1].id), difal);
    EXPECT_EQ(rec.texts(), (QStringList{QStringLiteral("Apuração já está fechada."),
                                        QStringLiteral("Apuração já está fechada.")}));
}

} // namespace
