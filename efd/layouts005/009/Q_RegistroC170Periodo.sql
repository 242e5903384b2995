-- C170 of every document of the period's C100 list (pg_temp.efd_c100, made by the run from
-- Q_RegistroC100), in document order (efd_ordem, the last column), each document's rows as
-- Q_RegistroC170 gives them for it alone.
select 'C170' reg,
       cast(row_number() over (partition by i.efd_ordem order by i.entrada, i.numero_item, i.id_item_nota) as text) num_item,
       coalesce(i.cod_item, ' ') cod_item,
       coalesce(p.descr_compl, ' ') descr_compl,
--#include QuantidadeEValorC170
--#include ValoresItemC170
--#include ContaC170
       -- not written
       i.quantidade,
       i.id_item_nota,
       i.efd_ordem
  from (select d.efd_ordem, false entrada, s.numero_item, s.id_item_nota, s.codigo_produto cod_item,
--#include ColunasSaidasC170
          from tresk_fis.v_nota_saida_icms s
          join pg_temp.efd_c100 d on d.id_nota_fiscal = s.id_nota_fiscal
         where s.cod_sit not in ('02', '03', '04', '05')
--#include ModeloC170
           and s.geraregistroitem = 1
        union all
        select d.efd_ordem, true, e.numero_item, e.id_item_nota, coalesce(e.codigo_produto, 'M' || cast(e.codigo_material as text)),
--#include ColunasEntradasC170
               coalesce(e.valor_cofins, 0), e.cod_cta_item, e.codigo_material
          from tresk_fis.v_nota_entrada_icms e
          join pg_temp.efd_c100 d on d.id_nota_fiscal = e.id_nota_fiscal
         where e.cod_sit not in ('02', '03', '04', '05')
           and e.geraregistroitem = 1) i
  -- the description worked out once per material, not once per item (translate is slow)
  left join lateral (select p.descricao,
                            trim(tresk.tira_acento(translate(coalesce(p.descricao, m.nome), chr(13) || chr(10) || chr(9), ''))) descr_compl
                       from tresk_mat.material m
--#include ProdutoPrincipalC170
                      where m.codigo_material = i.codigo_material) p on true
--#include CorteC170
 where i.quantidade > 0
--#include DescricaoC170
 order by i.efd_ordem, i.entrada, i.numero_item, i.id_item_nota
