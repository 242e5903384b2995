       lpad((trunc(coalesce((select sum(a.saldo_credor_periodo_anterior)
                               from tresk_fis.apuracao_icms a
                              where a.codigo_empresa = e.codigo_empresa
                                and a.data_inicial >= :data_inicial
                                and a.data_final <= :data_final), 0), 2) * 100)::bigint::text, 15, '0') saldocredperiodoant,
