-- Place of collection (the company's postcode) and of delivery (the order's delivery place).
select distinct 'C115' reg,
       '0' ind_carga,
       case when s.tipo_pessoa_empresa = 'J'
            then coalesce(tresk.cnpj_do_campo(s.cnpj_empresa, 'J'), ' ') else ' ' end cnpj_col,
       coalesce(nullif(translate(s.inscricao_empresa, '.-/', ''), ''), ' ') ie,
       case when s.tipo_pessoa_empresa = 'F'
            then coalesce(tresk.cnpj_do_campo(s.cnpj_empresa, 'F'), ' ') else ' ' end cpf_col,
       coalesce(lpad(cast(cc.codigo_municipio_ibge as text), 7, '0'), ' ') cod_mun_col,
       case when s.tipo_entidade = 'J' then coalesce(tresk.cnpj_do_campo(s.cpf_cnpj, 'J'), ' ') else ' ' end cnpj_entg,
       case when s.tipo_entidade <> 'E' then coalesce(tresk.so_numero(s.rg_inscricao), ' ') else ' ' end ie_entg,
       case when s.tipo_entidade = 'F' then coalesce(tresk.cnpj_do_campo(s.cpf_cnpj, 'F'), ' ') else ' ' end cpf_entg,
       coalesce(lpad(cast(ce.codigo_municipio_ibge as text), 7, '0'), ' ') cod_mun_entg,
       s.tipo_entidade tipo_dest,
       s.uf,
       s.id_entidade
  from tresk_fis.v_nota_saida_icms s
--#include JuncoesLocaisC115
 where s.id_nota_fiscal = :ID_NOTA_FISCAL
   and trim(s.modelo) in ('01', '1B', '04')
