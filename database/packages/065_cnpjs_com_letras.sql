-- The CNPJs with letters (the alphanumeric CNPJ) that a tax file of a company and period would
-- hold: the company's own and its group's (same CNPJ), and those of the participants of the
-- group's documents of the period (issued or entered in it) and of its freight documents. The
-- generators whose file fields are numeric refuse or list them before they write.
-- Safe to apply again.

set local role tresk;

create or replace function tresk_fis.cnpjs_com_letras(p_codigo_empresa numeric, p_data_inicial date,
                                                      p_data_final date)
  returns table (empresa boolean, codigo numeric, nome text, cnpj text)
  language sql stable
as $$
with grupo as (
  select g.codigo_empresa, g.razao_social, g.cgc
    from tresk_fis.empresa g
    join tresk_fis.empresa e on e.codigo_empresa = p_codigo_empresa
   where g.codigo_empresa = e.codigo_empresa or trim(g.cgc) = trim(e.cgc)
),
-- the entities with letters in their own CNPJ: few, so that the documents are read once
com_letras as (
  select e.id_entidade from tresk_ven.entidade e where tresk.cnpj_com_letras(e.cpf_cnpj)
),
entidades as (
  select n.id_entidade_dest id_entidade, n.cnpj_cpf_dest documento
    from tresk_nfe.nota_fiscal n
   where n.codigo_empresa in (select codigo_empresa from grupo)
     and (n.data_emissao between p_data_inicial and p_data_final
          or n.data_saida_entrada between p_data_inicial and p_data_final)
     and (tresk.cnpj_com_letras(n.cnpj_cpf_dest) or n.id_entidade_dest in (select id_entidade from com_letras))
  union
  select x.id_entidade, null
    from tresk_pec.frete_ctrc f
   cross join lateral (values (f.id_entidade_remetente), (f.id_entidade_destinatario)) x (id_entidade)
   where f.codigo_empresa in (select codigo_empresa from grupo)
     and f.data_emissao between p_data_inicial and p_data_final
     and x.id_entidade in (select id_entidade from com_letras)
)
select true, g.codigo_empresa, cast(g.razao_social as text), tresk.so_cnpj(g.cgc)
  from grupo g
 where tresk.cnpj_com_letras(g.cgc)
union
select false, e.codigo_entidade, cast(e.nome as text),
       tresk.so_cnpj(case when tresk.cnpj_com_letras(x.documento) then x.documento else e.cpf_cnpj end)
  from entidades x
  join tresk_ven.entidade e on e.id_entidade = x.id_entidade
 where tresk.cnpj_com_letras(x.documento) or tresk.cnpj_com_letras(e.cpf_cnpj)
order by 1 desc, 2, 4
$$;

grant execute on function tresk_fis.cnpjs_com_letras(numeric, date, date) to tresk_user;
