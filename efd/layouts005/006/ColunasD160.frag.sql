-- Layout 006 writes the documents and registrations of any length.
-- Sender and recipient of the freights of an issued transport bill.
select distinct 'D160' reg,
       ' ' despacho,
       tresk.cnpj_do_campo(r.cpf_cnpj, r.tipo_entidade) cnpj_cpf_rem,
       case when r.tipo_entidade = 'J' and translate(r.rg_inscricao, '.-/ ', '') <> 'ISENTO'
            then translate(r.rg_inscricao, '.-/ ', '') else ' ' end ie_rem,
       lpad(cast(rc.codigo_municipio_ibge as text), 7, '0') cod_mun_orig,
       tresk.cnpj_do_campo(d.cpf_cnpj, d.tipo_entidade) cnpj_cpf_dest,
       case when d.tipo_entidade = 'J' and translate(d.rg_inscricao, '.-/ ', '') <> 'ISENTO'
            then translate(d.rg_inscricao, '.-/ ', '') else ' ' end ie_dest,
       lpad(cast(dc.codigo_municipio_ibge as text), 7, '0') cod_mun_dest
