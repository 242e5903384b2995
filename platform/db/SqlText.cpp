#include "db/SqlText.h"

namespace db {

namespace {

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Length of a dollar-quote tag starting at i ("$$" or "$tag$"), or 0 when there is none.
qsizetype dollarTagLength(const QString& s, qsizetype i)
{
    if (s[i] != u'$')
        return 0;
    qsizetype j = i + 1;
    if (j < s.size() && s[j].isDigit())
        return 0; // $1 is a placeholder, not a tag
    while (j < s.size() && isNameChar(s[j]))
        ++j;
    if (j < s.size() && s[j] == u'$')
        return j - i + 1;
    return 0;
}

// Where the string, quoted identifier, comment or dollar-quoted body that starts at i ends (i when
// none starts there); `comment` tells a comment from the others.
qsizetype literalEnd(const QString& sql, qsizetype i, bool& comment)
{
    const qsizetype n = sql.size();
    const QChar c = sql[i];
    comment = false;
    if (c == u'\'') {
        // E'...' strings take backslash escapes; plain ones only the doubled quote.
        const bool escapes = i > 0 && (sql[i - 1] == u'E' || sql[i - 1] == u'e') && (i < 2 || !isNameChar(sql[i - 2]));
        qsizetype j = i + 1;
        while (j < n) {
            if (escapes && sql[j] == u'\\' && j + 1 < n) {
                j += 2;
                continue;
            }
            if (sql[j] == u'\'') {
                if (j + 1 < n && sql[j + 1] == u'\'') {
                    j += 2;
                    continue;
                }
                break;
            }
            ++j;
        }
        return qMin(j + 1, n);
    }
    if (c == u'"') {
        const qsizetype j = sql.indexOf(u'"', i + 1);
        return j < 0 ? n : j + 1;
    }
    if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
        comment = true;
        const qsizetype j = sql.indexOf(u'\n', i);
        return j < 0 ? n : j;
    }
    if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
        // PostgreSQL block comments nest.
        comment = true;
        int depth = 1;
        qsizetype j = i + 2;
        while (j < n && depth > 0) {
            if (sql[j] == u'/' && j + 1 < n && sql[j + 1] == u'*') {
                ++depth;
                j += 2;
            } else if (sql[j] == u'*' && j + 1 < n && sql[j + 1] == u'/') {
                --depth;
                j += 2;
            } else {
                ++j;
            }
        }
        return j;
    }
    if (const qsizetype tag = (c == u'$' && (i == 0 || !isNameChar(sql[i - 1]))) ? dollarTagLength(sql, i) : 0;
        tag > 0) {
        const QString delimiter = sql.mid(i, tag);
        const qsizetype end = sql.indexOf(delimiter, i + tag);
        return end < 0 ? n : end + tag;
    }
    return i;
}

} // namespace

ParsedSql parseSql(const QString& sql, int first)
{
    ParsedSql out;
    out.text.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        bool comment = false;
        if (const qsizetype end = literalEnd(sql, i, comment); end > i) {
            out.text += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == u':') {
            if (i + 1 < n && sql[i + 1] == u':') {
                // A cast: copy both colons, and a third one too (":::" stays literal).
                qsizetype j = i;
                while (j < n && sql[j] == u':')
                    ++j;
                out.text += QStringView(sql).mid(i, j - i);
                i = j;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            if (j == i + 1) {
                out.text += c; // ":=" and a lone colon
                ++i;
                continue;
            }
            const QString name = sql.mid(i + 1, j - i - 1);
            qsizetype index = -1;
            for (qsizetype k = 0; k < out.names.size(); ++k) {
                if (out.names[k].compare(name, Qt::CaseInsensitive) == 0) {
                    index = k;
                    break;
                }
            }
            if (index < 0) {
                out.names.append(name);
                index = out.names.size() - 1;
            }
            out.text += u'$';
            out.text += QString::number(index + first);
            i = j;
        } else {
            out.text += c;
            ++i;
        }
    }
    return out;
}

namespace {

// The statement with its comments blanked out, and which characters lie inside a literal (a
// string, a quoted identifier, a dollar-quoted body).
struct Masked {
    QString text;
    std::vector<bool> literal;
};

Masked masked(const QString& sql)
{
    Masked m{sql, std::vector<bool>(static_cast<size_t>(sql.size()), false)};
    qsizetype i = 0;
    while (i < sql.size()) {
        bool comment = false;
        const qsizetype end = literalEnd(sql, i, comment);
        if (end == i) {
            ++i;
            continue;
        }
        for (qsizetype k = i; k < end; ++k) {
            if (comment)
                m.text[k] = u' ';
            else
                m.literal[static_cast<size_t>(k)] = true;
        }
        i = end;
    }
    return m;
}

// A word of the statement's top level (outside literals and parentheses).
struct Word {
    qsizetype start;
    qsizetype end;
};

std::vector<Word> topLevelWords(const Masked& m, std::vector<qsizetype>& commas)
{
    std::vector<Word> words;
    int depth = 0;
    const qsizetype n = m.text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (m.literal[static_cast<size_t>(i)])
            continue;
        const QChar c = m.text[i];
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        else if (depth == 0 && c == u',')
            commas.push_back(i);
        else if (depth == 0 && isNameChar(c) && (i == 0 || (!isNameChar(m.text[i - 1]) && m.text[i - 1] != u':'
                                                                && m.text[i - 1] != u'$'))) {
            qsizetype j = i;
            while (j < n && isNameChar(m.text[j]))
                ++j;
            words.push_back({i, j});
            i = j - 1;
        }
    }
    return words;
}

bool isIdentifier(const QString& s)
{
    if (s.size() > 2 && s.startsWith(u'"') && s.endsWith(u'"') && s.count(u'"') == 2)
        return true;
    if (s.isEmpty() || s[0].isDigit())
        return false;
    for (QChar c : s)
        if (!isNameChar(c))
            return false;
    return true;
}

} // namespace

std::optional<ModifyParts> splitModify(const QString& sql)
{
    const Masked m = masked(sql);
    std::vector<qsizetype> commas;
    const std::vector<Word> words = topLevelWords(m, commas);
    auto is = [&](const Word& w, const char* word) {
        return QStringView(m.text).mid(w.start, w.end - w.start).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    if (words.empty() || !is(words[0], "update"))
        return std::nullopt;
    const Word* set = nullptr;
    const Word* where = nullptr;
    for (const Word& w : words) {
        if (!set) {
            if (is(w, "set"))
                set = &w;
            continue;
        }
        if (is(w, "from") || is(w, "returning"))
            return std::nullopt;
        if (!where && is(w, "where"))
            where = &w;
    }
    if (!set || !where)
        return std::nullopt;
    ModifyParts out;
    out.head = m.text.left(set->start).trimmed();
    out.condition = m.text.mid(where->end).trimmed();
    while (out.condition.endsWith(u';'))
        out.condition.chop(1);
    if (out.condition.trimmed().isEmpty())
        return std::nullopt;
    qsizetype from = set->end;
    std::vector<qsizetype> ends;
    for (qsizetype c : commas)
        if (c > set->end && c < where->start)
            ends.push_back(c);
    ends.push_back(where->start);
    for (qsizetype end : ends) {
        const QString piece = m.text.mid(from, end - from);
        from = end + 1;
        const qsizetype eq = piece.indexOf(u'=');
        if (eq < 0)
            return std::nullopt;
        ModifyParts::Assignment a;
        a.column = piece.left(eq).trimmed();
        a.expression = piece.mid(eq + 1).trimmed();
        if (!isIdentifier(a.column) || a.expression.isEmpty())
            return std::nullopt;
        if (a.expression.size() > 1 && a.expression[0] == u':' && isIdentifier(a.expression.mid(1))
            && !a.expression.mid(1).startsWith(u'"'))
            a.parameter = a.expression.mid(1);
        out.assignments.push_back(std::move(a));
    }
    return out;
}

} // namespace db
