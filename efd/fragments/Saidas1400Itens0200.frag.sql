-- Record 1400's exit sources of record 0200: CT-e exits and freight exits of the company's state.
  -- record 1400: CT-e exits whose service starts in the company's state
  select v.codigo_material, coalesce(cast(d.codigo_ipm as text), cast(v.codigo_produto as text)),
--#include ColunasDaFonte0200
    from saidas v
    join tresk_fis.cte t on t.sequencial_nota_saida = v.sequencial_nota_saida
    join tresk_fin.cidade c on c.id_cidade = t.id_cidade_inicio_prestacao
    left join lateral (select min(d.codigo_ipm) codigo_ipm from dipam d
                        where d.codigo_empresa = v.codigo_empresa and d.sequencial_categoria_pedido = v.categoria) d on true
   where :gera_bloco_1400 = 1
     and v.registro_efd = 'D100'
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(t.situacao, 'A') not in ('C', 'G')
     and c.uf = v.uf_empresa
  union all
  -- record 1400: freight exits collected in the company's state
  select v.codigo_material, coalesce(cast(d.codigo_ipm as text), cast(v.codigo_produto as text)),
--#include ColunasDaFonte0200
    from saidas v
    join tresk_pec.frete_ctrc fr on fr.sequencial_nota_saida_frete = v.sequencial_nota_saida
    join tresk_fin.cidade c on c.id_cidade = fr.id_cidade_coleta
    join tresk_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = v.categoria
    left join lateral (select min(d.codigo_ipm) codigo_ipm from dipam d
                        where d.codigo_empresa = v.codigo_empresa and d.sequencial_categoria_pedido = v.categoria) d on true
   where :gera_bloco_1400 = 1
     and v.registro_efd = 'D100'
     and v.geraregistroitem = 1
     and v.situacao_nfe not in ('C', 'G')
     and c.uf = v.uf_empresa
