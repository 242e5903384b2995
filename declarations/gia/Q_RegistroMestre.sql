-- CR 01, master record: the generation date is the period start, the time the server's clock.
select '01' cr,
       '01' tipodocto,
       to_char(cast(:data_inicial as date), 'YYYYMMDD') datageracao,
       to_char(localtimestamp, 'HH24MISS') horageracao,
       lpad(coalesce(nullif(replace(replace(e.versao_front_end, '.', ''), ',', ''), ''), '0'), 4, '0') versaofrontend,
       lpad(coalesce(nullif(replace(replace(e.versao_pref, '.', ''), ',', ''), ''), '0'), 4, '0') versaopref,
       '0001' q05
  from tresk_fis.empresa e
 where e.codigo_empresa = :codigo_empresa
