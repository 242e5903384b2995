-- Entry notes of the period with a rate difference (DIFAL) booked through C197 whose entry
-- category lacks the adjustment code (the item's own code does not count).
--#include GrupoDoDeclaranteValidacao
)
select distinct v.sequencial_nota_entrada
  from pg_temp.efd_nota_entrada v
  join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
 where v.codigo_empresa in (select codigo_empresa from grupo)
   and v.data_saida_entrada between :data_inicial and :data_final
   and v.registro_efd = 'C100'
   and v.cod_sit not in ('02', '03', '04', '05')
   and v.diferencial_aliquota_icms > 0
   and e.gerar_registro_c197 = 1
   and v.sequencial_nota_entrada is not null
   and exists (select 1
                 from tresk_fis.observacao_livro o
                where o.id_nota_fiscal = v.id_nota_fiscal
                  and o.descricao is not null)
   and nullif(trim(v.codigo_ajuste_dif_aliquota), '') is null -- the entry category's code
 order by 1
