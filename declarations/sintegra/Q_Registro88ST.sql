-- Record 88-ST (Mato Grosso do Sul), cattle bought from rural producers: the entry items of a
-- livestock purchase note whose cattle purchase order was received and weighed, with the
-- producer's own invoice of the same order and rural property. None in GRF mode.
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:entrada as text) entrada, cast(:registro_88_grf as integer) grf
),
--#include GrupoDaEmpresa
, linhas as (
  select distinct v.documento, v.data_saida_entrada, v.uf, v.cpf_cnpj, v.codigo_produto, v.descricao, v.quantidade,
         v.total_item, v.unidade_medida, v.valor_icms, v.id_item_nota,
         coalesce(nullif(btrim(nfp.numero_nota_fiscal_produtor), ''), v.documento) numero_produtor,
         coalesce(nullif(btrim(pr.inscricao_produtor), ''), v.cpf_cnpj) inscricao_produtor
    from tresk_fis.v_nota_entrada_icms v
    cross join par
    join tresk_mat.nota_entrada ne on ne.sequencial_nota_entrada = v.sequencial_nota_entrada
    join tresk_pec.ordem_compra_gado o on o.id_ordem_compra_gado = ne.id_ordem_compra_gado
    join tresk_pec.recebimento_gado r on r.id_ordem_compra_gado = o.id_ordem_compra_gado
    join tresk_pec.pesagem_gado pg on pg.id_recebimento_gado = r.id_recebimento_gado
    join tresk_pec.nota_fiscal_produtor nfp on nfp.id_ordem_compra_gado = o.id_ordem_compra_gado
                                           and nfp.id_propriedade_rural = ne.id_propriedade_rural
    join tresk_pec.propriedade_rural pr on pr.id_propriedade_rural = ne.id_propriedade_rural
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between par.ini and par.fim and par.entrada = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.registro_88st = 1 and ne.origem in ('F', 'E') and par.grf = 1
), campos as (
  select '88' campo01, 'ST' campo02,
         tresk_fis.sintegra_numero(l.documento) campo03,
         tresk_fis.sintegra_data(l.data_saida_entrada) campo04,
         lpad(left(l.numero_produtor, 7), 7, '0') campo05,
         case when l.uf = 'EX' then '000000000' else rpad(left(coalesce(l.inscricao_produtor, ''), 9), 9) end campo06,
         case when nullif(btrim(l.codigo_produto), '') is null then '0000 '
              else lpad(left(btrim(l.codigo_produto), 5), 5, '0') end campo07,
         rpad(coalesce(l.descricao, ''), 25) campo08,
         lpad(trunc(coalesce(l.quantidade, 0))::text, 8, '0') campo09,
         tresk_fis.sintegra_decimais(coalesce(l.total_item, 0), 9, 2) campo10,
         coalesce(nullif(left(l.unidade_medida, 2), ''), 'CB') campo11,
         tresk_fis.sintegra_decimais(coalesce(l.quantidade, 0), 10, 3) campo12,
         '0000000' campo13,
         '000000000' campo14,
         tresk_fis.sintegra_decimais(coalesce(l.valor_icms, 0), 9, 2) campo15,
         tresk_fis.sintegra_decimais(coalesce(l.valor_icms, 0), 8, 2) campo16,
         l.data_saida_entrada
    from linhas l
)
select c.campo01, c.campo02, c.campo03, c.campo04, c.campo05, c.campo06, c.campo07, c.campo08, c.campo09,
       c.campo10, c.campo11, c.campo12, c.campo13, c.campo14, c.campo15, c.campo16
  from campos c
 order by c.data_saida_entrada, c.campo05, c.campo08, c.campo06, c.campo09, c.campo12
