#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace fiscal {

// A CNPJ that a tax file of a company and period would hold and its field refuses (the rule is
// tresk.participante_recusado): one with letters (the alphanumeric CNPJ) where the field is
// numeric, or a text that is no CNPJ, or no CPF of a person (invalido), in any file. The company's own (or
// its group's) or a participant's. An entry of record 0100 is the accounting office, named by its
// entity (codigo, nome) or, where the file takes it from no entity, by the accountant (nome) with
// an empty codigo.
struct CnpjComLetras {
    bool empresa = false; // the company; else a participant
    QString codigo;       // company or entity code
    QString nome;
    QString cnpj;         // its 14 characters; a text that is no CNPJ without its punctuation
    QString registro = {}; // the EFD record that writes it (0000, 0100, 0150, C800); empty elsewhere
    bool invalido = false; // no CNPJ at all: its check digits or its characters are wrong
};

// Whether an EFD ICMS/IPI layout writes a CNPJ as text, letters and all: from layout 020 on.
// Layouts 002 to 019 type the CNPJ fields as numbers.
bool leiauteEfdAceitaCnpjComLetras(int leiaute);

// The CNPJs of the company's file of the period that a numeric CNPJ field refuses
// (tresk_fis.cnpjs_com_letras): the company and its group, the participants of the period's
// documents.
std::vector<CnpjComLetras> cnpjsComLetras(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial,
                                          const QDate& dataFinal);

// The message of a refusing file: who has letters in a numeric CNPJ field or a CNPJ that is none,
// and in which field of the file (the entry's record when it names one, else campoEmpresa for the
// company and campoParticipante for a participant), and, for letters, that the file's layout
// (named in leiaute, when given) takes only a numeric CNPJ.
QString mensagemCnpjComLetras(const std::vector<CnpjComLetras>& cnpjs, const QString& campoEmpresa,
                              const QString& campoParticipante, const QString& leiaute = {});

// The pre-run check of such a file: when the company or a participant has letters in its CNPJ,
// tells the user who and which field, and stops the run (a silent db::Abort after the error).
// A file that holds no participant's CNPJ gives an empty campoParticipante: only the company counts.
// A file of several companies (the first-generation EFD) checks each of them.
void recusaCnpjComLetras(db::Connection& connection, const QList<int>& empresas, const QDate& dataInicial,
                         const QDate& dataFinal, const QString& campoEmpresa, const QString& campoParticipante);
void recusaCnpjComLetras(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial,
                         const QDate& dataFinal, const QString& campoEmpresa, const QString& campoParticipante);

// The accounting office of a run's record 0100: the accountant's name (NOME) and the office's
// CNPJ as stored (the line writes none of a text that is no CNPJ); an empty CNPJ when the file
// has no 0100 line.
struct Escritorio0100 {
    QString contador;
    QString cnpj;
    QString tipo = {}; // the office's person type where the line reads an entity; empty: a legal person
};

// The check of an EFD file of layouts 002 to 019 (tresk_fis.cnpjs_com_letras_efd), by the rows
// the file writes: record 0000 of `empresa`, record 0150 of the participants of the documents of
// `empresasDoArquivo` and of the run's own 0150 table (the run calls it once that table is filled),
// and record 0100 as the run's own line writes it. The office is named by the entity of the period
// idApuracaoIcms; without a period (the first layouts) by the accountant. consumidoresC350: the
// file writes each consumer invoice's buyer in record C350 (layouts 002 to 004), entity or not.
void recusaCnpjComLetrasEfd(db::Connection& connection, int empresa, const QList<int>& empresasDoArquivo,
                            const QDate& dataInicial, const QDate& dataFinal, int idApuracaoIcms,
                            const Escritorio0100& escritorio, bool consumidoresC350 = false);

// The refusal itself: the message of the CNPJs found (each with its field, and the file's layout
// named in leiaute when given) and a silent stop; nothing when the list is empty.
void recusaCnpjsComLetras(const std::vector<CnpjComLetras>& cnpjs, const QString& campoEmpresa,
                          const QString& campoParticipante, const QString& leiaute = {});

} // namespace fiscal
