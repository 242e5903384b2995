-- Entry documents of the period, one line per document. A void document (02 to 05) keeps
-- only its kind, series and number; one under a special regime (08) its dates and sender too.
--#include GrupoDaEmpresa
,
documentos as (
--#include ColunasDoDocumento
    from tresk_fis.v_nota_entrada_icms v
--#include DocumentoDaEfd
     and v.data_saida_entrada between :data_inicial and :data_final
--#include GrupoDoDocumento
)
select '5200' "REG",
       '0' "IND_EXT",
--#include IdentificacaoDoDocumento
       case when d.cod_sit in ('02', '03', '04', '05', '08') then ' '
            when d.tipo_documento = 1 then to_char(d.data_emissao, 'DDMMYYYY')
            else to_char(greatest(d.data_saida_entrada, d.data_emissao), 'DDMMYYYY') end "DT_E",
--#include ValoresDoDocumento
       case when d.codigo_chave in ('31', '32')
             and (cast(:data_inicial as date) >= date '2012-04-01' or d.emitente = 0)
            then d.chave_acesso end "CHAVE_ACESSO",
       d.id_nota_fiscal "ID_NOTA_FISCAL"
  from documentos d
 order by d.data_saida_entrada, d.id_nota_fiscal
