-- Record 88-M of the GRF option (São Paulo), no movement: one line per company CNPJ of the
-- entries (any situation). 124 characters.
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
)
select distinct '88' tipo, 'M' subtipo,
       rpad(coalesce(tresk.so_numero(e.cnpj_empresa), ''), 14) cnpj_cpf,
       'Sem Movimento de Entradas/Saídas' mensagem,
       rpad(' ', 75) brancos
  from entradas e
 order by 3
