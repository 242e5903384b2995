-- The exits' ICMS relief, where the company books C197.
          join tresk_fis.empresa emp on emp.codigo_empresa = s.codigo_empresa
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and s.aliquota_desoneracao_icms > 0
           and s.valor_desoneracao_icms > 0
           and emp.gerar_registro_c197 = 1
