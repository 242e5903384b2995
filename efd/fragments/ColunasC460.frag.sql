-- The fields of a coupon; a cancelled one keeps only its number and situation.
--#include ItensDaReducaoZ
select 'C460' reg,
       trim(i.modelo) cod_mod,
       i.cod_sit,
       substr(i.documento, 1, 6) num_doc,
       case when i.cod_sit = '02' then ' ' else to_char(i.data_emissao, 'ddmmyyyy') end dt_doc,
       case when i.cod_sit = '02' then ' '
            else replace(to_char(trunc(i.valor_total, 2), 'FM9999999999999990.00'), '.', ',') end vl_doc,
       case when i.cod_sit = '02' then ' '
            else replace(to_char(sum(trunc(coalesce(i.valor_pis, 0), 2)), 'FM9999999999999990.00'), '.', ',') end vl_pis,
       case when i.cod_sit = '02' then ' '
            else replace(to_char(sum(trunc(coalesce(i.valor_cofins, 0), 2)), 'FM9999999999999990.00'), '.', ',') end vl_cofins,
       ' ' cpf_cnpj,
       ' ' nom_adq,
       i.id_nota_fiscal
  from itens i
 where i.registro_efd = 'C400'
