-- Place of collection (the company's postcode) and of delivery (the order's delivery place).
select distinct 'C115' reg,
       '0' ind_carga,
       case when s.tipo_pessoa_empresa = 'J'
            then coalesce(substr(tresk.cnpj_do_campo(s.cnpj_empresa, 'J'), 1, 14), ' ') else ' ' end cnpj_col,
       coalesce(substr(nullif(translate(s.inscricao_empresa, '.-/', ''), ''), 1, 14), ' ') ie,
--#include ColunasLocaisC115
       coalesce(lpad(cast(ce.codigo_municipio_ibge as text), 7, '0'), ' ') cod_mun_entg,
       s.tipo_entidade tipo_dest,
       s.uf,
       s.id_entidade
  from tresk_fis.v_nota_saida_icms s
--#include JuncoesLocaisC115
 where s.id_nota_fiscal = :ID_NOTA_FISCAL
   and trim(s.modelo) in ('01', '1B', '04')
