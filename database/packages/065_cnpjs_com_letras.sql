-- The CNPJs that a tax file of a company and period would hold and its fields refuse
-- (tresk.participante_recusado): those with letters (the alphanumeric CNPJ) where the fields are
-- numeric, and the texts that are no CNPJ, or no CPF of a person, in every file. The company's own
-- and its group's (same CNPJ and state registration), and those of the participants of the
-- group's documents of the period (issued or entered in it) and of its freight documents. Who a
-- participant is reads one way (tresk.tipo_participante): its stored person type, the
-- document's, else its entity's, and without one its text. A foreign participant has none. The
-- generators refuse or list them before they write. Safe to apply again.

set local role tresk;

-- p_aceita_letras says whether the file's CNPJ fields take a CNPJ with letters: where they do, only
-- a text that is no identification (tresk.participante_recusado) counts, and invalido tells it
-- from one with letters.
drop function if exists tresk_fis.cnpjs_com_letras_efd(numeric, date, date, numeric);
drop function if exists tresk_fis.cnpjs_com_letras_efd(numeric, date, date, numeric, boolean);
drop function if exists tresk_fis.cnpjs_com_letras_efd(numeric, numeric[], date, date, numeric);
drop function if exists tresk_fis.cnpjs_com_letras_efd(numeric, numeric[], date, date, numeric, boolean);
drop function if exists tresk_fis.cnpjs_com_letras_efd(numeric, numeric[], date, date, numeric, boolean, boolean);
drop function if exists tresk_fis.cnpjs_com_letras(numeric, date, date);
drop function if exists tresk_fis.cnpjs_com_letras(numeric, date, date, boolean);
drop function if exists tresk_fis.participantes_com_letras(numeric[], date, date);
drop function if exists tresk_fis.participantes_com_letras(numeric[], date, date, boolean);

-- The participants whose CNPJ the file refuses, of the documents of the companies p_empresas in
-- the period (issued or entered in it) and of their freight documents. Record 0150 writes one text
-- of a participant, that of one of its documents (the entity's own where the document has none):
-- once the run's 0150 table holds its line with a CNPJ or CPF, the texts of its other documents
-- are written nowhere and do not count (that line's own is checked as the table holds it). The
-- freight documents' records write the entity's own text.
create or replace function tresk_fis.participantes_com_letras(p_empresas numeric[], p_data_inicial date,
                                                             p_data_final date, p_aceita_letras boolean default false)
  returns table (codigo numeric, nome text, cnpj text, invalido boolean)
  language sql stable
as $$
with
-- the entities whose own text the file refuses: few, so that the documents are read once
com_letras as (
  select e.id_entidade
    from tresk_ven.entidade e
   where tresk.participante_recusado(e.cpf_cnpj, e.tipo_entidade, p_aceita_letras)
),
participantes as (
  select n.id_entidade_dest id_entidade, coalesce(n.cnpj_cpf_dest, e.cpf_cnpj) texto,
         coalesce(n.tipo_dest, e.tipo_entidade) tipo
    from tresk_nfe.nota_fiscal n
    join tresk_ven.entidade e on e.id_entidade = n.id_entidade_dest
   where n.codigo_empresa = any (p_empresas)
     and (n.data_emissao between p_data_inicial and p_data_final
          or n.data_saida_entrada between p_data_inicial and p_data_final)
     and tresk.participante_recusado(coalesce(n.cnpj_cpf_dest, e.cpf_cnpj), coalesce(n.tipo_dest, e.tipo_entidade),
                                     p_aceita_letras)
     and not exists (select 1
                       from tresk_nfe.temp_inscricao_estadual_0150 t
                      where trim(t.id_entidade_dest) = cast(n.id_entidade_dest as text)
                        and coalesce(nullif(btrim(t.cnpj_dest), ''), nullif(btrim(t.cpf_dest), '')) is not null)
  union
  select e.id_entidade, e.cpf_cnpj, e.tipo_entidade
    from tresk_pec.frete_ctrc f
   cross join lateral (values (f.id_entidade_remetente), (f.id_entidade_destinatario)) x (id_entidade)
    join tresk_ven.entidade e on e.id_entidade = x.id_entidade
   where f.codigo_empresa = any (p_empresas)
     and f.data_emissao between p_data_inicial and p_data_final
     and x.id_entidade in (select id_entidade from com_letras)
)
select e.codigo_entidade, cast(e.nome as text), tresk.cnpj_listado(x.texto), tresk.cnpj_do_campo(x.texto, x.tipo) is null
  from participantes x
  join tresk_ven.entidade e on e.id_entidade = x.id_entidade
$$;

grant execute on function tresk_fis.participantes_com_letras(numeric[], date, date, boolean) to tresk_user;

create or replace function tresk_fis.cnpjs_com_letras(p_codigo_empresa numeric, p_data_inicial date,
                                                      p_data_final date, p_aceita_letras boolean default false)
  returns table (empresa boolean, codigo numeric, nome text, cnpj text, invalido boolean)
  language sql stable
as $$
with grupo as (
  select g.codigo_empresa, g.razao_social, g.cgc, g.tipo_pessoa
    from tresk_fis.empresa g
   where g.codigo_empresa = any (pkg_apuracao_icms.empresas_grupo(p_codigo_empresa))
)
-- a company of natural person writes its CNPJ field blank and its CPF: read as a person's
select true, g.codigo_empresa, cast(g.razao_social as text), tresk.cnpj_listado(g.cgc),
       tresk.cnpj_do_campo(g.cgc, g.tipo_pessoa) is null
  from grupo g
 where tresk.participante_recusado(g.cgc, g.tipo_pessoa, p_aceita_letras)
union
select false, p.codigo, p.nome, p.cnpj, p.invalido
  from tresk_fis.participantes_com_letras(pkg_apuracao_icms.empresas_grupo(p_codigo_empresa), p_data_inicial,
                                          p_data_final, p_aceita_letras) p
order by 1 desc, 2, 4
$$;

grant execute on function tresk_fis.cnpjs_com_letras(numeric, date, date, boolean) to tresk_user;

-- The same for an EFD file (p_aceita_letras from layout 020 on), with the record that carries each
-- CNPJ, read as the file reads it: the company of record 0000 (p_codigo_empresa); the
-- participants (0150) of the documents of the companies the file declares (p_empresas: the
-- company alone, the companies of its CNPJ, or its group of the same CNPJ and registration, as
-- the layout declares them) and every participant of the run's own 0150 table: those that only
-- other records name (the suppliers of earlier entries behind the CIAP assets, carriers, card
-- operators, export participants, third parties of the stock) as the file writes them; and the
-- accounting office of the period p_id_apuracao_icms as record 0100 writes it from layout 007 on
-- (a legal entity). The runs of layouts 002 to 009 pass no period: they check the office of their
-- own 0100 line (the first layouts' fiscal-year configuration; in 005 and 006 an office of any
-- person type, read by it), once they have filled their 0150 table and before record 0150 is
-- written; the reports of 010 to 019 pass theirs.
-- p_compradores: the layout writes the buyer of each coupon in record C800 (014 and 015), whether
-- an entity stands behind it or not, so that the buyers' texts count there too.
-- p_consumidores: the layout writes the buyer of each consumer invoice in record C350 (002 to 004),
-- entity or not, so that those texts count too.
create or replace function tresk_fis.cnpjs_com_letras_efd(p_codigo_empresa numeric, p_empresas numeric[],
                                                          p_data_inicial date, p_data_final date,
                                                          p_id_apuracao_icms numeric,
                                                          p_aceita_letras boolean default false,
                                                          p_compradores boolean default false,
                                                          p_consumidores boolean default false)
  returns table (empresa boolean, codigo numeric, nome text, cnpj text, invalido boolean, registro text)
  language sql stable
as $$
with participantes as (
  -- a company of natural person writes its CNPJ field blank and its CPF: read as a person's
  select true empresa, e.codigo_empresa codigo, cast(e.razao_social as text) nome, tresk.cnpj_listado(e.cgc) cnpj,
         tresk.cnpj_do_campo(e.cgc, e.tipo_pessoa) is null invalido, '0000' registro
    from tresk_fis.empresa e
   where e.codigo_empresa = p_codigo_empresa
     and tresk.participante_recusado(e.cgc, e.tipo_pessoa, p_aceita_letras)
  union
  select false, p.codigo, p.nome, p.cnpj, p.invalido, '0150'
    from tresk_fis.participantes_com_letras(p_empresas, p_data_inicial, p_data_final, p_aceita_letras) p
  union
  select false, o.codigo_entidade, cast(o.nome as text), tresk.cnpj_listado(o.cpf_cnpj),
         tresk.cnpj_do_campo(o.cpf_cnpj, 'J') is null, '0100'
    from tresk_fis.apuracao_icms a
    join tresk_ven.entidade o on o.id_entidade = a.id_entidade_escritorio
   where a.id_apuracao_icms = p_id_apuracao_icms
     and o.tipo_entidade = 'J'
     and tresk.cnpj_recusado(o.cpf_cnpj, p_aceita_letras)
  union
  select false, coalesce(o.codigo_entidade, cast(nullif(tresk.so_numero(t.id_entidade_dest), '') as numeric)),
         coalesce(cast(o.nome as text), cast(t.nome_dest as text)), tresk.cnpj_listado(c.texto),
         tresk.cnpj_do_campo(c.texto, c.tipo) is null, '0150'
    from tresk_nfe.temp_inscricao_estadual_0150 t
    left join tresk_ven.entidade o on cast(o.id_entidade as text) = trim(t.id_entidade_dest)
   -- the CNPJ the line writes; where it writes none (nor a CPF), the text it was read from: the
   -- entity's own, or the bank agency's, whose code is its CNPJ's digits
   cross join lateral (select case when nullif(btrim(t.cnpj_dest), '') is not null then t.cnpj_dest
                                   when nullif(btrim(t.cpf_dest), '') is not null then null
                                   when o.id_entidade is not null then o.cpf_cnpj
                                   else (select a.cnpj from tresk_fin.agencia a
                                          where tresk.so_numero(a.cnpj) = lpad(btrim(t.id_entidade_dest), 14, '0')
                                            and tresk.cnpj_recusado(a.cnpj, true)
                                          order by a.sequencial_agencia limit 1) end texto,
                              case when nullif(btrim(t.cnpj_dest), '') is not null then 'J'
                                   else coalesce(nullif(btrim(t.tipo_dest), ''), o.tipo_entidade) end tipo) c
   where tresk.participante_recusado(c.texto, c.tipo, p_aceita_letras)
  union
  -- the buyers of the coupons record C800 writes (a company of profile A), by the coupon's own
  -- text: an entity's name when one stands behind it, else the coupon's number
  select false, o.codigo_entidade, coalesce(cast(o.nome as text), 'Cupom ' || cast(v.documento as text)),
         tresk.cnpj_listado(v.cpf_cnpj), tresk.cnpj_do_campo(v.cpf_cnpj, v.tipo_entidade) is null, 'C800'
    from tresk_fis.v_nota_saida_icms v
    left join tresk_ven.entidade o on o.id_entidade = v.id_entidade
   where p_compradores
     and v.codigo_empresa = any (p_empresas)
     and v.data_emissao between p_data_inicial and p_data_final
     and v.registro_efd = 'C800' and v.ind_perfil = 'A'
     and coalesce(v.situacao_nfe, ' ') <> 'C'
     and tresk.participante_recusado(v.cpf_cnpj, v.tipo_entidade, p_aceita_letras)
  union
  -- the buyers of the consumer invoices record C350 writes, by the invoice's own text and the
  -- type on it, else its entity's: an entity's name when one stands behind it, else the number
  select false, o.codigo_entidade, coalesce(cast(o.nome as text), 'Documento ' || cast(n.numero_documento as text)),
         tresk.cnpj_listado(n.cnpj_cpf_dest), tresk.cnpj_do_campo(n.cnpj_cpf_dest, coalesce(n.tipo_dest, o.tipo_entidade)) is null,
         'C350'
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
    left join tresk_ven.entidade o on o.id_entidade = n.id_entidade_dest
   where p_consumidores
     and n.tipo_documento = 1 and c.efd_registroc350 = 1 and c.livro_fiscal = 1 and n.situacao <> 'C'
     and n.codigo_empresa = any (p_empresas)
     and n.data_emissao between p_data_inicial and p_data_final
     and tresk.participante_recusado(n.cnpj_cpf_dest, coalesce(n.tipo_dest, o.tipo_entidade), p_aceita_letras)
     and exists (select 1 from tresk_nfe.item_nota i where i.id_nota_fiscal = n.id_nota_fiscal
                    and cast(i.codigo_natureza_operacao as text) like '5%' and i.total_item > 0)
)
-- each text once a record that writes it (a buyer without entity by its number)
select distinct on (p.empresa, p.codigo, p.cnpj, p.registro, case when p.codigo is null then p.nome end)
       p.empresa, p.codigo, p.nome, p.cnpj, p.invalido, p.registro
  from participantes p
 order by p.empresa desc, p.codigo, p.cnpj, p.registro, case when p.codigo is null then p.nome end
$$;

grant execute on function tresk_fis.cnpjs_com_letras_efd(numeric, numeric[], date, date, numeric, boolean, boolean, boolean)
  to tresk_user;
