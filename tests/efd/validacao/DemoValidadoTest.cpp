// Every demo period in its own layout, as the period window dispatches it, against what the
// official validator checks: every code a record names is declared, no obligatory field is empty
// unless the run listed it in its inconsistency report, no field exceeds its size. The months
// with documents of the company group are added as the period list makes them.
#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "Validador.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "GeraDemo.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

using validacao::Periodo;
using validacao::gera;
using validacao::linhasDe;

class DemoValidado : public validacao::ComModulo {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        // The months with documents that have no period get one, as the period list makes it.
        QFile meses(QStringLiteral(MESES_DEMO));
        ASSERT_TRUE(meses.open(QIODevice::ReadOnly));
        fiscaltest::adminExec(QString::fromUtf8(meses.readAll()));
    }

};

TEST_F(DemoValidado, CadaPeriodoNoSeuLeiaute)
{
    const validacao::Registros registros = validacao::carregaRegistros(QStringLiteral(REGISTROS_EFD));
    ASSERT_GT(registros.size(), 100);
    // The month of the documents under review is refused by the dispatch (they stop the file).
    const QList<Periodo> lista = validacao::periodos(QStringLiteral(R"(
        select p.id_apuracao_icms, p.codigo_empresa, p.data_inicial, p.data_final,
               cast(substr(pkg_apuracao_icms.buscaversaoefdfiscal(p.data_inicial), 1, 3) as integer) leiaute
          from tresk_fis.apuracao_icms p
         where p.tipo = 'P'
           and not exists (select 1
                             from tresk_nfe.nota_fiscal n
                             join tresk_fis.empresa a on a.codigo_empresa = n.codigo_empresa
                             join tresk_fis.empresa b on b.codigo_empresa = p.codigo_empresa
                            where n.id_nota_fiscal between 4601 and 4607
                              and a.cgc = b.cgc
                              and n.data_emissao between p.data_inicial and p.data_final)
         order by 1)"));
    ASSERT_GT(lista.size(), 60);
    QSet<int> leiautes;
    QTemporaryDir dir;
    // No record carries the day of the run: the same period gives the same file on any day.
    const QString hoje = fiscal::database().selectValue(QStringLiteral("select to_char(current_date, 'DDMMYYYY')")).toString();
    for (const Periodo& p : lista) {
        SCOPED_TRACE(QStringLiteral("period %1 (company %2, %3) in layout %4")
                         .arg(p.id)
                         .arg(p.empresa)
                         .arg(p.inicio.toString(Qt::ISODate))
                         .arg(p.leiaute)
                         .toStdString());
        dialogs::RecordingService dialogs;
        const QString path = dir.filePath(QStringLiteral("EFD-%1.txt").arg(p.id));
        try {
            gera(p, path);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        leiautes.insert(p.leiaute);
        for (const validacao::Falta& f : validacao::confere(linhasDe(path), registros))
            ADD_FAILURE() << validacao::descreve(f).toStdString();
        for (const QString& l : linhasDe(path))
            EXPECT_FALSE(l.split(u'|').contains(hoje)) << l.toStdString();
    }
    EXPECT_EQ(leiautes.size(), 20); // 002 to 021
}

// The demo's December 2026 (2419) and January 2027 (2420) of company 24 in their layouts, 020
// and 021: the layout code of each, the DUIMP of the import as stored (C120 type 2), the
// adjustment records' last field IND_BENEFICIO in 021 only (the presumed credit MS020002 is set
// as a benefit, 1; codes without a setting take 0), the credit note of January as situation 09
// in 021, and the supplier whose CNPJ has letters written whole in 0150.
TEST_F(DemoValidado, Leiautes020e021DoDemo)
{
    const validacao::Registros registros = validacao::carregaRegistros(QStringLiteral(REGISTROS_EFD));
    const QList<Periodo> lista = validacao::periodosOnde(QStringLiteral("id_apuracao_icms in (2419, 2420)"));
    ASSERT_EQ(lista.size(), 2);
    QTemporaryDir dir;
    for (const Periodo& p : lista) {
        SCOPED_TRACE(QStringLiteral("period %1").arg(p.id).toStdString());
        const QString path = dir.filePath(QStringLiteral("EFD-%1.txt").arg(p.id));
        dialogs::RecordingService dialogs;
        gera(p, path);
        const QStringList linhas = linhasDe(path);
        ASSERT_FALSE(linhas.isEmpty());
        const bool em2027 = p.id == 2420;
        EXPECT_EQ(p.leiaute, em2027 ? 21 : 20);
        EXPECT_TRUE(linhas.first().startsWith(em2027 ? QLatin1String("|0000|021|0|01012027|31012027|")
                                                     : QLatin1String("|0000|020|0|01122026|31122026|")))
            << linhas.first().toStdString();
        for (const validacao::Falta& f : validacao::confere(linhas, registros))
            ADD_FAILURE() << validacao::descreve(f).toStdString();

        QMap<QString, int> ajustes;
        for (const QString& l : linhas) {
            const QStringList c = l.split(u'|');
            const QString reg = c.value(1);
            const int campos = static_cast<int>(c.size()) - 2;
            if (reg == QLatin1String("C197") || reg == QLatin1String("D197")) {
                ++ajustes[reg];
                EXPECT_EQ(campos, em2027 ? 9 : 8) << l.toStdString();
                if (em2027) {
                    EXPECT_EQ(c.value(9), QStringLiteral("0")) << l.toStdString();
                }
            } else if (reg == QLatin1String("E111") || reg == QLatin1String("E220")) {
                ++ajustes[reg];
                EXPECT_EQ(campos, em2027 ? 5 : 4) << l.toStdString();
                if (em2027) {
                    EXPECT_EQ(c.value(5), QLatin1String(c.value(2) == QLatin1String("MS020002") ? "1" : "0"))
                        << l.toStdString();
                }
            }
        }
        for (const char* registro : {"C197", "D197", "E111", "E220"})
            EXPECT_GT(ajustes.value(QLatin1String(registro)), 0) << registro;
        EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^\\|E111\\|MS020002\\|[^|]*\\|45\\|"))).size(), 1);
        EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^\\|C120\\|2\\|2[67]BR\\d{10}\\|"))).size(), 1);
        // the credit note of the month (purpose 5, number id * 10 + 7): 09 in 021, the ordinary 00 before
        const QStringList notaDeCredito = linhas.filter(
            QRegularExpression(QStringLiteral("^\\|C100\\|0\\|1\\|[^|]*\\|55\\|\\d\\d\\|1\\|%1\\|").arg(p.id * 10 + 7)));
        ASSERT_EQ(notaDeCredito.size(), 1);
        EXPECT_EQ(notaDeCredito.first().section(u'|', 6, 6), QLatin1String(em2027 ? "09" : "00"));
        // the supplier whose CNPJ has letters, whole
        EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^\\|0150\\|[^|]*\\|[^|]*\\|01058\\|12ABC34501DE35\\|"))).size(), 1);
    }
}

// The forms of a record that a layout changed hold for their layouts only, as the file's 0000
// declares it: C197 without IND_BENEFICIO up to 020, with it from 021.
TEST(Validador, AFormaDoRegistroEAdoLeiauteDoArquivo)
{
    const validacao::Registros registros = validacao::carregaRegistros(QStringLiteral(REGISTROS_EFD));
    ASSERT_GT(registros.size(), 100);
    const QString c197 = QStringLiteral("|C197|MS70000001||M2002|114,00|5,00|5,70|0,00|");
    const QString c197Beneficio = QStringLiteral("|C197|MS70000001||M2002|114,00|5,00|5,70|0,00|0|");
    const auto desconhecidos = [&](const char* versao, const QString& linha) {
        int n = 0;
        const QStringList linhas{QStringLiteral("|0000|%1|0|01012027|31012027|X||||||||A|1|").arg(QLatin1String(versao)), linha};
        for (const validacao::Falta& f : validacao::confere(linhas, registros))
            n += f.tipo == validacao::Falta::RegistroDesconhecido && f.registro == QLatin1String("C197");
        return n;
    };
    EXPECT_EQ(desconhecidos("019", c197), 0);
    EXPECT_EQ(desconhecidos("020", c197), 0);
    EXPECT_EQ(desconhecidos("021", c197), 1);
    EXPECT_EQ(desconhecidos("020", c197Beneficio), 1);
    EXPECT_EQ(desconhecidos("021", c197Beneficio), 0);
}

// Block H with the inventory account of the window (number 1141, code 7524, no creation date) in
// each family of layouts: every H010 names the account number the window shows, and record 0500
// declares it, dated at the period end.
TEST_F(DemoValidado, BlocoHNomeiaAContaDaJanelaQue0500Declara)
{
    const QString conta = fiscal::database()
                              .selectValue(QStringLiteral("select conta from tresk_fis.conta_contabil "
                                                          "where codigo_conta_contabil = 7524"))
                              .toString();
    ASSERT_EQ(conta, QStringLiteral("1141"));
    const validacao::Registros registros = validacao::carregaRegistros(QStringLiteral(REGISTROS_EFD));
    const QList<Periodo> lista = validacao::periodos(QStringLiteral(
        "select id_apuracao_icms, codigo_empresa, data_inicial, data_final, "
        "       cast(substr(pkg_apuracao_icms.buscaversaoefdfiscal(data_inicial), 1, 3) as integer) "
        "  from tresk_fis.apuracao_icms where id_apuracao_icms in (2407, 2409, 2415, 2418) order by 1"));
    ASSERT_EQ(lista.size(), 4);
    QTemporaryDir dir;
    for (const Periodo& p : lista) {
        SCOPED_TRACE(QStringLiteral("layout %1").arg(p.leiaute).toStdString());
        const QString path = dir.filePath(QStringLiteral("EFD-%1.txt").arg(p.leiaute));
        dialogs::RecordingService dialogs;
        gera(p, path, true, 7524, conta);
        const QStringList linhas = linhasDe(path);
        int h010 = 0;
        for (const QString& l : linhas)
            if (l.startsWith(QLatin1String("|H010|"))) {
                ++h010;
                EXPECT_EQ(l.split(u'|').value(10), conta) << l.toStdString();
            }
        EXPECT_GT(h010, 0);
        EXPECT_EQ(linhas.filter(QStringLiteral("|0500|%1|01|A|5|1141|ESTOQUE DE MERCADORIAS PARA REVENDA|")
                                    .arg(p.fim.toString(QStringLiteral("ddMMyyyy"))))
                      .size(),
                  1);
        for (const validacao::Falta& f : validacao::confere(linhas, registros))
            if (f.tipo == validacao::Falta::SemDeclaracao)
                ADD_FAILURE() << validacao::descreve(f).toStdString();
    }
}

} // namespace
