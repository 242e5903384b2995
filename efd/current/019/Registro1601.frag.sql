-- Card and bank receipts per participant, of the companies of the group that declare them.
with grupo as (
  select g.codigo_empresa
--#include Grupo1601
   where e.codigo_empresa = :codigo_empresa
),
cartoes as (
  select o.id_entidade id_entidade_operadora,
         nullif(tresk.so_cnpj(cp.cnpj_intermediador), '') cnpj_intermediador,
--#include PagamentoDoCartao1601
         r.valor
    from tresk_pdv.cupom c
    join tresk_fis.empresa ce on ce.codigo_empresa = c.codigo_empresa and ce.gerar_registro_1601 = 1
    join tresk_pdv.cupom_recebimento r on r.id_cupom = c.id_cupom
    join tresk_pdv.cartao_tarifa t on t.id_cartao_tarifa = r.id_cartao_tarifa
    left join tresk_pdv.cartao_operadora o on o.id_cartao_operadora = t.id_cartao_operadora
    left join tresk_pdv.categoria_pedido cp on cp.sequencial_categoria_pedido = c.sequencial_categoria_pedido
--#include FormaDePagamento1601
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
--#include ValorDoMovimento1601
    from tresk_fin.movimento_bancario m
    join tresk_fin.especie_movimento em on em.especie_movimento = m.especie_movimento and em.tipo = 'C'
    join tresk_fis.empresa ce on ce.codigo_empresa = m.codigo_empresa and ce.gerar_registro_1601 = 1
   where m.codigo_empresa in (select codigo_empresa from grupo)
     and m.data_movimento between :data_inicial and :data_final
     and exists (select 1 from tresk_fis.empresa_historico_bancario_efd h
                  where h.codigo_empresa = m.codigo_empresa and h.codigo_historico = m.codigo_historico)
--#include OrigensDoMovimento1601
),
linhas as (
--#include ParticipanteDoCartao1601
         (select ei.codigo_entidade from tresk_ven.entidade ei
           where tresk.so_cnpj(ei.cpf_cnpj) = x.cnpj_intermediador
           order by ei.id_entidade limit 1) cod_part2,
         x.tot_venda,
--#include VendasPorCartao1601
    left join tresk_ven.entidade eo on eo.id_entidade = x.id_entidade_operadora
  union all
  select cast(nullif(tresk.so_numero(ag.cnpj), '') as numeric) cod_part,
         null,
         sum(m.valor),
--#include CnpjsDoBanco1601
    from movimentos m
    join tresk_fin.conta_corrente cc on cc.id_conta_corrente = m.id_conta_corrente
    join tresk_fin.agencia ag on ag.sequencial_agencia = cc.sequencial_agencia
   group by nullif(tresk.so_numero(ag.cnpj), '')
--#include TotalDoBanco1601
)
select '1601' reg,
       l.cod_part,
       l.cod_part2,
       l.tot_venda,
       0 tot_iss,
       l.tot_venda tot_venda_geral,
--#include OrdemDasLinhas1601
