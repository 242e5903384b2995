-- An item's former description within the dates: of the principal (or only) product of a
-- product code, or of the material of an "M" + code item. Changes are grouped by former value
-- and day; each group starts when the value it replaced was set (within the dates), else when
-- the item was registered, else at the first date; the group starting last is written.
with item as (
  select p.codigo_material, 'TRESK_VEN.PRODUTO' tabela, cast(p.sequencial_produto as text) chave,
         array['DESCRICAO', 'DESCRICAO_FATURAMENTO', 'DESCRICAO_EXPORTACAO'] campos
    from tresk_ven.produto p
   where p.codigo_produto = :CODIGO_PRODUTO
     and coalesce(p.principal, 1) = 1
  union
  select m.codigo_material, 'TRESK_MAT.MATERIAL', cast(m.codigo_material as text), array['NOME']
    from tresk_mat.material m
   where :CODIGO_PRODUTO like 'M%'
     and cast(m.codigo_material as text) = substr(:CODIGO_PRODUTO, 2)
),
mudancas as (
  select i.codigo_material, l.nome_tabela, l.chave_tabela, l.nome_campo, l.valor_anterior, l.data_alteracao
    from item i
    join tresk.parametro_log l
      on upper(l.nome_tabela) = i.tabela
     and l.chave_tabela = i.chave
     and upper(l.nome_campo) = any (i.campos)
   where l.valor_anterior is distinct from l.valor_atual
     and l.data_alteracao between :DATA_INICIO and :DATA_FINAL
),
grupos as (
  select x.valor_anterior, cast(x.data_alteracao as date) dia,
         min(coalesce(
           (select min(a.data_alteracao)
              from tresk.parametro_log a
             where a.nome_tabela = x.nome_tabela
               and a.chave_tabela = x.chave_tabela
               and a.nome_campo = x.nome_campo
               and a.valor_atual = x.valor_anterior
               and a.data_alteracao >= :DATA_INICIO
               and a.data_alteracao < x.data_alteracao),
           (select cast(m.data_cadastro as timestamp) from tresk_mat.material m where m.codigo_material = x.codigo_material),
           cast(:DATA_INICIO as timestamp))) inicio
    from mudancas x
   group by x.valor_anterior, cast(x.data_alteracao as date)
)
select '0205' reg,
       coalesce(nullif(trim(g.valor_anterior), ''), 'SEM DESCRICAO ANTERIOR') descr_ant_item,
       to_char(g.inicio, 'ddmmyyyy') dt_ini,
       to_char(g.dia, 'ddmmyyyy') dt_fim,
       ' ' cod_ant_item
  from grupos g
 order by g.inicio desc, g.dia desc
 limit 1
