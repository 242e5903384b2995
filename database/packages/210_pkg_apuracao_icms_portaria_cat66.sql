-- Package pkg_apuracao_icms: atualiza_portaria_cat66, which the period detail window runs the
-- first time a Portaria CAT 66/2018 tab is opened for a period without adjustments, to create
-- the C197/D197 adjustments (tresk_nfe.nota_fiscal_ajuste, id_apuracao_icms = the period) of
-- its exit ('S') or entry ('E') documents. Safe to apply again.
--
-- The rule of the São Paulo ordinance: a document's C190/D190 lines do not carry the GIA's
-- columns "Isentas/Não tributadas" and "Outras", nor the ICMS ST borne as the substituted
-- taxpayer, so each document states them per CFOP in C197/D197:
--   SP90090104  VL_ICMS = the exempt/not taxed amount, VL_OUTROS = the other amount;
--   SP90090278  VL_ICMS = the ICMS ST borne as substituted (entries);
-- DESCR_COMPL_AJ holding the CFOP, summed over the CFOP's CSTs and rates. Here one adjustment
-- row is kept per document, CFOP and CST (the tabs show them on their comparison line) under one
-- observation per document and CFOP (record C195/D195), whose C197/D197 sums them per code.
-- The amounts are those of the tabs' GIA side: exits by emission, entries by entry date, not
-- cancelled, denied or voided, exits without the category that leaves out the accounting value;
-- for entries the other amount is the GIA's ICMS other less its IPI other. What the GIA leaves
-- out gives no adjustment either: CFOPs 1602 and 5602, items of a state the GIA does not know,
-- and interstate CFOPs of a participant of São Paulo (or of the old codes 9 and 11), but for an
-- entry CT-e with a CFOP of 6. Only companies of
-- São Paulo get them, for the documents of the records the company switches on
-- (gera_registro_c197_pcat66 for C100, gera_registro_d197_pcat66 for D100). A new run first
-- removes the side's earlier CAT 66 rows of the period and their observations.
set local role tresk;

create or replace procedure pkg_apuracao_icms.atualiza_portaria_cat66(p_codigo_empresa numeric,
    p_id_apuracao_icms numeric, p_data_inicial date, p_data_final date, p_consolidar_empresa_cnpj numeric,
    p_tipo_nota varchar)
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_empresa record;
  v_linha record;
  v_observacao numeric;
  v_observacoes numeric[];
  v_nota numeric;
  v_cfop numeric;
begin
  if p_tipo_nota is null or p_tipo_nota not in ('S', 'E') then
    raise exception 'atualiza_portaria_cat66: tipo de nota % inválido (S ou E)', coalesce(p_tipo_nota, 'nulo');
  end if;
  if not exists (select 1 from tresk_fis.apuracao_icms a
                  where a.id_apuracao_icms = p_id_apuracao_icms and a.codigo_empresa = p_codigo_empresa) then
    raise exception 'atualiza_portaria_cat66: período % da empresa % não encontrado', p_id_apuracao_icms,
      p_codigo_empresa;
  end if;

  -- The side's earlier adjustments of the period, and the observations made for them.
  select array_agg(distinct a.id_observacao_livro)
    into v_observacoes
    from tresk_nfe.nota_fiscal_ajuste a
    join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = a.id_nota_fiscal
   where a.id_apuracao_icms = p_id_apuracao_icms
     and a.tipo_ajuste = 'PC'
     and a.cod_ajuste in ('SP90090104', 'SP90090278')
     and n.tipo_documento = case p_tipo_nota when 'S' then 1 else 0 end;
  delete from tresk_nfe.nota_fiscal_ajuste a
   using tresk_nfe.nota_fiscal n
   where n.id_nota_fiscal = a.id_nota_fiscal
     and a.id_apuracao_icms = p_id_apuracao_icms
     and a.tipo_ajuste = 'PC'
     and a.cod_ajuste in ('SP90090104', 'SP90090278')
     and n.tipo_documento = case p_tipo_nota when 'S' then 1 else 0 end;
  delete from tresk_fis.observacao_livro o
   where o.tipo_ajuste_observacao = 'PC'
     and o.id_observacao_livro = any (v_observacoes)
     and not exists (select 1 from tresk_nfe.nota_fiscal_ajuste a where a.id_observacao_livro = o.id_observacao_livro);

  select e.uf, e.cgc, e.inscricao_estadual, coalesce(e.gera_registro_c197_pcat66, 0) c197,
         coalesce(e.gera_registro_d197_pcat66, 0) d197
    into v_empresa
    from tresk_fis.empresa e
   where e.codigo_empresa = p_codigo_empresa;
  if coalesce(v_empresa.uf, '') <> 'SP' then
    return;
  end if;

  -- New observation ids continue the table's own.
  lock table tresk_fis.observacao_livro in exclusive mode;
  select coalesce(max(id_observacao_livro), 0) into v_observacao from tresk_fis.observacao_livro;

  for v_linha in
    with grupo as (
      select e.codigo_empresa
        from tresk_fis.empresa e
       where e.codigo_empresa = p_codigo_empresa
          or (p_consolidar_empresa_cnpj = 1 and btrim(e.cgc) = btrim(v_empresa.cgc)
              and btrim(e.inscricao_estadual) = btrim(v_empresa.inscricao_estadual))
    ), itens as (
      select s.id_nota_fiscal, s.registro_efd, trunc(s.cfop) cfop, s.cst_icms,
             coalesce(s.valor_icms_isentas, 0) isentas, coalesce(s.valor_icms_outras, 0) outras,
             0 st_substituido
        from tresk_fis.v_nota_saida_icms s
        join tresk_mat.estado uf on uf.uf = s.uf
       where p_tipo_nota = 'S'
         and s.codigo_empresa in (select codigo_empresa from grupo)
         and s.data_emissao between p_data_inicial and p_data_final
         and coalesce(s.isenta_valor_contabil, 0) <> 1
         and s.cfop is not null
         and s.situacao_nfe not in ('C', 'G')
         and s.cod_sit not in ('02', '03', '04', '05')
         and trunc(s.cfop) not in (1602, 5602)
         and (not ((s.cfop > 2000 and s.cfop < 3000) or (s.cfop > 6000 and s.cfop < 7000))
              or uf.codigo_uf_gia not in (9, 11, 26))
      union all
      select e.id_nota_fiscal, e.registro_efd, trunc(e.cfop), e.cst_icms,
             coalesce(e.valor_icms_isentas, 0),
             coalesce(e.valor_icms_outras_gia, 0) - coalesce(e.valor_ipi_outras_gia, 0),
             coalesce(e.valor_icms_st_substituido, 0)
        from tresk_fis.v_nota_entrada_icms e
        join tresk_mat.estado uf on uf.uf = e.uf
       where p_tipo_nota = 'E'
         and e.codigo_empresa in (select codigo_empresa from grupo)
         and e.data_saida_entrada between p_data_inicial and p_data_final
         and e.cfop is not null
         and e.situacao_nfe not in ('C', 'G')
         and e.cod_sit not in ('02', '03', '04', '05')
         and trunc(e.cfop) not in (1602, 5602)
         and (not ((e.cfop > 2000 and e.cfop < 3000) or (e.cfop > 6000 and e.cfop < 7000))
              or uf.codigo_uf_gia not in (9, 11, 26)
              or (uf.codigo_uf_gia = 26 and upper(e.especie) = 'CTE' and cast(trunc(e.cfop) as text) like '6%'))
    )
    select i.id_nota_fiscal, i.cfop, i.cst_icms,
           greatest(sum(i.isentas), 0) isentas, greatest(sum(i.outras), 0) outras,
           greatest(sum(i.st_substituido), 0) st_substituido
      from itens i
     where (i.registro_efd = 'C100' and v_empresa.c197 = 1) or (i.registro_efd = 'D100' and v_empresa.d197 = 1)
     group by i.id_nota_fiscal, i.cfop, i.cst_icms
    having greatest(sum(i.isentas), 0) > 0 or greatest(sum(i.outras), 0) > 0 or greatest(sum(i.st_substituido), 0) > 0
     order by i.id_nota_fiscal, i.cfop, i.cst_icms
  loop
    if v_nota is distinct from v_linha.id_nota_fiscal or v_cfop is distinct from v_linha.cfop then
      v_nota := v_linha.id_nota_fiscal;
      v_cfop := v_linha.cfop;
      v_observacao := v_observacao + 1;
      insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao, tipo_ajuste_observacao)
      values (v_observacao, v_nota, 'Portaria CAT 66/2018 - CFOP ' || lpad(v_cfop::text, 4, '0'), 'PC');
    end if;
    if v_linha.isentas > 0 or v_linha.outras > 0 then
      insert into tresk_nfe.nota_fiscal_ajuste (id_nota_fiscal, id_apuracao_icms, id_observacao_livro, tipo_ajuste,
             cod_ajuste, decricao, cfop, cst, base_calculo_icms, aliquota_icms, valor_icms, outros_valores)
      values (v_nota, p_id_apuracao_icms, v_observacao, 'PC', 'SP90090104', lpad(v_cfop::text, 4, '0'), v_cfop,
              v_linha.cst_icms, 0, 0, v_linha.isentas, v_linha.outras);
    end if;
    if v_linha.st_substituido > 0 then
      insert into tresk_nfe.nota_fiscal_ajuste (id_nota_fiscal, id_apuracao_icms, id_observacao_livro, tipo_ajuste,
             cod_ajuste, decricao, cfop, cst, base_calculo_icms, aliquota_icms, valor_icms, outros_valores)
      values (v_nota, p_id_apuracao_icms, v_observacao, 'PC', 'SP90090278', lpad(v_cfop::text, 4, '0'), v_cfop,
              v_linha.cst_icms, 0, 0, v_linha.st_substituido, 0);
    end if;
  end loop;
end
$$;

grant execute on procedure
  pkg_apuracao_icms.atualiza_portaria_cat66(numeric, numeric, date, date, numeric, varchar)
  to tresk_user;
