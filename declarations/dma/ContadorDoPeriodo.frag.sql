-- Records 21 and 22: the month, and the company whose configuration names the accountant.
with periodo as (
  select make_date(cast(:ano as integer), cast(:mes as integer), 1) inicio
), empresa_configuracao as (
  select coalesce((select min(f.codigo_empresa)
                     from tresk_fis.filial f
                    where f.codigo_empresa_filial = :codigo_empresa
                      and f.coligada = 0),
                  cast(:codigo_empresa as numeric)) codigo_empresa
)
