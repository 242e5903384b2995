-- MT block GERAL, one column per line: the company, its head office's exercise configuration
-- (any year) and the city of its postal code; the first row of that join.
with matriz as (
  select coalesce((select min(f.codigo_empresa) from tresk_fis.filial f
                    where f.codigo_empresa_filial = :codigo_empresa and f.coligada = 0),
                  cast(:codigo_empresa as numeric)) codigo_empresa
), dados as (
  select e.*, ce.contador_crc, cd.codigo_gia codigo_gia_cidade
    from tresk_fis.empresa e
    join matriz m on true
    join tresk_fis.configuracao_exercicio ce on ce.codigo_empresa = m.codigo_empresa
    join tresk_fin.cep cp on cp.cep = replace(e.cep, '-', '')
    join tresk_fin.cidade cd on cd.id_cidade = cp.codigo_cidade
   where e.codigo_empresa = :codigo_empresa
   order by ce.id_configuracao_exercicio
   limit 1
)
select '<GIA>' campo_00,
       ' <GERAL>' campo_01,
       '  <IDENTIFICACAO>' campo_02,
       tresk_fis.gia_xml(3, 'ie', cast(cast(nullif(replace(replace(d.inscricao_estadual, '.', ''), '-', ''), '') as numeric) as text)) campo_03,
       tresk_fis.gia_xml(3, 'perIni', to_char(cast(:data_inicial as date), 'DD/MM/YYYY')) campo_04,
       tresk_fis.gia_xml(3, 'perFin', to_char(cast(:data_final as date), 'DD/MM/YYYY')) campo_05,
       tresk_fis.gia_xml(3, 'tipo', left(cast(:tipo as text), 1)) campo_06,
       tresk_fis.gia_xml(3, 'motivo', left(cast(:motivo as text), 1)) campo_07,
       '  </IDENTIFICACAO>' campo_08,
       '  <CONTRIBUINTE>' campo_09,
       tresk_fis.gia_xml(3, 'tipoCont', d.tipo_contribuinte) campo_10,
       tresk_fis.gia_xml(3, 'razaosocial', d.razao_social) campo_11,
       tresk_fis.gia_xml(3, 'fone', '(0XX)' || coalesce(replace(replace(d.fone, '(', ''), ')', '-'), '')) campo_12,
       tresk_fis.gia_xml(3, 'escrtcontabil', d.escrita_contabil_regular) campo_13,
       tresk_fis.gia_xml(3, 'datajucemat', to_char(d.data_jucemat, 'DD/MM/YYYY')) campo_14,
       tresk_fis.gia_xml(3, 'datasefaz', to_char(d.data_sefaz, 'DD/MM/YYYY')) campo_15,
       '  </CONTRIBUINTE>' campo_16,
       '  <OUTRASINFORMACOES>' campo_17,
       tresk_fis.gia_xml(3, 'periodicidade', left(cast(:periodicidade as text), 1)) campo_18,
       tresk_fis.gia_xml(3, 'municipioOrigem', cast(d.codigo_gia_cidade as text)) campo_19,
       tresk_fis.gia_xml(3, 'cnaeFiscal', replace(replace(replace(coalesce(d.cnae, '5154301'), ' ', ''), '.', ''), '-', '')) campo_20,
       tresk_fis.gia_xml(3, 'caixaInicio', cast(:caixa_inicio as text)) campo_21,
       tresk_fis.gia_xml(3, 'caixaFinal', cast(:caixa_final as text)) campo_22,
       tresk_fis.gia_xml(3, 'funcionariosInicio', coalesce(nullif(cast(:funcionarios_inicio as text), ''), '0')) campo_23,
       tresk_fis.gia_xml(3, 'funcionariosFinal', coalesce(nullif(cast(:funcionarios_final as text), ''), '0')) campo_24,
       tresk_fis.gia_xml(3, 'tipoContabilista', left(cast(:tipo_contabilista as text), 1)) campo_25,
       tresk_fis.gia_xml(3, 'crcContabilista', left(replace(replace(d.contador_crc, '/', ''), '-', ''), 11)) campo_26,
       tresk_fis.gia_xml(3, 'dataGeracaoArquivo', to_char(current_date, 'DD/MM/YYYY')) campo_27,
       tresk_fis.gia_xml(3, 'movimentacaoPeriodo', cast(:movimentacao_periodo as text)) campo_28,
       tresk_fis.gia_xml(3, 'movimentacaoExercicio', cast(:movimentacao_exercicio as text)) campo_29,
       tresk_fis.gia_xml(3, 'versaoprog', d.versao_front_end) campo_30,
       '  </OUTRASINFORMACOES>' campo_31,
       ' </GERAL>' campo_32,
       '#FIM#' fim,
       cast(:movimentacao_exercicio as text) movimentacaoexercicio
  from dados d
