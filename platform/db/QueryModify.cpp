// Writing back a row read earlier: only the columns the edit changed, and only while the row holds
// in them what was read, so that one session never writes over another's change.
#include "db/Query.h"

namespace db {

void Query::applyModify(const QString& sql, const Row& now, const Row& before)
{
    const std::optional<ModifyParts> parts = splitModify(sql);
    if (!parts || before.size() != now.size()) {
        applyOne(sql, now, &before);
        return;
    }
    QStringList sets;
    QStringList checks;
    for (const ModifyParts::Assignment& a : parts->assignments) {
        Field* f = a.parameter.isEmpty() || a.parameter.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)
            ? nullptr
            : findField(a.parameter);
        if (f) {
            const auto k = static_cast<size_t>(f->m_index);
            if (now[k] == before[k])
                continue;
            // A column already holding the new value (this session wrote it by a statement of
            // its own) is no conflict.
            checks << QStringLiteral("(%1 is not distinct from :OLD_%2 or %1 is not distinct from :%2)")
                          .arg(a.column, a.parameter);
        }
        sets << a.column + QStringLiteral(" = ") + a.expression;
    }
    if (sets.isEmpty())
        return;
    QString text = parts->head + QStringLiteral("\n   set ") + sets.join(QStringLiteral(",\n       "))
        + QStringLiteral("\n where (") + parts->condition + QStringLiteral(")");
    for (const QString& c : checks)
        text += QStringLiteral("\n   and ") + c;
    if (applyOne(text, now, &before) > 0)
        return;
    // The key of the row: the fields its condition names by their old values.
    std::vector<std::pair<QString, QVariant>> key;
    const ParsedSql condition = parseSql(parts->condition);
    for (const QString& name : condition.names)
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive))
            if (Field* kf = findField(name.mid(4))) {
                const Cell& c = before[static_cast<size_t>(kf->m_index)];
                key.emplace_back(kf->fieldName(), c ? QVariant(QString::fromUtf8(*c)) : QVariant());
            }
    std::weak_ptr<const void> alive = m_lifetime;
    const bool wasEditing = editing(*this);
    throw Conflict([this, alive, key, wasEditing] {
        if (!alive.expired())
            reloadAsStored(key, wasEditing);
    });
}

void Query::reloadAsStored(const std::vector<std::pair<QString, QVariant>>& key, bool editAgain)
{
    if (!active())
        return;
    cancel();
    cancelUpdates();
    refresh();
    if (!key.empty() && !isEmpty()) {
        // Several key fields: the first locates, the others confirm.
        for (first(); !eof(); next()) {
            bool same = true;
            for (const auto& [name, value] : key) {
                Field* f = findField(name);
                if (!f || f->isNull() != value.isNull() || (!value.isNull() && f->rawText() != value.toString())) {
                    same = false;
                    break;
                }
            }
            if (same)
                break;
        }
        if (eof())
            first();
    }
    if (editAgain && !isEmpty())
        edit();
}

} // namespace db
