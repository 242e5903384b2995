-- Entry notes of the period with a rate difference (DIFAL) booked through C197 whose item and
-- entry category both lack the adjustment code.
-- Only entries with an observation count: those of the period are listed first (few) and each
-- is then read by id (offset 0 keeps the lookup per document instead of all the period's items).
--#include GrupoDoDeclaranteValidacao
),
observadas as (
  select distinct o.id_nota_fiscal
    from tresk_fis.observacao_livro o
   where o.descricao is not null
     and o.id_nota_fiscal in (select n.id_nota_fiscal
                                from tresk_nfe.nota_fiscal n
                               where n.codigo_empresa in (select codigo_empresa from grupo)
                                 and n.tipo_documento = 0
                                 and coalesce(n.data_saida_entrada, n.data_emissao) between :data_inicial and :data_final)
)
select distinct v.sequencial_nota_entrada
  from observadas d
 cross join lateral (
       select v.sequencial_nota_entrada
         from pg_temp.efd_nota_entrada v
         join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
        where v.id_nota_fiscal = d.id_nota_fiscal
          and v.codigo_empresa in (select codigo_empresa from grupo)
          and v.data_saida_entrada between :data_inicial and :data_final
          and v.registro_efd = 'C100'
          and v.cod_sit not in ('02', '03', '04', '05')
          and v.diferencial_aliquota_icms > 0
          and e.gerar_registro_c197 = 1
          and v.sequencial_nota_entrada is not null
          and nullif(trim(v.cod_ajuste_difal), '') is null
          and nullif(trim(v.codigo_ajuste_dif_aliquota), '') is null -- the entry category's code
       offset 0) v
 order by 1
