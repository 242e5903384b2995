-- A supplier of company 24 whose CNPJ has letters (IN RFB 2.229/2024): 12.ABC.345/01DE-35, its
-- check digits those of the numeric CNPJ with each character valued at its code minus 48. One
-- purchase from it in each of the periods 2419 (December 2026, layout 020) and 2420 (January
-- 2027, layout 021) of 225_empresa_leiautes_2026_2027.sql; the NF-e key (pg_temp.chave) carries
-- the CNPJ whole in positions 7 to 20, its check digit counted the same way.
-- Safe to apply again: nothing is inserted twice.

set local role tresk;

\ir lib/digitos.sql
\ir lib/documentos.sql

insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep,
                                endereco, numero, bairro, id_pais, simples_nacional, contribuinte_icms, e_mail)
values (213, 213, 'Cerealista Bolsão Sul-Mato-Grossense Ltda', 'J', '12.ABC.345/01DE-35', pg_temp.ie('MS', '28531746'),
        'MS', '79600000', 'Rua Paranaíba', '740', 'Centro', 1, 0, 1, 'cerealista@exemplo.com.br')
on conflict do nothing;

do $$
declare
  v record;
  v_n numeric;
begin
  for v in select * from (values (2419, date '2026-12-01'), (2420, date '2027-01-01')) x (id, d) loop
    continue when exists (select 1 from tresk_nfe.nota_fiscal where id_nota_fiscal = v.id * 1000 + 6);
    v_n := pg_temp.doc(v.id * 1000 + 6, 24, 0, 1, '55', '1', v.id * 10 + 6, v.d + 12, 1, 213, p_entrada => v.d + 13,
                       p_modalidade_frete => 1);
    perform pg_temp.item(v_n, '10030', 1102, 150, 5.40, 0, 17);
    perform pg_temp.fecha(v_n);
  end loop;
end
$$;
