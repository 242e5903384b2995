-- The CIAP assets of the period: those of the company group with a ledger row in the period,
-- not written off before it, and (but in 014) the main assets such assets are aggregated to.
-- A part of a main asset is a component (2) and names its main asset.
with grupo as (
--#include EmpresasDoGrupo
),
com_parcela as (
  select b.id_bem
    from tresk_fis.bem b
   where b.codigo_empresa in (select codigo_empresa from grupo)
     and (b.data_baixa is null or b.data_baixa >= :DATA_INICIAL)
     and exists (select 1
                   from tresk_fis.conta_corrente_ciap c
                  where c.id_bem = b.id_bem
                    and c.data_referencia between :DATA_INICIAL and :DATA_FINAL)
),
bens as (
  select id_bem from com_parcela
--#include BensPrincipais0300
)
select '0300' reg,
       substr(b.codigo_bem, 1, 15) cod_ind_bem,
       case when pr.codigo_bem is null then '1' else '2' end ident_merc,
       coalesce(substr(b.descricao, 1, 60), ' ') descr_item,
       coalesce(substr(pr.codigo_bem, 1, 15), ' ') cod_prnc,
       coalesce(cc.classificacao, ' ') cod_cta,
       '48' nr_parc,
       b.id_bem
  from tresk_fis.bem b
  left join tresk_fis.categoria ca on ca.id_categoria = b.id_categoria
  left join tresk_fis.conta_contabil cc on cc.codigo_conta_contabil = ca.codigo_conta_aquisicao
  left join lateral (select m.codigo_bem
                       from tresk_fis.bem_agregado a
                       join tresk_fis.bem m on m.id_bem = a.id_bem
                      where a.id_agregado = b.id_bem
                      order by a.id_bem_agregado
                      limit 1) pr on true
 where b.id_bem in (select id_bem from bens)
 order by b.codigo_bem collate "C", b.id_bem
