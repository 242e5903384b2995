-- Tax-book observations of the coupons of the model issued on one day by one SAT equipment (that
-- of the C860 line), so that each equipment's summary carries only its own coupons' observations:
-- one row per text, under the greatest observation id of that text.
select 'C895' reg,
       lpad(right(cast(max(o.id_observacao_livro) as text), 6), 6, '0') cod_inf,
       substr(replace(replace(o.descricao, chr(13), ' '), chr(10), ' '), 1, 247) txt_compl,
       '#FIM#' fim
  from tresk_fis.observacao_livro o
 where o.descricao is not null
   and o.id_nota_fiscal in (select v.id_nota_fiscal
                              from pg_temp.efd_nota_saida v
                              join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = v.sequencial_nota_saida
                              join tresk_pdv.cupom cu on cu.id_cupom = ns.id_cupom
                              join tresk_fin.pdv p on p.sequencial_pdv = cu.sequencial_pdv
                             where v.registro_efd = 'C800'
                               and p.sat_numero_serie_equipamento = cast(:SAT_NUMERO_SERIE_EQUIPAMENTO as text)
                               and v.cod_sit not in ('02', '03', '04', '05')
                               and v.ind_perfil in ('B', 'C')
                               and trim(v.modelo) = cast(:COD_MOD as text)
                               and v.data_emissao = cast(:DATA_EMISSAO as date)
                               and v.codigo_empresa in (select g.codigo_empresa
                                                          from tresk_fis.empresa g
                                                          join tresk_fis.empresa e
                                                            on (trim(g.cgc) = trim(e.cgc)
                                                           and trim(g.inscricao_estadual) = trim(e.inscricao_estadual)
                                                           and (g.codigo_empresa = e.codigo_empresa or
--#include GrupoDeclarado
                                                               ))
                                                         where e.codigo_empresa = :CODIGO_EMPRESA))
 group by o.descricao
 order by max(o.id_observacao_livro)
