#include "InscricaoParticipante.h"

namespace fiscal {

QString escolheInscricaoParticipante(const QString& tipo, const QString& origem, const QString& uf,
                                     const QString& inscricao, const std::function<bool()>& validar,
                                     const std::function<int(const QString&, const QString&)>& valida,
                                     const std::function<InscricaoCadastrada()>& cadastro,
                                     const std::function<void()>& rejeitada)
{
    if (tipo != QLatin1String("J") || origem == QLatin1String("FE") || !validar())
        return inscricao;
    InscricaoCadastrada c;
    if (valida(inscricao, uf) == 1) {
        c = cadastro();
    } else {
        if (uf != QLatin1String("PE"))
            return inscricao;
        c = cadastro();
        if (c.inscricao == inscricao)
            return inscricao;
    }
    if (valida(c.isenta ? QStringLiteral("ISENTO") : c.inscricao, c.uf) == 1)
        rejeitada();
    return c.inscricao;
}

} // namespace fiscal
