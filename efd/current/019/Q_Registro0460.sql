-- The book observations of the period's documents, one line per observation code.
-- Only the observations of documents dated in the period are tested, each against its own
-- document (by id), instead of listing the items of every document of the period first;
-- offset 0 keeps the tests per row, the planner would otherwise hash both views whole.
with grupo as (
--#include EmpresasDoGrupo
)
select '0460' reg,
       x.cod_inf,
       substr(trim(replace(replace(max(x.descricao), chr(13), ' '), chr(10), ' ')), 1, 247) txt_compl,
       0 id_nota_fiscal
  from (select lpad(right(cast(o.id_observacao_livro as text), 6), 6, '0') cod_inf, o.descricao
          from (-- the dates of the views below, on the document alone, first
                select o.id_nota_fiscal, o.id_observacao_livro, o.descricao
                  from tresk_fis.observacao_livro o
                 where o.descricao is not null
                   and o.id_nota_fiscal in (select n.id_nota_fiscal
                                              from tresk_nfe.nota_fiscal n
                                             where (n.tipo_documento = 0
                                                    and greatest(coalesce(n.data_saida_entrada, n.data_emissao), n.data_emissao)
                                                        between :data_inicial and :data_final)
                                                or (n.tipo_documento = 1 and n.data_emissao between :data_inicial and :data_final))
                offset 0) o
         where (exists (select 1
                          from pg_temp.efd_nota_entrada v
                         where v.id_nota_fiscal = o.id_nota_fiscal
                           and v.codigo_empresa in (select codigo_empresa from grupo)
                           and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
                           and v.cod_sit not in ('02', '03', '04', '05')
                           and v.registro_efd in ('C100', 'D100', 'C800')
                        offset 0)
                or exists (select 1
                             from pg_temp.efd_nota_saida v
                            where v.id_nota_fiscal = o.id_nota_fiscal
                              and v.codigo_empresa in (select codigo_empresa from grupo)
                              and v.data_emissao between :data_inicial and :data_final
                              and v.cod_sit not in ('02', '03', '04', '05')
                              and v.registro_efd in ('C100', 'D100', 'C800')
                              and v.modelo <> '65'
                           offset 0))) x
 group by x.cod_inf
 order by x.cod_inf
