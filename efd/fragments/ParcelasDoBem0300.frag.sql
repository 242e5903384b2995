   -- with an instalment in the period
   and exists (select 1
                 from tresk_fis.conta_corrente_ciap c
                where c.id_bem = b.id_bem
                  and c.data_referencia between :DATA_INICIAL and :DATA_FINAL)
