-- The CNPJs that the file would write and its numeric fields refuse (tresk.participante_recusado:
-- letters, or a text that is no CNPJ, or no CPF of a person): the declarant's (88-10) and those
-- of the participants of annex II (88-23), each read by its person type (the document's, else its
-- entity's, else its text). A foreign participant has none; a document whose text names no
-- entity is named by its number.
--#include GrupoDaEmpresa
--#include DocumentosAnexoII
select true empresa, e.codigo_empresa codigo, cast(e.razao_social as text) nome, tresk.cnpj_listado(e.cgc) cnpj,
       tresk.cnpj_do_campo(e.cgc, e.tipo_pessoa) is null invalido
  from tresk_fis.empresa e
 where e.codigo_empresa = :codigo_empresa
   and tresk.participante_recusado(e.cgc, e.tipo_pessoa, false)
union
select false, p.codigo_entidade, coalesce(cast(p.nome as text), 'Documento ' || d.documento),
       tresk.cnpj_listado(d.cpf_cnpj), tresk.cnpj_do_campo(d.cpf_cnpj, d.tipo_entidade) is null
  from (select x.id_entidade, x.tipo_entidade, x.cpf_cnpj,
               case when not exists (select 1 from tresk_ven.entidade c where c.id_entidade = x.id_entidade)
                    then x.documento end documento
          from (select id_entidade, tipo_entidade, cpf_cnpj, documento from entradas
                union all
                select id_entidade, tipo_entidade, cpf_cnpj, documento from saidas) x
         where tresk.participante_recusado(x.cpf_cnpj, x.tipo_entidade, false)) d
  left join tresk_ven.entidade p on p.id_entidade = d.id_entidade
 order by 1 desc, 2, 4
