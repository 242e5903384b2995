-- Record 85, exports: the export invoice's declaration data per exit invoice (through the
-- sales note, the containers of its order and their export invoice). None in GRF mode.
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:saida as text) saida, cast(:registro_88_grf as integer) grf
),
--#include GrupoDaEmpresa
, linhas as (
  select distinct i.numero_sd, i.data_sd, i.numero_re, i.data_aprovacao_documento, i.numero_bl, i.data_bl,
         i.data_averbacao_sd, pa.codigo_bacen, v.id_nota_fiscal, v.documento, v.data_emissao, v.modelo, v.serie
    from tresk_fis.v_nota_saida_icms v
    cross join par
    join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = v.sequencial_nota_saida
    join tresk_ven.container c on c.sequencial_pedido = ns.sequencial_pedido
    join tresk_ven.invoice i on i.id_invoice = c.id_invoice
    join tresk_ven.ordem_venda ov on ov.id_ordem_venda = i.id_ordem_venda
    left join tresk_fis.pais pa on pa.id_pais = ov.pais_destino
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between par.ini and par.fim and par.saida = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.registro_85 = 1 and par.grf = 1
)
select '85' campo01,
       lpad(left(coalesce(tresk.so_numero(l.numero_sd), '0'), 11), 11, '0') campo02,
       coalesce(tresk_fis.sintegra_data(l.data_sd), rpad(' ', 8)) campo03,
       '1' campo04,
       lpad(left(coalesce(tresk.so_numero(l.numero_re), '0'), 12), 12, '0') campo05,
       coalesce(tresk_fis.sintegra_data(l.data_aprovacao_documento), rpad(' ', 8)) campo06,
       rpad(coalesce(l.numero_bl, ''), 16) campo07,
       coalesce(tresk_fis.sintegra_data(l.data_bl), rpad(' ', 8)) campo08,
       '99' campo09,
       lpad(coalesce(l.codigo_bacen, 0)::text, 4, '0') campo10,
       '00000000' campo11,
       coalesce(tresk_fis.sintegra_data(l.data_averbacao_sd), rpad(' ', 8)) campo12,
       tresk_fis.sintegra_numero(l.documento) campo13,
       tresk_fis.sintegra_data(l.data_emissao) campo14,
       lpad(coalesce(l.modelo, ''), 2, '0') campo15,
       tresk_fis.sintegra_serie(l.serie) campo16,
       rpad(' ', 19) campo17,
       count(*) over () registro85
  from linhas l
 order by l.data_sd, l.numero_sd, l.data_emissao
