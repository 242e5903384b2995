-- Record 0600 of layouts 005 to 013 and 016: the cost centres.
-- The active cost objects of the period's CIAP assets whose category has an acquisition account.
select /*PRG# 8819*/ '0600' "REG",
       to_char(coalesce(o.data_criacao, :data_final), 'ddmmyyyy') "DT_ALT",
       substr(o.codigo_objeto_custo, 1, 60) "COD_CCUS",
       substr(o.descricao, 1, 60) "CCUS"
  from tresk_ger.objeto_custo o
 where o.ativo = 1
   and o.codigo_objeto_custo in (
         select b.codigo_objeto_custo
           from tresk_fis.bem b
           join tresk_fis.categoria ca on ca.id_categoria = b.id_categoria
          where b.codigo_empresa
--#include EmpresasDoArquivo
            and ca.codigo_conta_aquisicao is not null
            and exists (select 1
                          from tresk_fis.conta_corrente_ciap c
                         where c.id_bem = b.id_bem
                           and c.data_referencia between :data_inicial and :data_final))
