-- Card and intermediary sales and bank receipts of the companies of the group that declare
-- them. Card sales: the card receipts of the period's coupons, per card operator, sales
-- intermediary and payment institution. Bank receipts: the credits of the declared history
-- codes and admitted origins, per agency CNPJ, each movement with its title and cheque
-- receipts (a movement of origin 'R' counts only those). A CNPJ names the entity whose
-- document has the same digits (the lowest id when several have).
with grupo as (
  select g.codigo_empresa
--#include GrupoDoBloco1
   where e.codigo_empresa = :codigo_empresa
),
cartoes as (
  select o.id_entidade id_entidade_operadora,
         nullif(tresk.so_numero(cp.cnpj_intermediador), '') cnpj_intermediador,
         nullif(tresk.so_numero(fp.cnpj_pagamento), '') cnpj_pagamento,
         r.valor
    from tresk_pdv.cupom c
    join tresk_fis.empresa ce on ce.codigo_empresa = c.codigo_empresa and ce.gerar_registro_1601 = 1
    join tresk_pdv.cupom_recebimento r on r.id_cupom = c.id_cupom
    join tresk_pdv.cartao_tarifa t on t.id_cartao_tarifa = r.id_cartao_tarifa
    left join tresk_pdv.cartao_operadora o on o.id_cartao_operadora = t.id_cartao_operadora
    left join tresk_pdv.categoria_pedido cp on cp.sequencial_categoria_pedido = c.sequencial_categoria_pedido
    left join tresk_pdv.forma_pagamento fp on fp.id_forma_pagamento = r.id_forma_pagamento
   where c.codigo_empresa in (select codigo_empresa from grupo)
     and c.data_emissao >= :data_inicial
     and c.data_emissao < cast(:data_final as date) + 1
     and (c.situacao = 'A' or (c.situacao = 'D' and coalesce(c.tipo_emissao_nfce, 0) <> 1))
),
movimentos as (
  select m.id_movimento_bancario,
         m.id_conta_corrente,
         coalesce((select sum(rt.valor_bruto) from tresk_fin.recebimento_titulo rt
                    where rt.id_movimento_bancario = m.id_movimento_bancario), 0)
         + coalesce((select sum(rc.valor_bruto) from tresk_fin.recebimento_titulo_cheque rc
                      where rc.id_movimento_bancario = m.id_movimento_bancario), 0)
         + case when m.origem = 'R' then 0 else coalesce(m.valor, 0) end valor
    from tresk_fin.movimento_bancario m
    join tresk_fin.especie_movimento em on em.especie_movimento = m.especie_movimento and em.tipo = 'C'
    join tresk_fis.empresa ce on ce.codigo_empresa = m.codigo_empresa and ce.gerar_registro_1601 = 1
   where m.codigo_empresa in (select codigo_empresa from grupo)
     and m.data_movimento between :data_inicial and :data_final
     and exists (select 1 from tresk_fis.empresa_historico_bancario_efd h
                  where h.codigo_empresa = m.codigo_empresa and h.codigo_historico = m.codigo_historico)
     and ((m.origem = 'B' and ce.mov_manuais_1601 = 1)
          or (m.origem = 'R' and ce.mov_receber_1601 = 1)
          or (m.origem = 'O' and ce.mov_contra_partida_1601 = 1)
          or (m.origem = 'C' and ce.mov_extrato_1601 = 1))
),
linhas as (
  select coalesce(eo.codigo_entidade,
                  (select ep.codigo_entidade from tresk_ven.entidade ep
                    where tresk.so_numero(ep.cpf_cnpj) = x.cnpj_pagamento
                    order by ep.id_entidade limit 1)) cod_part,
         (select ei.codigo_entidade from tresk_ven.entidade ei
           where tresk.so_numero(ei.cpf_cnpj) = x.cnpj_intermediador
           order by ei.id_entidade limit 1) cod_part2,
         x.tot_venda,
         x.cnpj_intermediador,
         x.cnpj_pagamento
    from (select k.id_entidade_operadora, k.cnpj_intermediador, k.cnpj_pagamento, sum(k.valor) tot_venda
            from cartoes k
           group by k.id_entidade_operadora, k.cnpj_intermediador, k.cnpj_pagamento) x
    left join tresk_ven.entidade eo on eo.id_entidade = x.id_entidade_operadora
  union all
  select cast(nullif(tresk.so_numero(ag.cnpj), '') as numeric) cod_part,
         null,
         sum(m.valor),
         null,
         null
    from movimentos m
    join tresk_fin.conta_corrente cc on cc.id_conta_corrente = m.id_conta_corrente
    join tresk_fin.agencia ag on ag.sequencial_agencia = cc.sequencial_agencia
   group by nullif(tresk.so_numero(ag.cnpj), '')
  having sum(m.valor) > 0
)
select '1601' reg,
       l.cod_part,
       l.cod_part2,
       l.tot_venda,
       0 tot_iss,
       l.tot_venda tot_venda_geral,
       l.cnpj_intermediador,
       l.cnpj_pagamento
  from linhas l
 order by l.cod_part nulls first, l.cod_part2 nulls first, l.cnpj_intermediador collate "C", l.cnpj_pagamento collate "C"
