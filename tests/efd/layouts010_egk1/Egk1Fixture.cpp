#include "Egk1Fixture.h"

#include "db/Query.h"

#include <QFile>
#include <QTemporaryDir>

namespace egk1 {

using fiscaltest::TestDatabase;

QString line(const QStringList& fields)
{
    return u'|' + fields.join(u'|') + u'|';
}

QStringList registros(const QStringList& lines, const QStringList& codes)
{
    QStringList out;
    for (const QString& l : lines)
        for (const QString& c : codes)
            if (l.startsWith(u'|' + c + u'|')) {
                out << l;
                break;
            }
    return out;
}

void Egk1Test::SetUp()
{
    FISCAL_REQUIRE_DB();
}

Saida Egk1Test::gera(int leiaute, int empresa, int idApuracao, const QDate& inicio, const QDate& fim,
                     const Periodo0000& flags, const std::function<void(efd::Run010&)>& blocos,
                     const QStringList& estados0015)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("efd.txt"));
    auto conn = TestDatabase::instance().connect();
    for (const QString& uf : estados0015)
        conn->exec(QStringLiteral("insert into tresk_nfe.temp_inscricao_estadual_0015 (uf_dest, inscricao_estadual_dest)"
                                  " values (:uf, '1')"),
                   {{QStringLiteral("uf"), uf}});
    Saida saida;
    {
        efd::Opcoes010 opcoes;
        opcoes.leiaute = leiaute;
        efd::Run010 run(*conn, empresa, idApuracao, inicio, fim, path, opcoes);
        run.file().open(path);
        run.defineQuery(QStringLiteral("Q_Registro0000"),
                        QStringLiteral("select '0000' reg, %1 ind_ativ, %2 gera_bloco_k, %3 tipo_doc_bloco_k, "
                                       "%4 bloco_k_completo, %5 gera_bloco_1400")
                            .arg(flags.indAtiv)
                            .arg(flags.geraBlocoK)
                            .arg(flags.tipoDocBlocoK)
                            .arg(flags.blocoKCompleto)
                            .arg(flags.geraBloco1400));
        run.q0000().open();
        blocos(run);
        run.file().close();
    }
    db::Query q(*conn, QStringLiteral("select chave, caracter, numero from tresk.clausula_in order by chave, caracter, numero"));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const int chave = static_cast<int>(q[QStringLiteral("chave")].asInteger());
        if (chave == 2)
            saida.contagens[q[QStringLiteral("caracter")].asString()] += static_cast<int>(q[QStringLiteral("numero")].asFloat());
        else
            saida.chaves[chave] << q[QStringLiteral("caracter")].asString() + u'|' + q[QStringLiteral("numero")].asString();
    }
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
    saida.linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!saida.linhas.isEmpty() && saida.linhas.last().isEmpty())
        saida.linhas.removeLast();
    return saida;
}

} // namespace egk1
