-- The participants whose CNPJ a record of this run would write and its numeric fields refuse
-- (tresk.participante_recusado: letters, or a text that is no CNPJ, or no CPF of a person, read
-- by the person type on the document, else on its entity, else by the text), under the run's
-- options: the chosen kind of documents, the state filter, the "Tipo 54, 75" and GRF options; a
-- participant from abroad is written as zeros in the records of the Convênio's layout and does
-- not count there. Record 88-T of the GRF option writes the supplier's and the carrier's.
-- Each with the first record of the file that would write it.
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:saida as text) saida, cast(:entrada as text) entrada, cast(:registro_88_grf as integer) grf,
         cast(:tipo_54 as integer) tipo_54
),
--#include GrupoDaEmpresa
, linhas as (
  select v.id_entidade, v.documento, v.cpf_cnpj, v.tipo_entidade, cast(null as text) nome,
         case when v.registro_50 = 1 then '50'
              when coalesce(v.isenta_valor_contabil, 0) <> 1 and
--#include ItemDoRegistro51
                   then '51'
              when par.grf <> 1 and v.registro_53 = 1 and coalesce(v.base_calculo_icms_st, 0) > 0 then '53'
              when par.tipo_54 = 1 and
--#include ItemDoRegistro54
                   then '54'
              when par.grf <> 1 and v.registro_70 = 1 and coalesce(v.isenta_valor_contabil, 0) <> 1 then '70'
              when par.grf <> 1 and v.registro_70 = 1 and v.registro_71 = 1 then '71'
              when par.grf <> 1 and v.registro_76 = 1 and coalesce(v.isenta_valor_contabil, 0) <> 1 then '76'
              when par.grf <> 1 and v.registro_77 = 1 then '77'
         end registro
    from tresk_fis.v_nota_saida_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between par.ini and par.fim and par.saida = 'S'
     and (par.uf is null or v.uf = par.uf)
     and coalesce(v.uf, '') <> 'EX' and tresk.participante_recusado(v.cpf_cnpj, v.tipo_entidade, false)
  union all
  select v.id_entidade, v.documento, v.cpf_cnpj, v.tipo_entidade, null,
         case when v.registro_50 = 1 then '50'
              when
--#include ItemDoRegistro51
                   then '51'
              when par.grf <> 1 and v.registro_53 = 1 and coalesce(v.base_calculo_icms_st, 0) > 0 then '53'
              when par.tipo_54 = 1 and
--#include ItemDoRegistro54
                   then '54'
              when par.grf <> 1 and v.registro_70 = 1 then '70'
              when par.grf <> 1 and v.registro_76 = 1 then '76'
              when par.grf <> 1 and v.registro_77 = 1 then '77'
         end
    from tresk_fis.v_nota_entrada_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between par.ini and par.fim and par.entrada = 'S'
     and (par.uf is null or v.uf = par.uf)
     and (par.grf <> 1 or v.registro_88_grf = 1)
     and coalesce(v.uf, '') <> 'EX' and tresk.participante_recusado(v.cpf_cnpj, v.tipo_entidade, false)
  union all
  -- the GRF entries of records 88-C and 88-D, whatever the kind and state options
  select v.id_entidade, v.documento, v.cpf_cnpj, v.tipo_entidade, null, '88'
    from tresk_fis.v_nota_entrada_icms v, par
   where par.grf = 1 and v.codigo_empresa in (select codigo_empresa from grupo)
     and v.registro_88_grf = 1 and v.uf_empresa = 'SP' and v.situacao_nfe not in ('C', 'G')
     and v.data_saida_entrada between par.ini and par.fim
     and tresk.participante_recusado(v.cpf_cnpj, v.tipo_entidade, false)
  union all
  -- the supplier and the carrier of the purchase notes of record 88-T (GRF option), each by its
  -- entity's person type, else its text
  select x.id_entidade, g.documento, x.texto, x.tipo, x.nome, '88'
    from (select cast(n.nota_entrada as text) documento, f.id_entidade, f.cpf_cnpj, f.tipo_entidade,
                 t.codigo_transportadora, t.id_entidade id_transportadora, t.cgc, t.nome, te.tipo_entidade tipo_transportadora
--#include NotasDoRegistro88T
         ) g
   cross join lateral (values (g.id_entidade, cast(g.cpf_cnpj as text), cast(g.tipo_entidade as text), cast(null as text)),
                              (g.id_transportadora, g.cgc, g.tipo_transportadora,
                               coalesce(cast(g.nome as text), 'Transportadora ' || g.codigo_transportadora)))
                        x (id_entidade, texto, tipo, nome)
   where (select grf from par) = 1 and tresk.participante_recusado(x.texto, x.tipo, false)
)
-- A document whose participant text names no entity is named by its number.
select e.codigo_entidade codigo, coalesce(cast(e.nome as text), l.nome, 'Documento ' || l.documento) nome,
       tresk.cnpj_listado(l.cpf_cnpj) cnpj, min(l.registro) registro,
       tresk.cnpj_do_campo(l.cpf_cnpj, l.tipo_entidade) is null invalido
  from linhas l
  left join tresk_ven.entidade e on e.id_entidade = l.id_entidade
 where l.registro is not null
 group by e.codigo_entidade, coalesce(cast(e.nome as text), l.nome, 'Documento ' || l.documento), tresk.cnpj_listado(l.cpf_cnpj),
          tresk.cnpj_do_campo(l.cpf_cnpj, l.tipo_entidade) is null
 order by e.codigo_entidade, 2, 3
