-- MT annex I: the freight and CT-e exits of the period by municipality of the declaring state.
--#include GrupoDaEmpresa
, notas as (
  select distinct v.id_nota_fiscal, c.codigo_gia municipio, v.valor_total
    from tresk_pec.frete_ctrc f
    join tresk_fis.v_nota_saida_icms v on v.sequencial_nota = f.sequencial_nota_saida_frete
    join tresk_fin.cidade c on c.id_cidade = f.id_cidade_coleta
    join tresk_mat.estado uf on uf.uf = c.uf and uf.codigo_regiao_uf = 'DE'
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.situacao_nfe = 'A'
     and f.data_emissao between :data_inicial and :data_final
     and c.codigo_gia is not null
  union
  select distinct v.id_nota_fiscal, v.codigo_gia_dest, v.valor_total
    from tresk_fis.v_nota_saida_icms v
    join tresk_fis.cte ct on ct.sequencial_nota_saida = v.sequencial_nota
    join tresk_mat.estado uf on uf.uf = v.uf and uf.codigo_regiao_uf = 'DE'
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.situacao_nfe = 'A'
     and v.data_emissao between :data_inicial and :data_final
     and v.codigo_gia_dest is not null
), unicas as (
  select distinct on (n.id_nota_fiscal) n.* from notas n order by n.id_nota_fiscal, n.municipio
)
select '  <ANEXOI>' campo_00,
       '   <tipoAnexo>1</tipoAnexo>' campo_01,
       tresk_fis.gia_xml(3, 'codgMunicipio', cast(u.municipio as text)) campo_02,
       '   <codgCop>3</codgCop>' campo_03,
       tresk_fis.gia_xml(3, 'valrContabil', tresk_fis.gia_valor_xml(sum(u.valor_total))) campo_04,
       '  </ANEXOI>' campo_05
  from unicas u
 group by u.municipio
 order by u.municipio
