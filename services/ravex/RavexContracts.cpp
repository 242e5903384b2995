// Contract tables of the fleet-tracking and delivery binding: message classes with their
// members, the three interfaces with their operations, and the registration order.
#include "services/ravex/RavexBinding.h"

// clang-format off
namespace fiscal::services::ravex {
using soap::Kind; using soap::TypeKind; using soap::TypeInfo; using soap::MemberInfo;

extern TypeInfo t_sgrRetornaReservasClienteResult2;
extern TypeInfo t_ReturnDataset;
extern TypeInfo t_ReturnDataset2;
extern TypeInfo t_sgrRetornaReservasCliente;
extern TypeInfo t_sgrAdicionarProgramacaoResult;
extern TypeInfo t_Retorno2;
extern TypeInfo t_Table1;
extern TypeInfo t_sgrCancelaProgramacaoResult2;
extern TypeInfo t_sgrEditarProgramacaoResult;
extern TypeInfo t_programacao;
extern TypeInfo t_DestinatarioProgramacao;
extern TypeInfo t_Viagem;
extern TypeInfo t_Anomalia;
extern TypeInfo t_CoordenadaRoteiro;
extern TypeInfo t_Indicadores;
extern TypeInfo t_RoteiroViagem;
extern TypeInfo t_ViagemPlanejada;
extern TypeInfo t_EntregaPlanejada;
extern TypeInfo t_StatusVeiculo2;
extern TypeInfo t_ItemAnomalia;
extern TypeInfo t_NotaEntregue;
extern TypeInfo t_Pessoa;
extern TypeInfo t_Motorista;
extern TypeInfo t_Item;
extern TypeInfo t_Entrega;
extern TypeInfo t_NotaFiscal;
extern TypeInfo t_RetornoDevolucao;
extern TypeInfo t_ItemDevolucao;
extern TypeInfo t_Cliente;
extern TypeInfo t_Transportadora;
extern TypeInfo t_Produto;
extern TypeInfo t_sgrRetornaReservasClienteResult;
extern TypeInfo t_Retorno;
extern TypeInfo t_sgrCancelaProgramacaoResult;
extern TypeInfo t_StatusVeiculo;
extern TypeInfo t_ArrayOfEntrega;
extern TypeInfo t_ArrayOfTable1;
extern TypeInfo t_ArrayOfDestinatarioProgramacao;
extern TypeInfo t_ArrayOfAnomalia2;
extern TypeInfo t_ArrayOfAnomalia;
extern TypeInfo t_ArrayOfItemAnomalia;
extern TypeInfo t_ArrayOfCoordenadaRoteiro;
extern TypeInfo t_ArrayOfEntregaPlanejada;
extern TypeInfo t_ArrayOfNotaEntregue2;
extern TypeInfo t_ArrayOfNotaEntregue;
extern TypeInfo t_ArrayOfIndicadores;
extern TypeInfo t_ArrayOfNotaFiscal;
extern TypeInfo t_ArrayOfItem;
extern TypeInfo t_ArrayOfItemDevolucao;
extern TypeInfo t_ArrayOfRetornoDevolucao2;
extern TypeInfo t_ArrayOfRetornoDevolucao;
TypeInfo t_ArrayOfEntrega{TypeKind::Array, "ArrayOfEntrega", nullptr, {}, {}, Kind::Object, &t_Entrega};
TypeInfo t_ArrayOfTable1{TypeKind::Array, "ArrayOfTable1", nullptr, {}, {}, Kind::Object, &t_Table1};
TypeInfo t_ArrayOfDestinatarioProgramacao{TypeKind::Array, "ArrayOfDestinatarioProgramacao", nullptr, {}, {}, Kind::Object, &t_DestinatarioProgramacao};
TypeInfo t_ArrayOfAnomalia2{TypeKind::Array, "ArrayOfAnomalia2", nullptr, {}, {}, Kind::Object, &t_Anomalia};
TypeInfo t_ArrayOfAnomalia{TypeKind::Array, "ArrayOfAnomalia", nullptr, {}, {}, Kind::Object, &t_Anomalia};
TypeInfo t_ArrayOfItemAnomalia{TypeKind::Array, "ArrayOfItemAnomalia", nullptr, {}, {}, Kind::Object, &t_ItemAnomalia};
TypeInfo t_ArrayOfCoordenadaRoteiro{TypeKind::Array, "ArrayOfCoordenadaRoteiro", nullptr, {}, {}, Kind::Object, &t_CoordenadaRoteiro};
TypeInfo t_ArrayOfEntregaPlanejada{TypeKind::Array, "ArrayOfEntregaPlanejada", nullptr, {}, {}, Kind::Object, &t_EntregaPlanejada};
TypeInfo t_ArrayOfNotaEntregue2{TypeKind::Array, "ArrayOfNotaEntregue2", nullptr, {}, {}, Kind::Object, &t_NotaEntregue};
TypeInfo t_ArrayOfNotaEntregue{TypeKind::Array, "ArrayOfNotaEntregue", nullptr, {}, {}, Kind::Object, &t_NotaEntregue};
TypeInfo t_ArrayOfIndicadores{TypeKind::Array, "ArrayOfIndicadores", nullptr, {}, {}, Kind::Object, &t_Indicadores};
TypeInfo t_ArrayOfNotaFiscal{TypeKind::Array, "ArrayOfNotaFiscal", nullptr, {}, {}, Kind::Object, &t_NotaFiscal};
TypeInfo t_ArrayOfItem{TypeKind::Array, "ArrayOfItem", nullptr, {}, {}, Kind::Object, &t_Item};
TypeInfo t_ArrayOfItemDevolucao{TypeKind::Array, "ArrayOfItemDevolucao", nullptr, {}, {}, Kind::Object, &t_ItemDevolucao};
TypeInfo t_ArrayOfRetornoDevolucao2{TypeKind::Array, "ArrayOfRetornoDevolucao2", nullptr, {}, {}, Kind::Object, &t_RetornoDevolucao};
TypeInfo t_ArrayOfRetornoDevolucao{TypeKind::Array, "ArrayOfRetornoDevolucao", nullptr, {}, {}, Kind::Object, &t_RetornoDevolucao};
static const MemberInfo m_sgrRetornaReservasClienteResult2[] = {
    {"sgrRetornaReservasCliente", Kind::Object, soap::Optional, &t_sgrRetornaReservasCliente},
};
TypeInfo t_sgrRetornaReservasClienteResult2{TypeKind::Class, "sgrRetornaReservasClienteResult2", nullptr, m_sgrRetornaReservasClienteResult2};
static const MemberInfo m_ReturnDataset[] = {
    {"schema", Kind::Xml, soap::Ref},
};
TypeInfo t_ReturnDataset{TypeKind::Class, "ReturnDataset", nullptr, m_ReturnDataset};
static const MemberInfo m_ReturnDataset2[] = {
    {"schema", Kind::Xml, soap::Ref},
};
TypeInfo t_ReturnDataset2{TypeKind::Class, "ReturnDataset2", nullptr, m_ReturnDataset2};
static const MemberInfo m_sgrRetornaReservasCliente[] = {
    {"Table", Kind::Array, soap::Optional, &t_ArrayOfTable1},
};
TypeInfo t_sgrRetornaReservasCliente{TypeKind::Class, "sgrRetornaReservasCliente", nullptr, m_sgrRetornaReservasCliente};
static const MemberInfo m_sgrAdicionarProgramacaoResult[] = {
    {"ReturnID", Kind::Int, soap::NoFlags},
    {"ReturnDescription", Kind::Text, soap::Optional},
    {"ReturnDataset", Kind::Object, soap::Optional, &t_ReturnDataset},
};
TypeInfo t_sgrAdicionarProgramacaoResult{TypeKind::Class, "sgrAdicionarProgramacaoResult", nullptr, m_sgrAdicionarProgramacaoResult};
static const MemberInfo m_Retorno2[] = {
    {"Id", Kind::Int, soap::NoFlags},
    {"Mensagem", Kind::Text, soap::Optional},
    {"Identificador", Kind::Text, soap::Optional},
};
TypeInfo t_Retorno2{TypeKind::Class, "Retorno2", nullptr, m_Retorno2};
static const MemberInfo m_Table1[] = {
    {"CDMONIT", Kind::Text, soap::Optional},
    {"CDPROGRAMACAO", Kind::Text, soap::Optional},
    {"NRPLACA", Kind::Text, soap::Optional},
    {"CARRETA1", Kind::Text, soap::Optional},
    {"NRCPFMOT", Kind::Text, soap::Optional},
    {"DSMOT", Kind::Text, soap::Optional},
    {"FLSITUACAO", Kind::Text, soap::Optional},
    {"DSFLSITUACAO", Kind::Text, soap::Optional},
    {"CDCIDORIG", Kind::Text, soap::Optional},
    {"DSNOMECIDORIG", Kind::Text, soap::Optional},
    {"CDCIDDEST", Kind::Text, soap::Optional},
    {"DSNOMECIDDEST", Kind::Text, soap::Optional},
    {"NRCONTROLEPROGRAMACAO1", Kind::Text, soap::Optional},
    {"NRCONTROLEPROGRAMACAO2", Kind::Text, soap::Optional},
    {"NRCONTROLEPROGRAMACAO3", Kind::Text, soap::Optional},
    {"NRCONTROLEPROGRAMACAO4", Kind::Text, soap::Optional},
    {"NRCONTROLEPROGRAMACAO6", Kind::Text, soap::Optional},
    {"DTINCL", Kind::DateTime, soap::NoFlags},
    {"CARACTERISTICAVEICULO", Kind::Text, soap::Optional},
    {"DSNOMEDESTINATARIO", Kind::Text, soap::Optional},
    {"DTPREVORIG", Kind::DateTime, soap::NoFlags},
    {"DTPREVCHEGADA", Kind::DateTime, soap::NoFlags},
    {"DTULTPOS", Kind::DateTime, soap::NoFlags},
    {"PROGRAMADORINCLUSAO", Kind::Text, soap::Optional},
};
TypeInfo t_Table1{TypeKind::Class, "Table1", nullptr, m_Table1};
static const MemberInfo m_sgrCancelaProgramacaoResult2[] = {
    {"Codigo", Kind::Int, soap::NoFlags},
    {"Mensagem", Kind::Text, soap::Optional},
};
TypeInfo t_sgrCancelaProgramacaoResult2{TypeKind::Class, "sgrCancelaProgramacaoResult2", nullptr, m_sgrCancelaProgramacaoResult2};
static const MemberInfo m_sgrEditarProgramacaoResult[] = {
    {"ReturnID", Kind::Int, soap::NoFlags},
    {"ReturnDescription", Kind::Text, soap::Optional},
    {"ReturnDataset", Kind::Object, soap::Optional, &t_ReturnDataset2},
};
TypeInfo t_sgrEditarProgramacaoResult{TypeKind::Class, "sgrEditarProgramacaoResult", nullptr, m_sgrEditarProgramacaoResult};
static const MemberInfo m_programacao[] = {
    {"nrProgramacao", Kind::Text, soap::Optional},
    {"cdProduto", Kind::Text, soap::Optional},
    {"vlPeso", Kind::Decimal, soap::Nillable},
    {"cdTipoCarga", Kind::Text, soap::Optional},
    {"nrCGCCPFLocalCarregamento", Kind::Text, soap::Optional},
    {"dtPrevIniCarreg", Kind::DateTime, soap::NoFlags},
    {"dtPrevFimCarreg", Kind::DateTime, soap::NoFlags},
    {"dtConfirmacao", Kind::DateTime, soap::NoFlags},
    {"destinatarios", Kind::Array, soap::Optional, &t_ArrayOfDestinatarioProgramacao},
};
TypeInfo t_programacao{TypeKind::Class, "programacao", nullptr, m_programacao};
static const MemberInfo m_DestinatarioProgramacao[] = {
    {"nrCGCCPFLocalDescarga", Kind::Text, soap::Optional},
    {"dsCliDestino", Kind::Text, soap::Optional},
    {"cdCidDestino", Kind::Text, soap::Optional},
    {"dtPrevChegada", Kind::DateTime, soap::NoFlags},
    {"cdProdutoDestinatario", Kind::Text, soap::Optional},
    {"vlProdutoDestinatario", Kind::Decimal, soap::Nillable},
    {"nrControleProgramacao1", Kind::Text, soap::Optional},
    {"Observacao", Kind::Text, soap::Optional},
    {"flTrocaNota", Kind::Text, soap::Optional},
};
TypeInfo t_DestinatarioProgramacao{TypeKind::Class, "DestinatarioProgramacao", nullptr, m_DestinatarioProgramacao};
static const MemberInfo m_Viagem[] = {
    {"Identificador", Kind::Text, soap::Optional},
    {"EstimativaInicio", Kind::DateTime, soap::NoFlags},
    {"EstimativaFim", Kind::DateTime, soap::NoFlags},
    {"IdCliente", Kind::Int, soap::Nillable},
    {"IdEmbarcador", Kind::Int, soap::Nillable},
    {"IdUnidade", Kind::Int, soap::Nillable},
    {"CNPJUnidade", Kind::Text, soap::Optional},
    {"IdCooperativa", Kind::Int, soap::Nillable},
    {"IdTransportadora", Kind::Int, soap::Nillable},
    {"CodigoOrigem", Kind::Text, soap::Optional},
    {"Origem", Kind::Text, soap::Optional},
    {"CodigoDestino", Kind::Text, soap::Optional},
    {"Destino", Kind::Text, soap::Optional},
    {"TemperaturaMinima", Kind::Int, soap::Nillable},
    {"TemperaturaMaxima", Kind::Int, soap::Nillable},
    {"Produto", Kind::Text, soap::Optional},
    {"Observacoes", Kind::Text, soap::Optional},
    {"Motorista", Kind::Text, soap::Optional},
    {"Placa", Kind::Text, soap::Optional},
    {"FoneMotorista", Kind::Text, soap::Optional},
    {"Tipo", Kind::Text, soap::Optional},
    {"Peso", Kind::Decimal, soap::Nillable},
    {"Valor", Kind::Decimal, soap::Nillable},
    {"Cubagem", Kind::Decimal, soap::Nillable},
    {"ViagemPrioritaria", Kind::Int, soap::NoFlags},
    {"Entregas", Kind::Array, soap::Optional, &t_ArrayOfEntrega},
    {"NumeroOrdemCarregamento", Kind::Text, soap::Optional},
    {"QtdCaixas", Kind::Int, soap::NoFlags},
    {"PossuiOrdemEspecial", Kind::Boolean, soap::NoFlags},
    {"InicioCarregamento", Kind::DateTime, soap::Nillable},
    {"FimCarregamento", Kind::DateTime, soap::Nillable},
    {"InicioPreFrio", Kind::DateTime, soap::Nillable},
};
TypeInfo t_Viagem{TypeKind::Class, "Viagem", nullptr, m_Viagem};
static const MemberInfo m_Anomalia[] = {
    {"TipoRetorno", Kind::Int, soap::NoFlags},
    {"SenhaControle", Kind::Text, soap::Optional},
    {"CodigoMotivo", Kind::Text, soap::Optional},
    {"Motivo", Kind::Text, soap::Optional},
    {"IdSetor", Kind::Int, soap::NoFlags},
    {"Setor", Kind::Text, soap::Optional},
    {"IdArea", Kind::Int, soap::NoFlags},
    {"Area", Kind::Text, soap::Optional},
    {"Observacao", Kind::Text, soap::Optional},
    {"IdUsuario", Kind::Int, soap::NoFlags},
    {"IdOperador", Kind::Int, soap::NoFlags},
    {"LoginUsuario", Kind::Text, soap::Optional},
    {"Operador", Kind::Text, soap::Optional},
    {"NumeroViagem", Kind::Text, soap::Optional},
    {"CNPJUnidade", Kind::Text, soap::Optional},
    {"NumeroNF", Kind::Text, soap::Optional},
    {"SerieNF", Kind::Text, soap::Optional},
    {"Placa", Kind::Text, soap::Optional},
    {"IdViagem", Kind::Int, soap::NoFlags},
    {"DevolucaoContabil", Kind::Boolean, soap::NoFlags},
    {"ItensDevolvidos", Kind::Array, soap::Optional, &t_ArrayOfItemAnomalia},
};
TypeInfo t_Anomalia{TypeKind::Class, "Anomalia", nullptr, m_Anomalia};
static const MemberInfo m_CoordenadaRoteiro[] = {
    {"Latitude", Kind::Decimal, soap::NoFlags},
    {"Longitude", Kind::Decimal, soap::NoFlags},
    {"Orderm", Kind::Int, soap::NoFlags},
};
TypeInfo t_CoordenadaRoteiro{TypeKind::Class, "CoordenadaRoteiro", nullptr, m_CoordenadaRoteiro};
static const MemberInfo m_Indicadores[] = {
    {"TripId", Kind::Int, soap::NoFlags},
    {"EfetividadeNF", Kind::Decimal, soap::NoFlags},
    {"Devolucao", Kind::Decimal, soap::NoFlags},
    {"Reentrega", Kind::Decimal, soap::NoFlags},
    {"ViagensAprovadasFrio", Kind::Decimal, soap::NoFlags},
    {"Homologacao", Kind::Decimal, soap::NoFlags},
    {"Largada", Kind::Decimal, soap::NoFlags},
    {"Motivo", Kind::Text, soap::Optional},
};
TypeInfo t_Indicadores{TypeKind::Class, "Indicadores", nullptr, m_Indicadores};
static const MemberInfo m_RoteiroViagem[] = {
    {"Identificador", Kind::Text, soap::Optional},
    {"Placa", Kind::Text, soap::Optional},
    {"Coordenadas", Kind::Array, soap::Optional, &t_ArrayOfCoordenadaRoteiro},
    {"Observacoes", Kind::Text, soap::Optional},
};
TypeInfo t_RoteiroViagem{TypeKind::Class, "RoteiroViagem", nullptr, m_RoteiroViagem};
static const MemberInfo m_ViagemPlanejada[] = {
    {"Id", Kind::Int, soap::NoFlags},
    {"Identificador", Kind::Text, soap::Optional},
    {"DataCriacao", Kind::DateTime, soap::NoFlags},
    {"DataEstimada", Kind::DateTime, soap::NoFlags},
    {"CodigoRota", Kind::Text, soap::Optional},
    {"IdVeiculo", Kind::Int, soap::NoFlags},
    {"PesoTotal", Kind::Decimal, soap::NoFlags},
    {"PesoLiquidoTotal", Kind::Decimal, soap::NoFlags},
    {"CubagemTotal", Kind::Decimal, soap::NoFlags},
    {"ValorTotal", Kind::Decimal, soap::NoFlags},
    {"QtdCaixas", Kind::Int, soap::NoFlags},
    {"QtdEntregas", Kind::Int, soap::NoFlags},
    {"DataConfirmacao", Kind::DateTime, soap::Nillable},
    {"Observacoes", Kind::Text, soap::Optional},
    {"IdEmbarcador", Kind::Int, soap::Nillable},
    {"IdUnidade", Kind::Int, soap::Nillable},
    {"IdCooperativa", Kind::Int, soap::Nillable},
    {"IdTransportadora", Kind::Int, soap::Nillable},
    {"Status", Kind::Int, soap::NoFlags},
    {"Placa", Kind::Text, soap::Optional},
    {"CNPJUnidade", Kind::Text, soap::Optional},
    {"OrdemEmbarque", Kind::Text, soap::Optional},
    {"Doca", Kind::Text, soap::Optional},
    {"Entregas", Kind::Array, soap::Optional, &t_ArrayOfEntregaPlanejada},
};
TypeInfo t_ViagemPlanejada{TypeKind::Class, "ViagemPlanejada", nullptr, m_ViagemPlanejada};
static const MemberInfo m_EntregaPlanejada[] = {
    {"Id", Kind::Int, soap::NoFlags},
    {"DataCriacao", Kind::DateTime, soap::NoFlags},
    {"CodigoCliente", Kind::Text, soap::Optional},
    {"IdReferencia", Kind::Int, soap::NoFlags},
    {"PesoTotal", Kind::Decimal, soap::NoFlags},
    {"PesoLiquidoTotal", Kind::Decimal, soap::NoFlags},
    {"CubagemTotal", Kind::Decimal, soap::NoFlags},
    {"ValorTotal", Kind::Decimal, soap::NoFlags},
    {"QtdCaixas", Kind::Int, soap::NoFlags},
    {"Sequencia", Kind::Int, soap::NoFlags},
    {"Observacoes", Kind::Text, soap::Optional},
    {"Status", Kind::Int, soap::NoFlags},
    {"EstimativaInicio", Kind::DateTime, soap::NoFlags},
    {"EstimativaFim", Kind::DateTime, soap::NoFlags},
};
TypeInfo t_EntregaPlanejada{TypeKind::Class, "EntregaPlanejada", nullptr, m_EntregaPlanejada};
static const MemberInfo m_StatusVeiculo2[] = {
    {"Placa", Kind::Text, soap::Optional},
    {"Status", Kind::Text, soap::Optional},
    {"CodigoStatus", Kind::Int, soap::NoFlags},
};
TypeInfo t_StatusVeiculo2{TypeKind::Class, "StatusVeiculo2", nullptr, m_StatusVeiculo2};
static const MemberInfo m_ItemAnomalia[] = {
    {"Codigo", Kind::Text, soap::Optional},
    {"QtdeDevolvida", Kind::Decimal, soap::Nillable},
    {"PesoBrutoDevolvido", Kind::Decimal, soap::Nillable},
    {"PesoLiquidoDevolvido", Kind::Decimal, soap::Nillable},
    {"NFDevolucao", Kind::Text, soap::Optional},
    {"SerieNFDevolucao", Kind::Text, soap::Optional},
    {"CodigoMotivo", Kind::Text, soap::Optional},
    {"Motivo", Kind::Text, soap::Optional},
    {"IdSetor", Kind::Int, soap::NoFlags},
    {"Setor", Kind::Text, soap::Optional},
    {"IdArea", Kind::Int, soap::NoFlags},
    {"Area", Kind::Text, soap::Optional},
};
TypeInfo t_ItemAnomalia{TypeKind::Class, "ItemAnomalia", nullptr, m_ItemAnomalia};
static const MemberInfo m_NotaEntregue[] = {
    {"Identificador", Kind::Text, soap::Optional},
    {"IdViagem", Kind::Int, soap::NoFlags},
    {"Placa", Kind::Text, soap::Optional},
    {"NotaFiscal", Kind::Text, soap::Optional},
    {"Serie", Kind::Int, soap::NoFlags},
    {"InicioEntrega", Kind::DateTime, soap::NoFlags},
    {"ConclusaoEntrega", Kind::DateTime, soap::NoFlags},
    {"EntregaManual", Kind::Boolean, soap::NoFlags},
    {"IdOperador", Kind::Int, soap::NoFlags},
    {"Operador", Kind::Text, soap::Optional},
};
TypeInfo t_NotaEntregue{TypeKind::Class, "NotaEntregue", nullptr, m_NotaEntregue};
static const MemberInfo m_Pessoa[] = {
    {"Cargo", Kind::Text, soap::Optional},
    {"Celular", Kind::Text, soap::Optional},
    {"Codigo", Kind::Text, soap::Optional},
    {"Email", Kind::Text, soap::Optional},
    {"Fone", Kind::Text, soap::Optional},
    {"Nome", Kind::Text, soap::Optional},
};
TypeInfo t_Pessoa{TypeKind::Class, "Pessoa", nullptr, m_Pessoa};
static const MemberInfo m_Motorista[] = {
    {"Apelido", Kind::Text, soap::Optional},
    {"Nome", Kind::Text, soap::Optional},
    {"Endereco", Kind::Text, soap::Optional},
    {"Complemento", Kind::Text, soap::Optional},
    {"Cep", Kind::Text, soap::Optional},
    {"Cidade", Kind::Text, soap::Optional},
    {"Estado", Kind::Text, soap::Optional},
    {"RG", Kind::Text, soap::Optional},
    {"CPF", Kind::Text, soap::Optional},
    {"CNH", Kind::Text, soap::Optional},
    {"Categoria", Kind::Text, soap::Optional},
    {"TelefoneCasa", Kind::Text, soap::Optional},
    {"Celular", Kind::Text, soap::Optional},
    {"Email", Kind::Text, soap::Optional},
    {"DataAdmissao", Kind::DateTime, soap::Nillable},
    {"DataDemissao", Kind::DateTime, soap::Nillable},
    {"Ativo", Kind::Boolean, soap::NoFlags},
    {"LicencaMotoristaVencimento", Kind::DateTime, soap::Nillable},
    {"DataLicenca", Kind::DateTime, soap::Nillable},
    {"NomePai", Kind::Text, soap::Optional},
    {"NomeMae", Kind::Text, soap::Optional},
    {"TempoServico", Kind::Int, soap::NoFlags},
    {"DataValidadeCNH", Kind::DateTime, soap::Nillable},
    {"TelefoneTrabalho", Kind::Text, soap::Optional},
};
TypeInfo t_Motorista{TypeKind::Class, "Motorista", nullptr, m_Motorista};
static const MemberInfo m_Item[] = {
    {"Sequencia", Kind::UnsignedByte, soap::NoFlags},
    {"Codigo", Kind::Text, soap::Optional},
    {"Descricao", Kind::Text, soap::Optional},
    {"Unidade", Kind::Text, soap::Optional},
    {"Quantidade", Kind::Decimal, soap::NoFlags},
    {"ValorUnitario", Kind::Decimal, soap::NoFlags},
    {"PesoUnitario", Kind::Decimal, soap::NoFlags},
    {"PesoTotalBruto", Kind::Decimal, soap::NoFlags},
    {"PesoTotalLiquido", Kind::Decimal, soap::NoFlags},
    {"PesoLiquidoUnitario", Kind::Decimal, soap::NoFlags},
    {"CubagemUnitaria", Kind::Decimal, soap::NoFlags},
    {"Lote", Kind::Text, soap::Optional},
    {"ValidoAte", Kind::DateTime, soap::Nillable},
    {"FabricadoEm", Kind::DateTime, soap::Nillable},
    {"DiasValidade", Kind::Int, soap::NoFlags},
};
TypeInfo t_Item{TypeKind::Class, "Item", nullptr, m_Item};
static const MemberInfo m_Entrega[] = {
    {"Sequencia", Kind::Short, soap::NoFlags},
    {"Codigo", Kind::Text, soap::Optional},
    {"Referencia", Kind::Text, soap::Optional},
    {"Latitude", Kind::Decimal, soap::Nillable},
    {"Longitude", Kind::Decimal, soap::Nillable},
    {"EstimativaInicio", Kind::DateTime, soap::NoFlags},
    {"EstimativaFim", Kind::DateTime, soap::NoFlags},
    {"Peso", Kind::Decimal, soap::Nillable},
    {"Cubagem", Kind::Decimal, soap::Nillable},
    {"Valor", Kind::Decimal, soap::Nillable},
    {"Endereco", Kind::Text, soap::Optional},
    {"Bairro", Kind::Text, soap::Optional},
    {"Cidade", Kind::Text, soap::Optional},
    {"TipoCliente", Kind::Text, soap::Optional},
    {"NotasFiscais", Kind::Array, soap::Optional, &t_ArrayOfNotaFiscal},
    {"QtdCaixas", Kind::Int, soap::NoFlags},
    {"TempoEntrega", Kind::Int, soap::Nillable},
    {"IniRecebManha", Kind::Text, soap::Optional},
    {"FimRecebManha", Kind::Text, soap::Optional},
    {"IniRecebTarde", Kind::Text, soap::Optional},
    {"FimRecebTarde", Kind::Text, soap::Optional},
};
TypeInfo t_Entrega{TypeKind::Class, "Entrega", nullptr, m_Entrega};
static const MemberInfo m_NotaFiscal[] = {
    {"Sequencia", Kind::Short, soap::NoFlags},
    {"Numero", Kind::Text, soap::Optional},
    {"Serie", Kind::Int, soap::Nillable},
    {"TipoOperacao", Kind::Text, soap::Optional},
    {"Referencia", Kind::Text, soap::Optional},
    {"EstimativaInicio", Kind::DateTime, soap::NoFlags},
    {"EstimativaFim", Kind::DateTime, soap::NoFlags},
    {"Peso", Kind::Decimal, soap::Nillable},
    {"PesoLiquido", Kind::Decimal, soap::Nillable},
    {"Cubagem", Kind::Decimal, soap::Nillable},
    {"Valor", Kind::Decimal, soap::Nillable},
    {"Observacoes", Kind::Text, soap::Optional},
    {"CodigoVendedor", Kind::Text, soap::Optional},
    {"CodigoPromotor", Kind::Text, soap::Optional},
    {"CodigoSupervisor", Kind::Text, soap::Optional},
    {"CodigoGerente", Kind::Text, soap::Optional},
    {"IdVendedor", Kind::Text, soap::Optional},
    {"NomeVendedor", Kind::Text, soap::Optional},
    {"FoneVendedor", Kind::Text, soap::Optional},
    {"EmailVendedor", Kind::Text, soap::Optional},
    {"NomeSupervisor", Kind::Text, soap::Optional},
    {"FoneSupervisor", Kind::Text, soap::Optional},
    {"EmailSupervisor", Kind::Text, soap::Optional},
    {"IdPromotor", Kind::Text, soap::Optional},
    {"NomePromotor", Kind::Text, soap::Optional},
    {"FonePromotor", Kind::Text, soap::Optional},
    {"EmailPromotor", Kind::Text, soap::Optional},
    {"IdGerente", Kind::Text, soap::Optional},
    {"NomeGerente", Kind::Text, soap::Optional},
    {"FoneGerente", Kind::Text, soap::Optional},
    {"EmailGerente", Kind::Text, soap::Optional},
    {"Itens", Kind::Array, soap::Optional, &t_ArrayOfItem},
    {"DivisaoEmpresarial", Kind::Int, soap::Nillable},
    {"NumeroOrdem", Kind::Text, soap::Optional},
    {"QtdCaixas", Kind::Int, soap::NoFlags},
    {"OrdemEspecial", Kind::Boolean, soap::NoFlags},
    {"NumeroPedido", Kind::Int, soap::Nillable},
};
TypeInfo t_NotaFiscal{TypeKind::Class, "NotaFiscal", nullptr, m_NotaFiscal};
static const MemberInfo m_RetornoDevolucao[] = {
    {"TipoRetorno", Kind::Int, soap::NoFlags},
    {"SenhaControle", Kind::Text, soap::Optional},
    {"CodigoMotivo", Kind::Text, soap::Optional},
    {"Motivo", Kind::Text, soap::Optional},
    {"NumeroViagem", Kind::Text, soap::Optional},
    {"CNPJUnidade", Kind::Text, soap::Optional},
    {"NumeroNF", Kind::Text, soap::Optional},
    {"Placa", Kind::Text, soap::Optional},
    {"IdViagem", Kind::Int, soap::NoFlags},
    {"ItensDevolvidos", Kind::Array, soap::Optional, &t_ArrayOfItemDevolucao},
};
TypeInfo t_RetornoDevolucao{TypeKind::Class, "RetornoDevolucao", nullptr, m_RetornoDevolucao};
static const MemberInfo m_ItemDevolucao[] = {
    {"Codigo", Kind::Text, soap::Optional},
    {"QtdeDevolvida", Kind::Decimal, soap::Nillable},
    {"ValorDevolvido", Kind::Decimal, soap::Nillable},
    {"PesoBrutoDevolvido", Kind::Decimal, soap::Nillable},
    {"PesoLiquidoDevolvido", Kind::Decimal, soap::Nillable},
    {"CubagemDevolida", Kind::Decimal, soap::Nillable},
    {"NFDevolucao", Kind::Text, soap::Optional},
    {"SerieNFDevolucao", Kind::Text, soap::Optional},
};
TypeInfo t_ItemDevolucao{TypeKind::Class, "ItemDevolucao", nullptr, m_ItemDevolucao};
static const MemberInfo m_Cliente[] = {
    {"Latitude", Kind::Decimal, soap::NoFlags},
    {"Longitude", Kind::Decimal, soap::NoFlags},
    {"Nome", Kind::Text, soap::Optional},
    {"Cidade", Kind::Text, soap::Optional},
    {"Codigo", Kind::Text, soap::Optional},
    {"Endereco", Kind::Text, soap::Optional},
    {"Email", Kind::Text, soap::Optional},
    {"Telefone", Kind::Text, soap::Optional},
    {"Cep", Kind::Text, soap::Optional},
    {"Bairro", Kind::Text, soap::Optional},
};
TypeInfo t_Cliente{TypeKind::Class, "Cliente", nullptr, m_Cliente};
static const MemberInfo m_Transportadora[] = {
    {"Nome", Kind::Text, soap::Optional},
    {"NomeFantasia", Kind::Text, soap::Optional},
    {"CNPJ", Kind::Text, soap::Optional},
    {"Endereco", Kind::Text, soap::Optional},
    {"Complemento", Kind::Text, soap::Optional},
    {"CEP", Kind::Text, soap::Optional},
    {"Cidade", Kind::Text, soap::Optional},
    {"Estado", Kind::Text, soap::Optional},
    {"Fone", Kind::Text, soap::Optional},
    {"Fax", Kind::Text, soap::Optional},
    {"Celular", Kind::Text, soap::Optional},
    {"Fone2", Kind::Text, soap::Optional},
    {"Email", Kind::Text, soap::Optional},
    {"Skype", Kind::Text, soap::Optional},
    {"Email2", Kind::Text, soap::Optional},
    {"EmailsPanico", Kind::Text, soap::Optional},
    {"Observacoes", Kind::Text, soap::Optional},
    {"Website", Kind::Text, soap::Optional},
    {"Unidade", Kind::Boolean, soap::NoFlags},
    {"Cooperativa", Kind::Boolean, soap::NoFlags},
};
TypeInfo t_Transportadora{TypeKind::Class, "Transportadora", nullptr, m_Transportadora};
static const MemberInfo m_Produto[] = {
    {"Codigo", Kind::Text, soap::Optional},
    {"Descricao", Kind::Text, soap::Optional},
    {"Peso", Kind::Decimal, soap::Nillable},
    {"Cubagem", Kind::Decimal, soap::Nillable},
    {"Valor", Kind::Decimal, soap::Nillable},
    {"Unidade", Kind::Text, soap::Optional},
    {"Status", Kind::Int, soap::NoFlags},
};
TypeInfo t_Produto{TypeKind::Class, "Produto", nullptr, m_Produto};
TypeInfo t_sgrRetornaReservasClienteResult{TypeKind::Class, "sgrRetornaReservasClienteResult", &t_sgrRetornaReservasClienteResult2};
TypeInfo t_Retorno{TypeKind::Class, "Retorno", &t_Retorno2};
TypeInfo t_sgrCancelaProgramacaoResult{TypeKind::Class, "sgrCancelaProgramacaoResult", &t_sgrCancelaProgramacaoResult2};
TypeInfo t_StatusVeiculo{TypeKind::Class, "StatusVeiculo", &t_StatusVeiculo2};

static const soap::ParamDecl soap_sgrImportarProgramacao[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"CNPJUnidade", Kind::Text},
    {"IdUnidade", Kind::Int},
    {"programacao", Kind::Object, &t_programacao},
};
static const soap::ParamDecl soap_sgrAdicionarProgramacao[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"CNPJUnidade", Kind::Text},
    {"IdUnidade", Kind::Int},
    {"programacao", Kind::Object, &t_programacao},
};
static const soap::ParamDecl soap_sgrCancelaProgramacao[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"CNPJUnidade", Kind::Text},
    {"IdUnidade", Kind::Int},
    {"cdProgramacao", Kind::Text},
    {"cdMotivoCancelaProg", Kind::Text},
    {"dsDetalhamentoCancela", Kind::Text},
    {"dsEmail", Kind::Text},
};
static const soap::ParamDecl soap_sgrEditarProgramacao[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"CNPJUnidade", Kind::Text},
    {"IdUnidade", Kind::Int},
    {"programacao", Kind::Object, &t_programacao},
};
static const soap::ParamDecl soap_sgrRetornaReservasCliente[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"CNPJUnidade", Kind::Text},
    {"IdUnidade", Kind::Int},
    {"dtInicial", Kind::DateTime},
    {"dtFinal", Kind::DateTime},
};
static const soap::ParamDecl soap_Autenticar[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
};
static const soap::ParamDecl soap_ImportarViagem[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Viagem", Kind::Object, &t_Viagem},
};
static const soap::ParamDecl soap_ImportarVendedor[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Vendedor", Kind::Object, &t_Pessoa},
};
static const soap::ParamDecl soap_ImportarGerente[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Gerente", Kind::Object, &t_Pessoa},
};
static const soap::ParamDecl soap_ImportarSupervisor[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Supervisor", Kind::Object, &t_Pessoa},
};
static const soap::ParamDecl soap_ImportarPromotor[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Promotor", Kind::Object, &t_Pessoa},
};
static const soap::ParamDecl soap_ImportarMotorista[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Motorista", Kind::Object, &t_Motorista},
};
static const soap::ParamDecl soap_GravarLog[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Texto", Kind::Text},
    {"Arquivo", Kind::Text},
};
static const soap::ParamDecl soap_ImportarCliente[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Cliente", Kind::Object, &t_Cliente},
};
static const soap::ParamDecl soap_ImportarTransportadora[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Transportadora", Kind::Object, &t_Transportadora},
};
static const soap::ParamDecl soap_ImportarProduto[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Produto", Kind::Object, &t_Produto},
};
static const soap::ParamDecl soap_RetornarViagemDevolucao[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"CNPJEmissor", Kind::Text},
    {"viagemFechadas", Kind::Boolean},
    {"viagensCanceladas", Kind::Boolean},
    {"periodoHoras", Kind::Int},
};
static const soap::ParamDecl soap_CancelarViagem[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"IdViagem", Kind::Int},
    {"Identificador", Kind::Text},
    {"Cnpj", Kind::Text},
    {"Anomalia", Kind::Text},
};
static const soap::ParamDecl soap_ConsultaIndicadores[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"IdUnidade", Kind::Int},
    {"TipoRetorno", Kind::Text},
    {"CNPJTransportadora", Kind::Text},
    {"InicioPeriodo", Kind::DateTime},
    {"FimPeriodo", Kind::DateTime},
};
static const soap::ParamDecl soap_ImportarRoteiroViagem[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Roteiro", Kind::Object, &t_RoteiroViagem},
};
static const soap::ParamDecl soap_RetornarAnomalias[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"CNPJEmissor", Kind::Text},
    {"viagemFechadas", Kind::Boolean},
    {"viagensCanceladas", Kind::Boolean},
    {"periodoHoras", Kind::Int},
};
static const soap::ParamDecl soap_RetornarNFsEntregues[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"CNPJEmissor", Kind::Text},
    {"viagemFechadas", Kind::Boolean},
    {"periodoHoras", Kind::Int},
};
static const soap::ParamDecl soap_RetornarStatusVeiculo[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Placa", Kind::Text},
};
static const soap::ParamDecl soap_ConsultarPlacaDisponivel[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Placa", Kind::Text},
};
static const soap::ParamDecl soap_ImportarViagemFaturada[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Viagem", Kind::Object, &t_Viagem},
};
static const soap::ParamDecl soap_ImportarViagemPlanejada[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"ViagemPlanejada", Kind::Object, &t_ViagemPlanejada},
};
static const soap::ParamDecl soap_CancelarViagemPlanejada[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"IdViagem", Kind::Int},
    {"Identificador", Kind::Text},
    {"Anomalia", Kind::Text},
};
static const soap::OperationDecl soapOperations[] = {
    {"sgrImportarProgramacao", soap_sgrImportarProgramacao, &t_sgrAdicionarProgramacaoResult},
    {"sgrAdicionarProgramacao", soap_sgrAdicionarProgramacao, &t_sgrAdicionarProgramacaoResult},
    {"sgrCancelaProgramacao", soap_sgrCancelaProgramacao, &t_sgrCancelaProgramacaoResult2},
    {"sgrEditarProgramacao", soap_sgrEditarProgramacao, &t_sgrEditarProgramacaoResult},
    {"sgrRetornaReservasCliente", soap_sgrRetornaReservasCliente, &t_sgrRetornaReservasClienteResult2},
    {"Autenticar", soap_Autenticar, &t_Retorno2},
    {"ImportarViagem", soap_ImportarViagem, &t_Retorno2},
    {"ImportarVendedor", soap_ImportarVendedor, &t_Retorno2},
    {"ImportarGerente", soap_ImportarGerente, &t_Retorno2},
    {"ImportarSupervisor", soap_ImportarSupervisor, &t_Retorno2},
    {"ImportarPromotor", soap_ImportarPromotor, &t_Retorno2},
    {"ImportarMotorista", soap_ImportarMotorista, &t_Retorno2},
    {"GravarLog", soap_GravarLog, nullptr},
    {"ImportarCliente", soap_ImportarCliente, &t_Retorno2},
    {"ImportarTransportadora", soap_ImportarTransportadora, &t_Retorno2},
    {"ImportarProduto", soap_ImportarProduto, &t_Retorno2},
    {"RetornarViagemDevolucao", soap_RetornarViagemDevolucao, &t_ArrayOfRetornoDevolucao2},
    {"CancelarViagem", soap_CancelarViagem, &t_Retorno2},
    {"ConsultaIndicadores", soap_ConsultaIndicadores, &t_ArrayOfIndicadores},
    {"ImportarRoteiroViagem", soap_ImportarRoteiroViagem, &t_Retorno2},
    {"RetornarAnomalias", soap_RetornarAnomalias, &t_ArrayOfAnomalia2},
    {"RetornarNFsEntregues", soap_RetornarNFsEntregues, &t_ArrayOfNotaEntregue2},
    {"RetornarStatusVeiculo", soap_RetornarStatusVeiculo, &t_StatusVeiculo2},
    {"ConsultarPlacaDisponivel", soap_ConsultarPlacaDisponivel, &t_StatusVeiculo2},
    {"ImportarViagemFaturada", soap_ImportarViagemFaturada, &t_Retorno2},
    {"ImportarViagemPlanejada", soap_ImportarViagemPlanejada, &t_Retorno2},
    {"CancelarViagemPlanejada", soap_CancelarViagemPlanejada, &t_Retorno2},
};
static const soap::ParamDecl http_sgrCancelaProgramacao[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"CNPJUnidade", Kind::Text},
    {"IdUnidade", Kind::Text},
    {"cdProgramacao", Kind::Text},
    {"cdMotivoCancelaProg", Kind::Text},
    {"dsDetalhamentoCancela", Kind::Text},
    {"dsEmail", Kind::Text},
};
static const soap::ParamDecl http_sgrRetornaReservasCliente[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"CNPJUnidade", Kind::Text},
    {"IdUnidade", Kind::Text},
    {"dtInicial", Kind::Text},
    {"dtFinal", Kind::Text},
};
static const soap::ParamDecl http_Autenticar[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
};
static const soap::ParamDecl http_GravarLog[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Texto", Kind::Text},
    {"Arquivo", Kind::Text},
};
static const soap::ParamDecl http_RetornarViagemDevolucao[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"CNPJEmissor", Kind::Text},
    {"viagemFechadas", Kind::Text},
    {"viagensCanceladas", Kind::Text},
    {"periodoHoras", Kind::Text},
};
static const soap::ParamDecl http_CancelarViagem[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"IdViagem", Kind::Text},
    {"Identificador", Kind::Text},
    {"Cnpj", Kind::Text},
    {"Anomalia", Kind::Text},
};
static const soap::ParamDecl http_RetornarAnomalias[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"CNPJEmissor", Kind::Text},
    {"viagemFechadas", Kind::Text},
    {"viagensCanceladas", Kind::Text},
    {"periodoHoras", Kind::Text},
};
static const soap::ParamDecl http_RetornarNFsEntregues[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"CNPJEmissor", Kind::Text},
    {"viagemFechadas", Kind::Text},
    {"periodoHoras", Kind::Text},
};
static const soap::ParamDecl http_RetornarStatusVeiculo[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Placa", Kind::Text},
};
static const soap::ParamDecl http_ConsultarPlacaDisponivel[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"Placa", Kind::Text},
};
static const soap::ParamDecl http_CancelarViagemPlanejada[] = {
    {"Login", Kind::Text},
    {"Senha", Kind::Text},
    {"IdViagem", Kind::Text},
    {"Identificador", Kind::Text},
    {"Anomalia", Kind::Text},
};
static const soap::OperationDecl httpOperations[] = {
    {"sgrCancelaProgramacao", http_sgrCancelaProgramacao, &t_sgrCancelaProgramacaoResult},
    {"sgrRetornaReservasCliente", http_sgrRetornaReservasCliente, &t_sgrRetornaReservasClienteResult},
    {"Autenticar", http_Autenticar, &t_Retorno},
    {"GravarLog", http_GravarLog, nullptr},
    {"RetornarViagemDevolucao", http_RetornarViagemDevolucao, &t_ArrayOfRetornoDevolucao},
    {"CancelarViagem", http_CancelarViagem, &t_Retorno},
    {"RetornarAnomalias", http_RetornarAnomalias, &t_ArrayOfAnomalia},
    {"RetornarNFsEntregues", http_RetornarNFsEntregues, &t_ArrayOfNotaEntregue},
    {"RetornarStatusVeiculo", http_RetornarStatusVeiculo, &t_StatusVeiculo},
    {"ConsultarPlacaDisponivel", http_ConsultarPlacaDisponivel, &t_StatusVeiculo},
    {"CancelarViagemPlanejada", http_CancelarViagemPlanejada, &t_Retorno},
};
const soap::InterfaceInfo SiviraFullWebServiceSoap{"SiviraFullWebServiceSoap", "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}", soapOperations};
const soap::InterfaceInfo SiviraFullWebServiceHttpGet{"SiviraFullWebServiceHttpGet", "{B967EE7D-5068-8102-A688-E873E4CF59D9}", httpOperations};
const soap::InterfaceInfo SiviraFullWebServiceHttpPost{"SiviraFullWebServiceHttpPost", "{6C49A10C-1583-6431-6EDC-3E776CC236E0}", httpOperations};

static const TypeRow rows[] = {
    {RowKind::Class, &t_sgrRetornaReservasClienteResult2, kNamespace, "sgrRetornaReservasClienteResult"},
    {RowKind::Class, &t_ReturnDataset, kNamespace, "ReturnDataset"},
    {RowKind::Class, &t_ReturnDataset2, kNamespace, "ReturnDataset"},
    {RowKind::Array, &t_ArrayOfEntrega, kNamespace, "ArrayOfEntrega"},
    {RowKind::Array, &t_ArrayOfTable1, kNamespace, "ArrayOfTable1"},
    {RowKind::Class, &t_sgrRetornaReservasCliente, kNamespace, "sgrRetornaReservasCliente"},
    {RowKind::ItemName, &t_sgrRetornaReservasCliente, kNamespace, "Table1", false, "Table"},
    {RowKind::Element, &t_sgrRetornaReservasClienteResult, kNamespace, "sgrRetornaReservasClienteResult"},
    {RowKind::Array, &t_ArrayOfDestinatarioProgramacao, kNamespace, "ArrayOfDestinatarioProgramacao"},
    {RowKind::Class, &t_sgrAdicionarProgramacaoResult, kNamespace, "sgrAdicionarProgramacaoResult"},
    {RowKind::Class, &t_Retorno2, kNamespace, "Retorno"},
    {RowKind::Element, &t_Retorno, kNamespace, "Retorno"},
    {RowKind::Class, &t_Table1, kNamespace, "Table1"},
    {RowKind::Class, &t_sgrCancelaProgramacaoResult2, kNamespace, "sgrCancelaProgramacaoResult"},
    {RowKind::Element, &t_sgrCancelaProgramacaoResult, kNamespace, "sgrCancelaProgramacaoResult"},
    {RowKind::Class, &t_sgrEditarProgramacaoResult, kNamespace, "sgrEditarProgramacaoResult"},
    {RowKind::Class, &t_programacao, kNamespace, "programacao"},
    {RowKind::ItemName, &t_programacao, kNamespace, "DestinatarioProgramacao", false, "destinatarios"},
    {RowKind::Class, &t_DestinatarioProgramacao, kNamespace, "DestinatarioProgramacao"},
    {RowKind::Class, &t_Viagem, kNamespace, "Viagem"},
    {RowKind::Array, &t_ArrayOfAnomalia2, kNamespace, "ArrayOfAnomalia"},
    {RowKind::Array, &t_ArrayOfAnomalia, kNamespace, "ArrayOfAnomalia"},
    {RowKind::Array, &t_ArrayOfItemAnomalia, kNamespace, "ArrayOfItemAnomalia"},
    {RowKind::Class, &t_Anomalia, kNamespace, "Anomalia"},
    {RowKind::ItemName, &t_Anomalia, kNamespace, "ItemAnomalia", false, "ItensDevolvidos"},
    {RowKind::Class, &t_CoordenadaRoteiro, kNamespace, "CoordenadaRoteiro"},
    {RowKind::Class, &t_Indicadores, kNamespace, "Indicadores"},
    {RowKind::Array, &t_ArrayOfCoordenadaRoteiro, kNamespace, "ArrayOfCoordenadaRoteiro"},
    {RowKind::Class, &t_RoteiroViagem, kNamespace, "RoteiroViagem"},
    {RowKind::ItemName, &t_RoteiroViagem, kNamespace, "CoordenadaRoteiro", false, "Coordenadas"},
    {RowKind::Array, &t_ArrayOfEntregaPlanejada, kNamespace, "ArrayOfEntregaPlanejada"},
    {RowKind::Class, &t_ViagemPlanejada, kNamespace, "ViagemPlanejada"},
    {RowKind::ItemName, &t_ViagemPlanejada, kNamespace, "EntregaPlanejada", false, "Entregas"},
    {RowKind::Class, &t_EntregaPlanejada, kNamespace, "EntregaPlanejada"},
    {RowKind::Class, &t_StatusVeiculo2, kNamespace, "StatusVeiculo"},
    {RowKind::Element, &t_StatusVeiculo, kNamespace, "StatusVeiculo"},
    {RowKind::Class, &t_ItemAnomalia, kNamespace, "ItemAnomalia"},
    {RowKind::Array, &t_ArrayOfNotaEntregue2, kNamespace, "ArrayOfNotaEntregue"},
    {RowKind::Array, &t_ArrayOfNotaEntregue, kNamespace, "ArrayOfNotaEntregue"},
    {RowKind::Class, &t_NotaEntregue, kNamespace, "NotaEntregue"},
    {RowKind::Array, &t_ArrayOfIndicadores, kNamespace, "ArrayOfIndicadores"},
    {RowKind::Class, &t_Pessoa, kNamespace, "Pessoa"},
    {RowKind::Class, &t_Motorista, kNamespace, "Motorista"},
    {RowKind::Class, &t_Item, kNamespace, "Item"},
    {RowKind::Array, &t_ArrayOfNotaFiscal, kNamespace, "ArrayOfNotaFiscal"},
    {RowKind::Class, &t_Entrega, kNamespace, "Entrega"},
    {RowKind::Array, &t_ArrayOfItem, kNamespace, "ArrayOfItem"},
    {RowKind::Class, &t_NotaFiscal, kNamespace, "NotaFiscal"},
    {RowKind::Array, &t_ArrayOfItemDevolucao, kNamespace, "ArrayOfItemDevolucao"},
    {RowKind::Class, &t_RetornoDevolucao, kNamespace, "RetornoDevolucao"},
    {RowKind::ItemName, &t_RetornoDevolucao, kNamespace, "ItemDevolucao", false, "ItensDevolvidos"},
    {RowKind::Class, &t_ItemDevolucao, kNamespace, "ItemDevolucao"},
    {RowKind::Array, &t_ArrayOfRetornoDevolucao2, kNamespace, "ArrayOfRetornoDevolucao"},
    {RowKind::Array, &t_ArrayOfRetornoDevolucao, kNamespace, "ArrayOfRetornoDevolucao"},
    {RowKind::Class, &t_Cliente, kNamespace, "Cliente"},
    {RowKind::Class, &t_Transportadora, kNamespace, "Transportadora"},
    {RowKind::Class, &t_Produto, kNamespace, "Produto"},
};

const BindingTable& ravexBinding()
{
    static const BindingTable table{SiviraFullWebServiceSoap, rows, false, true};
    return table;
}

} // namespace fiscal::services::ravex
// clang-format on
