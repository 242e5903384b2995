-- Record 0450 of layouts 005 to 013 and 016: the complementary texts. The layouts differ in the
-- documents' records and in whether the consumer invoices (model 65) count.
with observacoes as (
  select v.id_nota_fiscal, v.observacoes
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and v.data_saida_entrada between :data_inicial and :data_final
--#include Registros0450
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.observacoes is not null
  union
  select v.id_nota_fiscal, v.observacoes
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and v.data_emissao between :data_inicial and :data_final
--#include Registros0450
     and v.cod_sit not in ('02', '03', '04', '05')
--#include SemConsumidor0450
     and v.observacoes is not null
)
select /*PRG# 8819*/ '0450' "REG",
       lpad(right(cast(o.id_nota_fiscal as text), 6), 6, '0') "COD_INF",
       substr(trim(o.observacoes), 1, 247) "TXT"
  from observacoes o
