-- The period's entry items grouped on what the item sources of records 0200 and 0220 test and
-- return (the units and bar codes are sets for record 0220), and on the units, materials and
-- CFOPs that records 0190 and 0400 list, each group with its first item (by document, then item)
-- for record 0200. The run keeps the groups (pg_temp.efd_itens_entradas) for those records, so
-- that the item rows are read once.
with grupo as (
--#include EmpresasDoGrupo
)
select v.codigo_empresa, v.codigo_material, v.codigo_produto, v.registro_efd, v.cod_sit, v.geraregistroitem,
       v.situacao_nfe, v.origem, v.categoria, v.codigo_municipio, v.uf_empresa,
       v.diferencial_aliquota_icms > 0 com_diferencial, v.nota_energia_eletrica,
       nullif(trim(v.observacao_livro_fiscal), '') is not null tem_texto_livro,
       -- an item of a livestock species is its receiving material
       eg.codigo_material_recebimento,
       -- producer entries: a GIA city code, and the farmer's person type ('J' without a farmer row)
       coalesce(c.codigo_gia, v.codigo_gia_dest) is not null com_gia,
       coalesce(pc.tipo_pessoa, 'J') tipo_pecuarista,
       -- book observations (C197/D197 lines)
       v.id_nota_fiscal in (select o.id_nota_fiscal from tresk_fis.observacao_livro o where o.descricao is not null) tem_observacao,
       v.unidade_medida, v.gtin, v.cfop,
       min(array[v.id_nota_fiscal, v.id_item_nota]) primeiro
  from pg_temp.efd_nota_entrada v
  left join tresk_pec.item_especie_nota ien on ien.id_item_nota = v.id_item_nota
  left join tresk_pec.especie_gado eg on eg.id_especie_gado = ien.id_especie_gado
  left join tresk_pec.propriedade_rural r on r.id_propriedade_rural = v.id_propriedade_rural
  left join tresk_fin.cep ce on ce.cep = r.cep
  left join tresk_fin.cidade c on c.id_cidade = ce.codigo_cidade
  left join (select distinct on (p.id_entidade) p.id_entidade, p.tipo_pessoa
               from tresk_pec.pecuarista p
              order by p.id_entidade, p.id_pecuarista) pc on pc.id_entidade = v.id_entidade
 -- the group as an array: tested on the documents, before their items are joined
 where v.codigo_empresa = any (array(select codigo_empresa from grupo))
   and v.data_saida_entrada between :data_inicial and :data_final
 group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21
