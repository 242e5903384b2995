  -- the distinct instalments of the companies' goods that fall in the period
  select distinct substr(b.codigo_bem, 1, 15) cod_ind_bem,
         case when b.data_aquisicao between :DATA_INICIAL and :DATA_FINAL
              then b.data_aquisicao else cast(:DATA_INICIAL as date) end dt_mov,
         case when b.data_aquisicao between :DATA_INICIAL and :DATA_FINAL then 'IM' else 'SI' end tipo_mov,
         b.id_bem,
         c.numero_parcela,
--#include ValorParcelaG110
    from tresk_fis.bem b
    join tresk_fis.conta_corrente_ciap c on c.id_bem = b.id_bem
--#include EmpresaDoBemG110
     and c.data_referencia between :DATA_INICIAL and :DATA_FINAL
     and (b.data_baixa is null or b.data_baixa >= :DATA_INICIAL)
