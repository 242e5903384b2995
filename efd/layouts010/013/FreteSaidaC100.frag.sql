                            else cast(s.modalidade_frete as text) end,
