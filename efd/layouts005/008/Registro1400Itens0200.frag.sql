  -- record 1400: farmer entries of the company's state
  select v.codigo_material, coalesce(cast(d.codigo_ipm as text), cast(v.codigo_produto as text)),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms
    from entradas v
    left join tresk_pec.pecuarista pc on pc.id_entidade = v.id_entidade
    left join lateral (select min(d.codigo_ipm) codigo_ipm from dipam d
                        where d.codigo_empresa = v.codigo_empresa and d.sequencial_categoria_entrada = v.categoria) d on true
   where :gera_bloco_1400 = 1
     and v.situacao_nfe not in ('C', 'G')
     and v.origem = 'FE'
     and v.codigo_gia is not null
     and coalesce(pc.tipo_pessoa, ' ') <> 'A'
     and v.codigo_municipio in (select c.codigo_municipio_ibge from tresk_fin.cidade c where c.uf = v.uf_empresa)
  union all
--#include Saidas1400Itens0200
  union all
