-- Record 20: the accountants of the fiscal-year configurations covering the month: the period's
-- company's own, and its head office's when it is a branch. (A head office with branches keeps
-- its own configurations: taking only the branch rows would lose them.) The line ends with the
-- file's generation date and time, as the state's program reads it (79 characters).
with periodo as (
  select make_date(cast(:ano as integer), cast(:mes as integer), 1) inicio
), contador as (
  select distinct c.contador_nome, c.contador_cpf
    from tresk_fis.configuracao_exercicio c
    left join tresk_fis.filial f on f.codigo_empresa = c.codigo_empresa
    cross join periodo p
   where (c.codigo_empresa = :codigo_empresa or f.codigo_empresa_filial = :codigo_empresa)
     and p.inicio between date_trunc('month', c.data_inicio)::date
                      and (date_trunc('month', c.data_final) + interval '1 month - 1 day')::date
)
select '20' tipo_registro,
       '  ' brancos,
       lpad(left(coalesce(btrim(tresk.so_numero(contador_cpf)), ''), 11), 11, '0') cpf_contador,
       rpad(coalesce(contador_nome, ''), 50) nome_contador,
       cast(:data_hora_geracao as text) data_hora_geracao
  from contador
 order by contador_nome collate "C", contador_cpf collate "C"
