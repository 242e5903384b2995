-- The fiscal-printer coupon the note was issued for (not an NFC-e equipment).
select 'C114' reg,
       coalesce(m.codigo, ' ') cod_mod,
       substr(p.numero_serie, 1, 21) ecf_fab,
--#include CupomC114
   and coalesce(m.codigo, '55') <> '65'
 group by m.codigo, substr(p.numero_serie, 1, 21), substr(p.codigo_pdv, 1, 3),
          substr(cast(ns.numero_cupom_fiscal as text), 1, 6), ns.data_emissao_cupom_fiscal, ns.id_nota_fiscal
