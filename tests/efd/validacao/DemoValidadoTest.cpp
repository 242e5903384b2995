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
    EXPECT_EQ(leiautes.size(), 18); // 002 to 019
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
