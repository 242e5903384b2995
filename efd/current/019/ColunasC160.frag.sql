-- The columns of C160 up to the plate state: a carrier carrying its own goods names no participant.
select distinct 'C160' reg,
       case when s.ramo_atividade = 'TRAN' and nullif(trim(s.cnpj_empresa), '') is not null then ' '
            else coalesce(cast(s.id_entidade as text), ' ') end cod_part,
       coalesce(nullif(trim(s.placa), ''), ' ') veic_id,
       round(coalesce(s.quantidade_volumes, 0)) qtd_vol,
       coalesce(replace(to_char(trunc(s.peso_bruto, 2), 'FM9999999999999990.00'), '.', ','), ' ') peso_brt,
       coalesce(replace(to_char(trunc(s.peso_liquido, 2), 'FM9999999999999990.00'), '.', ','), ' ') peso_liq,
       coalesce(nullif(trim(s.uf_placa), ''), ' ') uf_id,
       case when s.ramo_atividade = 'TRAN' and nullif(trim(s.cnpj_empresa), '') is not null then 0
