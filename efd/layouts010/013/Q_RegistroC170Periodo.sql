-- C170 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column), each document's rows as Q_RegistroC170 gives them for it alone.
select 'C170' reg,
       cast(row_number() over (partition by i.efd_ordem order by i.entrada, i.numero_item, i.id_item_nota) as text) num_item,
       coalesce(i.cod_item, ' ') cod_item,
       coalesce(md.descr_compl, ' ') descr_compl,
--#include QuantidadeEValorC170
--#include ValoresItemC170
--#include ContaC170
       -- not written
--#include ItensDaListaC170
--#include DescricaoDoMaterialC170
--#include CorteC170
 where i.quantidade > 0
--#include DescricaoC170
 order by i.efd_ordem, i.entrada, i.numero_item, i.id_item_nota
