#include "WindowsFixture.h"

#include "grid/DbGrid.h"

#include <QTabWidget>
#include <QToolButton>

namespace {

using fiscal::TF_ApuracaoIcmsIPIDetalhe;
using janelastest::Janelas;

QStringList idsDaLista(db::Query& q)
{
    QStringList ids;
    for (q.first(); !q.eof(); q.next())
        ids << q[QStringLiteral("ID_APURACAO_ICMS")].asString();
    return ids;
}

QString dataBr(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
QDate primeiroDia(const QDate& d) { return QDate(d.year(), d.month(), 1); }
QDate ultimoDia(const QDate& d) { return primeiroDia(d).addMonths(1).addDays(-1); }

using Lista = Janelas;

TEST_F(Lista, ShowsTheGroupsMainPeriodsNewestFirst)
{
    periodo(9001, 1, QDate(2025, 1, 1), QDate(2025, 1, 31));
    periodo(9002, 1, QDate(2025, 2, 1), QDate(2025, 2, 28));
    periodo(9003, 1, QDate(2025, 2, 10), QDate(2025, 2, 15)); // a partial period of February
    vincula(9003, 9002);
    fiscal::TF_ApuracaoIcmsIPI& w = abreLista(1);

    EXPECT_EQ(w.windowTitle(), QStringLiteral("Apuração ICMS e IPI"));
    // Companies 1 and 2 share CNPJ and registration: one group, under the lower code.
    QStringList combo;
    for (int i = 0; i < w.cmbEmpresa->count(); ++i)
        combo << w.cmbEmpresa->itemText(i);
    EXPECT_EQ(combo,
              (QStringList{
                  QStringLiteral("(CNPJ: 27.486.319/0001-25, IE: 28.347.915-9) COMERCIAL PANTANEIRA DE ALIMENTOS LTDA"),
                  QStringLiteral("(CNPJ: 27.486.319/0002-06, IE: 28.519.604-9) COMERCIAL PANTANEIRA DE ALIMENTOS LTDA"),
                  QStringLiteral(
                      "(CNPJ: 41.932.805/0001-50, IE: 244.187.561.216) PAULISTA DISTRIBUIDORA DE ALIMENTOS LTDA")}));
    EXPECT_EQ(w.QryEmpresa->fieldByName(QStringLiteral("qtde_cgc")).asString(), QStringLiteral("2"));
    EXPECT_EQ(w.QryEmpresa->fieldByName(QStringLiteral("lista_empresa")).asString(), QStringLiteral("1,2"));

    EXPECT_EQ(idsDaLista(*w.MainTable), (QStringList{"9002", "9001", "1"}));
    grid::DbGrid* g = w.cxGrid1DBTableView1;
    QStringList titulos;
    for (const grid::Column& c : g->columns())
        titulos << c.caption;
    EXPECT_EQ(titulos, (QStringList{"Código", "Versão EFD", "Data Inicial", "Data Final", "Data Fechamento",
                                    "Usuário Fechamento"}));
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->cellText(0, 1), QStringLiteral("019"));
    EXPECT_EQ(g->cellText(2, 1), QStringLiteral("018"));
    EXPECT_EQ(g->cellText(2, 4), QStringLiteral("10/01/2025 09:15:00"));
    EXPECT_EQ(g->cellText(2, 5), QStringLiteral("FISCAL"));

    // Only new, change, delete and close.
    EXPECT_TRUE(w.B_Novo->isVisibleTo(&w) && w.B_Altera->isVisibleTo(&w) && w.B_Exclui->isVisibleTo(&w)
                && w.B_Sair->isVisibleTo(&w));
    EXPECT_FALSE(w.B_Localiza->isVisibleTo(&w) || w.B_Filtro->isVisibleTo(&w) || w.B_Print->isVisibleTo(&w));
    EXPECT_FALSE(w.Filtro1->isVisible() || w.Imprime1->isVisible());

    escolheEmpresa(4);
    EXPECT_EQ(idsDaLista(*w.MainTable), (QStringList{"3"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Lista, ChoosingTheSameCompanyAgainReloadsOnlyAnEmptyList)
{
    fiscal::TF_ApuracaoIcmsIPI& w = abreLista(1);
    int aberturas = 0;
    auto base = w.MainTable->afterOpen;
    w.MainTable->afterOpen = [&](db::Query& q) {
        ++aberturas;
        base(q);
    };
    escolheEmpresa(1);
    EXPECT_EQ(aberturas, 0);
    escolheEmpresa(3);
    EXPECT_EQ(aberturas, 1);
    // An empty list has no company on its row: choosing the company again reloads it.
    fiscaltest::adminExec(
        QStringLiteral("insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, "
                       "inscricao_estadual, uf) values (7, 'EMPRESA SEM APURACOES LTDA', 'J', "
                       "'11222333000181', '283000006', 'MS'); "
                       "insert into tresk.usuario_empresa values ('FISCAL', 7)"));
    w.QryEmpresa->close();
    w.QryEmpresa->open();
    escolheEmpresa(7);
    EXPECT_TRUE(w.MainTable->isEmpty());
    aberturas = 0;
    escolheEmpresa(7);
    EXPECT_EQ(aberturas, 1);
    w.MainTable->afterOpen = base;
}

// What a new period is given before the user touches it: the proposed month and what it
// copies from the company's latest period.
TEST_F(Lista, NewPeriodProposesTheNextMonthAndCopiesTheLatestPeriod)
{
    struct Caso {
        const char* nome;
        std::function<void(const QDate& hoje)> fixture;
        int mesesAposHoje; // proposed month, counted from the server month
    } casos[] = {
        {"server month free", [](const QDate&) {}, 0},
        {"server month taken", [](const QDate& h) { periodoDoMes(9001, 3, h); }, 1},
        // the month after the latest start is proposed even though the long period covers it
        {"latest period runs into next month",
         [](const QDate& h) { periodo(9001, 3, primeiroDia(h), ultimoDia(h.addMonths(1))); }, 1},
        // a partial period counts as the latest period too
        {"latest is a partial period",
         [](const QDate& h) {
             periodoDoMes(9001, 3, h);
             periodo(9002, 3, primeiroDia(h.addMonths(2)), primeiroDia(h.addMonths(2)).addDays(9));
             vincula(9002, 9001);
         },
         3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        c.fixture(hoje);
        abreLista(3);
        const QDate mes = primeiroDia(hoje).addMonths(c.mesesAposHoje);
        QStringList valores;
        QString tela;
        novo([&](TF_ApuracaoIcmsIPIDetalhe& d) {
            db::Query& t = *lista->MainTable;
            tela = d.dtpDataInicial->text() + u' ' + d.dtpDataFinal->text();
            for (const char* campo : {"CODIGO_EMPRESA",
                                      "TIPO",
                                      "DATA_INICIAL",
                                      "DATA_FINAL",
                                      "VALOR_SAIDA",
                                      "SALDO_CREDOR_TRANSPORTAR",
                                      "TIPO_ESCRITURACAO",
                                      "GERA_BLOCO_1400",
                                      "GERA_BLOCO_K",
                                      "BLOCO_K_COMPLETO",
                                      "GERA_REGISTRO_C197",
                                      "SAIDA_CREDITO_REGISTRO_E110",
                                      "SAIDA_REGISTRO_E111",
                                      "DEVOLUCAO_SAIDA_DEBITO_E110",
                                      "DEVOLUCAO_SAIDA_CREDITO_E110",
                                      "DEVOLUCAO_SAIDA_E111",
                                      "ID_HISTORICO_ICMS",
                                      "DESCRICAO_HISTORICO_ICMS",
                                      "ATIVIDADE_PREPONDERANTE",
                                      "CRC_CONTADOR",
                                      "EFD_CLAS_ESTAB_IND"})
                valores << QString::fromLatin1(campo) + u'=' + t[QString::fromLatin1(campo)].asString();
            EXPECT_GT(t[QStringLiteral("ID_APURACAO_ICMS")].asFloat(), 3);
        });
        EXPECT_EQ(tela, dataBr(mes) + u' ' + dataBr(ultimoDia(mes)));
        const bool copiaDezembro = QString::fromLatin1(c.nome) == QLatin1String("server month free");
        const QString crc = copiaDezembro ? QStringLiteral("1MS012345/O-8") : QStringLiteral("1MS004321/O-2");
        EXPECT_EQ(valores, (QStringList{"CODIGO_EMPRESA=3",
                                        "TIPO=P",
                                        "DATA_INICIAL=" + dataBr(mes),
                                        "DATA_FINAL=" + dataBr(ultimoDia(mes)),
                                        "VALOR_SAIDA=0",
                                        "SALDO_CREDOR_TRANSPORTAR=0",
                                        "TIPO_ESCRITURACAO=0",
                                        "GERA_BLOCO_1400=1",
                                        "GERA_BLOCO_K=0",
                                        "BLOCO_K_COMPLETO=0",
                                        "GERA_REGISTRO_C197=1",
                                        "SAIDA_CREDITO_REGISTRO_E110=1",
                                        "SAIDA_REGISTRO_E111=0",
                                        "DEVOLUCAO_SAIDA_DEBITO_E110=1",
                                        "DEVOLUCAO_SAIDA_CREDITO_E110=1",
                                        "DEVOLUCAO_SAIDA_E111=1",
                                        "ID_HISTORICO_ICMS=2",
                                        "DESCRICAO_HISTORICO_ICMS=DEVOLUÇÃO DE VENDAS - AJUSTE DE DÉBITO",
                                        "ATIVIDADE_PREPONDERANTE=2",
                                        "CRC_CONTADOR=" + crc,
                                        "EFD_CLAS_ESTAB_IND="}));
        delete lista.data();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Lista, SavingANewPeriodStoresItAndShowsItFirst)
{
    fiscal::TF_ApuracaoIcmsIPI& w = abreLista(1);
    double id = 0;
    novo([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        id = lista->MainTable->fieldByName(QStringLiteral("ID_APURACAO_ICMS")).asFloat();
        digita(d.edtEscritorioContabilidade, QStringLiteral("150"), d.DBEdit2);
        EXPECT_EQ(d.lblNomeEscritorio->text(), QStringLiteral("Almeida Assessoria Contábil Ltda"));
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const QString onde = QStringLiteral(" from tresk_fis.apuracao_icms where id_apuracao_icms = %1").arg(id);
    EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', codigo_empresa, tipo, data_inicial, data_final, ano, mes, "
                                    "gera_bloco_k, gera_bloco_1400, id_entidade_escritorio, crc_contador, "
                                    "coalesce(efd_clas_estab_ind::text, '-'), id_historico_icms, usuario_fechamento)")
                     + onde),
              QStringLiteral("1|P|%1|%2|%3|%4|1|1|150|1MS012345/O-8|-|2")
                  .arg(primeiroDia(hoje).toString(Qt::ISODate), ultimoDia(hoje).toString(Qt::ISODate))
                  .arg(hoje.year())
                  .arg(hoje.month()));
    // The list is reloaded: the new period comes first, with its layout code.
    EXPECT_EQ(idsDaLista(*w.MainTable).value(0), QString::number(static_cast<qint64>(id)));
    w.MainTable->first();
    // the layout of the current month: 020 in 2026, 021 from 2027
    EXPECT_EQ(w.MainTable->fieldByName(QStringLiteral("VERSAO_EFD")).asString(),
              QLatin1String(hoje.year() >= 2027 ? "021" : hoje.year() == 2026 ? "020" : "019"));
}

// Only the calendar month of the start date is looked at; main and partial periods alike.
TEST_F(Lista, AnOverlappingMonthIsRefused)
{
    struct Caso {
        const char* nome;
        std::function<void(const QDate& hoje)> fixture;
        QString inicio; // typed start date; empty keeps the proposal
        bool recusado;
    } casos[] = {
        {"a main period of the month", [](const QDate&) {}, QStringLiteral("01/12/2024"), true},
        {"a partial period of another main period",
         [](const QDate&) {
             periodo(9001, 1, QDate(2027, 1, 1), QDate(2027, 1, 31));
             periodo(9002, 1, QDate(2027, 2, 1), QDate(2027, 2, 10));
             vincula(9002, 9001);
         },
         QStringLiteral("15/02/2027"), true},
        {"the proposal after a period that runs into it",
         [](const QDate& h) { periodo(9001, 1, primeiroDia(h), ultimoDia(h.addMonths(1))); }, QString(), true},
        {"a free month", [](const QDate&) {}, QStringLiteral("01/01/2030"), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        c.fixture(hoje);
        abreLista(1);
        rec.shown.clear();
        const int antes =
            count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms where codigo_empresa = 1"));
        bool aberta = false;
        novo([&](TF_ApuracaoIcmsIPIDetalhe& d) {
            if (!c.inicio.isEmpty())
                digitaData(d.dtpDataInicial, c.inicio, d.DBEdit2);
            d.B_Grava->click();
            aberta = d.isVisible();
        });
        const int depois =
            count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms where codigo_empresa = 1"));
        if (c.recusado) {
            ASSERT_EQ(rec.shown.size(), 1u) << rec.texts().join(u'\n').toStdString();
            EXPECT_EQ(rec.shown[0].text, QStringLiteral("Existem apurações no período informado, Verifique!"));
            EXPECT_EQ(rec.shown[0].kind, dialogs::Kind::Information);
            EXPECT_TRUE(aberta) << "the record stays in the window";
            EXPECT_EQ(depois, antes);
        } else {
            EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
            EXPECT_EQ(depois, antes + 1);
            EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms where codigo_empresa = 1 "
                                           "and data_inicial = date '2030-01-01' and data_final = date '2030-01-31'")),
                      1);
        }
        delete lista.data();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The checks before a save, in their order: each case breaks the rules from its own step on, so
// the message shown is the first broken step's.
TEST_F(Lista, SaveChecksComeInTheirOrder)
{
    struct Caso {
        const char* nome;
        const char* alteracao; // applied to period 9001 before it is opened
        QString mensagem;      // empty: saved
        dialogs::Kind tipo;
    } casos[] = {
        {"office not a supplier", "id_entidade_escritorio = 201, crc_contador = null, id_historico_icms = 999",
         QStringLiteral("Escritório de Contabilidade não cadastrado como fornecedor. Por favor verifique!"),
         dialogs::Kind::Information},
        {"no crc", "id_entidade_escritorio = 150, crc_contador = null, id_historico_icms = 999",
         QStringLiteral("É obrigatório informar o crc do contador! Verifique!"), dialogs::Kind::Information},
        {"no return history", "id_historico_icms = null",
         QStringLiteral("O Histórico da Devoluções de Saída deve ser informado."), dialogs::Kind::Warning},
        {"unknown history", "id_historico_icms = 999",
         QStringLiteral("Código Histórico 999 inválido ou não cadastrado."), dialogs::Kind::Warning},
        {"credit history", "id_historico_icms = 3",
         QStringLiteral("Atenção! O Histórico \"ESTORNO DE CRÉDITO - SAÍDAS ISENTAS OU NÃO TRIBUTADAS\" Não é do tipo "
                        "\"Débito\"."),
         dialogs::Kind::Warning},
        {"debit reversal history", "id_historico_icms = 7",
         QStringLiteral(
             "Atenção! O Histórico \"ESTORNO DE DÉBITO - DESTAQUE INDEVIDO EM DOCUMENTO FISCAL\" Não pode ser "
             "do tipo \"Estorno\"."),
         dialogs::Kind::Warning},
        // with one return flag off the history is not looked at
        {"one return flag", "devolucao_saida_credito_e110 = 0, id_historico_icms = 999", QString(),
         dialogs::Kind::Information},
        {"all right", "id_entidade_escritorio = 150", QString(), dialogs::Kind::Information},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        periodo(9001, 3, QDate(2027, 1, 1), QDate(2027, 1, 31));
        fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms set %1 where id_apuracao_icms = 9001")
                                  .arg(QLatin1String(c.alteracao)));
        abreLista(3);
        rec.shown.clear();
        bool aberta = false;
        QWidget* pagina = nullptr;
        altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            if (c.mensagem.isEmpty())
                digita(d.DBEdit4, QStringLiteral("1MS009999/O-9"), d.DBEdit2);
            d.PageControl1->setCurrentWidget(d.TabSheet4);
            d.B_Grava->click();
            aberta = d.isVisible();
            pagina = d.PageControl1->currentWidget();
            if (!c.mensagem.isEmpty() && c.tipo == dialogs::Kind::Warning
                && c.mensagem.startsWith(QLatin1String("O Hist"))) {
                EXPECT_EQ(pagina, d.TbsParametros) << "the history is on the parameter page";
            }
        });
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
            EXPECT_FALSE(aberta);
            EXPECT_EQ(stored(QStringLiteral(
                          "select crc_contador from tresk_fis.apuracao_icms where id_apuracao_icms = 9001")),
                      QStringLiteral("1MS009999/O-9"));
        } else {
            ASSERT_EQ(rec.shown.size(), 1u) << rec.texts().join(u'\n').toStdString();
            EXPECT_EQ(rec.shown[0].text, c.mensagem);
            EXPECT_EQ(rec.shown[0].kind, c.tipo);
            EXPECT_TRUE(aberta) << "the record stays in the window";
        }
        delete lista.data();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The establishment classification belongs to industrial periods of layout 014 only.
TEST_F(Lista, ClassificationIsRequiredOnlyForIndustrialPeriodsOfLayout014)
{
    struct Caso {
        const char* nome;
        QDate inicio;
        int atividade;
        const char* classificacao;
        bool recusado;
        const char* guardada; // stored classification after a save
        bool painel;          // classification panel shown
    } casos[] = {
        {"014 industrial without", QDate(2020, 3, 1), 0, "null", true, "", true},
        {"014 industrial with", QDate(2020, 3, 1), 0, "3", false, "3", true},
        {"014 commerce with: cleared", QDate(2020, 3, 1), 2, "3", false, "-", false},
        {"015 industrial without", QDate(2021, 3, 1), 0, "null", false, "-", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        periodoDoMes(9001, 4, c.inicio, c.atividade);
        fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms set efd_clas_estab_ind = %1 "
                                             "where id_apuracao_icms = 9001")
                                  .arg(QLatin1String(c.classificacao)));
        abreLista(4);
        rec.shown.clear();
        bool painel = false;
        QStringList itens;
        altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            painel = d.pnlClassificacaoEstabelecimento->isVisibleTo(&d);
            for (int i = 0; i < d.cmbClassificacaoEstabelecimento->count(); ++i)
                itens << d.cmbClassificacaoEstabelecimento->itemText(i);
            d.B_Grava->click();
        });
        EXPECT_EQ(painel, c.painel);
        EXPECT_EQ(itens.value(0), QStringLiteral("(00) - Industrial - Transformação"));
        EXPECT_EQ(itens.size(), 10);
        if (c.recusado) {
            ASSERT_EQ(rec.shown.size(), 1u);
            EXPECT_EQ(rec.shown[0].text,
                      QStringLiteral("A Classificação Estabecimento não foi informada. Por favor verifique!"));
            EXPECT_EQ(rec.shown[0].kind, dialogs::Kind::Information);
        } else {
            EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
            EXPECT_EQ(
                stored(QStringLiteral("select coalesce(efd_clas_estab_ind::text, '-') from tresk_fis.apuracao_icms "
                                      "where id_apuracao_icms = 9001")),
                QString::fromLatin1(c.guardada));
        }
        delete lista.data();
    }
}

// Rows of every table that hangs on a period, per period id (main or partial).
QString dependentes(Janelas& t, int id)
{
    Q_UNUSED(t);
    return QStringLiteral("select concat_ws('|', "
                          "(select count(*) from tresk_fis.apuracao_icms where id_apuracao_icms = %1), "
                          "(select count(*) from tresk_fis.apuracao_icms_item where id_apuracao_icms = %1), "
                          "(select count(*) from tresk_fis.historico_icms_doc d join tresk_fis.apuracao_icms_item i "
                          "   using (id_apuracao_icms_item) where i.id_apuracao_icms = %1), "
                          "(select count(*) from tresk_fis.apuracao_ipi where id_apuracao_ipi = %1), "
                          "(select count(*) from tresk_fis.apuracao_ipi_item where id_apuracao_ipi = %1), "
                          "(select count(*) from tresk_fis.apuracao_icms_st where id_apuracao_icms = %1), "
                          "(select count(*) from tresk_fis.apuracao_icms_st_item i join tresk_fis.apuracao_icms_st s "
                          "   using (id_apuracao_icms_st) where s.id_apuracao_icms = %1), "
                          "(select count(*) from tresk_fis.apuracao_difal where id_apuracao_icms = %1), "
                          "(select count(*) from tresk_fis.apuracao_difal_item i join tresk_fis.apuracao_difal d "
                          "   using (id_apuracao_difal) where d.id_apuracao_icms = %1), "
                          "(select count(*) from tresk_fis.relacionamento_apuracao_icms "
                          "   where %1 in (id_apuracao_icms_parcial, id_apuracao_icms_principal)))")
        .arg(id);
}

// Every kind of row that hangs on a period: an IPI row with a line, a state row of ICMS ST and
// of DIFAL with a line each, an adjustment line with a document.
void penduraTudo(int id, int linha)
{
    fiscaltest::adminExec(
        QStringLiteral(
            "insert into tresk_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa) "
            "  select id_apuracao_icms, codigo_empresa from tresk_fis.apuracao_icms where id_apuracao_icms = %1 "
            "  on conflict do nothing; "
            "insert into tresk_fis.apuracao_ipi_item (id_apuracao_ipi, id_historico_ipi, valor) values (%1, 1, 10); "
            "insert into tresk_fis.apuracao_icms_st (id_apuracao_icms, uf, valor_saida) values (%1, 'SP', 5); "
            "insert into tresk_fis.apuracao_icms_st_item (id_apuracao_icms_st, id_apuracao_icms, id_historico_icms, "
            "valor) "
            "  select id_apuracao_icms_st, %1, 20, 1 from tresk_fis.apuracao_icms_st where id_apuracao_icms = %1; "
            "insert into tresk_fis.apuracao_difal (id_apuracao_icms, uf, origem) values (%1, 'SP', 'D'); "
            "insert into tresk_fis.apuracao_difal_item (id_apuracao_difal, id_historico_icms, valor) "
            "  select id_apuracao_difal, 30, 2 from tresk_fis.apuracao_difal where id_apuracao_icms = %1; "
            "insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, "
            "valor, "
            "  origem, automatico) values (%2, %1, 2, 3, 'M', 0); "
            "insert into tresk_fis.historico_icms_doc (id_apuracao_icms_item, tipo, numero_documento) values (%2, 'S', "
            "77)")
            .arg(id)
            .arg(linha));
}

TEST_F(Lista, DeleteRemovesThePeriodWithWhatHangsOnItAndNothingElse)
{
    periodo(9001, 3, QDate(2027, 1, 1), QDate(2027, 1, 31));
    periodo(9002, 3, QDate(2027, 1, 5), QDate(2027, 1, 10)); // its partial period
    vincula(9002, 9001);
    periodo(9003, 3, QDate(2027, 2, 1), QDate(2027, 2, 28)); // the next period: stays
    penduraTudo(9001, 99001);
    penduraTudo(9002, 99002);
    penduraTudo(9003, 99003);
    penduraTudo(2, 99004); // December 2024: stays
    // A main-period line copied from the partial period's line.
    fiscaltest::adminExec(
        QStringLiteral("insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, "
                       "id_apuracao_icms, id_historico_icms, valor, origem, id_apuracao_icms_item_parcial) "
                       "values (99005, 9001, 2, 3, 'I', 99002)"));
    EXPECT_EQ(stored(dependentes(*this, 9001)), QStringLiteral("1|2|1|1|1|1|1|1|1|1"));
    EXPECT_EQ(stored(dependentes(*this, 9002)), QStringLiteral("1|1|1|1|1|1|1|1|1|1"));
    const QString proximo = stored(dependentes(*this, 9003));
    const QString dezembro = stored(dependentes(*this, 2));

    fiscal::TF_ApuracaoIcmsIPI& w = abreLista(3);
    selecionaPeriodo(9001);
    w.B_Exclui->click();
    ASSERT_EQ(rec.shown.size(), 1u);
    EXPECT_EQ(rec.shown[0].text, QStringLiteral("Deseja excluir registro?"));
    EXPECT_EQ(rec.shown[0].kind, dialogs::Kind::Confirmation);
    EXPECT_EQ(rec.shown[0].buttons, dialogs::Yes | dialogs::No);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    EXPECT_EQ(stored(dependentes(*this, 9001)), QStringLiteral("0|0|0|0|0|0|0|0|0|0"));
    EXPECT_EQ(stored(dependentes(*this, 9002)), QStringLiteral("0|0|0|0|0|0|0|0|0|0"));
    EXPECT_EQ(stored(dependentes(*this, 9003)), proximo);
    EXPECT_EQ(stored(dependentes(*this, 2)), dezembro);
    EXPECT_EQ(idsDaLista(*w.MainTable), (QStringList{"9003", "2"}));
    EXPECT_FALSE(fiscal::database().inTransaction());
}

// A failure anywhere in the delete leaves everything as it was.
TEST_F(Lista, DeleteIsOneTransaction)
{
    periodo(9001, 3, QDate(2027, 1, 1), QDate(2027, 1, 31));
    periodo(9002, 3, QDate(2027, 1, 5), QDate(2027, 1, 10));
    vincula(9002, 9001);
    penduraTudo(9001, 99001);
    penduraTudo(9002, 99002);
    const QString principal = stored(dependentes(*this, 9001));
    const QString parcial = stored(dependentes(*this, 9002));
    // The header row itself refuses to go, after everything hanging on it went.
    fiscaltest::adminExec(
        QStringLiteral("create function public.recusa_exclusao() returns trigger language plpgsql as $$ "
                       "begin raise exception 'exclusão recusada pelo teste'; end $$; "
                       "create trigger recusa_exclusao before delete on tresk_fis.apuracao_icms for each row "
                       "when (old.id_apuracao_icms = 9001) execute function public.recusa_exclusao()"));
    fiscal::TF_ApuracaoIcmsIPI& w = abreLista(3);
    selecionaPeriodo(9001);
    w.B_Exclui->click();
    fiscaltest::adminExec(QStringLiteral("drop trigger recusa_exclusao on tresk_fis.apuracao_icms; "
                                         "drop function public.recusa_exclusao()"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("exclusão recusada pelo teste"))) << errors[0].toStdString();
    EXPECT_EQ(stored(dependentes(*this, 9001)), principal);
    EXPECT_EQ(stored(dependentes(*this, 9002)), parcial);
    QStringList ids = idsDaLista(*w.MainTable);
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"2", "9001"})) << "the list keeps the row";
    EXPECT_FALSE(fiscal::database().inTransaction());
}

TEST_F(Lista, AClosedPeriodIsNotDeleted)
{
    fiscal::TF_ApuracaoIcmsIPI& w = abreLista(1);
    penduraTudo(1, 99001);
    const QString antes = stored(dependentes(*this, 1));
    selecionaPeriodo(1);

    rec.answers = {dialogs::No};
    w.B_Exclui->click();
    EXPECT_TRUE(errors.isEmpty());

    rec.answers = {dialogs::Yes};
    w.B_Exclui->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], QStringLiteral("Operação não permitida! \r O Regsitro de Apuração está fechado."));
    EXPECT_EQ(stored(dependentes(*this, 1)), antes);
    EXPECT_EQ(idsDaLista(*w.MainTable), (QStringList{"1"}));
    EXPECT_FALSE(w.MainTable->updatesPending());
    EXPECT_FALSE(fiscal::database().inTransaction());
}

} // namespace
