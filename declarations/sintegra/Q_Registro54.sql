-- Record 54, items: exit items (I), exit accessory expenses (999), exit complements (997),
-- entry items (I, E, L, A), entry freight (991) and entry accessory expenses (999). Cancelled
-- and denied documents stay out. ORIGEM feeds the inconsistency side file. An item without a
-- product is named by its material ('M' and the material code), as the EFD and record 75 name it.
-- The model is the document's record 50's.
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:saida as text) saida, cast(:entrada as text) entrada, cast(:registro_88_grf as integer) grf
),
--#include GrupoDaEmpresa
, saidas as (
  select v.*, tresk_fis.sintegra_tipo_item(v.finalidade_emissao, 0) tipo_registro_54
    from tresk_fis.v_nota_saida_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between par.ini and par.fim and par.saida = 'S'
     and (par.uf is null or v.uf = par.uf)
     and
--#include ItemDoRegistro54
), entradas as (
  select v.*, tresk_fis.sintegra_tipo_item(v.finalidade_emissao, v.nota_complemento) tipo_registro_54
    from tresk_fis.v_nota_entrada_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between par.ini and par.fim and par.entrada = 'S'
     and (par.uf is null or v.uf = par.uf)
     and
--#include ItemDoRegistro54
     and (par.grf <> 1 or v.registro_88_grf = 1)
), linhas as (
  select 'SAÍDA' origem, s.uf, s.cpf_cnpj, s.especie, s.modelo, s.emitente, s.cod_sit, s.serie, s.documento, s.cfop, s.cst_icms,
         row_number() over (partition by s.id_nota_fiscal order by s.numero_item, s.id_item_nota) numero_item,
         coalesce(s.codigo_produto, 'M' || cast(s.codigo_material as text)) codigo_produto, s.quantidade,
         s.total_item, coalesce(s.valor_desconto, 0) desconto, s.base_calculo_icms,
         s.base_calculo_icms_st, s.vlr_ipi_item, s.aliquota_icms
    from saidas s where s.tipo_registro_54 = 'I'
  union all
  select 'SAÍDA', s.uf, s.cpf_cnpj, s.especie, s.modelo, s.emitente, s.cod_sit, s.serie, s.documento, s.cfop, null, 999, null, 0, 0,
         sum(s.despesas_acessorias), 0, 0, 0, 0
    from saidas s where s.tipo_registro_54 = 'I'
   group by s.id_nota_fiscal, s.uf, s.cpf_cnpj, s.especie, s.modelo, s.emitente, s.cod_sit, s.serie, s.documento, s.cfop
  having sum(coalesce(s.despesas_acessorias, 0)) > 0
  union all
  select 'SAÍDA', s.uf, s.cpf_cnpj, s.especie, s.modelo, s.emitente, s.cod_sit, s.serie, s.documento, s.cfop, s.cst_icms, 997, ' ', s.quantidade,
         s.total_item, 0, s.base_calculo_icms, 0, 0, s.aliquota_icms
    from saidas s where s.tipo_registro_54 = 'C'
  union all
  select 'ENTRADA', e.uf, e.cpf_cnpj, e.especie, e.modelo, e.emitente, e.cod_sit, e.serie, e.documento, e.cfop, e.cst_icms,
         row_number() over (partition by e.id_nota_fiscal order by e.numero_item, e.id_item_nota),
         coalesce(e.codigo_produto, 'M' || cast(e.codigo_material as text)), e.quantidade, e.total_item,
         coalesce(e.valor_desconto, 0), e.base_calculo_icms,
         e.base_calculo_icms_st, e.vlr_ipi_item, e.aliquota_icms
    from entradas e where e.tipo_registro_54 in ('I', 'E', 'L', 'A')
  union all
  select 'ENTRADA', e.uf, e.cpf_cnpj, e.especie, e.modelo, e.emitente, e.cod_sit, e.serie, e.documento, e.cfop, null, 991, null, 0, 0,
         sum(e.valor_frete), 0, 0, 0, 0
    from entradas e where e.tipo_registro_54 in ('I', 'E', 'A')
   group by e.id_nota_fiscal, e.uf, e.cpf_cnpj, e.especie, e.modelo, e.emitente, e.cod_sit, e.serie, e.documento, e.cfop
  having sum(coalesce(e.valor_frete, 0)) > 0
  union all
  select 'ENTRADA', e.uf, e.cpf_cnpj, e.especie, e.modelo, e.emitente, e.cod_sit, e.serie, e.documento, e.cfop, null, 999, null, 0, 0,
         sum(e.despesas_acessorias), 0, 0, 0, 0
    from entradas e where e.tipo_registro_54 = 'I'
   group by e.id_nota_fiscal, e.uf, e.cpf_cnpj, e.especie, e.modelo, e.emitente, e.cod_sit, e.serie, e.documento, e.cfop
  having sum(coalesce(e.despesas_acessorias, 0)) > 0
), campos as (
  select '54' campo01,
         tresk_fis.sintegra_cnpj(d.uf, d.cpf_cnpj) campo02,
         codigo.modelo campo03,
         tresk_fis.sintegra_serie(d.serie) campo04,
         tresk_fis.sintegra_numero(d.documento) campo05,
         lpad(coalesce(trunc(d.cfop), 0)::text, 4, '0') campo06,
         case when d.numero_item > 990 then '   ' else lpad(coalesce(d.cst_icms::text, '000'), 3, '0') end campo07,
         lpad(d.numero_item::text, 3, '0') campo08,
         rpad(coalesce(d.codigo_produto, ''), 14) campo09,
         tresk_fis.sintegra_decimais(coalesce(d.quantidade, 0), 11, 3) campo10,
         tresk_fis.sintegra_decimais(coalesce(d.total_item, 0), 12, 2) campo11,
         tresk_fis.sintegra_decimais(coalesce(d.desconto, 0), 12, 2) campo12,
         tresk_fis.sintegra_decimais(coalesce(d.base_calculo_icms, 0), 12, 2) campo13,
         tresk_fis.sintegra_decimais(coalesce(d.base_calculo_icms_st, 0), 12, 2) campo14,
         tresk_fis.sintegra_decimais(coalesce(d.vlr_ipi_item, 0), 12, 2) campo15,
         tresk_fis.sintegra_decimais(coalesce(d.aliquota_icms, 0), 4, 2) campo16,
         d.origem
    from linhas d
--#include CodigosDoDocumento
)
select c.* from campos c
 order by c.campo04, c.campo05, c.campo08, c.campo06, c.campo09
