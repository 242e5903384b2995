-- What the period list and the period detail window need beyond the apportionment tables:
-- the supplier register the accounting office is checked against, the classifications of an
-- industrial establishment (EFD record 0002) and the removal of everything that hangs on a
-- period when the period is deleted.
-- Safe to apply again.

set local role tresk;
\ir lib/tabela.sql

------------------------------------------------------------------------------------------------
-- Suppliers: the purchasing side's code of an entity. situacao 'A' active, 'I' inactive. The
-- accounting office of a period must be an active supplier.
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_mat.fornecedor', 'codigo_fornecedor numeric(10) primary key', $$
  id_entidade numeric(10) references tresk_ven.entidade, situacao varchar(1) default 'A'
$$);
create index if not exists fornecedor_entidade on tresk_mat.fornecedor (id_entidade);

------------------------------------------------------------------------------------------------
-- Classification of an industrial or equivalent establishment (field CLAS_ESTAB_IND of EFD
-- record 0002, layout 014 on). efd_clas_estab_ind is the key a period stores, codigo the
-- field's two-digit text.
------------------------------------------------------------------------------------------------

create or replace view tresk_fis.v_efd_clas_estabelecimento as
select v.efd_clas_estab_ind::numeric(2) as efd_clas_estab_ind,
       v.codigo::varchar(2) as codigo,
       v.descricao::varchar(100) as descricao
  from (values
    (0, '00', 'Industrial - Transformação'),
    (1, '01', 'Industrial - Beneficiamento'),
    (2, '02', 'Industrial - Montagem'),
    (3, '03', 'Industrial - Acondicionamento ou Reacondicionamento'),
    (4, '04', 'Industrial - Renovação ou Recondicionamento'),
    (5, '05', 'Equiparado a industrial - Por opção'),
    (6, '06', 'Equiparado a industrial - Importação Direta'),
    (7, '07', 'Equiparado a industrial - Por lei específica'),
    (8, '08', 'Equiparado a industrial - Não enquadrado nos códigos 05, 06 ou 07'),
    (9, '09', 'Outros')
  ) as v (efd_clas_estab_ind, codigo, descricao);
grant select on tresk_fis.v_efd_clas_estabelecimento to tresk_user;

------------------------------------------------------------------------------------------------
-- Deleting a period: called by the period list inside its delete transaction, before the
-- header row itself goes. Removes, in this order, the period's IPI lines and IPI row, its ICMS
-- ST lines and state rows, its DIFAL/FCP lines and rows, its adjustment lines (with their
-- documents, additional information and reimbursements, which follow them by their keys), and
-- its partial periods with all of theirs and their links. Every delete is explicit, so the
-- result does not hang on how the keys cascade; nothing is committed here.
------------------------------------------------------------------------------------------------

create or replace procedure tresk_fis.exclui_dependentes_apuracao_icms(p_id_apuracao_icms numeric)
  language plpgsql
as $$
declare
  v_parciais numeric[];
  v_todos    numeric[];
begin
  select coalesce(array_agg(r.id_apuracao_icms_parcial), '{}')
    into v_parciais
    from tresk_fis.relacionamento_apuracao_icms r
   where r.id_apuracao_icms_principal = p_id_apuracao_icms;
  v_todos := array[p_id_apuracao_icms] || v_parciais;

  delete from tresk_fis.apuracao_ipi_item where id_apuracao_ipi = any (v_todos);
  delete from tresk_fis.apuracao_ipi where id_apuracao_ipi = any (v_todos);
  delete from tresk_fis.apuracao_icms_st_item i
   where i.id_apuracao_icms = any (v_todos)
      or i.id_apuracao_icms_st in (select s.id_apuracao_icms_st
                                     from tresk_fis.apuracao_icms_st s
                                    where s.id_apuracao_icms = any (v_todos));
  delete from tresk_fis.apuracao_icms_st where id_apuracao_icms = any (v_todos);
  delete from tresk_fis.apuracao_difal_item i
   where i.id_apuracao_difal in (select d.id_apuracao_difal
                                   from tresk_fis.apuracao_difal d
                                  where d.id_apuracao_icms = any (v_todos));
  delete from tresk_fis.apuracao_difal where id_apuracao_icms = any (v_todos);
  -- Lines of the main period copied from a partial period's line point at it: both go together.
  delete from tresk_fis.apuracao_icms_item where id_apuracao_icms = any (v_todos);
  delete from tresk_fis.relacionamento_apuracao_icms where id_apuracao_icms_principal = p_id_apuracao_icms;
  delete from tresk_fis.apuracao_icms where id_apuracao_icms = any (v_parciais);
end
$$;
grant execute on procedure tresk_fis.exclui_dependentes_apuracao_icms(numeric) to tresk_user;
