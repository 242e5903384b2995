-- The former description of an item changed within the dates (the earliest change): of the
-- main product row of a product code, or of the material of an "M" + code item.
with item as (
  select p.codigo_material, 'TRESK_VEN.PRODUTO' tabela, cast(p.sequencial_produto as text) chave,
         array['DESCRICAO', 'DESCRICAO_FATURAMENTO', 'DESCRICAO_EXPORTACAO'] campos
    from tresk_ven.produto p
   where p.codigo_produto = :CODIGO_PRODUTO
     and p.principal = 1
  union all
  select m.codigo_material, 'TRESK_MAT.MATERIAL', cast(m.codigo_material as text), array['NOME']
    from tresk_mat.material m
   where :CODIGO_PRODUTO like 'M%'
     and cast(m.codigo_material as text) = substr(:CODIGO_PRODUTO, 2)
),
mudancas as (
  select i.codigo_material, l.nome_tabela, l.chave_tabela, l.nome_campo, l.valor_anterior,
         l.data_alteracao, l.id_parametro_log
    from item i
    join tresk.parametro_log l
      on upper(l.nome_tabela) = i.tabela
     and l.chave_tabela = i.chave
     and upper(l.nome_campo) = any (i.campos)
   where l.valor_anterior is distinct from l.valor_atual
     and cast(l.data_alteracao as date) between :DATA_INICIO and :DATA_FINAL
)
select '0205' reg,
       coalesce(nullif(trim(x.valor_anterior), ''), 'SEM DESCRICAO ANTERIOR') descr_ant_item,
       to_char(coalesce(
         (select max(cast(a.data_alteracao as date))
            from tresk.parametro_log a
           where a.nome_tabela = x.nome_tabela
             and a.chave_tabela = x.chave_tabela
             and a.nome_campo = x.nome_campo
             and a.valor_atual = x.valor_anterior
             and cast(a.data_alteracao as date) >= :DATA_INICIO
             and a.data_alteracao <= x.data_alteracao
             and a.id_parametro_log <> x.id_parametro_log),
         (select m.data_cadastro from tresk_mat.material m where m.codigo_material = x.codigo_material),
         cast(:DATA_INICIO as date)), 'ddmmyyyy') dt_ini,
       to_char(x.data_alteracao, 'ddmmyyyy') dt_fim,
       ' ' cod_ant_item
  from mudancas x
 order by x.data_alteracao, x.id_parametro_log
 limit 1
