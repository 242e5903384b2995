#pragma once
// A demo period's file in its own layout, made by the run the period window dispatches to.

#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "efd/current/Run019.h"
#include "efd/first/Run002.h"
#include "efd/first/Run004.h"
#include "efd/layouts005/Run005.h"
#include "efd/layouts010/Run010.h"

#include <QFile>
#include <QList>
#include <gtest/gtest.h>

namespace validacao {

// The module loaded on the test database, as the host leaves it.
class ComModulo : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = fiscaltest::TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
    }
    void TearDown() override
    {
        if (host) {
            fiscal::database().detach();
            PQfinish(host);
        }
    }
    PGconn* host = nullptr;
};

struct Periodo {
    int id;
    int empresa;
    QDate inicio, fim;
    int leiaute;
};

// The stored periods that the query selects (id, company, dates, layout code as a number).
inline QList<Periodo> periodos(const QString& sql)
{
    QList<Periodo> lista;
    db::Query q(fiscal::database(), sql);
    q.open();
    for (q.first(); !q.eof(); q.next())
        lista << Periodo{static_cast<int>(q.field(0).asInteger()), static_cast<int>(q.field(1).asInteger()),
                         q.field(2).asDate(), q.field(3).asDate(), static_cast<int>(q.field(4).asInteger())};
    return lista;
}

// The stored periods of tresk_fis.apuracao_icms that the condition picks, by date.
inline QList<Periodo> periodosOnde(const QString& condicao)
{
    return periodos(QStringLiteral(
        "select id_apuracao_icms, codigo_empresa, data_inicial, data_final, "
        "       cast(substr(pkg_apuracao_icms.buscaversaoefdfiscal(data_inicial), 1, 3) as integer) "
        "  from tresk_fis.apuracao_icms where %1 order by data_inicial, id_apuracao_icms").arg(condicao));
}

inline QStringList linhasDe(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// The first generation files the session's company, which the period window sets. Block H, when
// asked, takes the account of that code with its number as the window shows it (008 on), none
// when it is not given.
inline void gera(const Periodo& p, const QString& path, bool blocoH = false, const QVariant& conta = {},
                 const QString& numeroDaConta = {})
{
    db::Connection& c = fiscal::database();
    c.exec(QStringLiteral("call pkg_tresk.set_empresa(:e)"), {{QStringLiteral("e"), p.empresa}});
    if (p.leiaute <= 3) {
        efd::Opcoes002 o;
        o.leiaute = p.leiaute;
        o.empresas = {QString::number(p.empresa)};
        o.dataInicial = p.inicio;
        o.dataFinal = p.fim;
        o.dataBase = p.fim;
        o.caminhoArquivo = path;
        o.blocoH = blocoH;
        efd::Run002(c, o).execute();
    } else if (p.leiaute == 4) {
        efd::Opcoes004 o;
        o.empresas = {QString::number(p.empresa)};
        o.dataInicial = p.inicio;
        o.dataFinal = p.fim;
        o.dataBase = p.fim;
        o.caminhoArquivo = path;
        o.blocoH = blocoH;
        efd::Run004(c, o).execute();
    } else if (p.leiaute <= 9) {
        efd::Opcoes005 o;
        o.leiaute = p.leiaute;
        o.blocoH = blocoH;
        o.dataBase = p.fim;
        o.contaContabil = conta;
        o.contaContabilNumero = numeroDaConta;
        efd::Run005(c, p.empresa, p.id, p.inicio, p.fim, path, o).execute();
    } else if (p.leiaute <= 13 || p.leiaute == 16) {
        efd::Opcoes010 o;
        o.leiaute = p.leiaute;
        o.blocoH = blocoH;
        o.dataBase = p.fim;
        o.contaContabil = conta;
        o.contaContabilNumero = numeroDaConta;
        efd::Run010(c, p.empresa, p.id, p.inicio, p.fim, path, o).execute();
    } else {
        efd::Opcoes019 o;
        o.leiaute = p.leiaute;
        o.blocoH = blocoH;
        o.dataBase = p.fim;
        o.contaContabil = conta;
        efd::Run019(c, p.empresa, p.id, p.inicio, p.fim, path, o).execute();
    }
}

} // namespace validacao
