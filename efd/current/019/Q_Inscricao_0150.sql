-- The participants of the file, for the registration check and the table of record 0150:
-- those of the period's documents, of the entries behind the CIAP assets of the period, the
-- entities (and from 016 on the bank agencies) collected under key 13. One row per participant code, the first
-- in the order of the selections (documents by id). A document without participant has no
-- code to list.
with grupo as (
--#include EmpresasDoGrupo
),
bens as (
  select b.sequencial_item_entrada
    from tresk_fis.bem b
   where b.codigo_empresa in (select codigo_empresa from grupo)
     and (b.data_baixa is null or b.data_baixa >= :data_inicial)
     and exists (select 1
                   from tresk_fis.conta_corrente_ciap c
                  where c.id_bem = b.id_bem
                    and c.data_referencia between :data_inicial and :data_final)
),
--#include Documentos0150
  union all
  select 3, v.id_nota_fiscal, v.id_item_nota, v.cod_part, v.id_entidade, v.tipo_entidade, v.uf, v.origem,
         v.nome, v.codigo_municipio, v.codigo_cliente, v.rg_inscricao, n.cnpj_cpf_dest, n.inscricao_estadual_dest,
         n.id_propriedade_rural
    from tresk_fis.v_nota_entrada_icms v
    join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = v.id_nota_fiscal
   where v.sequencial_item_entrada in (select sequencial_item_entrada from bens)
),
-- Only the first row of a participant can be kept below, so the others are left out before
-- their columns are worked out.
documentos as (
  select distinct on (cast(t.cod_part as text)) t.*
    from documentos_todos t
   where t.cod_part is not null
   order by cast(t.cod_part as text), t.selecao, t.id_nota_fiscal, t.id_item_nota
),
participantes as (
  select d.selecao,
         d.id_nota_fiscal ordem,
         d.id_item_nota,
         cast(d.cod_part as text) cod_part,
         d.id_entidade,
         substr(trim(d.nome), 1, 100) nome,
         lpad(cast(coalesce(p.codigo_bacen, 1058) as text), 5, '0') cod_pais,
--#include DocumentoEInscricao0150
         case when d.tipo_entidade = 'E' then ' '
              else coalesce(lpad(cast(d.codigo_municipio as text), 7, '0'), ' ')
         end cod_mun,
         ' ' suframa,
         coalesce(nullif(trim(e.endereco), ''), ' ') "END",
         coalesce(substr(nullif(e.numero, ''), 1, 10), ' ') num,
         d.tipo_entidade tipo,
         ' ' compl,
         d.uf,
         d.origem,
         coalesce(nullif(e.bairro, ''), ' ') bairro,
         cast(d.codigo_cliente as text) codigo_cliente
    from documentos d
    left join tresk_ven.entidade e on e.id_entidade = d.id_entidade
    left join tresk_fis.pais p on p.id_pais = e.id_pais
   cross join lateral (select tresk.cnpj_do_campo(d.cnpj_cpf_dest, d.tipo_entidade) digitos,
                              tresk.tipo_participante(d.cnpj_cpf_dest, d.tipo_entidade) tipo) x
   where d.cod_part is not null
  union all
  -- entities of key 13
  select 4,
         e.id_entidade,
         0,
         tresk.so_numero(e.id_entidade),
         e.id_entidade,
         substr(trim(e.nome), 1, 100),
         lpad(cast(coalesce(p.codigo_bacen, 1058) as text), 5, '0'),
         case when e.tipo_entidade = 'J' then tresk.cnpj_do_campo(e.cpf_cnpj, 'J') end,
         case when e.tipo_entidade = 'F' then tresk.cnpj_do_campo(e.cpf_cnpj, 'F') end,
         case when upper(trim(e.rg_inscricao)) = 'ISENTO' then ' '
              when e.tipo_entidade = 'J' then coalesce(tresk.so_numero(e.rg_inscricao), ' ')
              else ' '
         end,
         case when e.tipo_entidade = 'E' then ' '
              else coalesce(lpad(cast(c.codigo_municipio_ibge as text), 7, '0'), ' ')
         end,
         ' ',
         coalesce(nullif(trim(e.endereco), ''), ' '),
         coalesce(substr(nullif(e.numero, ''), 1, 10), ' '),
         e.tipo_entidade,
         ' ',
         e.uf,
         'FE',
         coalesce(nullif(e.bairro, ''), ' '),
         cast(cl.codigo_cliente as text)
    from tresk_ven.entidade e
    left join tresk_fis.pais p on p.id_pais = e.id_pais
    left join tresk_fin.cep ce on ce.cep = e.cep
    left join tresk_fin.cidade c on c.id_cidade = ce.codigo_cidade
    left join tresk_fin.cliente cl on cl.id_entidade = e.id_entidade
   where e.id_entidade in (select k.numero from tresk.clausula_in k where k.chave = 13)
--#include Agencias0150
)
select x.cod_part, x.id_entidade, x.nome, x.cod_pais, x.cnpj, x.cpf, x.ie, x.cod_mun, x.suframa, x."END", x.num,
       x.tipo, x.compl, x.uf, x.origem, x.bairro, x.codigo_cliente
  from (select u.*,
               row_number() over (partition by u.cod_part order by u.selecao, u.ordem, u.id_item_nota) primeira
          from participantes u) x
 where x.primeira = 1
 order by cast(x.cod_part as numeric)
