#pragma once

#include "efd/engine/Generator.h"

#include <QVariant>

#include <functional>

namespace efd {

// What block 0 of every layout from 005 takes the same way: the registration tables of records
// 0015 and 0150 and their state-registration check.

// A value of a registration table as text; Null stays Null.
QVariant textoDoCadastro(db::Query& q, const QString& column);
// The setting validar_inscricao_estadual, read anew at each use on the run's connection (a Null
// setting or no settings row does not switch the check on).
bool validarInscricaoEstadual(db::Connection& c);
// The rows of the registration tables commit one by one; inside a transaction of the caller the
// insert commits the pending work with it, as the tables' own statements always did.
void executaEConfirma(db::Connection& c, db::Query& q);
// One participant into the table of record 0150: the registration chosen for it and its columns
// of Q_Inscricao_0150 as `valor` reads them. The row commits by itself.
void incluiParticipante0150(db::Connection& c, db::Query& inclui, const QString& inscricao,
                            const std::function<QVariant(const QString& coluna)>& valor);
// Fills the table of record 0150 from Q_Inscricao_0150, each participant with the registration
// `escolhe` picks from its type, origin, state, registration and entity; `inscricao` ends as the
// last one chosen (empty without participants). The query is closed after.
using EscolheInscricao = std::function<QString(const QString& tipo, const QString& origem, const QString& uf,
                                               const QString& inscricao, const QVariant& idEntidade)>;
void preencheParticipantes0150(Generator& run, QString& inscricao, const EscolheInscricao& escolhe);
// The registration record 0015 or 0150 takes for a participant. A registration the check
// rejects gives way to the entity's own; an entity whose own registration is rejected too goes
// to key 7 for the report. `leIsencao`: the entity's exemption flag counts (the layouts of the 019 run).
QString escolheInscricaoDoCadastro(Generator& run, const QString& tipo, const QString& origem, const QString& uf,
                                   const QString& inscricao, const QVariant& idEntidade, bool leIsencao);

} // namespace efd
