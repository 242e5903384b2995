-- Records 88-SME and 88-SMS: the line of the side named by `lado` ('E' entries, 'S' exits), when the
-- company group has no document of that side in the period or that side is not listed.
, grupo as (
  select e.codigo_empresa
    from tresk_fis.empresa e
    join empresa_periodo p on e.codigo_empresa = cast(:codigo_empresa as numeric)
                           or btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual)
), movimento as (
  select 'E' codigo, 'SME' registro, 'Sem movimento de entradas' texto,
         cast(:entrada as text) = 'S'
         and exists (select 1 from tresk_fis.v_nota_entrada_icms v
                      where v.codigo_empresa in (select codigo_empresa from grupo)
                        and v.data_saida_entrada between cast(:data_inicial as date) and cast(:data_final as date)) houve
  union all
  select 'S', 'SMS', 'Sem movimento de saidas',
         cast(:saida as text) = 'S'
         and exists (select 1 from tresk_mat.nota_saida n
                      where n.codigo_empresa in (select codigo_empresa from grupo)
                        and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date))
)
select '88' campo01, m.registro campo02,
       rpad(coalesce(tresk.so_numero(d.cgc), ''), 14) campo03,
       coalesce(rpad(cast(cast(nullif(replace(replace(btrim(d.inscricao_estadual), '.', ''), '-', ''), '') as numeric)
                          as text), 14), rpad(' ', 14)) campo04,
       rpad(m.texto, 34) campo05,
       rpad(' ', 59) campo06
  from declarante d
  join movimento m on m.codigo = (select codigo from lado)
 where not m.houve
