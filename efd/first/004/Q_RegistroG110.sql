-- The CIAP summary of the period: one row when the companies' goods have instalments in it. The
-- exits of the period give the taxed or exported share of their total (each document's total
-- counted once); a total of 0 appropriates nothing.
with parcelas as (
  select distinct b.id_bem,
         case when b.data_aquisicao between :DATA_INICIAL and :DATA_FINAL then b.data_aquisicao
              else cast(:DATA_INICIAL as date) end dt_mov,
         case when b.data_aquisicao between :DATA_INICIAL and :DATA_FINAL then 'IM' else 'SI' end tipo_mov,
         c.numero_parcela, c.valor
    from tresk_fis.bem b
    join tresk_fis.conta_corrente_ciap c on c.id_bem = b.id_bem
   where b.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and c.data_referencia between :DATA_INICIAL and :DATA_FINAL
     and (b.data_baixa is null or b.data_baixa >= :DATA_INICIAL)
),
soma as (
  select sum(p.valor) som_parc from parcelas p having count(*) > 0
),
itens as (
  select n.id_nota_fiscal, n.valor_total, c.sub_operacao, i.valor_icms, i.base_calculo_icms,
         row_number() over (partition by n.id_nota_fiscal order by i.numero_item, i.id_item_nota) item
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
   where n.tipo_documento = 1 and c.livro_fiscal = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between :DATA_INICIAL and :DATA_FINAL
     and n.situacao <> 'C' and not (n.situacao = 'G' and n.emitente = 0)
),
totais as (
  select coalesce(sum(case when coalesce(i.sub_operacao, ' ') <> 'exp' and i.valor_icms > 0 then i.base_calculo_icms
                           when i.sub_operacao = 'exp' and i.item = 1 then i.valor_total
                           else 0 end), 0) vl_trib_exp,
         coalesce(sum(case when i.item = 1 then i.valor_total else 0 end), 0) vl_total
    from itens i
),
indice as (
  select t.vl_trib_exp, t.vl_total, coalesce(round(t.vl_trib_exp / nullif(t.vl_total, 0), 4), 0) ind_per_sai
    from totais t
)
select /*PRG# 8819*/ 'G110' reg,
       to_char(cast(:DATA_INICIAL as date), 'ddmmyyyy') dt_ini,
       to_char(cast(:DATA_FINAL as date), 'ddmmyyyy') dt_fin,
       replace(to_char(round(s.som_parc, 2), 'FM9999999999999990.00'), '.', ',') som_parc,
       replace(to_char(trunc(i.vl_trib_exp, 2), 'FM9999999999999990.00'), '.', ',') vl_trib_exp,
       replace(to_char(trunc(i.vl_total, 2), 'FM9999999999999990.00'), '.', ',') vl_total,
       replace(to_char(i.ind_per_sai, 'fm9999999999999990.0000'), '.', ',') ind_per_sai,
       replace(to_char(round(s.som_parc * i.ind_per_sai, 2), 'FM9999999999999990.00'), '.', ',') icms_aprop,
       '0,00' som_icms_oc
  from soma s
 cross join indice i
