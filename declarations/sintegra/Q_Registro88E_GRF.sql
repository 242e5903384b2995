-- Record 88-E of the GRF option (São Paulo): the products of the entries with their state
-- product code.
--#include EntradasDoGrf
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
