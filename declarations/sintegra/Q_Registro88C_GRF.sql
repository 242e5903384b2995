-- Record 88-C of the GRF option (São Paulo), the entry items: ST base and value only for
-- entries from other states.
--#include EntradasDoGrf
     and v.situacao_nfe not in ('C', 'G')
), linhas as (
  select rpad(coalesce(tresk.so_numero(e.cpf_cnpj), ''), 14) cnpj_cpf,
         lpad(coalesce(e.modelo, ''), 2, '0') modelo,
         rpad(coalesce(tresk.so_numero(e.serie), '1'), 3) serie,
         tresk_fis.sintegra_numero(e.documento) numero,
         lpad(coalesce(trunc(e.cfop), 0)::text, 4, '0') cfop,
         row_number() over (partition by e.id_nota_fiscal order by e.numero_item, e.id_item_nota) numero_item,
         e.codigo_produto, e.quantidade,
         case when e.cfop::text like '1%' then 0 else coalesce(e.base_calculo_icms_st, 0) end bc_st,
         case when e.cfop::text like '1%' then 0 else coalesce(e.valor_icms_st, 0) end icms_st
    from entradas e
)
select '88' tipo, 'C' subtipo, l.cnpj_cpf, l.modelo, l.serie, l.numero, l.cfop,
       lpad(l.numero_item::text, 3, '0') numero_item,
       rpad(coalesce(l.codigo_produto, ''), 14) codigo_produto,
       tresk_fis.sintegra_decimais(coalesce(l.quantidade, 0), 11, 3) quantidade,
       tresk_fis.sintegra_decimais(l.bc_st, 12, 2) bc_st_origem,
       tresk_fis.sintegra_decimais(l.icms_st, 12, 2) icms_st,
       '000000000000' icms_st_complementar,
       '000000000000' bc_retencao,
       '000000000000' parcela_imposto_retido,
       rpad(' ', 6) brancos
  from linhas l
 order by l.cnpj_cpf, l.serie, l.numero, l.cfop, l.numero_item
