-- The CNPJs with letters (the alphanumeric CNPJ) that a tax file of a company and period would
-- hold: the company's own and its group's (same CNPJ and state registration), and those of the
-- participants of the group's documents of the period (issued or entered in it) and of its
-- freight documents. A person (CPF) or a foreign participant has none, whatever its number
-- looks like. The generators whose file fields are numeric refuse or list them before they write.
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
   where g.codigo_empresa = any (pkg_apuracao_icms.empresas_grupo(p_codigo_empresa))
),
-- the entities with letters in their own CNPJ: few, so that the documents are read once
com_letras as (
  select e.id_entidade
    from tresk_ven.entidade e
   where tresk.cnpj_com_letras(e.cpf_cnpj) and e.tipo_entidade = 'J' and coalesce(e.uf, ' ') <> 'EX'
),
entidades as (
  select n.id_entidade_dest id_entidade, n.cnpj_cpf_dest documento
    from tresk_nfe.nota_fiscal n
   where n.codigo_empresa in (select codigo_empresa from grupo)
     and (n.data_emissao between p_data_inicial and p_data_final
          or n.data_saida_entrada between p_data_inicial and p_data_final)
     and ((tresk.cnpj_com_letras(n.cnpj_cpf_dest) and coalesce(n.tipo_dest, 'J') not in ('F', 'E')
           and coalesce(n.uf_dest, ' ') <> 'EX')
          or n.id_entidade_dest in (select id_entidade from com_letras))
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
 where tresk.cnpj_com_letras(x.documento) or e.id_entidade in (select id_entidade from com_letras)
order by 1 desc, 2, 4
$$;

grant execute on function tresk_fis.cnpjs_com_letras(numeric, date, date) to tresk_user;

-- The same for an EFD file, with the record that carries each CNPJ: besides the company (0000)
-- and the participants above (0150), the accounting office of record 0100 (of the period
-- p_id_apuracao_icms; without one, of the fiscal-year configuration that the first layouts
-- read), and every participant of the run's own 0150 table: those that only other records name
-- (the suppliers of earlier entries behind the CIAP assets, carriers, card operators, export
-- participants, third parties of the stock) as the file writes them. So the caller asks once the
-- run has filled that table, before record 0150 is written.
drop function if exists tresk_fis.cnpjs_com_letras_efd(numeric, date, date, numeric, boolean);
create or replace function tresk_fis.cnpjs_com_letras_efd(p_codigo_empresa numeric, p_data_inicial date,
                                                          p_data_final date, p_id_apuracao_icms numeric)
  returns table (empresa boolean, codigo numeric, nome text, cnpj text, registro text)
  language sql stable
as $$
with grupo as (
  select unnest(pkg_apuracao_icms.empresas_grupo(p_codigo_empresa)) codigo_empresa
),
juridica as (
  select e.id_entidade, e.codigo_entidade, cast(e.nome as text) nome, tresk.so_cnpj(e.cpf_cnpj) cnpj
    from tresk_ven.entidade e
   where tresk.cnpj_com_letras(e.cpf_cnpj) and e.tipo_entidade = 'J' and coalesce(e.uf, ' ') <> 'EX'
),
participantes as (
  select c.empresa, c.codigo, c.nome, c.cnpj, case when c.empresa then '0000' else '0150' end registro
    from tresk_fis.cnpjs_com_letras(p_codigo_empresa, p_data_inicial, p_data_final) c
  union
  select false, o.codigo_entidade, o.nome, o.cnpj, '0100'
    from tresk_fis.apuracao_icms a
    join juridica o on o.id_entidade = a.id_entidade_escritorio
   where a.id_apuracao_icms = p_id_apuracao_icms
  union
  -- the first layouts' office: of the head company of a branch, else of the company
  select false, x.codigo_empresa, coalesce(cast(x.contador_nome as text), ''), tresk.so_cnpj(x.cnpj_escritorio_contabil),
         '0100'
    from tresk_fis.configuracao_exercicio x
   where p_id_apuracao_icms is null
     and tresk.cnpj_com_letras(x.cnpj_escritorio_contabil)
     and x.data_inicio <= p_data_final and x.data_final >= p_data_inicial
     and (x.codigo_empresa in (select codigo_empresa from grupo)
          or x.codigo_empresa in (select f.codigo_empresa from tresk_fis.filial f
                                   where f.codigo_empresa_filial in (select codigo_empresa from grupo)))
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

grant execute on function tresk_fis.cnpjs_com_letras_efd(numeric, date, date, numeric) to tresk_user;
