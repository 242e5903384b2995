-- The exits' presumed credit that C197 writes, by the history and code of the automatic line
-- that booked it: the exits with an ordinary book observation (their C195 and C197 lines), each
-- C197 group truncated as C197 writes it, whose C197 code E110 counts among the documents'
-- credits (3rd character 0 to 2, 4th 0 or 3 to 8).
select x.id_historico_icms, x.codigo_ajuste, sum(x.valor) valor
  from (select coalesce(h.id_historico_icms, auto.id_historico_icms) id_historico_icms,
               btrim(coalesce(nullif(btrim(s.cod_ajuste_presumido_apuracao), ''), h.codigo_ajuste,
                              auto.codigo_ajuste)) codigo_ajuste,
               trunc(sum(s.valor_credito_presumido), 2) valor
          from tresk_fis.apuracao_icms a
          join tresk_fis.empresa ea on ea.codigo_empresa = a.codigo_empresa
          join pg_temp.efd_nota_saida s
            on s.codigo_empresa in (
--#include EmpresasDoGrupo
                                    )
           and s.data_emissao between a.data_inicial and a.data_final
          left join tresk_fis.historico_icms h on h.id_historico_icms = s.id_historico_cred_presumido
         cross join lateral pkg_apuracao_icms.historico_automatico(ea.uf, 'CP') auto
         where a.id_apuracao_icms = :id_apuracao_icms
           and s.registro_efd = 'C100'
           and s.cod_sit not in ('02', '03', '04', '05')
           and trim(s.modelo) <> '65'
--#include PresumidoDaSaidaC197
           and exists (select 1 from tresk_fis.observacao_livro ob
                        where ob.id_nota_fiscal = s.id_nota_fiscal
                          and nullif(ob.descricao, '') is not null
                          and not exists (select 1 from tresk_nfe.nota_fiscal_ajuste j
                                           where j.id_nota_fiscal = s.id_nota_fiscal
                                             and j.id_observacao_livro = ob.id_observacao_livro
                                             and j.tipo_ajuste in ('PC', 'EE')))
         group by s.id_nota_fiscal, substr(s.cod_ajuste_credito_presumido, 1, 10), s.aliquota_credito_presumido,
                  1, 2) x
 group by x.id_historico_icms, x.codigo_ajuste
