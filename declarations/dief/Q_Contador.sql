-- The accountant of the fiscal year of the period, from the group's head office configuration.
with grupo as (
  select e.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa p on p.codigo_empresa = :codigo_empresa
   where e.codigo_empresa = p.codigo_empresa
      or (btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual))
)
select c.contador_nome, c.contador_cpf, c.contador_crc, c.contador_email, c.contador_fone, c.contador_uf
  from tresk_fis.configuracao_exercicio c
 where c.codigo_empresa in (select codigo_empresa from grupo)
   and c.codigo_empresa not in (select f.codigo_empresa_filial from tresk_fis.filial f)
   and extract(year from c.data_inicio) between extract(year from cast(:data_inicial as date))
                                            and extract(year from cast(:data_final as date))
 limit 1
