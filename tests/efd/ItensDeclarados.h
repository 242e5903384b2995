#pragma once

// What the validator checks across records of an EFD file: every item code a record names has its
// record 0200.

#include <QSet>
#include <QString>
#include <QStringList>

namespace efdtest {

// The item codes of the file's G140 lines (an empty one included) that no 0200 line declares.
inline QStringList itensG140SemRegistro0200(const QStringList& linhas)
{
    QSet<QString> declarados;
    QStringList nomeados;
    for (const QString& l : linhas) {
        const QString reg = l.section(u'|', 1, 1);
        if (reg == QLatin1String("0200"))
            declarados.insert(l.section(u'|', 2, 2));
        else if (reg == QLatin1String("G140"))
            nomeados << l.section(u'|', 3, 3);
    }
    QStringList faltam;
    for (const QString& c : nomeados)
        if (!declarados.contains(c))
            faltam << (c.isEmpty() ? QStringLiteral("(vazio)") : c);
    return faltam;
}

} // namespace efdtest
