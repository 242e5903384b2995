-- Record 50 (quadro 50): exits of the company group issued in the month per state of
-- destination, split between buyers that are not ICMS contributors (persons, abroad, exempt
-- registration) and contributors, then the total "TT" when there is a state. Goods billed to a
-- member's rural property, directly or through a point-of-sale sale, go to the property's state;
-- a sale without a buyer's state (a consumer at the counter) stays in the company's own state.
--#include GrupoDoMes
, linhas as (
  select coalesce(prn.uf, prv.uf, nullif(btrim(v.uf), ''), v.uf_empresa, '') uf,
         case when v.tipo_entidade in ('F', 'E') or upper(coalesce(v.rg_inscricao, '')) like 'I%'
              then 0 else 1 end contribuinte,
         coalesce(v.valor_contabil, 0) valor_contabil,
         coalesce(v.base_calculo_icms, 0) base_icms,
         coalesce(v.valor_icms_isentas, 0) + coalesce(v.valor_icms_outras, 0) outras,
         coalesce(v.valor_icms_st, 0) valor_icms_st
    from tresk_fis.v_nota_saida_icms v
    cross join periodo
    join tresk_mat.nota_saida ns on ns.id_nota_fiscal = v.id_nota_fiscal
    left join tresk_coop.propriedade_rural prn on prn.id_propriedade_rural = ns.id_propriedade_rural
    left join lateral (
      select pr.uf
        from tresk_fin.venda_pdv_nota vn
        join tresk_fin.venda_pdv vp on vp.id_venda_pdv = vn.id_venda_pdv
        join tresk_coop.propriedade_rural pr on pr.id_propriedade_rural = vp.id_propriedade_rural
       where vn.sequencial_nota_saida = ns.sequencial_nota_saida
       order by vp.id_venda_pdv
       limit 1) prv on true
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
     and v.data_emissao >= periodo.inicio
     and v.data_emissao < periodo.inicio + interval '1 month'
), estados as (
  select uf,
         sum(case when contribuinte = 0 then valor_contabil else 0 end) contabil_nao_contribuinte,
         sum(case when contribuinte = 1 then valor_contabil else 0 end) contabil_contribuinte,
         sum(case when contribuinte = 0 then base_icms else 0 end) base_nao_contribuinte,
         sum(case when contribuinte = 1 then base_icms else 0 end) base_contribuinte,
         sum(outras) outras,
         sum(valor_icms_st) valor_icms_st
    from linhas
   group by uf
), todas as (
  select 1 ordem, e.* from estados e
  union all
  select 2, 'TT', sum(contabil_nao_contribuinte), sum(contabil_contribuinte), sum(base_nao_contribuinte),
         sum(base_contribuinte), sum(outras), sum(valor_icms_st)
    from estados
  having count(*) > 0
)
select '50' tipo_registro,
       '50' quadro,
       rpad(t.uf, 2) uf,
       tresk_fis.dime_valor(t.contabil_nao_contribuinte) contabil_nao_contribuinte,
       tresk_fis.dime_valor(t.contabil_contribuinte) contabil_contribuinte,
       tresk_fis.dime_valor(t.base_nao_contribuinte) base_nao_contribuinte,
       tresk_fis.dime_valor(t.base_contribuinte) base_contribuinte,
       tresk_fis.dime_valor(t.outras) outras,
       tresk_fis.dime_valor(t.valor_icms_st) valor_icms_st
  from todas t
 order by t.ordem, t.uf collate "C"
