#pragma once

#include <QString>

#include <functional>

namespace fiscal {

// A participant's own registration as its entity record holds it.
struct InscricaoCadastrada {
    QString inscricao;
    QString uf;
    bool isenta = false; // the entity is exempt: its registration is checked as "ISENTO"
};

// The state registration a tax file writes for a participant (EFD 0015/0150, PGVAT 0150): for a
// firm (tipo "J") not of a livestock entry (origem "FE") and with the check switched on, a
// registration the check rejects gives way to the entity's own, and in Pernambuco the entity's
// own wins whenever it differs; an entity whose own registration is rejected too is reported
// through rejeitada. valida returns 1 for a rejected registration; validar and cadastro are
// asked only when needed (they read the database).
QString escolheInscricaoParticipante(const QString& tipo, const QString& origem, const QString& uf,
                                     const QString& inscricao, const std::function<bool()>& validar,
                                     const std::function<int(const QString&, const QString&)>& valida,
                                     const std::function<InscricaoCadastrada()>& cadastro,
                                     const std::function<void()>& rejeitada);

} // namespace fiscal
