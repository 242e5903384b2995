-- The carrier of an own exit: empty participant when the company carries itself.
select /*PRG# 8819*/ 'C160' reg,
       case when (translate(n.cnpj_cpf_dest, '.-/', '') = translate(e.cgc, '.-/', '') and e.ramo_atividade = 'TRAN')
                 or (nullif(n.cnpj_cpf_dest, '') is null and coalesce(e.ramo_atividade, ' ') <> 'TRAN') then null
            else cast(n.id_entidade_dest as text) end cod_part,
       n.placa veic_id,
       n.quantidade_volumes qtd_vol,
       replace(to_char(trunc(n.peso_bruto, 2), 'FM9999999999999990.00'), '.', ',') peso_brt,
       replace(to_char(trunc(n.peso_liquido, 2), 'FM9999999999999990.00'), '.', ',') peso_liq,
       n.uf_placa uf_id
  from tresk_nfe.nota_fiscal n
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
  join tresk_fis.empresa e on e.codigo_empresa = n.codigo_empresa
 where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 1
   and c.efd_registroc160 = 1 and c.livro_fiscal = 1
