    -- the file's account of each classification a document of the period names (C170, D100 and
    -- D500 name them)
    or cc.codigo_conta_contabil in (
         select max(x.codigo_conta_contabil)
           from tresk_fis.conta_contabil x
          where x.codigo_empresa
--#include EmpresasDoArquivo
            and x.classificacao in (
                  select v.cod_cta_item
                    from tresk_fis.v_nota_entrada_icms v
                   where v.codigo_empresa
--#include EmpresasDoArquivo
                     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
                     and v.cod_sit not in ('02', '03', '04', '05')
                  union
                  select v.cod_cta_item
                    from tresk_fis.v_nota_saida_icms v
                   where v.codigo_empresa
--#include EmpresasDoArquivo
                     and v.data_emissao between :data_inicial and :data_final
                     and v.cod_sit not in ('02', '03', '04', '05'))
            and not exists (select 1 from tresk_fis.conta_contabil y
                             where y.classificacao = x.classificacao
                               and y.codigo_conta_contabil in (
                                     select ca.codigo_conta_aquisicao
                                       from tresk_fis.bem b
                                       join tresk_fis.categoria ca on ca.id_categoria = b.id_categoria
                                      where b.codigo_empresa
--#include EmpresasDoArquivo
                                        and exists (select 1 from tresk_fis.conta_corrente_ciap c
                                                     where c.id_bem = b.id_bem
                                                       and c.data_referencia between :data_inicial and :data_final)))
          group by x.classificacao)
