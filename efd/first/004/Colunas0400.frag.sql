-- Layout 004: the CFOP of four digits, the name with its spaces cleaned
select /*PRG# 8819*/ '0400' reg,
       trim(to_char(trunc(c.cfop), '0000')) cod_nat,
       tresk.retira_espacos(o.nome) descr_nat
