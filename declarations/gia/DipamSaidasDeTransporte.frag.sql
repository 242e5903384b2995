-- DIPAM-B: the group's transport-service exits of the period.
), saidas_transporte as (
  select v.*
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.situacao_nfe in ('D', 'A')
     and ((trunc(v.cfop) between 5351 and 5399) or (trunc(v.cfop) between 6351 and 6399))
