-- A period for each company and month with exit documents that has none, with the options of
-- the company's last stored period, as the period list makes it (ids from 90001).
insert into tresk_fis.apuracao_icms
  (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final, tipo_escrituracao,
   nome_contador, cpf_contador, crc_contador, atividade_preponderante, gera_bloco_1400, gera_bloco_k,
   bloco_k_completo, tipo_doc_bloco_k, utiliza_data_averbacao_1100, considera_nota_cancelada_1100,
   gera_registro_c197, saida_credito_registro_e110, saida_registro_e111, devolucao_saida_credito_e110,
   devolucao_saida_debito_e110, devolucao_saida_e111, id_historico_icms)
select 90000 + row_number() over (order by m.codigo_empresa, m.inicio), m.codigo_empresa, 'P',
       extract(year from m.inicio), extract(month from m.inicio), m.inicio,
       (m.inicio + interval '1 month' - interval '1 day')::date, a.tipo_escrituracao,
       a.nome_contador, a.cpf_contador, a.crc_contador, a.atividade_preponderante, a.gera_bloco_1400,
       a.gera_bloco_k, a.bloco_k_completo, a.tipo_doc_bloco_k, a.utiliza_data_averbacao_1100,
       a.considera_nota_cancelada_1100, a.gera_registro_c197, a.saida_credito_registro_e110,
       a.saida_registro_e111, a.devolucao_saida_credito_e110, a.devolucao_saida_debito_e110,
       a.devolucao_saida_e111, a.id_historico_icms
  from (select distinct v.codigo_empresa, date_trunc('month', v.data_emissao)::date inicio
          from tresk_fis.v_nota_saida_icms v) m
  join lateral (select * from tresk_fis.apuracao_icms p
                 where p.codigo_empresa = m.codigo_empresa and p.tipo = 'P'
                 order by p.data_inicial desc limit 1) a on true
 where not exists (select 1 from tresk_fis.apuracao_icms p
                    where p.codigo_empresa = m.codigo_empresa and p.data_inicial = m.inicio);
