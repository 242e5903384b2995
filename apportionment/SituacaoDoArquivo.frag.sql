       -- The situation the period's EFD file declares: from layout 021 a C100 credit note that
       -- reduces values or quantities (purpose 5) is 09, or 10 when booked late.
       case when v.finalidade_emissao = 5 and v.cod_sit in ('00', '01') and v.registro_efd = 'C100'
             and (select pkg_apuracao_icms.buscaversaoefdfiscal(cast(:DataInicial as date))) >= '021'
            then case v.cod_sit when '01' then '10' else '09' end
            else v.cod_sit end as cod_sit,
