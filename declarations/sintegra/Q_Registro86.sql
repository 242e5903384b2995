-- Record 86, export items of the invoices listed under key 3 of the scratch list (record-85
-- lines whose nature is not 1). None in GRF mode.
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:saida as text) saida, cast(:registro_88_grf as integer) grf
),
--#include GrupoDaEmpresa
, linhas as (
  select distinct i.numero_re, i.data_aprovacao_documento, v.cnpj_empresa, v.inscricao_empresa, v.uf_empresa,
         v.tipo_pessoa_empresa, v.documento, v.data_emissao, v.modelo, v.serie, v.codigo_produto, v.quantidade,
         v.valor_unitario, v.total_item, v.id_item_nota
    from tresk_fis.v_nota_saida_icms v
    cross join par
    join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = v.sequencial_nota_saida
    join tresk_ven.container c on c.sequencial_pedido = ns.sequencial_pedido
    join tresk_ven.invoice i on i.id_invoice = c.id_invoice
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between par.ini and par.fim and par.saida = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.registro_86 = 1 and par.grf = 1
), campos as (
  select '86' campo01,
         lpad(left(coalesce(tresk.so_numero(l.numero_re), '0'), 12), 12, '0') campo02,
         coalesce(tresk_fis.sintegra_data(l.data_aprovacao_documento), rpad(' ', 8)) campo03,
         tresk_fis.sintegra_cnpj(l.uf_empresa, l.cnpj_empresa) campo04,
         tresk_fis.sintegra_inscricao(l.uf_empresa, l.tipo_pessoa_empresa, l.inscricao_empresa) campo05,
         rpad(coalesce(l.uf_empresa, ''), 2) campo06,
         tresk_fis.sintegra_numero(coalesce(l.documento, '0')) campo07,
         coalesce(tresk_fis.sintegra_data(l.data_emissao), rpad(' ', 8)) campo08,
         lpad(coalesce(l.modelo, ''), 2, '0') campo09,
         tresk_fis.sintegra_serie(l.serie) campo10,
         rpad(coalesce(l.codigo_produto, ''), 14) campo11,
         tresk_fis.sintegra_decimais(coalesce(l.quantidade, 0), 11, 3) campo12,
         tresk_fis.sintegra_decimais(coalesce(l.valor_unitario, 0), 12, 3) campo13,
         tresk_fis.sintegra_decimais(coalesce(l.total_item, 0), 12, 2) campo14,
         '1' campo15,
         rpad(' ', 5) campo16,
         l.data_aprovacao_documento, l.numero_re, l.data_emissao
    from linhas l
)
select c.campo01, c.campo02, c.campo03, c.campo04, c.campo05, c.campo06, c.campo07, c.campo08, c.campo09,
       c.campo10, c.campo11, c.campo12, c.campo13, c.campo14, c.campo15, c.campo16, count(*) over () registro86
  from campos c
 where c.campo07 in (select k.caracter from tresk.clausula_in k where k.chave = 3)
 order by c.data_aprovacao_documento, c.numero_re, c.data_emissao, c.campo07
