-- The period's exit items grouped as the entries are (Q_ItensEntradasDoPeriodo), kept by the
-- run in pg_temp.efd_itens_saidas (made before record 0015).
with grupo as (
--#include EmpresasDoGrupo
)
select v.codigo_empresa, v.codigo_material, v.codigo_produto, v.registro_efd, v.cod_sit, v.geraregistroitem,
       v.situacao_nfe, v.categoria, v.uf_empresa,
       -- a CT-e whose service starts in the company's state, a freight collected in it (record
       -- 1400 only: without it the exits' stock documents need not be joined)
       :gera_bloco_1400 = 1
       and (v.sequencial_nota_saida, v.uf_empresa) in (select t.sequencial_nota_saida, c.uf
                                                         from tresk_fis.cte t
                                                         join tresk_fin.cidade c on c.id_cidade = t.id_cidade_inicio_prestacao
                                                        where coalesce(t.situacao, 'A') not in ('C', 'G')) cte_na_uf,
       :gera_bloco_1400 = 1
       and (v.sequencial_nota_saida, v.uf_empresa) in (select f.sequencial_nota_saida_frete, c.uf
                                                         from tresk_pec.frete_ctrc f
                                                         join tresk_fin.cidade c on c.id_cidade = f.id_cidade_coleta) frete_na_uf,
       -- book observations (C197/D197 lines)
       v.id_nota_fiscal in (select o.id_nota_fiscal from tresk_fis.observacao_livro o where o.descricao is not null) tem_observacao,
       v.unidade_medida, v.gtin, v.cfop,
--#include FundersulSaidas0200
       min(array[v.id_nota_fiscal, v.id_item_nota]) primeiro,
       -- whether a row of the group names an account (record 0500) or withholds ST (record
       -- 0015): those records read the exit copy only when one does
       bool_or(v.cod_cta_item is not null) com_conta,
       bool_or(v.aliquota_icms_st > 0) com_st
  from pg_temp.efd_nota_saida v
 where v.codigo_empresa = any (array(select codigo_empresa from grupo))
   and v.data_emissao between :data_inicial and :data_final
--#include AgrupamentoSaidas0200
