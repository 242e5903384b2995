       -- the situation the period's EFD file declares in C100
       pkg_apuracao_icms.situacao_c100(
         v.cod_sit, v.finalidade_emissao = 5 and v.registro_efd = 'C100',
         (select pkg_apuracao_icms.buscaversaoefdfiscal(cast(:DataInicial as date)))) as cod_sit,
