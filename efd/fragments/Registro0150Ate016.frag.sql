-- Record 0150 of layouts 005 to 013 and 016: the participants.
select /*PRG# 8819*/ x.*
  from (select distinct '0150' reg, t.id_entidade_dest cod_part, t.nome_dest nome, t.codigo_pais_dest cod_pais,
               case when coalesce(t.tipo_dest, 'J') not in ('F', 'E')
                    then coalesce(tresk.cnpj_do_campo(t.cnpj_dest, 'J'), ' ') else t.cnpj_dest end cnpj, t.cpf_dest cpf, t.inscricao_estadual_dest ie, t.codigo_municipio_dest cod_mun,
               t.suframa_dest suframa, t.logradouro_dest "END", t.numero_dest num, ' ' compl, t.bairro_dest bairro,
               t.tipo_dest tipo, t.codigo_cliente
          from tresk_nfe.temp_inscricao_estadual_0150 t) x
 order by x.cod_part collate "C"
