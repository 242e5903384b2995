#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <stdexcept>

namespace fiscal {

// A variant that cannot be converted to the requested type:
// "Could not convert variant of type (Null) into type (Boolean)".
class VariantConversionError : public std::runtime_error {
public:
    explicit VariantConversionError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
};

// Text trimmed of leading and trailing blanks and control characters (every character up to
// U+0020), as the line writer and TextoEmLinha trim. A view into text, no copy.
QStringView trimControls(QStringView text);

// TiraEspacos(Text) followed by (Width - length of the untrimmed Text) blanks; never cuts.
QString CompletaDireita(const QString& text, int width);
// N blanks; empty when N <= 0.
QString Espacos(int n);
// N copies of c; empty when N <= 0.
QString RepeteCaractere(QChar c, int n);

// "Blank" here is the space only: tabs and line breaks stay.
QString TiraEspacos(const QString& text);
QString TiraEspacosEsquerda(const QString& text);
QString TiraEspacosDireita(const QString& text);

struct DataHoraDecomposta {
    quint16 ano = 0;
    quint16 mes = 0;
    quint16 dia = 0;
    quint16 hora = 0;
    quint16 minuto = 0;
    quint16 segundo = 0;
    quint16 milissegundo = 0;
};
// An invalid date or time gives zeros for that part.
DataHoraDecomposta DecompoeDataHora(const QDateTime& data);

// Day 1 / the last day of the month of data, at midnight (same time spec as data).
// An invalid date-time gives an invalid one.
QDateTime PrimeiroDiaMes(const QDateTime& data);
QDateTime UltimoDiaMes(const QDateTime& data);

// A Null value: an invalid QVariant (the database layer's Null) or one holding a null.
bool isNullVariant(const QVariant& v);
// a, or b when a is Null.
QVariant NvlVariant(const QVariant& a, const QVariant& b);
// a when cond converts to true, else b. Booleans as they are, numbers non-zero, texts "True" /
// "False" in any case or a number (comma as decimal separator). Anything else, Null included,
// raises VariantConversionError.
QVariant SeVariant(const QVariant& cond, const QVariant& a, const QVariant& b);
// The Boolean conversion SeVariant uses.
bool variantToBoolean(const QVariant& v);

// Every occurrence of oldText replaced by newText, left to right; the replacement is not
// searched again. An empty oldText replaces nothing. Case-sensitive.
QString SubstituiTexto(const QString& text, const QString& oldText, const QString& newText);

// The lines of text (ended by CR LF, CR or LF) in one line: each line trimmed and followed by
// one blank, the whole trimmed at the end.
QString TextoEmLinha(const QString& text);

} // namespace fiscal
