select distinct 'C115' reg,
       '0' ind_carga,
--#include CnpjColC115
       coalesce(substr(nullif(translate(s.inscricao_empresa, '.-/', ''), ''), 1, 14), ' ') ie_col,
--#include ColunasLocaisC115
       coalesce(lpad(cast(ce.codigo_municipio_ibge as text), 7, '0'), ' ') cod_mun_entg
  from pg_temp.efd_nota_saida s
--#include JuncoesLocaisC115
 where s.id_nota_fiscal = :ID_NOTA_FISCAL
   and trim(s.modelo) in ('01', '1B', '04')
 order by 7, 8, 10
