-- Tax-book observations of a transport document: its own (those a CAT 66 adjustment names
-- come from the adjustment) and those of its CAT 66 adjustments.
with obs as (
--#include ObservacaoEntradaD195
    from pg_temp.efd_nota_entrada v
    join tresk_fis.observacao_livro o on o.id_nota_fiscal = v.id_nota_fiscal
   where v.id_nota_fiscal = :id_nota_fiscal
     and v.cod_sit not in ('02', '03', '04', '05')
  union
--#include ObservacaoSaidaD195
    from pg_temp.efd_nota_saida v
    join tresk_fis.observacao_livro o on o.id_nota_fiscal = v.id_nota_fiscal
   where v.id_nota_fiscal = :id_nota_fiscal
     and v.cod_sit not in ('02', '03', '04', '05')
--#include AjustesCat66D195
)
select 'D195' reg,
       lpad(right(cast(t.id_observacao_livro as text), 6), 6, '0') cod_inf,
--#include TextoD195
       t.id_observacao_livro
  from todas t
 where t.descricao is not null
 order by t.id_observacao_livro
