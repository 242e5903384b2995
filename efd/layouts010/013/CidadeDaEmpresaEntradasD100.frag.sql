-- The city of the company's postcode; a document without one is left out.
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
    join tresk_fin.cep ce on ce.cep = e.cep
    join tresk_fin.cidade cc on cc.id_cidade = ce.codigo_cidade
