-- The documents of annex II (record 88-23): entries and exits of the company group with
-- tax substitution, with the company's municipality that the exits take.
, municipio_empresa as (
  select lpad(coalesce(cid.codigo_gia, 0)::text, 6, '0') codigo
    from tresk_fis.empresa e
    left join tresk_fin.cep c on c.cep = replace(e.cep, '-', '')
    left join tresk_fin.cidade cid on cid.id_cidade = c.codigo_cidade
   where e.codigo_empresa = :codigo_empresa_gia
), entradas as (
  select '1' natureza, case v.tipo_natureza when 'DE' then '1' else '2' end tipo_operacao,
         v.operacao_st_dief numero, v.id_entidade, v.tipo_entidade, v.cpf_cnpj, upper(v.uf) uf, '000000' municipio,
         v.documento,
         v.valor_contabil,
         case when (v.tipo_natureza = 'DE' and v.operacao_st_dief = '1')
                or (v.tipo_natureza = 'FE' and v.operacao_st_dief in ('1', '2', '4'))
              then coalesce(v.valor_icms_st, 0) else 0 end valor_st
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between cast(:data_inicial as date) and cast(:data_final as date)
     and v.situacao_nfe not in ('C', 'G')
     and nullif(btrim(v.operacao_st_dief), '') is not null
     and ((v.tipo_natureza = 'DE' and v.operacao_st_dief <> '2') or v.tipo_natureza = 'FE')
), saidas as (
  select '2' natureza, '1' tipo_operacao, coalesce(v.operacao_st_dief, '1') numero, v.id_entidade, v.tipo_entidade,
         v.cpf_cnpj, upper(coalesce(nullif(btrim(v.uf), ''), v.uf_empresa)) uf, v.documento,
         case when upper(coalesce(nullif(btrim(v.uf), ''), v.uf_empresa)) in ('PA', 'EX') then lpad(coalesce(v.codigo_gia, 0)::text, 6, '0')
              else (select codigo from municipio_empresa) end municipio,
         v.valor_contabil,
         case when coalesce(v.operacao_st_dief, '1') = '1' then coalesce(v.valor_icms_st, 0) else 0 end valor_st
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
     and v.situacao_nfe not in ('C', 'G')
     and nullif(btrim(v.operacao_st_dief), '') is not null
     and v.tipo_natureza = 'DE'
)
