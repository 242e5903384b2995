-- The complementary texts that records C110, C500 and D500 refer to, one per invoice.
with d as (
  select n.*, c.efd_registroc110 sw_c110, 0 sw_c114, c.efd_registroc500 sw_c500, c.efd_registrod500 sw_d500
    from tresk_nfe.nota_fiscal n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registro0450 = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and greatest(n.data_saida_entrada, n.data_emissao) between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  select n.*, c.efd_registroc110, c.efd_registroc114, c.efd_registroc500, c.efd_registrod500
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0450 = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
),
x as (
  select d.*,
         trim(substr(tresk.tira_acento(replace(replace(d.inf_complementares, chr(13), ''), chr(10), '')), 1, 247)) texto,
         case when d.situacao = 'C' then '02' when d.situacao = 'G' and d.emitente = 0 then '04'
              when d.finalidade_emissao = 2 then '06' else '00' end cod_sit
    from d
)
select distinct /*PRG# 8819*/ '0450' reg,
       trim(to_char(case when length(cast(x.id_nota_fiscal as text)) > 6
                         then cast(substr(cast(x.id_nota_fiscal as text), length(cast(x.id_nota_fiscal as text)) - 6 + 1, 6) as numeric)
                         else x.id_nota_fiscal end, '000000')) cod_inf,
       x.texto txt
  from x
 where nullif(x.texto, '') is not null
   and ((x.sw_c110 = 1 and (x.emitente = 1 or (x.tipo_documento = 1 and x.sw_c114 = 1))
         and x.cod_sit not in ('02', '03', '04', '05'))
        or (x.sw_c500 = 1 and x.valor_total > 0 and x.cod_sit not in ('02', '03'))
        or (x.sw_d500 = 1 and x.emitente = 1 and x.cod_sit not in ('02', '03')))
