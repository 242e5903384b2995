#pragma once
// What the official validator checks of an EFD ICMS/IPI file, from the record table beside this
// file (registros.txt): every code a record names is declared by its table record, no obligatory
// field is empty (a cancelled, denied or voided document keeps only its key fields), no value is
// blanks only, and no character field exceeds its size.

#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace validacao {

struct Campo {
    QString nome;
    bool obrigatorio = false;
    int tamanho = 0;   // 0: no maximum checked
    QString tabela;    // the record that declares the code, empty when none
};

// One form of a record: its fields, and the layouts that have it (a form that a layout changed
// holds for the layouts from `de` to `ate`).
struct Forma {
    QList<Campo> campos;
    int de = 0;
    int ate = 999;
};

// The records by code and field count (REG included).
using Registros = QHash<QString, Forma>;

inline QString chave(const QString& registro, int campos) { return registro + u'/' + QString::number(campos); }

inline Registros carregaRegistros(const QString& caminho)
{
    Registros registros;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return registros;
    static const QRegularExpression campo(QStringLiteral("^([A-Z_0-9]+)(\\*?)(?::(\\d+))?(?:>(\\w+))?$"));
    // "C197@021": from layout 021 on; "C197@-020": up to layout 020; "1310@020-021".
    static const QRegularExpression registro(QStringLiteral("^([0-9A-Z]{4})(?:@(\\d{3})?(?:-(\\d{3}))?)?$"));
    while (!f.atEnd()) {
        const QString linha = QString::fromUtf8(f.readLine()).trimmed();
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        const QStringList partes = linha.split(u' ', Qt::SkipEmptyParts);
        const QRegularExpressionMatch r = registro.match(partes[0]);
        if (!r.hasMatch())
            return {};
        Forma forma;
        if (r.hasCaptured(2))
            forma.de = r.captured(2).toInt();
        if (r.hasCaptured(3))
            forma.ate = r.captured(3).toInt();
        for (qsizetype i = 1; i < partes.size(); ++i) {
            const QRegularExpressionMatch m = campo.match(partes[i]);
            if (!m.hasMatch())
                return {}; // a table the test cannot read fails every file
            forma.campos.append({m.captured(1), !m.captured(2).isEmpty(), m.captured(3).toInt(), m.captured(4)});
        }
        const QString chaveDaForma = chave(r.captured(1), static_cast<int>(forma.campos.size()) + 1);
        if (registros.contains(chaveDaForma))
            return {}; // two forms of one field count: the table cannot tell them apart
        registros.insert(chaveDaForma, forma);
    }
    return registros;
}

// The field of each table record that declares its code.
inline const QHash<QString, QString>& camposDeclarados()
{
    static const QHash<QString, QString> m{
        {QStringLiteral("0150"), QStringLiteral("COD_PART")}, {QStringLiteral("0190"), QStringLiteral("UNID")},
        {QStringLiteral("0200"), QStringLiteral("COD_ITEM")}, {QStringLiteral("0300"), QStringLiteral("COD_IND_BEM")},
        {QStringLiteral("0400"), QStringLiteral("COD_NAT")},  {QStringLiteral("0450"), QStringLiteral("COD_INF")},
        {QStringLiteral("0460"), QStringLiteral("COD_OBS")},  {QStringLiteral("0500"), QStringLiteral("COD_CTA")},
        {QStringLiteral("0600"), QStringLiteral("COD_CCUS")},
    };
    return m;
}

// One fault of a file: what is wrong, on which line.
struct Falta {
    enum Tipo { SemDeclaracao, Vazio, SoBrancos, Tamanho, RegistroDesconhecido } tipo;
    int linha = 0; // 1-based
    QString registro, campo, valor;
};

inline QString descreve(const Falta& f)
{
    static const char* const nomes[] = {"undeclared", "empty", "blanks only", "too long", "unknown record form"};
    return QStringLiteral("line %1: %2 %3 %4 '%5'").arg(f.linha).arg(QString::fromLatin1(nomes[f.tipo]), f.registro,
                                                        f.campo, f.valor);
}

inline const QSet<QString>& documentos()
{
    static const QSet<QString> d{QStringLiteral("C100"), QStringLiteral("C500"), QStringLiteral("C800"),
                                 QStringLiteral("D100"), QStringLiteral("D500"), QStringLiteral("C460")};
    return d;
}

// The fields a cancelled, denied or voided document keeps.
inline bool campoChave(const QString& campo)
{
    static const QSet<QString> c{QStringLiteral("IND_OPER"), QStringLiteral("IND_EMIT"), QStringLiteral("COD_MOD"),
                                 QStringLiteral("COD_SIT"), QStringLiteral("NUM_DOC"), QStringLiteral("NUM_CFE")};
    return c.contains(campo);
}

// Whether the document's situation leaves it only its key fields.
inline bool soCamposChave(const QStringList& valores, const QList<Campo>& campos)
{
    for (qsizetype i = 0; i < campos.size(); ++i)
        if (campos[i].nome == QLatin1String("COD_SIT"))
            return QStringList{QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05")}
                .contains(valores.value(i + 1));
    return false;
}

inline QList<Falta> confere(const QStringList& linhas, const Registros& registros)
{
    QList<Falta> faltas;
    QHash<QString, QSet<QString>> declarados;
    struct Referencia {
        int linha;
        QString registro, campo, tabela, valor;
    };
    QList<Referencia> referencias;
    bool documentoSoChave = false; // the children of such a document follow its rule
    // The layout the file declares (0000 COD_VER) picks the forms of the records it changed.
    const int leiaute = linhas.isEmpty() ? 0 : linhas.first().section(u'|', 2, 2).toInt();
    for (int n = 0; n < linhas.size(); ++n) {
        const QString& l = linhas[n];
        const QStringList valores = l.mid(1, l.size() - 2).split(u'|');
        const QString reg = valores.value(0);
        const auto it = registros.constFind(chave(reg, static_cast<int>(valores.size())));
        if (it == registros.constEnd() || leiaute < it->de || leiaute > it->ate) {
            // openers, closers and block 9 carry counts only
            if (!reg.endsWith(QLatin1String("001")) && !reg.endsWith(QLatin1String("990")) && !reg.startsWith(u'9'))
                faltas.append({Falta::RegistroDesconhecido, n + 1, reg, QString::number(valores.size()), QString()});
            continue;
        }
        const QList<Campo>& campos = it->campos;
        if (documentos().contains(reg))
            documentoSoChave = soCamposChave(valores, campos);
        else if (reg.endsWith(QLatin1String("00")))
            documentoSoChave = false;
        for (qsizetype i = 0; i < campos.size(); ++i) {
            const Campo& c = campos[i];
            const QString& v = valores[i + 1];
            if (!v.isEmpty() && v.trimmed().isEmpty())
                faltas.append({Falta::SoBrancos, n + 1, reg, c.nome, v});
            if (c.obrigatorio && v.isEmpty() && !(documentoSoChave && reg[0] != u'0' && !campoChave(c.nome)))
                faltas.append({Falta::Vazio, n + 1, reg, c.nome, v});
            if (c.tamanho > 0 && v.size() > c.tamanho)
                faltas.append({Falta::Tamanho, n + 1, reg, c.nome, v});
            if (camposDeclarados().value(reg) == c.nome)
                declarados[reg].insert(v);
            if (!c.tabela.isEmpty() && !v.isEmpty())
                referencias.append({n + 1, reg, c.nome, c.tabela, v});
        }
    }
    for (const Referencia& r : referencias)
        if (!declarados.value(r.tabela).contains(r.valor))
            faltas.append({Falta::SemDeclaracao, r.linha, r.registro, r.campo + u'>' + r.tabela, r.valor});
    return faltas;
}

} // namespace validacao
