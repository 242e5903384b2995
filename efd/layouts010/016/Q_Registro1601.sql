-- Card sales of the period's coupons of the companies of the same CNPJ, per card operator's
-- participant and order category intermediary. Both are named by their ids, the codes record
-- 0150 lists them by; the ids follow the written fields again, for that list. More than one participant with the intermediary's
-- digits is an error of the register, and the subquery fails on it.
with grupo as (
  select g.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa g on g.codigo_empresa = e.codigo_empresa or trim(g.cgc) = trim(e.cgc)
   where e.codigo_empresa = :codigo_empresa
),
cartoes as (
  select eo.id_entidade, cp.cnpj_intermediador, coalesce(r.valor, 0) valor
    from tresk_pdv.cupom c
    join tresk_pdv.cupom_recebimento r on r.id_cupom = c.id_cupom
    join tresk_pdv.cartao_tarifa t on t.id_cartao_tarifa = r.id_cartao_tarifa
    join tresk_pdv.cartao_operadora o on o.id_cartao_operadora = t.id_cartao_operadora
    left join tresk_ven.entidade eo on eo.id_entidade = o.id_entidade
    join tresk_pdv.categoria_pedido cp on cp.sequencial_categoria_pedido = c.sequencial_categoria_pedido
   where c.codigo_empresa in (select codigo_empresa from grupo)
     and c.data_emissao between :data_inicial and cast(:data_final as timestamp) + interval '0.99999 day'
     and (c.situacao = 'A' or (c.situacao = 'D' and coalesce(c.tipo_emissao_nfce, 0) <> 1))
),
grupos as (
  select k.id_entidade, k.cnpj_intermediador, sum(k.valor) tot_venda
    from cartoes k
   group by k.id_entidade, k.cnpj_intermediador
),
intermediarios as (
  -- a scalar subquery: two participants with the intermediary's digits stop the run
  select x.*,
         (select ei.id_entidade from tresk_ven.entidade ei
           where tresk.so_numero(ei.cpf_cnpj) = tresk.so_numero(x.cnpj_intermediador)) id_entidade2
    from grupos x
)
select '1601' "REG",
       x.id_entidade "COD_PART",
       x.id_entidade2 "COD_PART2",
       x.tot_venda "TOT_VENDA",
       0 "TOT_ISS",
       x.tot_venda "TOT_VENDA_GERAL",
       x.cnpj_intermediador "CNPJ_INTERMEDIADOR",
       x.id_entidade "ID_ENTIDADE",
       x.id_entidade2 "ID_ENTIDADE2"
  from intermediarios x
 order by x.id_entidade, x.id_entidade2 nulls last
