    -- valid purchases of the period from exempt producers of Mato Grosso
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa = :codigo_empresa
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.origem = 'FE'
     and v.rg_inscricao = 'ISENTO'
     and v.uf = 'MT'
     and v.geraregistroitem = 1
     and v.cod_sit not in ('02', '03', '04', '05')
