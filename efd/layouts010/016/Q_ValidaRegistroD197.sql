-- Entry transport documents of the companies of the same CNPJ that declare D197, with a rate
-- difference and an observation but no adjustment code, neither their own nor their
-- category's: their D197 lines would carry none (one row per item and observation).
select e.sequencial_nota sequencial_nota_entrada
  from tresk_fis.v_nota_entrada_icms e
  join tresk_fis.empresa emp on emp.codigo_empresa = e.codigo_empresa
  left join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = e.categoria
  join tresk_fis.observacao_livro o on o.id_nota_fiscal = e.id_nota_fiscal
 where e.codigo_empresa in (select g.codigo_empresa
                              from tresk_fis.empresa x
                              join tresk_fis.empresa g on g.codigo_empresa = x.codigo_empresa or trim(g.cgc) = trim(x.cgc)
                             where x.codigo_empresa = :codigo_empresa)
   and emp.gerar_registro_d197 = 1
   and e.data_saida_entrada between :data_inicial and :data_final
   and e.registro_efd = 'D100'
   and e.cod_sit not in ('02', '03', '04', '05')
   and e.diferencial_aliquota_icms > 0
   and nullif(o.descricao, '') is not null
   and nullif(e.cod_ajuste_difal, '') is null
   and nullif(c.codigo_ajuste_dif_aliquota, '') is null
