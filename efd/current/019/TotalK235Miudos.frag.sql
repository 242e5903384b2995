total as (
  select sum(peso) peso, max(data_producao) data_producao from produzido
)
