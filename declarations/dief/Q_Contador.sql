-- The accountant of the fiscal year of the period, from the group's head office configuration.
--#include GrupoDaEmpresa
select c.contador_nome, c.contador_cpf, c.contador_crc, c.contador_email, c.contador_fone, c.contador_uf
  from tresk_fis.configuracao_exercicio c
 where c.codigo_empresa in (select codigo_empresa from grupo)
   and c.codigo_empresa not in (select f.codigo_empresa_filial from tresk_fis.filial f)
   and extract(year from c.data_inicio) between extract(year from cast(:data_inicial as date))
                                            and extract(year from cast(:data_final as date))
 limit 1
