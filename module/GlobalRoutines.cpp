#include "GlobalRoutines.h"

#include "DataModule.h"
#include "db/Query.h"
#include "ie/InscricaoEstadual.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

namespace fiscal {

bool LogAuditoriaAtivo = false;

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

QString NomeEmpresa(double codigo)
{
    if (codigo <= 0)
        return QStringLiteral("<Todas>");
    db::Query q(database(), QStringLiteral("select RAZAO_SOCIAL NOME from TRESK_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q.paramByName(QStringLiteral("empresa")).setAsFloat(codigo);
    q.open();
    if (q.isEmpty())
        return {};
    return q.fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

std::unique_ptr<QImage> LogotipoEmpresa()
{
    try {
        db::Query q(database(), QStringLiteral("select LOGOTIPO from TRESK_FIS.EMPRESA "
                                               "where CODIGO_EMPRESA = pkg_tresk.get_empresa()"));
        q.open();
        if (q.isEmpty())
            return nullptr;
        const db::Field& f = q.fieldByName(QStringLiteral("LOGOTIPO"));
        if (f.isNull())
            return nullptr;
        auto image = std::make_unique<QImage>();
        if (!image->loadFromData(f.asBytes()) || image->isNull())
            return nullptr;
        return image;
    } catch (...) {
        // A missing logo must never stop a report.
        return nullptr;
    }
}

QVariant ValorConfiguracao(const QString& column)
{
    db::Query q(database(), QStringLiteral("SELECT ") + column + QStringLiteral(" FROM TRESK.CONFIG_TRESK"));
    q.open();
    if (q.isEmpty())
        return {};
    return q.field(0).value();
}

QString BuscaValorSql(const QString& table, const QString& fields, const QString& keyField,
                      const QString& extraCondition)
{
    QString sql = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ")
        + keyField + QStringLiteral(" = :1");
    if (!extraCondition.isEmpty())
        sql += QStringLiteral("\nAND (") + extraCondition + u')';
    return sql;
}

namespace {

// A key as text the server reads back under the session's DMY date style: dates as
// "dd/mm/yyyy" (with the time when it is not midnight), numbers with a decimal point.
QString keyText(const QVariant& key)
{
    switch (key.typeId()) {
    case QMetaType::QDate: return key.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime d = key.toDateTime();
        if (d.time() == QTime(0, 0))
            return d.date().toString(QStringLiteral("dd/MM/yyyy"));
        return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(key.toDouble(), 'g', QLocale::FloatingPointShortest);
    default: return key.toString();
    }
}

} // namespace

QVariant BuscaValor(const QString& table, const QString& fields, const QString& keyField,
                    const QString& extraCondition, const QVariant& key)
{
    db::Query q(database(), BuscaValorSql(table, fields, keyField, extraCondition));
    db::Param& p = q.paramByName(QStringLiteral("1"));
    if (key.isValid() && !key.isNull())
        p.setAsString(keyText(key));
    q.open();
    if (q.isEmpty())
        return {};
    return q.field(0).value();
}

double ProximoSequencial(const QString& sequenceName)
{
    const QString name = sequenceName.trimmed();
    const auto missing = [&] { return db::Error(QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!")); };
    if (name.isEmpty())
        throw missing();
    try {
        return static_cast<double>(database().nextSequenceValue(name));
    } catch (const db::Error& e) {
        // What the server says about a name that leads to no sequence; the statement itself is
        // fixed, so these can only come from the name.
        static const QStringList noSuchSequence = {
            QStringLiteral("42P01"), // relation does not exist
            QStringLiteral("42809"), // not a sequence
            QStringLiteral("3F000"), // schema does not exist
            QStringLiteral("42602"), // invalid name syntax
            QStringLiteral("42601"), // too many dotted names
            QStringLiteral("0A000"), // a database name in front
        };
        if (noSuchSequence.contains(e.sqlState()))
            throw missing();
        throw;
    }
}

void LimpaClausulaIn(int chave)
{
    db::Query q(database(), QStringLiteral("DELETE FROM TRESK.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q.paramByName(QStringLiteral("Chave")).setAsInteger(chave);
    q.execSql();
}

void InsereClausulaIn(int chave, const QVariant& dado)
{
    QString column;
    QVariant value;
    switch (dado.isNull() ? QMetaType::UnknownType : dado.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UChar:
        column = QStringLiteral("NUMERO ) ");
        value = dado.toInt();
        break;
    case QMetaType::Float:
    case QMetaType::Double:
        // Bound as a number: PostgreSQL reads no decimal comma.
        column = QStringLiteral("NUMERO ) ");
        value = dado.toDouble();
        break;
    case QMetaType::QDate:
        column = QStringLiteral("DATA )");
        value = dado.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        break;
    case QMetaType::QDateTime: {
        const QDateTime d = dado.toDateTime();
        column = QStringLiteral("DATA )");
        value = d.time() == QTime(0, 0) ? d.date().toString(QStringLiteral("dd/MM/yyyy"))
                                        : d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        break;
    }
    case QMetaType::QString:
        column = QStringLiteral("CARACTER ) ");
        value = dado.toString();
        break;
    default: throw db::Error(QStringLiteral("Tipo de dado inválido!"));
    }
    db::Query q(database());
    q.addSql(QStringLiteral("INSERT INTO TRESK.CLAUSULA_IN ( CHAVE , "));
    q.addSql(column);
    q.addSql(QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    q.paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    q.paramByName(QStringLiteral("DADOS")).setValue(value);
    q.execSql();
}

namespace {

bool connectionLost(db::Connection& conn)
{
    return !conn.handle() || PQstatus(conn.handle()) != CONNECTION_OK;
}

// Runs one statement of the audit block: a server error is swallowed, a lost connection is not.
bool runSwallowing(db::Connection& conn, const QString& sql, const QVariantMap& params = {})
{
    try {
        conn.exec(sql, params);
        return true;
    } catch (const db::Error&) {
        if (connectionLost(conn))
            throw;
        return false;
    }
}

} // namespace

void GravaLogAuditoria(const QString& log, const QString& action, const QString& formName)
{
    // Written while the setting is 0 (Null or 1 stop): that is the switch's meaning.
    bool ok = false;
    const QVariant ativa = ValorConfiguracao(QStringLiteral("ativa_log_auditoria"));
    if (ativa.isNull() || ativa.toDouble(&ok) != 0 || !ok)
        return;
    if (UsuarioAtual() == QLatin1String("TRESK"))
        return;
    if (!LogAuditoriaAtivo)
        return;

    db::Connection& conn = database();
    const QString insert = QStringLiteral(
        "insert into TRESK.LOG_TRESK (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
        "  values (upper(session_user), localtimestamp(0), :form, :action, :log )");
    const QVariantMap params = {{QStringLiteral("form"), formName},
                                {QStringLiteral("action"), action},
                                {QStringLiteral("log"), log}};
    if (!conn.inTransaction()) {
        runSwallowing(conn, insert, params); // commits itself
        return;
    }
    // The log row commits the whole pending work. A failing insert must not take that work
    // with it, hence the savepoint (PostgreSQL aborts the transaction on an error).
    if (runSwallowing(conn, QStringLiteral("SAVEPOINT grava_log_auditoria"))) {
        if (runSwallowing(conn, insert, params))
            runSwallowing(conn, QStringLiteral("RELEASE SAVEPOINT grava_log_auditoria"));
        else
            runSwallowing(conn, QStringLiteral("ROLLBACK TO SAVEPOINT grava_log_auditoria"));
    }
    // A run reading one picture commits the entry with the rest at its end.
    if (!conn.inPicture())
        runSwallowing(conn, QStringLiteral("COMMIT"));
}

int ValidaInscricaoEstadual(const QString& inscricao, const QString& uf)
{
    if (inscricao == QLatin1String("ISENTO"))
        return 0;
    QString numero = inscricao;
    numero.remove(u'.');
    const QByteArray n = numero.toUtf8();
    const QByteArray u = uf.toUtf8();
    return ie::consisteInscricaoEstadual(std::string_view(n.constData(), static_cast<size_t>(n.size())),
                                         std::string_view(u.constData(), static_cast<size_t>(u.size())));
}

namespace {

// Switches every section of one name in text.
void alternaBloco(QString& text, const QString& name, bool enable)
{
    const QString activeStart = QStringLiteral("/*") + name + QStringLiteral("(I)*/");
    const QString activeEnd = QStringLiteral("/*") + name + QStringLiteral("(F)*/");
    const QString inactiveStart = QStringLiteral("/*") + name + QStringLiteral("(R)");
    const QString inactiveEnd = name + QStringLiteral("(R)*/");
    const QString& fromStart = enable ? inactiveStart : activeStart;
    const QString& fromEnd = enable ? inactiveEnd : activeEnd;
    const QString& toStart = enable ? activeStart : inactiveStart;
    const QString& toEnd = enable ? activeEnd : inactiveEnd;

    for (;;) {
        const qsizetype start = text.indexOf(fromStart);
        if (start < 0)
            return;
        // The end marker after the start marker: an end marker standing before any start is
        // not this section's.
        const qsizetype end = text.indexOf(fromEnd, start + fromStart.size());
        if (end < 0)
            return;
        const qsizetype spanEnd = end + fromEnd.size();
        QString inner = text.mid(start + fromStart.size(), end - start - fromStart.size());
        if (enable)
            inner.replace(QStringLiteral("::"), QStringLiteral(":"));
        else
            inner.replace(u':', QStringLiteral("::"));
        text.replace(start, spanEnd - start, toStart + inner + toEnd);
    }
}

} // namespace

void AlternaBlocosSQL(db::Query& query, const QStringList& names, bool enable)
{
    QString text = query.sql();
    for (const QString& name : names)
        alternaBloco(text, name, enable);
    query.setSql(text);
}

namespace {

// A radio group: a group box holding radio buttons only.
bool isRadioGroup(const QWidget* w)
{
    const auto* box = qobject_cast<const QGroupBox*>(w);
    if (!box)
        return false;
    bool any = false;
    for (const QObject* child : box->children()) {
        if (!child->isWidgetType())
            continue;
        if (!qobject_cast<const QRadioButton*>(child))
            return false;
        any = true;
    }
    return any;
}

bool isTextEditor(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QTextEdit*>(w);
}

bool isLockedByDisabling(const QWidget* w)
{
    return qobject_cast<const QAbstractSpinBox*>(w) // spin boxes and date/time edits
        || qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QKeySequenceEdit*>(w)
        || qobject_cast<const QAbstractButton*>(w) // push, tool and radio buttons, check boxes
        || qobject_cast<const QTableView*>(w) || qobject_cast<const QTreeView*>(w) || isRadioGroup(w);
}

} // namespace

void HabilitaControles(QWidget* container, bool enable)
{
    if (!container)
        return;
    for (QObject* child : container->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        if (isTextEditor(w)) {
            if (auto* line = qobject_cast<QLineEdit*>(w))
                line->setReadOnly(!enable);
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
                plain->setReadOnly(!enable);
            else if (auto* rich = qobject_cast<QTextEdit*>(w))
                rich->setReadOnly(!enable);
        } else if (isLockedByDisabling(w)) {
            // Its inner widgets (a combo box's line edit, a view's viewport) are its own.
            w->setEnabled(enable);
        } else if (!qobject_cast<QTabBar*>(w)) {
            // A tab bar's scroll buttons follow its own state.
            HabilitaControles(w, enable);
        }
    }
}

bool RegistroAlterado(db::Query* query)
{
    if (!query || !query->active())
        return false;
    const db::DataSetState state = query->state();
    // A new record on an empty data set is a record.
    if (query->isEmpty() && state != db::DataSetState::Insert)
        return false;
    for (int i = 0; i < query->fieldCount(); ++i) {
        const db::Field& f = query->field(i);
        if (f.isBlob()) {
            if (f.modified())
                return true;
        } else if (state == db::DataSetState::Edit) {
            if (f.asString() != f.oldAsString())
                return true;
        } else if (state == db::DataSetState::Insert) {
            if (!f.isNull())
                return true;
        }
    }
    return false;
}

} // namespace fiscal
