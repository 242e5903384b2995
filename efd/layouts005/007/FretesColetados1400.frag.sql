    -- freight of the period collected in Mato Grosso
    from tresk_fis.v_nota_saida_icms v
    join tresk_pec.frete_ctrc fc on fc.sequencial_nota_saida_frete = v.sequencial_nota
    join tresk_fin.cidade ci on ci.id_cidade = fc.id_cidade_coleta
   where v.codigo_empresa = :codigo_empresa
     and v.data_emissao between :data_inicial and :data_final
     and v.geraregistroitem = 1
     and v.situacao_nfe not in ('C', 'G')
     and ci.uf = 'MT'
