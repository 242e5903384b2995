-- The CNPJs that the file would write and its numeric fields refuse (tresk.cnpj_recusado: letters,
-- or a text that is no CNPJ): the
-- declarant's (88-10) and those of the participants of annex II (88-23). A person or a foreign
-- participant has none.
--#include GrupoDaEmpresa
--#include DocumentosAnexoII
select true empresa, e.codigo_empresa codigo, cast(e.razao_social as text) nome, tresk.cnpj_listado(e.cgc) cnpj,
       not tresk.cnpj_com_letras(e.cgc) invalido
  from tresk_fis.empresa e
 where e.codigo_empresa = :codigo_empresa
   and tresk.cnpj_recusado(e.cgc, false)
   and e.tipo_pessoa = 'J'
union
select false, p.codigo_entidade, cast(p.nome as text), tresk.cnpj_listado(d.cpf_cnpj), not tresk.cnpj_com_letras(d.cpf_cnpj)
  from (select id_entidade, tipo_entidade, cpf_cnpj, uf from entradas
        union
        select id_entidade, tipo_entidade, cpf_cnpj, uf from saidas) d
  left join tresk_ven.entidade p on p.id_entidade = d.id_entidade
 where tresk.cnpj_recusado(d.cpf_cnpj, false)
   and coalesce(d.tipo_entidade, 'J') not in ('F', 'E')
   and coalesce(d.uf, ' ') <> 'EX'
 order by 1 desc, 2, 4
