-- Record 88-T of the GRF option (São Paulo), the transport of the purchase notes booked in the
-- period: carrier, modality and the plate (the note's when it names another vehicle than the
-- carrier's).
with
--#include GrupoDaEmpresa
, notas as (
  select n.*, f.cpf_cnpj fornecedor_cgc, f.uf fornecedor_uf, t.codigo_transportadora transportadora,
         t.cgc transportadora_cgc, t.uf transportadora_uf, t.inscricao_estadual transportadora_ie,
         nullif(replace(t.placa_veiculo, ' ', ''), '') transportadora_placa, nullif(btrim(t.uf_placa), '') transportadora_uf_placa,
         nullif(replace(n.placa_veiculo, ' ', ''), '') nota_placa, nullif(btrim(n.uf_placa), '') nota_uf_placa,
         coalesce(m.codigo_modalidade_transporte, 1) modal, coalesce(m.utiliza_placa, 0) utiliza_placa
--#include NotasDoRegistro88T
), linhas as (
  select rpad(coalesce(tresk.so_numero(n.fornecedor_cgc), ''), 14) cnpj_cpf,
         tresk_fis.sintegra_data(n.data_livro) data_recebimento,
         rpad(coalesce(n.fornecedor_uf, ''), 2) uf,
         case when n.especie = 'NFE' then '55' else '01' end modelo,
         rpad(coalesce(tresk.so_numero(n.serie), '1'), 3) serie,
         tresk_fis.sintegra_numero(n.nota_entrada::text) numero,
         case when n.tipo_frete = 'C' then '1' else '2' end cif_fob,
         case when n.transportadora is null then '0000000000000 '
              else lpad(coalesce(tresk.so_numero(n.transportadora_cgc), ''), 14, '0') end cnpjcpf_frete,
         rpad(coalesce(n.transportadora_uf, ''), 2) uf_frete,
         rpad(coalesce(tresk.so_numero(n.transportadora_ie), ''), 14) ie_frete,
         left(n.modal::text, 1) modal,
         case when n.utiliza_placa <> 1 then rpad(' ', 7)
              else rpad(coalesce(case when n.nota_placa is not null
                                           and n.nota_placa is distinct from n.transportadora_placa
                                      then n.nota_placa else n.transportadora_placa end, ''), 7) end placa_1,
         case when n.utiliza_placa <> 1 then '  '
              else rpad(coalesce(case when n.nota_uf_placa is not null
                                           and n.nota_uf_placa is distinct from n.transportadora_uf_placa
                                      then n.nota_uf_placa else n.transportadora_uf_placa end, ''), 2) end uf_1
    from notas n
)
select '88' tipo, 'T' subtipo, l.cnpj_cpf, l.data_recebimento, l.uf, l.modelo, l.serie, l.numero, 'P' emitente,
       l.cif_fob, l.cnpjcpf_frete, l.uf_frete, l.ie_frete, l.modal, l.placa_1, l.uf_1,
       rpad(' ', 7) placa_2, '  ' uf_2, rpad(' ', 7) placa_3, '  ' uf_3, rpad(' ', 28) brancos
  from linhas l
 order by l.cnpj_cpf, l.uf, l.modelo, l.serie, l.numero, 9
