-- Record 0400 of layouts 005 to 013 and 016: the nature of the operations.
with cfops as (
  select v.cfop
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C400', 'C500', 'D500')
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
  union
  select v.cfop
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd in ('C100', 'C500', 'D100', 'D500')
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
)
select /*PRG# 8819*/ distinct '0400' "REG",
       to_char(trunc(cast(c.cfop as numeric)), 'FM0000') "COD_NAT",
       n.nome "DESCR_NAT"
  from cfops c
  join tresk_mat.natureza_operacao n on n.codigo_natureza_operacao = c.cfop
 order by 2
