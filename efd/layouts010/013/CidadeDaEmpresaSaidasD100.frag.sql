-- The city of the company's postcode; a document without one is left out.
    join tresk_fin.cep ce on ce.cep = v.cep_empresa
    join tresk_fin.cidade cc on cc.id_cidade = ce.codigo_cidade
