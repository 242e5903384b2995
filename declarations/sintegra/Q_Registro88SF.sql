-- Record 88-SF (Mato Grosso do Sul), the software house that made the generating program, as
-- the settings give it; always one line.
select '88' campo01, 'SF' campo02,
       rpad(coalesce(s.nome_software_house, ''), 35) campo03,
       lpad(coalesce(tresk.so_numero(s.cnpj_software_house), '0'), 14, '0') campo04,
       lpad(coalesce(tresk.so_numero(s.cpf_tecnico), '0'), 11, '0') campo05,
       lpad(coalesce(tresk.so_numero(s.fone_software_house), '0'), 11, '0') campo06,
       rpad(coalesce(s.e_mail_software_house, ''), 50) campo07,
       '1' campo08
  from (select 1) um
  left join tresk_fis.parametro_sintegra s on true
 limit 1
