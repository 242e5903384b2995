-- One line per differential row of the period (of an existing company); without any, the
-- company's own state with no row id.
select /*PRG# 8819*/ 'E300' reg,
       u.uf,
       to_char(a.data_inicial, 'ddmmyyyy') data_inicial,
       to_char(a.data_final, 'ddmmyyyy') data_final,
       u.id_apuracao_difal
  from tresk_fis.apuracao_icms a
  join (select d.id_apuracao_icms, d.uf, d.id_apuracao_difal
          from tresk_fis.apuracao_difal d
          join tresk_fis.apuracao_icms x on x.id_apuracao_icms = d.id_apuracao_icms
          join tresk_fis.empresa e on e.codigo_empresa = x.codigo_empresa
         where d.id_apuracao_icms = :p_id_apuracao_icms
        union all
        select x.id_apuracao_icms, e.uf, null
          from tresk_fis.apuracao_icms x
          join tresk_fis.empresa e on e.codigo_empresa = x.codigo_empresa
         where x.id_apuracao_icms = :p_id_apuracao_icms
           and not exists (select 1 from tresk_fis.apuracao_difal d where d.id_apuracao_icms = :p_id_apuracao_icms)) u
    on u.id_apuracao_icms = a.id_apuracao_icms
 where a.id_apuracao_icms = :p_id_apuracao_icms
 order by u.uf collate "C", u.id_apuracao_difal
