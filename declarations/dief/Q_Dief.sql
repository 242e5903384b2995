-- The DIEF answers of the company group's main periods that were declared, newest first: the
-- first row is the proposal for the period at hand. The period's own answers, when it holds
-- some (a run refused after they were stored), come before those of any other period, so that
-- what the clerk typed is there again.
--#include GrupoDaEmpresa
select a.id_apuracao_icms, a.tipo_declaracao_dief, a.tipo_tributacao_imposto_dief,
       a.forma_tributacao_imposto_dief, a.tipo_contribuinte_dief, a.troca_municipio_dief,
       a.gera_dados_ano_anterior, a.nome_contador_dief, a.cpf_contador_dief, a.crc_contador_dief,
       a.email_contador_dief, a.telefone_contador_dief, a.uf_contador_dief,
       a.usuario_geracao_dief, a.data_geracao_dief
  from tresk_fis.apuracao_icms a
 where a.tipo = 'P'
   and a.codigo_empresa in (select codigo_empresa from grupo)
   and a.usuario_geracao_dief is not null
   and not exists (select 1 from tresk_fis.relacionamento_apuracao_icms r
                    where r.id_apuracao_icms_parcial = a.id_apuracao_icms)
 order by a.id_apuracao_icms = cast(:id_apuracao_icms as numeric) desc, a.id_apuracao_icms desc
