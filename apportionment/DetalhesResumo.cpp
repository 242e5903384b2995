// The "Detalhes" links of the summaries: each opens the adjustment lines behind one figure and
// reads its summary again when the list closes.
#include "ApuracaoICMSCadHistorico.h"
#include "ApuracaoIcmsIPI.h"
#include "ApuracaoIcmsIPIDetalhe.h"
#include "db/Query.h"

#include <memory>

namespace fiscal {

// Takes one link from click to refreshed summary: it saves the period if the link's figures depend
// on it, finds the key the adjustments hang on, runs the list modally with that key, then closes
// and opens resumo again. Tipo decides the save and the key column; Detalhe goes to the list as it
// is. resumo must not be null.
void TF_ApuracaoIcmsIPIDetalhe::abreDetalhes(const QString& Tipo, const QString& Detalhe, db::Query* resumo)
{
    db::Query& t = lista();
    // The list must see the saved period; DIFAL and FCP links go without saving.
    if (Tipo == QLatin1String("ICMS") || Tipo == QLatin1String("IPI") || Tipo == QLatin1String("ST")) {
        // A period in browse state has nothing pending. After Grava the period is put in edit
        // again, so that the window goes on as it was.
        if (t.state() == db::DataSetState::Edit || t.state() == db::DataSetState::Insert) {
            Grava();
            t.edit();
        }
    }
    const int empresa = static_cast<int>(t[QStringLiteral("CODIGO_EMPRESA")].asInteger());
    // ST, DIFAL and FCP take the key from their summary's own current row, ICMS and IPI from the
    // period; FCP uses the DIFAL key.
    int id = 0;
    if (Tipo == QLatin1String("ST"))
        id = static_cast<int>((*resumo)[QStringLiteral("ID_APURACAO_ICMS_ST")].asInteger());
    else if (Tipo == QLatin1String("DIFAL") || Tipo == QLatin1String("FCP"))
        id = static_cast<int>((*resumo)[QStringLiteral("ID_APURACAO_DIFAL")].asInteger());
    else
        id = static_cast<int>(t[QStringLiteral("ID_APURACAO_ICMS")].asInteger());

    {
        std::unique_ptr<TF_ApuracaoICMSCadHistorico> janela(
            new TF_ApuracaoICMSCadHistorico(nullptr, Tipo, Detalhe, empresa, id, 0));
        F_ApuracaoICMSCadHistorico = janela.get();
        janela->exec();
        // Cleared before the block ends, because the unique_ptr then destroys the window.
        F_ApuracaoICMSCadHistorico = nullptr;
    }

    // Re-read with the parameters it holds; what was typed into a state column and not posted
    // is dropped.
    if (resumo != QryResumo && resumo->state() != db::DataSetState::Browse && resumo->active())
        resumo->cancel();
    resumo->close();
    resumo->open();
    // These summaries have state columns the user types into, so a row that came back goes into
    // edit again; an empty result does not.
    if (resumo != QryResumo && !resumo->isEmpty())
        resumo->edit();
}

// LINK(Label15, ...) defines Label15Click. Both texts must be string literals, since
// QStringLiteral is applied to them.
#define LINK(nome, tipo, detalhe, resumo)                                                                             \
    void TF_ApuracaoIcmsIPIDetalhe::nome##Click() { abreDetalhes(QStringLiteral(tipo), QStringLiteral(detalhe), resumo); }

// The texts are data for the list window: rewording one changes what it receives.
LINK(Label15, "ICMS", "Outros Débitos - ICMS", QryResumo)
LINK(Label16, "ICMS", "Estorno de Créditos - ICMS", QryResumo)
LINK(Label1, "ICMS", "Outros Créditos - ICMS", QryResumo)
LINK(Label2, "ICMS", "Estorno de Débitos - ICMS", QryResumo)
LINK(Label10, "ICMS", "Deduções - ICMS", QryResumo)
LINK(Label32, "ICMS", "Valores recolhidos ou a recolher extra-apuração - ICMS", QryResumo)
LINK(Label17, "IPI", "Outros Débitos - IPI", QryResumo)
LINK(Label18, "IPI", "Estorno de Créditos - IPI", QryResumo)
LINK(Label20, "IPI", "Outros Créditos - ICMS IPI", QryResumo)
LINK(Label21, "IPI", "Estorno de Débitos - IPI", QryResumo)
LINK(Label22, "IPI", "Deduções - IPI", QryResumo)
LINK(lblDetalheDebitosST, "ST", "Outros Débitos - ICMS ST", Q_ResumoIcmsST)
LINK(lblDetalheEstornoCreditoST, "ST", "Estorno de Créditos - ICMS ST", Q_ResumoIcmsST)
LINK(lblDetalheCreditosST, "ST", "Outros Créditos - ICMS ST", Q_ResumoIcmsST)
LINK(lblDetalheEstornoCreditosST, "ST", "Estorno de Débitos - ICMS ST", Q_ResumoIcmsST)
LINK(lblDetalheDeducoesST, "ST", "Deduções - ICMS ST", Q_ResumoIcmsST)
LINK(lblDetalheDebitoDIFAL, "DIFAL", "Outros Débitos - DIFAL", Q_ResumoDIFAL)
LINK(lblDetalheEstornoCreditoDIFAL, "DIFAL", "Estorno de Créditos - DIFAL", Q_ResumoDIFAL)
LINK(lblDetalheOutrosCreditosDIFAL, "DIFAL", "Outros Créditos - DIFAL", Q_ResumoDIFAL)
LINK(lblDetalheEstornoDebitoDIFAL, "DIFAL", "Estorno de Débitos - DIFAL", Q_ResumoDIFAL)
LINK(lblDetalheDeducoesDIFAL, "DIFAL", "Deduções - DIFAL", Q_ResumoDIFAL)
LINK(Label27, "FCP", "Outros Débitos - FCP", Q_ResumoFCP)
LINK(Label28, "FCP", "Estorno de Créditos - FCP", Q_ResumoFCP)
LINK(Label29, "FCP", "Outros Créditos - FCP", Q_ResumoFCP)
LINK(Label30, "FCP", "Estorno de Débitos - FCP", Q_ResumoFCP)
LINK(Label31, "FCP", "Deduções - FCP", Q_ResumoFCP)

#undef LINK

} // namespace fiscal
