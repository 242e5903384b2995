select distinct 'C160' reg,
       case when s.ramo_atividade = 'TRAN' and nullif(trim(s.cnpj_empresa), '') is not null then ' '
            else coalesce(cast(s.id_entidade as text), ' ') end cod_part,
       coalesce(nullif(trim(s.placa), ''), ' ') veic_id,
       round(coalesce(s.quantidade_volumes, 0)) qtd_vol,
       coalesce(replace(to_char(trunc(s.peso_bruto, 2), 'FM9999999999999990.00'), '.', ','), ' ') peso_brt,
       coalesce(replace(to_char(trunc(s.peso_liquido, 2), 'FM9999999999999990.00'), '.', ','), ' ') peso_liq,
       coalesce(nullif(trim(s.uf_placa), ''), ' ') uf_id,
       case when s.ramo_atividade = 'TRAN' and nullif(trim(s.cnpj_empresa), '') is not null then 0
            else s.id_entidade end codigo_participante
  from pg_temp.efd_nota_saida s
 where s.id_nota_fiscal = :ID_NOTA_FISCAL
   and trim(s.modelo) in ('01', '04')
   and s.cod_sit <> '02'
 order by 2
