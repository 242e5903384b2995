-- Indexes for reading one company's month out of the document views at the scale of a large
-- company (the EFD and the other monthly files). Safe to apply again.

set local role tresk;

-- The entry views filter on the later of the booking and issue dates as the views show it.
create index if not exists nota_fiscal_empresa_tipo_entrada
  on tresk_nfe.nota_fiscal (codigo_empresa, tipo_documento, (coalesce(data_saida_entrada, data_emissao)));
create index if not exists nota_fiscal_empresa_tipo_emissao
  on tresk_nfe.nota_fiscal (codigo_empresa, tipo_documento, data_emissao);

-- The history description is null for an item without history: no call for those rows.
alter function tresk_fis.descricao_historico_icms(numeric) strict;
