#pragma once

#include <string_view>

namespace ie {

// Check of a state registration (Inscrição Estadual) against its state's
// check-digit rule. Returns 0 when valid, 1 when invalid.
//
// `inscricao` comes without dots; '-', '/' and blanks are ignored, any other
// non-digit makes it invalid (the only letter accepted is the leading "P" of
// a São Paulo rural producer). `uf` is the two-letter state code, either case;
// an unknown code is invalid. "ISENTO" is the caller's business: here it is
// just text, hence invalid.
int consisteInscricaoEstadual(std::string_view inscricao, std::string_view uf);

} // namespace ie
