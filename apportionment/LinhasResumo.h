#pragma once

// The rows of the ICMS/IPI summary, shared by the period detail window and the partial-period
// window: caption, ICMS field and link, IPI field and link.
namespace fiscal {

struct LinhaResumo {
    const char* legenda;
    const char* icms;     // field of QryResumo, or a payment editor row (null)
    const char* linkIcms;
    const char* ipi;
    const char* linkIpi;
    const char* linkIcmsParcial = nullptr; // the partial-period window's name, where it differs
};

inline const LinhaResumo linhasResumo[] = {
    {"Por Saídas com Débito de Imposto", "VALOR_IMPOSTO_ICMS_DEBITO", nullptr, "VALOR_IMPOSTO_IPI_DEBITO", nullptr},
    {"Outros Débitos", "OUTROS_DEBITOS_ICMS", "Label15", "OUTROS_DEBITOS_IPI", "Label17"},
    {"Estorno de Créditos", "ESTORNOS_CREDITO_ICMS", "Label16", "ESTORNOS_CREDITO_IPI", "Label18"},
    {"Total Débito do Imposto", "TOTAL_DEBITO_IMPOSTO_ICMS", nullptr, "TOTAL_DEBITO_IMPOSTO_IPI", nullptr},
    {"Por Entradas com  Crédito de Imposto", "VALOR_IMPOSTO_ICMS_CREDITO", nullptr, "VALOR_IMPOSTO_IPI_CREDITO",
     nullptr},
    {"Outros Créditos", "OUTROS_CREDITO_ICMS", "Label1", "OUTROS_CREDITO_IPI", "Label20"},
    {"Estorno de Débitos", "ESTORNOS_DEBITO_ICMS", "Label2", "ESTORNOS_DEBITO_IPI", "Label21"},
    {"Devolução de Notas de Saída", "DEVOLUCAO_ICMS", nullptr, "DEVOLUCAO_IPI", nullptr},
    {"Subtotal", "SUBTOTAL_ICMS", nullptr, "SUBTOTAL_IPI", nullptr},
    {"Saldo Credor do Período Anterior", "SALDO_CREDOR_ICMS", nullptr, "SALDO_CREDOR_IPI", nullptr},
    {"Total Crédito do Imposto", "TOTAL_CREDITO_IMPOSTO_ICMS", nullptr, "TOTAL_CREDITO_IMPOSTO_IPI", nullptr},
    // The IPI cell of "Saldo Devedor" shows the amount to pay.
    {"Saldo Devedor", "SALDO_DEVEDOR_ICMS", nullptr, "IMPOSTO_RECOLHER_IPI", nullptr},
    {"Deduções", "DEDUCAO_ICMS", "Label10", "DEDUCAO_IPI", "Label22"},
    {"Imposto a Recolher", "IMPOSTO_RECOLHER_ICMS", nullptr, "IMPOSTO_RECOLHER_IPI", nullptr},
    {"Código Obrigação", nullptr, nullptr, nullptr, nullptr},
    {"Código Receita", nullptr, nullptr, nullptr, nullptr},
    {"Data Vencimento", nullptr, nullptr, nullptr, nullptr},
    {"Saldo Credor a Transportar para o Período Seguinte", "SALDOCR_TRANS_SEGUINTE_ICMS", nullptr,
     "SALDOCR_TRANS_SEGUINTE_IPI", nullptr},
    {"Valores recolhidos ou a recolher extra-apuração", "DEBITOS_EXTRA_APURACAO", "Label32", nullptr, nullptr, "Label4"},
};

} // namespace fiscal
