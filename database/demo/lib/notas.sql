-- Pieces the demo's document builders share (session-local).

-- The product and material an item code names: 'M' and a number is a material without product,
-- any other code a product with its material.

create procedure pg_temp.produto_material(p_codigo text, inout p_prod tresk_ven.produto,
                                          inout p_mat tresk_mat.material)
  language plpgsql as $$
begin
  if p_codigo like 'M%' then
    select * into strict p_mat from tresk_mat.material where codigo_material = substr(p_codigo, 2)::numeric;
  else
    select * into strict p_prod from tresk_ven.produto where codigo_produto = p_codigo;
    select * into strict p_mat from tresk_mat.material where codigo_material = p_prod.codigo_material;
  end if;
end
$$;

-- The purchase note of an entry document, numbered by the document.
create procedure pg_temp.nota_entrada(n tresk_nfe.nota_fiscal)
  language sql as $$
insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
       sequencial_categoria_entrada, id_entidade, data_emissao, data_livro)
values (n.id_nota_fiscal, n.id_nota_fiscal, n.codigo_empresa, n.numero_documento, n.serie, n.categoria,
        n.id_entidade_dest, n.data_emissao, n.data_saida_entrada)
$$;
