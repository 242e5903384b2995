-- The conversions of a material to the other units the documents of the companies of the same
-- CNPJ carry it in, with the bar code: the document's GTIN, else the principal product's code
-- when the material has a bar-code standard. The other units the 0200 item set names it in
-- (bound from the 0200 row) come without a factor, which counts as 1, and with the item's own
-- bar code.
with grupo as (
  select g.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa g on g.codigo_empresa = e.codigo_empresa or trim(g.cgc) = trim(e.cgc)
   where e.codigo_empresa = :codigo_empresa
),
unidades as (
  select v.unidade_medida, v.gtin
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.codigo_material = :codigo_material
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
  union all
  select v.unidade_medida, v.gtin
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.codigo_material = :codigo_material
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
),
principal as (
  select p.codigo_barra
    from tresk_ven.produto p
   where p.codigo_material = :codigo_material
   order by coalesce(p.principal, 1) desc, p.sequencial_produto
   limit 1
),
conversoes as (
  select cu.codigo_unidade_medida unidade, cu.fator_conversao fator,
         case when upper(u.gtin) <> 'SEM GTIN' then u.gtin
              when nullif(m.padrao_codigo_barra, '') is not null and m.padrao_codigo_barra <> 'UI'
              then (select codigo_barra from principal)
         end codigo_barras
    from unidades u
    join tresk_mat.material m on m.codigo_material = :codigo_material
    join tresk_mat.conversao_unidade cu
      on cu.codigo_material = m.codigo_material and cu.codigo_unidade_medida = u.unidade_medida
   where u.unidade_medida <> m.codigo_unidade_medida
  union all
  select i.unidade, null, (select substr(tresk.retira_espacos(codigo_barra), 1, 250) from principal)
    from unnest(string_to_array(cast(:unidades_item as text), '|')) i(unidade)
)
select /*PRG# 8819*/ '0220' "REG", c.unidade "UNID_CONV",
       max(coalesce(c.fator, 1)) "FAT_CONV",
       max(c.codigo_barras) "CODIGO_BARRAS"
  from conversoes c
 group by c.unidade
