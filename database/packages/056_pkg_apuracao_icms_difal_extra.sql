-- The rate difference of a period's entries that their own C197/D197 declare as a special debit
-- (adjustment code 7 in the 3rd character, 0 in the 4th), one row per document and code.
--
-- Record E110 adds these amounts to DEB_ESP and record E116 pays them, straight from the
-- documents, when the company books the rate difference neither as another debit
-- (GERA_AJUSTE_DIFAL_E110) nor as adjustment lines paid outside the apportionment
-- (GERA_EXTRA_APURACAO_DIFAL_E110): the selection is E110's. The ICMS summary, its "Detalhes"
-- list and the ICMS book read them here, so that the amount paid or due outside the
-- apportionment they show is the one the file declares, and no line is made that a
-- declaration could count again.
--
-- The period's company and dates; entries by entry date; each item truncated to 2 decimals, as
-- E110 and E116 take them. Nothing for an unknown period, nor for a partial period: the file of
-- the month declares them with its main period, and the partial period's summary, which
-- counts its own lines alone, does not show them.
-- Parallel restricted: the statements that read it (the ICMS summary) may still sum the month's
-- documents in parallel workers. Safe to apply again.

set local role tresk;

-- The period is read first: the documents' query then plans on its company and dates (read
-- through a lateral join it took the month for a few rows and walked it once per category).
create or replace function pkg_apuracao_icms.difal_extra_apuracao(p_id_apuracao_icms numeric)
  returns table (id_nota_fiscal numeric, documento varchar, codigo_ajuste varchar, valor numeric)
  language plpgsql stable parallel restricted
as $$
declare
  a record;
begin
  select p.codigo_empresa, p.data_inicial, p.data_final,
         coalesce(e.gerar_registro_c197, 0) = 1 and coalesce(e.cons_dif_aliquota_c197, 'I') = 'I' as c197,
         coalesce(e.gerar_registro_d197, 0) = 1 and coalesce(e.cons_dif_aliquota_d197, 'I') = 'I' as d197
    into a
    from tresk_fis.apuracao_icms p
    join tresk_fis.empresa e on e.codigo_empresa = p.codigo_empresa
   where p.id_apuracao_icms = p_id_apuracao_icms
     and not exists (select 1 from tresk_fis.relacionamento_apuracao_icms r
                      where r.id_apuracao_icms_parcial = p.id_apuracao_icms)
     and coalesce(e.gera_extra_apuracao_difal_e110, 0) = 0
     and coalesce(e.gera_ajuste_difal_e110, 0) = 0;
  if not found or not (a.c197 or a.d197) then
    return;
  end if;
  return query
  select v.id_nota_fiscal, v.documento, v.codigo, sum(trunc(v.valor_icms_diferencial, 2))
    from (select x.id_nota_fiscal, x.documento::varchar documento, x.registro_efd, x.valor_icms_diferencial,
                 coalesce(nullif(btrim(x.cod_ajuste_difal), ''),
                          nullif(btrim(x.codigo_ajuste_dif_aliquota), ''))::varchar codigo
            from tresk_fis.v_nota_entrada_icms x
           where x.codigo_empresa = a.codigo_empresa
             and x.data_saida_entrada between a.data_inicial and a.data_final
             and x.diferencial_aliquota_icms > 0
             and x.cod_sit not in ('02', '03', '04', '05')) v
   where v.codigo is not null
     and substr(v.codigo, 3, 1) = '7'
     and substr(v.codigo, 4, 1) = '0'
     and ((v.registro_efd = 'C100' and a.c197) or (v.registro_efd = 'D100' and a.d197))
   group by v.id_nota_fiscal, v.documento, v.codigo;
end
$$;

grant execute on function pkg_apuracao_icms.difal_extra_apuracao(numeric) to tresk_user;
