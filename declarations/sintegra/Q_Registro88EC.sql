-- Record 88-EC (Mato Grosso do Sul), the accountant: the exercise configurations, covering the
-- period's last day, of the company under which the period's company is registered as a branch
-- (of the company itself when it is nobody's branch), with the participant of the accountant's
-- name.
with declarante as (
  select f.codigo_empresa from tresk_fis.filial f where f.codigo_empresa_filial = cast(:codigo_empresa as numeric)
  union all
  select cast(:codigo_empresa as numeric)
   where not exists (select 1 from tresk_fis.filial f where f.codigo_empresa_filial = cast(:codigo_empresa as numeric))
), configuracoes as (
  select distinct x.id_configuracao_exercicio, x.contador_nome, x.contador_crc, en.id_entidade, en.cpf_cnpj, en.fone,
         en.e_mail
    from declarante d
    join tresk_fis.configuracao_exercicio x on x.codigo_empresa = d.codigo_empresa
    left join lateral (select e.* from tresk_ven.entidade e where e.nome = x.contador_nome
                        order by e.id_entidade limit 1) en on true
   where cast(:data_final as date) between x.data_inicio and x.data_final
)
select '88' campo01, 'EC' campo02,
       rpad(coalesce(c.contador_nome, ''), 39) campo03,
       lpad(coalesce(tresk.so_numero(c.cpf_cnpj), '0'), 11, '0') campo04,
       rpad(coalesce(c.contador_crc, ''), 10) campo05,
       lpad(coalesce(tresk.so_numero(c.fone), '0'), 11, '0') campo06,
       rpad(coalesce(c.e_mail, ''), 50) campo07,
       '1' campo08
  from configuracoes c
 order by c.id_configuracao_exercicio
