-- Demo periods of the companies of Santa Catarina (21, DIME), Bahia (22, DMA) and Mato Grosso
-- (23, GIA XML of Mato Grosso), November 2025, whose documents 030_documentos.sql generates:
-- purchases in the state and from others, drinks bought under ICMS ST, use and consumption from
-- the South, freight and electricity, sales in the state and to others, a sale with DIFAL to a
-- consumer in Rio de Janeiro and NFC-e at the counter.
--
--   2101  company 21, Joinville/SC
--   2201  company 22, Salvador/BA
--   2301  company 23, Cuiabá/MT
--
-- Each period carries the payment data of its own ICMS (obligation 000, the state's revenue code,
-- due date in December) and the answers of the DIEF window, so that every declaration tab can
-- write its file; the fiscal-year configurations name the accountant that DIME record 20, the DMA
-- and the GIA of Mato Grosso read. 900_apuracao_fechamento.sql computes and closes the periods.
-- Safe to apply again: rows already there are left as they are.

insert into tresk_fis.parametro_livros (id_parametro_livro, codigo_empresa, codigo_receita_difal,
                                        id_tabela_obrigacao_difal)
values (21, 21, '1627', 3), (22, 22, '0791', 3), (23, 23, '1112', 3)
on conflict do nothing;

insert into tresk_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio, data_final,
       contador_nome, contador_cpf, contador_crc, end_escritorio_contabil, num_escritorio_contabil,
       bairro_escritorio_contabil, fone_escritorio_contabil, cep_escritorio_contabil)
values
  (2101, 21, date '2025-01-01', date '2025-12-31', 'RAFAEL KOEHLER WEISS', '52998224725', '1SC031457/O-2',
   'RUA DO PRINCIPE', '330', 'CENTRO', '4734224100', '89201000'),
  (2201, 22, date '2025-01-01', date '2025-12-31', 'MARIA DAS GRACAS SANTOS', '11144477735', '1BA012345/O-6',
   'AVENIDA TANCREDO NEVES', '1632', 'CAMINHO DAS ARVORES', '7133415500', '41820000'),
  (2301, 23, date '2025-01-01', date '2025-12-31', 'PAULO ROBERTO ARRUDA', '39053344705', '1MT012345/O-1',
   'AVENIDA GETULIO VARGAS', '540', 'CENTRO', '6533224400', '78005000')
on conflict do nothing;

-- What the GIA of Mato Grosso reads of the company: the contributor type, the regular books
-- and their registration dates, its CNAE and the version of the state's program; Cuiabá's
-- municipal code of that GIA. The goods families 1 and 2 are goods of its stock block.
update tresk_fis.empresa
   set tipo_contribuinte = '1', escrita_contabil_regular = 'S', data_jucemat = date '2012-03-14',
       data_sefaz = date '2012-04-02', cnae = '46.39-7-01', versao_front_end = '2.1'
 where codigo_empresa = 23 and tipo_contribuinte is null;
update tresk_fin.cidade set codigo_gia = 90 where id_cidade = 17 and codigo_gia is null;
insert into tresk_fis.classificacao_material_gia (id_classificacao_material_gia, codigo_empresa, codigo_familia, tipo)
select 2300 + f.codigo_familia, 23, f.codigo_familia, 'ME'
  from tresk_mat.familia f
 where f.codigo_familia in (1, 2)
on conflict do nothing;

\ir lib/apuracao.sql

-- The DIEF data go onto the new periods only.
do $$
declare
  p record;
begin
  for p in select v.*, c.contador_nome, c.contador_cpf, c.contador_crc, c.fone_escritorio_contabil
             from (values (2101, 21, 'SC', '1490', date '2025-12-10', 'catarinense.com.br', 256),
                          (2201, 22, 'BA', '0759', date '2025-12-09', 'reconcavoalimentos.com.br', 257),
                          (2301, 23, 'MT', '1112', date '2025-12-10', 'cuiabanaatacadista.com.br', 258))
                    as v (id, empresa, uf, receita, vencimento, dominio, devolucao)
             join tresk_fis.configuracao_exercicio c on c.id_configuracao_exercicio = v.id
            where not exists (select 1 from tresk_fis.apuracao_icms a where a.id_apuracao_icms = v.id) loop
    call pg_temp.periodo(p.id, p.empresa, date '2025-11-01', p.contador_nome, p.contador_cpf, p.contador_crc,
                         2, 0, 0, p.devolucao, p.receita, p.vencimento);
    update tresk_fis.apuracao_icms
       set tipo_declaracao_dief = '01', tipo_tributacao_imposto_dief = 3, forma_tributacao_imposto_dief = 2,
           tipo_contribuinte_dief = 0, troca_municipio_dief = 0, nome_contador_dief = p.contador_nome,
           cpf_contador_dief = p.contador_cpf, crc_contador_dief = p.contador_crc,
           email_contador_dief = 'contador@' || p.dominio, telefone_contador_dief = p.fone_escritorio_contabil,
           uf_contador_dief = p.uf
     where id_apuracao_icms = p.id;
  end loop;
end
$$;
