// Contract tables of the ICTe binding: types with their members, operations with their
// parameters, and the order in which the types are registered.
#include "services/cte/CTeBinding.h"

// clang-format off
namespace fiscal::services::cte {
using soap::Kind; using soap::TypeKind; using soap::TypeInfo; using soap::MemberInfo;
using soap::Optional; using soap::Nillable;

extern TypeInfo t_SituacaoCTe2;
extern TypeInfo t_SituacaoCTe;
extern TypeInfo t_DadosCTes2;
extern TypeInfo t_DadosCTes;
extern TypeInfo t_TokenCte2;
extern TypeInfo t_TokenCte;
extern TypeInfo t_DadosDoMercante2;
extern TypeInfo t_DadosDoMercante;
extern TypeInfo t_RequestAnulacaoGerencial2;
extern TypeInfo t_RequestAnulacaoGerencial;
extern TypeInfo t_CTeComplementar3;
extern TypeInfo t_CTeComplementar;
extern TypeInfo t_Ocorrencia2;
extern TypeInfo t_Ocorrencia;
extern TypeInfo t_Pedido2;
extern TypeInfo t_Pedido;
extern TypeInfo t_CamposCCe2;
extern TypeInfo t_CamposCCe;
extern TypeInfo t_CampoCCe2;
extern TypeInfo t_CampoCCe;
extern TypeInfo t_CCe2;
extern TypeInfo t_CCe;
extern TypeInfo t_FaturasCTe2;
extern TypeInfo t_FaturasCTe;
extern TypeInfo t_Faturas2;
extern TypeInfo t_Faturas;
extern TypeInfo t_CTeFatura2;
extern TypeInfo t_CTeFatura;
extern TypeInfo t_Titulo2;
extern TypeInfo t_Titulo;
extern TypeInfo t_RetornoIntegracaoPagamento2;
extern TypeInfo t_RetornoIntegracaoPagamento;
extern TypeInfo t_CTeAverbacao2;
extern TypeInfo t_CTeAverbacao;
extern TypeInfo t_DadosAverbacao2;
extern TypeInfo t_DadosAverbacao;
extern TypeInfo t_ApoliceSeguro2;
extern TypeInfo t_ApoliceSeguro;
extern TypeInfo t_Seguradora2;
extern TypeInfo t_Seguradora;
extern TypeInfo t_RetornoOfCTepIzbOyUQ2;
extern TypeInfo t_RetornoOfCTepIzbOyUQ;
extern TypeInfo t_RetornoOfCTe_S2VakUsz2;
extern TypeInfo t_RetornoOfCTe_S2VakUsz;
extern TypeInfo t_RetornoOfDocumentosCTepIzbOyUQ2;
extern TypeInfo t_RetornoOfDocumentosCTepIzbOyUQ;
extern TypeInfo t_RetornoOfFaturasCTepIzbOyUQ2;
extern TypeInfo t_RetornoOfFaturasCTepIzbOyUQ;
extern TypeInfo t_RetornoOfArrayOfSituacaoCTepIzbOyUQ2;
extern TypeInfo t_RetornoOfArrayOfSituacaoCTepIzbOyUQ;
extern TypeInfo t_RetornoOfArrayOfDadosAverbacao_S2VakUsz2;
extern TypeInfo t_RetornoOfArrayOfDadosAverbacao_S2VakUsz;
extern TypeInfo t_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2;
extern TypeInfo t_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU;
extern TypeInfo t_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2;
extern TypeInfo t_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU;
extern TypeInfo t_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2;
extern TypeInfo t_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU;
extern TypeInfo t_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2;
extern TypeInfo t_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU;
extern TypeInfo t_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2;
extern TypeInfo t_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU;
extern TypeInfo t_PaginacaoOfCTepIzbOyUQ2;
extern TypeInfo t_PaginacaoOfCTepIzbOyUQ;
extern TypeInfo t_PaginacaoOfCTeComplementarpIzbOyUQ2;
extern TypeInfo t_PaginacaoOfCTeComplementarpIzbOyUQ;
extern TypeInfo t_PaginacaoOfCTeAverbacaopIzbOyUQ2;
extern TypeInfo t_PaginacaoOfCTeAverbacaopIzbOyUQ;
extern TypeInfo t_PaginacaoOfCTeFaturapIzbOyUQ2;
extern TypeInfo t_PaginacaoOfCTeFaturapIzbOyUQ;
extern TypeInfo t_PaginacaoOfTitulopIzbOyUQ2;
extern TypeInfo t_PaginacaoOfTitulopIzbOyUQ;
extern TypeInfo t_Localidade2;
extern TypeInfo t_Localidade;
extern TypeInfo t_Motorista3;
extern TypeInfo t_Motorista;
extern TypeInfo t_Observacao4;
extern TypeInfo t_Observacao2;
extern TypeInfo t_CTe3;
extern TypeInfo t_CTe;
extern TypeInfo t_CTeAnulacao2;
extern TypeInfo t_CTeAnulacao;
extern TypeInfo t_CTeComplementar4;
extern TypeInfo t_CTeComplementar2;
extern TypeInfo t_CTeSubstituicao2;
extern TypeInfo t_CTeSubstituicao;
extern TypeInfo t_DocumentoAnterior2;
extern TypeInfo t_DocumentoAnterior;
extern TypeInfo t_DocumentoAnteriorPapel2;
extern TypeInfo t_DocumentoAnteriorPapel;
extern TypeInfo t_Duplicata2;
extern TypeInfo t_Duplicata;
extern TypeInfo t_InformacaoCarga2;
extern TypeInfo t_InformacaoCarga;
extern TypeInfo t_InformacaoModal2;
extern TypeInfo t_InformacaoModal;
extern TypeInfo t_ModalAereo2;
extern TypeInfo t_ModalAereo;
extern TypeInfo t_ModalAereoManuseio2;
extern TypeInfo t_ModalAereoManuseio;
extern TypeInfo t_ModalAquaviario2;
extern TypeInfo t_ModalAquaviario;
extern TypeInfo t_ModalAquaviarioBalsa2;
extern TypeInfo t_ModalAquaviarioBalsa;
extern TypeInfo t_ModalAquaviarioContainer2;
extern TypeInfo t_ModalAquaviarioContainer;
extern TypeInfo t_ModalAquaviarioContainerDocumento2;
extern TypeInfo t_ModalAquaviarioContainerDocumento;
extern TypeInfo t_ModalDutoviario2;
extern TypeInfo t_ModalDutoviario;
extern TypeInfo t_ModalFerroviario2;
extern TypeInfo t_ModalFerroviario;
extern TypeInfo t_ModalFerroviarioFerrovia2;
extern TypeInfo t_ModalFerroviarioFerrovia;
extern TypeInfo t_ModalMultimodal2;
extern TypeInfo t_ModalMultimodal;
extern TypeInfo t_ModalMultimodalContainer2;
extern TypeInfo t_ModalMultimodalContainer;
extern TypeInfo t_ModalMultimodalContainerDocumento2;
extern TypeInfo t_ModalMultimodalContainerDocumento;
extern TypeInfo t_ModalRodoviario2;
extern TypeInfo t_ModalRodoviario;
extern TypeInfo t_NFe2;
extern TypeInfo t_NFe;
extern TypeInfo t_NotaFiscal2;
extern TypeInfo t_NotaFiscal;
extern TypeInfo t_Observacao3;
extern TypeInfo t_Observacao;
extern TypeInfo t_OutroDocumento2;
extern TypeInfo t_OutroDocumento;
extern TypeInfo t_ProdutoPerigoso2;
extern TypeInfo t_ProdutoPerigoso;
extern TypeInfo t_QuantidadeCarga2;
extern TypeInfo t_QuantidadeCarga;
extern TypeInfo t_Seguro2;
extern TypeInfo t_Seguro;
extern TypeInfo t_UnidadeMedida3;
extern TypeInfo t_UnidadeMedida;
extern TypeInfo t_Anexo2;
extern TypeInfo t_Anexo;
extern TypeInfo t_Container2;
extern TypeInfo t_Container;
extern TypeInfo t_DivisaoCapacidadeModeloVeicular2;
extern TypeInfo t_DivisaoCapacidadeModeloVeicular;
extern TypeInfo t_ModeloVeicular2;
extern TypeInfo t_ModeloVeicular;
extern TypeInfo t_Motorista4;
extern TypeInfo t_Motorista2;
extern TypeInfo t_MotoristaContato2;
extern TypeInfo t_MotoristaContato;
extern TypeInfo t_Navio2;
extern TypeInfo t_Navio;
extern TypeInfo t_Porto2;
extern TypeInfo t_Porto;
extern TypeInfo t_Schedule2;
extern TypeInfo t_Schedule;
extern TypeInfo t_TerminalPorto2;
extern TypeInfo t_TerminalPorto;
extern TypeInfo t_TipoContainer2;
extern TypeInfo t_TipoContainer;
extern TypeInfo t_TipoOperacao2;
extern TypeInfo t_TipoOperacao;
extern TypeInfo t_UnidadeDeMedida2;
extern TypeInfo t_UnidadeDeMedida;
extern TypeInfo t_Viagem2;
extern TypeInfo t_Viagem;
extern TypeInfo t_CentroResultado3;
extern TypeInfo t_CentroResultado;
extern TypeInfo t_ContaContabil2;
extern TypeInfo t_ContaContabil;
extern TypeInfo t_CentroResultado4;
extern TypeInfo t_CentroResultado2;
extern TypeInfo t_Componente2;
extern TypeInfo t_Componente;
extern TypeInfo t_ComponenteAdicional2;
extern TypeInfo t_ComponenteAdicional;
extern TypeInfo t_FreteValor2;
extern TypeInfo t_FreteValor;
extern TypeInfo t_Equipamento2;
extern TypeInfo t_Equipamento;
extern TypeInfo t_Marca2;
extern TypeInfo t_Marca;
extern TypeInfo t_Modelo2;
extern TypeInfo t_Modelo;
extern TypeInfo t_Proprietario2;
extern TypeInfo t_Proprietario;
extern TypeInfo t_SegmentoVeiculo2;
extern TypeInfo t_SegmentoVeiculo;
extern TypeInfo t_TecnologiaRastreador2;
extern TypeInfo t_TecnologiaRastreador;
extern TypeInfo t_TipoComunicacaoRastreador2;
extern TypeInfo t_TipoComunicacaoRastreador;
extern TypeInfo t_Veiculo2;
extern TypeInfo t_Veiculo;
extern TypeInfo t_ICMS2;
extern TypeInfo t_ICMS;
extern TypeInfo t_ISS2;
extern TypeInfo t_ISS;
extern TypeInfo t_Endereco2;
extern TypeInfo t_Endereco;
extern TypeInfo t_EnderecoDadosComplementares2;
extern TypeInfo t_EnderecoDadosComplementares;
extern TypeInfo t_Pais2;
extern TypeInfo t_Pais;
extern TypeInfo t_Regiao2;
extern TypeInfo t_Regiao;
extern TypeInfo t_Banco2;
extern TypeInfo t_Banco;
extern TypeInfo t_Certificado2;
extern TypeInfo t_Certificado;
extern TypeInfo t_DadosBancarios2;
extern TypeInfo t_DadosBancarios;
extern TypeInfo t_Empresa2;
extern TypeInfo t_Empresa;
extern TypeInfo t_GrupoPessoa2;
extern TypeInfo t_GrupoPessoa;
extern TypeInfo t_Pessoa2;
extern TypeInfo t_Pessoa;
extern TypeInfo t_MesoRegiao2;
extern TypeInfo t_MesoRegiao;
extern TypeInfo t_CTe4;
extern TypeInfo t_CTe2;
extern TypeInfo t_CTeAnterior2;
extern TypeInfo t_CTeAnterior;
extern TypeInfo t_CTeAnteriorNota2;
extern TypeInfo t_CTeAnteriorNota;
extern TypeInfo t_DocumentosCTe2;
extern TypeInfo t_DocumentosCTe;
extern TypeInfo t_Protocolos2;
extern TypeInfo t_Protocolos;
extern TypeInfo t_PaginacaoOfint2;
extern TypeInfo t_PaginacaoOfint;
extern TypeInfo t_RetornoOfPaginacaoOfint51p1vPsU2;
extern TypeInfo t_RetornoOfPaginacaoOfint51p1vPsU;
extern TypeInfo t_RetornoOfboolean2;
extern TypeInfo t_RetornoOfboolean;
extern TypeInfo t_RetornoOfstring2;
extern TypeInfo t_RetornoOfstring;
extern TypeInfo t_StatusCCe;
extern TypeInfo t_TipoCampoCCe;
extern TypeInfo t_IntegradoraAverbacao;
extern TypeInfo t_SeguradoraAverbacao;
extern TypeInfo t_SituacaoAverbacaoFechamento;
extern TypeInfo t_ResponsavelSeguro;
extern TypeInfo t_SituacaoFatura;
extern TypeInfo t_StatusTitulo;
extern TypeInfo t_SituacaoDocumento;
extern TypeInfo t_TipoDocumentoRetorno;
extern TypeInfo t_FormaAverbacaoCTE;
extern TypeInfo t_OpcaoSimNao;
extern TypeInfo t_StatusAverbacaoCTe;
extern TypeInfo t_StatusMDFe;
extern TypeInfo t_TipoAmbiente;
extern TypeInfo t_TipoAverbacaoCTe;
extern TypeInfo t_TipoCTE;
extern TypeInfo t_TipoDocumentoAnulacao;
extern TypeInfo t_TipoDocumentoCTe;
extern TypeInfo t_TipoImpressao;
extern TypeInfo t_TipoPagamento;
extern TypeInfo t_TipoPessoa;
extern TypeInfo t_TipoPropostaFeeder;
extern TypeInfo t_TipoProprietarioVeiculo;
extern TypeInfo t_TipoSeguro;
extern TypeInfo t_TipoServico;
extern TypeInfo t_TipoTomador;
extern TypeInfo t_UnidadeMedida2;
extern TypeInfo t_DirecaoViagemMultimodal;
extern TypeInfo t_Escolaridade;
extern TypeInfo t_EstadoCivil;
extern TypeInfo t_FerroviaResponsavel;
extern TypeInfo t_IndicadorIE;
extern TypeInfo t_InformacaoManuseio;
extern TypeInfo t_ModalPropostaMultimodal;
extern TypeInfo t_ModeloNotaFiscal;
extern TypeInfo t_ModoCompraValePedagioTarget;
extern TypeInfo t_ParametroRateioFormula;
extern TypeInfo t_RegimeTributario;
extern TypeInfo t_SituacaoCTeSefaz;
extern TypeInfo t_TipoCarroceria;
extern TypeInfo t_TipoCobrancaMultimodal;
extern TypeInfo t_TipoComponenteFrete;
extern TypeInfo t_TipoContaBanco;
extern TypeInfo t_TipoEmbarcacao;
extern TypeInfo t_TipoEmissaoCTeDocumentos;
extern TypeInfo t_TipoFavorecidoCIOT;
extern TypeInfo t_TipoModal;
extern TypeInfo t_TipoModeloVeicularCarga;
extern TypeInfo t_TipoMotorista;
extern TypeInfo t_TipoOutroDocumento;
extern TypeInfo t_TipoPagamentoCIOT;
extern TypeInfo t_TipoParentesco;
extern TypeInfo t_TipoPropostaMultimodal;
extern TypeInfo t_TipoPropriedadeContainer;
extern TypeInfo t_TipoPropriedadeVeiculo;
extern TypeInfo t_TipoRodado;
extern TypeInfo t_TipoServicoMultimodal;
extern TypeInfo t_TipoTrafego;
extern TypeInfo t_TipoVeiculo;
extern TypeInfo t_UnidadeDeMedidaCTeAereo;
extern TypeInfo t_OrgaoEmissorRG;
extern TypeInfo t_ArrayOfCampoCCe;
extern TypeInfo t_ArrayOfCTeComplementar;
extern TypeInfo t_ArrayOfCTeAverbacao;
extern TypeInfo t_ArrayOfCTeFatura;
extern TypeInfo t_ArrayOfTitulo;
extern TypeInfo t_ArrayOfSituacaoCTe;
extern TypeInfo t_ArrayOfFaturas;
extern TypeInfo t_ArrayOfPedido;
extern TypeInfo t_ArrayOfDadosAverbacao;
extern TypeInfo t_ArrayOfTokenCte;
extern TypeInfo t_ArrayOfMotorista2;
extern TypeInfo t_ArrayOfObservacao2;
extern TypeInfo t_ArrayOfCTe2;
extern TypeInfo t_ArrayOfDocumentoAnterior;
extern TypeInfo t_ArrayOfDocumentoAnteriorPapel;
extern TypeInfo t_ArrayOfModalAereoManuseio;
extern TypeInfo t_ArrayOfModalAquaviarioBalsa;
extern TypeInfo t_ArrayOfModalAquaviarioContainer;
extern TypeInfo t_ArrayOfModalAquaviarioContainerDocumento;
extern TypeInfo t_ArrayOfModalFerroviarioFerrovia;
extern TypeInfo t_ArrayOfModalMultimodalContainer;
extern TypeInfo t_ArrayOfModalMultimodalContainerDocumento;
extern TypeInfo t_ArrayOfNFe;
extern TypeInfo t_ArrayOfNotaFiscal;
extern TypeInfo t_ArrayOfObservacao;
extern TypeInfo t_ArrayOfOutroDocumento;
extern TypeInfo t_ArrayOfProdutoPerigoso;
extern TypeInfo t_ArrayOfQuantidadeCarga;
extern TypeInfo t_ArrayOfSeguro;
extern TypeInfo t_ArrayOfAnexo;
extern TypeInfo t_ArrayOfContainer;
extern TypeInfo t_ArrayOfDivisaoCapacidadeModeloVeicular;
extern TypeInfo t_ArrayOfModeloVeicular;
extern TypeInfo t_ArrayOfMotorista;
extern TypeInfo t_ArrayOfMotoristaContato;
extern TypeInfo t_ArrayOfSchedule;
extern TypeInfo t_ArrayOfTipoOperacao;
extern TypeInfo t_ArrayOfContaContabil;
extern TypeInfo t_ArrayOfComponenteAdicional;
extern TypeInfo t_ArrayOfEquipamento;
extern TypeInfo t_ArrayOfVeiculo;
extern TypeInfo t_ArrayOfDadosBancarios;
extern TypeInfo t_ArrayOfCTe;
extern TypeInfo t_ArrayOfCTeAnterior;
extern TypeInfo t_ArrayOfCTeAnteriorNota;
extern TypeInfo t_ArrayOfDocumentosCTe;
extern TypeInfo t_ArrayOfint;
extern TypeInfo t_ArrayOfstring;
extern TypeInfo t_StreamBody;

static const char* const v_StatusCCe[] = {"EmDigitacao", "Pendente", "Enviado", "Autorizado", "Rejeicao"};
TypeInfo t_StatusCCe{TypeKind::Enumeration, "StatusCCe", nullptr, {}, v_StatusCCe};
static const char* const v_TipoCampoCCe[] = {"Texto", "Inteiro", "Decimal", "Selecao", "Data"};
TypeInfo t_TipoCampoCCe{TypeKind::Enumeration, "TipoCampoCCe", nullptr, {}, v_TipoCampoCCe};
static const char* const v_IntegradoraAverbacao[] = {"NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT", "Senig"};
TypeInfo t_IntegradoraAverbacao{TypeKind::Enumeration, "IntegradoraAverbacao", nullptr, {}, v_IntegradoraAverbacao};
static const char* const v_SeguradoraAverbacao[] = {"NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig"};
TypeInfo t_SeguradoraAverbacao{TypeKind::Enumeration, "SeguradoraAverbacao", nullptr, {}, v_SeguradoraAverbacao};
static const char* const v_SituacaoAverbacaoFechamento[] = {"Todas", "EmAberto", "EmFechamento", "Finalizada"};
TypeInfo t_SituacaoAverbacaoFechamento{TypeKind::Enumeration, "SituacaoAverbacaoFechamento", nullptr, {}, v_SituacaoAverbacaoFechamento};
static const char* const v_ResponsavelSeguro[] = {"Transportador", "Embarcador"};
TypeInfo t_ResponsavelSeguro{TypeKind::Enumeration, "ResponsavelSeguro", nullptr, {}, v_ResponsavelSeguro};
static const char* const v_SituacaoFatura[] = {"EmAntamento", "Fechado", "Cancelado", "Liquidado", "EmFechamento", "EmCancelamento", "SemRegraAprovacao", "AguardandoAprovacao", "AprovacaoRejeitada"};
TypeInfo t_SituacaoFatura{TypeKind::Enumeration, "SituacaoFatura", nullptr, {}, v_SituacaoFatura};
static const char* const v_StatusTitulo[] = {"Todos", "EmAberto", "Atrazada", "Quitada", "Cancelado", "EmNegociacao", "Bloqueado"};
TypeInfo t_StatusTitulo{TypeKind::Enumeration, "StatusTitulo", nullptr, {}, v_StatusTitulo};
static const char* const v_SituacaoDocumento[] = {"NaoLocalizado", "Aprovado", "Rejeitado", "Inconsistente"};
TypeInfo t_SituacaoDocumento{TypeKind::Enumeration, "SituacaoDocumento", nullptr, {}, v_SituacaoDocumento};
static const char* const v_TipoDocumentoRetorno[] = {"Nenhum", "PDF", "XML", "Todos"};
TypeInfo t_TipoDocumentoRetorno{TypeKind::Enumeration, "TipoDocumentoRetorno", nullptr, {}, v_TipoDocumentoRetorno};
static const char* const v_FormaAverbacaoCTE[] = {"Definitiva", "Provisoria"};
TypeInfo t_FormaAverbacaoCTE{TypeKind::Enumeration, "FormaAverbacaoCTE", nullptr, {}, v_FormaAverbacaoCTE};
static const char* const v_OpcaoSimNao[] = {"Nao", "Sim", "Todos"};
TypeInfo t_OpcaoSimNao{TypeKind::Enumeration, "OpcaoSimNao", nullptr, {}, v_OpcaoSimNao};
static const char* const v_StatusAverbacaoCTe[] = {"Pendente", "Sucesso", "Cancelado", "Enviado", "AgEmissao", "AgCancelamento", "Rejeicao", "Todos"};
TypeInfo t_StatusAverbacaoCTe{TypeKind::Enumeration, "StatusAverbacaoCTe", nullptr, {}, v_StatusAverbacaoCTe};
static const char* const v_StatusMDFe[] = {"Todos", "EmDigitacao", "Pendente", "Enviado", "Autorizado", "EmEncerramento", "Encerrado", "EmCancelamento", "Cancelado", "Rejeicao", "EmitidoContingencia", "AguardandoCompraValePedagio", "EventoInclusaoMotoristaEnviado"};
TypeInfo t_StatusMDFe{TypeKind::Enumeration, "StatusMDFe", nullptr, {}, v_StatusMDFe};
static const char* const v_TipoAmbiente[] = {"Nenhum", "Producao", "Homologacao"};
TypeInfo t_TipoAmbiente{TypeKind::Enumeration, "TipoAmbiente", nullptr, {}, v_TipoAmbiente};
static const char* const v_TipoAverbacaoCTe[] = {"Autorizacao", "Cancelamento"};
TypeInfo t_TipoAverbacaoCTe{TypeKind::Enumeration, "TipoAverbacaoCTe", nullptr, {}, v_TipoAverbacaoCTe};
static const char* const v_TipoCTE[] = {"Todos", "Normal", "Complemento", "Anulacao", "Substituto"};
TypeInfo t_TipoCTE{TypeKind::Enumeration, "TipoCTE", nullptr, {}, v_TipoCTE};
static const char* const v_TipoDocumentoAnulacao[] = {"NFe", "CTe", "CTouNF"};
TypeInfo t_TipoDocumentoAnulacao{TypeKind::Enumeration, "TipoDocumentoAnulacao", nullptr, {}, v_TipoDocumentoAnulacao};
static const char* const v_TipoDocumentoCTe[] = {"NFe", "NF", "Outros"};
TypeInfo t_TipoDocumentoCTe{TypeKind::Enumeration, "TipoDocumentoCTe", nullptr, {}, v_TipoDocumentoCTe};
static const char* const v_TipoImpressao[] = {"Retrato", "Paisagem"};
TypeInfo t_TipoImpressao{TypeKind::Enumeration, "TipoImpressao", nullptr, {}, v_TipoImpressao};
static const char* const v_TipoPagamento[] = {"Pago", "A_Pagar", "Outros"};
TypeInfo t_TipoPagamento{TypeKind::Enumeration, "TipoPagamento", nullptr, {}, v_TipoPagamento};
static const char* const v_TipoPessoa[] = {"Fisica", "Juridica"};
TypeInfo t_TipoPessoa{TypeKind::Enumeration, "TipoPessoa", nullptr, {}, v_TipoPessoa};
static const char* const v_TipoPropostaFeeder[] = {"Mercosul", "Alianca", "HSBR", "Outros"};
TypeInfo t_TipoPropostaFeeder{TypeKind::Enumeration, "TipoPropostaFeeder", nullptr, {}, v_TipoPropostaFeeder};
static const char* const v_TipoProprietarioVeiculo[] = {"TACAgregado", "TACIndependente", "Outros"};
TypeInfo t_TipoProprietarioVeiculo{TypeKind::Enumeration, "TipoProprietarioVeiculo", nullptr, {}, v_TipoProprietarioVeiculo};
static const char* const v_TipoSeguro[] = {"Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente_CTE", "Tomador_Servico"};
TypeInfo t_TipoSeguro{TypeKind::Enumeration, "TipoSeguro", nullptr, {}, v_TipoSeguro};
static const char* const v_TipoServico[] = {"Normal", "SubContratacao", "Redespacho", "RedIntermediario", "ServVinculadoMultimodal", "TransporteDePessoas", "TransporteDeValores", "ExcessoDeBagagem"};
TypeInfo t_TipoServico{TypeKind::Enumeration, "TipoServico", nullptr, {}, v_TipoServico};
static const char* const v_TipoTomador[] = {"NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros"};
TypeInfo t_TipoTomador{TypeKind::Enumeration, "TipoTomador", nullptr, {}, v_TipoTomador};
static const char* const v_UnidadeMedida2[] = {"M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST"};
TypeInfo t_UnidadeMedida2{TypeKind::Enumeration, "UnidadeMedida2", nullptr, {}, v_UnidadeMedida2};
static const char* const v_DirecaoViagemMultimodal[] = {"Todos", "Norte", "Sul", "Leste", "Oeste"};
TypeInfo t_DirecaoViagemMultimodal{TypeKind::Enumeration, "DirecaoViagemMultimodal", nullptr, {}, v_DirecaoViagemMultimodal};
static const char* const v_Escolaridade[] = {"SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior", "PosGraduacao", "Mestrado", "Doutorado"};
TypeInfo t_Escolaridade{TypeKind::Enumeration, "Escolaridade", nullptr, {}, v_Escolaridade};
static const char* const v_EstadoCivil[] = {"Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo"};
TypeInfo t_EstadoCivil{TypeKind::Enumeration, "EstadoCivil", nullptr, {}, v_EstadoCivil};
static const char* const v_FerroviaResponsavel[] = {"FerroviaOrigem", "FerroviaDestino"};
TypeInfo t_FerroviaResponsavel{TypeKind::Enumeration, "FerroviaResponsavel", nullptr, {}, v_FerroviaResponsavel};
static const char* const v_IndicadorIE[] = {"ContribuinteICMS", "ContribuinteIsento", "NaoContribuinte"};
TypeInfo t_IndicadorIE{TypeKind::Enumeration, "IndicadorIE", nullptr, {}, v_IndicadorIE};
static const char* const v_InformacaoManuseio[] = {"Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07", "Im08", "Im09", "Im10", "Im11", "Im12", "Im13", "Im14", "Im15", "Im99"};
TypeInfo t_InformacaoManuseio{TypeKind::Enumeration, "InformacaoManuseio", nullptr, {}, v_InformacaoManuseio};
static const char* const v_ModalPropostaMultimodal[] = {"Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto"};
TypeInfo t_ModalPropostaMultimodal{TypeKind::Enumeration, "ModalPropostaMultimodal", nullptr, {}, v_ModalPropostaMultimodal};
static const char* const v_ModeloNotaFiscal[] = {"NFModelo01Avulsa", "Produtor"};
TypeInfo t_ModeloNotaFiscal{TypeKind::Enumeration, "ModeloNotaFiscal", nullptr, {}, v_ModeloNotaFiscal};
static const char* const v_ModoCompraValePedagioTarget[] = {"CartaoTarget", "PedagioTagViaFacil", "PedagioTagVeloe", "PedagioTagMoveMais"};
TypeInfo t_ModoCompraValePedagioTarget{TypeKind::Enumeration, "ModoCompraValePedagioTarget", nullptr, {}, v_ModoCompraValePedagioTarget};
static const char* const v_ParametroRateioFormula[] = {"todos", "peso", "distancia", "porNotaFiscal", "ValorMercadoria", "porCTe", "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico", "PesoLiquido", "Volume"};
TypeInfo t_ParametroRateioFormula{TypeKind::Enumeration, "ParametroRateioFormula", nullptr, {}, v_ParametroRateioFormula};
static const char* const v_RegimeTributario[] = {"NaoInformado", "SimplesNacional", "LucroReal", "LucroPresumido"};
TypeInfo t_RegimeTributario{TypeKind::Enumeration, "RegimeTributario", nullptr, {}, v_RegimeTributario};
static const char* const v_SituacaoCTeSefaz[] = {"Autorizada", "Cancelada", "Denegada", "Rejeitada", "Pendente", "Enviada", "Inutilizada", "EmDigitacao", "EmCancelamento", "EmInutilizacao", "Anulado", "AguardandoAssinatura", "AguardandoAssinaturaCancelamento", "AguardandoAssinaturaInutilizacao", "AguardandoEmissaoEmail", "AguardandoNFSe", "ContingenciaFSDA", "AnuladoGerencialmente"};
TypeInfo t_SituacaoCTeSefaz{TypeKind::Enumeration, "SituacaoCTeSefaz", nullptr, {}, v_SituacaoCTeSefaz};
static const char* const v_TipoCarroceria[] = {"NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider", "Todos"};
TypeInfo t_TipoCarroceria{TypeKind::Enumeration, "TipoCarroceria", nullptr, {}, v_TipoCarroceria};
static const char* const v_TipoCobrancaMultimodal[] = {"Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal", "CTEAquaviario"};
TypeInfo t_TipoCobrancaMultimodal{TypeKind::Enumeration, "TipoCobrancaMultimodal", nullptr, {}, v_TipoCobrancaMultimodal};
static const char* const v_TipoComponenteFrete[] = {"TODOS", "ICMS", "PEDAGIO", "DESCARGA", "FRETE", "ADVALOREM", "ISS", "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE", "PISCONFIS", "INCONSISTENTE"};
TypeInfo t_TipoComponenteFrete{TypeKind::Enumeration, "TipoComponenteFrete", nullptr, {}, v_TipoComponenteFrete};
static const char* const v_TipoContaBanco[] = {"Nenhum", "Corrente", "Poupança", "Salario"};
TypeInfo t_TipoContaBanco{TypeKind::Enumeration, "TipoContaBanco", nullptr, {}, v_TipoContaBanco};
static const char* const v_TipoEmbarcacao[] = {"Nenhum", "Alvarenga", "Barcaca", "BarcacaPropulsada", "Cargueiro", "CatamaraMisto", "CatamaraPassageiros", "ChataCargueira", "ChataGraneleira", "ChataMista", "ChataTanque", "Empurrador", "Estimulacao", "FerryBoat", "Flotel", "Flutuante", "CabreaGuindaste", "LanchaMista", "LanchaPassageiros", "LanchaPratico", "ManuseioDeEspias", "Pesquisa", "Rebocador", "Suprimento", "Transbordador", "CargaPesada", "Frigorifico", "Glp", "Graneleiro", "MineroPetroleiro", "MultiProposito", "NavioCisterna", "Passageiros", "Petroleiro", "PortaConteiner", "TanqueQuimico", "RoRo", "Draga", "Outros", "Balsa", "Dsv", "Swath", "Rov", "Ahts", "Ut4000", "Ut750", "Rsv", "TanqueGlp", "PatrolVessel", "TanqueGnl", "LançamentoDeLinhas", "BarcoAMotor", "BalsaMotorizada", "Mpsv", "Pesqueiro", "Psv"};
TypeInfo t_TipoEmbarcacao{TypeKind::Enumeration, "TipoEmbarcacao", nullptr, {}, v_TipoEmbarcacao};
static const char* const v_TipoEmissaoCTeDocumentos[] = {"NaoInformado", "EmitePorPedidoAgrupado", "EmitePorNotaFiscalAgrupada", "EmitePorNotaFiscalIndividual", "EmitePorPedidoIndividual", "EmitePorNotaFiscalAgrupadaEntrePedidos"};
TypeInfo t_TipoEmissaoCTeDocumentos{TypeKind::Enumeration, "TipoEmissaoCTeDocumentos", nullptr, {}, v_TipoEmissaoCTeDocumentos};
static const char* const v_TipoFavorecidoCIOT[] = {"Transportador", "Motorista"};
TypeInfo t_TipoFavorecidoCIOT{TypeKind::Enumeration, "TipoFavorecidoCIOT", nullptr, {}, v_TipoFavorecidoCIOT};
static const char* const v_TipoModal[] = {"Todos", "Rodoviario", "Aereo", "Aquaviario", "Ferroviario", "Dutoviario", "Multimodal"};
TypeInfo t_TipoModal{TypeKind::Enumeration, "TipoModal", nullptr, {}, v_TipoModal};
static const char* const v_TipoModeloVeicularCarga[] = {"SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao"};
TypeInfo t_TipoModeloVeicularCarga{TypeKind::Enumeration, "TipoModeloVeicularCarga", nullptr, {}, v_TipoModeloVeicularCarga};
static const char* const v_TipoMotorista[] = {"Todos", "Proprio", "Terceiro"};
TypeInfo t_TipoMotorista{TypeKind::Enumeration, "TipoMotorista", nullptr, {}, v_TipoMotorista};
static const char* const v_TipoOutroDocumento[] = {"Declaracao", "Dutoviario", "Outros"};
TypeInfo t_TipoOutroDocumento{TypeKind::Enumeration, "TipoOutroDocumento", nullptr, {}, v_TipoOutroDocumento};
static const char* const v_TipoPagamentoCIOT[] = {"SemPgto", "Cartao", "Deposito", "Transferencia"};
TypeInfo t_TipoPagamentoCIOT{TypeKind::Enumeration, "TipoPagamentoCIOT", nullptr, {}, v_TipoPagamentoCIOT};
static const char* const v_TipoParentesco[] = {"Nenhum", "Outro", "Pai", "Mae", "Filhos", "Irmao", "Avo", "Neto", "Tio", "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo"};
TypeInfo t_TipoParentesco{TypeKind::Enumeration, "TipoParentesco", nullptr, {}, v_TipoParentesco};
static const char* const v_TipoPropostaMultimodal[] = {"Nenhum", "CargaFechada", "CargaFracionada", "Feeder", "VAS", "TakePayFeeder", "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade"};
TypeInfo t_TipoPropostaMultimodal{TypeKind::Enumeration, "TipoPropostaMultimodal", nullptr, {}, v_TipoPropostaMultimodal};
static const char* const v_TipoPropriedadeContainer[] = {"Nenhum", "Proprio", "Soc"};
TypeInfo t_TipoPropriedadeContainer{TypeKind::Enumeration, "TipoPropriedadeContainer", nullptr, {}, v_TipoPropriedadeContainer};
static const char* const v_TipoPropriedadeVeiculo[] = {"Proprio", "Terceiros"};
TypeInfo t_TipoPropriedadeVeiculo{TypeKind::Enumeration, "TipoPropriedadeVeiculo", nullptr, {}, v_TipoPropriedadeVeiculo};
static const char* const v_TipoRodado[] = {"NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros"};
TypeInfo t_TipoRodado{TypeKind::Enumeration, "TipoRodado", nullptr, {}, v_TipoRodado};
static const char* const v_TipoServicoMultimodal[] = {"Nenhum", "Normal", "Subcontratacao", "RedespachoIntermediario", "VinculadoMultimodalTerceiro", "VinculadoMultimodalProprio", "Redespacho"};
TypeInfo t_TipoServicoMultimodal{TypeKind::Enumeration, "TipoServicoMultimodal", nullptr, {}, v_TipoServicoMultimodal};
static const char* const v_TipoTrafego[] = {"Proprio", "Mutuo", "Rodoferroviario", "Rodoviario"};
TypeInfo t_TipoTrafego{TypeKind::Enumeration, "TipoTrafego", nullptr, {}, v_TipoTrafego};
static const char* const v_TipoVeiculo[] = {"Tracao", "Reboque"};
TypeInfo t_TipoVeiculo{TypeKind::Enumeration, "TipoVeiculo", nullptr, {}, v_TipoVeiculo};
static const char* const v_UnidadeDeMedidaCTeAereo[] = {"Quilograma", "QuilogramaBruto", "Litros", "TI", "Unidades"};
TypeInfo t_UnidadeDeMedidaCTeAereo{TypeKind::Enumeration, "UnidadeDeMedidaCTeAereo", nullptr, {}, v_UnidadeDeMedidaCTeAereo};
static const char* const v_OrgaoEmissorRG[] = {"Nenhum", "SSP", "CNH", "MMA", "DIC", "POF", "IFP", "POM", "IPF", "SES", "MAE", "MEX", "SJS", "SJ", "SPTC", "SECC", "SEJUSP"};
TypeInfo t_OrgaoEmissorRG{TypeKind::Enumeration, "OrgaoEmissorRG", nullptr, {}, v_OrgaoEmissorRG};

TypeInfo t_ArrayOfCampoCCe{TypeKind::Array, "ArrayOfCampoCCe", nullptr, {}, {}, Kind::Object, &t_CampoCCe2};
TypeInfo t_ArrayOfCTeComplementar{TypeKind::Array, "ArrayOfCTeComplementar", nullptr, {}, {}, Kind::Object, &t_CTeComplementar3};
TypeInfo t_ArrayOfCTeAverbacao{TypeKind::Array, "ArrayOfCTeAverbacao", nullptr, {}, {}, Kind::Object, &t_CTeAverbacao2};
TypeInfo t_ArrayOfCTeFatura{TypeKind::Array, "ArrayOfCTeFatura", nullptr, {}, {}, Kind::Object, &t_CTeFatura2};
TypeInfo t_ArrayOfTitulo{TypeKind::Array, "ArrayOfTitulo", nullptr, {}, {}, Kind::Object, &t_Titulo2};
TypeInfo t_ArrayOfSituacaoCTe{TypeKind::Array, "ArrayOfSituacaoCTe", nullptr, {}, {}, Kind::Object, &t_SituacaoCTe2};
TypeInfo t_ArrayOfFaturas{TypeKind::Array, "ArrayOfFaturas", nullptr, {}, {}, Kind::Object, &t_Faturas2};
TypeInfo t_ArrayOfPedido{TypeKind::Array, "ArrayOfPedido", nullptr, {}, {}, Kind::Object, &t_Pedido2};
TypeInfo t_ArrayOfDadosAverbacao{TypeKind::Array, "ArrayOfDadosAverbacao", nullptr, {}, {}, Kind::Object, &t_DadosAverbacao2};
TypeInfo t_ArrayOfTokenCte{TypeKind::Array, "ArrayOfTokenCte", nullptr, {}, {}, Kind::Object, &t_TokenCte2};
TypeInfo t_ArrayOfMotorista2{TypeKind::Array, "ArrayOfMotorista2", nullptr, {}, {}, Kind::Object, &t_Motorista3};
TypeInfo t_ArrayOfObservacao2{TypeKind::Array, "ArrayOfObservacao2", nullptr, {}, {}, Kind::Object, &t_Observacao4};
TypeInfo t_ArrayOfCTe2{TypeKind::Array, "ArrayOfCTe2", nullptr, {}, {}, Kind::Object, &t_CTe3};
TypeInfo t_ArrayOfDocumentoAnterior{TypeKind::Array, "ArrayOfDocumentoAnterior", nullptr, {}, {}, Kind::Object, &t_DocumentoAnterior2};
TypeInfo t_ArrayOfDocumentoAnteriorPapel{TypeKind::Array, "ArrayOfDocumentoAnteriorPapel", nullptr, {}, {}, Kind::Object, &t_DocumentoAnteriorPapel2};
TypeInfo t_ArrayOfModalAereoManuseio{TypeKind::Array, "ArrayOfModalAereoManuseio", nullptr, {}, {}, Kind::Object, &t_ModalAereoManuseio2};
TypeInfo t_ArrayOfModalAquaviarioBalsa{TypeKind::Array, "ArrayOfModalAquaviarioBalsa", nullptr, {}, {}, Kind::Object, &t_ModalAquaviarioBalsa2};
TypeInfo t_ArrayOfModalAquaviarioContainer{TypeKind::Array, "ArrayOfModalAquaviarioContainer", nullptr, {}, {}, Kind::Object, &t_ModalAquaviarioContainer2};
TypeInfo t_ArrayOfModalAquaviarioContainerDocumento{TypeKind::Array, "ArrayOfModalAquaviarioContainerDocumento", nullptr, {}, {}, Kind::Object, &t_ModalAquaviarioContainerDocumento2};
TypeInfo t_ArrayOfModalFerroviarioFerrovia{TypeKind::Array, "ArrayOfModalFerroviarioFerrovia", nullptr, {}, {}, Kind::Object, &t_ModalFerroviarioFerrovia2};
TypeInfo t_ArrayOfModalMultimodalContainer{TypeKind::Array, "ArrayOfModalMultimodalContainer", nullptr, {}, {}, Kind::Object, &t_ModalMultimodalContainer2};
TypeInfo t_ArrayOfModalMultimodalContainerDocumento{TypeKind::Array, "ArrayOfModalMultimodalContainerDocumento", nullptr, {}, {}, Kind::Object, &t_ModalMultimodalContainerDocumento2};
TypeInfo t_ArrayOfNFe{TypeKind::Array, "ArrayOfNFe", nullptr, {}, {}, Kind::Object, &t_NFe2};
TypeInfo t_ArrayOfNotaFiscal{TypeKind::Array, "ArrayOfNotaFiscal", nullptr, {}, {}, Kind::Object, &t_NotaFiscal2};
TypeInfo t_ArrayOfObservacao{TypeKind::Array, "ArrayOfObservacao", nullptr, {}, {}, Kind::Object, &t_Observacao3};
TypeInfo t_ArrayOfOutroDocumento{TypeKind::Array, "ArrayOfOutroDocumento", nullptr, {}, {}, Kind::Object, &t_OutroDocumento2};
TypeInfo t_ArrayOfProdutoPerigoso{TypeKind::Array, "ArrayOfProdutoPerigoso", nullptr, {}, {}, Kind::Object, &t_ProdutoPerigoso2};
TypeInfo t_ArrayOfQuantidadeCarga{TypeKind::Array, "ArrayOfQuantidadeCarga", nullptr, {}, {}, Kind::Object, &t_QuantidadeCarga2};
TypeInfo t_ArrayOfSeguro{TypeKind::Array, "ArrayOfSeguro", nullptr, {}, {}, Kind::Object, &t_Seguro2};
TypeInfo t_ArrayOfAnexo{TypeKind::Array, "ArrayOfAnexo", nullptr, {}, {}, Kind::Object, &t_Anexo2};
TypeInfo t_ArrayOfContainer{TypeKind::Array, "ArrayOfContainer", nullptr, {}, {}, Kind::Object, &t_Container2};
TypeInfo t_ArrayOfDivisaoCapacidadeModeloVeicular{TypeKind::Array, "ArrayOfDivisaoCapacidadeModeloVeicular", nullptr, {}, {}, Kind::Object, &t_DivisaoCapacidadeModeloVeicular2};
TypeInfo t_ArrayOfModeloVeicular{TypeKind::Array, "ArrayOfModeloVeicular", nullptr, {}, {}, Kind::Object, &t_ModeloVeicular2};
TypeInfo t_ArrayOfMotorista{TypeKind::Array, "ArrayOfMotorista", nullptr, {}, {}, Kind::Object, &t_Motorista4};
TypeInfo t_ArrayOfMotoristaContato{TypeKind::Array, "ArrayOfMotoristaContato", nullptr, {}, {}, Kind::Object, &t_MotoristaContato2};
TypeInfo t_ArrayOfSchedule{TypeKind::Array, "ArrayOfSchedule", nullptr, {}, {}, Kind::Object, &t_Schedule2};
TypeInfo t_ArrayOfTipoOperacao{TypeKind::Array, "ArrayOfTipoOperacao", nullptr, {}, {}, Kind::Object, &t_TipoOperacao2};
TypeInfo t_ArrayOfContaContabil{TypeKind::Array, "ArrayOfContaContabil", nullptr, {}, {}, Kind::Object, &t_ContaContabil2};
TypeInfo t_ArrayOfComponenteAdicional{TypeKind::Array, "ArrayOfComponenteAdicional", nullptr, {}, {}, Kind::Object, &t_ComponenteAdicional2};
TypeInfo t_ArrayOfEquipamento{TypeKind::Array, "ArrayOfEquipamento", nullptr, {}, {}, Kind::Object, &t_Equipamento2};
TypeInfo t_ArrayOfVeiculo{TypeKind::Array, "ArrayOfVeiculo", nullptr, {}, {}, Kind::Object, &t_Veiculo2};
TypeInfo t_ArrayOfDadosBancarios{TypeKind::Array, "ArrayOfDadosBancarios", nullptr, {}, {}, Kind::Object, &t_DadosBancarios2};
TypeInfo t_ArrayOfCTe{TypeKind::Array, "ArrayOfCTe", nullptr, {}, {}, Kind::Object, &t_CTe4};
TypeInfo t_ArrayOfCTeAnterior{TypeKind::Array, "ArrayOfCTeAnterior", nullptr, {}, {}, Kind::Object, &t_CTeAnterior2};
TypeInfo t_ArrayOfCTeAnteriorNota{TypeKind::Array, "ArrayOfCTeAnteriorNota", nullptr, {}, {}, Kind::Object, &t_CTeAnteriorNota2};
TypeInfo t_ArrayOfDocumentosCTe{TypeKind::Array, "ArrayOfDocumentosCTe", nullptr, {}, {}, Kind::Object, &t_DocumentosCTe2};
TypeInfo t_ArrayOfint{TypeKind::Array, "ArrayOfint", nullptr, {}, {}, Kind::Int, nullptr};
TypeInfo t_ArrayOfstring{TypeKind::Array, "ArrayOfstring", nullptr, {}, {}, Kind::Text, nullptr};
TypeInfo t_StreamBody{TypeKind::Array, "StreamBody", nullptr, {}, {}, Kind::UnsignedByte, nullptr}; // bytes, as base64 text

static const MemberInfo m_SituacaoCTe2[] = {
    {"ChaveCTe", Kind::Text, Optional | Nillable},
    {"ProtocoloCTe", Kind::Int, Optional},
    {"SituacaoDocumento", Kind::Enumeration, Optional, &t_SituacaoDocumento},
};
TypeInfo t_SituacaoCTe2{TypeKind::Class, "SituacaoCTe2", nullptr, m_SituacaoCTe2};
TypeInfo t_SituacaoCTe{TypeKind::Class, "SituacaoCTe", &t_SituacaoCTe2};
static const MemberInfo m_DadosCTes2[] = {
    {"ListaCte", Kind::Array, Optional | Nillable, &t_ArrayOfCTe2},
    {"ProtocoloDaCarga", Kind::Int, Optional},
};
TypeInfo t_DadosCTes2{TypeKind::Class, "DadosCTes2", nullptr, m_DadosCTes2};
TypeInfo t_DadosCTes{TypeKind::Class, "DadosCTes", &t_DadosCTes2};
static const MemberInfo m_TokenCte2[] = {
    {"Token", Kind::Text, Optional | Nillable},
};
TypeInfo t_TokenCte2{TypeKind::Class, "TokenCte2", nullptr, m_TokenCte2};
TypeInfo t_TokenCte{TypeKind::Class, "TokenCte", &t_TokenCte2};
static const MemberInfo m_DadosDoMercante2[] = {
    {"ChaveCte", Kind::Text, Optional | Nillable},
    {"NumeroCe", Kind::Text, Optional | Nillable},
    {"NumeroManifesto", Kind::Text, Optional | Nillable},
    {"NumeroManifestoTransbordo", Kind::Text, Optional | Nillable},
};
TypeInfo t_DadosDoMercante2{TypeKind::Class, "DadosDoMercante2", nullptr, m_DadosDoMercante2};
TypeInfo t_DadosDoMercante{TypeKind::Class, "DadosDoMercante", &t_DadosDoMercante2};
static const MemberInfo m_RequestAnulacaoGerencial2[] = {
    {"ChaveCte", Kind::Text, Optional | Nillable},
    {"Motivo", Kind::Text, Optional | Nillable},
    {"ProtocoloCarga", Kind::Int, Optional},
};
TypeInfo t_RequestAnulacaoGerencial2{TypeKind::Class, "RequestAnulacaoGerencial2", nullptr, m_RequestAnulacaoGerencial2};
TypeInfo t_RequestAnulacaoGerencial{TypeKind::Class, "RequestAnulacaoGerencial", &t_RequestAnulacaoGerencial2};
static const MemberInfo m_CTeComplementar3[] = {
    {"CTe", Kind::Object, Optional | Nillable, &t_CTe4},
    {"Ocorrencia", Kind::Object, Optional | Nillable, &t_Ocorrencia2},
    {"ProtocoloCTeComplementado", Kind::Int, Optional},
};
TypeInfo t_CTeComplementar3{TypeKind::Class, "CTeComplementar3", nullptr, m_CTeComplementar3};
TypeInfo t_CTeComplementar{TypeKind::Class, "CTeComplementar", &t_CTeComplementar3};
static const MemberInfo m_Ocorrencia2[] = {
    {"CPFResponsavel", Kind::Text, Optional | Nillable},
    {"CodigoIntegracao", Kind::Text, Optional | Nillable},
    {"Descricao", Kind::Text, Optional | Nillable},
    {"NomeResponsavel", Kind::Text, Optional | Nillable},
    {"NumeroCargaEmbarcador", Kind::Text, Optional | Nillable},
    {"NumeroOcorrencia", Kind::Int, Optional},
    {"Pedidos", Kind::Array, Optional | Nillable, &t_ArrayOfPedido},
    {"Protocolo", Kind::Int, Optional},
    {"ProtocoloCarga", Kind::Int, Optional},
};
TypeInfo t_Ocorrencia2{TypeKind::Class, "Ocorrencia2", nullptr, m_Ocorrencia2};
TypeInfo t_Ocorrencia{TypeKind::Class, "Ocorrencia", &t_Ocorrencia2};
static const MemberInfo m_Pedido2[] = {
    {"NumeroEmbarcador", Kind::Text, Optional | Nillable},
    {"Protocolo", Kind::Int, Optional},
};
TypeInfo t_Pedido2{TypeKind::Class, "Pedido2", nullptr, m_Pedido2};
TypeInfo t_Pedido{TypeKind::Class, "Pedido", &t_Pedido2};
static const MemberInfo m_CamposCCe2[] = {
    {"CampoCCe", Kind::Array, Optional | Nillable, &t_ArrayOfCampoCCe},
};
TypeInfo t_CamposCCe2{TypeKind::Class, "CamposCCe2", nullptr, m_CamposCCe2};
TypeInfo t_CamposCCe{TypeKind::Class, "CamposCCe", &t_CamposCCe2};
static const MemberInfo m_CampoCCe2[] = {
    {"Descricao", Kind::Text, Optional | Nillable},
    {"GrupoCampo", Kind::Text, Optional | Nillable},
    {"IndicadorRepeticao", Kind::Boolean, Optional},
    {"NomeCampo", Kind::Text, Optional | Nillable},
    {"NumeroItemAlterado", Kind::Int, Optional},
    {"QuantidadeCaracteres", Kind::Int, Optional},
    {"QuantidadeDecimais", Kind::Int, Optional},
    {"QuantidadeInteiros", Kind::Int, Optional},
    {"TipoCampo", Kind::Enumeration, Optional, &t_TipoCampoCCe},
    {"ValorAlterado", Kind::Text, Optional | Nillable},
};
TypeInfo t_CampoCCe2{TypeKind::Class, "CampoCCe2", nullptr, m_CampoCCe2};
TypeInfo t_CampoCCe{TypeKind::Class, "CampoCCe", &t_CampoCCe2};
static const MemberInfo m_CCe2[] = {
    {"CampoCCe", Kind::Array, Optional | Nillable, &t_ArrayOfCampoCCe},
    {"ChaveCTe", Kind::Text, Optional | Nillable},
    {"CodigoErroSefaz", Kind::Int, Optional},
    {"CodigoIntegrador", Kind::Int, Optional},
    {"DataEmissao", Kind::DateTime, Optional | Nillable},
    {"DataRetornoSefaz", Kind::DateTime, Optional | Nillable},
    {"Log", Kind::Text, Optional | Nillable},
    {"MensagemRetornoSefaz", Kind::Text, Optional | Nillable},
    {"NumeroSequencialEvento", Kind::Int, Optional},
    {"Protocolo", Kind::Text, Optional | Nillable},
    {"Status", Kind::Enumeration, Optional, &t_StatusCCe},
};
TypeInfo t_CCe2{TypeKind::Class, "CCe2", nullptr, m_CCe2};
TypeInfo t_CCe{TypeKind::Class, "CCe", &t_CCe2};
static const MemberInfo m_FaturasCTe2[] = {
    {"Banco", Kind::Text, Optional | Nillable},
    {"Chave", Kind::Text, Optional | Nillable},
    {"DataEmissao", Kind::Text, Optional | Nillable},
    {"DataEmissaoFormatado", Kind::Text, Optional | Nillable},
    {"DataVencimento", Kind::Text, Optional | Nillable},
    {"DataVencimentoFormatado", Kind::Text, Optional | Nillable},
    {"Desconto", Kind::Decimal, Optional},
    {"Empresa", Kind::Object, Optional | Nillable, &t_Empresa2},
    {"Faturas", Kind::Array, Optional | Nillable, &t_ArrayOfFaturas},
    {"Favorecido", Kind::Object, Optional | Nillable, &t_Pessoa2},
    {"Numero", Kind::Int, Optional},
    {"NumeroBoleto", Kind::Text, Optional | Nillable},
    {"NumeroControle", Kind::Text, Optional | Nillable},
    {"NumeroFaturaIndividual", Kind::Int, Optional},
    {"PDFBoleto", Kind::Text, Optional | Nillable},
    {"PDFCTe", Kind::Text, Optional | Nillable},
    {"Protocolo", Kind::Int, Optional},
    {"ValorIndividual", Kind::Decimal, Optional},
    {"ValorTotal", Kind::Decimal, Optional},
    {"Viagem", Kind::Object, Optional | Nillable, &t_Viagem2},
};
TypeInfo t_FaturasCTe2{TypeKind::Class, "FaturasCTe2", nullptr, m_FaturasCTe2};
TypeInfo t_FaturasCTe{TypeKind::Class, "FaturasCTe", &t_FaturasCTe2};
static const MemberInfo m_Faturas2[] = {
    {"DataEmissaoFatura", Kind::DateTime, Optional | Nillable},
    {"DataEmissaoFaturaFormatado", Kind::Text, Optional | Nillable},
    {"NumeroFaturaAgrupado", Kind::Int, Optional},
    {"PDFFatura", Kind::Text, Optional | Nillable},
    {"SituacaoFatura", Kind::Enumeration, Optional | Nillable, &t_SituacaoFatura},
    {"ValorAgrupado", Kind::Decimal, Optional},
};
TypeInfo t_Faturas2{TypeKind::Class, "Faturas2", nullptr, m_Faturas2};
TypeInfo t_Faturas{TypeKind::Class, "Faturas", &t_Faturas2};
static const MemberInfo m_CTeFatura2[] = {
    {"Banco", Kind::Text, Optional | Nillable},
    {"Chave", Kind::Text, Optional | Nillable},
    {"DataEmissao", Kind::Text, Optional | Nillable},
    {"DataEmissaoFatura", Kind::DateTime, Optional | Nillable},
    {"DataEmissaoFaturaFormatado", Kind::Text, Optional | Nillable},
    {"DataEmissaoFormatado", Kind::Text, Optional | Nillable},
    {"DataVencimento", Kind::Text, Optional | Nillable},
    {"DataVencimentoFormatado", Kind::Text, Optional | Nillable},
    {"Desconto", Kind::Decimal, Optional},
    {"Empresa", Kind::Object, Optional | Nillable, &t_Empresa2},
    {"Favorecido", Kind::Object, Optional | Nillable, &t_Pessoa2},
    {"Numero", Kind::Int, Optional},
    {"NumeroBoleto", Kind::Text, Optional | Nillable},
    {"NumeroControle", Kind::Text, Optional | Nillable},
    {"NumeroFaturaAgrupado", Kind::Int, Optional},
    {"NumeroFaturaIndividual", Kind::Int, Optional},
    {"PDFBoleto", Kind::Text, Optional | Nillable},
    {"PDFCTe", Kind::Text, Optional | Nillable},
    {"PDFFatura", Kind::Text, Optional | Nillable},
    {"Protocolo", Kind::Int, Optional},
    {"SituacaoFatura", Kind::Enumeration, Optional | Nillable, &t_SituacaoFatura},
    {"ValorAgrupado", Kind::Decimal, Optional},
    {"ValorIndividual", Kind::Decimal, Optional},
    {"ValorTotal", Kind::Decimal, Optional},
    {"Viagem", Kind::Object, Optional | Nillable, &t_Viagem2},
};
TypeInfo t_CTeFatura2{TypeKind::Class, "CTeFatura2", nullptr, m_CTeFatura2};
TypeInfo t_CTeFatura{TypeKind::Class, "CTeFatura", &t_CTeFatura2};
static const MemberInfo m_Titulo2[] = {
    {"CTe", Kind::Object, Optional | Nillable, &t_CTe4},
    {"DataPagamento", Kind::Text, Optional | Nillable},
    {"DataVencimento", Kind::Text, Optional | Nillable},
    {"StatusPagamento", Kind::Enumeration, Optional, &t_StatusTitulo},
    {"ValorTitulo", Kind::Decimal, Optional},
};
TypeInfo t_Titulo2{TypeKind::Class, "Titulo2", nullptr, m_Titulo2};
TypeInfo t_Titulo{TypeKind::Class, "Titulo", &t_Titulo2};
static const MemberInfo m_RetornoIntegracaoPagamento2[] = {
    {"MensagemRetorno", Kind::Text, Optional | Nillable},
    {"ProcessadoSucesso", Kind::Boolean, Optional},
    {"ProtolocoIntegracao", Kind::Int, Optional},
};
TypeInfo t_RetornoIntegracaoPagamento2{TypeKind::Class, "RetornoIntegracaoPagamento2", nullptr, m_RetornoIntegracaoPagamento2};
TypeInfo t_RetornoIntegracaoPagamento{TypeKind::Class, "RetornoIntegracaoPagamento", &t_RetornoIntegracaoPagamento2};
static const MemberInfo m_CTeAverbacao2[] = {
    {"Chave", Kind::Text, Optional | Nillable},
    {"Numero", Kind::Int, Optional},
    {"NumeroControle", Kind::Text, Optional | Nillable},
    {"Protocolo", Kind::Int, Optional},
    {"XMLAverbacaoDefinitiva", Kind::Text, Optional | Nillable},
    {"XMLAverbacaoProvisoria", Kind::Text, Optional | Nillable},
};
TypeInfo t_CTeAverbacao2{TypeKind::Class, "CTeAverbacao2", nullptr, m_CTeAverbacao2};
TypeInfo t_CTeAverbacao{TypeKind::Class, "CTeAverbacao", &t_CTeAverbacao2};
static const MemberInfo m_DadosAverbacao2[] = {
    {"Adicional", Kind::Decimal, Optional},
    {"ApoliceSeguroAverbacao", Kind::Object, Optional | Nillable, &t_ApoliceSeguro2},
    {"Averbacao", Kind::Text, Optional | Nillable},
    {"CTe", Kind::Object, Optional | Nillable, &t_CTe3},
    {"ChaveCTe", Kind::Text, Optional | Nillable},
    {"ChaveNFe", Kind::Text, Optional | Nillable},
    {"CodigoIntegracao", Kind::Int, Optional},
    {"CodigoRetorno", Kind::Text, Optional | Nillable},
    {"DataRetorno", Kind::DateTime, Optional | Nillable},
    {"Desconto", Kind::Decimal, Optional},
    {"Forma", Kind::Enumeration, Optional, &t_FormaAverbacaoCTE},
    {"IOF", Kind::Decimal, Optional},
    {"MensagemRetorno", Kind::Text, Optional | Nillable},
    {"NumeroCarga", Kind::Text, Optional | Nillable},
    {"NumeroOS", Kind::Text, Optional | Nillable},
    {"NummeroBooking", Kind::Text, Optional | Nillable},
    {"Percentual", Kind::Decimal, Optional | Nillable},
    {"Protocolo", Kind::Text, Optional | Nillable},
    {"SeguradoraAverbacao", Kind::Enumeration, Optional, &t_IntegradoraAverbacao},
    {"SituacaoFechamento", Kind::Enumeration, Optional, &t_SituacaoAverbacaoFechamento},
    {"Status", Kind::Enumeration, Optional, &t_StatusAverbacaoCTe},
    {"Tipo", Kind::Enumeration, Optional, &t_TipoAverbacaoCTe},
    {"tentativasIntegracao", Kind::Int, Optional},
};
TypeInfo t_DadosAverbacao2{TypeKind::Class, "DadosAverbacao2", nullptr, m_DadosAverbacao2};
TypeInfo t_DadosAverbacao{TypeKind::Class, "DadosAverbacao", &t_DadosAverbacao2};
static const MemberInfo m_ApoliceSeguro2[] = {
    {"DataUltimoAlerta", Kind::DateTime, Optional | Nillable},
    {"Empresa", Kind::Object, Optional | Nillable, &t_Empresa2},
    {"FimVigencia", Kind::DateTime, Optional},
    {"GrupoPessoa", Kind::Object, Optional | Nillable, &t_GrupoPessoa2},
    {"InicioVigencia", Kind::DateTime, Optional},
    {"NumeroApolice", Kind::Text, Optional | Nillable},
    {"NumeroAverbacao", Kind::Text, Optional | Nillable},
    {"Observacao", Kind::Text, Optional | Nillable},
    {"Pessoa", Kind::Object, Optional | Nillable, &t_Pessoa2},
    {"Responsavel", Kind::Enumeration, Optional, &t_ResponsavelSeguro},
    {"Seguradora", Kind::Object, Optional | Nillable, &t_Seguradora2},
    {"SeguradoraAverbacao", Kind::Enumeration, Optional, &t_SeguradoraAverbacao},
    {"ValorLimiteApolice", Kind::Decimal, Optional},
};
TypeInfo t_ApoliceSeguro2{TypeKind::Class, "ApoliceSeguro2", nullptr, m_ApoliceSeguro2};
TypeInfo t_ApoliceSeguro{TypeKind::Class, "ApoliceSeguro", &t_ApoliceSeguro2};
static const MemberInfo m_Seguradora2[] = {
    {"ClienteSeguradora", Kind::Object, Optional | Nillable, &t_Pessoa2},
    {"Nome", Kind::Text, Optional | Nillable},
    {"Observacao", Kind::Text, Optional | Nillable},
};
TypeInfo t_Seguradora2{TypeKind::Class, "Seguradora2", nullptr, m_Seguradora2};
TypeInfo t_Seguradora{TypeKind::Class, "Seguradora", &t_Seguradora2};
static const MemberInfo m_RetornoOfCTepIzbOyUQ2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_CTe4},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfCTepIzbOyUQ2{TypeKind::Class, "RetornoOfCTepIzbOyUQ2", nullptr, m_RetornoOfCTepIzbOyUQ2};
TypeInfo t_RetornoOfCTepIzbOyUQ{TypeKind::Class, "RetornoOfCTepIzbOyUQ", &t_RetornoOfCTepIzbOyUQ2};
static const MemberInfo m_RetornoOfCTe_S2VakUsz2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_CTe3},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfCTe_S2VakUsz2{TypeKind::Class, "RetornoOfCTe_S2VakUsz2", nullptr, m_RetornoOfCTe_S2VakUsz2};
TypeInfo t_RetornoOfCTe_S2VakUsz{TypeKind::Class, "RetornoOfCTe_S2VakUsz", &t_RetornoOfCTe_S2VakUsz2};
static const MemberInfo m_RetornoOfDocumentosCTepIzbOyUQ2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_DocumentosCTe2},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfDocumentosCTepIzbOyUQ2{TypeKind::Class, "RetornoOfDocumentosCTepIzbOyUQ2", nullptr, m_RetornoOfDocumentosCTepIzbOyUQ2};
TypeInfo t_RetornoOfDocumentosCTepIzbOyUQ{TypeKind::Class, "RetornoOfDocumentosCTepIzbOyUQ", &t_RetornoOfDocumentosCTepIzbOyUQ2};
static const MemberInfo m_RetornoOfFaturasCTepIzbOyUQ2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_FaturasCTe2},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfFaturasCTepIzbOyUQ2{TypeKind::Class, "RetornoOfFaturasCTepIzbOyUQ2", nullptr, m_RetornoOfFaturasCTepIzbOyUQ2};
TypeInfo t_RetornoOfFaturasCTepIzbOyUQ{TypeKind::Class, "RetornoOfFaturasCTepIzbOyUQ", &t_RetornoOfFaturasCTepIzbOyUQ2};
static const MemberInfo m_RetornoOfArrayOfSituacaoCTepIzbOyUQ2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Array, Optional | Nillable, &t_ArrayOfSituacaoCTe},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfArrayOfSituacaoCTepIzbOyUQ2{TypeKind::Class, "RetornoOfArrayOfSituacaoCTepIzbOyUQ2", nullptr, m_RetornoOfArrayOfSituacaoCTepIzbOyUQ2};
TypeInfo t_RetornoOfArrayOfSituacaoCTepIzbOyUQ{TypeKind::Class, "RetornoOfArrayOfSituacaoCTepIzbOyUQ", &t_RetornoOfArrayOfSituacaoCTepIzbOyUQ2};
static const MemberInfo m_RetornoOfArrayOfDadosAverbacao_S2VakUsz2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Array, Optional | Nillable, &t_ArrayOfDadosAverbacao},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfArrayOfDadosAverbacao_S2VakUsz2{TypeKind::Class, "RetornoOfArrayOfDadosAverbacao_S2VakUsz2", nullptr, m_RetornoOfArrayOfDadosAverbacao_S2VakUsz2};
TypeInfo t_RetornoOfArrayOfDadosAverbacao_S2VakUsz{TypeKind::Class, "RetornoOfArrayOfDadosAverbacao_S2VakUsz", &t_RetornoOfArrayOfDadosAverbacao_S2VakUsz2};
static const MemberInfo m_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_PaginacaoOfCTepIzbOyUQ2},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2{TypeKind::Class, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", nullptr, m_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2};
TypeInfo t_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU{TypeKind::Class, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", &t_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2};
static const MemberInfo m_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_PaginacaoOfCTeComplementarpIzbOyUQ2},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2{TypeKind::Class, "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2", nullptr, m_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2};
TypeInfo t_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU{TypeKind::Class, "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", &t_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2};
static const MemberInfo m_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_PaginacaoOfCTeAverbacaopIzbOyUQ2},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2{TypeKind::Class, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2", nullptr, m_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2};
TypeInfo t_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU{TypeKind::Class, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", &t_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2};
static const MemberInfo m_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_PaginacaoOfCTeFaturapIzbOyUQ2},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2{TypeKind::Class, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2", nullptr, m_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2};
TypeInfo t_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU{TypeKind::Class, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", &t_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2};
static const MemberInfo m_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_PaginacaoOfTitulopIzbOyUQ2},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2{TypeKind::Class, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2", nullptr, m_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2};
TypeInfo t_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU{TypeKind::Class, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", &t_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2};
static const MemberInfo m_PaginacaoOfCTepIzbOyUQ2[] = {
    {"Itens", Kind::Array, Optional | Nillable, &t_ArrayOfCTe},
    {"NumeroTotalDeRegistro", Kind::Int, Optional},
};
TypeInfo t_PaginacaoOfCTepIzbOyUQ2{TypeKind::Class, "PaginacaoOfCTepIzbOyUQ2", nullptr, m_PaginacaoOfCTepIzbOyUQ2};
TypeInfo t_PaginacaoOfCTepIzbOyUQ{TypeKind::Class, "PaginacaoOfCTepIzbOyUQ", &t_PaginacaoOfCTepIzbOyUQ2};
static const MemberInfo m_PaginacaoOfCTeComplementarpIzbOyUQ2[] = {
    {"Itens", Kind::Array, Optional | Nillable, &t_ArrayOfCTeComplementar},
    {"NumeroTotalDeRegistro", Kind::Int, Optional},
};
TypeInfo t_PaginacaoOfCTeComplementarpIzbOyUQ2{TypeKind::Class, "PaginacaoOfCTeComplementarpIzbOyUQ2", nullptr, m_PaginacaoOfCTeComplementarpIzbOyUQ2};
TypeInfo t_PaginacaoOfCTeComplementarpIzbOyUQ{TypeKind::Class, "PaginacaoOfCTeComplementarpIzbOyUQ", &t_PaginacaoOfCTeComplementarpIzbOyUQ2};
static const MemberInfo m_PaginacaoOfCTeAverbacaopIzbOyUQ2[] = {
    {"Itens", Kind::Array, Optional | Nillable, &t_ArrayOfCTeAverbacao},
    {"NumeroTotalDeRegistro", Kind::Int, Optional},
};
TypeInfo t_PaginacaoOfCTeAverbacaopIzbOyUQ2{TypeKind::Class, "PaginacaoOfCTeAverbacaopIzbOyUQ2", nullptr, m_PaginacaoOfCTeAverbacaopIzbOyUQ2};
TypeInfo t_PaginacaoOfCTeAverbacaopIzbOyUQ{TypeKind::Class, "PaginacaoOfCTeAverbacaopIzbOyUQ", &t_PaginacaoOfCTeAverbacaopIzbOyUQ2};
static const MemberInfo m_PaginacaoOfCTeFaturapIzbOyUQ2[] = {
    {"Itens", Kind::Array, Optional | Nillable, &t_ArrayOfCTeFatura},
    {"NumeroTotalDeRegistro", Kind::Int, Optional},
};
TypeInfo t_PaginacaoOfCTeFaturapIzbOyUQ2{TypeKind::Class, "PaginacaoOfCTeFaturapIzbOyUQ2", nullptr, m_PaginacaoOfCTeFaturapIzbOyUQ2};
TypeInfo t_PaginacaoOfCTeFaturapIzbOyUQ{TypeKind::Class, "PaginacaoOfCTeFaturapIzbOyUQ", &t_PaginacaoOfCTeFaturapIzbOyUQ2};
static const MemberInfo m_PaginacaoOfTitulopIzbOyUQ2[] = {
    {"Itens", Kind::Array, Optional | Nillable, &t_ArrayOfTitulo},
    {"NumeroTotalDeRegistro", Kind::Int, Optional},
};
TypeInfo t_PaginacaoOfTitulopIzbOyUQ2{TypeKind::Class, "PaginacaoOfTitulopIzbOyUQ2", nullptr, m_PaginacaoOfTitulopIzbOyUQ2};
TypeInfo t_PaginacaoOfTitulopIzbOyUQ{TypeKind::Class, "PaginacaoOfTitulopIzbOyUQ", &t_PaginacaoOfTitulopIzbOyUQ2};
TypeInfo t_Localidade2{TypeKind::Class, "Localidade2"}; // members: its shared wire type's
TypeInfo t_Localidade{TypeKind::Class, "Localidade", &t_Localidade2};
TypeInfo t_Motorista3{TypeKind::Class, "Motorista3"}; // members: its shared wire type's
TypeInfo t_Motorista{TypeKind::Class, "Motorista", &t_Motorista3};
TypeInfo t_Observacao4{TypeKind::Class, "Observacao4"}; // members: its shared wire type's
TypeInfo t_Observacao2{TypeKind::Class, "Observacao2", &t_Observacao4};
TypeInfo t_CTe3{TypeKind::Class, "CTe3"}; // members: its shared wire type's
TypeInfo t_CTe{TypeKind::Class, "CTe", &t_CTe3};
TypeInfo t_CTeAnulacao2{TypeKind::Class, "CTeAnulacao2"}; // members: its shared wire type's
TypeInfo t_CTeAnulacao{TypeKind::Class, "CTeAnulacao", &t_CTeAnulacao2};
TypeInfo t_CTeComplementar4{TypeKind::Class, "CTeComplementar4"}; // members: its shared wire type's
TypeInfo t_CTeComplementar2{TypeKind::Class, "CTeComplementar2", &t_CTeComplementar4};
TypeInfo t_CTeSubstituicao2{TypeKind::Class, "CTeSubstituicao2"}; // members: its shared wire type's
TypeInfo t_CTeSubstituicao{TypeKind::Class, "CTeSubstituicao", &t_CTeSubstituicao2};
TypeInfo t_DocumentoAnterior2{TypeKind::Class, "DocumentoAnterior2"}; // members: its shared wire type's
TypeInfo t_DocumentoAnterior{TypeKind::Class, "DocumentoAnterior", &t_DocumentoAnterior2};
TypeInfo t_DocumentoAnteriorPapel2{TypeKind::Class, "DocumentoAnteriorPapel2"}; // members: its shared wire type's
TypeInfo t_DocumentoAnteriorPapel{TypeKind::Class, "DocumentoAnteriorPapel", &t_DocumentoAnteriorPapel2};
TypeInfo t_Duplicata2{TypeKind::Class, "Duplicata2"}; // members: its shared wire type's
TypeInfo t_Duplicata{TypeKind::Class, "Duplicata", &t_Duplicata2};
TypeInfo t_InformacaoCarga2{TypeKind::Class, "InformacaoCarga2"}; // members: its shared wire type's
TypeInfo t_InformacaoCarga{TypeKind::Class, "InformacaoCarga", &t_InformacaoCarga2};
TypeInfo t_InformacaoModal2{TypeKind::Class, "InformacaoModal2"}; // members: its shared wire type's
TypeInfo t_InformacaoModal{TypeKind::Class, "InformacaoModal", &t_InformacaoModal2};
TypeInfo t_ModalAereo2{TypeKind::Class, "ModalAereo2"}; // members: its shared wire type's
TypeInfo t_ModalAereo{TypeKind::Class, "ModalAereo", &t_ModalAereo2};
TypeInfo t_ModalAereoManuseio2{TypeKind::Class, "ModalAereoManuseio2"}; // members: its shared wire type's
TypeInfo t_ModalAereoManuseio{TypeKind::Class, "ModalAereoManuseio", &t_ModalAereoManuseio2};
TypeInfo t_ModalAquaviario2{TypeKind::Class, "ModalAquaviario2"}; // members: its shared wire type's
TypeInfo t_ModalAquaviario{TypeKind::Class, "ModalAquaviario", &t_ModalAquaviario2};
TypeInfo t_ModalAquaviarioBalsa2{TypeKind::Class, "ModalAquaviarioBalsa2"}; // members: its shared wire type's
TypeInfo t_ModalAquaviarioBalsa{TypeKind::Class, "ModalAquaviarioBalsa", &t_ModalAquaviarioBalsa2};
TypeInfo t_ModalAquaviarioContainer2{TypeKind::Class, "ModalAquaviarioContainer2"}; // members: its shared wire type's
TypeInfo t_ModalAquaviarioContainer{TypeKind::Class, "ModalAquaviarioContainer", &t_ModalAquaviarioContainer2};
TypeInfo t_ModalAquaviarioContainerDocumento2{TypeKind::Class, "ModalAquaviarioContainerDocumento2"}; // members: its shared wire type's
TypeInfo t_ModalAquaviarioContainerDocumento{TypeKind::Class, "ModalAquaviarioContainerDocumento", &t_ModalAquaviarioContainerDocumento2};
TypeInfo t_ModalDutoviario2{TypeKind::Class, "ModalDutoviario2"}; // members: its shared wire type's
TypeInfo t_ModalDutoviario{TypeKind::Class, "ModalDutoviario", &t_ModalDutoviario2};
TypeInfo t_ModalFerroviario2{TypeKind::Class, "ModalFerroviario2"}; // members: its shared wire type's
TypeInfo t_ModalFerroviario{TypeKind::Class, "ModalFerroviario", &t_ModalFerroviario2};
TypeInfo t_ModalFerroviarioFerrovia2{TypeKind::Class, "ModalFerroviarioFerrovia2"}; // members: its shared wire type's
TypeInfo t_ModalFerroviarioFerrovia{TypeKind::Class, "ModalFerroviarioFerrovia", &t_ModalFerroviarioFerrovia2};
TypeInfo t_ModalMultimodal2{TypeKind::Class, "ModalMultimodal2"}; // members: its shared wire type's
TypeInfo t_ModalMultimodal{TypeKind::Class, "ModalMultimodal", &t_ModalMultimodal2};
TypeInfo t_ModalMultimodalContainer2{TypeKind::Class, "ModalMultimodalContainer2"}; // members: its shared wire type's
TypeInfo t_ModalMultimodalContainer{TypeKind::Class, "ModalMultimodalContainer", &t_ModalMultimodalContainer2};
TypeInfo t_ModalMultimodalContainerDocumento2{TypeKind::Class, "ModalMultimodalContainerDocumento2"}; // members: its shared wire type's
TypeInfo t_ModalMultimodalContainerDocumento{TypeKind::Class, "ModalMultimodalContainerDocumento", &t_ModalMultimodalContainerDocumento2};
TypeInfo t_ModalRodoviario2{TypeKind::Class, "ModalRodoviario2"}; // members: its shared wire type's
TypeInfo t_ModalRodoviario{TypeKind::Class, "ModalRodoviario", &t_ModalRodoviario2};
TypeInfo t_NFe2{TypeKind::Class, "NFe2"}; // members: its shared wire type's
TypeInfo t_NFe{TypeKind::Class, "NFe", &t_NFe2};
TypeInfo t_NotaFiscal2{TypeKind::Class, "NotaFiscal2"}; // members: its shared wire type's
TypeInfo t_NotaFiscal{TypeKind::Class, "NotaFiscal", &t_NotaFiscal2};
TypeInfo t_Observacao3{TypeKind::Class, "Observacao3"}; // members: its shared wire type's
TypeInfo t_Observacao{TypeKind::Class, "Observacao", &t_Observacao3};
TypeInfo t_OutroDocumento2{TypeKind::Class, "OutroDocumento2"}; // members: its shared wire type's
TypeInfo t_OutroDocumento{TypeKind::Class, "OutroDocumento", &t_OutroDocumento2};
TypeInfo t_ProdutoPerigoso2{TypeKind::Class, "ProdutoPerigoso2"}; // members: its shared wire type's
TypeInfo t_ProdutoPerigoso{TypeKind::Class, "ProdutoPerigoso", &t_ProdutoPerigoso2};
TypeInfo t_QuantidadeCarga2{TypeKind::Class, "QuantidadeCarga2"}; // members: its shared wire type's
TypeInfo t_QuantidadeCarga{TypeKind::Class, "QuantidadeCarga", &t_QuantidadeCarga2};
TypeInfo t_Seguro2{TypeKind::Class, "Seguro2"}; // members: its shared wire type's
TypeInfo t_Seguro{TypeKind::Class, "Seguro", &t_Seguro2};
TypeInfo t_UnidadeMedida3{TypeKind::Class, "UnidadeMedida3"}; // members: its shared wire type's
TypeInfo t_UnidadeMedida{TypeKind::Class, "UnidadeMedida", &t_UnidadeMedida3};
TypeInfo t_Anexo2{TypeKind::Class, "Anexo2"}; // members: its shared wire type's
TypeInfo t_Anexo{TypeKind::Class, "Anexo", &t_Anexo2};
TypeInfo t_Container2{TypeKind::Class, "Container2"}; // members: its shared wire type's
TypeInfo t_Container{TypeKind::Class, "Container", &t_Container2};
TypeInfo t_DivisaoCapacidadeModeloVeicular2{TypeKind::Class, "DivisaoCapacidadeModeloVeicular2"}; // members: its shared wire type's
TypeInfo t_DivisaoCapacidadeModeloVeicular{TypeKind::Class, "DivisaoCapacidadeModeloVeicular", &t_DivisaoCapacidadeModeloVeicular2};
TypeInfo t_ModeloVeicular2{TypeKind::Class, "ModeloVeicular2"}; // members: its shared wire type's
TypeInfo t_ModeloVeicular{TypeKind::Class, "ModeloVeicular", &t_ModeloVeicular2};
TypeInfo t_Motorista4{TypeKind::Class, "Motorista4"}; // members: its shared wire type's
TypeInfo t_Motorista2{TypeKind::Class, "Motorista2", &t_Motorista4};
TypeInfo t_MotoristaContato2{TypeKind::Class, "MotoristaContato2"}; // members: its shared wire type's
TypeInfo t_MotoristaContato{TypeKind::Class, "MotoristaContato", &t_MotoristaContato2};
TypeInfo t_Navio2{TypeKind::Class, "Navio2"}; // members: its shared wire type's
TypeInfo t_Navio{TypeKind::Class, "Navio", &t_Navio2};
TypeInfo t_Porto2{TypeKind::Class, "Porto2"}; // members: its shared wire type's
TypeInfo t_Porto{TypeKind::Class, "Porto", &t_Porto2};
TypeInfo t_Schedule2{TypeKind::Class, "Schedule2"}; // members: its shared wire type's
TypeInfo t_Schedule{TypeKind::Class, "Schedule", &t_Schedule2};
TypeInfo t_TerminalPorto2{TypeKind::Class, "TerminalPorto2"}; // members: its shared wire type's
TypeInfo t_TerminalPorto{TypeKind::Class, "TerminalPorto", &t_TerminalPorto2};
TypeInfo t_TipoContainer2{TypeKind::Class, "TipoContainer2"}; // members: its shared wire type's
TypeInfo t_TipoContainer{TypeKind::Class, "TipoContainer", &t_TipoContainer2};
TypeInfo t_TipoOperacao2{TypeKind::Class, "TipoOperacao2"}; // members: its shared wire type's
TypeInfo t_TipoOperacao{TypeKind::Class, "TipoOperacao", &t_TipoOperacao2};
TypeInfo t_UnidadeDeMedida2{TypeKind::Class, "UnidadeDeMedida2"}; // members: its shared wire type's
TypeInfo t_UnidadeDeMedida{TypeKind::Class, "UnidadeDeMedida", &t_UnidadeDeMedida2};
TypeInfo t_Viagem2{TypeKind::Class, "Viagem2"}; // members: its shared wire type's
TypeInfo t_Viagem{TypeKind::Class, "Viagem", &t_Viagem2};
TypeInfo t_CentroResultado3{TypeKind::Class, "CentroResultado3"}; // members: its shared wire type's
TypeInfo t_CentroResultado{TypeKind::Class, "CentroResultado", &t_CentroResultado3};
TypeInfo t_ContaContabil2{TypeKind::Class, "ContaContabil2"}; // members: its shared wire type's
TypeInfo t_ContaContabil{TypeKind::Class, "ContaContabil", &t_ContaContabil2};
TypeInfo t_CentroResultado4{TypeKind::Class, "CentroResultado4"}; // members: its shared wire type's
TypeInfo t_CentroResultado2{TypeKind::Class, "CentroResultado2", &t_CentroResultado4};
TypeInfo t_Componente2{TypeKind::Class, "Componente2"}; // members: its shared wire type's
TypeInfo t_Componente{TypeKind::Class, "Componente", &t_Componente2};
TypeInfo t_ComponenteAdicional2{TypeKind::Class, "ComponenteAdicional2"}; // members: its shared wire type's
TypeInfo t_ComponenteAdicional{TypeKind::Class, "ComponenteAdicional", &t_ComponenteAdicional2};
TypeInfo t_FreteValor2{TypeKind::Class, "FreteValor2"}; // members: its shared wire type's
TypeInfo t_FreteValor{TypeKind::Class, "FreteValor", &t_FreteValor2};
TypeInfo t_Equipamento2{TypeKind::Class, "Equipamento2"}; // members: its shared wire type's
TypeInfo t_Equipamento{TypeKind::Class, "Equipamento", &t_Equipamento2};
TypeInfo t_Marca2{TypeKind::Class, "Marca2"}; // members: its shared wire type's
TypeInfo t_Marca{TypeKind::Class, "Marca", &t_Marca2};
TypeInfo t_Modelo2{TypeKind::Class, "Modelo2"}; // members: its shared wire type's
TypeInfo t_Modelo{TypeKind::Class, "Modelo", &t_Modelo2};
TypeInfo t_Proprietario2{TypeKind::Class, "Proprietario2"}; // members: its shared wire type's
TypeInfo t_Proprietario{TypeKind::Class, "Proprietario", &t_Proprietario2};
TypeInfo t_SegmentoVeiculo2{TypeKind::Class, "SegmentoVeiculo2"}; // members: its shared wire type's
TypeInfo t_SegmentoVeiculo{TypeKind::Class, "SegmentoVeiculo", &t_SegmentoVeiculo2};
TypeInfo t_TecnologiaRastreador2{TypeKind::Class, "TecnologiaRastreador2"}; // members: its shared wire type's
TypeInfo t_TecnologiaRastreador{TypeKind::Class, "TecnologiaRastreador", &t_TecnologiaRastreador2};
TypeInfo t_TipoComunicacaoRastreador2{TypeKind::Class, "TipoComunicacaoRastreador2"}; // members: its shared wire type's
TypeInfo t_TipoComunicacaoRastreador{TypeKind::Class, "TipoComunicacaoRastreador", &t_TipoComunicacaoRastreador2};
TypeInfo t_Veiculo2{TypeKind::Class, "Veiculo2"}; // members: its shared wire type's
TypeInfo t_Veiculo{TypeKind::Class, "Veiculo", &t_Veiculo2};
TypeInfo t_ICMS2{TypeKind::Class, "ICMS2"}; // members: its shared wire type's
TypeInfo t_ICMS{TypeKind::Class, "ICMS", &t_ICMS2};
TypeInfo t_ISS2{TypeKind::Class, "ISS2"}; // members: its shared wire type's
TypeInfo t_ISS{TypeKind::Class, "ISS", &t_ISS2};
TypeInfo t_Endereco2{TypeKind::Class, "Endereco2"}; // members: its shared wire type's
TypeInfo t_Endereco{TypeKind::Class, "Endereco", &t_Endereco2};
TypeInfo t_EnderecoDadosComplementares2{TypeKind::Class, "EnderecoDadosComplementares2"}; // members: its shared wire type's
TypeInfo t_EnderecoDadosComplementares{TypeKind::Class, "EnderecoDadosComplementares", &t_EnderecoDadosComplementares2};
TypeInfo t_Pais2{TypeKind::Class, "Pais2"}; // members: its shared wire type's
TypeInfo t_Pais{TypeKind::Class, "Pais", &t_Pais2};
TypeInfo t_Regiao2{TypeKind::Class, "Regiao2"}; // members: its shared wire type's
TypeInfo t_Regiao{TypeKind::Class, "Regiao", &t_Regiao2};
TypeInfo t_Banco2{TypeKind::Class, "Banco2"}; // members: its shared wire type's
TypeInfo t_Banco{TypeKind::Class, "Banco", &t_Banco2};
TypeInfo t_Certificado2{TypeKind::Class, "Certificado2"}; // members: its shared wire type's
TypeInfo t_Certificado{TypeKind::Class, "Certificado", &t_Certificado2};
TypeInfo t_DadosBancarios2{TypeKind::Class, "DadosBancarios2"}; // members: its shared wire type's
TypeInfo t_DadosBancarios{TypeKind::Class, "DadosBancarios", &t_DadosBancarios2};
TypeInfo t_Empresa2{TypeKind::Class, "Empresa2"}; // members: its shared wire type's
TypeInfo t_Empresa{TypeKind::Class, "Empresa", &t_Empresa2};
TypeInfo t_GrupoPessoa2{TypeKind::Class, "GrupoPessoa2"}; // members: its shared wire type's
TypeInfo t_GrupoPessoa{TypeKind::Class, "GrupoPessoa", &t_GrupoPessoa2};
TypeInfo t_Pessoa2{TypeKind::Class, "Pessoa2"}; // members: its shared wire type's
TypeInfo t_Pessoa{TypeKind::Class, "Pessoa", &t_Pessoa2};
TypeInfo t_MesoRegiao2{TypeKind::Class, "MesoRegiao2"}; // members: its shared wire type's
TypeInfo t_MesoRegiao{TypeKind::Class, "MesoRegiao", &t_MesoRegiao2};
TypeInfo t_CTe4{TypeKind::Class, "CTe4"}; // members: its shared wire type's
TypeInfo t_CTe2{TypeKind::Class, "CTe2", &t_CTe4};
TypeInfo t_CTeAnterior2{TypeKind::Class, "CTeAnterior2"}; // members: its shared wire type's
TypeInfo t_CTeAnterior{TypeKind::Class, "CTeAnterior", &t_CTeAnterior2};
TypeInfo t_CTeAnteriorNota2{TypeKind::Class, "CTeAnteriorNota2"}; // members: its shared wire type's
TypeInfo t_CTeAnteriorNota{TypeKind::Class, "CTeAnteriorNota", &t_CTeAnteriorNota2};
TypeInfo t_DocumentosCTe2{TypeKind::Class, "DocumentosCTe2"}; // members: its shared wire type's
TypeInfo t_DocumentosCTe{TypeKind::Class, "DocumentosCTe", &t_DocumentosCTe2};
TypeInfo t_Protocolos2{TypeKind::Class, "Protocolos2"}; // members: its shared wire type's
TypeInfo t_Protocolos{TypeKind::Class, "Protocolos", &t_Protocolos2};
TypeInfo t_PaginacaoOfint2{TypeKind::Class, "PaginacaoOfint2"}; // members: its shared wire type's
TypeInfo t_PaginacaoOfint{TypeKind::Class, "PaginacaoOfint", &t_PaginacaoOfint2};
TypeInfo t_RetornoOfPaginacaoOfint51p1vPsU2{TypeKind::Class, "RetornoOfPaginacaoOfint51p1vPsU2"}; // members: its shared wire type's
TypeInfo t_RetornoOfPaginacaoOfint51p1vPsU{TypeKind::Class, "RetornoOfPaginacaoOfint51p1vPsU", &t_RetornoOfPaginacaoOfint51p1vPsU2};
TypeInfo t_RetornoOfboolean2{TypeKind::Class, "RetornoOfboolean2"}; // members: its shared wire type's
TypeInfo t_RetornoOfboolean{TypeKind::Class, "RetornoOfboolean", &t_RetornoOfboolean2};
TypeInfo t_RetornoOfstring2{TypeKind::Class, "RetornoOfstring2"}; // members: its shared wire type's
TypeInfo t_RetornoOfstring{TypeKind::Class, "RetornoOfstring", &t_RetornoOfstring2};

static const soap::ParamDecl p_BuscarAverbacaoCTes[] = {
    {"protocolo", Kind::Object, &t_Protocolos2},
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_BuscarCTes[] = {
    {"protocolo", Kind::Object, &t_Protocolos2},
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_BuscarCTesTk[] = {
    {"protocolo", Kind::Object, &t_Protocolos2},
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
    {"token", Kind::Text},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_BuscarCTesPorCarga[] = {
    {"protocoloIntegracaoCarga", Kind::Int},
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_BuscarCTesPorOcorrencia[] = {
    {"protocoloIntegracaoOcorrencia", Kind::Int},
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_BuscarCTesPorBoleto[] = {
    {"nossoNumeroBoleto", Kind::Text},
    {"numeroBanco", Kind::Text},
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_BuscarCTesPorPeriodo[] = {
    {"dataInicial", Kind::Text},
    {"dataFinal", Kind::Text},
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
    {"codigoTipoOperacao", Kind::Text},
    {"situacao", Kind::Text},
};
static const soap::ParamDecl p_BuscarCTesPorPeriodoTk[] = {
    {"dataInicial", Kind::Text},
    {"dataFinal", Kind::Text},
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
    {"codigoTipoOperacao", Kind::Text},
    {"situacao", Kind::Text},
    {"token", Kind::Text},
};
static const soap::ParamDecl p_BuscarCTesComplementaresAguardandoIntegracao[] = {
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
    {"codificarUTF8", Kind::Text},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_ConfirmarIntegracaoCTeComplementar[] = {
    {"protocoloCTe", Kind::Int},
};
static const soap::ParamDecl p_GerarCCe[] = {
    {"camposCCe", Kind::Object, &t_CamposCCe2},
    {"protocoloCTe", Kind::Int},
};
static const soap::ParamDecl p_EnviarCCe[] = {
    {"cce", Kind::Object, &t_CCe2},
};
static const soap::ParamDecl p_ConfirmarRecebimentoCancelamentoCTeComplementar[] = {
    {"protocoloCTe", Kind::Int},
};
static const soap::ParamDecl p_BuscarCTePorProtocolo[] = {
    {"protocoloCTe", Kind::Int},
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
};
static const soap::ParamDecl p_InformarPrevisaoPagamentoCTe[] = {
    {"protocoloCTe", Kind::Int},
    {"dataPrevisaoPagamento", Kind::Text},
    {"observacao", Kind::Text},
};
static const soap::ParamDecl p_ConfirmarPagamentoCTe[] = {
    {"protocoloCTe", Kind::Int},
    {"dataPagamento", Kind::Text},
    {"observacao", Kind::Text},
};
static const soap::ParamDecl p_BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_BuscarTitulosPorPeriodo[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
    {"dataInicial", Kind::Text},
    {"dataFinal", Kind::Text},
};
static const soap::ParamDecl p_BuscarCTeCanceladoPorProtocolo[] = {
    {"protocoloCTe", Kind::Int},
    {"statusCTe", Kind::Text},
};
static const soap::ParamDecl p_ConfirmarConsultaCTeCancelado[] = {
    {"protocoloCTe", Kind::Int},
};
static const soap::ParamDecl p_BuscarOutrosDocsPorPeriodo[] = {
    {"dataInicial", Kind::Text},
    {"dataFinal", Kind::Text},
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_BuscarFaturaCTes[] = {
    {"protocolo", Kind::Object, &t_Protocolos2},
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_QuitarTituloCTe[] = {
    {"codigoTitulo", Kind::Int},
    {"dataPagamento", Kind::Text},
    {"observacao", Kind::Text},
    {"valorAcrescimo", Kind::Decimal},
    {"valorDesconto", Kind::Decimal},
};
static const soap::ParamDecl p_BuscarFaturasCTePorProtocolo[] = {
    {"protocoloCTe", Kind::Int},
};
static const soap::ParamDecl p_BuscarNotaFiscal[] = {
    {"chaveNFe", Kind::Text},
};
static const soap::ParamDecl p_BuscarCTesFaturadosPendenteDeIntegracao[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_ConfirmarIntegracaoCTeFaturado[] = {
    {"protocoloCTe", Kind::Int},
};
static const soap::ParamDecl p_VerificarSituacaoCTe[] = {
    {"chavesCTe", Kind::Array, &t_ArrayOfstring},
};
static const soap::ParamDecl p_EnviarArquivoXMLCTe[] = {
    {"arquivo", Kind::Array, &t_StreamBody},
};
static const soap::ParamDecl p_AnularCTe[] = {
    {"protocoloCTe", Kind::Int},
    {"dataEventoDesacordo", Kind::Text},
    {"valorCTeSustituicao", Kind::Decimal},
    {"cnpjTomador", Kind::Text},
    {"observacaoCTeAnulacao", Kind::Text},
    {"observacaoCTeSustituicao", Kind::Text},
};
static const soap::ParamDecl p_IntegrarDadosCTesAnteriores[] = {
    {"protocolo", Kind::Object, &t_Protocolos2},
    {"Ctes", Kind::Array, &t_ArrayOfCTe2},
};
static const soap::ParamDecl p_IntegrarCTesAnteriores[] = {
    {"protocolo", Kind::Object, &t_Protocolos2},
    {"TokensXMLCtes", Kind::Array, &t_ArrayOfTokenCte},
};
static const soap::ParamDecl p_ReemitirCTesRejeitados[] = {
    {"protocoloCarga", Kind::Int},
};
static const soap::ParamDecl p_RetornarIntegracaoPagamento[] = {
    {"retornoIntegracaoPagamento", Kind::Object, &t_RetornoIntegracaoPagamento2},
};
static const soap::ParamDecl p_BuscarCTePorChave[] = {
    {"chaveCTe", Kind::Text},
};
static const soap::ParamDecl p_EnviarCTeAnterior[] = {
    {"cte", Kind::Object, &t_CTe3},
    {"numeroCarga", Kind::Text},
    {"numeroBooking", Kind::Text},
    {"numeroOS", Kind::Text},
};
static const soap::ParamDecl p_EnviarDadosAverbacao[] = {
    {"dadosAverbacao", Kind::Object, &t_DadosAverbacao2},
    {"numeroCarga", Kind::Text},
    {"numeroBooking", Kind::Text},
    {"numeroOS", Kind::Text},
};
static const soap::ParamDecl p_BuscarDadosAverbacao[] = {
    {"chaveCTe", Kind::Text},
};
static const soap::ParamDecl p_SalvarDadosDoMercante[] = {
    {"dadosDoMercante", Kind::Object, &t_DadosDoMercante2},
};
static const soap::ParamDecl p_IntegrarDadosCTeAnteriores[] = {
    {"dadosCtes", Kind::Object, &t_DadosCTes2},
};
static const soap::ParamDecl p_RealizarAnulacaoGerencial[] = {
    {"requestAnulacao", Kind::Object, &t_RequestAnulacaoGerencial2},
};
static const soap::ParamDecl p_EnviarCTe[] = {
    {"cte", Kind::Object, &t_CTe3},
    {"protocoloCarga", Kind::Int},
};
static const soap::OperationDecl operations[] = {
    {"BuscarAverbacaoCTes", p_BuscarAverbacaoCTes, &t_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2},
    {"BuscarCTes", p_BuscarCTes, &t_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {"BuscarCTesTk", p_BuscarCTesTk, &t_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {"BuscarCTesPorCarga", p_BuscarCTesPorCarga, &t_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {"BuscarCTesPorOcorrencia", p_BuscarCTesPorOcorrencia, &t_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {"BuscarCTesPorBoleto", p_BuscarCTesPorBoleto, &t_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {"BuscarCTesPorPeriodo", p_BuscarCTesPorPeriodo, &t_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {"BuscarCTesPorPeriodoTk", p_BuscarCTesPorPeriodoTk, &t_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {"BuscarCTesComplementaresAguardandoIntegracao", p_BuscarCTesComplementaresAguardandoIntegracao, &t_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2},
    {"ConfirmarIntegracaoCTeComplementar", p_ConfirmarIntegracaoCTeComplementar, &t_RetornoOfboolean2},
    {"GerarCCe", p_GerarCCe, &t_RetornoOfboolean2},
    {"EnviarCCe", p_EnviarCCe, &t_RetornoOfboolean2},
    {"ConfirmarRecebimentoCancelamentoCTeComplementar", p_ConfirmarRecebimentoCancelamentoCTeComplementar, &t_RetornoOfboolean2},
    {"BuscarCTePorProtocolo", p_BuscarCTePorProtocolo, &t_RetornoOfCTepIzbOyUQ2},
    {"InformarPrevisaoPagamentoCTe", p_InformarPrevisaoPagamentoCTe, &t_RetornoOfboolean2},
    {"ConfirmarPagamentoCTe", p_ConfirmarPagamentoCTe, &t_RetornoOfboolean2},
    {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", p_BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta, &t_RetornoOfPaginacaoOfint51p1vPsU2},
    {"BuscarTitulosPorPeriodo", p_BuscarTitulosPorPeriodo, &t_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2},
    {"BuscarCTeCanceladoPorProtocolo", p_BuscarCTeCanceladoPorProtocolo, &t_RetornoOfCTepIzbOyUQ2},
    {"ConfirmarConsultaCTeCancelado", p_ConfirmarConsultaCTeCancelado, &t_RetornoOfboolean2},
    {"BuscarOutrosDocsPorPeriodo", p_BuscarOutrosDocsPorPeriodo, &t_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {"BuscarFaturaCTes", p_BuscarFaturaCTes, &t_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2},
    {"QuitarTituloCTe", p_QuitarTituloCTe, &t_RetornoOfboolean2},
    {"BuscarFaturasCTePorProtocolo", p_BuscarFaturasCTePorProtocolo, &t_RetornoOfFaturasCTepIzbOyUQ2},
    {"BuscarNotaFiscal", p_BuscarNotaFiscal, &t_RetornoOfDocumentosCTepIzbOyUQ2},
    {"BuscarCTesFaturadosPendenteDeIntegracao", p_BuscarCTesFaturadosPendenteDeIntegracao, &t_RetornoOfPaginacaoOfint51p1vPsU2},
    {"ConfirmarIntegracaoCTeFaturado", p_ConfirmarIntegracaoCTeFaturado, &t_RetornoOfboolean2},
    {"VerificarSituacaoCTe", p_VerificarSituacaoCTe, &t_RetornoOfArrayOfSituacaoCTepIzbOyUQ2},
    {"EnviarArquivoXMLCTe", p_EnviarArquivoXMLCTe, &t_RetornoOfstring2},
    {"AnularCTe", p_AnularCTe, &t_RetornoOfboolean2},
    {"IntegrarDadosCTesAnteriores", p_IntegrarDadosCTesAnteriores, &t_RetornoOfboolean2},
    {"IntegrarCTesAnteriores", p_IntegrarCTesAnteriores, &t_RetornoOfboolean2},
    {"ReemitirCTesRejeitados", p_ReemitirCTesRejeitados, &t_RetornoOfboolean2},
    {"RetornarIntegracaoPagamento", p_RetornarIntegracaoPagamento, &t_RetornoOfboolean2},
    {"BuscarCTePorChave", p_BuscarCTePorChave, &t_RetornoOfCTe_S2VakUsz2},
    {"EnviarCTeAnterior", p_EnviarCTeAnterior, &t_RetornoOfboolean2},
    {"EnviarDadosAverbacao", p_EnviarDadosAverbacao, &t_RetornoOfboolean2},
    {"BuscarDadosAverbacao", p_BuscarDadosAverbacao, &t_RetornoOfArrayOfDadosAverbacao_S2VakUsz2},
    {"SalvarDadosDoMercante", p_SalvarDadosDoMercante, &t_RetornoOfboolean2},
    {"IntegrarDadosCTeAnteriores", p_IntegrarDadosCTeAnteriores, &t_RetornoOfboolean2},
    {"RealizarAnulacaoGerencial", p_RealizarAnulacaoGerencial, &t_RetornoOfboolean2},
    {"EnviarCTe", p_EnviarCTe, &t_RetornoOfboolean2},
};
const soap::InterfaceInfo ICTe{"ICTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", operations};

static const TypeRow rows[] = {
    {RowKind::Array, &t_ArrayOfCTeAnterior, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTeAnterior"},
    {RowKind::Array, &t_ArrayOfDocumentosCTe, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfDocumentosCTe"},
    {RowKind::Array, &t_ArrayOfCTeAnteriorNota, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTeAnteriorNota"},
    {RowKind::Array, &t_ArrayOfCampoCCe, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCampoCCe"},
    {RowKind::Array, &t_ArrayOfCTeComplementar, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTeComplementar"},
    {RowKind::Class, &t_CamposCCe2, "Dominio.ObjetosDeValor.WebService.CTe", "CamposCCe"},
    {RowKind::Array, &t_ArrayOfCTeAverbacao, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTeAverbacao"},
    {RowKind::Array, &t_ArrayOfCTe, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTe"},
    {RowKind::Array, &t_ArrayOfCTeFatura, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTeFatura"},
    {RowKind::Array, &t_ArrayOfTitulo, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfTitulo"},
    {RowKind::Array, &t_ArrayOfSituacaoCTe, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfSituacaoCTe"},
    {RowKind::Array, &t_ArrayOfFaturas, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfFaturas"},
    {RowKind::Element, &t_CamposCCe, "Dominio.ObjetosDeValor.WebService.CTe", "CamposCCe"},
    {RowKind::Enumeration, &t_TipoImpressao, "Dominio.Enumeradores", "TipoImpressao"},
    {RowKind::Enumeration, &t_TipoPagamento, "Dominio.Enumeradores", "TipoPagamento"},
    {RowKind::Enumeration, &t_FormaAverbacaoCTE, "Dominio.Enumeradores", "FormaAverbacaoCTE"},
    {RowKind::Enumeration, &t_TipoAmbiente, "Dominio.Enumeradores", "TipoAmbiente"},
    {RowKind::Enumeration, &t_TipoDocumentoCTe, "Dominio.Enumeradores", "TipoDocumentoCTe"},
    {RowKind::Enumeration, &t_TipoPropostaFeeder, "Dominio.Enumeradores", "TipoPropostaFeeder"},
    {RowKind::Enumeration, &t_TipoSeguro, "Dominio.Enumeradores", "TipoSeguro"},
    {RowKind::Enumeration, &t_OrgaoEmissorRG, "Dominio.ObjetosDeValor.Enumerador", "OrgaoEmissorRG"},
    {RowKind::Array, &t_ArrayOfModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfModeloVeicular"},
    {RowKind::Enumeration, &t_IntegradoraAverbacao, "Dominio.Enumeradores", "IntegradoraAverbacao"},
    {RowKind::Enumeration, &t_StatusAverbacaoCTe, "Dominio.Enumeradores", "StatusAverbacaoCTe"},
    {RowKind::Enumeration, &t_TipoAverbacaoCTe, "Dominio.Enumeradores", "TipoAverbacaoCTe"},
    {RowKind::Enumeration, &t_TipoDocumentoAnulacao, "Dominio.Enumeradores", "TipoDocumentoAnulacao"},
    {RowKind::Enumeration, &t_UnidadeMedida2, "Dominio.Enumeradores", "UnidadeMedida"},
    {RowKind::Enumeration, &t_TipoPessoa, "Dominio.Enumeradores", "TipoPessoa"},
    {RowKind::Enumeration, &t_StatusMDFe, "Dominio.Enumeradores", "StatusMDFe"},
    {RowKind::Enumeration, &t_SeguradoraAverbacao, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SeguradoraAverbacao"},
    {RowKind::Enumeration, &t_SituacaoAverbacaoFechamento, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoAverbacaoFechamento"},
    {RowKind::Enumeration, &t_TipoCampoCCe, "Dominio.Enumeradores", "TipoCampoCCe"},
    {RowKind::Enumeration, &t_StatusCCe, "Dominio.Enumeradores", "StatusCCe"},
    {RowKind::Enumeration, &t_OpcaoSimNao, "Dominio.Enumeradores", "OpcaoSimNao"},
    {RowKind::Enumeration, &t_TipoProprietarioVeiculo, "Dominio.Enumeradores", "TipoProprietarioVeiculo"},
    {RowKind::Enumeration, &t_TipoCTE, "Dominio.Enumeradores", "TipoCTE"},
    {RowKind::Enumeration, &t_TipoServico, "Dominio.Enumeradores", "TipoServico"},
    {RowKind::Enumeration, &t_TipoTomador, "Dominio.Enumeradores", "TipoTomador"},
    {RowKind::Array, &t_ArrayOfSchedule, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfSchedule"},
    {RowKind::Array, &t_ArrayOfAnexo, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfAnexo"},
    {RowKind::Array, &t_ArrayOfTipoOperacao, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfTipoOperacao"},
    {RowKind::Array, &t_ArrayOfContainer, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfContainer"},
    {RowKind::Array, &t_ArrayOfDivisaoCapacidadeModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfDivisaoCapacidadeModeloVeicular"},
    {RowKind::Array, &t_ArrayOfMotoristaContato, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfMotoristaContato"},
    {RowKind::Array, &t_ArrayOfDadosBancarios, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "ArrayOfDadosBancarios"},
    {RowKind::Array, &t_ArrayOfMotorista, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfMotorista"},
    {RowKind::Enumeration, &t_ResponsavelSeguro, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ResponsavelSeguro"},
    {RowKind::Enumeration, &t_TipoContaBanco, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoContaBanco"},
    {RowKind::Array, &t_StreamBody, "@message", "StreamBody"},
    {RowKind::Enumeration, &t_TipoServicoMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoServicoMultimodal"},
    {RowKind::Enumeration, &t_IndicadorIE, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "IndicadorIE"},
    {RowKind::Enumeration, &t_ParametroRateioFormula, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ParametroRateioFormula"},
    {RowKind::Enumeration, &t_TipoPropostaMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPropostaMultimodal"},
    {RowKind::Enumeration, &t_TipoModeloVeicularCarga, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoModeloVeicularCarga"},
    {RowKind::Enumeration, &t_ModalPropostaMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ModalPropostaMultimodal"},
    {RowKind::Enumeration, &t_TipoCobrancaMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCobrancaMultimodal"},
    {RowKind::Array, &t_ArrayOfMotorista2, "Dominio.ObjetosDeValor", "ArrayOfMotorista"},
    {RowKind::Class, &t_DadosBancarios2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "DadosBancarios", true},
    {RowKind::Class, &t_Anexo2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Anexo", true},
    {RowKind::Class, &t_MesoRegiao2, "Dominio.ObjetosDeValor.WebService", "MesoRegiao", true},
    {RowKind::Element, &t_MesoRegiao, "Dominio.ObjetosDeValor.WebService", "MesoRegiao"},
    {RowKind::Array, &t_ArrayOfstring, "@arrays", "ArrayOfstring"},
    {RowKind::Class, &t_DadosDoMercante2, "Dominio.ObjetosDeValor.WebService.CTe", "DadosDoMercante"},
    {RowKind::Element, &t_DadosDoMercante, "Dominio.ObjetosDeValor.WebService.CTe", "DadosDoMercante"},
    {RowKind::Class, &t_CTeAnteriorNota2, "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnteriorNota", true},
    {RowKind::Element, &t_CTeAnteriorNota, "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnteriorNota"},
    {RowKind::Class, &t_DocumentosCTe2, "Dominio.ObjetosDeValor.WebService.CTe", "DocumentosCTe", true},
    {RowKind::Element, &t_DocumentosCTe, "Dominio.ObjetosDeValor.WebService.CTe", "DocumentosCTe"},
    {RowKind::Class, &t_TipoOperacao2, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoOperacao", true},
    {RowKind::Element, &t_TipoOperacao, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoOperacao"},
    {RowKind::Class, &t_Schedule2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Schedule", true},
    {RowKind::Class, &t_Localidade2, "Dominio.ObjetosDeValor", "Localidade", true},
    {RowKind::Class, &t_Regiao2, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Regiao", true},
    {RowKind::Element, &t_Regiao, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Regiao"},
    {RowKind::Class, &t_Pais2, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Pais", true},
    {RowKind::Class, &t_TipoContainer2, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoContainer", true},
    {RowKind::Class, &t_DivisaoCapacidadeModeloVeicular2, "Dominio.ObjetosDeValor.Embarcador.Carga", "DivisaoCapacidadeModeloVeicular", true},
    {RowKind::Element, &t_DivisaoCapacidadeModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "DivisaoCapacidadeModeloVeicular"},
    {RowKind::Class, &t_ModeloVeicular2, "Dominio.ObjetosDeValor.Embarcador.Carga", "ModeloVeicular", true},
    {RowKind::Element, &t_ModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "ModeloVeicular"},
    {RowKind::Class, &t_UnidadeDeMedida2, "Dominio.ObjetosDeValor.Embarcador.Carga", "UnidadeDeMedida", true},
    {RowKind::Element, &t_UnidadeDeMedida, "Dominio.ObjetosDeValor.Embarcador.Carga", "UnidadeDeMedida"},
    {RowKind::Class, &t_TerminalPorto2, "Dominio.ObjetosDeValor.Embarcador.Carga", "TerminalPorto", true},
    {RowKind::Class, &t_Porto2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Porto", true},
    {RowKind::Array, &t_ArrayOfint, "@arrays", "ArrayOfint"},
    {RowKind::Class, &t_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU"},
    {RowKind::Element, &t_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU"},
    {RowKind::Class, &t_PaginacaoOfCTepIzbOyUQ2, "DAV.WebService", "PaginacaoOfCTepIzbOyUQ"},
    {RowKind::Element, &t_PaginacaoOfCTepIzbOyUQ, "DAV.WebService", "PaginacaoOfCTepIzbOyUQ"},
    {RowKind::Class, &t_RetornoOfboolean2, "DAV.WebService", "RetornoOfboolean", true},
    {RowKind::Element, &t_RetornoOfboolean, "DAV.WebService", "RetornoOfboolean"},
    {RowKind::Class, &t_PaginacaoOfCTeComplementarpIzbOyUQ2, "DAV.WebService", "PaginacaoOfCTeComplementarpIzbOyUQ"},
    {RowKind::Element, &t_PaginacaoOfCTeComplementarpIzbOyUQ, "DAV.WebService", "PaginacaoOfCTeComplementarpIzbOyUQ"},
    {RowKind::Class, &t_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"},
    {RowKind::Element, &t_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"},
    {RowKind::Class, &t_PaginacaoOfCTeAverbacaopIzbOyUQ2, "DAV.WebService", "PaginacaoOfCTeAverbacaopIzbOyUQ"},
    {RowKind::Element, &t_PaginacaoOfCTeAverbacaopIzbOyUQ, "DAV.WebService", "PaginacaoOfCTeAverbacaopIzbOyUQ"},
    {RowKind::Class, &t_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU"},
    {RowKind::Element, &t_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU"},
    {RowKind::Class, &t_FaturasCTe2, "Dominio.ObjetosDeValor.WebService.CTe", "FaturasCTe"},
    {RowKind::Element, &t_FaturasCTe, "Dominio.ObjetosDeValor.WebService.CTe", "FaturasCTe"},
    {RowKind::Class, &t_RequestAnulacaoGerencial2, "Dominio.ObjetosDeValor.WebService.CTe", "RequestAnulacaoGerencial"},
    {RowKind::Element, &t_RequestAnulacaoGerencial, "Dominio.ObjetosDeValor.WebService.CTe", "RequestAnulacaoGerencial"},
    {RowKind::Class, &t_RetornoIntegracaoPagamento2, "Dominio.ObjetosDeValor.Embarcador.Escrituracao", "RetornoIntegracaoPagamento"},
    {RowKind::Element, &t_RetornoIntegracaoPagamento, "Dominio.ObjetosDeValor.Embarcador.Escrituracao", "RetornoIntegracaoPagamento"},
    {RowKind::Class, &t_PaginacaoOfCTeFaturapIzbOyUQ2, "DAV.WebService", "PaginacaoOfCTeFaturapIzbOyUQ"},
    {RowKind::Element, &t_PaginacaoOfCTeFaturapIzbOyUQ, "DAV.WebService", "PaginacaoOfCTeFaturapIzbOyUQ"},
    {RowKind::Class, &t_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU"},
    {RowKind::Element, &t_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU"},
    {RowKind::Class, &t_RetornoOfDocumentosCTepIzbOyUQ2, "DAV.WebService", "RetornoOfDocumentosCTepIzbOyUQ"},
    {RowKind::Element, &t_RetornoOfDocumentosCTepIzbOyUQ, "DAV.WebService", "RetornoOfDocumentosCTepIzbOyUQ"},
    {RowKind::Class, &t_RetornoOfFaturasCTepIzbOyUQ2, "DAV.WebService", "RetornoOfFaturasCTepIzbOyUQ"},
    {RowKind::Element, &t_RetornoOfFaturasCTepIzbOyUQ, "DAV.WebService", "RetornoOfFaturasCTepIzbOyUQ"},
    {RowKind::Class, &t_PaginacaoOfTitulopIzbOyUQ2, "DAV.WebService", "PaginacaoOfTitulopIzbOyUQ"},
    {RowKind::Element, &t_PaginacaoOfTitulopIzbOyUQ, "DAV.WebService", "PaginacaoOfTitulopIzbOyUQ"},
    {RowKind::Class, &t_RetornoOfPaginacaoOfint51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfint51p1vPsU", true},
    {RowKind::Element, &t_RetornoOfPaginacaoOfint51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfint51p1vPsU"},
    {RowKind::Class, &t_RetornoOfCTepIzbOyUQ2, "DAV.WebService", "RetornoOfCTepIzbOyUQ"},
    {RowKind::Element, &t_RetornoOfCTepIzbOyUQ, "DAV.WebService", "RetornoOfCTepIzbOyUQ"},
    {RowKind::Class, &t_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU"},
    {RowKind::Element, &t_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU"},
    {RowKind::Class, &t_PaginacaoOfint2, "DAV.WebService", "PaginacaoOfint", true},
    {RowKind::Element, &t_PaginacaoOfint, "DAV.WebService", "PaginacaoOfint"},
    {RowKind::Class, &t_RetornoOfstring2, "DAV.WebService", "RetornoOfstring", true},
    {RowKind::Element, &t_RetornoOfstring, "DAV.WebService", "RetornoOfstring"},
    {RowKind::Class, &t_RetornoOfArrayOfSituacaoCTepIzbOyUQ2, "DAV.WebService", "RetornoOfArrayOfSituacaoCTepIzbOyUQ"},
    {RowKind::Element, &t_RetornoOfArrayOfSituacaoCTepIzbOyUQ, "DAV.WebService", "RetornoOfArrayOfSituacaoCTepIzbOyUQ"},
    {RowKind::Class, &t_RetornoOfCTe_S2VakUsz2, "DAV.WebService", "RetornoOfCTe_S2VakUsz"},
    {RowKind::Element, &t_RetornoOfCTe_S2VakUsz, "DAV.WebService", "RetornoOfCTe_S2VakUsz"},
    {RowKind::Class, &t_CTeAverbacao2, "Dominio.ObjetosDeValor.WebService.CTe", "CTeAverbacao"},
    {RowKind::Element, &t_CTeAverbacao, "Dominio.ObjetosDeValor.WebService.CTe", "CTeAverbacao"},
    {RowKind::Class, &t_CCe2, "Dominio.ObjetosDeValor.WebService.CTe", "CCe"},
    {RowKind::Element, &t_CCe, "Dominio.ObjetosDeValor.WebService.CTe", "CCe"},
    {RowKind::Class, &t_CTeComplementar3, "Dominio.ObjetosDeValor.WebService.CTe", "CTeComplementar"},
    {RowKind::Element, &t_CTeComplementar, "Dominio.ObjetosDeValor.WebService.CTe", "CTeComplementar"},
    {RowKind::Class, &t_CampoCCe2, "Dominio.ObjetosDeValor.WebService.CTe", "CampoCCe"},
    {RowKind::Element, &t_CampoCCe, "Dominio.ObjetosDeValor.WebService.CTe", "CampoCCe"},
    {RowKind::Class, &t_CTeAnterior2, "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnterior", true},
    {RowKind::Element, &t_CTeAnterior, "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnterior"},
    {RowKind::Class, &t_EnderecoDadosComplementares2, "Dominio.ObjetosDeValor.Embarcador.Localidade", "EnderecoDadosComplementares", true},
    {RowKind::Element, &t_EnderecoDadosComplementares, "Dominio.ObjetosDeValor.Embarcador.Localidade", "EnderecoDadosComplementares"},
    {RowKind::Element, &t_Pais, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Pais"},
    {RowKind::Class, &t_Endereco2, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Endereco", true},
    {RowKind::Element, &t_Endereco, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Endereco"},
    {RowKind::Class, &t_Motorista3, "Dominio.ObjetosDeValor", "Motorista", true},
    {RowKind::Element, &t_Localidade, "Dominio.ObjetosDeValor", "Localidade"},
    {RowKind::Element, &t_Motorista, "Dominio.ObjetosDeValor", "Motorista"},
    {RowKind::Enumeration, &t_SituacaoFatura, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoFatura"},
    {RowKind::Class, &t_Faturas2, "Dominio.ObjetosDeValor.WebService.CTe", "Faturas"},
    {RowKind::Element, &t_Faturas, "Dominio.ObjetosDeValor.WebService.CTe", "Faturas"},
    {RowKind::Class, &t_CTeFatura2, "Dominio.ObjetosDeValor.WebService.CTe", "CTeFatura"},
    {RowKind::Element, &t_CTeFatura, "Dominio.ObjetosDeValor.WebService.CTe", "CTeFatura"},
    {RowKind::Enumeration, &t_DirecaoViagemMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "DirecaoViagemMultimodal"},
    {RowKind::Class, &t_Viagem2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Viagem", true},
    {RowKind::Enumeration, &t_TipoEmbarcacao, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoEmbarcacao"},
    {RowKind::Class, &t_Navio2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Navio", true},
    {RowKind::Enumeration, &t_StatusTitulo, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "StatusTitulo"},
    {RowKind::Class, &t_Titulo2, "Dominio.ObjetosDeValor.WebService.CTe", "Titulo"},
    {RowKind::Element, &t_Titulo, "Dominio.ObjetosDeValor.WebService.CTe", "Titulo"},
    {RowKind::Enumeration, &t_TipoPropriedadeVeiculo, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPropriedadeVeiculo"},
    {RowKind::Enumeration, &t_TipoRodado, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoRodado"},
    {RowKind::Enumeration, &t_ModoCompraValePedagioTarget, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ModoCompraValePedagioTarget"},
    {RowKind::Enumeration, &t_ModeloNotaFiscal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ModeloNotaFiscal"},
    {RowKind::Enumeration, &t_TipoOutroDocumento, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoOutroDocumento"},
    {RowKind::Enumeration, &t_UnidadeDeMedidaCTeAereo, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "UnidadeDeMedidaCTeAereo"},
    {RowKind::Enumeration, &t_TipoTrafego, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoTrafego"},
    {RowKind::Enumeration, &t_SituacaoDocumento, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoDocumento"},
    {RowKind::Class, &t_SituacaoCTe2, "Dominio.ObjetosDeValor.WebService.CTe", "SituacaoCTe"},
    {RowKind::Element, &t_SituacaoCTe, "Dominio.ObjetosDeValor.WebService.CTe", "SituacaoCTe"},
    {RowKind::Enumeration, &t_InformacaoManuseio, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "InformacaoManuseio"},
    {RowKind::Enumeration, &t_FerroviaResponsavel, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "FerroviaResponsavel"},
    {RowKind::Enumeration, &t_TipoCarroceria, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCarroceria"},
    {RowKind::Enumeration, &t_TipoDocumentoRetorno, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoDocumentoRetorno"},
    {RowKind::Enumeration, &t_TipoPropriedadeContainer, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPropriedadeContainer"},
    {RowKind::Class, &t_Container2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Container", true},
    {RowKind::Enumeration, &t_Escolaridade, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "Escolaridade"},
    {RowKind::Enumeration, &t_TipoPagamentoCIOT, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPagamentoCIOT"},
    {RowKind::Enumeration, &t_RegimeTributario, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "RegimeTributario"},
    {RowKind::Class, &t_Empresa2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", true},
    {RowKind::Enumeration, &t_TipoEmissaoCTeDocumentos, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoEmissaoCTeDocumentos"},
    {RowKind::Enumeration, &t_TipoFavorecidoCIOT, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoFavorecidoCIOT"},
    {RowKind::Class, &t_Pessoa2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Pessoa", true},
    {RowKind::Enumeration, &t_TipoModal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoModal"},
    {RowKind::Enumeration, &t_TipoComponenteFrete, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoComponenteFrete"},
    {RowKind::Enumeration, &t_TipoVeiculo, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoVeiculo"},
    {RowKind::Enumeration, &t_SituacaoCTeSefaz, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoCTeSefaz"},
    {RowKind::Enumeration, &t_EstadoCivil, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "EstadoCivil"},
    {RowKind::Enumeration, &t_TipoParentesco, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoParentesco"},
    {RowKind::Class, &t_MotoristaContato2, "Dominio.ObjetosDeValor.Embarcador.Carga", "MotoristaContato", true},
    {RowKind::Enumeration, &t_TipoMotorista, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoMotorista"},
    {RowKind::Class, &t_Motorista4, "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista", true},
    {RowKind::Element, &t_Container, "Dominio.ObjetosDeValor.Embarcador.Carga", "Container"},
    {RowKind::Class, &t_ModalDutoviario2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalDutoviario", true},
    {RowKind::Element, &t_ModalDutoviario, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalDutoviario"},
    {RowKind::Class, &t_InformacaoModal2, "Dominio.ObjetosDeValor.Embarcador.CTe", "InformacaoModal", true},
    {RowKind::Element, &t_InformacaoModal, "Dominio.ObjetosDeValor.Embarcador.CTe", "InformacaoModal"},
    {RowKind::Array, &t_ArrayOfOutroDocumento, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfOutroDocumento"},
    {RowKind::Array, &t_ArrayOfProdutoPerigoso, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfProdutoPerigoso"},
    {RowKind::Array, &t_ArrayOfQuantidadeCarga, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfQuantidadeCarga"},
    {RowKind::Class, &t_Observacao3, "Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao", true},
    {RowKind::Element, &t_Observacao, "Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao"},
    {RowKind::Array, &t_ArrayOfNFe, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfNFe"},
    {RowKind::Array, &t_ArrayOfNotaFiscal, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfNotaFiscal"},
    {RowKind::Array, &t_ArrayOfObservacao, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfObservacao"},
    {RowKind::Class, &t_InformacaoCarga2, "Dominio.ObjetosDeValor.Embarcador.CTe", "InformacaoCarga", true},
    {RowKind::Element, &t_InformacaoCarga, "Dominio.ObjetosDeValor.Embarcador.CTe", "InformacaoCarga"},
    {RowKind::Array, &t_ArrayOfCTe2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfCTe"},
    {RowKind::Class, &t_DadosCTes2, "Dominio.ObjetosDeValor.WebService.CTe", "DadosCTes"},
    {RowKind::Element, &t_DadosCTes, "Dominio.ObjetosDeValor.WebService.CTe", "DadosCTes"},
    {RowKind::Array, &t_ArrayOfPedido, "Dominio.ObjetosDeValor.WebService.Ocorrencia", "ArrayOfPedido"},
    {RowKind::Class, &t_Ocorrencia2, "Dominio.ObjetosDeValor.WebService.Ocorrencia", "Ocorrencia"},
    {RowKind::Element, &t_Ocorrencia, "Dominio.ObjetosDeValor.WebService.Ocorrencia", "Ocorrencia"},
    {RowKind::Class, &t_Pedido2, "Dominio.ObjetosDeValor.WebService.Ocorrencia", "Pedido"},
    {RowKind::Element, &t_Pedido, "Dominio.ObjetosDeValor.WebService.Ocorrencia", "Pedido"},
    {RowKind::Array, &t_ArrayOfDocumentoAnterior, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfDocumentoAnterior"},
    {RowKind::Array, &t_ArrayOfDocumentoAnteriorPapel, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfDocumentoAnteriorPapel"},
    {RowKind::Class, &t_Duplicata2, "Dominio.ObjetosDeValor.Embarcador.CTe", "Duplicata", true},
    {RowKind::Element, &t_Duplicata, "Dominio.ObjetosDeValor.Embarcador.CTe", "Duplicata"},
    {RowKind::Array, &t_ArrayOfModalAquaviarioContainer, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalAquaviarioContainer"},
    {RowKind::Class, &t_CTeAnulacao2, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeAnulacao", true},
    {RowKind::Element, &t_CTeAnulacao, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeAnulacao"},
    {RowKind::Class, &t_CTeComplementar4, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeComplementar", true},
    {RowKind::Element, &t_CTeComplementar2, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeComplementar"},
    {RowKind::Class, &t_CTeSubstituicao2, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeSubstituicao", true},
    {RowKind::Element, &t_CTeSubstituicao, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeSubstituicao"},
    {RowKind::Class, &t_ProdutoPerigoso2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ProdutoPerigoso", true},
    {RowKind::Element, &t_ProdutoPerigoso, "Dominio.ObjetosDeValor.Embarcador.CTe", "ProdutoPerigoso"},
    {RowKind::Class, &t_QuantidadeCarga2, "Dominio.ObjetosDeValor.Embarcador.CTe", "QuantidadeCarga", true},
    {RowKind::Element, &t_QuantidadeCarga, "Dominio.ObjetosDeValor.Embarcador.CTe", "QuantidadeCarga"},
    {RowKind::Class, &t_UnidadeMedida3, "Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida", true},
    {RowKind::Element, &t_UnidadeMedida, "Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida"},
    {RowKind::Class, &t_OutroDocumento2, "Dominio.ObjetosDeValor.Embarcador.CTe", "OutroDocumento", true},
    {RowKind::Element, &t_OutroDocumento, "Dominio.ObjetosDeValor.Embarcador.CTe", "OutroDocumento"},
    {RowKind::Class, &t_ModalMultimodalContainerDocumento2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainerDocumento", true},
    {RowKind::Element, &t_ModalMultimodalContainerDocumento, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainerDocumento"},
    {RowKind::Class, &t_NFe2, "Dominio.ObjetosDeValor.Embarcador.CTe", "NFe", true},
    {RowKind::Element, &t_NFe, "Dominio.ObjetosDeValor.Embarcador.CTe", "NFe"},
    {RowKind::Class, &t_NotaFiscal2, "Dominio.ObjetosDeValor.Embarcador.CTe", "NotaFiscal", true},
    {RowKind::Element, &t_NotaFiscal, "Dominio.ObjetosDeValor.Embarcador.CTe", "NotaFiscal"},
    {RowKind::Class, &t_ApoliceSeguro2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ApoliceSeguro"},
    {RowKind::Element, &t_ApoliceSeguro, "Dominio.ObjetosDeValor.Embarcador.CTe", "ApoliceSeguro"},
    {RowKind::Class, &t_Seguradora2, "Dominio.ObjetosDeValor.Embarcador.CTe", "Seguradora"},
    {RowKind::Element, &t_Seguradora, "Dominio.ObjetosDeValor.Embarcador.CTe", "Seguradora"},
    {RowKind::Array, &t_ArrayOfDadosAverbacao, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfDadosAverbacao"},
    {RowKind::Class, &t_RetornoOfArrayOfDadosAverbacao_S2VakUsz2, "DAV.WebService", "RetornoOfArrayOfDadosAverbacao_S2VakUsz"},
    {RowKind::Element, &t_RetornoOfArrayOfDadosAverbacao_S2VakUsz, "DAV.WebService", "RetornoOfArrayOfDadosAverbacao_S2VakUsz"},
    {RowKind::Class, &t_DadosAverbacao2, "Dominio.ObjetosDeValor.Embarcador.CTe", "DadosAverbacao"},
    {RowKind::Element, &t_DadosAverbacao, "Dominio.ObjetosDeValor.Embarcador.CTe", "DadosAverbacao"},
    {RowKind::Class, &t_Seguro2, "Dominio.ObjetosDeValor.Embarcador.CTe", "Seguro", true},
    {RowKind::Element, &t_Seguro, "Dominio.ObjetosDeValor.Embarcador.CTe", "Seguro"},
    {RowKind::Array, &t_ArrayOfTokenCte, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfTokenCte"},
    {RowKind::Class, &t_TokenCte2, "Dominio.ObjetosDeValor.Embarcador.CTe", "TokenCte"},
    {RowKind::Element, &t_TokenCte, "Dominio.ObjetosDeValor.Embarcador.CTe", "TokenCte"},
    {RowKind::Array, &t_ArrayOfModalMultimodalContainerDocumento, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalMultimodalContainerDocumento"},
    {RowKind::Class, &t_DocumentoAnterior2, "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnterior", true},
    {RowKind::Element, &t_DocumentoAnterior, "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnterior"},
    {RowKind::Class, &t_DocumentoAnteriorPapel2, "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnteriorPapel", true},
    {RowKind::Element, &t_DocumentoAnteriorPapel, "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnteriorPapel"},
    {RowKind::Array, &t_ArrayOfModalAereoManuseio, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalAereoManuseio"},
    {RowKind::Class, &t_ModalAereo2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAereo", true},
    {RowKind::Element, &t_ModalAereo, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAereo"},
    {RowKind::Class, &t_ModalAquaviarioContainerDocumento2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainerDocumento", true},
    {RowKind::Element, &t_ModalAquaviarioContainerDocumento, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainerDocumento"},
    {RowKind::Array, &t_ArrayOfSeguro, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfSeguro"},
    {RowKind::Class, &t_CTe3, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", true},
    {RowKind::Element, &t_CTe, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe"},
    {RowKind::Array, &t_ArrayOfModalAquaviarioContainerDocumento, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalAquaviarioContainerDocumento"},
    {RowKind::Class, &t_ModalAquaviarioContainer2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainer", true},
    {RowKind::Element, &t_ModalAquaviarioContainer, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainer"},
    {RowKind::Class, &t_ModalFerroviarioFerrovia2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalFerroviarioFerrovia", true},
    {RowKind::Element, &t_ModalFerroviarioFerrovia, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalFerroviarioFerrovia"},
    {RowKind::Array, &t_ArrayOfModalMultimodalContainer, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalMultimodalContainer"},
    {RowKind::Class, &t_ModalMultimodal2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodal", true},
    {RowKind::Element, &t_ModalMultimodal, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodal"},
    {RowKind::Class, &t_ModalMultimodalContainer2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainer", true},
    {RowKind::Element, &t_ModalMultimodalContainer, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainer"},
    {RowKind::Array, &t_ArrayOfModalFerroviarioFerrovia, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalFerroviarioFerrovia"},
    {RowKind::Class, &t_ModalFerroviario2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalFerroviario", true},
    {RowKind::Element, &t_ModalFerroviario, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalFerroviario"},
    {RowKind::Class, &t_ModalAereoManuseio2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAereoManuseio", true},
    {RowKind::Element, &t_ModalAereoManuseio, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAereoManuseio"},
    {RowKind::Array, &t_ArrayOfModalAquaviarioBalsa, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalAquaviarioBalsa"},
    {RowKind::Class, &t_ModalAquaviario2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviario", true},
    {RowKind::Element, &t_ModalAquaviario, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviario"},
    {RowKind::Class, &t_ModalAquaviarioBalsa2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioBalsa", true},
    {RowKind::Element, &t_ModalAquaviarioBalsa, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioBalsa"},
    {RowKind::Class, &t_CentroResultado3, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "CentroResultado", true},
    {RowKind::Array, &t_ArrayOfContaContabil, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "ArrayOfContaContabil"},
    {RowKind::Class, &t_Protocolos2, "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", true},
    {RowKind::Element, &t_Protocolos, "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos"},
    {RowKind::Element, &t_Empresa, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa"},
    {RowKind::Class, &t_Observacao4, "Dominio.ObjetosDeValor.CTe", "Observacao", true},
    {RowKind::Element, &t_Observacao2, "Dominio.ObjetosDeValor.CTe", "Observacao"},
    {RowKind::Class, &t_ICMS2, "Dominio.ObjetosDeValor.Embarcador.ICMS", "ICMS", true},
    {RowKind::Array, &t_ArrayOfObservacao2, "Dominio.ObjetosDeValor.CTe", "ArrayOfObservacao"},
    {RowKind::Class, &t_CTe4, "Dominio.ObjetosDeValor.WebService.CTe", "CTe", true},
    {RowKind::Element, &t_CTe2, "Dominio.ObjetosDeValor.WebService.CTe", "CTe"},
    {RowKind::Class, &t_ContaContabil2, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "ContaContabil", true},
    {RowKind::Element, &t_CentroResultado, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "CentroResultado"},
    {RowKind::Element, &t_ContaContabil, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "ContaContabil"},
    {RowKind::Element, &t_Viagem, "Dominio.ObjetosDeValor.Embarcador.Carga", "Viagem"},
    {RowKind::Element, &t_Navio, "Dominio.ObjetosDeValor.Embarcador.Carga", "Navio"},
    {RowKind::Element, &t_Porto, "Dominio.ObjetosDeValor.Embarcador.Carga", "Porto"},
    {RowKind::Element, &t_Anexo, "Dominio.ObjetosDeValor.Embarcador.Carga", "Anexo"},
    {RowKind::Element, &t_TipoContainer, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoContainer"},
    {RowKind::Element, &t_Motorista2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista"},
    {RowKind::Element, &t_MotoristaContato, "Dominio.ObjetosDeValor.Embarcador.Carga", "MotoristaContato"},
    {RowKind::Class, &t_Certificado2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Certificado", true},
    {RowKind::Element, &t_Certificado, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Certificado"},
    {RowKind::Element, &t_Pessoa, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Pessoa"},
    {RowKind::Element, &t_DadosBancarios, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "DadosBancarios"},
    {RowKind::Class, &t_Banco2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Banco", true},
    {RowKind::Element, &t_Banco, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Banco"},
    {RowKind::Element, &t_Schedule, "Dominio.ObjetosDeValor.Embarcador.Carga", "Schedule"},
    {RowKind::Element, &t_TerminalPorto, "Dominio.ObjetosDeValor.Embarcador.Carga", "TerminalPorto"},
    {RowKind::Class, &t_GrupoPessoa2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "GrupoPessoa", true},
    {RowKind::Element, &t_GrupoPessoa, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "GrupoPessoa"},
    {RowKind::Class, &t_TipoComunicacaoRastreador2, "Dominio.ObjetosDeValor.Embarcador.Frota", "TipoComunicacaoRastreador", true},
    {RowKind::Element, &t_TipoComunicacaoRastreador, "Dominio.ObjetosDeValor.Embarcador.Frota", "TipoComunicacaoRastreador"},
    {RowKind::Class, &t_Equipamento2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Equipamento", true},
    {RowKind::Class, &t_Marca2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Marca", true},
    {RowKind::Class, &t_TecnologiaRastreador2, "Dominio.ObjetosDeValor.Embarcador.Frota", "TecnologiaRastreador", true},
    {RowKind::Class, &t_Proprietario2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Proprietario", true},
    {RowKind::Array, &t_ArrayOfVeiculo, "Dominio.ObjetosDeValor.Embarcador.Frota", "ArrayOfVeiculo"},
    {RowKind::Class, &t_ModalRodoviario2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalRodoviario", true},
    {RowKind::Element, &t_ModalRodoviario, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalRodoviario"},
    {RowKind::Class, &t_SegmentoVeiculo2, "Dominio.ObjetosDeValor.Embarcador.Frota", "SegmentoVeiculo", true},
    {RowKind::Element, &t_Proprietario, "Dominio.ObjetosDeValor.Embarcador.Frota", "Proprietario"},
    {RowKind::Element, &t_SegmentoVeiculo, "Dominio.ObjetosDeValor.Embarcador.Frota", "SegmentoVeiculo"},
    {RowKind::Element, &t_TecnologiaRastreador, "Dominio.ObjetosDeValor.Embarcador.Frota", "TecnologiaRastreador"},
    {RowKind::Element, &t_Marca, "Dominio.ObjetosDeValor.Embarcador.Frota", "Marca"},
    {RowKind::Element, &t_Equipamento, "Dominio.ObjetosDeValor.Embarcador.Frota", "Equipamento"},
    {RowKind::Class, &t_Modelo2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Modelo", true},
    {RowKind::Element, &t_Modelo, "Dominio.ObjetosDeValor.Embarcador.Frota", "Modelo"},
    {RowKind::Array, &t_ArrayOfComponenteAdicional, "Dominio.ObjetosDeValor.Embarcador.Frete", "ArrayOfComponenteAdicional"},
    {RowKind::Class, &t_ComponenteAdicional2, "Dominio.ObjetosDeValor.Embarcador.Frete", "ComponenteAdicional", true},
    {RowKind::Class, &t_Componente2, "Dominio.ObjetosDeValor.Embarcador.Frete", "Componente", true},
    {RowKind::Class, &t_FreteValor2, "Dominio.ObjetosDeValor.Embarcador.Frete", "FreteValor", true},
    {RowKind::Element, &t_ICMS, "Dominio.ObjetosDeValor.Embarcador.ICMS", "ICMS"},
    {RowKind::Class, &t_ISS2, "Dominio.ObjetosDeValor.Embarcador.ISS", "ISS", true},
    {RowKind::Element, &t_ISS, "Dominio.ObjetosDeValor.Embarcador.ISS", "ISS"},
    {RowKind::Array, &t_ArrayOfEquipamento, "Dominio.ObjetosDeValor.Embarcador.Frota", "ArrayOfEquipamento"},
    {RowKind::Class, &t_Veiculo2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo", true},
    {RowKind::Element, &t_Veiculo, "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo"},
    {RowKind::Class, &t_CentroResultado4, "Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado", true},
    {RowKind::Element, &t_CentroResultado2, "Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado"},
    {RowKind::Element, &t_FreteValor, "Dominio.ObjetosDeValor.Embarcador.Frete", "FreteValor"},
    {RowKind::Element, &t_ComponenteAdicional, "Dominio.ObjetosDeValor.Embarcador.Frete", "ComponenteAdicional"},
    {RowKind::Element, &t_Componente, "Dominio.ObjetosDeValor.Embarcador.Frete", "Componente"},
};

const BindingTable& cteBinding()
{
    static const BindingTable table{ICTe, rows, true};
    return table;
}

} // namespace fiscal::services::cte
// clang-format on
