// Two clerks on one period: this module's window, and another session that reopens, computes and
// closes the month (as the other clerk's window leaves the row) between this window's reading
// and its action.
#include "../windows/WindowsFixture.h"

#include <QPushButton>

namespace {

using fiscal::TF_ApuracaoIcmsIPIDetalhe;
using janelastest::Janelas;

constexpr int kPeriodo = 9001;

QString recusa(const char* motivo)
{
    return QStringLiteral("Atenção! A apuração deste período foi %1 por outro usuário. A tela foi atualizada com o "
                          "período como está gravado. Por favor, verifique e tente novamente.")
        .arg(QString::fromUtf8(motivo));
}

class DuasSessoes : public Janelas {
protected:
    void TearDown() override
    {
        if (host)
            fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.apuracao_icms where id_apuracao_icms >= 9000"));
        Janelas::TearDown();
    }
    // January 2026 of company 4 (no documents), computed an hour ago; closed half an hour ago.
    void mes(bool fechado)
    {
        periodoDoMes(kPeriodo, 4, QDate(2026, 1, 1));
        fiscaltest::adminExec(
            QStringLiteral("update tresk_fis.apuracao_icms set usuario_apuracao = 'FISCAL', "
                           "data_apuracao = localtimestamp(0) - interval '1 hour', imposto_recolher = 0 %1 "
                           "where id_apuracao_icms = %2")
                .arg(fechado ? QStringLiteral(", usuario_fechamento = 'FISCAL', "
                                              "data_fechamento = localtimestamp(0) - interval '30 minutes'")
                             : QString())
                .arg(kPeriodo));
    }
    // The other clerk's work, committed by another session.
    static void outraSessao(const char* sets)
    {
        if (*sets)
            fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms set %1 where id_apuracao_icms = %2")
                                      .arg(QString::fromUtf8(sets))
                                      .arg(kPeriodo));
    }
    QString guardado()
    {
        return stored(QStringLiteral("select concat_ws('|', coalesce(usuario_fechamento, '-'), usuario_apuracao, "
                                     "imposto_recolher, coalesce(nome_contador, '-')) from tresk_fis.apuracao_icms "
                                     "where id_apuracao_icms = %1")
                          .arg(kPeriodo));
    }
};

constexpr const char* kFecha = "usuario_fechamento = 'CLERK1', data_fechamento = localtimestamp(0), "
                               "imposto_recolher = 728.77";
constexpr const char* kReabre = "usuario_fechamento = null, data_fechamento = null";
constexpr const char* kApura = "usuario_apuracao = 'CLERK1', data_apuracao = localtimestamp(0)";
constexpr const char* kApuraEFecha = "usuario_apuracao = 'CLERK1', data_apuracao = localtimestamp(0), "
                                     "usuario_fechamento = 'CLERK1', data_fechamento = localtimestamp(0), "
                                     "imposto_recolher = 728.77";

// Each order of reopen, compute and close between the two: the row is left as the last clerk to
// act wrote it, or the action is refused with the reason, nothing of it written, and the window
// shows the period as stored (its closing user, its button).
TEST_F(DuasSessoes, EachOrderLeavesTheLastClerksRowOrRefusesWithTheReason)
{
    enum Acao { Apurar, FecharOuReabrir };
    struct Caso {
        const char* nome;
        bool fechado;        // as the window reads it
        const char* outra;   // what the other session did since
        Acao acao;
        const char* motivo;  // the refusal's reason, empty: none
        const char* depois;  // the row afterwards: closing user | computing user | to pay | accountant
        const char* botao;   // the close/reopen button afterwards
    };
    const Caso casos[] = {
        {"closed there, computed here", false, kFecha, Apurar, "fechada", "CLERK1|FISCAL|728.77|ANA PAULA CONTADORA",
         "Reabrir"},
        {"closed there, closed here", false, kFecha, FecharOuReabrir, "fechada",
         "CLERK1|FISCAL|728.77|ANA PAULA CONTADORA", "Reabrir"},
        {"computed there, closed here", false, kApura, FecharOuReabrir, "alterada",
         "-|CLERK1|0.00|ANA PAULA CONTADORA", "Fechar"},
        {"reopened there, reopened here", true, kReabre, FecharOuReabrir, "reaberta",
         "-|FISCAL|0.00|ANA PAULA CONTADORA", "Fechar"},
        {"reopened, computed and closed there, reopened here", true, kApuraEFecha, FecharOuReabrir, "alterada",
         "CLERK1|CLERK1|728.77|ANA PAULA CONTADORA", "Reabrir"},
        {"nobody there, closed here", false, "", FecharOuReabrir, "", "FISCAL|FISCAL|0.00|ANA PAULA CONTADORA",
         "Reabrir"},
        {"nobody there, reopened here", true, "", FecharOuReabrir, "", "-|FISCAL|0.00|ANA PAULA CONTADORA", "Fechar"},
        {"accountant changed there, closed here", false, "nome_contador = 'BRUNO CONTADOR'", FecharOuReabrir, "",
         "FISCAL|FISCAL|0.00|BRUNO CONTADOR", "Reabrir"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        mes(c.fechado);
        abreLista(4);
        errors.clear();
        altera(kPeriodo, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            EXPECT_EQ(d.btnReabrir->text(), c.fechado ? QStringLiteral("Reabrir") : QStringLiteral("Fechar"));
            outraSessao(c.outra);
            (c.acao == Apurar ? d.btnApurar : d.btnReabrir)->click();
            EXPECT_EQ(errors, *c.motivo ? QStringList{recusa(c.motivo)} : QStringList());
            EXPECT_EQ(guardado(), QString::fromUtf8(c.depois));
            EXPECT_EQ(d.btnReabrir->text(), QString::fromUtf8(c.botao));
            const QString fechadoPor = QString::fromUtf8(c.depois).section(u'|', 0, 0);
            EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("USUARIO_FECHAMENTO")).asString(),
                      fechadoPor == QLatin1String("-") ? QString() : fechadoPor);
        });
        delete lista.data();
    }
}

// Refused once and shown the period as stored, the clerk acts again on what the database holds.
TEST_F(DuasSessoes, AfterTheRefusalTheSecondClickActsOnTheStoredPeriod)
{
    mes(false);
    abreLista(4);
    altera(kPeriodo, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        outraSessao(kApura);
        d.btnReabrir->click();
        EXPECT_EQ(errors, QStringList{recusa("alterada")});
        errors.clear();
        d.btnReabrir->click();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(guardado(), QStringLiteral("FISCAL|CLERK1|0.00|ANA PAULA CONTADORA"));
    });
}

// A field the clerk typed over a change another session made to it: nothing is written, the
// clerk is told and sees the stored value; a field the other session left alone is written beside
// the other's change.
TEST_F(DuasSessoes, ASaveOverAnotherSessionsChangeWritesNothing)
{
    struct Caso {
        const char* nome;
        const char* outra;
        bool noContador; // the clerk types the accountant (else the CRC)
        bool conflito;
        const char* depois; // accountant | CRC
    };
    const Caso casos[] = {
        {"same field", "nome_contador = 'BRUNO CONTADOR'", true, true, "BRUNO CONTADOR|1MS004321/O-2"},
        {"another field", "nome_contador = 'BRUNO CONTADOR'", false, false, "BRUNO CONTADOR|1SP000001/O-1"},
        {"nobody else", "", true, false, "CARLA CONTADORA|1MS004321/O-2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        mes(false);
        abreLista(4);
        errors.clear();
        altera(kPeriodo, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            outraSessao(c.outra);
            if (c.noContador)
                digita(d.DBEdit2, QStringLiteral("CARLA CONTADORA"), d.DBEdit4);
            else
                digita(d.DBEdit4, QStringLiteral("1SP000001/O-1"), d.DBEdit2);
            d.B_Grava->click();
            EXPECT_EQ(errors, c.conflito ? QStringList{QStringLiteral("O registro foi alterado por outro usuário ao "
                                                                      "mesmo tempo. Tente novamente.")}
                                         : QStringList());
            if (c.conflito) {
                EXPECT_EQ(d.DBEdit2->text(), QStringLiteral("BRUNO CONTADOR")); // as stored
                EXPECT_FALSE(lista->MainTable->updatesPending());
            }
        });
        EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', nome_contador, crc_contador) from "
                                        "tresk_fis.apuracao_icms where id_apuracao_icms = %1")
                             .arg(kPeriodo)),
                  QString::fromUtf8(c.depois));
        delete lista.data();
    }
}

// The payment data of a state (ICMS ST, DIFAL) typed over a change another session made to them:
// nothing is written, the clerk is told and sees the stored values; a field the other session
// left alone is written beside the other's change.
TEST_F(DuasSessoes, AStatesPaymentDataOverAnotherSessionsChangeWritesNothing)
{
    struct Caso {
        const char* nome;
        bool st;
        const char* outra;  // what the other session set on the state row
        bool naReceita;     // the clerk types the revenue code (else the due date)
        bool conflito;
        const char* depois; // revenue code | due date
    };
    const Caso casos[] = {
        {"ST, same field", true, "codigo_receita_efd = '100099'", true, true, "100099|2026-02-09"},
        {"ST, another field", true, "codigo_receita_efd = '100099'", false, false, "100099|2026-02-20"},
        {"ST, nobody else", true, "", true, false, "100102|2026-02-09"},
        {"DIFAL, same field", false, "codigo_receita_efd = '100099'", true, true, "100099|2026-02-09"},
        {"DIFAL, another field", false, "data_vencimento_recolher = date '2026-02-15'", true, false,
         "100102|2026-02-15"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        mes(false);
        const QString tabela = c.st ? QStringLiteral("apuracao_icms_st") : QStringLiteral("apuracao_difal");
        fiscaltest::adminExec(
            c.st ? QStringLiteral("insert into tresk_fis.apuracao_icms_st (id_apuracao_icms, uf, valor_saida, "
                                  "codigo_receita_efd, data_vencimento_recolher) values (%1, 'MS', 500, '100080', "
                                  "date '2026-02-09')")
                       .arg(kPeriodo)
                 : QStringLiteral("insert into tresk_fis.apuracao_difal (id_apuracao_icms, uf, origem, saldo_devedor, "
                                  "imposto_recolher, codigo_receita_efd, data_vencimento_recolher) values (%1, 'SP', "
                                  "'D', 50, 50, '100080', date '2026-02-09')")
                       .arg(kPeriodo));
        abreLista(4);
        errors.clear();
        altera(kPeriodo, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            d.PageControl1->setCurrentWidget(d.TabSheet4);
            db::Query& q = *(c.st ? d.Q_ResumoIcmsST : d.Q_ResumoDIFAL);
            ASSERT_FALSE(q.isEmpty());
            if (*c.outra)
                fiscaltest::adminExec(QStringLiteral("update tresk_fis.%1 set %2 where id_apuracao_icms = %3")
                                          .arg(tabela, QString::fromUtf8(c.outra))
                                          .arg(kPeriodo));
            if (q.state() == db::DataSetState::Browse)
                q.edit();
            if (c.naReceita)
                q[QStringLiteral("CODIGO_RECEITA_EFD")].setAsString(QStringLiteral("100102"));
            else
                q[QStringLiteral("DATA_VENCIMENTO_RECOLHER")].setAsDate(QDate(2026, 2, 20));
            d.B_Grava->click();
            EXPECT_EQ(errors, c.conflito ? QStringList{QStringLiteral("O registro foi alterado por outro usuário ao "
                                                                      "mesmo tempo. Tente novamente.")}
                                         : QStringList());
            if (c.conflito) {
                EXPECT_EQ(q[QStringLiteral("CODIGO_RECEITA_EFD")].asString(), QStringLiteral("100099")); // as stored
                EXPECT_FALSE(q.updatesPending());
            }
        });
        EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', codigo_receita_efd, data_vencimento_recolher) from "
                                        "tresk_fis.%1 where id_apuracao_icms = %2")
                             .arg(tabela)
                             .arg(kPeriodo)),
                  QString::fromUtf8(c.depois));
        delete lista.data();
    }
}

// The list shows the month open; another session closed it: the delete is refused as for a month
// the list shows closed, and the month stays.
TEST_F(DuasSessoes, AMonthClosedElsewhereIsNotDeleted)
{
    mes(false);
    abreLista(4);
    selecionaPeriodo(kPeriodo);
    outraSessao(kFecha);
    lista->B_Exclui->click();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Operação não permitida! %1 O Regsitro de Apuração está fechado.")
                                      .arg(QChar(13))});
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms where id_apuracao_icms = %1")
                        .arg(kPeriodo)),
              1);
}

} // namespace
