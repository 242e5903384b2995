#pragma once

// One DIEF run of a period through its window, as the period window opens it.

#include "DataModule.h"
#include "db/Query.h"
#include "declarations/dief/ExportacaoDIEF.h"

#include <QString>
#include <QVariant>

namespace declaracoestest {

inline void geraDief(int idApuracao, const QVariant& empresa, const QString& caminho)
{
    db::Query periodo(fiscal::database(),
                      QStringLiteral("select id_apuracao_icms, codigo_empresa, mes, data_inicial, data_final, "
                                     "usuario_geracao_dief, data_geracao_dief from tresk_fis.apuracao_icms "
                                     "where id_apuracao_icms = :id"));
    periodo.paramByName(QStringLiteral("id")).setAsInteger(idApuracao);
    periodo.open();
    fiscal::TF_ExportacaoDIEF w(nullptr, periodo, empresa, caminho);
    fiscal::F_ExportacaoDIEF = &w;
    w.FormShow();
    try {
        w.ExecutaEventoVisualizaFilho();
    } catch (...) {
        fiscal::F_ExportacaoDIEF = nullptr;
        throw;
    }
    fiscal::F_ExportacaoDIEF = nullptr;
}

} // namespace declaracoestest
