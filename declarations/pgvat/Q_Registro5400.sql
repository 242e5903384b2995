-- Exit documents of the period, one line per document, with the void rules of record 5200.
--#include GrupoDaEmpresa
,
documentos as (
--#include ColunasDoDocumento
    from tresk_fis.v_nota_saida_icms v
--#include DocumentoDaEfd
     and v.data_emissao between :data_inicial and :data_final
--#include GrupoDoDocumento
)
select '5400' "REG",
--#include IdentificacaoDoDocumento
       case when d.cod_sit in ('02', '03', '04', '05', '08') then ' '
            when d.tipo_documento = 1 then to_char(d.data_emissao, 'DDMMYYYY')
            else to_char(greatest(d.data_saida_entrada, d.data_emissao), 'DDMMYYYY') end "DT_S",
--#include ValoresDoDocumento
       case when d.codigo_chave = '31'
             and (cast(:data_inicial as date) >= date '2012-04-01' or d.emitente = 0)
            then d.chave_acesso end "CHAVE_ACESSO",
       d.id_nota_fiscal "ID_NOTA_FISCAL"
  from documentos d
 order by d.data_emissao, d.id_nota_fiscal
