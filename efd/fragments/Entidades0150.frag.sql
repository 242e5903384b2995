  union all
  -- entities collected under key 13
  select 4, e.id_entidade, 0, tresk.so_numero(cast(e.id_entidade as text)), e.id_entidade, substr(trim(e.nome), 1, 100),
         lpad(cast(coalesce(p.codigo_bacen, 1058) as text), 5, '0'),
         case when e.tipo_entidade = 'J' then coalesce(tresk.cnpj_do_campo(e.cpf_cnpj, 'J'), ' ') else ' ' end,
         case when e.tipo_entidade = 'F' then coalesce(tresk.cnpj_do_campo(e.cpf_cnpj, 'F'), ' ') else ' ' end,
         case when upper(trim(e.rg_inscricao)) = 'ISENTO' then ' '
              when e.tipo_entidade = 'J' then coalesce(nullif(trim(translate(e.rg_inscricao, '.-/', '')), ''), ' ')
              else ' ' end,
         case when e.tipo_entidade = 'E' then ' ' else coalesce(lpad(cast(c.codigo_municipio_ibge as text), 7, '0'), ' ') end,
         ' ', coalesce(nullif(trim(e.endereco), ''), ' '), coalesce(substr(nullif(trim(e.numero), ''), 1, 10), ' '),
         e.tipo_entidade, ' ', e.uf, 'FE', coalesce(nullif(trim(e.bairro), ''), ' '), cast(cl.codigo_cliente as text)
    from tresk_ven.entidade e
    left join tresk_fis.pais p on p.id_pais = e.id_pais
    left join tresk_fin.cep ce on ce.cep = e.cep
    left join tresk_fin.cidade c on c.id_cidade = ce.codigo_cidade
    left join tresk_fin.cliente cl on cl.id_entidade = e.id_entidade
   where e.id_entidade in (select k.numero from tresk.clausula_in k where k.chave = 13)
--#include EmitentesE1130150
