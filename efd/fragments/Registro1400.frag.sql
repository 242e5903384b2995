-- Values per item and municipality of the documents whose category has a DIPAM code for the
-- document's company: producer entries by their municipality, transport by the CT-e's start
-- city and freight by the collection city, both in the company's state. A category with two
-- codes for one company makes the lookup fail, as it should: the parameters are ambiguous.
with linhas as (
  select coalesce((select cast(pd.codigo_ipm as text)
                     from tresk_fis.parametro_dipam pd
                     join tresk_fis.parametro_livros pl on pl.id_parametro_livro = pd.id_parametro_livro
                    where pl.codigo_empresa = v.codigo_empresa
                      and pd.sequencial_categoria_entrada = v.sequencial_categoria_entrada),
                  v.codigo_produto) cod_item,
         v.codigo_municipio mun,
         v.total_item valor,
         v.unidade_medida
    from tresk_fis.v_nota_entrada_icms v
   where cast(:gera_bloco_1400 as integer) = 1
--#include Empresas1400
     and v.situacao_nfe not in ('C', 'G')
     and v.origem = 'FE'
--#include CodigoGia1400
     and v.data_saida_entrada between :data_inicial and :data_final
     and coalesce((select f.tipo_pessoa from tresk_pec.pecuarista f where f.id_entidade = v.id_entidade), 'J')
--#include Pecuaristas1400
     and v.codigo_municipio in (select ci.codigo_municipio_ibge from tresk_fin.cidade ci where ci.uf = v.uf_empresa)
  union all
--#include DipamDaSaida1400
    join tresk_fis.cte c on c.sequencial_nota_saida = v.sequencial_nota
    join tresk_fin.cidade ci on ci.id_cidade = c.id_cidade_inicio_prestacao
--#include SaidasDoPeriodo1400
     and c.situacao not in ('C', 'G')
     and ci.uf = v.uf_empresa
  union all
--#include DipamDaSaida1400
    join tresk_pec.frete_ctrc fc on fc.sequencial_nota_saida_frete = v.sequencial_nota
    join tresk_fin.cidade ci on ci.id_cidade = fc.id_cidade_coleta
--#include SaidasDoPeriodo1400
     and v.geraregistroitem = 1
     and ci.uf = v.uf_empresa
)
select /*PRG# 8819*/ '1400' reg,
       l.cod_item,
       lpad(cast(l.mun as text), 7, '0') mun,
       replace(to_char(trunc(sum(l.valor), 2), 'FM9999999999999990.00'), '.', ',') valor,
       l.unidade_medida
  from linhas l
 group by l.cod_item, l.mun, l.unidade_medida
 order by l.cod_item collate "C", l.mun, l.unidade_medida collate "C"
