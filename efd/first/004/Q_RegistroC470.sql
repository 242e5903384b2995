-- The items of one printer document that is neither cancelled nor denied.
select /*PRG# 8819*/ 'C470' reg, x.cod_item, x.qtd, '000' qtd_canc, x.unid, x.vl_item, x.cst_icms, x.cfop, x.aliq_icms,
       x.vl_pis, x.vl_cofins
  from (select case when coalesce(mp.tipo_material, mi.tipo_material) in ('M', 'S')
                 then case when i.codigo_produto like 'M%' then i.codigo_produto
                           else 'M' || coalesce(mp.codigo_material, mi.codigo_material) end
            when coalesce(mp.tipo_material, mi.tipo_material) = 'P' then p.codigo_produto
            else coalesce(p.codigo_produto, i.codigo_produto || '-' || i.id_item_nota) end cod_item,
               replace(to_char(trunc(i.quantidade, 3), 'FM9999999999999990.000'), '.', ',') qtd,
               trunc(i.quantidade, 3) quantidade,
               trim(i.unidade_medida) unid,
               replace(to_char(round(i.total_item, 2), 'FM9999999999999990.00'), '.', ',') vl_item,
               trim(to_char(i.cst_icms, '000')) cst_icms,
               trim(to_char(trunc(i.codigo_natureza_operacao), '0000')) cfop,
               replace(to_char(trunc(i.aliquota_icms, 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
               replace(to_char(trunc(i.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
               replace(to_char(trunc(i.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins
--#include ItensDaSaida
         where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 1
           and c.efd_registroc400 = 1 and c.livro_fiscal = 1
           and case when n.situacao = 'C' then '02' when n.situacao = 'G' and n.emitente = 0 then '04'
                    when n.finalidade_emissao = 2 then '06' else '00' end not in ('02', '03', '04', '05')) x
 where x.quantidade > 0
