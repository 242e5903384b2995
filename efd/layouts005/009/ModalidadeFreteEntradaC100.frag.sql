                       e.modalidade_frete,
