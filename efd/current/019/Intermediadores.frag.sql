-- The period's coupons with their intermediaries, and the agencies of the 1601 receipts.
cupons as (
  select c.id_cupom, c.sequencial_categoria_pedido
    from tresk_pdv.cupom c
   where c.codigo_empresa in (select codigo_empresa from grupo)
     and c.data_emissao >= :data_inicial
     and c.data_emissao < cast(:data_final as date) + 1
     and (c.situacao = 'A' or (c.situacao = 'D' and coalesce(c.tipo_emissao_nfce, 0) <> 1))
),
intermediadores as (
  select c.id_cupom, c.sequencial_categoria_pedido, cp.cnpj_intermediador cnpj
    from cupons c
    join tresk_pdv.cupom_recebimento r on r.id_cupom = c.id_cupom
    join tresk_pdv.cartao_tarifa t on t.id_cartao_tarifa = r.id_cartao_tarifa
    join tresk_pdv.cartao_operadora o on o.id_cartao_operadora = t.id_cartao_operadora
    join tresk_pdv.categoria_pedido cp on cp.sequencial_categoria_pedido = c.sequencial_categoria_pedido
--#include PagamentosIntegradosInscricao
),
agencias as (
  select distinct a.sequencial_agencia, a.codigo_agencia, a.nome, a.cnpj
    from tresk_fin.movimento_bancario m
    join tresk_fis.empresa e on e.codigo_empresa = m.codigo_empresa
    join tresk_fin.especie_movimento es on es.especie_movimento = m.especie_movimento
    join tresk_fis.empresa_historico_bancario_efd h
      on h.codigo_empresa = m.codigo_empresa and h.codigo_historico = m.codigo_historico
    join tresk_fin.conta_corrente cc on cc.id_conta_corrente = m.id_conta_corrente
    join tresk_fin.agencia a on a.sequencial_agencia = cc.sequencial_agencia
   where m.codigo_empresa in (select codigo_empresa from grupo)
     and e.gerar_registro_1601 = 1
     and m.data_movimento between :data_inicial and :data_final
     and m.origem = 'R'
     and es.tipo = 'C'
),
