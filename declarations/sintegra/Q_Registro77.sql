-- Record 77, the items of the invoices of record 76: exit items numbered per invoice in product
-- code order, exit complements as item 997, entry items. None in GRF mode.
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:saida as text) saida, cast(:entrada as text) entrada, cast(:registro_88_grf as integer) grf
),
--#include GrupoDaEmpresa
, linhas as (
  select v.uf, v.cpf_cnpj, case when v.modelo = '22' then 1 else 0 end tipo_registro_77, v.serie, v.documento,
         v.cfop, row_number() over (partition by v.id_nota_fiscal order by v.codigo_produto collate "C", v.id_item_nota)
         numero_item, v.codigo_produto, v.quantidade, v.total_item, v.valor_desconto, v.base_calculo_icms,
         v.aliquota_icms
    from tresk_fis.v_nota_saida_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between par.ini and par.fim and par.saida = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.registro_77 = 1 and par.grf = 1 and tresk_fis.sintegra_tipo_item(v.finalidade_emissao, 0) = 'I'
  union all
  select v.uf, v.cpf_cnpj, case when v.modelo = '22' then 1 else 0 end, v.serie, v.documento, v.cfop, 997, ' ',
         v.quantidade, v.total_item, 0, v.base_calculo_icms, v.aliquota_icms
    from tresk_fis.v_nota_saida_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between par.ini and par.fim and par.saida = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.registro_77 = 1 and par.grf = 1 and tresk_fis.sintegra_tipo_item(v.finalidade_emissao, 0) = 'C'
  union all
  select v.uf, v.cpf_cnpj, case when v.modelo = '22' then 1 else 0 end, v.serie, v.documento, v.cfop,
         row_number() over (partition by v.id_nota_fiscal order by v.codigo_produto collate "C", v.id_item_nota),
         v.codigo_produto, v.quantidade, coalesce(v.total_item, 0), coalesce(v.valor_desconto, 0),
         v.base_calculo_icms, v.aliquota_icms
    from tresk_fis.v_nota_entrada_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between par.ini and par.fim and par.entrada = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.registro_77 = 1 and par.grf = 1
), campos as (
  select '77' campo01,
         tresk_fis.sintegra_cnpj(l.uf, l.cpf_cnpj) campo02,
         case when l.tipo_registro_77 = 1 then '22' else '21' end campo03,
         rpad(tresk_fis.sintegra_serie_unica(l.serie), 2) campo04,
         tresk_fis.sintegra_subserie(l.serie) campo05,
         lpad(right(l.documento, 6), 10, '0') campo06,
         lpad(coalesce(trunc(l.cfop), 0)::text, 4, '0') campo07,
         '1' campo08,
         lpad(l.numero_item::text, 3, '0') campo09,
         rpad(coalesce(l.codigo_produto, ''), 11) campo10,
         tresk_fis.sintegra_decimais(coalesce(l.quantidade, 0), 13, 3) campo11,
         tresk_fis.sintegra_decimais(coalesce(l.total_item, 0), 12, 2) campo12,
         tresk_fis.sintegra_decimais(coalesce(l.valor_desconto, 0), 12, 2) campo13,
         tresk_fis.sintegra_decimais(coalesce(l.base_calculo_icms, 0), 12, 2) campo14,
         lpad(round(coalesce(l.aliquota_icms, 0))::text, 2, '0') campo15,
         '00000000000000' campo16,
         '0000000000' campo17
    from linhas l
)
select c.*, count(*) over () registro77
  from campos c
 order by c.campo02, c.campo04, c.campo05, c.campo06, c.campo09
