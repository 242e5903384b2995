-- Sender and recipient of the freights of an issued transport bill.
select distinct 'D160' reg,
       ' ' despacho,
       substr(translate(r.cpf_cnpj, '.-/ ', ''), 1, 14) cnpj_cpf_rem,
       case when r.tipo_entidade = 'J' and translate(r.rg_inscricao, '.-/ ', '') <> 'ISENTO'
            then substr(translate(r.rg_inscricao, '.-/ ', ''), 1, 14) else ' ' end ie_rem,
       lpad(cast(rc.codigo_municipio_ibge as text), 7, '0') cod_mun_orig,
       substr(translate(d.cpf_cnpj, '.-/ ', ''), 1, 14) cnpj_cpf_dest,
       case when d.tipo_entidade = 'J' and translate(d.rg_inscricao, '.-/ ', '') <> 'ISENTO'
            then substr(translate(d.rg_inscricao, '.-/ ', ''), 1, 14) else ' ' end ie_dest,
       lpad(cast(dc.codigo_municipio_ibge as text), 7, '0') cod_mun_dest
  from tresk_fis.v_nota_saida_icms v
  join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete = v.sequencial_nota
  join tresk_ven.entidade r on r.id_entidade = f.id_entidade_remetente
  left join tresk_fin.cep rp on rp.cep = r.cep
  left join tresk_fin.cidade rc on rc.id_cidade = rp.codigo_cidade
  join tresk_ven.entidade d on d.id_entidade = f.id_entidade_destinatario
  left join tresk_fin.cep dp on dp.cep = d.cep
  left join tresk_fin.cidade dc on dc.id_cidade = dp.codigo_cidade
 where v.id_nota_fiscal = :id_nota_fiscal
   and coalesce(v.situacao_nfe, ' ') not in ('C', 'G')
 order by 3, 6
