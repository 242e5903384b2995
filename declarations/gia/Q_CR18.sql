-- CR 18, free-trade-zone exits of one exit record 14 line (:cfop of record 10, :uf the state's
-- GIA code): the exempt exits to the free-trade-zone states, one line per document.
--#include GrupoDaEmpresa
select distinct '18' cr,
--#include NumeroDaNotaCR18
       to_char(v.data_emissao, 'YYYYMMDD') data,
       tresk_fis.gia_valor(v.valor_total) valor,
       tresk.cnpj_do_campo(v.cpf_cnpj, v.tipo_entidade) cnpj_dest,
       tresk_fis.gia_numero(ent.codigo_domicilio_tributario, 5) municipio_dest,
       '#FIM#' fim,
       v.id_nota_fiscal,
       cast(v.documento as numeric) numero,
       -- a CNPJ with letters or a text that is no CNPJ (or no CPF of a person) stops the run (the
       -- field is numeric)
       case when tresk.participante_recusado(v.cpf_cnpj, v.tipo_entidade, false)
            then case when tresk.cnpj_do_campo(v.cpf_cnpj, v.tipo_entidade) is null then 'I' else 'S' end
            else 'N' end cnpj_com_letras,
       ent.codigo_entidade, ent.nome nome_dest,
       tresk.cnpj_listado(v.cpf_cnpj) cnpj_normalizado
  from tresk_fis.v_nota_saida_icms v
  join tresk_mat.estado uf on uf.uf = v.uf
  left join tresk_ven.entidade ent on ent.id_entidade = v.id_entidade
 where v.codigo_empresa in (select codigo_empresa from grupo)
   and v.data_emissao between :data_inicial and :data_final
   and v.situacao_nfe not in ('C', 'G')
   and coalesce(v.isenta_valor_contabil, 0) <> 1
   and v.cfop > 6000 and v.cfop < 7000
   and left(v.cfop::text, 4) not in ('6107', '6108')
   and uf.codigo_uf_gia in (1, 3, 4, 23, 24)
   and uf.codigo_uf_gia = cast(:uf as numeric)
   and ent.codigo_domicilio_tributario in (1, 105, 107, 255, 307, 605, 615, 9841, 9843, 9847, 99998, 301, 99999)
   and v.valor_icms_isentas > 0
   and v.cfop = cast(:cfop as numeric)
 order by numero
