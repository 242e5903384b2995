-- Fiscal-printer notes of a Z reduction; a cancelled one keeps only its number and situation.
with z as (
  select z.id_reducao_z, z.sequencial_pdv, z.codigo_empresa, z.data, z.numero_coo, p.serie_nota,
         (select max(o.numero_coo)
            from tresk_fis.reducao_z o
           where o.sequencial_pdv = z.sequencial_pdv and o.data = z.data and o.numero_coo < z.numero_coo) coo_anterior,
         exists (select 1
                   from tresk_fis.reducao_z o
                  where o.sequencial_pdv = z.sequencial_pdv and o.data = z.data and o.numero_coo > z.numero_coo) tem_posterior
    from tresk_fis.reducao_z z
    join tresk_fin.pdv p on p.sequencial_pdv = z.sequencial_pdv
   where z.id_reducao_z = :id_reducao_z
),
itens as (
  -- the notes of the day booked with the printer's series and no printer, or naming it
  select v.*
    from z
    join tresk_fis.v_nota_saida_icms v on v.data_emissao = z.data and v.codigo_empresa = z.codigo_empresa
    join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = v.sequencial_nota
   where ((v.serie = z.serie_nota and ns.sequencial_pdv is null) or ns.sequencial_pdv = z.sequencial_pdv)
     -- Several reductions on one day: each takes the notes after the one before it and below
     -- its own COO, the last one every note after the one before it; a note is declared once.
     and (z.coo_anterior is null or cast(v.documento as numeric) > z.coo_anterior)
     and (not z.tem_posterior or cast(v.documento as numeric) < z.numero_coo)
)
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
 group by trim(i.modelo), i.cod_sit, substr(i.documento, 1, 6), i.data_emissao, i.valor_total, i.id_nota_fiscal
 order by min(cast(i.documento as numeric)), i.id_nota_fiscal
