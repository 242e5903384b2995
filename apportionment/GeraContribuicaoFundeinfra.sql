select coalesce(p.gerar_contribuicao_fundeinfra, 0) as gerar_contribuicao_fundeinfra
  from tresk_ven.parametros p
 where p.codigo_empresa = :P_CODIGO_EMPRESA
