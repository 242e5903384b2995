   -- layout 016: only the declared lines (history EFD_GIA 1) count in the adjustments, and the
   -- rate differential of the entries goes to the credits (O) or to the special debits (I)
   where h.efd_gia = 1
),
presumido as (
--#include PresumidoNoC197
),
difal as (
  select v.registro_efd, trunc(coalesce(v.valor_icms_diferencial, 0), 2) valor,
         trim(coalesce(nullif(v.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota)) codigo
    from periodo p
    join tresk_fis.v_nota_entrada_icms v on v.codigo_empresa = p.codigo_empresa
    left join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = v.categoria
   where v.cod_sit not in ('02', '03', '04', '05')
     and v.diferencial_aliquota_icms > 0
     and v.data_saida_entrada between p.data_inicial and p.data_final
     and coalesce(nullif(v.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota) is not null
