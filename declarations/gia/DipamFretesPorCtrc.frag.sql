-- DIPAM-B: freight by CTRC, valued at the exit note of the freight, by the collection city.
    from tresk_pec.frete_ctrc f
    join tresk_fis.v_nota_saida_icms v on v.sequencial_nota = f.sequencial_nota_saida_frete
    join tresk_fin.cidade c on c.id_cidade = f.id_cidade_coleta
   where f.data_emissao between :data_inicial and :data_final
     and v.codigo_empresa in (select codigo_empresa from grupo)
     and v.situacao_nfe in ('D', 'A')
     and ((trunc(v.cfop) between 5351 and 5399) or (trunc(v.cfop) between 6351 and 6399))
     and c.codigo_gia is not null
