-- C115 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column), each document's rows as Q_RegistroC115 gives them for it alone.
select distinct 'C115' reg,
       '0' ind_carga,
--#include CnpjColC115
       coalesce(substr(nullif(translate(s.inscricao_empresa, '.-/', ''), ''), 1, 14), ' ') ie_col,
--#include ColunasLocaisC115
       coalesce(lpad(cast(ce.codigo_municipio_ibge as text), 7, '0'), ' ') cod_mun_entg,
       c.efd_ordem
  from pg_temp.efd_nota_saida s
--#include JuncoesLocaisC115
  join pg_temp.efd_c100 c on c.id_nota_fiscal = s.id_nota_fiscal
 where true
   and trim(s.modelo) in ('01', '1B', '04')
 order by c.efd_ordem, 7, 8, 10
