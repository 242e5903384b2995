-- The periods of one company, newest first: the main periods only (a partial period is the
-- partial side of a link). The generated files are never loaded here.
--#include ApuracaoIcmsLida
       ent.nome,
       tob.codigo_obrigacao, tob.descricao as descricao_obrigacao_icms,
       his.descricao as descricao_historico_icms,
       -- the profile the period's EFD file declares: always B in layout 002, else the company's
       case when substr(pkg_apuracao_icms.buscaversaoefdfiscal(a.data_inicial), 1, 3) = '002' then 'B'
            else coalesce(nullif(btrim(emp.perfil_efd), ''), 'B') end as perfil_efd,
       emp.gera_bloco_1010_efd_fiscal,
       case when emp.gera_bloco_1010_efd_fiscal = 1 then 'Sim' else 'Não' end as gera_bloco_1010,
       coalesce(emp.gera_registro_c197_pcat66, 0) as gera_registro_c197_pcat66,
       coalesce(emp.gera_registro_d197_pcat66, 0) as gera_registro_d197_pcat66,
       substr(pkg_apuracao_icms.buscaversaoefdfiscal(a.data_inicial), 1, 3) as versao_efd,
       substr(pkg_apuracao_icms.buscaversaopgvat(a.data_inicial), 1, 3) as versao_pgvat,
       substr(pkg_apuracao_icms.buscaversaodief(date_trunc('day', a.data_inicial::timestamp)), 1, 8) as versao_dief
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa emp on emp.codigo_empresa = a.codigo_empresa
  left join tresk_ven.entidade ent on ent.codigo_entidade = a.id_entidade_escritorio
  left join tresk_fis.tabela_obrigacao_icms tob on tob.id_tabela_obrigacao_icms = a.id_tabela_obrigacao_icms
  left join tresk_fis.historico_icms his on his.id_historico_icms = a.id_historico_icms
 where a.codigo_empresa = :codigo_empresa
   and a.tipo = 'P'
   and not exists (select 1
                     from tresk_fis.relacionamento_apuracao_icms r
                    where r.id_apuracao_icms_parcial = a.id_apuracao_icms)
 order by a.data_inicial desc
