-- Record 88-E of the GRF option (São Paulo): the products of the entries with their state
-- product code.
with grupo as (
  select e.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa p on p.codigo_empresa = cast(:codigo_empresa as numeric)
   where e.codigo_empresa = p.codigo_empresa
      or (btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual))
), entradas as (
  select v.*
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.registro_88_grf = 1 and v.uf_empresa = 'SP'
     and v.data_saida_entrada between cast(:data_inicial as date) and cast(:data_final as date)
     and v.situacao_nfe not in ('C', 'G')
)
select distinct '88' tipo, 'E' subtipo,
       rpad(coalesce(tresk.so_numero(e.cnpj_empresa), ''), 14) cnpj_cpf,
       rpad(coalesce(tresk.so_numero(e.inscricao_empresa), ''), 14) ie,
       rpad(coalesce(e.codigo_produto, ''), 14) codigo_produto,
       rpad(coalesce(g.codigo_produto_grf, ''), 14) codigo_produto_sefaz,
       rpad(' ', 67) brancos
  from entradas e
  left join tresk_fis.produto_sefaz_grf g on g.codigo_material = e.codigo_material
 order by 3, 4, 5
