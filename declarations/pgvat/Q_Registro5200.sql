-- Entry documents of the period, one line per document. A void document (02 to 05) keeps
-- only its kind, series and number; one under a special regime (08) its dates and sender too.
with grupo as (
  select g.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa g
      on g.codigo_empresa = e.codigo_empresa
      or (trim(g.cgc) = trim(e.cgc) and trim(g.inscricao_estadual) = trim(e.inscricao_estadual))
   where e.codigo_empresa = :codigo_empresa
),
documentos as (
  select v.id_nota_fiscal, v.cod_sit, v.data_emissao, v.data_saida_entrada, v.tipo_documento, v.emitente,
         v.serie, v.documento, v.cod_part, v.chave_acesso, m.codigo_chave,
         max(v.valor_total) valor_total, sum(v.base_calculo_icms) base_icms, sum(v.valor_icms) valor_icms
    from tresk_fis.v_nota_entrada_icms v
    join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = v.id_modelo_documento_efd
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'D100', 'C500', 'D500')
     and v.cod_sit <> '02'
   group by v.id_nota_fiscal, v.cod_sit, v.data_emissao, v.data_saida_entrada, v.tipo_documento, v.emitente,
            v.serie, v.documento, v.cod_part, v.chave_acesso, m.codigo_chave
)
select '5200' "REG",
       '0' "IND_EXT",
       case when d.cod_sit in ('02', '03', '04', '05') then ' ' else to_char(d.data_emissao, 'DDMMYYYY') end "DT_EMISSAO",
       lpad(d.codigo_chave, 2, '0') "TIP_DOC",
       lpad(substr(replace(coalesce(d.serie, ''), ' ', ''), 1, 3), 3, ' ') "SER",
       substr(d.documento, 1, 9) "NUM_DOC",
       case when d.cod_sit in ('02', '03', '04', '05') then ' ' else cast(d.cod_part as text) end "COD_REMETENTE",
       case when d.cod_sit in ('02', '03', '04', '05', '08') then ' '
            when d.tipo_documento = 1 then to_char(d.data_emissao, 'DDMMYYYY')
            else to_char(greatest(d.data_saida_entrada, d.data_emissao), 'DDMMYYYY') end "DT_E",
       case when d.cod_sit in ('02', '03', '04', '05', '08') then ' '
            else tresk_fis.pgvat_valor(d.valor_total) end "VL_DOC",
       case when d.cod_sit in ('02', '03', '04', '05', '08') then ' '
            else tresk_fis.pgvat_valor(d.base_icms) end "VL_BC_ICMS",
       case when d.cod_sit in ('02', '03', '04', '05', '08') then ' '
            else tresk_fis.pgvat_valor(d.valor_icms) end "VL_ICMS",
       case when d.codigo_chave in ('31', '32')
             and (cast(:data_inicial as date) >= date '2012-04-01' or d.emitente = 0)
            then d.chave_acesso end "CHAVE_ACESSO",
       d.id_nota_fiscal "ID_NOTA_FISCAL"
  from documentos d
 order by d.data_saida_entrada, d.id_nota_fiscal
