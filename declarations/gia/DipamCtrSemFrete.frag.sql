-- DIPAM-B: CTR notes whose CTRC names no exit note, up to the test that no freight row covers them.
    from saidas_transporte v
    join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete is null
                               and f.numero_ctrc = cast(v.documento as numeric)
                               and coalesce(f.valor_total, 1) > 0
    left join tresk_fin.cidade c on c.id_cidade = f.id_cidade_coleta
   where v.especie = 'CTR'
     and not exists (
           select 1
             from tresk_pec.frete_ctrc f2
             join tresk_fis.v_nota_saida_icms v2 on v2.sequencial_nota = f2.sequencial_nota_saida_frete
             join tresk_fin.cidade c2 on c2.id_cidade = f2.id_cidade_coleta
            where v2.id_nota_fiscal = v.id_nota_fiscal
