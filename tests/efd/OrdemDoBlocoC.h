#pragma once

// What the tests of the C100 family's order share: the planner kept off the plans that follow the
// table's physical order, and the order a file gives its documents and one document's lines.

#include "DataModule.h"

#include <QStringList>

namespace efdtest {

// While alive, the session's planner avoids sequential scans and hashing.
class SemVarredura {
public:
    explicit SemVarredura(bool ativo)
        : ativo_(ativo)
    {
        if (ativo_)
            for (const char* s : {"set enable_seqscan = off", "set enable_hashagg = off", "set enable_hashjoin = off"})
                fiscal::database().exec(QString::fromLatin1(s));
    }
    ~SemVarredura()
    {
        if (ativo_)
            for (const char* s : {"reset enable_seqscan", "reset enable_hashagg", "reset enable_hashjoin"})
                fiscal::database().exec(QString::fromLatin1(s));
    }
    SemVarredura(const SemVarredura&) = delete;
    SemVarredura& operator=(const SemVarredura&) = delete;

private:
    bool ativo_;
};

// The NUM_DOC of every C100 line in file order, and under the document `numero` its C170 lines as
// "NUM_ITEM|CFOP" and its C190 lines as "CST|CFOP|ALIQ".
struct OrdemDoBlocoC {
    QStringList documentos, itens, analiticos;
};

inline OrdemDoBlocoC ordemDoBlocoC(const QStringList& file, const QString& numero)
{
    OrdemDoBlocoC o;
    QString atual;
    for (const QString& l : file) {
        const QString c = l.section(u'|', 1, 1);
        if (c == QLatin1String("C100"))
            o.documentos << (atual = l.section(u'|', 8, 8));
        else if (atual == numero && c == QLatin1String("C170"))
            o.itens << l.section(u'|', 2, 2) + u'|' + l.section(u'|', 11, 11);
        else if (atual == numero && c == QLatin1String("C190"))
            o.analiticos << l.section(u'|', 2, 4);
    }
    return o;
}

} // namespace efdtest
