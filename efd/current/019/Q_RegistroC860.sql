-- Daily summaries of the CF-e SAT of a profile-B or C company group: one row per model, SAT
-- equipment, day and company, with the first and last coupon numbers of the day. Cancelled
-- coupons lie inside that range, so they belong to the line of the day and carry its date; the
-- numbers compare as numbers (99 comes before 100).
--#include GrupoDoDeclarante
)
select 'C860' reg,
       trim(v.modelo) cod_mod,
       p.sat_numero_serie_equipamento nr_sat,
       to_char(v.data_emissao, 'ddmmyyyy') dt_doc,
       substr(cast(min(cast(v.documento as numeric)) as text), 1, 9) doc_ini,
       substr(cast(max(cast(v.documento as numeric)) as text), 1, 9) doc_fim,
       v.data_emissao,
       v.codigo_empresa
  from pg_temp.efd_nota_saida v
  left join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = v.sequencial_nota_saida
  left join tresk_pdv.cupom cu on cu.id_cupom = ns.id_cupom
  left join tresk_fin.pdv p on p.sequencial_pdv = cu.sequencial_pdv
 where v.codigo_empresa in (select codigo_empresa from grupo)
   and v.data_emissao between :data_inicial and :data_final
   and v.registro_efd = 'C800'
   and v.ind_perfil in ('B', 'C')
 group by trim(v.modelo), p.sat_numero_serie_equipamento, v.data_emissao, v.codigo_empresa
 order by v.data_emissao, p.sat_numero_serie_equipamento collate "C", v.codigo_empresa, trim(v.modelo)
