-- The printer documents of a Z reduction: exit invoices of the printer's series issued that day;
-- a cancelled one keeps only its model, situation and number.
select /*PRG# 8819*/ 'C460' reg, x.cod_mod, x.cod_sit, x.num_doc,
       case when x.cod_sit <> '02' then to_char(x.data_emissao, 'DDMMYYYY') end dt_doc,
       case when x.cod_sit <> '02' then replace(to_char(trunc(x.valor_total, 2), 'FM9999999999999990.00'), '.', ',') end vl_doc,
       case when x.cod_sit <> '02'
            then replace(to_char(trunc(coalesce(x.valor_pis, 0), 2), 'FM9999999999999990.00'), '.', ',') end vl_pis,
       case when x.cod_sit <> '02'
            then replace(to_char(trunc(coalesce(x.valor_cofins, 0), 2), 'FM9999999999999990.00'), '.', ',') end vl_cofins,
       x.id_nota_fiscal
  from (select n.*, trim(m.codigo) cod_mod, substr(cast(n.numero_documento as text), 1, 6) num_doc,
               case when n.situacao = 'C' then '02' when n.situacao = 'G' and n.emitente = 0 then '04'
                    when n.finalidade_emissao = 2 then '06' else '00' end cod_sit
          from tresk_fis.reducao_z z
          join tresk_fin.pdv p on p.sequencial_pdv = z.sequencial_pdv
          join tresk_mat.nota_saida ns on ns.serie = p.serie_nota and ns.data_emissao = z.data
          join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = ns.id_nota_fiscal and n.tipo_documento = 1
          join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
          left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
         where z.id_reducao_z = :id_reducao_z
           and c.efd_registroc400 = 1 and c.livro_fiscal = 1) x
 order by x.numero_documento, x.id_nota_fiscal
