#pragma once

// Client binding of the invoice-retrieval service (unit `InvoiceCareServices1`).

#include "services/nfe/ContractBinding.h"

namespace fiscal::services::invoicecare {

inline constexpr const char* kNamespace = "http://tempuri.org/";

extern const soap::InterfaceInfo InvoiceCareServicesSoap;
const BindingTable& invoiceCareBinding();

void RegisterInvoiceCare();

} // namespace fiscal::services::invoicecare
