-- The states of the differential apportionment: those of the period's rows, or the company's
-- own state when the period has none.
select /*PRG# 8819*/ 'E300' reg,
       u.uf,
       to_char(a.data_inicial, 'ddmmyyyy') data_inicial,
       to_char(a.data_final, 'ddmmyyyy') data_final,
       a.id_apuracao_icms
  from tresk_fis.apuracao_icms a
  join (select d.uf
          from tresk_fis.apuracao_difal d
         where d.id_apuracao_icms = :p_id_apuracao_icms
        union
        select e.uf
          from tresk_fis.apuracao_icms x
          join tresk_fis.empresa e on e.codigo_empresa = x.codigo_empresa
         where x.id_apuracao_icms = :p_id_apuracao_icms
           and not exists (select 1 from tresk_fis.apuracao_difal d where d.id_apuracao_icms = :p_id_apuracao_icms)) u
    on u.uf is not null
 where a.id_apuracao_icms = :p_id_apuracao_icms
 order by u.uf collate "C"
