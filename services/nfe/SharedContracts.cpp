// The members of the wire types that the document bindings share with the cargo binding, in wire
// order, with their member types named on the wire. Transcribed from the service's contract (the
// same members as the cargo binding declares); edit only against it.
#include "services/nfe/SharedContracts.h"

#include <QLatin1StringView>
#include <QtGlobal>

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

// clang-format off
namespace fiscal::services {

namespace {
using soap::Kind;
constexpr soap::Flags O = soap::Optional;
constexpr soap::Flags N = soap::Nillable;

constexpr char kArrays[] = "@arrays";
constexpr char kCTe[] = "Dominio.ObjetosDeValor.CTe";
constexpr char kDAVWebService[] = "DAV.WebService";
constexpr char kDominioEnumeradores[] = "Dominio.Enumeradores";
constexpr char kDominioObjetosDeValor[] = "Dominio.ObjetosDeValor";
constexpr char kEmbarcadorCTe[] = "Dominio.ObjetosDeValor.Embarcador.CTe";
constexpr char kEmbarcadorCarga[] = "Dominio.ObjetosDeValor.Embarcador.Carga";
constexpr char kEmbarcadorConfiguracaoContabil[] = "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil";
constexpr char kEmbarcadorEnumeradores[] = "Dominio.ObjetosDeValor.Embarcador.Enumeradores";
constexpr char kEmbarcadorFilial[] = "Dominio.ObjetosDeValor.Embarcador.Filial";
constexpr char kEmbarcadorFinanceiro[] = "Dominio.ObjetosDeValor.Embarcador.Financeiro";
constexpr char kEmbarcadorFrete[] = "Dominio.ObjetosDeValor.Embarcador.Frete";
constexpr char kEmbarcadorFrota[] = "Dominio.ObjetosDeValor.Embarcador.Frota";
constexpr char kEmbarcadorICMS[] = "Dominio.ObjetosDeValor.Embarcador.ICMS";
constexpr char kEmbarcadorISS[] = "Dominio.ObjetosDeValor.Embarcador.ISS";
constexpr char kEmbarcadorLocalidade[] = "Dominio.ObjetosDeValor.Embarcador.Localidade";
constexpr char kEmbarcadorNFe[] = "Dominio.ObjetosDeValor.Embarcador.NFe";
constexpr char kEmbarcadorPedido[] = "Dominio.ObjetosDeValor.Embarcador.Pedido";
constexpr char kEmbarcadorPessoas[] = "Dominio.ObjetosDeValor.Embarcador.Pessoas";
constexpr char kEmbarcadorProdutos[] = "Dominio.ObjetosDeValor.Embarcador.Produtos";
constexpr char kEnumerador[] = "Dominio.ObjetosDeValor.Enumerador";
constexpr char kWebService[] = "Dominio.ObjetosDeValor.WebService";
constexpr char kWebServiceCTe[] = "Dominio.ObjetosDeValor.WebService.CTe";
constexpr char kWebServiceCarga[] = "Dominio.ObjetosDeValor.WebService.Carga";
constexpr char kWebServicePedido[] = "Dominio.ObjetosDeValor.WebService.Pedido";

const SharedMember DAVWebService_PaginacaoOfProtocolosVQbIXuKl[] = {
    {"Itens", Kind::Array, O | N, kWebServiceCarga, "ArrayOfProtocolos"},
    {"NumeroTotalDeRegistro", Kind::Int, O},
};
const SharedMember DAVWebService_PaginacaoOfint[] = {
    {"Itens", Kind::Array, O | N, kArrays, "ArrayOfint"},
    {"NumeroTotalDeRegistro", Kind::Int, O},
};
const SharedMember DAVWebService_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Object, O | N, kDAVWebService, "PaginacaoOfProtocolosVQbIXuKl"},
    {"Status", Kind::Boolean, O},
};
const SharedMember DAVWebService_RetornoOfPaginacaoOfint51p1vPsU[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Object, O | N, kDAVWebService, "PaginacaoOfint"},
    {"Status", Kind::Boolean, O},
};
const SharedMember DAVWebService_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Enumeration, O, kEmbarcadorEnumeradores, "RetornoSolicitacaoCancelamento"},
    {"Status", Kind::Boolean, O},
};
const SharedMember DAVWebService_RetornoOfboolean[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Boolean, O},
    {"Status", Kind::Boolean, O},
};
const SharedMember DAVWebService_RetornoOfint[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Int, O},
    {"Status", Kind::Boolean, O},
};
const SharedMember DAVWebService_RetornoOfstring[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Text, O | N},
    {"Status", Kind::Boolean, O},
};
const SharedMember DominioObjetosDeValor_Empresa[] = {
    {"ANTT", Kind::Text, O | N},
    {"Bairro", Kind::Text, O | N},
    {"CEP", Kind::Text, O | N},
    {"CNAE", Kind::Text, O | N},
    {"CNPJ", Kind::Text, O | N},
    {"CodigoIBGECidade", Kind::Int, O},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Complemento", Kind::Text, O | N},
    {"Contato", Kind::Text, O | N},
    {"DataEmissaoANTT", Kind::Text, O | N},
    {"DataFinalCertificado", Kind::Text, O | N},
    {"DataInicialCertificado", Kind::Text, O | N},
    {"DataValidadeANTT", Kind::Text, O | N},
    {"Email", Kind::Text, O | N},
    {"EmailAdministrativo", Kind::Text, O | N},
    {"EmailContador", Kind::Text, O | N},
    {"Endereco", Kind::Text, O | N},
    {"Fax", Kind::Text, O | N},
    {"InscricaoEstadual", Kind::Text, O | N},
    {"Inscricao_ST", Kind::Text, O | N},
    {"NomeContador", Kind::Text, O | N},
    {"NomeFantasia", Kind::Text, O | N},
    {"Numero", Kind::Text, O | N},
    {"OptanteSimplesNacional", Kind::Boolean, O | N},
    {"RazaoSocial", Kind::Text, O | N},
    {"Responsavel", Kind::Text, O | N},
    {"SenhaCertificado", Kind::Text, O | N},
    {"SerieCertificado", Kind::Text, O | N},
    {"Status", Kind::Text, O | N},
    {"StatusEmail", Kind::Boolean, O},
    {"StatusEmailAdministrativo", Kind::Boolean, O},
    {"StatusEmailContador", Kind::Boolean, O},
    {"Suframa", Kind::Text, O | N},
    {"Telefone", Kind::Text, O | N},
    {"TelefoneContador", Kind::Text, O | N},
    {"TelefoneContato", Kind::Text, O | N},
    {"TipoInclusaoPedagioBaseCalculoICMS", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoInclusaoPedagioBaseCalculoICMS"},
};
const SharedMember DominioObjetosDeValor_Localidade[] = {
    {"Atualizar", Kind::Boolean, O},
    {"Codigo", Kind::Int, O},
    {"CodigoDocumento", Kind::Text, O | N},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"IBGE", Kind::Int, O},
    {"Pais", Kind::Object, O | N, kEmbarcadorLocalidade, "Pais"},
    {"Regiao", Kind::Object, O | N, kEmbarcadorLocalidade, "Regiao"},
    {"SiglaUF", Kind::Text, O | N},
};
const SharedMember DominioObjetosDeValor_Motorista[] = {
    {"Ativo", Kind::Boolean, O},
    {"CPF", Kind::Text, O | N},
    {"Codigo", Kind::Int, O},
    {"Excluir", Kind::Boolean, O},
    {"Nome", Kind::Text, O | N},
};
const SharedMember CTe_Observacao[] = {
    {"Descricao", Kind::Text, O | N},
    {"Identificador", Kind::Text, O | N},
};
const SharedMember EmbarcadorCTe_CTe[] = {
    {"CFOP", Kind::Int, O},
    {"CTeAnulacao", Kind::Object, O | N, kEmbarcadorCTe, "CTeAnulacao"},
    {"CTeComplementar", Kind::Object, O | N, kEmbarcadorCTe, "CTeComplementar"},
    {"CTeSubstituicao", Kind::Object, O | N, kEmbarcadorCTe, "CTeSubstituicao"},
    {"Chave", Kind::Text, O | N},
    {"ChaveCTEReferenciado", Kind::Text, O | N},
    {"ChaveCTeComplementado", Kind::Text, O | N},
    {"Codigo", Kind::Int, O},
    {"CodigoDuplicado", Kind::Int, O},
    {"Containers", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfModalAquaviarioContainer"},
    {"DataCancelamento", Kind::DateTime, O | N},
    {"DataEmissao", Kind::DateTime, O},
    {"Destinatario", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"DetalhesRetira", Kind::Text, O | N},
    {"DocumentosAnteriores", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfDocumentoAnterior"},
    {"DocumentosAnterioresDePapel", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfDocumentoAnteriorPapel"},
    {"Duplicata", Kind::Object, O | N, kEmbarcadorCTe, "Duplicata"},
    {"Emitente", Kind::Object, O | N, kEmbarcadorPessoas, "Empresa"},
    {"Expedidor", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"IndicadorGlobalizado", Kind::Enumeration, O, kDominioEnumeradores, "OpcaoSimNao"},
    {"IndicadorIETomador", Kind::Enumeration, O | N, kEmbarcadorEnumeradores, "IndicadorIE"},
    {"InformacaoAdicionalContribuinte", Kind::Text, O | N},
    {"InformacaoAdicionalFisco", Kind::Text, O | N},
    {"InformacaoCarga", Kind::Object, O | N, kEmbarcadorCTe, "InformacaoCarga"},
    {"InformacaoModal", Kind::Object, O | N, kEmbarcadorCTe, "InformacaoModal"},
    {"LocalidadeFimPrestacao", Kind::Object, O | N, kDominioObjetosDeValor, "Localidade"},
    {"LocalidadeInicioPrestacao", Kind::Object, O | N, kDominioObjetosDeValor, "Localidade"},
    {"MensagemRetornoSefaz", Kind::Text, O | N},
    {"ModalAereo", Kind::Object, O | N, kEmbarcadorCTe, "ModalAereo"},
    {"ModalAquaviario", Kind::Object, O | N, kEmbarcadorCTe, "ModalAquaviario"},
    {"ModalDutoviario", Kind::Object, O | N, kEmbarcadorCTe, "ModalDutoviario"},
    {"ModalFerroviario", Kind::Object, O | N, kEmbarcadorCTe, "ModalFerroviario"},
    {"ModalMultimodal", Kind::Object, O | N, kEmbarcadorCTe, "ModalMultimodal"},
    {"ModalRodoviario", Kind::Object, O | N, kEmbarcadorCTe, "ModalRodoviario"},
    {"NFEs", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfNFe"},
    {"NaturezaOP", Kind::Text, O | N},
    {"NotasFiscais", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfNotaFiscal"},
    {"Numero", Kind::Int, O},
    {"NumeroPedido", Kind::Text, O | N},
    {"NumeroRomaneio", Kind::Text, O | N},
    {"NumeroViagem", Kind::Text, O | N},
    {"ObservacoesContribuinte", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfObservacao"},
    {"ObservacoesFisco", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfObservacao"},
    {"ObservacoesGeral", Kind::Object, O | N, kEmbarcadorCTe, "Observacao"},
    {"OutrosDocumentos", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfOutroDocumento"},
    {"PesoTotal", Kind::Decimal, O},
    {"ProdutosPerigosos", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfProdutoPerigoso"},
    {"Protocolo", Kind::Text, O | N},
    {"ProtocoloCancelamentoInutilizacao", Kind::Text, O | N},
    {"QuantidadesCarga", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfQuantidadeCarga"},
    {"Recebedor", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"Remetente", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"Retira", Kind::Boolean, O},
    {"Seguros", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfSeguro"},
    {"Serie", Kind::Text, O | N},
    {"SituacaoCTeSefaz", Kind::Enumeration, O, kEmbarcadorEnumeradores, "SituacaoCTeSefaz"},
    {"TipoAmbiente", Kind::Enumeration, O, kDominioEnumeradores, "TipoAmbiente"},
    {"TipoCTE", Kind::Enumeration, O, kDominioEnumeradores, "TipoCTE"},
    {"TipoImpressao", Kind::Enumeration, O, kDominioEnumeradores, "TipoImpressao"},
    {"TipoModal", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoModal"},
    {"TipoPagamento", Kind::Enumeration, O, kDominioEnumeradores, "TipoPagamento"},
    {"TipoServico", Kind::Enumeration, O, kDominioEnumeradores, "TipoServico"},
    {"TipoTomador", Kind::Enumeration, O, kDominioEnumeradores, "TipoTomador"},
    {"Tomador", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"ValorFrete", Kind::Object, O | N, kEmbarcadorFrete, "FreteValor"},
    {"Versao", Kind::Text, O | N},
    {"Xml", Kind::Text, O | N},
};
const SharedMember EmbarcadorCTe_CTeAnulacao[] = {
    {"ChaveCTeAnulado", Kind::Text, O | N},
    {"DataAnulacao", Kind::DateTime, O},
};
const SharedMember EmbarcadorCTe_CTeComplementar[] = {
    {"ChaveCTeComplementado", Kind::Text, O | N},
};
const SharedMember EmbarcadorCTe_CTeSubstituicao[] = {
    {"Chave", Kind::Text, O | N},
    {"ChaveCTeSubstituido", Kind::Text, O | N},
    {"ContribuinteICMS", Kind::Enumeration, O, kDominioEnumeradores, "OpcaoSimNao"},
    {"DataEmissao", Kind::DateTime, O},
    {"Emitente", Kind::Double, O},
    {"ModeloDocumentoFiscal", Kind::Int, O},
    {"Numero", Kind::Text, O | N},
    {"Serie", Kind::Text, O | N},
    {"Subserie", Kind::Text, O | N},
    {"Tipo", Kind::Enumeration, O, kDominioEnumeradores, "TipoDocumentoAnulacao"},
    {"Valor", Kind::Decimal, O},
};
const SharedMember EmbarcadorCTe_DocumentoAnterior[] = {
    {"ChaveAcesso", Kind::Text, O | N},
    {"Emitente", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
};
const SharedMember EmbarcadorCTe_DocumentoAnteriorPapel[] = {
    {"DataEmissao", Kind::DateTime, O},
    {"Emitente", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"Numero", Kind::Text, O | N},
    {"Serie", Kind::Text, O | N},
    {"TipoDocumentoTransportaAnteriorPapel", Kind::Text, O | N},
};
const SharedMember EmbarcadorCTe_Duplicata[] = {
    {"DataDuplicata", Kind::DateTime, O},
    {"Parcela", Kind::Int, O},
    {"ValorDuplicata", Kind::Decimal, O},
};
const SharedMember EmbarcadorCTe_InformacaoCarga[] = {
    {"CaracteristicaServico", Kind::Text, O | N},
    {"CaracteristicaTransporte", Kind::Text, O | N},
    {"Container", Kind::Text, O | N},
    {"DataEntregaContainer", Kind::DateTime, O},
    {"NumeroLacreContainer", Kind::Text, O | N},
    {"OutrasCaracteristicas", Kind::Text, O | N},
    {"ProdutoPredominante", Kind::Text, O | N},
    {"ValorCargaAverbacao", Kind::Decimal, O},
    {"ValorTotalCarga", Kind::Decimal, O},
};
const SharedMember EmbarcadorCTe_InformacaoModal[] = {
    {"CodigoDocumentacaoPortoDestino", Kind::Text, O | N},
    {"CodigoDocumentacaoPortoOrigem", Kind::Text, O | N},
    {"CodigoDocumentacaoPortoPassagemCinco", Kind::Text, O | N},
    {"CodigoDocumentacaoPortoPassagemDois", Kind::Text, O | N},
    {"CodigoDocumentacaoPortoPassagemQuatro", Kind::Text, O | N},
    {"CodigoDocumentacaoPortoPassagemTres", Kind::Text, O | N},
    {"CodigoDocumentacaoPortoPassagemUm", Kind::Text, O | N},
    {"CodigoDocumentacaoTerminalDestino", Kind::Text, O | N},
    {"CodigoDocumentacaoTerminalOrigem", Kind::Text, O | N},
    {"DescricaoCarrier", Kind::Text, O | N},
    {"DescricaoViagem", Kind::Text, O | N},
    {"NumeroBooking", Kind::Text, O | N},
    {"NumeroControle", Kind::Text, O | N},
    {"OcorreuSinistroAvaria", Kind::Boolean, O},
    {"PortoDestino", Kind::Int, O},
    {"PortoOrigem", Kind::Int, O},
    {"PortoPassagemCinco", Kind::Int, O},
    {"PortoPassagemDois", Kind::Int, O},
    {"PortoPassagemQuatro", Kind::Int, O},
    {"PortoPassagemTres", Kind::Int, O},
    {"PortoPassagemUm", Kind::Int, O},
    {"TerminalDestino", Kind::Int, O},
    {"TerminalOrigem", Kind::Int, O},
    {"TipoPropostaFeeder", Kind::Enumeration, O, kDominioEnumeradores, "TipoPropostaFeeder"},
    {"Viagem", Kind::Int, O},
};
const SharedMember EmbarcadorCTe_ModalAereo[] = {
    {"ClasseTarifa", Kind::Text, O | N},
    {"CodigoTarifa", Kind::Text, O | N},
    {"DataPrevistaEntrega", Kind::DateTime, O},
    {"Dimensao", Kind::Text, O | N},
    {"Manuseios", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfModalAereoManuseio"},
    {"NumeroMinuta", Kind::Long, O | N},
    {"NumeroOperacionalConhecimentoAereo", Kind::Long, O | N},
    {"ValorTarifa", Kind::Decimal, O | N},
};
const SharedMember EmbarcadorCTe_ModalAereoManuseio[] = {
    {"InformacaoManuseio", Kind::Enumeration, O, kEmbarcadorEnumeradores, "InformacaoManuseio"},
};
const SharedMember EmbarcadorCTe_ModalAquaviario[] = {
    {"Balsas", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfModalAquaviarioBalsa"},
    {"Direcao", Kind::Text, O | N},
    {"Navio", Kind::Int, O},
    {"NumeroViagem", Kind::Text, O | N},
    {"ValorAdicionalAfrmm", Kind::Decimal, O | N},
    {"ValorPrestacaoAfrmm", Kind::Decimal, O | N},
};
const SharedMember EmbarcadorCTe_ModalAquaviarioBalsa[] = {
    {"Balsa", Kind::Text, O | N},
};
const SharedMember EmbarcadorCTe_ModalAquaviarioContainer[] = {
    {"Container", Kind::Int, O},
    {"Documentos", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfModalAquaviarioContainerDocumento"},
    {"Lacre1", Kind::Text, O | N},
    {"Lacre2", Kind::Text, O | N},
    {"Lacre3", Kind::Text, O | N},
    {"NumeroContainer", Kind::Text, O | N},
};
const SharedMember EmbarcadorCTe_ModalAquaviarioContainerDocumento[] = {
    {"Chave", Kind::Text, O | N},
    {"Numero", Kind::Text, O | N},
    {"Serie", Kind::Text, O | N},
    {"TipoDocumento", Kind::Enumeration, O, kDominioEnumeradores, "TipoDocumentoCTe"},
    {"UnidadeMedidaRateada", Kind::Decimal, O},
};
const SharedMember EmbarcadorCTe_ModalDutoviario[] = {
    {"DataFimPrestacaoServico", Kind::DateTime, O | N},
    {"DataInicioPrestacaoServico", Kind::DateTime, O | N},
    {"ValorTarifa", Kind::Decimal, O | N},
};
const SharedMember EmbarcadorCTe_ModalFerroviario[] = {
    {"ChaveCTeFerroviaOrigem", Kind::Text, O | N},
    {"FerroviaEmitente", Kind::Enumeration, O | N, kEmbarcadorEnumeradores, "FerroviaResponsavel"},
    {"Ferrovias", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfModalFerroviarioFerrovia"},
    {"NumeroFluxoFerroviario", Kind::Text, O | N},
    {"ResponsavelFaturamento", Kind::Enumeration, O | N, kEmbarcadorEnumeradores, "FerroviaResponsavel"},
    {"TipoTrafego", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoTrafego"},
    {"ValorFrete", Kind::Decimal, O},
};
const SharedMember EmbarcadorCTe_ModalFerroviarioFerrovia[] = {
    {"Ferrovia", Kind::Double, O},
};
const SharedMember EmbarcadorCTe_ModalMultimodal[] = {
    {"Containers", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfModalMultimodalContainer"},
    {"IndicadorNegociavel", Kind::Enumeration, O | N, kDominioEnumeradores, "OpcaoSimNao"},
    {"NumeroCOTM", Kind::Text, O | N},
};
const SharedMember EmbarcadorCTe_ModalMultimodalContainer[] = {
    {"Container", Kind::Int, O},
    {"Documentos", Kind::Array, O | N, kEmbarcadorCTe, "ArrayOfModalMultimodalContainerDocumento"},
    {"Lacre1", Kind::Text, O | N},
    {"Lacre2", Kind::Text, O | N},
    {"Lacre3", Kind::Text, O | N},
};
const SharedMember EmbarcadorCTe_ModalMultimodalContainerDocumento[] = {
    {"Chave", Kind::Text, O | N},
    {"Numero", Kind::Text, O | N},
    {"Serie", Kind::Text, O | N},
    {"TipoDocumento", Kind::Enumeration, O, kDominioEnumeradores, "TipoDocumentoCTe"},
    {"UnidadeMedidaRateada", Kind::Decimal, O},
};
const SharedMember EmbarcadorCTe_ModalRodoviario[] = {
    {"CIOT", Kind::Text, O | N},
    {"DataEntrega", Kind::Text, O | N},
    {"Lotacao", Kind::Boolean, O},
    {"Motoristas", Kind::Array, O | N, kDominioObjetosDeValor, "ArrayOfMotorista"},
    {"RNTRC", Kind::Text, O | N},
    {"Veiculos", Kind::Array, O | N, kEmbarcadorFrota, "ArrayOfVeiculo"},
};
const SharedMember EmbarcadorCTe_NFe[] = {
    {"CFOP", Kind::Text, O | N},
    {"Chave", Kind::Text, O | N},
    {"DataEmissao", Kind::DateTime, O},
    {"NCMPredominante", Kind::Text, O | N},
    {"Numero", Kind::Int, O},
    {"NumeroControleCliente", Kind::Text, O | N},
    {"NumeroPedido", Kind::Text, O | N},
    {"NumeroReferenciaEDI", Kind::Text, O | N},
    {"NumeroRomaneio", Kind::Text, O | N},
    {"PINSuframa", Kind::Text, O | N},
    {"Peso", Kind::Decimal, O},
    {"PesoCubado", Kind::Decimal, O},
    {"Protocolo", Kind::Text, O | N},
    {"Transportador", Kind::Object, O | N, kEmbarcadorPessoas, "Empresa"},
    {"Valor", Kind::Decimal, O},
    {"Volumes", Kind::Decimal, O},
};
const SharedMember EmbarcadorCTe_NotaFiscal[] = {
    {"BaseCalculoICMS", Kind::Decimal, O},
    {"BaseCalculoICMSST", Kind::Decimal, O},
    {"CFOP", Kind::Text, O | N},
    {"DataEmissao", Kind::DateTime, O},
    {"ModeloNotaFiscal", Kind::Enumeration, O, kEmbarcadorEnumeradores, "ModeloNotaFiscal"},
    {"NCMPredominante", Kind::Text, O | N},
    {"Numero", Kind::Text, O | N},
    {"NumeroControleCliente", Kind::Text, O | N},
    {"NumeroReferenciaEDI", Kind::Text, O | N},
    {"PIN", Kind::Text, O | N},
    {"PINSuframa", Kind::Text, O | N},
    {"Peso", Kind::Decimal, O},
    {"Serie", Kind::Text, O | N},
    {"Valor", Kind::Decimal, O},
    {"ValorICMS", Kind::Decimal, O},
    {"ValorICMSST", Kind::Decimal, O},
    {"ValorProdutos", Kind::Decimal, O},
};
const SharedMember EmbarcadorCTe_Observacao[] = {
    {"Campo", Kind::Text, O | N},
    {"Texto", Kind::Text, O | N},
};
const SharedMember EmbarcadorCTe_OutroDocumento[] = {
    {"CFOP", Kind::Text, O | N},
    {"DataEmissao", Kind::DateTime, O},
    {"Descricao", Kind::Text, O | N},
    {"NCMPredominante", Kind::Text, O | N},
    {"Numero", Kind::Text, O | N},
    {"NumeroControleCliente", Kind::Text, O | N},
    {"NumeroReferenciaEDI", Kind::Text, O | N},
    {"PINSuframa", Kind::Text, O | N},
    {"Peso", Kind::Decimal, O},
    {"Tipo", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoOutroDocumento"},
    {"Valor", Kind::Decimal, O},
};
const SharedMember EmbarcadorCTe_ProdutoPerigoso[] = {
    {"ClasseRisco", Kind::Text, O | N},
    {"Grupo", Kind::Text, O | N},
    {"NomeApropriado", Kind::Text, O | N},
    {"NumeroONU", Kind::Int, O},
    {"PontoFulgor", Kind::Text, O | N},
    {"Quantidade", Kind::Text, O | N},
    {"QuantidadeTotal", Kind::Decimal, O | N},
    {"UnidadeDeMedida", Kind::Enumeration, O | N, kEmbarcadorEnumeradores, "UnidadeDeMedidaCTeAereo"},
    {"Volumes", Kind::Text, O | N},
};
const SharedMember EmbarcadorCTe_QuantidadeCarga[] = {
    {"Medida", Kind::Text, O | N},
    {"Quantidade", Kind::Decimal, O},
    {"Unidade", Kind::Enumeration, O, kDominioEnumeradores, "UnidadeMedida"},
    {"UnidadeMedida", Kind::Object, O | N, kEmbarcadorCTe, "UnidadeMedida"},
};
const SharedMember EmbarcadorCTe_Seguro[] = {
    {"Apolice", Kind::Text, O | N},
    {"Averbacao", Kind::Text, O | N},
    {"CNPJSeguradora", Kind::Text, O | N},
    {"ResponsavelSeguro", Kind::Enumeration, O, kDominioEnumeradores, "TipoSeguro"},
    {"Seguradora", Kind::Text, O | N},
    {"Valor", Kind::Decimal, O},
};
const SharedMember EmbarcadorCTe_UnidadeMedida[] = {
    {"Codigo", Kind::Int, O},
    {"Descricao", Kind::Text, O | N},
};
const SharedMember EmbarcadorCarga_Anexo[] = {
    {"Arquivo", Kind::Text, O | N},
    {"Extensao", Kind::Text, O | N},
    {"Nome", Kind::Text, O | N},
};
const SharedMember EmbarcadorCarga_Averbacao[] = {
    {"CNPJResponsavel", Kind::Text, O | N},
    {"CNPJSeguradora", Kind::Text, O | N},
    {"NomeSeguradora", Kind::Text, O | N},
    {"NumeroApolice", Kind::Text, O | N},
    {"NumeroAverbacao", Kind::Text, O | N},
};
const SharedMember EmbarcadorCarga_CargaPedidoProduto[] = {
    {"NumeroLotePedidoProdutoLote", Kind::Text, O | N},
    {"PesoTotalEmbalagem", Kind::Decimal, O},
    {"PesoUnitario", Kind::Decimal, O},
    {"Produto", Kind::Text, O | N},
    {"Quantidade", Kind::Decimal, O},
    {"QuantidadePlanejada", Kind::Decimal, O},
    {"Valor", Kind::Decimal, O},
    {"ValorUnitario", Kind::Decimal, O},
};
const SharedMember EmbarcadorCarga_CentroCusto[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const SharedMember EmbarcadorCarga_Container[] = {
    {"Atualizar", Kind::Boolean, O},
    {"Codigo", Kind::Int, O},
    {"CodigoIntegracao", Kind::Int, O},
    {"DencidadeProduto", Kind::Decimal, O},
    {"Descricao", Kind::Text, O | N},
    {"InativarCadastro", Kind::Boolean, O},
    {"Lacre1", Kind::Text, O | N},
    {"Lacre2", Kind::Text, O | N},
    {"Lacre3", Kind::Text, O | N},
    {"Numero", Kind::Text, O | N},
    {"PesoLiquido", Kind::Decimal, O},
    {"Tara", Kind::Int, O},
    {"TipoContainer", Kind::Object, O | N, kEmbarcadorCarga, "TipoContainer"},
    {"TipoPropriedade", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoPropriedadeContainer"},
    {"Volume", Kind::Decimal, O},
};
const SharedMember EmbarcadorCarga_DivisaoCapacidadeModeloVeicular[] = {
    {"Capacidade", Kind::Decimal, O},
    {"Codigo", Kind::Int, O},
    {"Coluna", Kind::Int, O | N},
    {"Descricao", Kind::Text, O | N},
    {"Piso", Kind::Int, O | N},
    {"UnidadeDeMedida", Kind::Object, O | N, kEmbarcadorCarga, "UnidadeDeMedida"},
};
const SharedMember EmbarcadorCarga_ModeloVeicular[] = {
    {"CodigoAgrupamentoCarga", Kind::Text, O | N},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"CodigoInterno", Kind::Int, O},
    {"Descricao", Kind::Text, O | N},
    {"DivisaoCapacidade", Kind::Array, O | N, kEmbarcadorCarga, "ArrayOfDivisaoCapacidadeModeloVeicular"},
    {"QuantidadeExtraExcedenteTolerado", Kind::Decimal, O},
    {"TipoModeloVeicular", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoModeloVeicularCarga"},
};
const SharedMember EmbarcadorCarga_Motorista[] = {
    {"Ativo", Kind::Boolean, O | N},
    {"CPF", Kind::Text, O | N},
    {"CategoriaCNH", Kind::Text, O | N},
    {"Codigo", Kind::Int, O},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"DadosBancarios", Kind::Object, O | N, kEmbarcadorPessoas, "DadosBancarios"},
    {"DataAdmissao", Kind::Text, O | N},
    {"DataEmissaoRG", Kind::Text, O | N},
    {"DataHabilitacao", Kind::Text, O | N},
    {"DataNascimento", Kind::Text, O | N},
    {"DataSuspensaoFim", Kind::Text, O | N},
    {"DataSuspensaoInicio", Kind::Text, O | N},
    {"DataValidadeGR", Kind::Text, O | N},
    {"DataVencimentoHabilitacao", Kind::Text, O | N},
    {"Email", Kind::Text, O | N},
    {"Endereco", Kind::Object, O | N, kEmbarcadorLocalidade, "Endereco"},
    {"Escolaridade", Kind::Enumeration, O | N, kEmbarcadorEnumeradores, "Escolaridade"},
    {"EstadoCivil", Kind::Enumeration, O | N, kEmbarcadorEnumeradores, "EstadoCivil"},
    {"EstadoRG", Kind::Text, O | N},
    {"ListaContatos", Kind::Array, O | N, kEmbarcadorCarga, "ArrayOfMotoristaContato"},
    {"ListaDadosBancarios", Kind::Array, O | N, kEmbarcadorPessoas, "ArrayOfDadosBancarios"},
    {"MotivoBloqueio", Kind::Text, O | N},
    {"Nome", Kind::Text, O | N},
    {"NumeroCartao", Kind::Text, O | N},
    {"NumeroHabilitacao", Kind::Text, O | N},
    {"NumeroPISPASEP", Kind::Text, O | N},
    {"OrgaoEmissorRG", Kind::Enumeration, O | N, kEnumerador, "OrgaoEmissorRG"},
    {"RG", Kind::Text, O | N},
    {"Transportador", Kind::Object, O | N, kEmbarcadorPessoas, "Empresa"},
    {"tipoMotorista", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoMotorista"},
};
const SharedMember EmbarcadorCarga_MotoristaContato[] = {
    {"CPF", Kind::Text, O | N},
    {"DataNascimento", Kind::Text, O | N},
    {"Email", Kind::Text, O | N},
    {"Nome", Kind::Text, O | N},
    {"Telefone", Kind::Text, O | N},
    {"TipoParentesco", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoParentesco"},
};
const SharedMember EmbarcadorCarga_Navio[] = {
    {"Atualizar", Kind::Boolean, O},
    {"Codigo", Kind::Int, O},
    {"CodigoDocumento", Kind::Text, O | N},
    {"CodigoEmbarcacao", Kind::Text, O | N},
    {"CodigoIMO", Kind::Text, O | N},
    {"CodigoIRIN", Kind::Text, O | N},
    {"CodigoIntegracao", Kind::Int, O},
    {"Descricao", Kind::Text, O | N},
    {"InativarCadastro", Kind::Boolean, O},
    {"TipoEmbarcacao", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoEmbarcacao"},
};
const SharedMember EmbarcadorCarga_Porto[] = {
    {"AtivarDespachanteComoConsignatario", Kind::Boolean, O},
    {"Atualizar", Kind::Boolean, O},
    {"Codigo", Kind::Int, O},
    {"CodigoDocumento", Kind::Text, O | N},
    {"CodigoIATA", Kind::Text, O | N},
    {"CodigoIntegracao", Kind::Int, O},
    {"CodigoMercante", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"DiasAntesDoPodParaEnvioDaDocumentacao", Kind::Int, O | N},
    {"Empresa", Kind::Object, O | N, kEmbarcadorPessoas, "Empresa"},
    {"InativarCadastro", Kind::Boolean, O},
    {"Localidade", Kind::Object, O | N, kEmbarcadorLocalidade, "Endereco"},
    {"QuantidadeHorasFaturamentoAutomatico", Kind::Int, O},
};
const SharedMember EmbarcadorCarga_PropostaComercial[] = {
    {"CodigoIntegracao", Kind::Int, O},
    {"Descricao", Kind::Text, O | N},
};
const SharedMember EmbarcadorCarga_Schedule[] = {
    {"Atualizar", Kind::Boolean, O},
    {"DataDeadLine", Kind::Text, O | N},
    {"DataPrevisaoChegadaNavio", Kind::Text, O | N},
    {"DataPrevisaoSaidaNavio", Kind::Text, O | N},
    {"ETAConfirmado", Kind::Boolean, O},
    {"ETSConfirmado", Kind::Boolean, O},
    {"InativarCadastro", Kind::Boolean, O},
    {"PortoAtracacao", Kind::Object, O | N, kEmbarcadorCarga, "Porto"},
    {"TerminalAtracacao", Kind::Object, O | N, kEmbarcadorCarga, "TerminalPorto"},
};
const SharedMember EmbarcadorCarga_TerminalPorto[] = {
    {"Atualizar", Kind::Boolean, O},
    {"Codigo", Kind::Int, O},
    {"CodigoDocumento", Kind::Text, O | N},
    {"CodigoIntegracao", Kind::Int, O},
    {"CodigoMercante", Kind::Text, O | N},
    {"CodigoObservacaoContribuinte", Kind::Text, O | N},
    {"CodigoTerminal", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"InativarCadastro", Kind::Boolean, O},
    {"Porto", Kind::Object, O | N, kEmbarcadorCarga, "Porto"},
    {"QuantidadeDiasEnvioDocumentacao", Kind::Int, O},
    {"Terminal", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
};
const SharedMember EmbarcadorCarga_TipoCargaEmbarcador[] = {
    {"CNPJsDoTipoCargaNoEmbarcador", Kind::Array, O | N, kArrays, "ArrayOfstring"},
    {"ClasseONU", Kind::Text, O | N},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"CodigoPSNONU", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"ObservacaoONU", Kind::Text, O | N},
    {"SequenciaONU", Kind::Text, O | N},
};
const SharedMember EmbarcadorCarga_TipoContainer[] = {
    {"Atualizar", Kind::Boolean, O},
    {"Codigo", Kind::Int, O},
    {"CodigoDocumento", Kind::Text, O | N},
    {"CodigoIntegracao", Kind::Int, O},
    {"Descricao", Kind::Text, O | N},
    {"FFE", Kind::Text, O | N},
    {"InativarCadastro", Kind::Boolean, O},
    {"MetrosCubicos", Kind::Decimal, O},
    {"PesoLiquido", Kind::Decimal, O},
    {"PesoMaximo", Kind::Decimal, O},
    {"TEU", Kind::Text, O | N},
    {"Tara", Kind::Decimal, O},
    {"Valor", Kind::Decimal, O},
};
const SharedMember EmbarcadorCarga_TipoOperacao[] = {
    {"Atualizar", Kind::Boolean, O},
    {"BloquearEmissaoDeEntidadeSemCadastro", Kind::Boolean, O},
    {"BloquearEmissaoDosDestinatario", Kind::Boolean, O},
    {"CNPJsDaOperacao", Kind::Array, O | N, kArrays, "ArrayOfstring"},
    {"CNPJsDestinatariosNaoAutorizados", Kind::Array, O | N, kArrays, "ArrayOfstring"},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"ModalPropostaMultimodal", Kind::Enumeration, O, kEmbarcadorEnumeradores, "ModalPropostaMultimodal"},
    {"TipoCobrancaMultimodal", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoCobrancaMultimodal"},
    {"TipoPropostaMultimodal", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoPropostaMultimodal"},
    {"TipoServicoMultimodal", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoServicoMultimodal"},
};
const SharedMember EmbarcadorCarga_Transbordo[] = {
    {"CodigoIntegracao", Kind::Int, O},
    {"Navio", Kind::Object, O | N, kEmbarcadorCarga, "Navio"},
    {"Porto", Kind::Object, O | N, kEmbarcadorCarga, "Porto"},
    {"Sequencia", Kind::Int, O},
    {"Terminal", Kind::Object, O | N, kEmbarcadorCarga, "TerminalPorto"},
    {"Viagem", Kind::Object, O | N, kEmbarcadorCarga, "Viagem"},
};
const SharedMember EmbarcadorCarga_UnidadeDeMedida[] = {
    {"Codigo", Kind::Int, O},
    {"Descricao", Kind::Text, O | N},
    {"UnidadeMedida", Kind::Enumeration, O, kDominioEnumeradores, "UnidadeMedida"},
};
const SharedMember EmbarcadorCarga_Viagem[] = {
    {"Atualizar", Kind::Boolean, O},
    {"Codigo", Kind::Int, O},
    {"CodigoIntegracao", Kind::Int, O},
    {"DataDeadLine", Kind::Text, O | N},
    {"DataPrevisaoChegadaNavio", Kind::Text, O | N},
    {"DataPrevisaoSaidaNavio", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"Direcao", Kind::Enumeration, O, kEmbarcadorEnumeradores, "DirecaoViagemMultimodal"},
    {"ETAConfirmado", Kind::Boolean, O},
    {"ETSConfirmado", Kind::Boolean, O},
    {"InativarCadastro", Kind::Boolean, O},
    {"Navio", Kind::Object, O | N, kEmbarcadorCarga, "Navio"},
    {"NumeroViagem", Kind::Int, O},
    {"PortoAtracacao", Kind::Object, O | N, kEmbarcadorCarga, "Porto"},
    {"Schedules", Kind::Array, O | N, kEmbarcadorCarga, "ArrayOfSchedule"},
    {"TerminalAtracacao", Kind::Object, O | N, kEmbarcadorCarga, "TerminalPorto"},
};
const SharedMember EmbarcadorConfiguracaoContabil_CentroResultado[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Valor", Kind::Decimal, O},
};
const SharedMember EmbarcadorConfiguracaoContabil_ContaContabil[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
};
const SharedMember EmbarcadorFilial_Filial[] = {
    {"Ativo", Kind::Boolean, O},
    {"CNPJ", Kind::Text, O | N},
    {"CodigoAtividade", Kind::Int, O},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"Endereco", Kind::Object, O | N, kEmbarcadorLocalidade, "Endereco"},
    {"TipoFilial", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoFilial"},
};
const SharedMember EmbarcadorFinanceiro_CentroResultado[] = {
    {"Codigo", Kind::Int, O},
    {"Descricao", Kind::Text, O | N},
};
const SharedMember EmbarcadorFinanceiro_PlanoDeConta[] = {
    {"Codigo", Kind::Int, O},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"Plano", Kind::Text, O | N},
};
const SharedMember EmbarcadorFrete_Componente[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"TipoComponenteFrete", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoComponenteFrete"},
};
const SharedMember EmbarcadorFrete_ComponenteAdicional[] = {
    {"Componente", Kind::Object, O | N, kEmbarcadorFrete, "Componente"},
    {"DescontarValorTotalAReceber", Kind::Boolean, O},
    {"IncluirBaseCalculoICMS", Kind::Boolean, O},
    {"ValorComponente", Kind::Decimal, O},
};
const SharedMember EmbarcadorFrete_FreteValor[] = {
    {"ComponentesAdicionais", Kind::Array, O | N, kEmbarcadorFrete, "ArrayOfComponenteAdicional"},
    {"FreteFilialEmissora", Kind::Decimal, O},
    {"FreteProprio", Kind::Decimal, O},
    {"ICMS", Kind::Object, O | N, kEmbarcadorICMS, "ICMS"},
    {"ISS", Kind::Object, O | N, kEmbarcadorISS, "ISS"},
    {"ValorAReceberSemImpostoIncluso", Kind::Decimal, O},
    {"ValorPrestacaoServico", Kind::Decimal, O},
    {"ValorTotalAReceber", Kind::Decimal, O},
};
const SharedMember EmbarcadorFrota_Equipamento[] = {
    {"AnoFabricacao", Kind::Int, O},
    {"AnoModelo", Kind::Int, O},
    {"Ativo", Kind::Boolean, O},
    {"CapacidadeTanque", Kind::Decimal, O},
    {"CentroResultado", Kind::Object, O | N, kEmbarcadorFinanceiro, "CentroResultado"},
    {"Chassi", Kind::Text, O | N},
    {"Codigo", Kind::Int, O},
    {"Cor", Kind::Text, O | N},
    {"DataAquisicao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"Hodometro", Kind::Decimal, O},
    {"Horimetro", Kind::Decimal, O},
    {"Marca", Kind::Text, O | N},
    {"Modelo", Kind::Text, O | N},
    {"Numero", Kind::Text, O | N},
    {"Renavan", Kind::Text, O | N},
    {"Segmento", Kind::Text, O | N},
};
const SharedMember EmbarcadorFrota_Marca[] = {
    {"Ativo", Kind::Boolean, O},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"TipoVeiculo", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoVeiculo"},
};
const SharedMember EmbarcadorFrota_Modelo[] = {
    {"Ativo", Kind::Boolean, O},
    {"CodigoFIPE", Kind::Text, O | N},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"Marca", Kind::Object, O | N, kEmbarcadorFrota, "Marca"},
    {"NumeroEixos", Kind::Int, O},
    {"PossuiArla32", Kind::Boolean, O},
};
const SharedMember EmbarcadorFrota_Proprietario[] = {
    {"CIOT", Kind::Text, O | N},
    {"FornecedorValePedagio", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"NumeroCompraValePedagio", Kind::Text, O | N},
    {"ResponsavelValePedagio", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"TipoTACVeiculo", Kind::Enumeration, O, kDominioEnumeradores, "TipoProprietarioVeiculo"},
    {"TransportadorTerceiro", Kind::Object, O | N, kEmbarcadorPessoas, "Empresa"},
    {"ValorValePedagio", Kind::Decimal, O},
};
const SharedMember EmbarcadorFrota_SegmentoVeiculo[] = {
    {"Codigo", Kind::Int, O},
    {"Descricao", Kind::Text, O | N},
};
const SharedMember EmbarcadorFrota_TecnologiaRastreador[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"CodigoInterno", Kind::Int, O},
    {"Descricao", Kind::Text, O | N},
};
const SharedMember EmbarcadorFrota_TipoComunicacaoRastreador[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const SharedMember EmbarcadorFrota_Veiculo[] = {
    {"Anexos", Kind::Array, O | N, kEmbarcadorCarga, "ArrayOfAnexo"},
    {"AnoFabricacao", Kind::Int, O},
    {"AnoModelo", Kind::Int, O},
    {"Ativo", Kind::Boolean, O},
    {"CapacidadeKG", Kind::Int, O},
    {"CapacidadeM3", Kind::Int, O},
    {"CapacidadeMaximaTanque", Kind::Decimal, O},
    {"CentroResultado", Kind::Object, O | N, kEmbarcadorFinanceiro, "CentroResultado"},
    {"Codigo", Kind::Int, O},
    {"Cor", Kind::Text, O | N},
    {"DataAquisicao", Kind::Text, O | N},
    {"DataRetiradaCtrn", Kind::Text, O | N},
    {"DataSuspensaoFim", Kind::Text, O | N},
    {"DataSuspensaoInicio", Kind::Text, O | N},
    {"DataValidadeGR", Kind::Text, O | N},
    {"DescricaoMarcaVeiculo", Kind::Text, O | N},
    {"DescricaoModeloVeiculo", Kind::Text, O | N},
    {"Equipamentos", Kind::Array, O | N, kEmbarcadorFrota, "ArrayOfEquipamento"},
    {"GrupoPessoaSegmento", Kind::Object, O | N, kEmbarcadorPessoas, "GrupoPessoa"},
    {"KilometragemAtual", Kind::Int, O},
    {"MaxGross", Kind::Int, O},
    {"Modelo", Kind::Object, O | N, kEmbarcadorFrota, "Modelo"},
    {"ModeloVeicular", Kind::Object, O | N, kEmbarcadorCarga, "ModeloVeicular"},
    {"MotivoBloqueio", Kind::Text, O | N},
    {"Motoristas", Kind::Array, O | N, kEmbarcadorCarga, "ArrayOfMotorista"},
    {"NumeroCartaoValePedagio", Kind::Text, O | N},
    {"NumeroChassi", Kind::Text, O | N},
    {"NumeroContainer", Kind::Text, O | N},
    {"NumeroEquipamentoRastreador", Kind::Text, O | N},
    {"NumeroFrota", Kind::Text, O | N},
    {"NumeroMotor", Kind::Text, O | N},
    {"OrdemReboque", Kind::Int, O},
    {"Placa", Kind::Text, O | N},
    {"PossuiRastreador", Kind::Boolean, O},
    {"PossuiTagValePedagio", Kind::Boolean, O | N},
    {"Proprietario", Kind::Object, O | N, kEmbarcadorFrota, "Proprietario"},
    {"RNTC", Kind::Text, O | N},
    {"Reboques", Kind::Array, O | N, kEmbarcadorFrota, "ArrayOfVeiculo"},
    {"Renavam", Kind::Text, O | N},
    {"SegmentoVeiculo", Kind::Object, O | N, kEmbarcadorFrota, "SegmentoVeiculo"},
    {"Tara", Kind::Int, O},
    {"TaraContainer", Kind::Int, O},
    {"TecnologiaRastreador", Kind::Object, O | N, kEmbarcadorFrota, "TecnologiaRastreador"},
    {"TipoCarroceria", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoCarroceria"},
    {"TipoComunicacaoRastreador", Kind::Object, O | N, kEmbarcadorFrota, "TipoComunicacaoRastreador"},
    {"TipoPropriedadeVeiculo", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoPropriedadeVeiculo"},
    {"TipoRodado", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoRodado"},
    {"TipoTagValePedagio", Kind::Enumeration, O | N, kEmbarcadorEnumeradores, "ModoCompraValePedagioTarget"},
    {"TipoVeiculo", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoVeiculo"},
    {"Transportador", Kind::Object, O | N, kEmbarcadorPessoas, "Empresa"},
    {"UF", Kind::Text, O | N},
    {"ValorContainerAverbacao", Kind::Decimal, O},
    {"XCampo", Kind::Text, O | N},
    {"XTexto", Kind::Text, O | N},
};
const SharedMember EmbarcadorICMS_ICMS[] = {
    {"Aliquota", Kind::Decimal, O},
    {"CST", Kind::Text, O | N},
    {"ExibirNaDacte", Kind::Boolean, O},
    {"IncluirICMSBC", Kind::Boolean, O},
    {"ObservacaoCTe", Kind::Text, O | N},
    {"PercentualInclusaoBC", Kind::Decimal, O},
    {"PercentualReducaoBC", Kind::Decimal, O},
    {"SimplesNacional", Kind::Boolean, O},
    {"ValorBaseCalculoICMS", Kind::Decimal, O},
    {"ValorCreditoPresumido", Kind::Decimal, O},
    {"ValorICMS", Kind::Decimal, O},
    {"ValorTotalTributos", Kind::Decimal, O},
};
const SharedMember EmbarcadorISS_ISS[] = {
    {"Aliquota", Kind::Decimal, O},
    {"IncluirISSBaseCalculo", Kind::Boolean, O},
    {"PercentualRetencao", Kind::Decimal, O},
    {"ValorBaseCalculoISS", Kind::Decimal, O},
    {"ValorISS", Kind::Decimal, O},
    {"ValorRetencaoISS", Kind::Decimal, O},
};
const SharedMember EmbarcadorLocalidade_Endereco[] = {
    {"Bairro", Kind::Text, O | N},
    {"CEP", Kind::Text, O | N},
    {"CEPSemFormato", Kind::Text, O | N},
    {"Cidade", Kind::Object, O | N, kDominioObjetosDeValor, "Localidade"},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"CodigoTelefonicoPais", Kind::Text, O | N},
    {"Complemento", Kind::Text, O | N},
    {"DDDTelefone", Kind::Text, O | N},
    {"DadosComplementares", Kind::Object, O | N, kEmbarcadorLocalidade, "EnderecoDadosComplementares"},
    {"EnderecoConcatenado", Kind::Text, O | N},
    {"InscricaoEstadual", Kind::Text, O | N},
    {"Latitude", Kind::Text, O | N},
    {"Logradouro", Kind::Text, O | N},
    {"Longitude", Kind::Text, O | N},
    {"Numero", Kind::Text, O | N},
    {"Telefone", Kind::Text, O | N},
    {"Telefone2", Kind::Text, O | N},
    {"UF", Kind::Text, O | N},
};
const SharedMember EmbarcadorLocalidade_EnderecoDadosComplementares[] = {
    {"Bairro", Kind::Text, O | N},
    {"Complemento", Kind::Text, O | N},
    {"Endereco", Kind::Text, O | N},
    {"NumeroLote", Kind::Text, O | N},
};
const SharedMember EmbarcadorLocalidade_Pais[] = {
    {"CodigoPais", Kind::Int, O},
    {"NomePais", Kind::Text, O | N},
    {"SiglaPais", Kind::Text, O | N},
};
const SharedMember EmbarcadorLocalidade_Regiao[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"CodigoIntegracaoLocalidadePolo", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"IBGELocalidadePolo", Kind::Int, O},
};
const SharedMember EmbarcadorNFe_Canhoto[] = {
    {"ChaveAcesso", Kind::Text, O | N},
    {"DataEntregaNota", Kind::Text, O | N},
    {"DataEnvioCanhoto", Kind::Text, O | N},
    {"ImagemCanhotoBase64", Kind::Text, O | N},
    {"Latitude", Kind::Text, O | N},
    {"Longitude", Kind::Text, O | N},
    {"NomeImagemCanhoto", Kind::Text, O | N},
    {"Observacao", Kind::Text, O | N},
    {"Protocolo", Kind::Int, O},
    {"SituacaoCanhoto", Kind::Enumeration, O, kEmbarcadorEnumeradores, "SituacaoCanhoto"},
    {"SituacaoDigitalizacaoCanhoto", Kind::Enumeration, O, kEmbarcadorEnumeradores, "SituacaoDigitalizacaoCanhoto"},
    {"TipoCanhoto", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoCanhoto"},
};
const SharedMember EmbarcadorNFe_Lote[] = {
    {"DataFabricacao", Kind::DateTime, O},
    {"DataValidade", Kind::DateTime, O},
    {"NumeroLote", Kind::Text, O | N},
    {"QuantidadeLote", Kind::Decimal, O},
};
const SharedMember EmbarcadorNFe_NotaFiscal[] = {
    {"AliquotaICMS", Kind::Decimal, O},
    {"BaseCalculoICMS", Kind::Decimal, O},
    {"BaseCalculoST", Kind::Decimal, O},
    {"CFOPPredominante", Kind::Text, O | N},
    {"Canhoto", Kind::Object, O | N, kEmbarcadorNFe, "Canhoto"},
    {"Chave", Kind::Text, O | N},
    {"ChaveCTe", Kind::Text, O | N},
    {"ClassificacaoNFe", Kind::Enumeration, O | N, kEmbarcadorEnumeradores, "ClassificacaoNFe"},
    {"CodigoIntegracaoCliente", Kind::Text, O | N},
    {"CodigoProduto", Kind::Text, O | N},
    {"Contabilizacao", Kind::Object, O | N, kEmbarcadorNFe, "NotaFiscalContabilizacao"},
    {"Containeres", Kind::Array, O | N, kEmbarcadorCarga, "ArrayOfContainer"},
    {"Cubagem", Kind::Decimal, O},
    {"DataEmissao", Kind::Text, O | N},
    {"DataEmissaoDT", Kind::Text, O | N},
    {"DataHoraCriacaoEmbrcador", Kind::Text, O | N},
    {"DataPrevisao", Kind::Text, O | N},
    {"DescricaoMercadoria", Kind::Text, O | N},
    {"Destinatario", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"DocumentoRecebidoViaNOTFIS", Kind::Boolean, O},
    {"Emitente", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"Expedidor", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"GrauRisco", Kind::Text, O | N},
    {"IBGEInicioPrestacao", Kind::Text, O | N},
    {"InformacoesComplementares", Kind::Text, O | N},
    {"KMRota", Kind::Decimal, O},
    {"MasterBL", Kind::Text, O | N},
    {"MetroCubico", Kind::Decimal, O},
    {"ModalidadeFrete", Kind::Enumeration, O, kEmbarcadorEnumeradores, "ModalidadePagamentoFrete"},
    {"Modelo", Kind::Text, O | N},
    {"ModeloVeicular", Kind::Text, O | N},
    {"NCMPredominante", Kind::Text, O | N},
    {"NaturezaOP", Kind::Text, O | N},
    {"Numero", Kind::Int, O},
    {"NumeroCanhoto", Kind::Text, O | N},
    {"NumeroCarregamento", Kind::Text, O | N},
    {"NumeroControleCliente", Kind::Text, O | N},
    {"NumeroDT", Kind::Text, O | N},
    {"NumeroDocumentoEmbarcador", Kind::Text, O | N},
    {"NumeroOutroDocumento", Kind::Text, O | N},
    {"NumeroPedido", Kind::Text, O | N},
    {"NumeroReferenciaEDI", Kind::Text, O | N},
    {"NumeroRomaneio", Kind::Text, O | N},
    {"NumeroSolicitacao", Kind::Text, O | N},
    {"NumeroTransporte", Kind::Text, O | N},
    {"ObsPlaca", Kind::Text, O | N},
    {"ObsTransporte", Kind::Text, O | N},
    {"Observacao", Kind::Text, O | N},
    {"PINSuframa", Kind::Text, O | N},
    {"PesoAferido", Kind::Decimal, O},
    {"PesoBruto", Kind::Decimal, O},
    {"PesoLiquido", Kind::Decimal, O},
    {"PesoMiligrama", Kind::Text, O | N},
    {"Produtos", Kind::Array, O | N, kEmbarcadorPedido, "ArrayOfProduto"},
    {"Protocolo", Kind::Int, O},
    {"QuantidadePallets", Kind::Decimal, O},
    {"Recebedor", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"Rota", Kind::Text, O | N},
    {"Serie", Kind::Text, O | N},
    {"SituacaoNFeSefaz", Kind::Enumeration, O, kEmbarcadorEnumeradores, "SituacaoNFeSefaz"},
    {"SubRota", Kind::Text, O | N},
    {"TipoCarga", Kind::Object, O | N, kEmbarcadorCarga, "TipoCargaEmbarcador"},
    {"TipoDeCarga", Kind::Text, O | N},
    {"TipoDocumento", Kind::Text, O | N},
    {"TipoOperacao", Kind::Text, O | N},
    {"TipoOperacaoNotaFiscal", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoOperacaoNotaFiscal"},
    {"Tomador", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"Transportador", Kind::Object, O | N, kEmbarcadorPessoas, "Empresa"},
    {"Ultimos7DigitosNumeroPedido", Kind::Text, O | N},
    {"Valor", Kind::Decimal, O},
    {"ValorCOFINS", Kind::Decimal, O},
    {"ValorComponenteAdValorem", Kind::Decimal, O},
    {"ValorComponenteAdicionalEntrega", Kind::Decimal, O},
    {"ValorComponenteDescarga", Kind::Decimal, O},
    {"ValorComponenteFreteCrossDocking", Kind::Decimal, O},
    {"ValorComponentePedagio", Kind::Decimal, O},
    {"ValorDesconto", Kind::Decimal, O},
    {"ValorFrete", Kind::Decimal, O},
    {"ValorFreteLiquido", Kind::Decimal, O},
    {"ValorICMS", Kind::Decimal, O},
    {"ValorIPI", Kind::Decimal, O},
    {"ValorImpostoImportacao", Kind::Decimal, O},
    {"ValorOutros", Kind::Decimal, O},
    {"ValorPIS", Kind::Decimal, O},
    {"ValorST", Kind::Decimal, O},
    {"ValorSeguro", Kind::Decimal, O},
    {"ValorTotalProdutos", Kind::Decimal, O},
    {"Veiculo", Kind::Object, O | N, kEmbarcadorFrota, "Veiculo"},
    {"Volumes", Kind::Array, O | N, kEmbarcadorNFe, "ArrayOfVolume"},
    {"VolumesTotal", Kind::Decimal, O},
};
const SharedMember EmbarcadorNFe_NotaFiscalContabilizacao[] = {
    {"CFOPEntrada", Kind::Text, O | N},
    {"CalcularPisCofins", Kind::Boolean, O},
    {"CodigoEmpresa", Kind::Int, O},
    {"CodigoTransacaoRecebimento", Kind::Text, O | N},
    {"CodigoUnicoNF", Kind::Text, O | N},
    {"ContaTransacao", Kind::Text, O | N},
    {"DataContabilizacao", Kind::Text, O | N},
    {"DataOrdemVenda", Kind::Text, O | N},
    {"DataRecebimentoFisico", Kind::Text, O | N},
    {"Especie", Kind::Text, O | N},
    {"EstruturaVenda", Kind::Text, O | N},
    {"ItemFrete", Kind::Text, O | N},
    {"NomeEmpresa", Kind::Text, O | N},
    {"NumeroRecebimento", Kind::Int, O},
    {"OrdemVenda", Kind::Text, O | N},
    {"ReversaoRecebimento", Kind::Boolean, O},
    {"TransacaoRecebimento", Kind::Text, O | N},
    {"UC", Kind::Text, O | N},
};
const SharedMember EmbarcadorNFe_Volume[] = {
    {"Especie", Kind::Text, O | N},
    {"MarcaVolume", Kind::Text, O | N},
    {"Numeracao", Kind::Text, O | N},
    {"NumeroLacre", Kind::Text, O | N},
    {"PesoBruto", Kind::Decimal, O},
    {"PesoLiquido", Kind::Decimal, O},
    {"Quantidade", Kind::Int, O},
};
const SharedMember EmbarcadorPedido_FinalidadeProduto[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"PlanoContaCredito", Kind::Object, O | N, kEmbarcadorFinanceiro, "PlanoDeConta"},
    {"PlanoContaDebito", Kind::Object, O | N, kEmbarcadorFinanceiro, "PlanoDeConta"},
};
const SharedMember EmbarcadorPedido_LinhaSeparacao[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"Filial", Kind::Object, O | N, kEmbarcadorFilial, "Filial"},
    {"NivelPrioridade", Kind::Int, O},
    {"Roteiriza", Kind::Boolean, O},
};
const SharedMember EmbarcadorPedido_MarcaProduto[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const SharedMember EmbarcadorPedido_Produto[] = {
    {"Altura", Kind::Decimal, O},
    {"AlturaCM", Kind::Decimal, O},
    {"Atualizar", Kind::Boolean, O},
    {"CSTICMS", Kind::Text, O | N},
    {"Camada", Kind::Decimal, O},
    {"Canal", Kind::Text, O | N},
    {"CanalDistribuicao", Kind::Text, O | N},
    {"ClasseLogistica", Kind::Text, O | N},
    {"Codigo", Kind::Int, O},
    {"CodigoDocumentacao", Kind::Text, O | N},
    {"CodigoEAN", Kind::Text, O | N},
    {"CodigoGrupoProduto", Kind::Text, O | N},
    {"CodigoNCM", Kind::Text, O | N},
    {"CodigoNFCI", Kind::Text, O | N},
    {"CodigoOrganizacao", Kind::Text, O | N},
    {"CodigoProduto", Kind::Text, O | N},
    {"CodigocEAN", Kind::Text, O | N},
    {"Comprimento", Kind::Decimal, O},
    {"ComprimentoCM", Kind::Decimal, O},
    {"DescricaoGrupoProduto", Kind::Text, O | N},
    {"DescricaoProduto", Kind::Text, O | N},
    {"EnderecoProduto", Kind::Object, O | N, kEmbarcadorProdutos, "EnderecoProduto"},
    {"Filiais", Kind::Array, O | N, kWebServicePedido, "ArrayOfFiliais"},
    {"FinalidadeProduto", Kind::Object, O | N, kEmbarcadorPedido, "FinalidadeProduto"},
    {"IdDemanda", Kind::Text, O | N},
    {"Imuno", Kind::Int, O | N},
    {"InativarCadastro", Kind::Boolean, O},
    {"Largura", Kind::Decimal, O},
    {"LarguraCM", Kind::Decimal, O},
    {"Lastro", Kind::Decimal, O},
    {"LinhaSeparacao", Kind::Object, O | N, kEmbarcadorPedido, "LinhaSeparacao"},
    {"MarcaProduto", Kind::Object, O | N, kEmbarcadorPedido, "MarcaProduto"},
    {"MetroCubito", Kind::Decimal, O},
    {"Observacao", Kind::Text, O | N},
    {"ObservacaoCarga", Kind::Text, O | N},
    {"Organizacao", Kind::Array, O | N, kWebServicePedido, "ArrayOfOrganizacao"},
    {"OrigemMercadoria", Kind::Text, O | N},
    {"PalletFechado", Kind::Boolean, O},
    {"PesoLiquidoUnitario", Kind::Decimal, O},
    {"PesoTotalEmbalagem", Kind::Decimal, O},
    {"PesoUnitario", Kind::Decimal, O},
    {"ProdutoDivisoesCapacidade", Kind::Array, O | N, kEmbarcadorPedido, "ArrayOfProdutoDivisaoCapacidade"},
    {"ProdutoLotes", Kind::Array, O | N, kEmbarcadorNFe, "ArrayOfLote"},
    {"QtdPalet", Kind::Decimal, O},
    {"Quantidade", Kind::Decimal, O},
    {"QuantidadeCaixa", Kind::Int, O},
    {"QuantidadeCaixaPorPallet", Kind::Int, O},
    {"QuantidadeCaixasVazias", Kind::Int, O},
    {"QuantidadeCaixasVaziasPlanejadas", Kind::Int, O},
    {"QuantidadeEmbalagem", Kind::Decimal, O},
    {"QuantidadePallet", Kind::Decimal, O},
    {"QuantidadePlanejada", Kind::Decimal, O},
    {"QuantidadePorCaixa", Kind::Int, O},
    {"Setor", Kind::Text, O | N},
    {"SetorLogistica", Kind::Text, O | N},
    {"SiglaModalidade", Kind::Text, O | N},
    {"SiglaUnidade", Kind::Text, O | N},
    {"TemperaturaTransporte", Kind::Text, O | N},
    {"TipoEmbalagem", Kind::Object, O | N, kEmbarcadorPedido, "TipoEmbalagem"},
    {"UnidadeMedida", Kind::Text, O | N},
    {"ValorDesconto", Kind::Decimal, O},
    {"ValorTotal", Kind::Decimal, O},
    {"ValorUnitario", Kind::Decimal, O},
};
const SharedMember EmbarcadorPedido_ProdutoDivisaoCapacidade[] = {
    {"Capacidade", Kind::Decimal, O},
    {"Coluna", Kind::Int, O | N},
    {"Descricao", Kind::Text, O | N},
    {"Piso", Kind::Int, O | N},
    {"Quantidade", Kind::Decimal, O},
    {"QuantidadePlanejada", Kind::Decimal, O},
    {"UnidadeDeMedida", Kind::Object, O | N, kEmbarcadorCarga, "UnidadeDeMedida"},
};
const SharedMember EmbarcadorPedido_TipoEmbalagem[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const SharedMember EmbarcadorPessoas_Banco[] = {
    {"CodigoBanco", Kind::Text, O | N},
    {"NomeBanco", Kind::Text, O | N},
};
const SharedMember EmbarcadorPessoas_Certificado[] = {
    {"CertificadoAtivo", Kind::Boolean, O},
    {"DataFim", Kind::DateTime, O},
    {"DataInicio", Kind::DateTime, O},
};
const SharedMember EmbarcadorPessoas_DadosBancarios[] = {
    {"Agencia", Kind::Text, O | N},
    {"Banco", Kind::Object, O | N, kEmbarcadorPessoas, "Banco"},
    {"DigitoAgencia", Kind::Text, O | N},
    {"NumeroConta", Kind::Text, O | N},
    {"PortadorConta", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"TipoContaBanco", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoContaBanco"},
};
const SharedMember EmbarcadorPessoas_Empresa[] = {
    {"Atividade", Kind::Int, O},
    {"Ativo", Kind::Boolean, O | N},
    {"CNPJ", Kind::Text, O | N},
    {"Certificado", Kind::Object, O | N, kEmbarcadorPessoas, "Certificado"},
    {"CodigoDocumento", Kind::Text, O | N},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"DadosBancarios", Kind::Object, O | N, kEmbarcadorPessoas, "DadosBancarios"},
    {"Emails", Kind::Text, O | N},
    {"EmissaoDocumentosForaDoSistema", Kind::Boolean, O},
    {"Endereco", Kind::Object, O | N, kEmbarcadorLocalidade, "Endereco"},
    {"IE", Kind::Text, O | N},
    {"InscricaoMunicipal", Kind::Text, O | N},
    {"InscricaoST", Kind::Text, O | N},
    {"LiberacaoParaPagamentoAutomatico", Kind::Boolean, O},
    {"NomeFantasia", Kind::Text, O | N},
    {"RNTRC", Kind::Text, O | N},
    {"RazaoSocial", Kind::Text, O | N},
    {"RegimeTributario", Kind::Enumeration, O, kEmbarcadorEnumeradores, "RegimeTributario"},
    {"SimplesNacional", Kind::Boolean, O},
};
const SharedMember EmbarcadorPessoas_GrupoPessoa[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"ModelosVeiculares", Kind::Array, O | N, kEmbarcadorCarga, "ArrayOfModeloVeicular"},
    {"TiposOperacaoes", Kind::Array, O | N, kEmbarcadorCarga, "ArrayOfTipoOperacao"},
};
const SharedMember EmbarcadorPessoas_Pessoa[] = {
    {"AdicionarComoOutroEndereco", Kind::Boolean, O},
    {"AtualizarEnderecoPessoa", Kind::Boolean, O},
    {"CNAE", Kind::Text, O | N},
    {"CPFCNPJ", Kind::Text, O | N},
    {"Cliente", Kind::Boolean, O},
    {"ClienteExterior", Kind::Boolean, O},
    {"Codigo", Kind::Text, O | N},
    {"CodigoAtividade", Kind::Int, O},
    {"CodigoCategoria", Kind::Text, O | N},
    {"CodigoDocumento", Kind::Text, O | N},
    {"CodigoDocumentoFornecedor", Kind::Text, O | N},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"DadosBancarios", Kind::Object, O | N, kEmbarcadorPessoas, "DadosBancarios"},
    {"Email", Kind::Text, O | N},
    {"EmailFatura", Kind::Text, O | N},
    {"Endereco", Kind::Object, O | N, kEmbarcadorLocalidade, "Endereco"},
    {"ExigeAgendamento", Kind::Boolean, O | N},
    {"ExigirNumeroControleCliente", Kind::Boolean, O},
    {"ExigirNumeroNumeroReferenciaCliente", Kind::Boolean, O},
    {"Fornecedor", Kind::Boolean, O},
    {"GerarCIOT", Kind::Boolean, O | N},
    {"GrupoPessoa", Kind::Object, O | N, kEmbarcadorPessoas, "GrupoPessoa"},
    {"IM", Kind::Text, O | N},
    {"InativarCliente", Kind::Boolean, O},
    {"IndicadorIE", Kind::Enumeration, O | N, kEmbarcadorEnumeradores, "IndicadorIE"},
    {"MesoRegiao", Kind::Object, O | N, kWebService, "MesoRegiao"},
    {"NaoEObrigatorioInformarNfeNaColeta", Kind::Boolean, O | N},
    {"NaoEnviarParaDocsys", Kind::Boolean, O},
    {"NaoExigePreenchimentoDeChecklistEntrega", Kind::Boolean, O | N},
    {"NomeFantasia", Kind::Text, O | N},
    {"NumeroCUITRUIT", Kind::Text, O | N},
    {"NumeroCartaoCIOT", Kind::Text, O | N},
    {"Observacao", Kind::Text, O | N},
    {"ParametroRateioFormulaExclusivo", Kind::Enumeration, O, kEmbarcadorEnumeradores, "ParametroRateioFormula"},
    {"RGIE", Kind::Text, O | N},
    {"RNTRC", Kind::Text, O | N},
    {"RaioEmMetros", Kind::Int, O},
    {"RazaoSocial", Kind::Text, O | N},
    {"RegimeTributario", Kind::Enumeration, O, kEmbarcadorEnumeradores, "RegimeTributario"},
    {"TipoEmissaoCTeDocumentosExclusivo", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoEmissaoCTeDocumentos"},
    {"TipoFavorecidoCIOT", Kind::Enumeration, O | N, kEmbarcadorEnumeradores, "TipoFavorecidoCIOT"},
    {"TipoPagamentoCIOT", Kind::Enumeration, O | N, kEmbarcadorEnumeradores, "TipoPagamentoCIOT"},
    {"TipoPessoa", Kind::Enumeration, O, kDominioEnumeradores, "TipoPessoa"},
};
const SharedMember EmbarcadorProdutos_EnderecoProduto[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"Filial", Kind::Object, O | N, kEmbarcadorFilial, "Filial"},
    {"NivelPrioridade", Kind::Int, O},
};
const SharedMember WebService_MesoRegiao[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const SharedMember WebServiceCTe_CTe[] = {
    {"Afretamento", Kind::Boolean, O},
    {"AliquotaCofins", Kind::Decimal, O},
    {"AliquotaISS", Kind::Decimal, O},
    {"AliquotaIcmsDestinatario", Kind::Decimal, O},
    {"AliquotaIcmsPobreza", Kind::Decimal, O},
    {"AliquotaIcmsRemetente", Kind::Decimal, O},
    {"AliquotaPis", Kind::Decimal, O},
    {"CFOP", Kind::Int, O},
    {"CTeFaturadoExclusivamente", Kind::Boolean, O},
    {"CentroResultado", Kind::Object, O | N, kEmbarcadorConfiguracaoContabil, "CentroResultado"},
    {"CentroResultadoDestinatario", Kind::Object, O | N, kEmbarcadorConfiguracaoContabil, "CentroResultado"},
    {"CentroResultadoEscrituracao", Kind::Object, O | N, kEmbarcadorConfiguracaoContabil, "CentroResultado"},
    {"Chave", Kind::Text, O | N},
    {"ChaveCTeVinculado", Kind::Text, O | N},
    {"Containeres", Kind::Array, O | N, kEmbarcadorCarga, "ArrayOfContainer"},
    {"ContasContabeis", Kind::Array, O | N, kEmbarcadorConfiguracaoContabil, "ArrayOfContaContabil"},
    {"DataAnulacao", Kind::Text, O | N},
    {"DataAutorizacao", Kind::Text, O | N},
    {"DataCancelamento", Kind::Text, O | N},
    {"DataColeta", Kind::Text, O | N},
    {"DataETA", Kind::Text, O | N},
    {"DataEmbarque", Kind::Text, O | N},
    {"DataEmissao", Kind::Text, O | N},
    {"DataEmissaoBoleto", Kind::Text, O | N},
    {"DataEmissaoFatura", Kind::Text, O | N},
    {"DataEmissaoMDFeVinculado", Kind::Text, O | N},
    {"DataEntrega", Kind::Text, O | N},
    {"DataPreviaVencimento", Kind::Text, O | N},
    {"DataPrevisaoEntrega", Kind::Text, O | N},
    {"Destinatario", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"DocumentoGlobalizado", Kind::Boolean, O},
    {"Documentos", Kind::Array, O | N, kWebServiceCTe, "ArrayOfDocumentosCTe"},
    {"DocumentosAnterior", Kind::Array, O | N, kWebServiceCTe, "ArrayOfCTeAnterior"},
    {"Expedidor", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"FlagDebitoIcms", Kind::Boolean, O},
    {"FlagDebitoPisCofins", Kind::Boolean, O},
    {"FlagIsendoContribuicoes", Kind::Boolean, O},
    {"FlagIsentoIcms", Kind::Boolean, O},
    {"FlagIsentoPisCofins", Kind::Boolean, O},
    {"InticativoRetencaoIss", Kind::Boolean, O},
    {"ItemServico", Kind::Text, O | N},
    {"LocalidadeFimPrestacao", Kind::Object, O | N, kDominioObjetosDeValor, "Localidade"},
    {"LocalidadeInicioPrestacao", Kind::Object, O | N, kDominioObjetosDeValor, "Localidade"},
    {"Lotacao", Kind::Boolean, O},
    {"MensagemRetornoSefaz", Kind::Text, O | N},
    {"Modelo", Kind::Text, O | N},
    {"MotivoCancelamento", Kind::Text, O | N},
    {"Motoristas", Kind::Array, O | N, kEmbarcadorCarga, "ArrayOfMotorista"},
    {"MunicipioColeta", Kind::Text, O | N},
    {"MunicipioEntrega", Kind::Text, O | N},
    {"MunicipioRemetente", Kind::Text, O | N},
    {"NaturezaOperacao", Kind::Text, O | N},
    {"NaturezaServico", Kind::Text, O | N},
    {"Numero", Kind::Int, O},
    {"NumeroBoleto", Kind::Text, O | N},
    {"NumeroCEFEEDER", Kind::Text, O | N},
    {"NumeroCEMercante", Kind::Text, O | N},
    {"NumeroCTeAnulacao", Kind::Text, O | N},
    {"NumeroCTeComplementar", Kind::Text, O | N},
    {"NumeroCTeDuplicado", Kind::Text, O | N},
    {"NumeroCTeOriginal", Kind::Text, O | N},
    {"NumeroCTeSubstituto", Kind::Text, O | N},
    {"NumeroCarga", Kind::Text, O | N},
    {"NumeroControle", Kind::Text, O | N},
    {"NumeroControleCTeAnulacao", Kind::Text, O | N},
    {"NumeroControleCTeComplementar", Kind::Text, O | N},
    {"NumeroControleCTeDuplicado", Kind::Text, O | N},
    {"NumeroControleCTeOriginal", Kind::Text, O | N},
    {"NumeroControleCTeSubstituto", Kind::Text, O | N},
    {"NumeroMDFeVinculado", Kind::Text, O | N},
    {"NumeroManifesto", Kind::Text, O | N},
    {"NumeroManifestoFEEDER", Kind::Text, O | N},
    {"NumeroManifestoTransbordo", Kind::Text, O | N},
    {"NumeroNFSePrefeitura", Kind::Text, O | N},
    {"NumeroProtocoloANTAQ", Kind::Text, O | N},
    {"NumeroTitulo", Kind::Int, O},
    {"ObservacoesContribuinte", Kind::Array, O | N, kCTe, "ArrayOfObservacao"},
    {"OcorreuSinistroAvaria", Kind::Boolean, O},
    {"PDF", Kind::Text, O | N},
    {"PDFBoleto", Kind::Text, O | N},
    {"PercentualIcmsDestinatario", Kind::Decimal, O},
    {"PercentualIcmsRemetente", Kind::Decimal, O},
    {"Peso", Kind::Decimal, O},
    {"PesoCubado", Kind::Decimal, O},
    {"PesoFaturado", Kind::Decimal, O},
    {"PossuiCTeComplementar", Kind::Boolean, O},
    {"PrazoPgtoCliente", Kind::Text, O | N},
    {"PrazoPgtoSacado", Kind::Text, O | N},
    {"ProdutoPredominante", Kind::Text, O | N},
    {"Protocolo", Kind::Int, O},
    {"ProtocoloAutorizacao", Kind::Text, O | N},
    {"ProtocoloCancelamentoInutilizacao", Kind::Text, O | N},
    {"ProtocoloCarga", Kind::Int, O},
    {"ProtocolosDePedidos", Kind::Array, O | N, kArrays, "ArrayOfint"},
    {"Recebedor", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"Remetente", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"SFCSacado", Kind::Text, O | N},
    {"Serie", Kind::Int, O},
    {"SituacaoCTeSefaz", Kind::Enumeration, O, kEmbarcadorEnumeradores, "SituacaoCTeSefaz"},
    {"StatusMDFeVinculado", Kind::Enumeration, O, kDominioEnumeradores, "StatusMDFe"},
    {"TipoCTE", Kind::Enumeration, O, kDominioEnumeradores, "TipoCTE"},
    {"TipoDocumentoFiscal", Kind::Text, O | N},
    {"TipoIcms", Kind::Text, O | N},
    {"TipoModal", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoModal"},
    {"TipoOperacao", Kind::Object, O | N, kEmbarcadorCarga, "TipoOperacao"},
    {"TipoServico", Kind::Enumeration, O, kDominioEnumeradores, "TipoServico"},
    {"TipoTomador", Kind::Enumeration, O, kDominioEnumeradores, "TipoTomador"},
    {"Tomador", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"TransportadoraEmitente", Kind::Object, O | N, kEmbarcadorPessoas, "Empresa"},
    {"ValorBaseIcms", Kind::Decimal, O},
    {"ValorBaseIcmsDestinatario", Kind::Decimal, O},
    {"ValorBaseIcmsPobreza", Kind::Decimal, O},
    {"ValorBaseIcmsRemetente", Kind::Decimal, O},
    {"ValorFrete", Kind::Object, O | N, kEmbarcadorFrete, "FreteValor"},
    {"ValorIcmsDestinatario", Kind::Decimal, O},
    {"ValorIcmsPobreza", Kind::Decimal, O},
    {"ValorIcmsReduzido", Kind::Decimal, O},
    {"ValorIcmsRemetente", Kind::Decimal, O},
    {"ValorIss", Kind::Decimal, O},
    {"ValorReducao", Kind::Decimal, O},
    {"ValorTaxaFeeder", Kind::Decimal, O},
    {"ValorTotalMercadoria", Kind::Decimal, O},
    {"Veiculo", Kind::Object, O | N, kEmbarcadorFrota, "Veiculo"},
    {"VersaoCTE", Kind::Text, O | N},
    {"XML", Kind::Text, O | N},
    {"XMLAutorizacao", Kind::Text, O | N},
    {"XMLCancelamento", Kind::Text, O | N},
};
const SharedMember WebServiceCTe_CTeAnterior[] = {
    {"CNPJCPF", Kind::Text, O | N},
    {"ChaveCTe", Kind::Text, O | N},
    {"DataHoraEmissao", Kind::Text, O | N},
    {"IERG", Kind::Text, O | N},
    {"Notas", Kind::Array, O | N, kWebServiceCTe, "ArrayOfCTeAnteriorNota"},
    {"Numero", Kind::Int, O},
    {"PesoTotal", Kind::Decimal, O},
    {"Serie", Kind::Text, O | N},
    {"TipoDocumento", Kind::Text, O | N},
    {"ValorMercadoria", Kind::Decimal, O},
    {"ValorTotal", Kind::Decimal, O},
};
const SharedMember WebServiceCTe_CTeAnteriorNota[] = {
    {"ChaveNFe", Kind::Text, O | N},
    {"CodigoProduto", Kind::Text, O | N},
    {"NCMPredominante", Kind::Text, O | N},
    {"Numero", Kind::Text, O | N},
    {"PINSuframa", Kind::Text, O | N},
    {"ReferenciaEDI", Kind::Text, O | N},
    {"Serie", Kind::Text, O | N},
};
const SharedMember WebServiceCTe_DocumentosCTe[] = {
    {"ChaveNFe", Kind::Text, O | N},
    {"CodigoProduto", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"NCMPredominante", Kind::Text, O | N},
    {"Numero", Kind::Text, O | N},
    {"NumeroCanhoto", Kind::Text, O | N},
    {"NumeroControleCliente", Kind::Text, O | N},
    {"NumeroReferenciaEDI", Kind::Text, O | N},
    {"PINSuframa", Kind::Text, O | N},
    {"Serie", Kind::Text, O | N},
    {"XML", Kind::Text, O | N},
};
const SharedMember WebServiceCarga_NotaFiscal[] = {
    {"Chave", Kind::Text, O | N},
    {"DataEmissao", Kind::DateTime, O},
    {"Destinatario", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"Emitente", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"Numero", Kind::Int, O},
    {"Peso", Kind::Decimal, O},
    {"PossuiCTe", Kind::Boolean, O},
    {"PossuiNFS", Kind::Boolean, O},
    {"PossuiNFSManual", Kind::Boolean, O},
    {"Produtos", Kind::Array, O | N, kEmbarcadorPedido, "ArrayOfProduto"},
    {"Serie", Kind::Text, O | N},
    {"TipoOperacaoNotaFiscal", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoOperacaoNotaFiscal"},
    {"Valor", Kind::Decimal, O},
    {"ValorFrete", Kind::Decimal, O},
    {"Volumes", Kind::Int, O},
};
const SharedMember WebServiceCarga_Pedido[] = {
    {"CNPJsDestinatariosNaoAutorizados", Kind::Array, O | N, kArrays, "ArrayOfstring"},
    {"CargaRefrigeradaPrecisaEnergia", Kind::Boolean, O},
    {"CentroCusto", Kind::Object, O | N, kEmbarcadorCarga, "CentroCusto"},
    {"CodigoBooking", Kind::Int, O},
    {"CodigoOrdemServico", Kind::Int, O},
    {"Container", Kind::Object, O | N, kEmbarcadorCarga, "Container"},
    {"ContainerADefinir", Kind::Boolean, O},
    {"ContemCargaPerigosa", Kind::Boolean, O},
    {"ContemCargaRefrigerada", Kind::Boolean, O},
    {"CubagemTotal", Kind::Decimal, O},
    {"DataFinalCarregamento", Kind::Text, O | N},
    {"DataInicioCarregamento", Kind::Text, O | N},
    {"DataPrevisaoEntrega", Kind::Text, O | N},
    {"DescricaoCarrierNavioViagem", Kind::Text, O | N},
    {"DescricaoTipoPropostaFeeder", Kind::Text, O | N},
    {"Destinatario", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"Destino", Kind::Object, O | N, kEmbarcadorLocalidade, "Endereco"},
    {"Embarcador", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"EmpresaResponsavel", Kind::Object, O | N, kDominioObjetosDeValor, "Empresa"},
    {"ExecaoCap", Kind::Boolean, O | N},
    {"Expedidor", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"FormaAverbacaoCTE", Kind::Enumeration, O, kDominioEnumeradores, "FormaAverbacaoCTE"},
    {"NecessitaAverbacao", Kind::Boolean, O},
    {"NotasFiscais", Kind::Array, O | N, kWebServiceCarga, "ArrayOfNotaFiscal"},
    {"NumeroBL", Kind::Text, O | N},
    {"NumeroBooking", Kind::Text, O | N},
    {"NumeroLacre1", Kind::Text, O | N},
    {"NumeroLacre2", Kind::Text, O | N},
    {"NumeroLacre3", Kind::Text, O | N},
    {"NumeroOrdemServico", Kind::Text, O | N},
    {"NumeroPedido", Kind::Text, O | N},
    {"NumeroPedidoEmbarcador", Kind::Text, O | N},
    {"Observacao", Kind::Text, O | N},
    {"ObservacaoLocalEntrega", Kind::Text, O | N},
    {"ObservacaoProposta", Kind::Text, O | N},
    {"Ordem", Kind::Text, O | N},
    {"Origem", Kind::Object, O | N, kEmbarcadorLocalidade, "Endereco"},
    {"PalletAgrupamento", Kind::Text, O | N},
    {"PedidoCancelado", Kind::Boolean, O},
    {"PercentualADValorem", Kind::Decimal, O},
    {"PesoBruto", Kind::Decimal, O},
    {"PortoDestino", Kind::Object, O | N, kEmbarcadorCarga, "Porto"},
    {"PortoOrigem", Kind::Object, O | N, kEmbarcadorCarga, "Porto"},
    {"PossuiCTe", Kind::Boolean, O},
    {"PossuiNFS", Kind::Boolean, O},
    {"PossuiNFSManual", Kind::Boolean, O},
    {"Produtos", Kind::Array, O | N, kEmbarcadorCarga, "ArrayOfCargaPedidoProduto"},
    {"ProdutosPedido", Kind::Array, O | N, kEmbarcadorPedido, "ArrayOfProduto"},
    {"PropostaComercial", Kind::Object, O | N, kEmbarcadorCarga, "PropostaComercial"},
    {"Protocolo", Kind::Int, O},
    {"ProvedorOS", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"QuantidadeConhecimentosTaxaDocumentacao", Kind::Int, O},
    {"QuantidadeContainerBooking", Kind::Int, O},
    {"QuantidadeTipoContainerReserva", Kind::Int, O},
    {"QuantidadeVolumes", Kind::Int, O},
    {"RealizarCobrancaTaxaDocumentacao", Kind::Boolean, O},
    {"Recebedor", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"Remetente", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"TaraContainer", Kind::Int, O},
    {"Temperatura", Kind::Text, O | N},
    {"TemperaturaObservacao", Kind::Text, O | N},
    {"TerminalPortoDestino", Kind::Object, O | N, kEmbarcadorCarga, "TerminalPorto"},
    {"TerminalPortoOrigem", Kind::Object, O | N, kEmbarcadorCarga, "TerminalPorto"},
    {"TipoCargaEmbarcador", Kind::Object, O | N, kEmbarcadorCarga, "TipoCargaEmbarcador"},
    {"TipoContainerReserva", Kind::Object, O | N, kEmbarcadorCarga, "TipoContainer"},
    {"TipoDocumentoAverbacao", Kind::Enumeration, O, kDominioEnumeradores, "TipoDocumentoAverbacao"},
    {"TipoOperacao", Kind::Object, O | N, kEmbarcadorCarga, "TipoOperacao"},
    {"TipoPagamento", Kind::Enumeration, O, kDominioEnumeradores, "TipoPagamento"},
    {"TipoPropostaFeeder", Kind::Enumeration, O, kDominioEnumeradores, "TipoPropostaFeeder"},
    {"TipoRateio", Kind::Enumeration, O, kEmbarcadorEnumeradores, "TipoEmissaoCTeDocumentos"},
    {"TipoServicoCarga", Kind::Enumeration, O | N, kEmbarcadorEnumeradores, "TipoServicoCarga"},
    {"TipoTomador", Kind::Enumeration, O, kDominioEnumeradores, "TipoTomador"},
    {"Tomador", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"Transbordo", Kind::Array, O | N, kEmbarcadorCarga, "ArrayOfTransbordo"},
    {"TransportadoraEmitente", Kind::Object, O | N, kDominioObjetosDeValor, "Empresa"},
    {"TransportadoraEmitentePedido", Kind::Object, O | N, kEmbarcadorPessoas, "Empresa"},
    {"UsarOutroEnderecoDestino", Kind::Boolean, O},
    {"UsarOutroEnderecoOrigem", Kind::Boolean, O},
    {"ValidarNumeroContainer", Kind::Boolean, O},
    {"ValorDescarga", Kind::Decimal, O},
    {"ValorFrete", Kind::Object, O | N, kEmbarcadorFrete, "FreteValor"},
    {"ValorFreteCalculado", Kind::Boolean, O},
    {"ValorPedagio", Kind::Decimal, O},
    {"ValorTaxaDocumento", Kind::Decimal, O},
    {"ValorTotalPaletes", Kind::Decimal, O},
    {"Viagem", Kind::Object, O | N, kEmbarcadorCarga, "Viagem"},
    {"ViagemJaFoiFinalizada", Kind::Boolean, O},
    {"ViagemLongoCurso", Kind::Object, O | N, kEmbarcadorCarga, "Viagem"},
};
const SharedMember WebServiceCarga_Protocolos[] = {
    {"Destinatario", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"ParametroIdentificacaoCliente", Kind::Text, O | N},
    {"RastreamentoPedido", Kind::Text, O | N},
    {"Remetente", Kind::Object, O | N, kEmbarcadorPessoas, "Pessoa"},
    {"protocoloIntegracaoCarga", Kind::Int, O},
    {"protocoloIntegracaoPedido", Kind::Int, O},
};
const SharedMember WebServicePedido_Filiais[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"NCM", Kind::Text, O | N},
    {"Situacao", Kind::Enumeration, O, kEmbarcadorEnumeradores, "SituacaoFilial"},
    {"UsoMaterial", Kind::Enumeration, O, kEmbarcadorEnumeradores, "UsoMaterial"},
};
const SharedMember WebServicePedido_Organizacao[] = {
    {"Canal", Kind::Text, O | N},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"DescricaoHierarquia", Kind::Text, O | N},
    {"Hierarquia", Kind::Text, O | N},
    {"Nivel", Kind::Text, O | N},
    {"Setor", Kind::Text, O | N},
};

const SharedType sharedTypeTable[] = {
    {kDAVWebService, "PaginacaoOfProtocolosVQbIXuKl", DAVWebService_PaginacaoOfProtocolosVQbIXuKl},
    {kDAVWebService, "PaginacaoOfint", DAVWebService_PaginacaoOfint},
    {kDAVWebService, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", DAVWebService_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU},
    {kDAVWebService, "RetornoOfPaginacaoOfint51p1vPsU", DAVWebService_RetornoOfPaginacaoOfint51p1vPsU},
    {kDAVWebService, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", DAVWebService_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX},
    {kDAVWebService, "RetornoOfboolean", DAVWebService_RetornoOfboolean},
    {kDAVWebService, "RetornoOfint", DAVWebService_RetornoOfint},
    {kDAVWebService, "RetornoOfstring", DAVWebService_RetornoOfstring},
    {kDominioObjetosDeValor, "Empresa", DominioObjetosDeValor_Empresa},
    {kDominioObjetosDeValor, "Localidade", DominioObjetosDeValor_Localidade},
    {kDominioObjetosDeValor, "Motorista", DominioObjetosDeValor_Motorista},
    {kCTe, "Observacao", CTe_Observacao},
    {kEmbarcadorCTe, "CTe", EmbarcadorCTe_CTe},
    {kEmbarcadorCTe, "CTeAnulacao", EmbarcadorCTe_CTeAnulacao},
    {kEmbarcadorCTe, "CTeComplementar", EmbarcadorCTe_CTeComplementar},
    {kEmbarcadorCTe, "CTeSubstituicao", EmbarcadorCTe_CTeSubstituicao},
    {kEmbarcadorCTe, "DocumentoAnterior", EmbarcadorCTe_DocumentoAnterior},
    {kEmbarcadorCTe, "DocumentoAnteriorPapel", EmbarcadorCTe_DocumentoAnteriorPapel},
    {kEmbarcadorCTe, "Duplicata", EmbarcadorCTe_Duplicata},
    {kEmbarcadorCTe, "InformacaoCarga", EmbarcadorCTe_InformacaoCarga},
    {kEmbarcadorCTe, "InformacaoModal", EmbarcadorCTe_InformacaoModal},
    {kEmbarcadorCTe, "ModalAereo", EmbarcadorCTe_ModalAereo},
    {kEmbarcadorCTe, "ModalAereoManuseio", EmbarcadorCTe_ModalAereoManuseio},
    {kEmbarcadorCTe, "ModalAquaviario", EmbarcadorCTe_ModalAquaviario},
    {kEmbarcadorCTe, "ModalAquaviarioBalsa", EmbarcadorCTe_ModalAquaviarioBalsa},
    {kEmbarcadorCTe, "ModalAquaviarioContainer", EmbarcadorCTe_ModalAquaviarioContainer},
    {kEmbarcadorCTe, "ModalAquaviarioContainerDocumento", EmbarcadorCTe_ModalAquaviarioContainerDocumento},
    {kEmbarcadorCTe, "ModalDutoviario", EmbarcadorCTe_ModalDutoviario},
    {kEmbarcadorCTe, "ModalFerroviario", EmbarcadorCTe_ModalFerroviario},
    {kEmbarcadorCTe, "ModalFerroviarioFerrovia", EmbarcadorCTe_ModalFerroviarioFerrovia},
    {kEmbarcadorCTe, "ModalMultimodal", EmbarcadorCTe_ModalMultimodal},
    {kEmbarcadorCTe, "ModalMultimodalContainer", EmbarcadorCTe_ModalMultimodalContainer},
    {kEmbarcadorCTe, "ModalMultimodalContainerDocumento", EmbarcadorCTe_ModalMultimodalContainerDocumento},
    {kEmbarcadorCTe, "ModalRodoviario", EmbarcadorCTe_ModalRodoviario},
    {kEmbarcadorCTe, "NFe", EmbarcadorCTe_NFe},
    {kEmbarcadorCTe, "NotaFiscal", EmbarcadorCTe_NotaFiscal},
    {kEmbarcadorCTe, "Observacao", EmbarcadorCTe_Observacao},
    {kEmbarcadorCTe, "OutroDocumento", EmbarcadorCTe_OutroDocumento},
    {kEmbarcadorCTe, "ProdutoPerigoso", EmbarcadorCTe_ProdutoPerigoso},
    {kEmbarcadorCTe, "QuantidadeCarga", EmbarcadorCTe_QuantidadeCarga},
    {kEmbarcadorCTe, "Seguro", EmbarcadorCTe_Seguro},
    {kEmbarcadorCTe, "UnidadeMedida", EmbarcadorCTe_UnidadeMedida},
    {kEmbarcadorCarga, "Anexo", EmbarcadorCarga_Anexo},
    {kEmbarcadorCarga, "Averbacao", EmbarcadorCarga_Averbacao},
    {kEmbarcadorCarga, "CargaPedidoProduto", EmbarcadorCarga_CargaPedidoProduto},
    {kEmbarcadorCarga, "CentroCusto", EmbarcadorCarga_CentroCusto},
    {kEmbarcadorCarga, "Container", EmbarcadorCarga_Container},
    {kEmbarcadorCarga, "DivisaoCapacidadeModeloVeicular", EmbarcadorCarga_DivisaoCapacidadeModeloVeicular},
    {kEmbarcadorCarga, "ModeloVeicular", EmbarcadorCarga_ModeloVeicular},
    {kEmbarcadorCarga, "Motorista", EmbarcadorCarga_Motorista},
    {kEmbarcadorCarga, "MotoristaContato", EmbarcadorCarga_MotoristaContato},
    {kEmbarcadorCarga, "Navio", EmbarcadorCarga_Navio},
    {kEmbarcadorCarga, "Porto", EmbarcadorCarga_Porto},
    {kEmbarcadorCarga, "PropostaComercial", EmbarcadorCarga_PropostaComercial},
    {kEmbarcadorCarga, "Schedule", EmbarcadorCarga_Schedule},
    {kEmbarcadorCarga, "TerminalPorto", EmbarcadorCarga_TerminalPorto},
    {kEmbarcadorCarga, "TipoCargaEmbarcador", EmbarcadorCarga_TipoCargaEmbarcador},
    {kEmbarcadorCarga, "TipoContainer", EmbarcadorCarga_TipoContainer},
    {kEmbarcadorCarga, "TipoOperacao", EmbarcadorCarga_TipoOperacao},
    {kEmbarcadorCarga, "Transbordo", EmbarcadorCarga_Transbordo},
    {kEmbarcadorCarga, "UnidadeDeMedida", EmbarcadorCarga_UnidadeDeMedida},
    {kEmbarcadorCarga, "Viagem", EmbarcadorCarga_Viagem},
    {kEmbarcadorConfiguracaoContabil, "CentroResultado", EmbarcadorConfiguracaoContabil_CentroResultado},
    {kEmbarcadorConfiguracaoContabil, "ContaContabil", EmbarcadorConfiguracaoContabil_ContaContabil},
    {kEmbarcadorFilial, "Filial", EmbarcadorFilial_Filial},
    {kEmbarcadorFinanceiro, "CentroResultado", EmbarcadorFinanceiro_CentroResultado},
    {kEmbarcadorFinanceiro, "PlanoDeConta", EmbarcadorFinanceiro_PlanoDeConta},
    {kEmbarcadorFrete, "Componente", EmbarcadorFrete_Componente},
    {kEmbarcadorFrete, "ComponenteAdicional", EmbarcadorFrete_ComponenteAdicional},
    {kEmbarcadorFrete, "FreteValor", EmbarcadorFrete_FreteValor},
    {kEmbarcadorFrota, "Equipamento", EmbarcadorFrota_Equipamento},
    {kEmbarcadorFrota, "Marca", EmbarcadorFrota_Marca},
    {kEmbarcadorFrota, "Modelo", EmbarcadorFrota_Modelo},
    {kEmbarcadorFrota, "Proprietario", EmbarcadorFrota_Proprietario},
    {kEmbarcadorFrota, "SegmentoVeiculo", EmbarcadorFrota_SegmentoVeiculo},
    {kEmbarcadorFrota, "TecnologiaRastreador", EmbarcadorFrota_TecnologiaRastreador},
    {kEmbarcadorFrota, "TipoComunicacaoRastreador", EmbarcadorFrota_TipoComunicacaoRastreador},
    {kEmbarcadorFrota, "Veiculo", EmbarcadorFrota_Veiculo},
    {kEmbarcadorICMS, "ICMS", EmbarcadorICMS_ICMS},
    {kEmbarcadorISS, "ISS", EmbarcadorISS_ISS},
    {kEmbarcadorLocalidade, "Endereco", EmbarcadorLocalidade_Endereco},
    {kEmbarcadorLocalidade, "EnderecoDadosComplementares", EmbarcadorLocalidade_EnderecoDadosComplementares},
    {kEmbarcadorLocalidade, "Pais", EmbarcadorLocalidade_Pais},
    {kEmbarcadorLocalidade, "Regiao", EmbarcadorLocalidade_Regiao},
    {kEmbarcadorNFe, "Canhoto", EmbarcadorNFe_Canhoto},
    {kEmbarcadorNFe, "Lote", EmbarcadorNFe_Lote},
    {kEmbarcadorNFe, "NotaFiscal", EmbarcadorNFe_NotaFiscal},
    {kEmbarcadorNFe, "NotaFiscalContabilizacao", EmbarcadorNFe_NotaFiscalContabilizacao},
    {kEmbarcadorNFe, "Volume", EmbarcadorNFe_Volume},
    {kEmbarcadorPedido, "FinalidadeProduto", EmbarcadorPedido_FinalidadeProduto},
    {kEmbarcadorPedido, "LinhaSeparacao", EmbarcadorPedido_LinhaSeparacao},
    {kEmbarcadorPedido, "MarcaProduto", EmbarcadorPedido_MarcaProduto},
    {kEmbarcadorPedido, "Produto", EmbarcadorPedido_Produto},
    {kEmbarcadorPedido, "ProdutoDivisaoCapacidade", EmbarcadorPedido_ProdutoDivisaoCapacidade},
    {kEmbarcadorPedido, "TipoEmbalagem", EmbarcadorPedido_TipoEmbalagem},
    {kEmbarcadorPessoas, "Banco", EmbarcadorPessoas_Banco},
    {kEmbarcadorPessoas, "Certificado", EmbarcadorPessoas_Certificado},
    {kEmbarcadorPessoas, "DadosBancarios", EmbarcadorPessoas_DadosBancarios},
    {kEmbarcadorPessoas, "Empresa", EmbarcadorPessoas_Empresa},
    {kEmbarcadorPessoas, "GrupoPessoa", EmbarcadorPessoas_GrupoPessoa},
    {kEmbarcadorPessoas, "Pessoa", EmbarcadorPessoas_Pessoa},
    {kEmbarcadorProdutos, "EnderecoProduto", EmbarcadorProdutos_EnderecoProduto},
    {kWebService, "MesoRegiao", WebService_MesoRegiao},
    {kWebServiceCTe, "CTe", WebServiceCTe_CTe},
    {kWebServiceCTe, "CTeAnterior", WebServiceCTe_CTeAnterior},
    {kWebServiceCTe, "CTeAnteriorNota", WebServiceCTe_CTeAnteriorNota},
    {kWebServiceCTe, "DocumentosCTe", WebServiceCTe_DocumentosCTe},
    {kWebServiceCarga, "NotaFiscal", WebServiceCarga_NotaFiscal},
    {kWebServiceCarga, "Pedido", WebServiceCarga_Pedido},
    {kWebServiceCarga, "Protocolos", WebServiceCarga_Protocolos},
    {kWebServicePedido, "Filiais", WebServicePedido_Filiais},
    {kWebServicePedido, "Organizacao", WebServicePedido_Organizacao},
};
} // namespace

std::span<const SharedType> sharedTypes() { return sharedTypeTable; }

const SharedType* sharedType(std::string_view ns, std::string_view xmlName)
{
    for (const SharedType& t : sharedTypeTable)
        if (ns == t.ns && xmlName == t.xmlName)
            return &t;
    return nullptr;
}

namespace {
struct State {
    std::mutex mutex;
    // Member tables built from the descriptions; they live as long as the module.
    std::deque<std::vector<soap::MemberInfo>> tables;
    QStringList errors;
};

State& state()
{
    static State s;
    return s;
}

std::optional<soap::TypeKind> typeKindOf(Kind kind)
{
    switch (kind) {
    case Kind::Object: return soap::TypeKind::Class;
    case Kind::Enumeration: return soap::TypeKind::Enumeration;
    case Kind::Array: return soap::TypeKind::Array;
    default: return std::nullopt;
    }
}

QLatin1StringView latin1(std::string_view text) { return QLatin1StringView(text.data(), qsizetype(text.size())); }
} // namespace

QStringList buildSharedMembers(soap::TypeInfo& cls, std::string_view ns, std::string_view xmlName,
                               const WireTypeLookup& lookup)
{
    QStringList problems;
    const SharedType* wire = sharedType(ns, xmlName);
    if (!wire) {
        problems << QStringLiteral("%1: no shared type %2 in %3")
                        .arg(QLatin1StringView(cls.name), latin1(xmlName), latin1(ns));
        return problems;
    }
    std::vector<soap::MemberInfo> members;
    members.reserve(wire->members.size());
    for (const SharedMember& m : wire->members) {
        soap::MemberInfo member{m.name, m.kind, m.flags, nullptr};
        if (m.typeName) {
            const auto kind = typeKindOf(m.kind);
            member.type = kind ? lookup(m.typeNs, m.typeName, *kind) : nullptr;
            if (!member.type)
                problems << QStringLiteral("%1.%2: no type %3 in %4 in the binding")
                                .arg(QLatin1StringView(cls.name), QLatin1StringView(m.name),
                                     QLatin1StringView(m.typeName), QLatin1StringView(m.typeNs));
        }
        members.push_back(member);
    }
    std::lock_guard lock(state().mutex);
    cls.members = state().tables.emplace_back(std::move(members));
    return problems;
}

void recordRegistrationErrors(const char* intf, const QStringList& errors)
{
    std::lock_guard lock(state().mutex);
    for (const QString& e : errors) {
        qCritical("SOAP binding %s: %s", intf, qPrintable(e));
        state().errors << QLatin1StringView(intf) + QStringLiteral(": ") + e;
    }
}

QStringList registrationErrors()
{
    std::lock_guard lock(state().mutex);
    return state().errors;
}

} // namespace fiscal::services
// clang-format on
