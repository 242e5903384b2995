// Master data as users type it: participants and an accounting office whose street takes the
// whole 100 characters of the registration form, and names with a "|". Every layout's file keeps
// its character fields within their sizes, and layout 002 lists the texts it had to mend.
#include "GeraDemo.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "Validador.h"
#include "dialogs/Dialogs.h"
#include "efd/first/ExportacaoEFD002.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;
using validacao::Periodo;

class Tamanhos : public validacao::ComModulo {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        fiscaltest::adminExec(QStringLiteral(
            "update tresk_ven.entidade set endereco = rpad(coalesce(endereco, 'RUA') || ' ', 100, 'QUADRA 7 LOTE 12 '), "
            "       nome = left('COMERCIAL | ' || nome, 100);"
            "update tresk_fis.configuracao_exercicio "
            "   set end_escritorio_contabil = rpad(coalesce(end_escritorio_contabil, 'RUA') || ' ', 100, 'SALA 4 ')"));
    }
};

TEST_F(Tamanhos, EnderecosDe100CaracteresEmCadaLeiaute)
{
    const validacao::Registros registros = validacao::carregaRegistros(QStringLiteral(REGISTROS_EFD));
    ASSERT_GT(registros.size(), 100);
    // Company 24 has a period in each layout; its 005 to 007 files carry a masked substitute
    // registration in 0015.
    const QList<Periodo> lista = validacao::periodos(QStringLiteral(
        "select id_apuracao_icms, codigo_empresa, data_inicial, data_final, "
        "       cast(substr(pkg_apuracao_icms.buscaversaoefdfiscal(data_inicial), 1, 3) as integer) "
        "  from tresk_fis.apuracao_icms where tipo = 'P' and codigo_empresa = 24 order by 1"));
    ASSERT_EQ(lista.size(), 20);
    static const QRegularExpression soDigitos(QStringLiteral("^\\|0015\\|[A-Z]{2}\\|[0-9]{1,14}\\|$"));
    QTemporaryDir dir;
    int enderecosCortados = 0, registros0015 = 0;
    for (const Periodo& p : lista) {
        SCOPED_TRACE(QStringLiteral("layout %1").arg(p.leiaute).toStdString());
        dialogs::RecordingService dialogs;
        const QString path = dir.filePath(QStringLiteral("EFD-%1.txt").arg(p.leiaute));
        validacao::gera(p, path);
        const QStringList linhas = validacao::linhasDe(path);
        ASSERT_FALSE(linhas.isEmpty());
        for (const validacao::Falta& f : validacao::confere(linhas, registros))
            if (f.tipo == validacao::Falta::Tamanho || f.tipo == validacao::Falta::SoBrancos)
                ADD_FAILURE() << validacao::descreve(f).toStdString();
        for (const QString& l : linhas) {
            if (l.startsWith(QLatin1String("|0015|"))) {
                ++registros0015;
                EXPECT_TRUE(soDigitos.match(l).hasMatch()) << l.toStdString();
            }
            const QStringList v = l.split(u'|');
            if ((v.value(1) == QLatin1String("0150") && v.value(10).size() == 60)
                || (v.value(1) == QLatin1String("0100") && v.value(7).size() == 60))
                ++enderecosCortados;
        }
    }
    EXPECT_GT(registros0015, 0);
    EXPECT_GT(enderecosCortados, 18); // the office and a participant in each layout at least
}

// Layout 002 offers the report of the texts it mended ("|" inside the names), as 003 does.
TEST_F(Tamanhos, Leiaute002OfereceOsTextosCorrigidos)
{
    fiscal::database().exec(QStringLiteral("call pkg_tresk.set_empresa(24)"));
    QTemporaryDir dir;
    dialogs::RecordingService dialogs;
    dialogs.answers = {dialogs::No};
    fiscal::TF_ExportacaoEFD202 w;
    w.show();
    w.FormShow();
    w.Edit_Data_Inicial->setDate(QDate(2009, 3, 1));
    w.Edit_Data_Final->setDate(QDate(2009, 3, 31));
    w.Edit1->setText(dir.filePath(QStringLiteral("EFD.txt")));
    w.ExecutaEventoImprimeFilho();
    EXPECT_EQ(dialogs.texts(),
              (QStringList{QStringLiteral("O arquivo foi gerado com algumas inscrições de entidades erradas e/ou Códigos de "
                                          "NCM nulos! deseja visualizá-las ?"),
                           QStringLiteral("Processamento Concluído!")}));
}

} // namespace
