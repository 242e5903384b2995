-- The part of each automatic presumed-credit line of the exits that the documents' C197 carries,
-- by line (id_apuracao_icms_item, carregado). C197 carries it when the period books the credit
-- in E110, writes C197 and keeps the exits out of E111: the exits with an ordinary book
-- observation (their C195 and C197 lines), each C197 group truncated as C197 writes it, whose
-- C197 code E110 counts among the documents' credits (3rd character 0 to 2, 4th 0 or 3 to 8),
-- taken against the line of their history and code when that line counts as other credits
-- (code 3rd character 0, 4th 2). What no C197 carries stays in E111, so that E110 equals both.
select l.id_apuracao_icms_item,
       least(l.valor, greatest(coalesce(c.valor, 0) - l.antes, 0)) carregado
  from (select i.id_apuracao_icms_item, i.id_historico_icms, btrim(i.codigo_ajuste) codigo_ajuste, i.valor,
               coalesce(sum(i.valor) over (partition by i.id_historico_icms, btrim(i.codigo_ajuste)
                                           order by i.id_apuracao_icms_item
                                           rows between unbounded preceding and 1 preceding), 0) antes
          from tresk_fis.apuracao_icms a
          join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = a.id_apuracao_icms
          join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
         where a.id_apuracao_icms = :id_apuracao_icms
           and a.tipo = 'P'
           and coalesce(a.gera_registro_c197, 0) = 1
           and coalesce(a.saida_credito_registro_e110, 0) = 1
           and coalesce(a.saida_registro_e111, 0) = 0
           and i.automatico = 1
           and i.tipo_ajuste = 'CP'
           and i.valor > 0
           and h.tipo = 'C' and h.estorno = 0 and h.efd_gia = 1
           and substr(btrim(i.codigo_ajuste), 3, 1) = '0' and substr(btrim(i.codigo_ajuste), 4, 1) = '2') l
  left join (select x.id_historico_icms, x.codigo_ajuste, sum(x.valor) valor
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
                        and s.aliquota_credito_presumido > 0
                        and s.valor_credito_presumido > 0
                        and s.data_emissao >= date '2019-03-01'
                        and substr(btrim(s.cod_ajuste_credito_presumido), 3, 1) in ('0', '1', '2')
                        and substr(btrim(s.cod_ajuste_credito_presumido), 4, 1) in ('0', '3', '4', '5', '6', '7', '8')
                        and exists (select 1 from tresk_fis.observacao_livro ob
                                     where ob.id_nota_fiscal = s.id_nota_fiscal
                                       and nullif(ob.descricao, '') is not null
                                       and not exists (select 1 from tresk_nfe.nota_fiscal_ajuste j
                                                        where j.id_nota_fiscal = s.id_nota_fiscal
                                                          and j.id_observacao_livro = ob.id_observacao_livro
                                                          and j.tipo_ajuste in ('PC', 'EE')))
                      group by s.id_nota_fiscal, substr(s.cod_ajuste_credito_presumido, 1, 10), s.aliquota_credito_presumido,
                               1, 2) x
              group by x.id_historico_icms, x.codigo_ajuste) c
    on c.id_historico_icms = l.id_historico_icms and c.codigo_ajuste = l.codigo_ajuste
