call pkg_apuracao_icms.altera_credpresumido_outorgado(
  :p_atualiza_cod_ajuste_doc, :p_cod_ajuste_doc,
  :p_atualiza_cod_ajuste_apura, :p_cod_ajuste_apuracao,
  :p_atualiza_historico, :p_codigo_historico,
  :p_atualiza_aliquota, :p_aliquota,
  :p_atualiza_base_valor, :tipo)
