  left join tresk_ven.parametros p on p.codigo_empresa = u.codigo_empresa
 where u.codigo_empresa = :codigo_empresa
union all
select 'C100', '1', '0', ' ', '65', '05', u.serie, substr(cast(u.numero as text), 1, 9),
       ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
       null, null, 0, null, 3
  from pkg_inutilizacao_nfce.ppl_inutilizacao_nfce(:data_inicial, :data_final) u
