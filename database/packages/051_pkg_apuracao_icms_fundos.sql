-- Package pkg_apuracao_icms, the state funds computed with the ICMS apportionment: FEEF (Mato
-- Grosso), FUNDERSUL (Mato Grosso do Sul) and FUNDEINFRA (Goiás), and the FUNDEINFRA due date.
-- Each fund applies only to companies of its state; for any other company its procedure leaves
-- nothing (and drops what an earlier run left). Rules as we read the public legislation:
--
-- FEEF/MT (the fund Mato Grosso created under Convênio ICMS 42/2016): a company that enjoys an
--   ICMS benefit deposits 10% of the benefit into the fund, monthly (due on day 5 of the
--   next month, as record E116 states it). The benefit of a month is read from its exits: the
--   ICMS relieved by the document (desoneração) plus the presumed or granted credit.
-- FUNDERSUL/MS (Lei 1.963/1999 of Mato Grosso do Sul): the contribution of the exits of the
--   products it covers, valued by the sales side on each item (VALOR_FUNDERSUL, declared
--   in C197 with code MS70000002 from 01/03/2019). The apportionment carries it from
--   01/03/2019 on (the caller runs it only for periods from that day); due by day 10 of the
--   next month unless the user has set another day on the FUNDERSUL page.
-- FUNDEINFRA/GO (Lei 21.670/2022 of Goiás): a contribution of at most 1.65% of the value of
--   the exits of the products it covers (grains, sugar cane, meat, minerals...), a condition
--   of their deferral, exemption or export relief. The rate of each sales category is set in
--   tresk_ven.categoria_ajustes_efd (finalidade 'FI'); the contribution is booked only for
--   companies that contribute and pay it monthly (tresk_ven.parametros). Due by day 10 of the
--   next month.
--
-- Where the lines go (p_id_apuracao_parcial 0: the main period; else the partial period):
--   FEEF        origem 'F', a debit paid outside the apportionment; a main run leaves the days
--               of its partial periods to them (the main summary adds their lines too);
--   FUNDERSUL   origem 'U', with its due date; the whole period (partial runs have none);
--   FUNDEINFRA  origem 'I', due date as passed; a partial run also copies each line into the
--               main period, linked by ID_APURACAO_ICMS_ITEM_PARCIAL, and a main run leaves
--               the partial periods' days to those copies.
-- Safe to apply again.

set local role tresk;

create or replace procedure pkg_apuracao_icms.apurar_feef(codigo_empresa numeric,
                                                          p_data_inicio date,
                                                          p_data_fim date,
                                                          p_id_apuracao_icms numeric,
                                                          p_id_apuracao_parcial numeric default 0,
                                                          p_consolidar_empresa_cnpj numeric default 1)
  language plpgsql
as $$
#variable_conflict use_column
declare
  v_empresa   numeric := apurar_feef.codigo_empresa;
  v_alvo      tresk_fis.apuracao_icms;
  v_parciais  daterange[] := pkg_apuracao_icms.dias_das_parciais(p_id_apuracao_icms, p_id_apuracao_parcial);
  v_empresas  numeric[];
  v_beneficio numeric;
  v_hist      record;
begin
  v_alvo := pkg_apuracao_icms.apuracao_alvo(p_id_apuracao_icms, p_id_apuracao_parcial);
  delete from tresk_fis.apuracao_icms_item
   where id_apuracao_icms = v_alvo.id_apuracao_icms and origem = 'F' and automatico = 1;

  if (select e.uf from tresk_fis.empresa e where e.codigo_empresa = v_empresa) is distinct from 'MT' then
    return;
  end if;
  v_empresas := pkg_apuracao_icms.empresas_grupo(v_empresa, p_consolidar_empresa_cnpj);

  select sum(coalesce(v.valor_desoneracao_icms, 0) + coalesce(v.valor_credito_presumido, 0))
    into v_beneficio
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa = any (v_empresas)
     and v.data_emissao between p_data_inicio and p_data_fim
     and v.situacao_nfe not in ('C', 'G', 'I')
     and not (v.data_emissao <@ any (v_parciais));

  if round(coalesce(v_beneficio, 0) * 0.10, 2) > 0 then
    select * into v_hist from pkg_apuracao_icms.historico_automatico('MT', 'FE');
    perform pkg_apuracao_icms.insere_ajuste(v_alvo.id_apuracao_icms, v_hist.id_historico_icms,
                                            v_hist.codigo_ajuste, v_beneficio * 0.10,
                                            'Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT', 'F', null);
  end if;
end
$$;

create or replace procedure pkg_apuracao_icms.apurar_fundersul(codigo_empresa numeric,
                                                               p_data_inicio date,
                                                               p_data_fim date,
                                                               p_id_apuracao_icms numeric,
                                                               p_id_apuracao_parcial numeric default 0,
                                                               p_consolidar_empresa_cnpj numeric default 1)
  language plpgsql
as $$
#variable_conflict use_column
declare
  v_empresa    numeric := apurar_fundersul.codigo_empresa;
  v_alvo       tresk_fis.apuracao_icms;
  v_empresas   numeric[];
  v_valor      numeric;
  v_vencimento date;
  v_hist       record;
begin
  v_alvo := pkg_apuracao_icms.apuracao_alvo(p_id_apuracao_icms, p_id_apuracao_parcial);
  -- A due date the user set on the FUNDERSUL page outlives the recomputation.
  select max(i.data_vencimento) into v_vencimento
    from tresk_fis.apuracao_icms_item i
   where i.id_apuracao_icms = v_alvo.id_apuracao_icms and i.origem = 'U' and i.automatico = 1;
  delete from tresk_fis.apuracao_icms_item
   where id_apuracao_icms = v_alvo.id_apuracao_icms and origem = 'U' and automatico = 1;

  if (select e.uf from tresk_fis.empresa e where e.codigo_empresa = v_empresa) is distinct from 'MS' then
    return;
  end if;
  v_empresas := pkg_apuracao_icms.empresas_grupo(v_empresa, p_consolidar_empresa_cnpj);

  select sum(v.valor_fundersul)
    into v_valor
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa = any (v_empresas)
     and v.data_emissao between greatest(p_data_inicio, date '2019-03-01') and p_data_fim
     and v.situacao_nfe not in ('C', 'G', 'I')
     and v.valor_fundersul > 0;

  if round(coalesce(v_valor, 0), 2) > 0 then
    select * into v_hist from pkg_apuracao_icms.historico_automatico('MS', 'FU');
    perform pkg_apuracao_icms.insere_ajuste(
      v_alvo.id_apuracao_icms, v_hist.id_historico_icms, v_hist.codigo_ajuste, v_valor,
      'Recolhimento da contribuição destinada ao FUNDERSUL', 'U', null,
      coalesce(v_vencimento, (date_trunc('month', p_data_fim) + interval '1 month' + interval '9 days')::date));
  end if;
end
$$;

-- Due date of the FUNDEINFRA contribution of a period ending on p_data_final: day 10 of the
-- next month. The company does not change it; it is a parameter because the page asks per
-- company. Forms for date, timestamp and timestamptz, as the callers may bind either.
create or replace function pkg_apuracao_icms.calcula_vencimento_fundeinfra(p_codigo_empresa numeric,
                                                                           p_data_final date)
  returns date
  language sql immutable parallel safe
as $$
  select (date_trunc('month', p_data_final) + interval '1 month' + interval '9 days')::date
$$;

create or replace function pkg_apuracao_icms.calcula_vencimento_fundeinfra(p_codigo_empresa numeric,
                                                                           p_data_final timestamp)
  returns date
  language sql immutable parallel safe
as $$ select pkg_apuracao_icms.calcula_vencimento_fundeinfra(p_codigo_empresa, p_data_final::date) $$;

create or replace function pkg_apuracao_icms.calcula_vencimento_fundeinfra(p_codigo_empresa numeric,
                                                                           p_data_final timestamptz)
  returns date
  language sql stable parallel safe
as $$ select pkg_apuracao_icms.calcula_vencimento_fundeinfra(p_codigo_empresa, p_data_final::date) $$;

create or replace procedure pkg_apuracao_icms.apurar_fundeinfra(codigo_empresa numeric,
                                                                p_data_inicio date,
                                                                p_data_fim date,
                                                                p_id_apuracao_icms numeric,
                                                                p_id_apuracao_parcial numeric default 0,
                                                                p_data_vencimento date default null)
  language plpgsql
as $$
#variable_conflict use_column
declare
  v_empresa   numeric := apurar_fundeinfra.codigo_empresa;
  v_alvo      tresk_fis.apuracao_icms;
  v_principal boolean := coalesce(p_id_apuracao_parcial, 0) = 0;
  v_parciais  daterange[] := pkg_apuracao_icms.dias_das_parciais(p_id_apuracao_icms, p_id_apuracao_parcial);
  v_linha     numeric;
  r           record;
begin
  v_alvo := pkg_apuracao_icms.apuracao_alvo(p_id_apuracao_icms, p_id_apuracao_parcial);
  -- The period's own lines; the copies a partial run made in the main period go with their
  -- source (on delete cascade), and a main run keeps the copies of its partial periods.
  delete from tresk_fis.apuracao_icms_item
   where id_apuracao_icms = v_alvo.id_apuracao_icms and origem = 'I' and automatico = 1
     and id_apuracao_icms_item_parcial is null;

  if (select e.uf from tresk_fis.empresa e where e.codigo_empresa = v_empresa) is distinct from 'GO'
     or not exists (select 1 from tresk_ven.parametros p
                     where p.codigo_empresa = v_empresa
                       and coalesce(p.gerar_contribuicao_fundeinfra, 0) = 1
                       and p.recolhimento_fundeinfra = 'A') then
    return;
  end if;

  for r in
    select c.id_historico_icms, c.codigo_ajuste_doc_fiscal,
           sum((coalesce(v.valor_contabil, 0) - coalesce(v.valor_icms_st, 0)) * c.aliquota / 100) as valor
      from tresk_fis.v_nota_saida_icms v
      join tresk_ven.categoria_ajustes_efd c
        on c.sequencial_categoria_pedido = v.sequencial_categoria_pedido
       and c.finalidade = 'FI' and c.uf = 'GO'
     where v.codigo_empresa = v_empresa
       and v.data_emissao between p_data_inicio and p_data_fim
       and v.situacao_nfe not in ('C', 'G', 'I')
       and c.aliquota > 0 and c.id_historico_icms is not null
       and not (v.data_emissao <@ any (v_parciais))
     group by c.id_historico_icms, c.codigo_ajuste_doc_fiscal
     order by c.id_historico_icms, c.codigo_ajuste_doc_fiscal
  loop
    v_linha := pkg_apuracao_icms.insere_ajuste(v_alvo.id_apuracao_icms, r.id_historico_icms,
                                               r.codigo_ajuste_doc_fiscal, r.valor,
                                               'Contribuição ao FUNDEINFRA', 'I', null, p_data_vencimento);
    if v_linha is not null and not v_principal then
      insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms, codigo_ajuste, valor,
                                                observacao, origem, automatico, tipo_ajuste, data_vencimento,
                                                id_apuracao_icms_item_parcial, ind_beneficio)
      select p_id_apuracao_icms, i.id_historico_icms, i.codigo_ajuste, i.valor, i.observacao, i.origem,
             i.automatico, i.tipo_ajuste, i.data_vencimento, i.id_apuracao_icms_item, i.ind_beneficio
        from tresk_fis.apuracao_icms_item i
       where i.id_apuracao_icms_item = v_linha;
    end if;
  end loop;
end
$$;

grant execute on procedure
  pkg_apuracao_icms.apurar_feef(numeric, date, date, numeric, numeric, numeric),
  pkg_apuracao_icms.apurar_fundersul(numeric, date, date, numeric, numeric, numeric),
  pkg_apuracao_icms.apurar_fundeinfra(numeric, date, date, numeric, numeric, date)
  to tresk_user;
grant execute on function
  pkg_apuracao_icms.calcula_vencimento_fundeinfra(numeric, date),
  pkg_apuracao_icms.calcula_vencimento_fundeinfra(numeric, timestamp),
  pkg_apuracao_icms.calcula_vencimento_fundeinfra(numeric, timestamptz)
  to tresk_user;
