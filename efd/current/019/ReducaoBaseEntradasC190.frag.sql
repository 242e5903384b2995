-- The reduced base of C190's entry groups: the stored reduction and the relief's share.
               -- empty when neither the reduction nor the relief has a value; either alone keeps its
               -- value (a sum without value would drop the other from the line)
               case when count(e.valor_reducao_base_calculo) > 0
                         or count(e.base_calculo_desoneracao_icms * e.aliquota_desoneracao_icms) > 0
                    then sum(coalesce(e.valor_reducao_base_calculo, 0))
                           + sum(coalesce(e.base_calculo_desoneracao_icms * e.aliquota_desoneracao_icms / 100, 0))
               end vl_red_bc,
