-- The CNPJs with letters (the alphanumeric CNPJ) that a tax file of a company and period would
-- hold: the company's own and its group's (same CNPJ and state registration), and those of the
-- participants of the group's documents of the period (issued or entered in it) and of its
-- freight documents. A person (CPF) or a foreign participant has none, whatever its number
-- looks like. The generators whose file fields are numeric refuse or list them before they write.
-- Safe to apply again.

set local role tresk;

-- The participants with letters in the CNPJ of the documents of the companies p_empresas in the
-- period (issued or entered in it) and of their freight documents.
create or replace function tresk_fis.participantes_com_letras(p_empresas numeric[], p_data_inicial date,
                                                             p_data_final date)
  returns table (codigo numeric, nome text, cnpj text)
  language sql stable
as $$
with
-- the entities with letters in their own CNPJ: few, so that the documents are read once
com_letras as (
  select e.id_entidade
    from tresk_ven.entidade e
   where tresk.cnpj_com_letras(e.cpf_cnpj) and e.tipo_entidade = 'J' and coalesce(e.uf, ' ') <> 'EX'
),
entidades as (
  select n.id_entidade_dest id_entidade, n.cnpj_cpf_dest documento
    from tresk_nfe.nota_fiscal n
   where n.codigo_empresa = any (p_empresas)
     and (n.data_emissao between p_data_inicial and p_data_final
          or n.data_saida_entrada between p_data_inicial and p_data_final)
     and ((tresk.cnpj_com_letras(n.cnpj_cpf_dest) and coalesce(n.tipo_dest, 'J') not in ('F', 'E')
           and coalesce(n.uf_dest, ' ') <> 'EX')
          or n.id_entidade_dest in (select id_entidade from com_letras))
  union
  select x.id_entidade, null
    from tresk_pec.frete_ctrc f
   cross join lateral (values (f.id_entidade_remetente), (f.id_entidade_destinatario)) x (id_entidade)
   where f.codigo_empresa = any (p_empresas)
     and f.data_emissao between p_data_inicial and p_data_final
     and x.id_entidade in (select id_entidade from com_letras)
)
select e.codigo_entidade, cast(e.nome as text),
       tresk.so_cnpj(case when tresk.cnpj_com_letras(x.documento) then x.documento else e.cpf_cnpj end)
  from entidades x
  join tresk_ven.entidade e on e.id_entidade = x.id_entidade
 where tresk.cnpj_com_letras(x.documento) or e.id_entidade in (select id_entidade from com_letras)
$$;

grant execute on function tresk_fis.participantes_com_letras(numeric[], date, date) to tresk_user;

create or replace function tresk_fis.cnpjs_com_letras(p_codigo_empresa numeric, p_data_inicial date,
                                                      p_data_final date)
  returns table (empresa boolean, codigo numeric, nome text, cnpj text)
  language sql stable
as $$
with grupo as (
  select g.codigo_empresa, g.razao_social, g.cgc
    from tresk_fis.empresa g
   where g.codigo_empresa = any (pkg_apuracao_icms.empresas_grupo(p_codigo_empresa))
)
select true, g.codigo_empresa, cast(g.razao_social as text), tresk.so_cnpj(g.cgc)
  from grupo g
 where tresk.cnpj_com_letras(g.cgc)
union
select false, p.codigo, p.nome, p.cnpj
  from tresk_fis.participantes_com_letras(pkg_apuracao_icms.empresas_grupo(p_codigo_empresa), p_data_inicial,
                                          p_data_final) p
order by 1 desc, 2, 4
$$;

grant execute on function tresk_fis.cnpjs_com_letras(numeric, date, date) to tresk_user;

-- The same for an EFD file, with the record that carries each CNPJ, read as the file reads it:
-- the company of record 0000 (p_codigo_empresa); the participants (0150) of the documents of the
-- companies the file declares (p_empresas: the company alone, the companies of its CNPJ, or its
-- group of the same CNPJ and registration, as the layout declares them) and every participant of
-- the run's own 0150 table: those that only other records name (the suppliers of earlier entries
-- behind the CIAP assets, carriers, card operators, export participants, third parties of the
-- stock) as the file writes them; and the accounting office of the period p_id_apuracao_icms as
-- record 0100 writes it from layout 007 on (a legal entity). A run whose record 0100 writes
-- another office (the first layouts' fiscal-year configuration, an office of any type in 005 and
-- 006) passes no period and checks its own 0100 line. So the caller asks once the run has filled
-- its 0150 table, before record 0150 is written.
drop function if exists tresk_fis.cnpjs_com_letras_efd(numeric, date, date, numeric, boolean);
drop function if exists tresk_fis.cnpjs_com_letras_efd(numeric, date, date, numeric);
create or replace function tresk_fis.cnpjs_com_letras_efd(p_codigo_empresa numeric, p_empresas numeric[],
                                                          p_data_inicial date, p_data_final date,
                                                          p_id_apuracao_icms numeric)
  returns table (empresa boolean, codigo numeric, nome text, cnpj text, registro text)
  language sql stable
as $$
with participantes as (
  select true empresa, e.codigo_empresa codigo, cast(e.razao_social as text) nome, tresk.so_cnpj(e.cgc) cnpj,
         '0000' registro
    from tresk_fis.empresa e
   where e.codigo_empresa = p_codigo_empresa
     and tresk.cnpj_com_letras(e.cgc)
  union
  select false, p.codigo, p.nome, p.cnpj, '0150'
    from tresk_fis.participantes_com_letras(p_empresas, p_data_inicial, p_data_final) p
  union
  select false, o.codigo_entidade, cast(o.nome as text), tresk.so_cnpj(o.cpf_cnpj), '0100'
    from tresk_fis.apuracao_icms a
    join tresk_ven.entidade o on o.id_entidade = a.id_entidade_escritorio
   where a.id_apuracao_icms = p_id_apuracao_icms
     and o.tipo_entidade = 'J'
     and tresk.cnpj_com_letras(o.cpf_cnpj)
  union
  select false, coalesce(o.codigo_entidade, cast(nullif(tresk.so_numero(t.id_entidade_dest), '') as numeric)),
         coalesce(cast(o.nome as text), cast(t.nome_dest as text)), tresk.so_cnpj(t.cnpj_dest), '0150'
    from tresk_nfe.temp_inscricao_estadual_0150 t
    left join tresk_ven.entidade o on cast(o.id_entidade as text) = trim(t.id_entidade_dest)
   where tresk.cnpj_com_letras(t.cnpj_dest)
     and coalesce(t.tipo_dest, 'J') not in ('F', 'E')
)
select distinct on (p.empresa, p.codigo, p.cnpj) p.empresa, p.codigo, p.nome, p.cnpj, p.registro
  from participantes p
 order by p.empresa desc, p.codigo, p.cnpj, p.registro
$$;

grant execute on function tresk_fis.cnpjs_com_letras_efd(numeric, numeric[], date, date, numeric) to tresk_user;
