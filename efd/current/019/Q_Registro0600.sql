-- The active cost centres of the CIAP assets of the period that have an acquisition account.
with grupo as (
--#include EmpresasDoGrupo
)
select '0600' reg,
       to_char(coalesce(o.data_criacao, :data_final), 'ddmmyyyy') dt_alt,
       substr(o.codigo_objeto_custo, 1, 60) cod_ccus,
       coalesce(substr(o.descricao, 1, 60), ' ') ccus
  from tresk_ger.objeto_custo o
 where o.ativo = 1
   and o.codigo_objeto_custo in (
         select b.codigo_objeto_custo
           from tresk_fis.bem b
           join tresk_fis.categoria ca on ca.id_categoria = b.id_categoria
          where b.codigo_empresa in (select codigo_empresa from grupo)
            and ca.codigo_conta_aquisicao is not null
            and exists (select 1
                          from tresk_fis.conta_corrente_ciap c
                         where c.id_bem = b.id_bem
                           and c.data_referencia between :data_inicial and :data_final))
 order by o.codigo_objeto_custo collate "C"
