#include "SqlCatalog.h"

#include "db/Error.h"

#include <QDir>
#include <QFile>

// Resources of a static library register only when asked.
static void registerSqlResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(fiscal_sql);
        return true;
    }();
    (void)done;
}

namespace fiscal {

bool sqlExists(const QString& path)
{
    registerSqlResources();
    return QFile::exists(QStringLiteral(":/sql/") + path);
}

QStringList sqlFiles(const QString& folder)
{
    registerSqlResources();
    QStringList paths;
    const QDir dir(QStringLiteral(":/sql/") + folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        paths << folder + u'/' + name;
    return paths;
}

QString sqlText(const QString& path)
{
    registerSqlResources();
    QFile f(QStringLiteral(":/sql/") + path);
    if (!f.open(QIODevice::ReadOnly))
        throw db::Error(QStringLiteral("SQL %1 not found").arg(path));
    QString text = QString::fromUtf8(f.readAll());
    // Files end with a line break; the statement does not need it.
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

QString sqlFromLayers(const QStringList& folders, const QString& name)
{
    for (const QString& folder : folders) {
        const QString path = folder + u'/' + name + QStringLiteral(".sql");
        if (sqlExists(path))
            return sqlText(path);
    }
    throw db::Error(QStringLiteral("SQL %1 not found in %2").arg(name, folders.join(QStringLiteral(", "))));
}

} // namespace fiscal
