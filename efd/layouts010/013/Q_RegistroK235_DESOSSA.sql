-- Inputs of a K230 line from deboning: the raw materials of the K230 product's group weighed
-- into deboning in the range on the company's lines (leftover batches apart), sharing the
-- produced quantity by weight (rounded to 6 decimals, then written with 3). Weighings that
-- add up to 0 share nothing instead of failing on the division.
with k230 as (
  select p.sequencial_produto, p.id_grupo
    from tresk_ven.produto p
   where p.codigo_produto = cast(:codigo_produto as text)
--#include FichaDoProdutoK235
),
pesagens as (
  select w.sequencial_produto, w.codigo_produto, w.descricao,
--#include SubstitutoDaFichaK235
                      and fs.codigo_material = w.codigo_material), '0') cod_ins_subst,
         cast(pd.data_pesagem as date) dia,
         pd.peso
    from k230 k
    join tresk_pcp.grupo_materia_prima gm on gm.id_grupo = k.id_grupo
    join tresk_ven.produto w on w.sequencial_produto = gm.sequencial_produto
    join tresk_pec.pesagem_desossa pd on pd.sequencial_produto = w.sequencial_produto
    join tresk_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao
--#include OrdemDaPesagemK235
    join tresk_pcp.familia fa on fa.id_familia = o.id_familia
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    left join tresk_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada
    left join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
   where lp.codigo_empresa
--#include EmpresasDoBlocoK
     and cast(pd.data_pesagem as date) between cast(:data_inicial as date) and cast(:data_final as date)
     and coalesce(pl.sobra_producao, 0) <> 1
--#include ProprioProdutoK235Desossa
),
grupos as (
  select g.sequencial_produto, g.codigo_produto, g.descricao, g.cod_ins_subst,
--#include DataSaidaK235Desossa
    from pesagens g
   group by g.sequencial_produto, g.codigo_produto, g.descricao, g.cod_ins_subst
),
partes as (
  select g.*, g.peso_entrada_desossa / nullif(sum(g.peso_entrada_desossa) over (), 0) proporcao
    from grupos g
)
select /*PRG# 8819*/ 'K235' reg,
       to_char(p.dt_saida, 'ddmmyyyy') dt_saida,
       left(p.codigo_produto, 60) cod_item,
       replace(to_char(round(round(cast(:peso_produzido as numeric) * p.proporcao, 6), 3), 'FM9999999999999990.000'), '.', ',') qtd_enc,
       case when p.cod_ins_subst = '0' then ' ' else left(p.cod_ins_subst, 60) end cod_ins_subst,
       p.sequencial_produto,
       p.codigo_produto,
       p.descricao,
       p.peso_entrada_desossa,
       p.proporcao,
       round(cast(:peso_produzido as numeric) * p.proporcao, 6) consumo
  from partes p
 where p.proporcao is not null
 order by p.codigo_produto collate "C"
