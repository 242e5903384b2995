-- The participants of the file: those of the period's entries and exits and of the entries
-- behind the CIAP assets of the period. One row per participant code: the first in the order
-- of the sources, then by document and item.
--#include GrupoDaEmpresa
,
--#include BensDoCiap
fontes as (
  select 1 selecao, v.id_nota_fiscal, v.id_item_nota, v.cod_part, v.id_entidade, v.nome, v.cpf_cnpj,
         v.rg_inscricao, v.tipo_entidade, v.codigo_municipio, v.uf, v.origem, v.codigo_cliente
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C500', 'D100', 'D500')
     and v.cod_sit <> '02'
  union all
  select 2, v.id_nota_fiscal, v.id_item_nota, v.cod_part, v.id_entidade, v.nome, v.cpf_cnpj,
         v.rg_inscricao, v.tipo_entidade, v.codigo_municipio, v.uf, v.origem, null
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C500', 'D100', 'D500')
     and v.cod_sit not in ('02', '03', '04', '05')
  union all
  select 3, v.id_nota_fiscal, v.id_item_nota, v.cod_part, v.id_entidade, v.nome, v.cpf_cnpj,
         v.rg_inscricao, v.tipo_entidade, v.codigo_municipio, v.uf, v.origem, v.codigo_cliente
    from tresk_fis.v_nota_entrada_icms v
   where v.id_item_nota in (select id_item_nota from bens)
),
primeiras as (
  select distinct on (cast(f.cod_part as text)) f.*
    from fontes f
   where f.cod_part is not null
   order by cast(f.cod_part as text), f.selecao, f.id_nota_fiscal, f.id_item_nota
)
select cast(d.cod_part as text) cod_part,
       d.id_entidade,
       substr(trim(d.nome), 1, 100) nome,
       lpad(cast(coalesce(p.codigo_bacen, 1058) as text), 5, '0') cod_pais,
       -- the text as stored of a legal person, and of anyone but a foreign participant whose
       -- field can take none of it: record 0150 writes a legal person's by the CNPJ rule, and the
       -- inconsistency report reads it
       case when tresk.tipo_participante(d.cpf_cnpj, d.tipo_entidade) = 'J'
                 or d.tipo_entidade is distinct from 'E' and tresk.cnpj_do_campo(d.cpf_cnpj, d.tipo_entidade) is null
            then translate(d.cpf_cnpj, '.-/', '')
            when d.selecao <> 3 then ' ' end cnpj,
       case when tresk.tipo_participante(d.cpf_cnpj, d.tipo_entidade) = 'F' then tresk.cnpj_do_campo(d.cpf_cnpj, d.tipo_entidade)
            when d.selecao <> 3 then ' ' end cpf,
       case when upper(trim(d.rg_inscricao)) = 'ISENTO' then case when d.selecao <> 3 then ' ' end
            when d.tipo_entidade = 'J' then translate(d.rg_inscricao, '.-/', '')
            when d.selecao <> 3 then ' ' end ie,
       case when d.tipo_entidade = 'E' then case when d.selecao <> 3 then ' ' end
            else lpad(cast(d.codigo_municipio as text), 7, '0') end cod_mun,
       ' ' suframa,
       trim(e.endereco) "END",
       substr(trim(e.numero), 1, 10) num,
       d.tipo_entidade tipo,
       ' ' compl,
       d.uf,
       d.origem,
       trim(e.bairro) bairro,
       cast(d.codigo_cliente as text) codigo_cliente,
       e.cep cep_dest,
       e.fone
  from primeiras d
  left join tresk_ven.entidade e on e.id_entidade = d.id_entidade
  left join tresk_fis.pais p on p.id_pais = e.id_pais
 order by cast(d.cod_part as text) collate "C"
