-- Record 0460 of layouts 005 to 013 and 016: the book observations.
-- The book observations of the period's C100 and D100 documents, one line per code: of the
-- observations whose ids end in the same six digits, the greatest description.
with documentos as (
  select v.id_nota_fiscal
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'D100')
     and v.cod_sit not in ('02', '03', '04', '05')
  union all
  select v.id_nota_fiscal
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'D100')
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.modelo <> '65'
),
observacoes as (
  select lpad(right(cast(o.id_observacao_livro as text), 6), 6, '0') cod_inf,
--#include TextoDaObservacao0460
    from tresk_fis.observacao_livro o
    join (select distinct id_nota_fiscal from documentos) d on d.id_nota_fiscal = o.id_nota_fiscal
   where o.descricao is not null
)
--#include LinhaDoTexto0460
       0 id_nota_fiscal
  from observacoes o
 group by o.cod_inf
