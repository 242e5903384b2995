-- What hangs on a partial period, deleted before the partial row itself (in the caller's
-- transaction): its payable title and cost rows, the lines of origin 'I' it copied into its main
-- period and its own such lines, its IPI, ICMS ST rows and its link. Several payable titles for
-- one partial period are an error (the scalar subquery refuses them), and nothing is deleted.
create or replace procedure tresk_fis.exclui_dependencias_parcial(p_id_apuracao_parcial numeric,
                                                                  p_id_apuracao_icms numeric)
language plpgsql as $$
begin
  delete from tresk_fin.custo_titulo_pagar
   where sequencial_titulo_pagar = (select t.sequencial_titulo_pagar from tresk_fin.titulo_pagar t
                                     where t.id_apuracao_icms = p_id_apuracao_parcial);
  delete from tresk_fin.titulo_pagar where id_apuracao_icms = p_id_apuracao_parcial;
  delete from tresk_fis.apuracao_icms_item m
   where m.id_apuracao_icms = p_id_apuracao_icms
     and m.origem = 'I'
     and m.id_apuracao_icms_item_parcial in (select p.id_apuracao_icms_item from tresk_fis.apuracao_icms_item p
                                              where p.id_apuracao_icms = p_id_apuracao_parcial
                                                and p.origem = 'I'
                                                and p.id_apuracao_icms_item_parcial is null);
  delete from tresk_fis.apuracao_icms_item
   where id_apuracao_icms = p_id_apuracao_parcial and origem = 'I' and id_apuracao_icms_item_parcial is null;
  delete from tresk_fis.apuracao_ipi_item where id_apuracao_ipi = p_id_apuracao_parcial;
  delete from tresk_fis.apuracao_ipi where id_apuracao_ipi = p_id_apuracao_parcial;
  delete from tresk_fis.apuracao_icms_st_item
   where id_apuracao_icms_st in (select s.id_apuracao_icms_st from tresk_fis.apuracao_icms_st s
                                  where s.id_apuracao_icms = p_id_apuracao_parcial);
  delete from tresk_fis.apuracao_icms_st where id_apuracao_icms = p_id_apuracao_parcial;
  delete from tresk_fis.relacionamento_apuracao_icms where id_apuracao_icms_parcial = p_id_apuracao_parcial;
end $$;
grant execute on procedure tresk_fis.exclui_dependencias_parcial(numeric, numeric) to tresk_user;
