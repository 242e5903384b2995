-- Other entries and exits: per registration, exits ("S") before entries ("E"): fixed assets and
-- goods for use bought, and the accounting value of the CFOPs of the "others" detail codes.
-- The items are summed per registration and CFOP first, so that the codes are worked out once
-- per CFOP rather than once per item.
--#include GrupoDoMes
, por_cfop as (
  select v.inscricao_empresa, 'S' status, v.cfop, sum(v.valor_contabil) valor_contabil
    from tresk_fis.v_nota_saida_icms v
    cross join periodo
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao >= periodo.inicio
     and v.data_emissao < periodo.inicio + interval '1 month'
     and v.situacao_nfe not in ('C', 'R')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
   group by 1, 3
  union all
  select v.inscricao_empresa, 'E', v.cfop, sum(v.valor_contabil)
    from tresk_fis.v_nota_entrada_icms v
    cross join periodo
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and greatest(v.data_saida_entrada, v.data_emissao) >= periodo.inicio
     and greatest(v.data_saida_entrada, v.data_emissao) < periodo.inicio + interval '1 month'
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
   group by 1, 3
), linhas as (
  select tresk_fis.dma_inscricao(v.inscricao_empresa) inscricao,
         v.status,
         case when v.status = 'E' and v.cfop in (1406, 1551, 1552, 2406, 2551, 2552, 3551) then v.valor_contabil else 0 end
           ativo_imobilizado,
         case when v.status = 'E' and v.cfop in (1407, 1556, 1557, 2407, 2556, 2557, 3556) then v.valor_contabil else 0 end
           material_uso,
         case when v.status = 'S' and tresk_fis.dma_outras_saida(v.cfop) then v.valor_contabil
              when v.status = 'E' and tresk_fis.dma_outras_entrada(v.cfop) then v.valor_contabil
              else 0 end outras
    from por_cfop v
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
