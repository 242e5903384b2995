#include "GlobalRoutines.h"

#include "DataModule.h"
#include "db/Query.h"

namespace fiscal {

QString UsuarioAtual()
{
    // The login, not the role set after connecting; upper case as the suite's users are named.
    db::Query q(database(), QStringLiteral("select upper(session_user) \"USER\""));
    q.open();
    return q.fieldByName(QStringLiteral("USER")).asString();
}

QVariant EmpresaAtual()
{
    db::Query q(database(), QStringLiteral("select pkg_tresk.get_empresa() empresa"));
    q.open();
    const db::Field& f = q.fieldByName(QStringLiteral("EMPRESA"));
    return f.isNull() ? QVariant() : QVariant(static_cast<int>(f.asInteger()));
}

QDateTime DataServidor()
{
    db::Query q(database(), QStringLiteral("select localtimestamp(0) \"Data\""));
    q.open();
    return q.fieldByName(QStringLiteral("Data")).asDateTime();
}

} // namespace fiscal
