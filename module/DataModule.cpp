#include "DataModule.h"

#include "dialogs/Wait.h"
#include "grid/DbGrid.h"

#include "db/Query.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTextStream>

namespace fiscal {

TDataModule_Library* DataModule_Library = nullptr;

db::Connection& database()
{
    if (!DataModule_Library)
        throw db::Error(QStringLiteral("Data module not created"));
    return DataModule_Library->Database1;
}

QStringList designTimeParameters()
{
    // Where the original held the login and password, the installation settings hold the
    // connection string instead (FISCAL_DATABASE); libpq takes a password from its own
    // password file, never from this list.
    const QString server = qEnvironmentVariable("FISCAL_DATABASE");
    return {QStringLiteral("SERVER NAME=") + server,
            QStringLiteral("NET PROTOCOL=TNS"),
            QStringLiteral("OPEN MODE=READ/WRITE"),
            QStringLiteral("SCHEMA CACHE SIZE=8"),
            QStringLiteral("LANGDRIVER=BLLT1PT0"),
            QStringLiteral("SQLQRYMODE=SERVER"),
            QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
            QStringLiteral("SCHEMA CACHE TIME=-1"),
            QStringLiteral("MAX ROWS=-1"),
            QStringLiteral("BATCH COUNT=200"),
            QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
            QStringLiteral("SCHEMA CACHE DIR="),
            QStringLiteral("ENABLE BCD=FALSE"),
            QStringLiteral("ENABLE INTEGERS=FALSE"),
            QStringLiteral("LIST SYNONYMS=NONE"),
            QStringLiteral("ROWSET SIZE=20"),
            QStringLiteral("BLOBS TO CACHE=6144"),
            QStringLiteral("BLOB SIZE=8192"),
            QStringLiteral("USER NAME=") + qEnvironmentVariable("FISCAL_DATABASE_USER"),
            QStringLiteral("DEFAULT COMPANY=1")};
}

void GridLocalizer::loadFromFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw db::Error(QStringLiteral("Cannot open file \"%1\". %2").arg(path, f.errorString()));
    m_sections.clear();
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            m_sections.emplace_back(line.mid(1, line.size() - 2), QHash<QString, QString>{});
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && !m_sections.empty())
            m_sections.back().second.insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    if (f.error() != QFile::NoError)
        throw db::Error(QStringLiteral("Read error on \"%1\". %2").arg(path, f.errorString()));
}

QString GridLocalizer::text(const QString& key, const QString& builtIn) const
{
    if (!m_active || m_languageIndex < 1 || m_languageIndex > languageCount())
        return builtIn;
    const auto& texts = m_sections[static_cast<size_t>(m_languageIndex - 1)].second;
    const auto it = texts.constFind(key);
    return it == texts.constEnd() ? builtIn : *it;
}

TDataModule_Library::TDataModule_Library(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.databaseName = QStringLiteral("Data_Base");
    Database1.params = designTimeParameters();
    Database1.connectionString = qEnvironmentVariable("FISCAL_DATABASE");
    Database1.afterConnect = [this](db::Connection& c) { Database1AfterConnect(c); };
    // The company of the session, which the helper sessions of announced reads also need.
    Database1.sharedSettings << QStringLiteral("tresk.empresa");
    // A long statement shows the wait window, and a window closed meanwhile leaves nothing open.
    Database1.whileRunning = &dialogs::Wait::statementRunning;
    dialogs::Wait::beforeClosing = [] {
        if (DataModule_Library && database().connected() && database().inTransaction())
            database().rollback();
    };
    // The grid layer's texts in the language the localizer selects (its built-in ones without the file).
    grid::DbGrid::setTextSource([this](const QString& key, const QString& builtIn) { return cxLocalizer.text(key, builtIn); });
    DataModuleCreate();
}

QString TDataModule_Library::hostProgramFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

void TDataModule_Library::DataModuleCreate()
{
    const QString path = hostProgramFolder() + QStringLiteral("/traducaodevexpress.ini");
    if (!QFileInfo::exists(path))
        return;
    cxLocalizer.loadFromFile(path);
    cxLocalizer.setLanguageIndex(1);
    cxLocalizer.setActive(true);
}

TDataModule_Library::~TDataModule_Library()
{
    grid::DbGrid::setTextSource({});
}

void TDataModule_Library::Database1AfterConnect(db::Connection& connection)
{
    // The role is granted by membership: no password in any statement.
    db::Query q(connection);
    q.setSql(QStringLiteral("SET ROLE tresk_user"));
    q.execSql();
    q.setSql(QStringLiteral("CALL tresk.set_nls_parameters()"));
    q.execSql();
    QString text = connection.paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed();
    if (!text.contains(u'.'))
        text.replace(u',', u'.');
    bool ok = false;
    double empresa = text.toDouble(&ok);
    if (!ok)
        empresa = 1;
    q.setSql(QStringLiteral("CALL pkg_tresk.set_empresa(:empresa)"));
    q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.execSql();
}

void TDataModule_Library::SetEmpresa(double empresa)
{
    db::Query q(Database1, QStringLiteral("CALL pkg_tresk.set_empresa(:empresa)"));
    q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.execSql();
}

} // namespace fiscal
