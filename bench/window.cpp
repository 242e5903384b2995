/*
 * Opens the period list the way a clerk would and leaves it on one company and one period,
 * throwing when either is absent.
 */
#include "window.h"

#include "apportionment/ApuracaoIcmsIPI.h"
#include "dbctrls/DbControls.h"

#include <QCoreApplication>

#include <stdexcept>
#include <string>

namespace bench {

fiscal::TF_ApuracaoIcmsIPI* abreListaNoPeriodo(int empresa, int idApuracao)
{
    using namespace fiscal;
    auto* lista = new TF_ApuracaoIcmsIPI();
    F_ApuracaoIcmsIPI = lista;
    lista->show();
    dbctrls::DbLookupCombo* combo = lista->cmbEmpresa;
    int indice = -1;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toInt() == empresa)
            indice = i;
    if (indice < 0) {
        delete lista;
        throw std::runtime_error("company " + std::to_string(empresa) + " is not in the period list");
    }
    combo->setCurrentIndex(indice);
    // In Qt, setCurrentIndex does not emit activated, the signal of a user's own choice, so it is
    // raised by hand, and pending events run before the period is looked up.
    emit combo->activated(indice);
    QCoreApplication::processEvents();
    if (!lista->MainTable->locate(QStringLiteral("ID_APURACAO_ICMS"), idApuracao)) {
        delete lista;
        throw std::runtime_error("period " + std::to_string(idApuracao) + " is not in the period list");
    }
    return lista;
}

} // namespace bench
