select /*PRG# 8424*/ '0400' reg,
       case when cast(:cod_ver as text) = '002' then cast(c.cfop as text)
            else to_char(c.cfop, 'FM0000') end cod_nat,
       o.nome descr_nat
