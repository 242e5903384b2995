-- Layout 016: the companies of the same CNPJ as the chosen one.
-- The participants of record 0150: those of the period's documents, of the entries behind the
-- CIAP assets of the period, the entities collected under key 13 and the issuers of E113. One row per participant
-- code.
with documentos as (
  select 1 selecao, v.id_nota_fiscal, v.id_item_nota, v.cod_part, v.id_entidade, v.tipo_entidade, v.uf, v.origem,
         v.nome, v.codigo_municipio, cast(cl.codigo_cliente as text) codigo_cliente, v.rg_inscricao, n.cnpj_cpf_dest,
         n.inscricao_estadual_dest, n.id_propriedade_rural
    from tresk_fis.v_nota_entrada_icms v
    join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = v.id_nota_fiscal
    left join tresk_fin.cliente cl on cl.id_entidade = v.id_entidade
   where v.codigo_empresa in (select tresk_fis.empresas_mesmo_cnpj(:codigo_empresa))
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C500', 'D100', 'D500')
     and v.cod_sit not in ('02', '03', '04', '05')
  union
  select 2, v.id_nota_fiscal, v.id_item_nota, v.cod_part, v.id_entidade, v.tipo_entidade, v.uf, v.origem,
         v.nome, v.codigo_municipio, cast(v.codigo_cliente as text), v.rg_inscricao, n.cnpj_cpf_dest,
         n.inscricao_estadual_dest, n.id_propriedade_rural
    from tresk_fis.v_nota_saida_icms v
    join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = v.id_nota_fiscal
   where v.codigo_empresa in (select tresk_fis.empresas_mesmo_cnpj(:codigo_empresa))
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C500', 'D100', 'D500')
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.modelo <> '65'
),
bens as (
  select v.id_nota_fiscal, v.id_item_nota, v.cod_part, v.id_entidade, v.tipo_entidade, v.uf, v.origem, v.nome,
         v.codigo_municipio, v.cpf_cnpj, v.rg_inscricao, cast(cl.codigo_cliente as text) codigo_cliente,
         v.id_propriedade_rural
    from tresk_fis.bem b
    join tresk_mat.item_entrada ie on ie.sequencial_item_entrada = b.sequencial_item_entrada
    join tresk_fis.v_nota_entrada_icms v on v.id_item_nota = ie.id_item_nota
    left join tresk_fin.cliente cl on cl.id_entidade = v.id_entidade
   where b.codigo_empresa in (select tresk_fis.empresas_mesmo_cnpj(:codigo_empresa))
     and (b.data_baixa is null or b.data_baixa between :data_inicial and :data_final)
     and exists (select 1
                   from tresk_fis.conta_corrente_ciap c
                  where c.id_bem = b.id_bem
                    and c.data_referencia between :data_inicial and :data_final)
),
participantes as (
  select d.selecao, d.id_nota_fiscal ordem, d.id_item_nota,
         cast(d.cod_part as text) cod_part,
         d.id_entidade,
         substr(trim(d.nome), 1, 100) nome,
         lpad(cast(coalesce(p.codigo_bacen, 1058) as text), 5, '0') cod_pais,
         -- entries: the document's own number decides between CNPJ and CPF
         case when d.selecao = 1 then case when length(x.digitos) = 14 then x.digitos else ' ' end
              when d.tipo_entidade = 'J' or length(x.digitos) = 14 then coalesce(x.digitos, ' ') else ' ' end cnpj,
         case when d.selecao = 1 then case when length(x.digitos) < 14 then x.digitos else ' ' end
              when d.tipo_entidade = 'F' and length(x.digitos) < 14 then x.digitos else ' ' end cpf,
         -- anyone but a legal person is registered as a rural producer: the farm that bears the
         -- farmer's own CNPJ, else the farm the document names
         case when upper(trim(d.rg_inscricao)) = 'ISENTO' then ' '
              when d.tipo_entidade = 'J' then coalesce(nullif(trim(translate(d.rg_inscricao, '.-/', '')), ''), ' ')
              when d.selecao = 1 then coalesce(nullif(translate(coalesce(pf.inscricao, pd.inscricao), '.-', ''), ''), ' ')
              else coalesce(nullif(coalesce(pf.inscricao, pi.inscricao), ''), ' ') end ie,
         case when d.tipo_entidade = 'E' then ' ' else coalesce(lpad(cast(d.codigo_municipio as text), 7, '0'), ' ') end cod_mun,
         ' ' suframa,
         coalesce(nullif(trim(e.endereco), ''), ' ') "END",
         coalesce(substr(nullif(trim(e.numero), ''), 1, 10), ' ') num,
         d.tipo_entidade tipo,
         ' ' compl,
         d.uf,
         d.origem,
         coalesce(nullif(trim(e.bairro), ''), ' ') bairro,
         d.codigo_cliente
    from documentos d
    left join tresk_ven.entidade e on e.id_entidade = d.id_entidade
    left join tresk_fis.pais p on p.id_pais = e.id_pais
   cross join lateral (select trim(translate(d.cnpj_cpf_dest, '.-/', '')) digitos) x
    left join lateral (select trim(r.inscricao_produtor) inscricao
                         from tresk_pec.pecuarista pc
                         join tresk_pec.propriedade_rural r
                           on r.id_entidade = pc.id_entidade and tresk.so_numero(r.cnpj) = tresk.so_numero(pc.cnpj)
                        where pc.id_entidade = d.id_entidade
                          and nullif(trim(pc.cnpj), '') is not null
                        order by r.id_propriedade_rural
                        limit 1) pf on true
    left join lateral (select trim(r.inscricao_produtor) inscricao
                         from tresk_pec.propriedade_rural r
                        where r.id_propriedade_rural = d.id_propriedade_rural) pd on true
    left join lateral (select trim(r.inscricao_produtor) inscricao
                         from tresk_pec.propriedade_rural r
                        where r.id_entidade = d.id_entidade
                          and r.inscricao_produtor = d.inscricao_estadual_dest
                        order by r.id_propriedade_rural
                        limit 1) pi on true
   where d.cod_part is not null
  union all
  -- the assets' entries, in the form of the oldest layout, empty where the others are blank
  select 3, b.id_nota_fiscal, b.id_item_nota, cast(b.cod_part as text), b.id_entidade, substr(trim(b.nome), 1, 100),
         lpad(cast(coalesce(p.codigo_bacen, 1058) as text), 5, '0'),
         case when b.tipo_entidade = 'J' then trim(translate(b.cpf_cnpj, '.-/', '')) end,
         case when b.tipo_entidade = 'F' then trim(translate(b.cpf_cnpj, '.-/', '')) end,
         case when upper(trim(b.rg_inscricao)) = 'ISENTO' then null
              when b.tipo_entidade = 'J' then trim(translate(b.rg_inscricao, '.-/', ''))
              else (select nullif(trim(r.inscricao_produtor), '')
                      from tresk_pec.propriedade_rural r
                     where r.id_propriedade_rural = b.id_propriedade_rural) end,
         case when b.tipo_entidade <> 'E' then lpad(cast(b.codigo_municipio as text), 7, '0') end,
         ' ', coalesce(nullif(trim(e.endereco), ''), ' '), coalesce(substr(nullif(trim(e.numero), ''), 1, 10), ' '),
         b.tipo_entidade, ' ', b.uf, b.origem, coalesce(nullif(trim(e.bairro), ''), ' '), b.codigo_cliente
    from bens b
    left join tresk_ven.entidade e on e.id_entidade = b.id_entidade
    left join tresk_fis.pais p on p.id_pais = e.id_pais
   where b.cod_part is not null
  union all
  -- entities collected under key 13
  select 4, e.id_entidade, 0, tresk.so_numero(cast(e.id_entidade as text)), e.id_entidade, substr(trim(e.nome), 1, 100),
         lpad(cast(coalesce(p.codigo_bacen, 1058) as text), 5, '0'),
         case when e.tipo_entidade = 'J' then coalesce(nullif(trim(translate(e.cpf_cnpj, '.-/', '')), ''), ' ') else ' ' end,
         case when e.tipo_entidade = 'F' then coalesce(nullif(trim(translate(e.cpf_cnpj, '.-/', '')), ''), ' ') else ' ' end,
         case when upper(trim(e.rg_inscricao)) = 'ISENTO' then ' '
              when e.tipo_entidade = 'J' then coalesce(nullif(trim(translate(e.rg_inscricao, '.-/', '')), ''), ' ')
              else ' ' end,
         case when e.tipo_entidade = 'E' then ' ' else coalesce(lpad(cast(c.codigo_municipio_ibge as text), 7, '0'), ' ') end,
         ' ', coalesce(nullif(trim(e.endereco), ''), ' '), coalesce(substr(nullif(trim(e.numero), ''), 1, 10), ' '),
         e.tipo_entidade, ' ', e.uf, 'FE', coalesce(nullif(trim(e.bairro), ''), ' '), cast(cl.codigo_cliente as text)
    from tresk_ven.entidade e
    left join tresk_fis.pais p on p.id_pais = e.id_pais
    left join tresk_fin.cep ce on ce.cep = e.cep
    left join tresk_fin.cidade c on c.id_cidade = ce.codigo_cidade
    left join tresk_fin.cliente cl on cl.id_entidade = e.id_entidade
   where e.id_entidade in (select k.numero from tresk.clausula_in k where k.chave = 13)
      -- the issuers that record E113 names
      or e.id_entidade in (select d.id_entidade_emitente
                             from tresk_fis.historico_icms_doc d
                             join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms_item = d.id_apuracao_icms_item
                             join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
                             left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = d.modelo
                            where i.id_apuracao_icms = :id_apuracao_icms
                              and coalesce(i.origem, 'M') <> 'U'
                              and h.efd_gia = 1
                              and coalesce(m.codigo, ' ') not in ('63', '65'))
)
select /*PRG# 8819*/ '0150' reg, x.cod_part, x.id_entidade, x.nome, x.cod_pais, x.cnpj, x.cpf, x.ie, x.cod_mun, x.suframa,
       x."END", x.num, x.tipo, x.compl, x.uf, x.origem, x.bairro, x.codigo_cliente
  from (select u.*, row_number() over (partition by u.cod_part order by u.selecao, u.ordem, u.id_item_nota) primeira
          from participantes u) x
 where x.primeira = 1
 order by x.cod_part collate "C"
