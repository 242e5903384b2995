-- Daily summaries of the CF-e SAT of a company of profile B or C: one row per model, SAT
-- equipment and day, with the first and last coupon numbers as texts. Cancelled coupons form a
-- line of their own with an empty date.
select 'C860' reg,
       x.cod_mod,
       x.nr_sat,
       x.dt_doc,
       min(x.numero collate "C") doc_ini,
       max(x.numero collate "C") doc_fim,
       x.data_emissao,
       x.codigo_empresa
  from (select trim(v.modelo) cod_mod, p.sat_numero_serie_equipamento nr_sat,
               case when v.cod_sit in ('02', '03', '04', '05') then ' ' else to_char(v.data_emissao, 'ddmmyyyy') end dt_doc,
               substr(v.documento, 1, 9) numero, v.data_emissao, v.codigo_empresa
          from tresk_fis.v_nota_saida_icms v
          join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
          left join tresk_mat.nota_saida ns on ns.id_nota_fiscal = v.id_nota_fiscal
          left join tresk_pdv.cupom cu on cu.id_cupom = ns.id_cupom
          left join tresk_fin.pdv p on p.sequencial_pdv = cu.sequencial_pdv
         where v.codigo_empresa
--#include EmpresaDeclarada
           and v.data_emissao between :data_inicial and :data_final
           and v.registro_efd = 'C800'
           and e.perfil_efd in ('B', 'C')) x
 group by x.cod_mod, x.nr_sat, x.dt_doc, x.data_emissao, x.codigo_empresa
 order by x.data_emissao, x.nr_sat collate "C", x.dt_doc desc, x.cod_mod
