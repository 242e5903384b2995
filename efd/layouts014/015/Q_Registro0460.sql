-- Observations of the C100 and D100 documents only; carriage returns become blanks, the text
-- is cut to 247 characters untrimmed.
-- The book observations of the period's documents, one line per observation code.
with grupo as (
--#include EmpresasDoGrupo
),
documentos as (
  select v.id_nota_fiscal
    from pg_temp.efd_nota_entrada v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.registro_efd in ('C100', 'D100')
  union
  select v.id_nota_fiscal
    from pg_temp.efd_nota_saida v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.registro_efd in ('C100', 'D100')
     and v.modelo <> '65'
)
select '0460' reg,
       x.cod_inf,
       substr(replace(max(x.descricao), chr(13), ' '), 1, 247) txt_compl,
       0 id_nota_fiscal
  from (select lpad(right(cast(o.id_observacao_livro as text), 6), 6, '0') cod_inf, o.descricao
          from tresk_fis.observacao_livro o
         where o.id_nota_fiscal in (select id_nota_fiscal from documentos)
           and o.descricao is not null) x
 group by x.cod_inf
 order by x.cod_inf
