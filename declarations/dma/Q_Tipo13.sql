-- Other entries and exits: per registration, exits ("S") before entries ("E"): fixed assets and
-- goods for use bought, and the accounting value of the CFOPs of the "others" detail codes.
--#include GrupoDoMes
, linhas as (
  select tresk_fis.dma_inscricao(v.inscricao_empresa) inscricao,
         'S' status,
         0 ativo_imobilizado,
         0 material_uso,
         case when tresk_fis.dma_outras_saida(v.cfop) then v.valor_contabil else 0 end outras
    from tresk_fis.v_nota_saida_icms v
    cross join periodo
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao >= periodo.inicio
     and v.data_emissao < periodo.inicio + interval '1 month'
     and v.situacao_nfe not in ('C', 'R')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
  union all
  select tresk_fis.dma_inscricao(v.inscricao_empresa),
         'E',
         case when v.cfop in (1406, 1551, 1552, 2406, 2551, 2552, 3551) then v.valor_contabil else 0 end,
         case when v.cfop in (1407, 1556, 1557, 2407, 2556, 2557, 3556) then v.valor_contabil else 0 end,
         case when tresk_fis.dma_outras_entrada(v.cfop) then v.valor_contabil else 0 end
    from tresk_fis.v_nota_entrada_icms v
    cross join periodo
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and greatest(v.data_saida_entrada, v.data_emissao) >= periodo.inicio
     and greatest(v.data_saida_entrada, v.data_emissao) < periodo.inicio + interval '1 month'
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
), totais as (
  select inscricao, status, sum(ativo_imobilizado) ativo_imobilizado, sum(material_uso) material_uso,
         sum(outras) outras
    from linhas
   group by inscricao, status
)
select '13' tipo_registro,
--#include AnoEMes
       t.inscricao inscricao_estadual,
       t.status,
       tresk_fis.dma_valor(t.ativo_imobilizado, 12) compra_ativo_imobilizado,
       tresk_fis.dma_valor(t.material_uso, 12) aquisicao_material_uso,
       tresk_fis.dma_valor(0, 12) transf_ativo_imobilizado,
       tresk_fis.dma_valor(0, 12) transf_mat_uso_consumo,
       tresk_fis.dma_valor(0, 12) entrada_retorno,
       tresk_fis.dma_valor(t.outras, 11) outras,
       tresk_fis.dma_valor(t.ativo_imobilizado + t.material_uso + t.outras, 12) total
  from totais t
 order by t.inscricao collate "C", t.status desc
