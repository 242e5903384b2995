-- Layout 016: the exits' presumed credit that C197 writes, by the history and code of the
-- automatic line that booked it: the exits with a book observation (their C195 and C197
-- lines), each item truncated and each identical line of a document once, as C197 writes them,
-- whose C197 code E110 counts among the documents' credits (3rd character 0 to 2, 4th 0 or 3
-- to 8).
select x.id_historico_icms, x.codigo_ajuste, sum(x.valor) valor
  from (select distinct s.id_nota_fiscal, substr(s.cod_ajuste_credito_presumido, 1, 10) cod_aj,
               trunc(coalesce(s.base_credito_presumido, 0), 2) base,
               trunc(coalesce(s.aliquota_credito_presumido, 0), 2) aliquota,
               trunc(coalesce(s.valor_credito_presumido, 0), 2) valor,
               coalesce(h.id_historico_icms, auto.id_historico_icms) id_historico_icms,
               btrim(coalesce(nullif(btrim(s.cod_ajuste_presumido_apuracao), ''), h.codigo_ajuste,
                              auto.codigo_ajuste)) codigo_ajuste
          from tresk_fis.apuracao_icms a
          join tresk_fis.empresa ea on ea.codigo_empresa = a.codigo_empresa
          join tresk_fis.v_nota_saida_icms s
            on s.codigo_empresa in (select tresk_fis.empresas_mesmo_cnpj(:codigo_empresa))
           and s.data_emissao between a.data_inicial and a.data_final
          join tresk_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = s.categoria
          left join tresk_fis.historico_icms h on h.id_historico_icms = s.id_historico_cred_presumido
         cross join lateral pkg_apuracao_icms.historico_automatico(ea.uf, 'CP') auto
         where a.id_apuracao_icms = :id_apuracao_icms
           and s.registro_efd = 'C100'
           and s.cod_sit not in ('02', '03', '04', '05')
           and coalesce(trim(s.modelo), '') <> '65'
--#include PresumidoDaSaidaC197
           and exists (select 1 from tresk_fis.observacao_livro ob
                        where ob.id_nota_fiscal = s.id_nota_fiscal
                          and nullif(ob.descricao, '') is not null)) x
 group by x.id_historico_icms, x.codigo_ajuste
