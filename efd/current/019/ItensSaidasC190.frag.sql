          from (select v.*, case when coalesce(v.tributacao_monofasica, 0) <> 0 then 1 else 0 end monofasica
                  from pg_temp.efd_nota_saida v
                 where v.id_nota_fiscal = :ID_NOTA_FISCAL
                   and v.cod_sit not in ('02', '03', '04', '05')) s
         group by s.cst_icms, s.cfop, s.aliquota_icms, s.monofasica) g
