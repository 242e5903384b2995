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

} // namespace

ParsedSql parseSql(const QString& sql, int first)
{
    ParsedSql out;
    out.text.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'') {
            // E'...' strings take backslash escapes; plain ones only the doubled quote.
            const bool escapes = i > 0 && (sql[i - 1] == u'E' || sql[i - 1] == u'e')
                && (i < 2 || !isNameChar(sql[i - 2]));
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
            j = qMin(j + 1, n);
            out.text += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == u'"') {
            qsizetype j = sql.indexOf(u'"', i + 1);
            j = j < 0 ? n : j + 1;
            out.text += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            qsizetype j = sql.indexOf(u'\n', i);
            j = j < 0 ? n : j;
            out.text += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            // PostgreSQL block comments nest.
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
            out.text += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (const qsizetype tag = (c == u'$' && (i == 0 || !isNameChar(sql[i - 1]))) ? dollarTagLength(sql, i) : 0;
                   tag > 0) {
            const QString delimiter = sql.mid(i, tag);
            qsizetype end = sql.indexOf(delimiter, i + tag);
            end = end < 0 ? n : end + tag;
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

} // namespace db
