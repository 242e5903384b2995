-- Record 0300 of layouts 005 to 013 and 016: the assets of the period's CIAP instalments that
-- are not written off or were written off in the period.
select /*PRG# 8819*/ '0300' reg,
       substr(b.codigo_bem, 1, 15) cod_ind_bem,
       case when exists (select 1 from tresk_fis.bem_agregado a where a.id_agregado = b.id_bem) then 2 else 1 end ident_merc,
       substr(b.descricao, 1, 60) descr_item,
       (select substr(pr.codigo_bem, 1, 15)
          from tresk_fis.bem_agregado a
          join tresk_fis.bem pr on pr.id_bem = a.id_bem
--#include BemPrincipal0300
       cc.classificacao cod_cta,
       48 nr_parc,
       b.id_bem
  from tresk_fis.bem b
  join tresk_fis.categoria ca on ca.id_categoria = b.id_categoria
  left join tresk_fis.conta_contabil cc on cc.codigo_conta_contabil = ca.codigo_conta_aquisicao
 where b.codigo_empresa
--#include EmpresasDoArquivo
--#include BaixaDoBem0300
--#include ParcelasDoBem0300
 order by b.codigo_bem, b.id_bem
