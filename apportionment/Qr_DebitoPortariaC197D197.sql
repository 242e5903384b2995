-- The C197/D197 adjustments of the current Portaria CAT 66 line (document, CST and CFOP) in the
-- period, with the document's number and series.
--#include PortariaC197D197Colunas
  join tresk_fis.v_nota_saida_icms v on v.id_nota_fiscal = a.id_nota_fiscal
--#include PortariaC197D197Filtro
