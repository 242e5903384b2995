-- The previous year's expense and stock figures of the DIEF (records 8813 to 8815 and the
-- window's "Ano Anterior" grids): the declaration's expense and stock codes, the accounts of the
-- chart mapped to them, the accounts' monthly balances per branch and the opening balance.
-- Safe to apply again.

set local role tresk;
\ir lib/tabela.sql

-- Expense and stock codes are kept alike: the codes, the accounts mapped to each code and a
-- view of the codes by the names the window reads.
do $$
declare
  v record;
begin
  for v in select * from (values ('despesas', 'despesa'), ('estoque', 'estoque')) t(tabelas, codigo) loop
    call pg_temp.tabela(format('tresk_fis.parametros_%s_dief', v.tabelas),
                        format('codigo_%s_dief numeric(3) primary key, descricao varchar(100) not null', v.codigo));
    call pg_temp.tabela(format('tresk_fis.%s_contas_dief', v.tabelas), format($c$
      codigo_%1$s_dief numeric(3) not null references tresk_fis.parametros_%2$s_dief,
      codigo_conta_contabil numeric(10) not null references tresk_fis.conta_contabil,
      primary key (codigo_%1$s_dief, codigo_conta_contabil)
    $c$, v.codigo, v.tabelas));
    execute format('create or replace view tresk_fis.v_%2$s_dief as
                    select codigo_%1$s_dief codigo, descricao from tresk_fis.parametros_%2$s_dief',
                   v.codigo, v.tabelas);
    execute format('grant select on tresk_fis.v_%s_dief to tresk_user', v.tabelas);
  end loop;
end
$$;

alter table tresk_fis.conta_contabil add column if not exists tipo_classificacao varchar(1);

-- Debits and credits of an account in a month, per branch (id_filial null: the head office).
create sequence if not exists tresk_fis.sq_saldo_conta;
call pg_temp.tabela('tresk_fis.saldo_conta', $$
  id_saldo_conta numeric(15) primary key default nextval('tresk_fis.sq_saldo_conta'),
  codigo_conta_contabil numeric(10) not null references tresk_fis.conta_contabil,
  id_filial numeric(10), data date not null, total_debito numeric(17,2) not null default 0,
  total_credito numeric(17,2) not null default 0
$$);
create index if not exists saldo_conta_conta on tresk_fis.saldo_conta (codigo_conta_contabil, data);

-- Balance of an account before a date in one branch; p_filial is the branch's id plus 1 (1 the
-- head office). The further arguments (cost object, project, currency) are not kept here.
create or replace function pkg_conta_contabil.saldo_anterior(p_codigo_conta_contabil numeric, p_data date,
                                                             p_filial numeric, p_objeto_custo numeric,
                                                             p_projeto numeric, p_moeda numeric)
  returns numeric
  language sql stable
as $$
  select coalesce(sum(s.total_debito - s.total_credito), 0)
    from tresk_fis.saldo_conta s
   where s.codigo_conta_contabil = p_codigo_conta_contabil
     and s.data < p_data
     and coalesce(s.id_filial, 0) = p_filial - 1
$$;
grant execute on function pkg_conta_contabil.saldo_anterior(numeric, date, numeric, numeric, numeric, numeric)
  to tresk_user;

-- Opening balance and movement of an account over the branches listed in scratch key 55 (0 the
-- head office), from p_data_inicial to the end of p_data_final's month.
create or replace function tresk_fis.dief_saldos_conta(p_codigo_conta_contabil numeric, p_data_inicial date,
                                                       p_data_final date, out saldo_inicial numeric,
                                                       out movimento numeric)
  language sql stable
as $$
  select (select coalesce(sum(pkg_conta_contabil.saldo_anterior(p_codigo_conta_contabil, p_data_inicial,
                                                                  f.id_filial + 1, null, null, null)), 0)
            from tresk_fis.filial f
           where f.id_filial in (select numero from tresk.clausula_in where chave = 55))
         + case when exists (select 1 from tresk.clausula_in where chave = 55 and numero = 0)
                then pkg_conta_contabil.saldo_anterior(p_codigo_conta_contabil, p_data_inicial, 1, null, null, null)
                else 0 end,
         (select coalesce(sum(s.total_debito - s.total_credito), 0)
            from tresk_fis.saldo_conta s
           where s.codigo_conta_contabil = p_codigo_conta_contabil
             and s.data >= p_data_inicial
             and s.data < date_trunc('month', p_data_final) + interval '1 month'
             and coalesce(s.id_filial, 0) in (select numero from tresk.clausula_in where chave = 55))
$$;
grant execute on function tresk_fis.dief_saldos_conta(numeric, date, date) to tresk_user;

-- The companies that declare with p_empresa: the same trimmed CNPJ and state registration.
create or replace function tresk_fis.dief_grupo_empresas(p_empresa numeric)
  returns setof numeric
  language sql stable
as $$
  select e.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa p on p.codigo_empresa = p_empresa
   where e.codigo_empresa = p.codigo_empresa
      or (btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual))
$$;
grant execute on function tresk_fis.dief_grupo_empresas(numeric) to tresk_user;

-- Per code of one kind ('despesas' or 'estoque') and company of the group, the opening balance
-- and the balance at the end of the period of the code's mapped accounts, each account once:
-- expenses over the result accounts (group 04, debit or credit), stock over the assets (group 01,
-- class A).
create or replace function tresk_fis.dief_saldos_codigos(p_tabelas varchar, p_empresa numeric,
                                                         p_data_inicial date, p_data_final date)
  returns table (codigo numeric, codigo_empresa numeric, inicial numeric, final numeric)
  language sql stable
as $$
  with contas as (
    select distinct d.codigo, c.codigo_empresa, c.codigo_conta_contabil
      from (select codigo_despesa_dief codigo, codigo_conta_contabil
              from tresk_fis.despesas_contas_dief where p_tabelas = 'despesas'
            union all
            select codigo_estoque_dief, codigo_conta_contabil
              from tresk_fis.estoque_contas_dief where p_tabelas = 'estoque') d
      join tresk_fis.conta_contabil c on c.codigo_conta_contabil = d.codigo_conta_contabil
     where c.codigo_empresa in (select tresk_fis.dief_grupo_empresas(p_empresa))
       and case p_tabelas when 'despesas' then c.grupo_contas = '04' and c.tipo_classificacao in ('D', 'C')
                          else c.grupo_contas = '01' and c.tipo_classificacao = 'A' end
  )
  select k.codigo, k.codigo_empresa, sum(s.saldo_inicial), sum(s.saldo_inicial + s.movimento)
    from contas k
    cross join lateral tresk_fis.dief_saldos_conta(k.codigo_conta_contabil, p_data_inicial, p_data_final) s
   group by k.codigo, k.codigo_empresa
$$;
grant execute on function tresk_fis.dief_saldos_codigos(varchar, numeric, date, date) to tresk_user;

-- Every expense code with its amount of the period: the balance at the end over the companies
-- of the group, where companies with exactly the same amount for a code count once.
create or replace function tresk_fis.dief_despesas_ano_anterior(p_empresa numeric, p_data_inicial date,
                                                                p_data_final date)
  returns table (codigo numeric, descricao varchar, valor numeric)
  language sql stable
as $$
  with e as (select * from tresk_fis.dief_saldos_codigos('despesas', p_empresa, p_data_inicial, p_data_final))
  select v.codigo, v.descricao, coalesce((select sum(distinct e.final) from e where e.codigo = v.codigo), 0)
    from tresk_fis.v_despesas_dief v
$$;
grant execute on function tresk_fis.dief_despesas_ano_anterior(numeric, date, date) to tresk_user;

-- Every stock code with its balances at the start and at the end of the period, in the same way.
create or replace function tresk_fis.dief_estoque_ano_anterior(p_empresa numeric, p_data_inicial date,
                                                               p_data_final date)
  returns table (codigo numeric, descricao varchar, inicial numeric, final numeric)
  language sql stable
as $$
  with e as (select * from tresk_fis.dief_saldos_codigos('estoque', p_empresa, p_data_inicial, p_data_final))
  select v.codigo, v.descricao,
         coalesce((select sum(distinct e.inicial) from e where e.codigo = v.codigo), 0),
         coalesce((select sum(distinct e.final) from e where e.codigo = v.codigo), 0)
    from tresk_fis.v_estoque_dief v
$$;
grant execute on function tresk_fis.dief_estoque_ano_anterior(numeric, date, date) to tresk_user;
