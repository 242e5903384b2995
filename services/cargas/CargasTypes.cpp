// The cargo service's wire types as data: enumerations, arrays and contract classes with
// their members in wire order (the shared wire types' members are described once, in
// services/nfe/SharedContracts.cpp), and the registration records. Transcribed from the service's
// contract; edit only against it.
#include "CargasTypes.h"

namespace fiscal::services::cargas {

using soap::Kind;
using soap::TypeKind;
constexpr soap::Flags O = soap::Optional;
constexpr soap::Flags N = soap::Nillable;

// ---- Enumerations: value names from ordinal 0

namespace {
const char* const AcondicionamentoCarga_values[] = {"NaoDefinido", "Paletizado", "Estivado", "Pendurado", "Granel", "Outros"};
const char* const ClassificacaoNFe_values[] = {"Todos", "SemClassificacao", "Revenda", "NaoRevenda", "NFEletronicos", "GrandesVolumes", "MateriaPrima", "Retira", "VM"};
const char* const DiaSemana_values[] = {"Domingo", "Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado"};
const char* const DirecaoViagemMultimodal_values[] = {"Todos", "Norte", "Sul", "Leste", "Oeste"};
const char* const Escolaridade_values[] = {"SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior", "PosGraduacao", "Mestrado", "Doutorado"};
const char* const EstadoCivil_values[] = {"Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo"};
const char* const FerroviaResponsavel_values[] = {"FerroviaOrigem", "FerroviaDestino"};
const char* const FretePrepaid_values[] = {"Collect", "Prepaid", "PrepaidAbroad"};
const char* const IndicadorIE_values[] = {"ContribuinteICMS", "ContribuinteIsento", "NaoContribuinte"};
const char* const IndicativoColetaEntrega_values[] = {"NaoInformado", "Coleta", "Entrega"};
const char* const InformacaoManuseio_values[] = {"Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07", "Im08", "Im09", "Im10", "Im11", "Im12", "Im13", "Im14", "Im15", "Im99"};
const char* const ModalPropostaMultimodal_values[] = {"Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto"};
const char* const ModalidadePagamentoFrete_values[] = {"Pago", "A_Pagar", "Outros", "NaoDefinido"};
const char* const ModeloNotaFiscal_values[] = {"NFModelo01Avulsa", "Produtor"};
const char* const ModoCompraValePedagioTarget_values[] = {"CartaoTarget", "PedagioTagViaFacil", "PedagioTagVeloe", "PedagioTagMoveMais"};
const char* const PagamentoMaritimo_values[] = {"NaoDefinido", "Collect", "Prepaid", "PrepaidAbroad"};
const char* const ParametroRateioFormula_values[] = {"todos", "peso", "distancia", "porNotaFiscal", "ValorMercadoria", "porCTe", "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico", "PesoLiquido", "Volume"};
const char* const RegimeTributario_values[] = {"NaoInformado", "SimplesNacional", "LucroReal", "LucroPresumido"};
const char* const RetornoSolicitacaoCancelamento_values[] = {"Cancelada", "EmCancelamento", "CancelamentoRejeitado", "AguardandoAprovacao"};
const char* const SituacaoAlteracaoPedido_values[] = {"AguardandoAprovacao", "AguardandoAprovacaoTransportador", "Aprovada", "Reprovada"};
const char* const SituacaoCTeSefaz_values[] = {"Autorizada", "Cancelada", "Denegada", "Rejeitada", "Pendente", "Enviada", "Inutilizada", "EmDigitacao", "EmCancelamento", "EmInutilizacao", "Anulado", "AguardandoAssinatura", "AguardandoAssinaturaCancelamento", "AguardandoAssinaturaInutilizacao", "AguardandoEmissaoEmail", "AguardandoNFSe", "ContingenciaFSDA", "AnuladoGerencialmente"};
const char* const SituacaoCancelamentoCarga_values[] = {"AgConfirmacao", "EmCancelamento", "Cancelada", "RejeicaoCancelamento", "Anulada", "Reprovada", "AgCancelamentoMDFe", "AgCancelamentoAverbacaoMDFe", "AgCancelamentoCTe", "AgCancelamentoAverbacaoCTe", "AgIntegracao", "FinalizandoCancelamento", "AgAprovacaoSolicitacao", "SolicitacaoReprovada"};
const char* const SituacaoCanhoto_values[] = {"Todas", "Pendente", "Justificado", "RecebidoFisicamente", "Extraviado", "EntregueMotorista", "EnviadoCliente", "RecebidoCliente", "Cancelado"};
const char* const SituacaoCarga_values[] = {"NaLogistica", "Nova", "CalculoFrete", "AgTransportador", "AgNFe", "PendeciaDocumentos", "AgImpressaoDocumentos", "ProntoTransporte", "EmTransporte", "LiberadoPagamento", "Encerrada", "Cancelada", "AgIntegracao", "EmTransbordo", "Anulada", "Todas", "PermiteCTeManual"};
const char* const SituacaoDigitalizacaoCanhoto_values[] = {"Todas", "PendenteDigitalizacao", "AgAprovocao", "Digitalizado", "DigitalizacaoRejeitada", "Cancelada"};
const char* const SituacaoFilial_values[] = {"SemSitaucao", "RecibidoDeMRDR", "RequisitoDeCompra", "PrecoPadraoEstimado", "ProntoTodosUsuarios", "IntencaoDescontinuar", "EmDescontinuacao", "Descontinuado", "DesativadoCriadoComErro"};
const char* const SituacaoNFeSefaz_values[] = {"Autorizada", "Cancelada", "Denegada"};
const char* const SituacaoRetornoFreteRota_values[] = {"Todos", "FreteValido", "TabelaNaoEncontrada", "NaoEncontrouTipoCarga", "NaoEncontrouModeloVeicularCarga", "MaisQueUmaTabelaParaRota"};
const char* const SituacaoTrackingDocumentacao_values[] = {"Todos", "SemRegistros", "TodosRegistros"};
const char* const StatusEXP_values[] = {"NaoDefinido", "AguardandoDistrib", "PEGerado", "EXPCancelada", "PEParcialGerado", "EXPEXPParcialDistrib", "Distrib", "PVGerado"};
const char* const StatusPedidoEmbarcador_values[] = {"Todos", "NaoDefinido", "Aberto", "BloqueadoPorRegra", "BloqueadoPorVerba", "AguardandoSalesForce", "Liberado", "Encerrado"};
const char* const TipoArea_values[] = {"Raio", "Poligono", "Ponto"};
const char* const TipoCalculoCargaFracionada_values[] = {"Nenhum", "Tonelada", "MetroCubito"};
const char* const TipoCancelamentoCarga_values[] = {"Cancelamento", "Anulacao"};
const char* const TipoCanhoto_values[] = {"Todos", "NFe", "Avulso", "CTeSubcontratacao", "CTe"};
const char* const TipoCarroceria_values[] = {"NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider", "Todos"};
const char* const TipoCobrancaMultimodal_values[] = {"Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal", "CTEAquaviario"};
const char* const TipoComercial_values[] = {"NaoComercial", "Vendedor", "Gerente", "Supervisor", "GerenteNacional", "GerenteRede", "GerenteArea", "Promotor", "SupervisorDanone"};
const char* const TipoComponenteFrete_values[] = {"TODOS", "ICMS", "PEDAGIO", "DESCARGA", "FRETE", "ADVALOREM", "ISS", "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE", "PISCONFIS", "INCONSISTENTE"};
const char* const TipoContaBanco_values[] = {"Nenhum", "Corrente", "Poupança", "Salario"};
const char* const TipoEmbarcacao_values[] = {"Nenhum", "Alvarenga", "Barcaca", "BarcacaPropulsada", "Cargueiro", "CatamaraMisto", "CatamaraPassageiros", "ChataCargueira", "ChataGraneleira", "ChataMista", "ChataTanque", "Empurrador", "Estimulacao", "FerryBoat", "Flotel", "Flutuante", "CabreaGuindaste", "LanchaMista", "LanchaPassageiros", "LanchaPratico", "ManuseioDeEspias", "Pesquisa", "Rebocador", "Suprimento", "Transbordador", "CargaPesada", "Frigorifico", "Glp", "Graneleiro", "MineroPetroleiro", "MultiProposito", "NavioCisterna", "Passageiros", "Petroleiro", "PortaConteiner", "TanqueQuimico", "RoRo", "Draga", "Outros", "Balsa", "Dsv", "Swath", "Rov", "Ahts", "Ut4000", "Ut750", "Rsv", "TanqueGlp", "PatrolVessel", "TanqueGnl", "LançamentoDeLinhas", "BarcoAMotor", "BalsaMotorizada", "Mpsv", "Pesqueiro", "Psv"};
const char* const TipoEmissaoCTeDocumentos_values[] = {"NaoInformado", "EmitePorPedidoAgrupado", "EmitePorNotaFiscalAgrupada", "EmitePorNotaFiscalIndividual", "EmitePorPedidoIndividual", "EmitePorNotaFiscalAgrupadaEntrePedidos"};
const char* const TipoFavorecidoCIOT_values[] = {"Transportador", "Motorista"};
const char* const TipoFilial_values[] = {"Filial", "Matriz", "Agencia"};
const char* const TipoIMO_values[] = {"Todos", "ApenasIMO", "TodosDocumentos"};
const char* const TipoInclusaoPedagioBaseCalculoICMS_values[] = {"UsarPadrao", "SempreIncluir", "NuncaIncluir"};
const char* const TipoIntegracao_values[] = {"NaoInformada", "NaoPossuiIntegracao", "Avior", "FTP", "Email", "Avon", "Natura", "OpenTech", "AngelLira", "SemParar", "BrasilRisk", "Buonny", "NOX", "Carrefour", "GoldenService", "GPA", "CIOT", "BuonnyRNTRC", "Ortec", "APIGoogle", "ZididAruviredezCIOT", "Magalog", "MundialRisk", "DiariaMotoristaProprio", "Piracanjuba", "OnixSat", "Trafegus", "Marfrig", "Minerva", "Sascar", "Logiun", "InteliPost", "GPAMDFe", "Target", "Raster", "GPAEscrituracaoCTe", "ZididAruviredez", "MagalogMDFe", "Omnilink", "Autotrac", "UnileverFourKites", "Digibee", "Sighra", "Telerisco", "Krona", "CargoX", "BrasilRiskGestao", "PH", "Infolog", "Ravex", "SmartTracking", "MagalogEscrituracao", "Riachuelo", "Boticario", "MercadoLivre", "Repom", "MixTelematics", "SaintGobain", "Toledo", "A52", "Intercement", "Adagio", "PagBem", "Trizy", "ANTT", "Qbit", "AX", "Sefaz", "Positron", "Ultragaz", "GVSAT", "Kaboo", "SAD", "Correios", "SystemSat", "Getrak", "Michelin", "KuehneNagel", "Dansales", "DBTrans", "Emillenium", "DTe", "MicDta", "VTEX", "TelhaNorte", "Vtrack", "QualP", "CadastrosMulti", "Totvs", "Gadle", "Cobasi", "A2", "Pamcard", "Onetrust", "MarfrigOrdemEmbarque", "InforDoc", "Sintegra", "Isis", "Magalu", "GSW", "DPA", "DPACiot", "CTASmart", "Havan", "Frota162", "Dexco", "Spytruck", "Intercab", "Link", "RastreamentoCSX", "Traffilog", "Protheus", "Unilever", "NSTech", "Simonetti", "Marisa", "Deca"};
const char* const TipoModal_values[] = {"Todos", "Rodoviario", "Aereo", "Aquaviario", "Ferroviario", "Dutoviario", "Multimodal"};
const char* const TipoModeloVeicularCarga_values[] = {"SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao"};
const char* const TipoMotorista_values[] = {"Todos", "Proprio", "Terceiro"};
const char* const TipoOperacaoNotaFiscal_values[] = {"Entrada", "Saida"};
const char* const TipoOutroDocumento_values[] = {"Declaracao", "Dutoviario", "Outros"};
const char* const TipoPagamentoCIOT_values[] = {"SemPgto", "Cartao", "Deposito", "Transferencia"};
const char* const TipoParentesco_values[] = {"Nenhum", "Outro", "Pai", "Mae", "Filhos", "Irmao", "Avo", "Neto", "Tio", "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo"};
const char* const TipoPedido_values[] = {"Entrega", "Coleta", "Reentrega"};
const char* const TipoProbe_values[] = {"NaoDefinido", "Probe", "Termografo"};
const char* const TipoPropostaMultimodal_values[] = {"Nenhum", "CargaFechada", "CargaFracionada", "Feeder", "VAS", "TakePayFeeder", "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade"};
const char* const TipoPropriedadeContainer_values[] = {"Nenhum", "Proprio", "Soc"};
const char* const TipoPropriedadeVeiculo_values[] = {"Proprio", "Terceiros"};
const char* const TipoRodado_values[] = {"NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros"};
const char* const TipoServicoCarga_values[] = {"Normal", "SubContratada", "NormalESubContratada", "Redespacho", "RedespachoIntermediario", "SVMProprio", "SVMTerceiro", "Feeder", "NaoInformado"};
const char* const TipoServicoMultimodal_values[] = {"Nenhum", "Normal", "Subcontratacao", "RedespachoIntermediario", "VinculadoMultimodalTerceiro", "VinculadoMultimodalProprio", "Redespacho"};
const char* const TipoTipoSubareaCliente_values[] = {"Portaria", "Patio", "Estacionamento", "Balanca", "Carregamento", "Descarregamento"};
const char* const TipoTrackingDocumentacao_values[] = {"Todos", "Cabotagem", "Feeder"};
const char* const TipoTrafego_values[] = {"Proprio", "Mutuo", "Rodoferroviario", "Rodoviario"};
const char* const TipoUltimoPontoRoteirizacao_values[] = {"Todos", "Retornando", "AteOrigem", "PontoMaisDistante"};
const char* const TipoVeiculo_values[] = {"Tracao", "Reboque"};
const char* const UnidadeDeMedidaCTeAereo_values[] = {"Quilograma", "QuilogramaBruto", "Litros", "TI", "Unidades"};
const char* const UsoMaterial_values[] = {"Revenda", "ContinuacaoProcessamento", "Consumo", "Imobilizado"};
const char* const Vazio_values[] = {"Todos", "Ida", "Volta"};
const char* const FormaAverbacaoCTE_values[] = {"Definitiva", "Provisoria"};
const char* const OpcaoSimNao_values[] = {"Nao", "Sim", "Todos"};
const char* const StatusAverbacaoCTe_values[] = {"Pendente", "Sucesso", "Cancelado", "Enviado", "AgEmissao", "AgCancelamento", "Rejeicao", "Todos"};
const char* const StatusMDFe_values[] = {"Todos", "EmDigitacao", "Pendente", "Enviado", "Autorizado", "EmEncerramento", "Encerrado", "EmCancelamento", "Cancelado", "Rejeicao", "EmitidoContingencia", "AguardandoCompraValePedagio", "EventoInclusaoMotoristaEnviado"};
const char* const TipoAmbiente_values[] = {"Nenhum", "Producao", "Homologacao"};
const char* const TipoAverbacaoCTe_values[] = {"Autorizacao", "Cancelamento"};
const char* const TipoCTE_values[] = {"Todos", "Normal", "Complemento", "Anulacao", "Substituto"};
const char* const TipoDocumentoAnulacao_values[] = {"NFe", "CTe", "CTouNF"};
const char* const TipoDocumentoAverbacao_values[] = {"Conhecimento", "OrdemServico"};
const char* const TipoDocumentoCTe_values[] = {"NFe", "NF", "Outros"};
const char* const TipoImpressao_values[] = {"Retrato", "Paisagem"};
const char* const TipoPagamento_values[] = {"Pago", "A_Pagar", "Outros"};
const char* const TipoPessoa_values[] = {"Fisica", "Juridica"};
const char* const TipoPropostaFeeder_values[] = {"Mercosul", "Alianca", "HSBR", "Outros"};
const char* const TipoProprietarioVeiculo_values[] = {"TACAgregado", "TACIndependente", "Outros"};
const char* const TipoRateioProdutos_values[] = {"Nenhum", "Peso", "Valor"};
const char* const TipoSeguro_values[] = {"Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente_CTE", "Tomador_Servico"};
const char* const TipoServico_values[] = {"Normal", "SubContratacao", "Redespacho", "RedIntermediario", "ServVinculadoMultimodal", "TransporteDePessoas", "TransporteDeValores", "ExcessoDeBagagem"};
const char* const TipoTomador_values[] = {"NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros"};
const char* const UnidadeMedida2_values[] = {"M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST"};
const char* const OrgaoEmissorRG_values[] = {"Nenhum", "SSP", "CNH", "MMA", "DIC", "POF", "IFP", "POM", "IPF", "SES", "MAE", "MEX", "SJS", "SJ", "SPTC", "SECC", "SEJUSP"};
} // namespace

const soap::TypeInfo AcondicionamentoCarga{.kind = TypeKind::Enumeration, .name = "AcondicionamentoCarga", .values = AcondicionamentoCarga_values};
const soap::TypeInfo ClassificacaoNFe{.kind = TypeKind::Enumeration, .name = "ClassificacaoNFe", .values = ClassificacaoNFe_values};
const soap::TypeInfo DiaSemana{.kind = TypeKind::Enumeration, .name = "DiaSemana", .values = DiaSemana_values};
const soap::TypeInfo DirecaoViagemMultimodal{.kind = TypeKind::Enumeration, .name = "DirecaoViagemMultimodal", .values = DirecaoViagemMultimodal_values};
const soap::TypeInfo Escolaridade{.kind = TypeKind::Enumeration, .name = "Escolaridade", .values = Escolaridade_values};
const soap::TypeInfo EstadoCivil{.kind = TypeKind::Enumeration, .name = "EstadoCivil", .values = EstadoCivil_values};
const soap::TypeInfo FerroviaResponsavel{.kind = TypeKind::Enumeration, .name = "FerroviaResponsavel", .values = FerroviaResponsavel_values};
const soap::TypeInfo FretePrepaid{.kind = TypeKind::Enumeration, .name = "FretePrepaid", .values = FretePrepaid_values};
const soap::TypeInfo IndicadorIE{.kind = TypeKind::Enumeration, .name = "IndicadorIE", .values = IndicadorIE_values};
const soap::TypeInfo IndicativoColetaEntrega{.kind = TypeKind::Enumeration, .name = "IndicativoColetaEntrega", .values = IndicativoColetaEntrega_values};
const soap::TypeInfo InformacaoManuseio{.kind = TypeKind::Enumeration, .name = "InformacaoManuseio", .values = InformacaoManuseio_values};
const soap::TypeInfo ModalPropostaMultimodal{.kind = TypeKind::Enumeration, .name = "ModalPropostaMultimodal", .values = ModalPropostaMultimodal_values};
const soap::TypeInfo ModalidadePagamentoFrete{.kind = TypeKind::Enumeration, .name = "ModalidadePagamentoFrete", .values = ModalidadePagamentoFrete_values};
const soap::TypeInfo ModeloNotaFiscal{.kind = TypeKind::Enumeration, .name = "ModeloNotaFiscal", .values = ModeloNotaFiscal_values};
const soap::TypeInfo ModoCompraValePedagioTarget{.kind = TypeKind::Enumeration, .name = "ModoCompraValePedagioTarget", .values = ModoCompraValePedagioTarget_values};
const soap::TypeInfo PagamentoMaritimo{.kind = TypeKind::Enumeration, .name = "PagamentoMaritimo", .values = PagamentoMaritimo_values};
const soap::TypeInfo ParametroRateioFormula{.kind = TypeKind::Enumeration, .name = "ParametroRateioFormula", .values = ParametroRateioFormula_values};
const soap::TypeInfo RegimeTributario{.kind = TypeKind::Enumeration, .name = "RegimeTributario", .values = RegimeTributario_values};
const soap::TypeInfo RetornoSolicitacaoCancelamento{.kind = TypeKind::Enumeration, .name = "RetornoSolicitacaoCancelamento", .values = RetornoSolicitacaoCancelamento_values};
const soap::TypeInfo SituacaoAlteracaoPedido{.kind = TypeKind::Enumeration, .name = "SituacaoAlteracaoPedido", .values = SituacaoAlteracaoPedido_values};
const soap::TypeInfo SituacaoCTeSefaz{.kind = TypeKind::Enumeration, .name = "SituacaoCTeSefaz", .values = SituacaoCTeSefaz_values};
const soap::TypeInfo SituacaoCancelamentoCarga{.kind = TypeKind::Enumeration, .name = "SituacaoCancelamentoCarga", .values = SituacaoCancelamentoCarga_values};
const soap::TypeInfo SituacaoCanhoto{.kind = TypeKind::Enumeration, .name = "SituacaoCanhoto", .values = SituacaoCanhoto_values};
const soap::TypeInfo SituacaoCarga{.kind = TypeKind::Enumeration, .name = "SituacaoCarga", .values = SituacaoCarga_values};
const soap::TypeInfo SituacaoDigitalizacaoCanhoto{.kind = TypeKind::Enumeration, .name = "SituacaoDigitalizacaoCanhoto", .values = SituacaoDigitalizacaoCanhoto_values};
const soap::TypeInfo SituacaoFilial{.kind = TypeKind::Enumeration, .name = "SituacaoFilial", .values = SituacaoFilial_values};
const soap::TypeInfo SituacaoNFeSefaz{.kind = TypeKind::Enumeration, .name = "SituacaoNFeSefaz", .values = SituacaoNFeSefaz_values};
const soap::TypeInfo SituacaoRetornoFreteRota{.kind = TypeKind::Enumeration, .name = "SituacaoRetornoFreteRota", .values = SituacaoRetornoFreteRota_values};
const soap::TypeInfo SituacaoTrackingDocumentacao{.kind = TypeKind::Enumeration, .name = "SituacaoTrackingDocumentacao", .values = SituacaoTrackingDocumentacao_values};
const soap::TypeInfo StatusEXP{.kind = TypeKind::Enumeration, .name = "StatusEXP", .values = StatusEXP_values};
const soap::TypeInfo StatusPedidoEmbarcador{.kind = TypeKind::Enumeration, .name = "StatusPedidoEmbarcador", .values = StatusPedidoEmbarcador_values};
const soap::TypeInfo TipoArea{.kind = TypeKind::Enumeration, .name = "TipoArea", .values = TipoArea_values};
const soap::TypeInfo TipoCalculoCargaFracionada{.kind = TypeKind::Enumeration, .name = "TipoCalculoCargaFracionada", .values = TipoCalculoCargaFracionada_values};
const soap::TypeInfo TipoCancelamentoCarga{.kind = TypeKind::Enumeration, .name = "TipoCancelamentoCarga", .values = TipoCancelamentoCarga_values};
const soap::TypeInfo TipoCanhoto{.kind = TypeKind::Enumeration, .name = "TipoCanhoto", .values = TipoCanhoto_values};
const soap::TypeInfo TipoCarroceria{.kind = TypeKind::Enumeration, .name = "TipoCarroceria", .values = TipoCarroceria_values};
const soap::TypeInfo TipoCobrancaMultimodal{.kind = TypeKind::Enumeration, .name = "TipoCobrancaMultimodal", .values = TipoCobrancaMultimodal_values};
const soap::TypeInfo TipoComercial{.kind = TypeKind::Enumeration, .name = "TipoComercial", .values = TipoComercial_values};
const soap::TypeInfo TipoComponenteFrete{.kind = TypeKind::Enumeration, .name = "TipoComponenteFrete", .values = TipoComponenteFrete_values};
const soap::TypeInfo TipoContaBanco{.kind = TypeKind::Enumeration, .name = "TipoContaBanco", .values = TipoContaBanco_values};
const soap::TypeInfo TipoEmbarcacao{.kind = TypeKind::Enumeration, .name = "TipoEmbarcacao", .values = TipoEmbarcacao_values};
const soap::TypeInfo TipoEmissaoCTeDocumentos{.kind = TypeKind::Enumeration, .name = "TipoEmissaoCTeDocumentos", .values = TipoEmissaoCTeDocumentos_values};
const soap::TypeInfo TipoFavorecidoCIOT{.kind = TypeKind::Enumeration, .name = "TipoFavorecidoCIOT", .values = TipoFavorecidoCIOT_values};
const soap::TypeInfo TipoFilial{.kind = TypeKind::Enumeration, .name = "TipoFilial", .values = TipoFilial_values};
const soap::TypeInfo TipoIMO{.kind = TypeKind::Enumeration, .name = "TipoIMO", .values = TipoIMO_values};
const soap::TypeInfo TipoInclusaoPedagioBaseCalculoICMS{.kind = TypeKind::Enumeration, .name = "TipoInclusaoPedagioBaseCalculoICMS", .values = TipoInclusaoPedagioBaseCalculoICMS_values};
const soap::TypeInfo TipoIntegracao{.kind = TypeKind::Enumeration, .name = "TipoIntegracao", .values = TipoIntegracao_values};
const soap::TypeInfo TipoModal{.kind = TypeKind::Enumeration, .name = "TipoModal", .values = TipoModal_values};
const soap::TypeInfo TipoModeloVeicularCarga{.kind = TypeKind::Enumeration, .name = "TipoModeloVeicularCarga", .values = TipoModeloVeicularCarga_values};
const soap::TypeInfo TipoMotorista{.kind = TypeKind::Enumeration, .name = "TipoMotorista", .values = TipoMotorista_values};
const soap::TypeInfo TipoOperacaoNotaFiscal{.kind = TypeKind::Enumeration, .name = "TipoOperacaoNotaFiscal", .values = TipoOperacaoNotaFiscal_values};
const soap::TypeInfo TipoOutroDocumento{.kind = TypeKind::Enumeration, .name = "TipoOutroDocumento", .values = TipoOutroDocumento_values};
const soap::TypeInfo TipoPagamentoCIOT{.kind = TypeKind::Enumeration, .name = "TipoPagamentoCIOT", .values = TipoPagamentoCIOT_values};
const soap::TypeInfo TipoParentesco{.kind = TypeKind::Enumeration, .name = "TipoParentesco", .values = TipoParentesco_values};
const soap::TypeInfo TipoPedido{.kind = TypeKind::Enumeration, .name = "TipoPedido", .values = TipoPedido_values};
const soap::TypeInfo TipoProbe{.kind = TypeKind::Enumeration, .name = "TipoProbe", .values = TipoProbe_values};
const soap::TypeInfo TipoPropostaMultimodal{.kind = TypeKind::Enumeration, .name = "TipoPropostaMultimodal", .values = TipoPropostaMultimodal_values};
const soap::TypeInfo TipoPropriedadeContainer{.kind = TypeKind::Enumeration, .name = "TipoPropriedadeContainer", .values = TipoPropriedadeContainer_values};
const soap::TypeInfo TipoPropriedadeVeiculo{.kind = TypeKind::Enumeration, .name = "TipoPropriedadeVeiculo", .values = TipoPropriedadeVeiculo_values};
const soap::TypeInfo TipoRodado{.kind = TypeKind::Enumeration, .name = "TipoRodado", .values = TipoRodado_values};
const soap::TypeInfo TipoServicoCarga{.kind = TypeKind::Enumeration, .name = "TipoServicoCarga", .values = TipoServicoCarga_values};
const soap::TypeInfo TipoServicoMultimodal{.kind = TypeKind::Enumeration, .name = "TipoServicoMultimodal", .values = TipoServicoMultimodal_values};
const soap::TypeInfo TipoTipoSubareaCliente{.kind = TypeKind::Enumeration, .name = "TipoTipoSubareaCliente", .values = TipoTipoSubareaCliente_values};
const soap::TypeInfo TipoTrackingDocumentacao{.kind = TypeKind::Enumeration, .name = "TipoTrackingDocumentacao", .values = TipoTrackingDocumentacao_values};
const soap::TypeInfo TipoTrafego{.kind = TypeKind::Enumeration, .name = "TipoTrafego", .values = TipoTrafego_values};
const soap::TypeInfo TipoUltimoPontoRoteirizacao{.kind = TypeKind::Enumeration, .name = "TipoUltimoPontoRoteirizacao", .values = TipoUltimoPontoRoteirizacao_values};
const soap::TypeInfo TipoVeiculo{.kind = TypeKind::Enumeration, .name = "TipoVeiculo", .values = TipoVeiculo_values};
const soap::TypeInfo UnidadeDeMedidaCTeAereo{.kind = TypeKind::Enumeration, .name = "UnidadeDeMedidaCTeAereo", .values = UnidadeDeMedidaCTeAereo_values};
const soap::TypeInfo UsoMaterial{.kind = TypeKind::Enumeration, .name = "UsoMaterial", .values = UsoMaterial_values};
const soap::TypeInfo Vazio{.kind = TypeKind::Enumeration, .name = "Vazio", .values = Vazio_values};
const soap::TypeInfo FormaAverbacaoCTE{.kind = TypeKind::Enumeration, .name = "FormaAverbacaoCTE", .values = FormaAverbacaoCTE_values};
const soap::TypeInfo OpcaoSimNao{.kind = TypeKind::Enumeration, .name = "OpcaoSimNao", .values = OpcaoSimNao_values};
const soap::TypeInfo StatusAverbacaoCTe{.kind = TypeKind::Enumeration, .name = "StatusAverbacaoCTe", .values = StatusAverbacaoCTe_values};
const soap::TypeInfo StatusMDFe{.kind = TypeKind::Enumeration, .name = "StatusMDFe", .values = StatusMDFe_values};
const soap::TypeInfo TipoAmbiente{.kind = TypeKind::Enumeration, .name = "TipoAmbiente", .values = TipoAmbiente_values};
const soap::TypeInfo TipoAverbacaoCTe{.kind = TypeKind::Enumeration, .name = "TipoAverbacaoCTe", .values = TipoAverbacaoCTe_values};
const soap::TypeInfo TipoCTE{.kind = TypeKind::Enumeration, .name = "TipoCTE", .values = TipoCTE_values};
const soap::TypeInfo TipoDocumentoAnulacao{.kind = TypeKind::Enumeration, .name = "TipoDocumentoAnulacao", .values = TipoDocumentoAnulacao_values};
const soap::TypeInfo TipoDocumentoAverbacao{.kind = TypeKind::Enumeration, .name = "TipoDocumentoAverbacao", .values = TipoDocumentoAverbacao_values};
const soap::TypeInfo TipoDocumentoCTe{.kind = TypeKind::Enumeration, .name = "TipoDocumentoCTe", .values = TipoDocumentoCTe_values};
const soap::TypeInfo TipoImpressao{.kind = TypeKind::Enumeration, .name = "TipoImpressao", .values = TipoImpressao_values};
const soap::TypeInfo TipoPagamento{.kind = TypeKind::Enumeration, .name = "TipoPagamento", .values = TipoPagamento_values};
const soap::TypeInfo TipoPessoa{.kind = TypeKind::Enumeration, .name = "TipoPessoa", .values = TipoPessoa_values};
const soap::TypeInfo TipoPropostaFeeder{.kind = TypeKind::Enumeration, .name = "TipoPropostaFeeder", .values = TipoPropostaFeeder_values};
const soap::TypeInfo TipoProprietarioVeiculo{.kind = TypeKind::Enumeration, .name = "TipoProprietarioVeiculo", .values = TipoProprietarioVeiculo_values};
const soap::TypeInfo TipoRateioProdutos{.kind = TypeKind::Enumeration, .name = "TipoRateioProdutos", .values = TipoRateioProdutos_values};
const soap::TypeInfo TipoSeguro{.kind = TypeKind::Enumeration, .name = "TipoSeguro", .values = TipoSeguro_values};
const soap::TypeInfo TipoServico{.kind = TypeKind::Enumeration, .name = "TipoServico", .values = TipoServico_values};
const soap::TypeInfo TipoTomador{.kind = TypeKind::Enumeration, .name = "TipoTomador", .values = TipoTomador_values};
const soap::TypeInfo UnidadeMedida2{.kind = TypeKind::Enumeration, .name = "UnidadeMedida2", .values = UnidadeMedida2_values};
const soap::TypeInfo OrgaoEmissorRG{.kind = TypeKind::Enumeration, .name = "OrgaoEmissorRG", .values = OrgaoEmissorRG_values};

// ---- Arrays

const soap::TypeInfo ArrayOfAnexo{.kind = TypeKind::Array, .name = "ArrayOfAnexo", .itemKind = Kind::Object, .itemType = &Anexo2};
const soap::TypeInfo ArrayOfanyType{.kind = TypeKind::Array, .name = "ArrayOfanyType", .itemKind = Kind::Variant};
const soap::TypeInfo ArrayOfAtualizacaoStatusEtapa{.kind = TypeKind::Array, .name = "ArrayOfAtualizacaoStatusEtapa", .itemKind = Kind::Object, .itemType = &AtualizacaoStatusEtapa2};
const soap::TypeInfo ArrayOfBlocoCarregamento{.kind = TypeKind::Array, .name = "ArrayOfBlocoCarregamento", .itemKind = Kind::Object, .itemType = &BlocoCarregamento3};
const soap::TypeInfo ArrayOfBlocoCarregamento2{.kind = TypeKind::Array, .name = "ArrayOfBlocoCarregamento2", .itemKind = Kind::Object, .itemType = &BlocoCarregamento4};
const soap::TypeInfo ArrayOfBlocosPedidosCarregamento{.kind = TypeKind::Array, .name = "ArrayOfBlocosPedidosCarregamento", .itemKind = Kind::Object, .itemType = &BlocosPedidosCarregamento2};
const soap::TypeInfo ArrayOfCarga{.kind = TypeKind::Array, .name = "ArrayOfCarga", .itemKind = Kind::Object, .itemType = &Carga4};
const soap::TypeInfo ArrayOfCargaAgrupadaAguardandoIntegracao{.kind = TypeKind::Array, .name = "ArrayOfCargaAgrupadaAguardandoIntegracao", .itemKind = Kind::Object, .itemType = &CargaAgrupadaAguardandoIntegracao2};
const soap::TypeInfo ArrayOfCargaCancelamento{.kind = TypeKind::Array, .name = "ArrayOfCargaCancelamento", .itemKind = Kind::Object, .itemType = &CargaCancelamento3};
const soap::TypeInfo ArrayOfCargaFilhaAguardandoIntegracao{.kind = TypeKind::Array, .name = "ArrayOfCargaFilhaAguardandoIntegracao", .itemKind = Kind::Object, .itemType = &CargaFilhaAguardandoIntegracao2};
const soap::TypeInfo ArrayOfCargaIntegracao{.kind = TypeKind::Array, .name = "ArrayOfCargaIntegracao", .itemKind = Kind::Object, .itemType = &CargaIntegracao2};
const soap::TypeInfo ArrayOfCargaPedidoProduto{.kind = TypeKind::Array, .name = "ArrayOfCargaPedidoProduto", .itemKind = Kind::Object, .itemType = &CargaPedidoProduto2};
const soap::TypeInfo ArrayOfCargaPreCalculoFreteDadosPedido{.kind = TypeKind::Array, .name = "ArrayOfCargaPreCalculoFreteDadosPedido", .itemKind = Kind::Object, .itemType = &CargaPreCalculoFreteDadosPedido2};
const soap::TypeInfo ArrayOfCargaSituacao{.kind = TypeKind::Array, .name = "ArrayOfCargaSituacao", .itemKind = Kind::Object, .itemType = &CargaSituacao2};
const soap::TypeInfo ArrayOfCarregamento{.kind = TypeKind::Array, .name = "ArrayOfCarregamento", .itemKind = Kind::Object, .itemType = &Carregamento3};
const soap::TypeInfo ArrayOfComponenteAdicional{.kind = TypeKind::Array, .name = "ArrayOfComponenteAdicional", .itemKind = Kind::Object, .itemType = &ComponenteAdicional2};
const soap::TypeInfo ArrayOfContaContabil{.kind = TypeKind::Array, .name = "ArrayOfContaContabil", .itemKind = Kind::Object, .itemType = &ContaContabil2};
const soap::TypeInfo ArrayOfContainer{.kind = TypeKind::Array, .name = "ArrayOfContainer", .itemKind = Kind::Object, .itemType = &Container2};
const soap::TypeInfo ArrayOfCTe{.kind = TypeKind::Array, .name = "ArrayOfCTe", .itemKind = Kind::Object, .itemType = &CTe3};
const soap::TypeInfo ArrayOfCTe2{.kind = TypeKind::Array, .name = "ArrayOfCTe2", .itemKind = Kind::Object, .itemType = &CTe4};
const soap::TypeInfo ArrayOfCTeAnterior{.kind = TypeKind::Array, .name = "ArrayOfCTeAnterior", .itemKind = Kind::Object, .itemType = &CTeAnterior2};
const soap::TypeInfo ArrayOfCTeAnteriorNota{.kind = TypeKind::Array, .name = "ArrayOfCTeAnteriorNota", .itemKind = Kind::Object, .itemType = &CTeAnteriorNota2};
const soap::TypeInfo ArrayOfDadosBancarios{.kind = TypeKind::Array, .name = "ArrayOfDadosBancarios", .itemKind = Kind::Object, .itemType = &DadosBancarios2};
const soap::TypeInfo ArrayOfDiaSemana{.kind = TypeKind::Array, .name = "ArrayOfDiaSemana", .itemKind = Kind::Enumeration, .itemType = &DiaSemana};
const soap::TypeInfo ArrayOfDistribuicao{.kind = TypeKind::Array, .name = "ArrayOfDistribuicao", .itemKind = Kind::Object, .itemType = &Distribuicao2};
const soap::TypeInfo ArrayOfDivisaoCapacidadeModeloVeicular{.kind = TypeKind::Array, .name = "ArrayOfDivisaoCapacidadeModeloVeicular", .itemKind = Kind::Object, .itemType = &DivisaoCapacidadeModeloVeicular2};
const soap::TypeInfo ArrayOfDocumentacao{.kind = TypeKind::Array, .name = "ArrayOfDocumentacao", .itemKind = Kind::Object, .itemType = &Documentacao2};
const soap::TypeInfo ArrayOfDocumento{.kind = TypeKind::Array, .name = "ArrayOfDocumento", .itemKind = Kind::Object, .itemType = &Documento2};
const soap::TypeInfo ArrayOfDocumentoAnterior{.kind = TypeKind::Array, .name = "ArrayOfDocumentoAnterior", .itemKind = Kind::Object, .itemType = &DocumentoAnterior2};
const soap::TypeInfo ArrayOfDocumentoAnteriorPapel{.kind = TypeKind::Array, .name = "ArrayOfDocumentoAnteriorPapel", .itemKind = Kind::Object, .itemType = &DocumentoAnteriorPapel2};
const soap::TypeInfo ArrayOfDocumentosCTe{.kind = TypeKind::Array, .name = "ArrayOfDocumentosCTe", .itemKind = Kind::Object, .itemType = &DocumentosCTe2};
const soap::TypeInfo ArrayOfEDINotfis{.kind = TypeKind::Array, .name = "ArrayOfEDINotfis", .itemKind = Kind::Object, .itemType = &EDINotfis2};
const soap::TypeInfo ArrayOfEnvioCancelamentoAverbacaoCTe{.kind = TypeKind::Array, .name = "ArrayOfEnvioCancelamentoAverbacaoCTe", .itemKind = Kind::Object, .itemType = &EnvioCancelamentoAverbacaoCTe2};
const soap::TypeInfo ArrayOfEnvioCancelamentoCTe{.kind = TypeKind::Array, .name = "ArrayOfEnvioCancelamentoCTe", .itemKind = Kind::Object, .itemType = &EnvioCancelamentoCTe2};
const soap::TypeInfo ArrayOfEquipamento{.kind = TypeKind::Array, .name = "ArrayOfEquipamento", .itemKind = Kind::Object, .itemType = &Equipamento2};
const soap::TypeInfo ArrayOfFiliais{.kind = TypeKind::Array, .name = "ArrayOfFiliais", .itemKind = Kind::Object, .itemType = &Filiais2};
const soap::TypeInfo ArrayOfFreteNegociadoAprovador{.kind = TypeKind::Array, .name = "ArrayOfFreteNegociadoAprovador", .itemKind = Kind::Object, .itemType = &FreteNegociadoAprovador2};
const soap::TypeInfo ArrayOfint{.kind = TypeKind::Array, .name = "ArrayOfint", .itemKind = Kind::Int};
const soap::TypeInfo ArrayOfLote{.kind = TypeKind::Array, .name = "ArrayOfLote", .itemKind = Kind::Object, .itemType = &Lote2};
const soap::TypeInfo ArrayOfModalAereoManuseio{.kind = TypeKind::Array, .name = "ArrayOfModalAereoManuseio", .itemKind = Kind::Object, .itemType = &ModalAereoManuseio2};
const soap::TypeInfo ArrayOfModalAquaviarioBalsa{.kind = TypeKind::Array, .name = "ArrayOfModalAquaviarioBalsa", .itemKind = Kind::Object, .itemType = &ModalAquaviarioBalsa2};
const soap::TypeInfo ArrayOfModalAquaviarioContainer{.kind = TypeKind::Array, .name = "ArrayOfModalAquaviarioContainer", .itemKind = Kind::Object, .itemType = &ModalAquaviarioContainer2};
const soap::TypeInfo ArrayOfModalAquaviarioContainerDocumento{.kind = TypeKind::Array, .name = "ArrayOfModalAquaviarioContainerDocumento", .itemKind = Kind::Object, .itemType = &ModalAquaviarioContainerDocumento2};
const soap::TypeInfo ArrayOfModalFerroviarioFerrovia{.kind = TypeKind::Array, .name = "ArrayOfModalFerroviarioFerrovia", .itemKind = Kind::Object, .itemType = &ModalFerroviarioFerrovia2};
const soap::TypeInfo ArrayOfModalMultimodalContainer{.kind = TypeKind::Array, .name = "ArrayOfModalMultimodalContainer", .itemKind = Kind::Object, .itemType = &ModalMultimodalContainer2};
const soap::TypeInfo ArrayOfModalMultimodalContainerDocumento{.kind = TypeKind::Array, .name = "ArrayOfModalMultimodalContainerDocumento", .itemKind = Kind::Object, .itemType = &ModalMultimodalContainerDocumento2};
const soap::TypeInfo ArrayOfModeloVeicular{.kind = TypeKind::Array, .name = "ArrayOfModeloVeicular", .itemKind = Kind::Object, .itemType = &ModeloVeicular2};
const soap::TypeInfo ArrayOfMotorista{.kind = TypeKind::Array, .name = "ArrayOfMotorista", .itemKind = Kind::Object, .itemType = &Motorista4};
const soap::TypeInfo ArrayOfMotorista2{.kind = TypeKind::Array, .name = "ArrayOfMotorista2", .itemKind = Kind::Object, .itemType = &Motorista6};
const soap::TypeInfo ArrayOfMotorista3{.kind = TypeKind::Array, .name = "ArrayOfMotorista3", .itemKind = Kind::Object, .itemType = &Motorista5};
const soap::TypeInfo ArrayOfMotoristaContato{.kind = TypeKind::Array, .name = "ArrayOfMotoristaContato", .itemKind = Kind::Object, .itemType = &MotoristaContato2};
const soap::TypeInfo ArrayOfNFe{.kind = TypeKind::Array, .name = "ArrayOfNFe", .itemKind = Kind::Object, .itemType = &NFe2};
const soap::TypeInfo ArrayOfNotaFiscal{.kind = TypeKind::Array, .name = "ArrayOfNotaFiscal", .itemKind = Kind::Object, .itemType = &NotaFiscal4};
const soap::TypeInfo ArrayOfNotaFiscal2{.kind = TypeKind::Array, .name = "ArrayOfNotaFiscal2", .itemKind = Kind::Object, .itemType = &NotaFiscal5};
const soap::TypeInfo ArrayOfNotaFiscal3{.kind = TypeKind::Array, .name = "ArrayOfNotaFiscal3", .itemKind = Kind::Object, .itemType = &NotaFiscal6};
const soap::TypeInfo ArrayOfObservacao{.kind = TypeKind::Array, .name = "ArrayOfObservacao", .itemKind = Kind::Object, .itemType = &Observacao3};
const soap::TypeInfo ArrayOfObservacao2{.kind = TypeKind::Array, .name = "ArrayOfObservacao2", .itemKind = Kind::Object, .itemType = &Observacao4};
const soap::TypeInfo ArrayOfOrganizacao{.kind = TypeKind::Array, .name = "ArrayOfOrganizacao", .itemKind = Kind::Object, .itemType = &Organizacao2};
const soap::TypeInfo ArrayOfOutroDocumento{.kind = TypeKind::Array, .name = "ArrayOfOutroDocumento", .itemKind = Kind::Object, .itemType = &OutroDocumento2};
const soap::TypeInfo ArrayOfPedido{.kind = TypeKind::Array, .name = "ArrayOfPedido", .itemKind = Kind::Object, .itemType = &Pedido7};
const soap::TypeInfo ArrayOfPedido2{.kind = TypeKind::Array, .name = "ArrayOfPedido2", .itemKind = Kind::Object, .itemType = &Pedido5};
const soap::TypeInfo ArrayOfPedido3{.kind = TypeKind::Array, .name = "ArrayOfPedido3", .itemKind = Kind::Object, .itemType = &Pedido6};
const soap::TypeInfo ArrayOfPedido4{.kind = TypeKind::Array, .name = "ArrayOfPedido4", .itemKind = Kind::Object, .itemType = &Pedido8};
const soap::TypeInfo ArrayOfPedidoAgrupamento{.kind = TypeKind::Array, .name = "ArrayOfPedidoAgrupamento", .itemKind = Kind::Object, .itemType = &PedidoAgrupamento2};
const soap::TypeInfo ArrayOfPostagemCorreios{.kind = TypeKind::Array, .name = "ArrayOfPostagemCorreios", .itemKind = Kind::Object, .itemType = &PostagemCorreios2};
const soap::TypeInfo ArrayOfPracaValePedagio{.kind = TypeKind::Array, .name = "ArrayOfPracaValePedagio", .itemKind = Kind::Object, .itemType = &PracaValePedagio2};
const soap::TypeInfo ArrayOfProduto{.kind = TypeKind::Array, .name = "ArrayOfProduto", .itemKind = Kind::Object, .itemType = &Produto3};
const soap::TypeInfo ArrayOfProduto2{.kind = TypeKind::Array, .name = "ArrayOfProduto2", .itemKind = Kind::Object, .itemType = &Produto4};
const soap::TypeInfo ArrayOfProdutoDivisaoCapacidade{.kind = TypeKind::Array, .name = "ArrayOfProdutoDivisaoCapacidade", .itemKind = Kind::Object, .itemType = &ProdutoDivisaoCapacidade2};
const soap::TypeInfo ArrayOfProdutoPerigoso{.kind = TypeKind::Array, .name = "ArrayOfProdutoPerigoso", .itemKind = Kind::Object, .itemType = &ProdutoPerigoso2};
const soap::TypeInfo ArrayOfProtocolos{.kind = TypeKind::Array, .name = "ArrayOfProtocolos", .itemKind = Kind::Object, .itemType = &Protocolos3};
const soap::TypeInfo ArrayOfProtocolos2{.kind = TypeKind::Array, .name = "ArrayOfProtocolos2", .itemKind = Kind::Object, .itemType = &Protocolos4};
const soap::TypeInfo ArrayOfQuantidadeCarga{.kind = TypeKind::Array, .name = "ArrayOfQuantidadeCarga", .itemKind = Kind::Object, .itemType = &QuantidadeCarga2};
const soap::TypeInfo ArrayOfRateioFreteProduto{.kind = TypeKind::Array, .name = "ArrayOfRateioFreteProduto", .itemKind = Kind::Object, .itemType = &RateioFreteProduto2};
const soap::TypeInfo ArrayOfRateioFreteProdutoComponentes{.kind = TypeKind::Array, .name = "ArrayOfRateioFreteProdutoComponentes", .itemKind = Kind::Object, .itemType = &RateioFreteProdutoComponentes2};
const soap::TypeInfo ArrayOfRetornoAlteracaoPedido{.kind = TypeKind::Array, .name = "ArrayOfRetornoAlteracaoPedido", .itemKind = Kind::Object, .itemType = &RetornoAlteracaoPedido2};
const soap::TypeInfo ArrayOfRoteirizacao{.kind = TypeKind::Array, .name = "ArrayOfRoteirizacao", .itemKind = Kind::Object, .itemType = &Roteirizacao2};
const soap::TypeInfo ArrayOfSchedule{.kind = TypeKind::Array, .name = "ArrayOfSchedule", .itemKind = Kind::Object, .itemType = &Schedule2};
const soap::TypeInfo ArrayOfSeguro{.kind = TypeKind::Array, .name = "ArrayOfSeguro", .itemKind = Kind::Object, .itemType = &Seguro2};
const soap::TypeInfo ArrayOfStage{.kind = TypeKind::Array, .name = "ArrayOfStage", .itemKind = Kind::Object, .itemType = &Stage2};
const soap::TypeInfo ArrayOfstring{.kind = TypeKind::Array, .name = "ArrayOfstring", .itemKind = Kind::Text};
const soap::TypeInfo ArrayOfSubareaCliente{.kind = TypeKind::Array, .name = "ArrayOfSubareaCliente", .itemKind = Kind::Object, .itemType = &SubareaCliente2};
const soap::TypeInfo ArrayOfTipoCargaEmbarcador{.kind = TypeKind::Array, .name = "ArrayOfTipoCargaEmbarcador", .itemKind = Kind::Object, .itemType = &TipoCargaEmbarcador2};
const soap::TypeInfo ArrayOfTipoOperacao{.kind = TypeKind::Array, .name = "ArrayOfTipoOperacao", .itemKind = Kind::Object, .itemType = &TipoOperacao2};
const soap::TypeInfo ArrayOfTransbordo{.kind = TypeKind::Array, .name = "ArrayOfTransbordo", .itemKind = Kind::Object, .itemType = &Transbordo2};
const soap::TypeInfo ArrayOfValePedagio{.kind = TypeKind::Array, .name = "ArrayOfValePedagio", .itemKind = Kind::Object, .itemType = &ValePedagio2};
const soap::TypeInfo ArrayOfVeiculo{.kind = TypeKind::Array, .name = "ArrayOfVeiculo", .itemKind = Kind::Object, .itemType = &Veiculo3};
const soap::TypeInfo ArrayOfVeiculo2{.kind = TypeKind::Array, .name = "ArrayOfVeiculo2", .itemKind = Kind::Object, .itemType = &Veiculo4};
const soap::TypeInfo ArrayOfVolume{.kind = TypeKind::Array, .name = "ArrayOfVolume", .itemKind = Kind::Object, .itemType = &Volume2};

// ---- Contract classes (members in wire order) and their element classes

namespace {
const soap::MemberInfo CargaIntegracao2_members[] = {
    {"AcondicionamentoCarga", Kind::Enumeration, O | N, &AcondicionamentoCarga},
    {"Adicional1", Kind::Text, O | N},
    {"Adicional2", Kind::Text, O | N},
    {"Adicional3", Kind::Text, O | N},
    {"Adicional4", Kind::Text, O | N},
    {"Adicional5", Kind::Text, O | N},
    {"Adicional6", Kind::Text, O | N},
    {"Adicional7", Kind::Text, O | N},
    {"AntecipacaoICMS", Kind::Boolean, O},
    {"Averbacao", Kind::Object, O | N, &Averbacao2},
    {"BlocosCarregamento", Kind::Array, O | N, &ArrayOfBlocoCarregamento2},
    {"CFOP", Kind::Int, O},
    {"CNPJsDestinatariosNaoAutorizados", Kind::Array, O | N, &ArrayOfstring},
    {"CTes", Kind::Array, O | N, &ArrayOfCTe},
    {"CanalEntrega", Kind::Object, O | N, &CanalEntrega2},
    {"CanalVenda", Kind::Object, O | N, &CanalVenda2},
    {"CargaDePreCarga", Kind::Boolean, O},
    {"CargaPaletizada", Kind::Boolean, O},
    {"CargaRefrigeradaPrecisaEnergia", Kind::Boolean, O},
    {"CentroCusto", Kind::Object, O | N, &CentroCusto2},
    {"ChavesCTes", Kind::Array, O | N, &ArrayOfstring},
    {"ClienteAdicional", Kind::Object, O | N, &Pessoa2},
    {"ClienteDonoContainer", Kind::Object, O | N, &Pessoa2},
    {"ClientePropostaComercial", Kind::Object, O | N, &Pessoa2},
    {"ClusterRota", Kind::Text, O | N},
    {"CodigoAgrupamento", Kind::Text, O | N},
    {"CodigoAgrupamentoCarregamento", Kind::Text, O | N},
    {"CodigoBooking", Kind::Int, O},
    {"CodigoIntegracaoRota", Kind::Text, O | N},
    {"CodigoOrdemServico", Kind::Int, O},
    {"CodigoPedidoCliente", Kind::Text, O | N},
    {"Companhia", Kind::Text, O | N},
    {"CondicaoExpedicao", Kind::Text, O | N},
    {"Container", Kind::Object, O | N, &Container2},
    {"ContainerADefinir", Kind::Boolean, O},
    {"ContemCargaPerigosa", Kind::Boolean, O},
    {"ContemCargaRefrigerada", Kind::Boolean, O},
    {"CubagemTotal", Kind::Decimal, O},
    {"DadosTransporteMaritimo", Kind::Object, O | N, &DadosTransporteMaritimo2},
    {"DataAgendamento", Kind::Text, O | N},
    {"DataAnulacaoCarga", Kind::Text, O | N},
    {"DataCancelamentoCarga", Kind::Text, O | N},
    {"DataColeta", Kind::Text, O | N},
    {"DataCriacaoCarga", Kind::Text, O | N},
    {"DataCriacaoRemessa", Kind::Text, O | N},
    {"DataCriacaoVenda", Kind::Text, O | N},
    {"DataEstufagem", Kind::Text, O | N},
    {"DataFinalAcerto", Kind::Text, O | N},
    {"DataFinalCarregamento", Kind::Text, O | N},
    {"DataInclusaoBooking", Kind::Text, O | N},
    {"DataInclusaoPCP", Kind::Text, O | N},
    {"DataInicialAcerto", Kind::Text, O | N},
    {"DataInicioCarregamento", Kind::Text, O | N},
    {"DataInicioViagem", Kind::Text, O | N},
    {"DataPrevisaoChegadaDestinatario", Kind::Text, O | N},
    {"DataPrevisaoEntrega", Kind::Text, O | N},
    {"DataPrevisaoInicioViagem", Kind::Text, O | N},
    {"DataSeparacaoMercadoria", Kind::Text, O | N},
    {"DataTerminoCarregamento", Kind::Text, O | N},
    {"DataUltimaLiberacao", Kind::Text, O | N},
    {"DataValidade", Kind::Text, O | N},
    {"DeliveryTerm", Kind::Text, O | N},
    {"Deposito", Kind::Object, O | N, &Deposito2},
    {"DescricaoCarrierNavioViagem", Kind::Text, O | N},
    {"DescricaoRota", Kind::Text, O | N},
    {"DescricaoTipoPropostaFeeder", Kind::Text, O | N},
    {"Despachante", Kind::Object, O | N, &Despachante2},
    {"Destinatario", Kind::Object, O | N, &Pessoa2},
    {"Destino", Kind::Object, O | N, &Endereco2},
    {"DetalheEntrega", Kind::Object, O | N, &TipoDetalhe2},
    {"DiasItinerario", Kind::Int, O},
    {"DiasRestricaoEntrega", Kind::Array, O | N, &ArrayOfDiaSemana},
    {"DiasUteisPrazoTransportador", Kind::Int, O},
    {"Distancia", Kind::Decimal, O},
    {"Distribuicoes", Kind::Array, O | N, &ArrayOfDistribuicao},
    {"Doca", Kind::Object, O | N, &Doca2},
    {"ETA", Kind::Text, O | N},
    {"ETS", Kind::Text, O | N},
    {"Embarcador", Kind::Object, O | N, &Pessoa2},
    {"Embarque", Kind::Text, O | N},
    {"EmpresaResponsavel", Kind::Object, O | N, &EmpresaResponsavel2},
    {"EntregaAgendada", Kind::Boolean, O},
    {"Especie", Kind::Object, O | N, &Especie2},
    {"ExecaoCab", Kind::Boolean, O | N},
    {"Expedidor", Kind::Object, O | N, &Pessoa2},
    {"FaixaTemperatura", Kind::Object, O | N, &FaixaTemperatura2},
    {"FecharCargaAutomaticamente", Kind::Boolean, O},
    {"Filial", Kind::Object, O | N, &Filial4},
    {"FilialVenda", Kind::Object, O | N, &Filial4},
    {"FormaAverbacaoCTE", Kind::Enumeration, O | N, &FormaAverbacaoCTE},
    {"FreeDeten", Kind::Int, O},
    {"FreteNegociado", Kind::Object, O | N, &FreteNegociado2},
    {"FreteRota", Kind::Object, O | N, &FreteRota2},
    {"Fronteira", Kind::Object, O | N, &Fronteira2},
    {"FuncionarioGerente", Kind::Object, O | N, &Funcionario2},
    {"FuncionarioSupervisor", Kind::Object, O | N, &Funcionario2},
    {"FuncionarioVendedor", Kind::Object, O | N, &Funcionario2},
    {"GrupoFreteMaterial", Kind::Text, O | N},
    {"HoraPrevisaoEntrega", Kind::Text, O | N},
    {"HorarioEntrega", Kind::Object, O | N, &TipoDetalhe2},
    {"IDLoteTrizy", Kind::Int, O},
    {"IDPropostaTrizy", Kind::Int, O},
    {"IMOClasse", Kind::Text, O | N},
    {"IMOSequencia", Kind::Text, O | N},
    {"IMOUnidade", Kind::Text, O | N},
    {"IdAutorizacao", Kind::Text, O | N},
    {"IdentificacaoAdicional", Kind::Text, O | N},
    {"ImpressoraNumero", Kind::Text, O | N},
    {"InLand", Kind::Object, O | N, &InLand2},
    {"IndicadorPOF", Kind::Text, O | N},
    {"IndicativoColetaEntrega", Kind::Enumeration, O, &IndicativoColetaEntrega},
    {"KMAsfaltoAteDestino", Kind::Decimal, O},
    {"KMChaoAteDestino", Kind::Decimal, O},
    {"Lacres", Kind::Array, O | N, &ArrayOfstring},
    {"MasterBL", Kind::Text, O | N},
    {"ModeloVeicular", Kind::Object, O | N, &ModeloVeicular2},
    {"Motoristas", Kind::Array, O | N, &ArrayOfMotorista2},
    {"NaoAtualizarDadosDoPedido", Kind::Boolean, O},
    {"NaoGlobalizarPedido", Kind::Boolean, O},
    {"Navio", Kind::Text, O | N},
    {"NavioViagem", Kind::Object, O | N, &NavioViagem2},
    {"NecessarioAjudante", Kind::Boolean, O},
    {"NecessitaAverbacao", Kind::Boolean, O},
    {"NotasFiscais", Kind::Array, O | N, &ArrayOfNotaFiscal2},
    {"NumeroAcerto", Kind::Int, O},
    {"NumeroAutorizacaoColetaEntrega", Kind::Text, O | N},
    {"NumeroBL", Kind::Text, O | N},
    {"NumeroBooking", Kind::Text, O | N},
    {"NumeroCE", Kind::Text, O | N},
    {"NumeroCIOT", Kind::Text, O | N},
    {"NumeroCarga", Kind::Text, O | N},
    {"NumeroCombis", Kind::Decimal, O},
    {"NumeroCombisPagas", Kind::Decimal, O},
    {"NumeroControlePedido", Kind::Text, O | N},
    {"NumeroDIEmbarque", Kind::Text, O | N},
    {"NumeroEXP", Kind::Text, O | N},
    {"NumeroEntregasFinais", Kind::Int, O},
    {"NumeroLacre1", Kind::Text, O | N},
    {"NumeroLacre2", Kind::Text, O | N},
    {"NumeroLacre3", Kind::Text, O | N},
    {"NumeroOSMae", Kind::Text, O | N},
    {"NumeroOrdem", Kind::Text, O | N},
    {"NumeroOrdemServico", Kind::Text, O | N},
    {"NumeroPager", Kind::Text, O | N},
    {"NumeroPaletes", Kind::Int, O},
    {"NumeroPaletesFracionado", Kind::Decimal, O},
    {"NumeroPaletesPagos", Kind::Decimal, O},
    {"NumeroPedidoCliente", Kind::Text, O | N},
    {"NumeroPedidoDevolucao", Kind::Text, O | N},
    {"NumeroPedidoEmbarcador", Kind::Text, O | N},
    {"NumeroPedidoICT", Kind::Text, O | N},
    {"NumeroPedidoProvisorio", Kind::Text, O | N},
    {"NumeroPedidoTrocaNota", Kind::Text, O | N},
    {"NumeroPreCarga", Kind::Text, O | N},
    {"NumeroRastreioCorreios", Kind::Text, O | N},
    {"NumeroSemiPaletes", Kind::Decimal, O},
    {"NumeroSemiPaletesPagos", Kind::Decimal, O},
    {"Observacao", Kind::Text, O | N},
    {"ObservacaoCTe", Kind::Text, O | N},
    {"ObservacaoInterna", Kind::Text, O | N},
    {"ObservacaoLocalEntrega", Kind::Text, O | N},
    {"ObservacaoProposta", Kind::Text, O | N},
    {"ObservacaoTransportador", Kind::Text, O | N},
    {"Onda", Kind::Text, O | N},
    {"OperadorCargaCPF", Kind::Text, O | N},
    {"OperadorCargaEmail", Kind::Text, O | N},
    {"OperadorCargaNome", Kind::Text, O | N},
    {"Ordem", Kind::Text, O | N},
    {"OrdemColeta", Kind::Int, O},
    {"OrdemColetaProgramada", Kind::Int, O},
    {"OrdemEntrega", Kind::Int, O},
    {"Origem", Kind::Object, O | N, &Endereco2},
    {"PagamentoMaritimo", Kind::Enumeration, O | N, &PagamentoMaritimo},
    {"ParametroIdentificacaoCliente", Kind::Text, O | N},
    {"PedidoDeDevolucao", Kind::Boolean, O},
    {"PedidoDeSVMTerceiro", Kind::Boolean, O},
    {"PedidoPallet", Kind::Boolean, O},
    {"PedidoTrocaNota", Kind::Boolean, O},
    {"PercentualADValorem", Kind::Decimal, O},
    {"PeriodoEntrega", Kind::Object, O | N, &TipoDetalhe2},
    {"PermiteQuebraPedidoMultiplosCarregamentos", Kind::Boolean, O},
    {"PesoBruto", Kind::Decimal, O},
    {"PesoLiquido", Kind::Decimal, O},
    {"PesoTotalPaletes", Kind::Decimal, O},
    {"PontoPartida", Kind::Object, O | N, &Pessoa2},
    {"PortoChegada", Kind::Text, O | N},
    {"PortoDestino", Kind::Object, O | N, &Porto2},
    {"PortoOrigem", Kind::Object, O | N, &Porto2},
    {"PortoSaida", Kind::Text, O | N},
    {"PortoViagemDestino", Kind::Object, O | N, &PortoViagem2},
    {"PortoViagemOrigem", Kind::Object, O | N, &PortoViagem2},
    {"PossuiGenset", Kind::Boolean, O},
    {"PossuiPendenciaRoteirizacao", Kind::Boolean, O},
    {"PrevisaoEntregaTransportador", Kind::Text, O | N},
    {"ProcessamentoEspecial", Kind::Object, O | N, &TipoDetalhe2},
    {"ProdutoPredominante", Kind::Object, O | N, &Produto3},
    {"ProdutoVolumoso", Kind::Boolean, O},
    {"Produtos", Kind::Array, O | N, &ArrayOfProduto},
    {"PropostaComercial", Kind::Object, O | N, &PropostaComercial2},
    {"ProtocoloCarga", Kind::Int, O},
    {"ProtocoloCotacao", Kind::Long, O},
    {"ProtocoloPedido", Kind::Int, O},
    {"ProvedorOS", Kind::Object, O | N, &Pessoa2},
    {"QuantidadeConhecimentosTaxaDocumentacao", Kind::Int, O},
    {"QuantidadeContainerBooking", Kind::Int, O},
    {"QuantidadeTipoContainerReserva", Kind::Int, O},
    {"QuantidadeVolumes", Kind::Int, O},
    {"RealizarCobrancaTaxaDocumentacao", Kind::Boolean, O},
    {"Recebedor", Kind::Object, O | N, &Pessoa2},
    {"RefEXPTransferencia", Kind::Text, O | N},
    {"RegiaoDestino", Kind::Object, O | N, &Regiao2},
    {"Remetente", Kind::Object, O | N, &Pessoa2},
    {"Reserva", Kind::Text, O | N},
    {"RestricaoEntrega", Kind::Text, O | N},
    {"Resumo", Kind::Text, O | N},
    {"RotaEmbarcador", Kind::Text, O | N},
    {"SenhaAgendamentoEntrega", Kind::Text, O | N},
    {"SituacaoCarga", Kind::Enumeration, O, &SituacaoCarga},
    {"StatusEXP", Kind::Enumeration, O | N, &StatusEXP},
    {"StatusPedidoEmbarcador", Kind::Enumeration, O | N, &StatusPedidoEmbarcador},
    {"TaraContainer", Kind::Int, O},
    {"Temperatura", Kind::Text, O | N},
    {"TemperaturaObservacao", Kind::Text, O | N},
    {"TerminalPortoDestino", Kind::Object, O | N, &TerminalPorto2},
    {"TerminalPortoOrigem", Kind::Object, O | N, &TerminalPorto2},
    {"TipoCalculoCargaFracionada", Kind::Enumeration, O | N, &TipoCalculoCargaFracionada},
    {"TipoCargaEmbarcador", Kind::Object, O | N, &TipoCargaEmbarcador2},
    {"TipoContainerReserva", Kind::Object, O | N, &TipoContainer2},
    {"TipoDocumentoAverbacao", Kind::Enumeration, O | N, &TipoDocumentoAverbacao},
    {"TipoEmbarque", Kind::Text, O | N},
    {"TipoOperacao", Kind::Object, O | N, &TipoOperacao2},
    {"TipoPagamento", Kind::Enumeration, O, &TipoPagamento},
    {"TipoPedido", Kind::Enumeration, O | N, &TipoPedido},
    {"TipoProbe", Kind::Enumeration, O | N, &TipoProbe},
    {"TipoPropostaFeeder", Kind::Enumeration, O | N, &TipoPropostaFeeder},
    {"TipoRateioProdutos", Kind::Enumeration, O, &TipoRateioProdutos},
    {"TipoSeguro", Kind::Text, O | N},
    {"TipoServico", Kind::Text, O | N},
    {"TipoServicoCarga", Kind::Enumeration, O | N, &TipoServicoCarga},
    {"TipoTomador", Kind::Enumeration, O, &TipoTomador},
    {"Tomador", Kind::Object, O | N, &Pessoa2},
    {"Transbordo", Kind::Array, O | N, &ArrayOfTransbordo},
    {"TransportadoraEmitente", Kind::Object, O | N, &Empresa3},
    {"UsarOutroEnderecoDestino", Kind::Boolean, O},
    {"UsarOutroEnderecoOrigem", Kind::Boolean, O},
    {"UsuarioCriacaoRemessa", Kind::Text, O | N},
    {"UtilizarTipoTomadorInformado", Kind::Boolean, O},
    {"ValidarNumeroContainer", Kind::Boolean, O},
    {"ValorCusteioSVM", Kind::Decimal, O},
    {"ValorCustoFrete", Kind::Decimal, O},
    {"ValorDescarga", Kind::Decimal, O},
    {"ValorFrete", Kind::Object, O | N, &FreteValor2},
    {"ValorFreteCalculado", Kind::Boolean, O},
    {"ValorFreteCobradoCliente", Kind::Decimal, O},
    {"ValorFreteFilialEmissora", Kind::Object, O | N, &FreteValor2},
    {"ValorFreteInformativo", Kind::Decimal, O},
    {"ValorPedagio", Kind::Decimal, O},
    {"ValorTaxaDocumento", Kind::Decimal, O},
    {"ValorTaxaFeeder", Kind::Decimal, O},
    {"ValorTotalPaletes", Kind::Decimal, O},
    {"ValorTotalPedido", Kind::Decimal, O},
    {"Veiculo", Kind::Object, O | N, &Veiculo4},
    {"VeiculoDaNota", Kind::Object, O | N, &Veiculo4},
    {"Vendedor", Kind::Text, O | N},
    {"ViaTransporte", Kind::Object, O | N, &ViaTransporte2},
    {"Viagem", Kind::Object, O | N, &Viagem2},
    {"ViagemJaFoiFinalizada", Kind::Boolean, O},
    {"ViagemLongoCurso", Kind::Object, O | N, &Viagem2},
    {"ZonaTransporte", Kind::Object, O | N, &TipoDetalhe2},
};
const soap::MemberInfo DadosTransporteMaritimo2_members[] = {
    {"CodigoContratoFOB", Kind::Text, O | N},
    {"CodigoIdentificacaoCarga", Kind::Text, O | N},
    {"CodigoNCM", Kind::Text, O | N},
    {"CodigoPortoCarregamentoTransbordo", Kind::Text, O | N},
    {"CodigoPortoDestinoTransbordo", Kind::Text, O | N},
    {"CodigoRota", Kind::Text, O | N},
    {"CodigoViagem", Kind::Text, O | N},
    {"DataBooking", Kind::Text, O | N},
    {"DataDepositoContainer", Kind::Text, O | N},
    {"DataETADestino", Kind::Text, O | N},
    {"DataETADestinoFinal", Kind::Text, O | N},
    {"DataETASegundaOrigem", Kind::Text, O | N},
    {"DataETASegundoDestino", Kind::Text, O | N},
    {"DataETATransbordo", Kind::Text, O | N},
    {"DataETSTransbordo", Kind::Text, O | N},
    {"DataRetiradaContainerDestino", Kind::Text, O | N},
    {"DescricaoIdentificacaoCarga", Kind::Text, O | N},
    {"DescricaoPortoCarregamentoTransbordo", Kind::Text, O | N},
    {"DescricaoPortoDestinoTransbordo", Kind::Text, O | N},
    {"FretePrepaid", Kind::Enumeration, O, &FretePrepaid},
    {"Halal", Kind::Text, O | N},
    {"Incoterm", Kind::Text, O | N},
    {"MensagemTransbordo", Kind::Text, O | N},
    {"MetragemCarga", Kind::Text, O | N},
    {"NomeNavioTransbordo", Kind::Text, O | N},
    {"NumeroBL", Kind::Text, O | N},
    {"NumeroViagem", Kind::Text, O | N},
    {"NumeroViagemTransbordo", Kind::Text, O | N},
    {"SegundaDataDeadLineCarga", Kind::Text, O | N},
    {"SegundaDataDeadLineDraf", Kind::Text, O | N},
    {"TipoEnvio", Kind::Text, O | N},
    {"Transbordo", Kind::Text, O | N},
};
const soap::MemberInfo Despachante2_members[] = {
    {"Codigo", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const soap::MemberInfo Especie2_members[] = {
    {"Codigo", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const soap::MemberInfo InLand2_members[] = {
    {"Codigo", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const soap::MemberInfo NavioViagem2_members[] = {
    {"Codigo", Kind::Text, O | N},
    {"DataDeadLCarga", Kind::Text, O | N},
    {"DataDeadLine", Kind::Text, O | N},
    {"Nome", Kind::Text, O | N},
};
const soap::MemberInfo PortoViagem2_members[] = {
    {"Codigo", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"Pais", Kind::Text, O | N},
    {"SiglaPais", Kind::Text, O | N},
};
const soap::MemberInfo ViaTransporte2_members[] = {
    {"Codigo", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const soap::MemberInfo AjusteDatasPedido2_members[] = {
    {"DataPrevisaoEntrega", Kind::Text, O | N},
    {"DataValidade", Kind::Text, O | N},
    {"ProtocoloPedido", Kind::Int, O},
};
const soap::MemberInfo Carga4_members[] = {
    {"CargaDePreCarga", Kind::Boolean, O},
    {"DataCriacaoCarga", Kind::Text, O | N},
    {"DataPrevisaoEntrega", Kind::Text, O | N},
    {"Destino", Kind::Text, O | N},
    {"FilialOrigem", Kind::Text, O | N},
    {"Motoristas", Kind::Array, O | N, &ArrayOfMotorista2},
    {"NumeroCarga", Kind::Text, O | N},
    {"Origem", Kind::Text, O | N},
    {"Pedidos", Kind::Array, O | N, &ArrayOfPedido},
    {"Protocolo", Kind::Int, O},
    {"TipoCarga", Kind::Object, O | N, &TipoCargaEmbarcador2},
    {"Transportador", Kind::Object, O | N, &Empresa3},
    {"Veiculo", Kind::Object, O | N, &Veiculo4},
};
const soap::MemberInfo CargaAgrupadaAguardandoIntegracao2_members[] = {
    {"CargasFilhas", Kind::Array, O | N, &ArrayOfCargaFilhaAguardandoIntegracao},
    {"ProtocoloCarga", Kind::Int, O},
};
const soap::MemberInfo CargaDocumentos2_members[] = {
    {"Conhecimentos", Kind::Array, O | N, &ArrayOfCTe2},
    {"PesoBruto", Kind::Decimal, O},
    {"PesoLiquido", Kind::Decimal, O},
    {"ProtocoloCarga", Kind::Int, O},
    {"ValorFrete", Kind::Decimal, O},
    {"ValorFreteAPagar", Kind::Decimal, O},
    {"ValorFreteEmbarcador", Kind::Decimal, O},
    {"ValorFreteLiquido", Kind::Decimal, O},
    {"ValorICMS", Kind::Decimal, O},
};
const soap::MemberInfo CargaFilhaAguardandoIntegracao2_members[] = {
    {"ProtocoloCarga", Kind::Int, O},
};
const soap::MemberInfo CargaIntegracaoCompleta2_members[] = {
    {"DataCriacaoCarga", Kind::Text, O | N},
    {"FecharCargaAutomaticamente", Kind::Boolean, O | N},
    {"Filial", Kind::Object, O | N, &Filial4},
    {"NumeroCarga", Kind::Text, O | N},
    {"NumeroPreCarga", Kind::Text, O | N},
    {"Pedidos", Kind::Array, O | N, &ArrayOfPedido},
};
const soap::MemberInfo CargaSituacao2_members[] = {
    {"Mensagem", Kind::Text, O | N},
    {"NumeroCarga", Kind::Text, O | N},
    {"ProtocoloCarga", Kind::Int, O},
    {"SituacaoCarga", Kind::Enumeration, O, &SituacaoCarga},
};
const soap::MemberInfo CodigosIntegracao2_members[] = {
    {"CodigoIntegracaoFilial", Kind::Text, O | N},
    {"NumeroCarga", Kind::Text, O | N},
    {"NumeroPedidoEmbarcador", Kind::Text, O | N},
};
const soap::MemberInfo DadosTransporte2_members[] = {
    {"Motoristas", Kind::Array, O | N, &ArrayOfMotorista2},
    {"NumeroCarga", Kind::Text, O | N},
    {"ProtocoloCarga", Kind::Int, O},
    {"Reboque1", Kind::Object, O | N, &Veiculo4},
    {"Reboque2", Kind::Object, O | N, &Veiculo4},
    {"Transportador", Kind::Object, O | N, &Empresa3},
    {"Veiculo", Kind::Object, O | N, &Veiculo4},
};
const soap::MemberInfo Booking2_members[] = {
    {"ProtocolReferenceIntegration", Kind::Text, N},
    {"ClientReference", Kind::Text, N},
    {"Reference", Kind::Text, N},
    {"ModeOfTransport", Kind::Int, soap::NoFlags},
    {"TypeOfTransport", Kind::Int, soap::NoFlags},
    {"Status", Kind::Object, N, &BookingStatus2},
    {"Portage", Kind::Object, N, &BookingPortage2},
    {"Container", Kind::Object, N, &BookingContainer2},
};
const soap::MemberInfo BookingContainer2_members[] = {
    {"ContainerDetails", Kind::Object, N, &BookingContainerDetails2},
};
const soap::MemberInfo BookingContainerDetails2_members[] = {
    {"EmptyGate", Kind::DateTime, soap::NoFlags},
    {"TerminalName", Kind::Text, N},
    {"ContainerAtCY", Kind::DateTime, soap::NoFlags},
    {"ContainerNumber", Kind::Text, N},
    {"SealNumber", Kind::Text, N},
    {"EmptyGateInDestination", Kind::DateTime, soap::NoFlags},
};
const soap::MemberInfo BookingPortage2_members[] = {
    {"Freight", Kind::Object, N, &BookingPortageFreight2},
    {"RoutingInformation", Kind::Object, N, &BookingPortageRoutingInformation2},
    {"CargoDetails", Kind::Object, N, &BookingPortageCargoDetails2},
};
const soap::MemberInfo BookingPortageCargoDetails2_members[] = {
    {"TotalNumberOfPackages", Kind::Int, soap::NoFlags},
};
const soap::MemberInfo BookingPortageFreight2_members[] = {
    {"BookingDate", Kind::DateTime, soap::NoFlags},
    {"BookingNumber", Kind::Int, soap::NoFlags},
    {"Despachante", Kind::Text, N},
    {"PortOfLoading", Kind::Text, N},
    {"PortOfLoadingETS", Kind::DateTime, soap::NoFlags},
    {"PortOfDischargeETA", Kind::DateTime, soap::NoFlags},
    {"RevisionOfDeparture", Kind::DateTime, soap::NoFlags},
    {"Departure", Kind::DateTime, soap::NoFlags},
    {"RevisionArrival", Kind::DateTime, soap::NoFlags},
    {"FinalArrival", Kind::DateTime, soap::NoFlags},
    {"GateOutDestination", Kind::DateTime, soap::NoFlags},
    {"ShippingLineSCACCode", Kind::Text, N},
    {"OceanBLNo", Kind::Text, N},
    {"VoyageNo", Kind::Text, N},
    {"VesselName", Kind::Text, N},
    {"ShipmentMovement", Kind::Int, soap::NoFlags},
    {"CargoDeadline", Kind::DateTime, soap::NoFlags},
    {"DraftDeadline", Kind::DateTime, soap::NoFlags},
};
const soap::MemberInfo BookingPortageRoutingInformation2_members[] = {
    {"RoutingCode", Kind::Int, soap::NoFlags},
    {"VoyageNo", Kind::Int, soap::NoFlags},
    {"VesselName", Kind::Text, N},
    {"PortOfoadingLocation", Kind::Text, N},
    {"PortOfLoading", Kind::DateTime, soap::NoFlags},
    {"PortOfDischargLocation", Kind::Text, N},
    {"PortOfDischarge", Kind::DateTime, soap::NoFlags},
};
const soap::MemberInfo BookingStatus2_members[] = {
    {"ShipmentStatus", Kind::Int, soap::NoFlags},
    {"StatusMaritme", Kind::Object, N, &BookingStatusMaritme2},
    {"StatusAir", Kind::Object, N, &BookingStatusAir2},
};
const soap::MemberInfo BookingStatusAir2_members[] = {
    {"StatusCode", Kind::Text, N},
    {"StatusDateTime", Kind::DateTime, soap::NoFlags},
    {"UTCTimeDifference", Kind::Text, N},
    {"StatusLocation", Kind::Text, N},
};
const soap::MemberInfo BookingStatusMaritme2_members[] = {
    {"StatusCode", Kind::Text, N},
    {"StatusDateTime", Kind::DateTime, soap::NoFlags},
    {"UTCTimeDifference", Kind::Text, N},
    {"StatusLocation", Kind::Text, N},
    {"StatusRemarks", Kind::Text, N},
};
const soap::MemberInfo CargaAtualizacaoRolagem2_members[] = {
    {"Container", Kind::Object, O | N, &Container2},
    {"Lacre1", Kind::Text, O | N},
    {"Lacre2", Kind::Text, O | N},
    {"Lacre3", Kind::Text, O | N},
    {"NumeroCarga", Kind::Text, O | N},
    {"PortoDestino", Kind::Object, O | N, &Porto2},
    {"PortoOrigem", Kind::Object, O | N, &Porto2},
    {"ProtocoloCarga", Kind::Int, O},
    {"TerminalPortoDestino", Kind::Object, O | N, &TerminalPorto2},
    {"TerminalPortoOrigem", Kind::Object, O | N, &TerminalPorto2},
    {"Transbordo", Kind::Array, O | N, &ArrayOfTransbordo},
    {"Viagem", Kind::Object, O | N, &Viagem2},
};
const soap::MemberInfo CargaCancelamento4_members[] = {
    {"DataCancelamento", Kind::Text, O | N},
    {"MotivoCancelamento", Kind::Text, O | N},
    {"MotivoRejeicaoCancelamento", Kind::Text, O | N},
    {"SituacaoCancelamento", Kind::Enumeration, O, &RetornoSolicitacaoCancelamento},
    {"UsuarioERP", Kind::Text, O | N},
    {"UsuarioDidodovavozev", Kind::Text, O | N},
};
const soap::MemberInfo CargaPreCalculoFrete2_members[] = {
    {"DadosPedidos", Kind::Array, O | N, &ArrayOfCargaPreCalculoFreteDadosPedido},
    {"ProtocoloCarga", Kind::Int, O},
    {"ProtocoloTipoOperacao", Kind::Text, O | N},
};
const soap::MemberInfo CargaPreCalculoFreteDadosPedido2_members[] = {
    {"PesoCargaPedido", Kind::Decimal, O},
    {"ProtocoloPedido", Kind::Int, O},
};
const soap::MemberInfo CargaRotaFrete2_members[] = {
    {"Polilinha", Kind::Text, O | N},
    {"ProtocoloCarga", Kind::Int, O},
    {"TempoViagemMinutos", Kind::Int, O},
    {"TipoUltimoPontoRoteirizacao", Kind::Enumeration, O | N, &TipoUltimoPontoRoteirizacao},
};
const soap::MemberInfo EmbarqueContainer2_members[] = {
    {"CodigoIntegracaoContainer", Kind::Text, O | N},
    {"DataEmbarque", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const soap::MemberInfo PostagemCorreios2_members[] = {
    {"NumeroEtiqueta", Kind::Text, O | N},
    {"NumeroPedidoEmbarcador", Kind::Text, O | N},
    {"PLP", Kind::Text, O | N},
};
const soap::MemberInfo PracaValePedagio2_members[] = {
    {"CodigoPraca", Kind::Int, O},
    {"ConcessionariaCodigo", Kind::Int, O},
    {"ConcessionariaNome", Kind::Text, O | N},
    {"NomePraca", Kind::Text, O | N},
    {"NomeRodovia", Kind::Text, O | N},
    {"Valor", Kind::Decimal, O},
};
const soap::MemberInfo RetornoBooking2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"Mensagem", Kind::Text, O | N},
    {"ProtocoloReferencia", Kind::Text, O | N},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo ValePedagio2_members[] = {
    {"CompraComEixosSuspensos", Kind::Boolean, O},
    {"NumeroValePedagio", Kind::Text, O | N},
    {"Observacao", Kind::Text, O | N},
    {"PracasValePedagio", Kind::Array, O | N, &ArrayOfPracaValePedagio},
    {"ProtocoloCarga", Kind::Int, O},
    {"QuantidadeEixos", Kind::Int, O},
    {"TipoIntegradora", Kind::Enumeration, O, &TipoIntegracao},
    {"ValorTotalValePedagio", Kind::Decimal, O},
};
const soap::MemberInfo Documentacao2_members[] = {
    {"CPFOperadorCarga", Kind::Text, O | N},
    {"CargaIMO", Kind::Boolean, O},
    {"DataGeracao", Kind::Text, O | N},
    {"EmailOperadorCarga", Kind::Text, O | N},
    {"EmailOperadorTrakingDocumentacao", Kind::Text, O | N},
    {"NomeOperadorCarga", Kind::Text, O | N},
    {"PortoDestino", Kind::Object, O | N, &Porto2},
    {"PortoOrigem", Kind::Object, O | N, &Porto2},
    {"Protocolo", Kind::Long, O},
    {"SituacaoTrackingDocumentacao", Kind::Enumeration, O, &SituacaoTrackingDocumentacao},
    {"TipoIMO", Kind::Enumeration, O, &TipoIMO},
    {"TipoTrackingDocumentacao", Kind::Enumeration, O, &TipoTrackingDocumentacao},
    {"Viagem", Kind::Object, O | N, &Viagem2},
};
const soap::MemberInfo Protocolos3_members[] = {
    {"Protocolo", Kind::Long, O},
};
const soap::MemberInfo AgrupamentoCarga2_members[] = {
    {"ProtocoloCargaAgrupadora", Kind::Int, O},
    {"ProtocoloCargasAgrupadas", Kind::Array, O | N, &ArrayOfint},
};
const soap::MemberInfo Doca2_members[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
};
const soap::MemberInfo EDINotfis2_members[] = {
    {"DataCriacaoEDI", Kind::Text, O | N},
    {"EDI", Kind::Text, O | N},
    {"ProtocoloCarga", Kind::Int, O},
};
const soap::MemberInfo EmpresaResponsavel2_members[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const soap::MemberInfo FaixaTemperatura2_members[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const soap::MemberInfo FreteNegociado2_members[] = {
    {"Aprovadores", Kind::Array, O | N, &ArrayOfFreteNegociadoAprovador},
    {"CPFOperador", Kind::Text, O | N},
    {"NomeOperador", Kind::Text, O | N},
};
const soap::MemberInfo FreteNegociadoAprovador2_members[] = {
    {"CPF", Kind::Text, O | N},
    {"Nome", Kind::Text, O | N},
};
const soap::MemberInfo Funcionario2_members[] = {
    {"CNPJ", Kind::Text, O | N},
    {"CPF", Kind::Text, O | N},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Email", Kind::Text, O | N},
    {"Login", Kind::Text, O | N},
    {"Nome", Kind::Text, O | N},
    {"PerfilAcesso", Kind::Object, O | N, &PerfilAcesso2},
    {"RG", Kind::Text, O | N},
    {"Telefone", Kind::Text, O | N},
    {"TipoComercial", Kind::Enumeration, O, &TipoComercial},
};
const soap::MemberInfo TipoDetalhe2_members[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const soap::MemberInfo AtualizacaoStatusEtapa2_members[] = {
    {"Data", Kind::Text, O | N},
    {"Hora", Kind::Text, O | N},
    {"Status", Kind::Text, O | N},
};
const soap::MemberInfo BlocoCarregamento3_members[] = {
    {"Bloco", Kind::Text, O | N},
    {"Codigo", Kind::Int, O},
};
const soap::MemberInfo BlocoCarregamento4_members[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const soap::MemberInfo BlocosPedidosCarregamento2_members[] = {
    {"BlocosCarregamento", Kind::Array, O | N, &ArrayOfBlocoCarregamento},
    {"ProtocoloPedido", Kind::Int, O},
};
const soap::MemberInfo Carregamento3_members[] = {
    {"BlocosPedidosCarregamento", Kind::Array, O | N, &ArrayOfBlocosPedidosCarregamento},
    {"CodigoIntegracaoFilial", Kind::Text, O | N},
    {"CodigoIntegracaoTipoCarga", Kind::Text, O | N},
    {"CodigoIntegracaoTipoOperacao", Kind::Text, O | N},
    {"CodigoModeloVeicular", Kind::Text, O | N},
    {"Motorista", Kind::Object, O | N, &Motorista6},
    {"NumeroCarregamento", Kind::Text, O | N},
    {"Observacao", Kind::Text, O | N},
    {"ProtocoloCarregamento", Kind::Int, O},
    {"ProtocoloIntegracaoCarga", Kind::Int, O},
    {"ProtocoloPreCarga", Kind::Text, O | N},
    {"ProtocolosPedidos", Kind::Array, O | N, &ArrayOfint},
    {"Reboque1", Kind::Object, O | N, &Veiculo4},
    {"Veiculo", Kind::Object, O | N, &Veiculo4},
};
const soap::MemberInfo Carregamento4_members[] = {
    {"DataHoraEncaixe", Kind::Text, O | N},
    {"Filial", Kind::Object, O | N, &Filial4},
    {"ModeloVeicular", Kind::Object, O | N, &ModeloVeicular2},
    {"Motorista", Kind::Object, O | N, &Motorista6},
    {"Pedidos", Kind::Array, O | N, &ArrayOfPedido4},
    {"TipoCarga", Kind::Object, O | N, &TipoCargaEmbarcador2},
    {"TipoOperacao", Kind::Object, O | N, &TipoOperacao2},
    {"Transportador", Kind::Object, O | N, &Empresa3},
    {"Veiculo", Kind::Object, O | N, &Veiculo4},
};
const soap::MemberInfo CarregamentoPreCarga2_members[] = {
    {"Motoristas", Kind::Array, O | N, &ArrayOfMotorista2},
    {"NumeroPreCarga", Kind::Text, O | N},
    {"Transportador", Kind::Object, O | N, &Empresa3},
    {"Veiculo", Kind::Object, O | N, &Veiculo4},
};
const soap::MemberInfo Pedido8_members[] = {
    {"CodigoIntegracao", Kind::Int, O},
    {"IdLote", Kind::Int, O},
    {"IdProposta", Kind::Int, O},
    {"Produtos", Kind::Array, O | N, &ArrayOfProduto2},
};
const soap::MemberInfo Produto4_members[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Peso", Kind::Decimal, O},
    {"Quantidade", Kind::Decimal, O},
};
const soap::MemberInfo AlteracaoPedido2_members[] = {
    {"Companhia", Kind::Text, O | N},
    {"DataPrevisaoEntrega", Kind::Text, O | N},
    {"Destinatario", Kind::Object, O | N, &Pessoa2},
    {"ETA", Kind::Text, O | N},
    {"Navio", Kind::Text, O | N},
    {"Ordem", Kind::Text, O | N},
    {"PesoBrutoTotal", Kind::Decimal, O},
    {"PortoChegada", Kind::Text, O | N},
    {"PortoSaida", Kind::Text, O | N},
    {"ProtocoloIntegracaoPedido", Kind::Int, O},
    {"Recebedor", Kind::Object, O | N, &Pessoa2},
    {"Remetente", Kind::Object, O | N, &Pessoa2},
    {"Reserva", Kind::Text, O | N},
    {"Resumo", Kind::Text, O | N},
    {"Temperatura", Kind::Text, O | N},
    {"TipoEmbarque", Kind::Text, O | N},
    {"Vendedor", Kind::Text, O | N},
};
const soap::MemberInfo CanalEntrega2_members[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"Filial", Kind::Object, O | N, &Filial4},
};
const soap::MemberInfo CanalVenda2_members[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"Filial", Kind::Object, O | N, &Filial4},
};
const soap::MemberInfo Deposito2_members[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const soap::MemberInfo FreteRota2_members[] = {
    {"Codigo", Kind::Text, O | N},
    {"DescricaoDestinos", Kind::Text, O | N},
    {"Destino", Kind::Text, O | N},
    {"ModeloVeicularCarga", Kind::Text, O | N},
    {"Origem", Kind::Text, O | N},
    {"Tabela", Kind::Text, O | N},
    {"TipoCarga", Kind::Text, O | N},
    {"ValorFrete", Kind::Decimal, O},
    {"ValorFreteAPagar", Kind::Decimal, O},
    {"ValorFreteLeilao", Kind::Decimal, O},
    {"ValorFreteOperador", Kind::Decimal, O},
    {"ValorFreteTabelaFrete", Kind::Decimal, O},
    {"ValorPedagio", Kind::Decimal, O},
    {"rotaSemFrete", Kind::Variant, O | N},
    {"situacao", Kind::Enumeration, O, &SituacaoRetornoFreteRota},
    {"tabelas", Kind::Variant, O | N},
};
const soap::MemberInfo RateioFreteProduto2_members[] = {
    {"ChaveNFe", Kind::Text, O | N},
    {"CodigoProduto", Kind::Text, O | N},
    {"DescricaoProduto", Kind::Text, O | N},
    {"ListaRateioComponentes", Kind::Array, O | N, &ArrayOfRateioFreteProdutoComponentes},
    {"NumeroCarga", Kind::Text, O | N},
    {"NumeroPedido", Kind::Text, O | N},
    {"ValorRateado", Kind::Decimal, O},
    {"ValorRateadoFreteLiquido", Kind::Decimal, O},
    {"ValorRateadoICMS", Kind::Decimal, O},
    {"ValorRateadoValePedagio", Kind::Decimal, O},
};
const soap::MemberInfo RateioFreteProdutoComponentes2_members[] = {
    {"CodigoIntegracaoComponente", Kind::Text, O | N},
    {"DescricaoComponente", Kind::Text, O | N},
    {"ValorRateadoComponete", Kind::Decimal, O},
};
const soap::MemberInfo RetornoAlteracaoPedido2_members[] = {
    {"MotivoRejeicao", Kind::Text, O | N},
    {"ProtocoloIntegracaoPedido", Kind::Int, O},
    {"Situacao", Kind::Enumeration, O, &SituacaoAlteracaoPedido},
};
const soap::MemberInfo PaginacaoOfCarregamentoYCIsJlsP2_members[] = {
    {"Itens", Kind::Array, O | N, &ArrayOfCarregamento},
    {"NumeroTotalDeRegistro", Kind::Int, O},
};
const soap::MemberInfo PaginacaoOfModeloVeicularYCIsJlsP2_members[] = {
    {"Itens", Kind::Array, O | N, &ArrayOfModeloVeicular},
    {"NumeroTotalDeRegistro", Kind::Int, O},
};
const soap::MemberInfo PaginacaoOfProtocolosoGuvdyq52_members[] = {
    {"Itens", Kind::Array, O | N, &ArrayOfProtocolos},
    {"NumeroTotalDeRegistro", Kind::Int, O},
};
const soap::MemberInfo PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2_members[] = {
    {"Itens", Kind::Array, O | N, &ArrayOfRetornoAlteracaoPedido},
    {"NumeroTotalDeRegistro", Kind::Int, O},
};
const soap::MemberInfo PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2_members[] = {
    {"Itens", Kind::Array, O | N, &ArrayOfTipoCargaEmbarcador},
    {"NumeroTotalDeRegistro", Kind::Int, O},
};
const soap::MemberInfo PaginacaoOfTipoOperacaoYCIsJlsP2_members[] = {
    {"Itens", Kind::Array, O | N, &ArrayOfTipoOperacao},
    {"NumeroTotalDeRegistro", Kind::Int, O},
};
const soap::MemberInfo PaginacaoOfValePedagioVQbIXuKl2_members[] = {
    {"Itens", Kind::Array, O | N, &ArrayOfValePedagio},
    {"NumeroTotalDeRegistro", Kind::Int, O},
};
const soap::MemberInfo RetornoOfAgrupamentoCargaYCIsJlsP2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Object, O | N, &AgrupamentoCarga2},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Array, O | N, &ArrayOfCargaAgrupadaAguardandoIntegracao},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Array, O | N, &ArrayOfCargaCancelamento},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfArrayOfCargaIntegracaoVQbIXuKl2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Array, O | N, &ArrayOfCargaIntegracao},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfArrayOfCargaSituacaoVQbIXuKl2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Array, O | N, &ArrayOfCargaSituacao},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfArrayOfCargaVQbIXuKl2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Array, O | N, &ArrayOfCarga},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfArrayOfDocumentacaooGuvdyq52_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Array, O | N, &ArrayOfDocumentacao},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfArrayOfEDINotfisYCIsJlsP2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Array, O | N, &ArrayOfEDINotfis},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfArrayOfProtocolosVQbIXuKl2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Array, O | N, &ArrayOfProtocolos2},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfArrayOfRateioFreteProdutoknUzgH842_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Array, O | N, &ArrayOfRateioFreteProduto},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfArrayOfstringuHEDJ7Dj2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Array, O | N, &ArrayOfstring},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfCargaCancelamentoVQbIXuKl2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Object, O | N, &CargaCancelamento4},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfCargapqvO6z3K2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Object, O | N, &Carga3},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfCargaVQbIXuKl2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Object, O | N, &Carga4},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfCarregamentoPreCargaYCIsJlsP2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Object, O | N, &CarregamentoPreCarga2},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Object, O | N, &PaginacaoOfCarregamentoYCIsJlsP2},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Object, O | N, &PaginacaoOfModeloVeicularYCIsJlsP2},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Object, O | N, &PaginacaoOfProtocolosoGuvdyq52},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Object, O | N, &PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Object, O | N, &PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Object, O | N, &PaginacaoOfTipoOperacaoYCIsJlsP2},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Object, O | N, &PaginacaoOfValePedagioVQbIXuKl2},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo RetornoOfProtocolosVQbIXuKl2_members[] = {
    {"CodigoMensagem", Kind::Int, O},
    {"DataRetorno", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Objeto", Kind::Object, O | N, &Protocolos4},
    {"Status", Kind::Boolean, O},
};
const soap::MemberInfo Distribuicao2_members[] = {
    {"TipoOperacao", Kind::Object, O | N, &TipoOperacao2},
    {"TransportadorDistribuidor", Kind::Object, O | N, &Empresa3},
    {"Veiculo", Kind::Object, O | N, &Veiculo4},
};
const soap::MemberInfo DocumentoTransporte2_members[] = {
    {"DataCriacaoCarga", Kind::Text, O | N},
    {"DataInicioCarregamento", Kind::Text, O | N},
    {"DataTerminoCarregamento", Kind::Text, O | N},
    {"DocumentoGlobalizado", Kind::Boolean, O},
    {"ExternalID1", Kind::Text, O | N},
    {"ExternalID2", Kind::Text, O | N},
    {"Filial", Kind::Object, O | N, &Filial3},
    {"InformacoesAdicionais", Kind::Object, O | N, &InformacoesAdicionais2},
    {"Lacres", Kind::Array, O | N, &ArrayOfstring},
    {"Motoristas", Kind::Array, O | N, &ArrayOfMotorista},
    {"NumeroCarga", Kind::Text, O | N},
    {"Pedido", Kind::Array, O | N, &ArrayOfPedido2},
    {"TipoCargaEmbarcador", Kind::Object, O | N, &TipoCargaEmbarcador2},
    {"TipoDT", Kind::Object, O | N, &TipoDT2},
    {"TipoOperacao", Kind::Object, O | N, &TipoOperacao2},
    {"TransportadoraEmitente", Kind::Object, O | N, &Empresa3},
    {"UnidadeNegocio", Kind::Object, O | N, &UnidadeNegocio2},
    {"Veiculo", Kind::Object, O | N, &Veiculo3},
};
const soap::MemberInfo InformacoesAdicionais2_members[] = {
    {"GlobalStatus", Kind::Text, O | N},
};
const soap::MemberInfo Motorista4_members[] = {
    {"CPF", Kind::Text, O | N},
    {"Nome", Kind::Text, O | N},
};
const soap::MemberInfo Pedido5_members[] = {
    {"ProtocoloPedido", Kind::Text, O | N},
    {"Stage", Kind::Array, O | N, &ArrayOfStage},
    {"TipoPercurso", Kind::Object, O | N, &TipoPercurso2},
};
const soap::MemberInfo Stage2_members[] = {
    {"Agrupamento", Kind::Text, O | N},
    {"CanalEntrega", Kind::Object, O | N, &CanalEntrega2},
    {"CanalVenda", Kind::Object, O | N, &CanalVenda2},
    {"Distancia", Kind::Decimal, O},
    {"Expedidor", Kind::Object, O | N, &Cliente2},
    {"ModeloVeicular", Kind::Object, O | N, &ModeloVeicular2},
    {"NaoPossuiValePedagio", Kind::Boolean, O},
    {"NumeroStage", Kind::Text, O | N},
    {"NumeroVeiculo", Kind::Int, O},
    {"OrdemEntrega", Kind::Int, O},
    {"Recebedor", Kind::Object, O | N, &Cliente2},
    {"RelevanciaCusto", Kind::Boolean, O},
    {"TipoModal", Kind::Enumeration, O, &TipoModal},
    {"TipoPercurso", Kind::Enumeration, O, &Vazio},
};
const soap::MemberInfo TipoDT2_members[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const soap::MemberInfo TipoPercurso2_members[] = {
    {"Codigo", Kind::Int, O},
    {"Descricao", Kind::Text, O | N},
};
const soap::MemberInfo UnidadeNegocio2_members[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const soap::MemberInfo Veiculo3_members[] = {
    {"Placa", Kind::Text, O | N},
    {"Reboques", Kind::Array, O | N, &ArrayOfVeiculo},
};
const soap::MemberInfo Cliente2_members[] = {
    {"Area", Kind::Text, O | N},
    {"Bairro", Kind::Text, O | N},
    {"CEP", Kind::Text, O | N},
    {"CPFCNPJ", Kind::Text, O | N},
    {"Cidade", Kind::Text, O | N},
    {"Cidades", Kind::Array, O | N, &ArrayOfanyType},
    {"ClassificacaoPessoaCor", Kind::Text, O | N},
    {"Codigo", Kind::Double, O},
    {"CodigoAtividade", Kind::Int, O},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"CodigoPais", Kind::Int, O},
    {"Complemento", Kind::Text, O | N},
    {"DataCadastro", Kind::Text, O | N},
    {"DescricaoAtividade", Kind::Text, O | N},
    {"DescricaoPais", Kind::Text, O | N},
    {"Emails", Kind::Text, O | N},
    {"EmailsContador", Kind::Text, O | N},
    {"EmailsContato", Kind::Text, O | N},
    {"EmailsTransportador", Kind::Text, O | N},
    {"Endereco", Kind::Text, O | N},
    {"Exportacao", Kind::Boolean, O},
    {"IM", Kind::Text, O | N},
    {"InscricaoSuframa", Kind::Text, O | N},
    {"Latitude", Kind::Double, O},
    {"Localidade", Kind::Int, O},
    {"Longitude", Kind::Double, O},
    {"Nome", Kind::Text, O | N},
    {"NomeFantasia", Kind::Text, O | N},
    {"Numero", Kind::Text, O | N},
    {"NumeroDocumentoExportacao", Kind::Text, O | N},
    {"PontoTransbordo", Kind::Boolean, O},
    {"RGIE", Kind::Text, O | N},
    {"Raio", Kind::Int, O},
    {"RazaoSocial", Kind::Text, O | N},
    {"SalvarEndereco", Kind::Boolean, O},
    {"SiglaPais", Kind::Text, O | N},
    {"StatusEmails", Kind::Boolean, O},
    {"StatusEmailsContador", Kind::Boolean, O},
    {"StatusEmailsContato", Kind::Boolean, O},
    {"StatusEmailsTransportador", Kind::Boolean, O},
    {"Subareas", Kind::Array, O | N, &ArrayOfSubareaCliente},
    {"Telefone1", Kind::Text, O | N},
    {"Telefone2", Kind::Text, O | N},
    {"Tipo", Kind::Text, O | N},
    {"TipoArea", Kind::Enumeration, O, &TipoArea},
    {"UF", Kind::Text, O | N},
};
const soap::MemberInfo Filial3_members[] = {
    {"CNPJ", Kind::Text, O | N},
    {"Codigo", Kind::Int, O},
    {"NomeFantasia", Kind::Text, O | N},
    {"RazaoSocial", Kind::Text, O | N},
};
const soap::MemberInfo SubareaCliente2_members[] = {
    {"Area", Kind::Text, O | N},
    {"Codigo", Kind::Int, O},
    {"CodigoCliente", Kind::Double, O},
    {"Descricao", Kind::Text, O | N},
    {"TipoSubarea", Kind::Enumeration, O, &TipoTipoSubareaCliente},
};
const soap::MemberInfo Agrupador2_members[] = {
    {"CodigoAgrupador", Kind::Text, O | N},
    {"DataPrevisaoInicioViagem", Kind::Text, O | N},
    {"Pedidos", Kind::Array, O | N, &ArrayOfPedidoAgrupamento},
    {"Roteirizacao", Kind::Array, O | N, &ArrayOfRoteirizacao},
    {"TipoViagem", Kind::Text, O | N},
    {"Transportadora", Kind::Object, O | N, &Empresa3},
    {"Veiculo", Kind::Object, O | N, &Veiculo4},
};
const soap::MemberInfo Carga3_members[] = {
    {"NumeroCarga", Kind::Text, O | N},
    {"Pedidos", Kind::Array, O | N, &ArrayOfPedido3},
    {"Protocolo", Kind::Int, O},
    {"Situacao", Kind::Text, O | N},
};
const soap::MemberInfo CargaCancelamento3_members[] = {
    {"DataCancelamento", Kind::DateTime, O | N},
    {"MotivoCancelamento", Kind::Text, O | N},
    {"PossuiDocumentoCancelado", Kind::Boolean, O},
    {"ProtocoloCancelamento", Kind::Int, O},
    {"ProtocoloCarga", Kind::Int, O},
};
const soap::MemberInfo Documento2_members[] = {
    {"ChaveCTe", Kind::Text, O | N},
    {"CodigoMensagem", Kind::Text, O | N},
    {"Mensagem", Kind::Text, O | N},
    {"Status", Kind::Text, O | N},
};
const soap::MemberInfo EnvioCancelamentoAverbacaoCTe2_members[] = {
    {"ChaveCTe", Kind::Text, O | N},
    {"CodigoIntegracao", Kind::Int, O},
    {"CodigoRetorno", Kind::Text, O | N},
    {"DataRetorno", Kind::DateTime, O | N},
    {"MensagemRetorno", Kind::Text, O | N},
    {"Protocolo", Kind::Text, O | N},
    {"Status", Kind::Enumeration, O, &StatusAverbacaoCTe},
    {"Tipo", Kind::Enumeration, O, &TipoAverbacaoCTe},
};
const soap::MemberInfo EnvioCancelamentoCarga2_members[] = {
    {"AverbacaoCTes", Kind::Array, O | N, &ArrayOfEnvioCancelamentoAverbacaoCTe},
    {"CTes", Kind::Array, O | N, &ArrayOfEnvioCancelamentoCTe},
    {"CancelarDocumentosEmitidosNoEmbarcador", Kind::Boolean, O},
    {"DataCancelamento", Kind::DateTime, O | N},
    {"DuplicarCarga", Kind::Boolean, O},
    {"EnviouAverbacoesCTesParaCancelamento", Kind::Boolean, O},
    {"Justificativa", Kind::Object, O | N, &Justificativa2},
    {"JustificativaCancelamento", Kind::Object, O | N, &JustificativaCancelamento2},
    {"LiberarPedidosParaMontagemCarga", Kind::Boolean, O},
    {"MotivoCancelamento", Kind::Text, O | N},
    {"OperadorResponsavel", Kind::Text, O | N},
    {"ProtocoloCarga", Kind::Int, O},
    {"Situacao", Kind::Enumeration, O, &SituacaoCancelamentoCarga},
    {"SituacaoCargaNoCancelamento", Kind::Enumeration, O, &SituacaoCarga},
    {"Tipo", Kind::Enumeration, O, &TipoCancelamentoCarga},
    {"Usuario", Kind::Text, O | N},
};
const soap::MemberInfo EnvioCancelamentoCTe2_members[] = {
    {"Cancelado", Kind::Text, O | N},
    {"ChaveCTe", Kind::Text, O | N},
    {"DataAnulacao", Kind::DateTime, O | N},
    {"DataCancelamento", Kind::DateTime, O | N},
    {"DataRetornoSefaz", Kind::DateTime, O | N},
    {"MensagemRetornoSefaz", Kind::Text, O | N},
    {"ObservacaoCancelamento", Kind::Text, O | N},
    {"ProtocoloCancelamentoInutilizacao", Kind::Text, O | N},
    {"Status", Kind::Text, O | N},
};
const soap::MemberInfo Fronteira2_members[] = {
    {"CodigoFronteiraEmbarcador", Kind::Text, O | N},
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"FronteiraOutroLado", Kind::Object, O | N, &Fronteira2},
    {"Localidade", Kind::Object, O | N, &Localidade2},
};
const soap::MemberInfo JustificativaCancelamento2_members[] = {
    {"Codigo", Kind::Int, O},
    {"CodigoIntegradao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const soap::MemberInfo Pedido6_members[] = {
    {"CTe", Kind::Array, O | N, &ArrayOfDocumento},
    {"NFSe", Kind::Array, O | N, &ArrayOfDocumento},
    {"NumeroPedidoEmbarcador", Kind::Text, O | N},
    {"Protocolo", Kind::Int, O},
};
const soap::MemberInfo PedidoAgrupamento2_members[] = {
    {"DataCarregamento", Kind::Text, O | N},
    {"DataPrevisaoEntrega", Kind::Text, O | N},
    {"Expedidor", Kind::Object, O | N, &Pessoa2},
    {"IDIntegracao", Kind::Int, O},
    {"NotasFiscal", Kind::Array, O | N, &ArrayOfNotaFiscal2},
    {"NumeroCarga", Kind::Text, O | N},
    {"NumeroPedido", Kind::Text, O | N},
    {"PedidoDeEncaixe", Kind::Boolean, O},
    {"Recebedor", Kind::Object, O | N, &Pessoa2},
    {"Reentrega", Kind::Boolean, O},
};
const soap::MemberInfo Roteirizacao2_members[] = {
    {"DataInicioDescarregamento", Kind::Text, O | N},
    {"DataPrevisaoChegada", Kind::Text, O | N},
    {"Destinatario", Kind::Object, O | N, &Pessoa2},
    {"IdEntrega", Kind::Text, O | N},
    {"JanelaDeRecebimento", Kind::Text, O | N},
    {"Sequencia", Kind::Int, O},
    {"TempoDescarregamentoMinutos", Kind::Int, O},
};
const soap::MemberInfo Justificativa2_members[] = {
    {"Codigo", Kind::Int, O},
    {"CodigoIntegradao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
};
const soap::MemberInfo PerfilAcesso2_members[] = {
    {"CodigoIntegracao", Kind::Text, O | N},
    {"Descricao", Kind::Text, O | N},
    {"HorarioFinalAcesso", Kind::Text, O | N},
    {"HorarioInicioAcesso", Kind::Text, O | N},
    {"Protocolo", Kind::Int, O},
    {"Situacao", Kind::Text, O | N},
};
} // namespace

const soap::TypeInfo CargaIntegracao2{.kind = TypeKind::Class, .name = "CargaIntegracao2", .members = CargaIntegracao2_members};
const soap::TypeInfo CargaIntegracao{.kind = TypeKind::Class, .name = "CargaIntegracao", .parent = &CargaIntegracao2};
const soap::TypeInfo DadosTransporteMaritimo2{.kind = TypeKind::Class, .name = "DadosTransporteMaritimo2", .members = DadosTransporteMaritimo2_members};
const soap::TypeInfo DadosTransporteMaritimo{.kind = TypeKind::Class, .name = "DadosTransporteMaritimo", .parent = &DadosTransporteMaritimo2};
const soap::TypeInfo Despachante2{.kind = TypeKind::Class, .name = "Despachante2", .members = Despachante2_members};
const soap::TypeInfo Despachante{.kind = TypeKind::Class, .name = "Despachante", .parent = &Despachante2};
const soap::TypeInfo Especie2{.kind = TypeKind::Class, .name = "Especie2", .members = Especie2_members};
const soap::TypeInfo Especie{.kind = TypeKind::Class, .name = "Especie", .parent = &Especie2};
const soap::TypeInfo InLand2{.kind = TypeKind::Class, .name = "InLand2", .members = InLand2_members};
const soap::TypeInfo InLand{.kind = TypeKind::Class, .name = "InLand", .parent = &InLand2};
const soap::TypeInfo NavioViagem2{.kind = TypeKind::Class, .name = "NavioViagem2", .members = NavioViagem2_members};
const soap::TypeInfo NavioViagem{.kind = TypeKind::Class, .name = "NavioViagem", .parent = &NavioViagem2};
const soap::TypeInfo PortoViagem2{.kind = TypeKind::Class, .name = "PortoViagem2", .members = PortoViagem2_members};
const soap::TypeInfo PortoViagem{.kind = TypeKind::Class, .name = "PortoViagem", .parent = &PortoViagem2};
const soap::TypeInfo ViaTransporte2{.kind = TypeKind::Class, .name = "ViaTransporte2", .members = ViaTransporte2_members};
const soap::TypeInfo ViaTransporte{.kind = TypeKind::Class, .name = "ViaTransporte", .parent = &ViaTransporte2};
const soap::TypeInfo AjusteDatasPedido2{.kind = TypeKind::Class, .name = "AjusteDatasPedido2", .members = AjusteDatasPedido2_members};
const soap::TypeInfo AjusteDatasPedido{.kind = TypeKind::Class, .name = "AjusteDatasPedido", .parent = &AjusteDatasPedido2};
const soap::TypeInfo Carga4{.kind = TypeKind::Class, .name = "Carga4", .members = Carga4_members};
const soap::TypeInfo Carga2{.kind = TypeKind::Class, .name = "Carga2", .parent = &Carga4};
const soap::TypeInfo CargaAgrupadaAguardandoIntegracao2{.kind = TypeKind::Class, .name = "CargaAgrupadaAguardandoIntegracao2", .members = CargaAgrupadaAguardandoIntegracao2_members};
const soap::TypeInfo CargaAgrupadaAguardandoIntegracao{.kind = TypeKind::Class, .name = "CargaAgrupadaAguardandoIntegracao", .parent = &CargaAgrupadaAguardandoIntegracao2};
const soap::TypeInfo CargaDocumentos2{.kind = TypeKind::Class, .name = "CargaDocumentos2", .members = CargaDocumentos2_members};
const soap::TypeInfo CargaDocumentos{.kind = TypeKind::Class, .name = "CargaDocumentos", .parent = &CargaDocumentos2};
const soap::TypeInfo CargaFilhaAguardandoIntegracao2{.kind = TypeKind::Class, .name = "CargaFilhaAguardandoIntegracao2", .members = CargaFilhaAguardandoIntegracao2_members};
const soap::TypeInfo CargaFilhaAguardandoIntegracao{.kind = TypeKind::Class, .name = "CargaFilhaAguardandoIntegracao", .parent = &CargaFilhaAguardandoIntegracao2};
const soap::TypeInfo CargaIntegracaoCompleta2{.kind = TypeKind::Class, .name = "CargaIntegracaoCompleta2", .members = CargaIntegracaoCompleta2_members};
const soap::TypeInfo CargaIntegracaoCompleta{.kind = TypeKind::Class, .name = "CargaIntegracaoCompleta", .parent = &CargaIntegracaoCompleta2};
const soap::TypeInfo CargaSituacao2{.kind = TypeKind::Class, .name = "CargaSituacao2", .members = CargaSituacao2_members};
const soap::TypeInfo CargaSituacao{.kind = TypeKind::Class, .name = "CargaSituacao", .parent = &CargaSituacao2};
const soap::TypeInfo CodigosIntegracao2{.kind = TypeKind::Class, .name = "CodigosIntegracao2", .members = CodigosIntegracao2_members};
const soap::TypeInfo CodigosIntegracao{.kind = TypeKind::Class, .name = "CodigosIntegracao", .parent = &CodigosIntegracao2};
const soap::TypeInfo DadosTransporte2{.kind = TypeKind::Class, .name = "DadosTransporte2", .members = DadosTransporte2_members};
const soap::TypeInfo DadosTransporte{.kind = TypeKind::Class, .name = "DadosTransporte", .parent = &DadosTransporte2};
soap::TypeInfo NotaFiscal4{.kind = TypeKind::Class, .name = "NotaFiscal4"}; // members: its shared wire type's
const soap::TypeInfo NotaFiscal{.kind = TypeKind::Class, .name = "NotaFiscal", .parent = &NotaFiscal4};
soap::TypeInfo Pedido7{.kind = TypeKind::Class, .name = "Pedido7"}; // members: its shared wire type's
const soap::TypeInfo Pedido3{.kind = TypeKind::Class, .name = "Pedido3", .parent = &Pedido7};
soap::TypeInfo Protocolos4{.kind = TypeKind::Class, .name = "Protocolos4"}; // members: its shared wire type's
const soap::TypeInfo Protocolos2{.kind = TypeKind::Class, .name = "Protocolos2", .parent = &Protocolos4};
const soap::TypeInfo Booking2{.kind = TypeKind::Class, .name = "Booking2", .members = Booking2_members};
const soap::TypeInfo Booking{.kind = TypeKind::Class, .name = "Booking", .parent = &Booking2};
const soap::TypeInfo BookingContainer2{.kind = TypeKind::Class, .name = "BookingContainer2", .members = BookingContainer2_members};
const soap::TypeInfo BookingContainer{.kind = TypeKind::Class, .name = "BookingContainer", .parent = &BookingContainer2};
const soap::TypeInfo BookingContainerDetails2{.kind = TypeKind::Class, .name = "BookingContainerDetails2", .members = BookingContainerDetails2_members};
const soap::TypeInfo BookingContainerDetails{.kind = TypeKind::Class, .name = "BookingContainerDetails", .parent = &BookingContainerDetails2};
const soap::TypeInfo BookingPortage2{.kind = TypeKind::Class, .name = "BookingPortage2", .members = BookingPortage2_members};
const soap::TypeInfo BookingPortage{.kind = TypeKind::Class, .name = "BookingPortage", .parent = &BookingPortage2};
const soap::TypeInfo BookingPortageCargoDetails2{.kind = TypeKind::Class, .name = "BookingPortageCargoDetails2", .members = BookingPortageCargoDetails2_members};
const soap::TypeInfo BookingPortageCargoDetails{.kind = TypeKind::Class, .name = "BookingPortageCargoDetails", .parent = &BookingPortageCargoDetails2};
const soap::TypeInfo BookingPortageFreight2{.kind = TypeKind::Class, .name = "BookingPortageFreight2", .members = BookingPortageFreight2_members};
const soap::TypeInfo BookingPortageFreight{.kind = TypeKind::Class, .name = "BookingPortageFreight", .parent = &BookingPortageFreight2};
const soap::TypeInfo BookingPortageRoutingInformation2{.kind = TypeKind::Class, .name = "BookingPortageRoutingInformation2", .members = BookingPortageRoutingInformation2_members};
const soap::TypeInfo BookingPortageRoutingInformation{.kind = TypeKind::Class, .name = "BookingPortageRoutingInformation", .parent = &BookingPortageRoutingInformation2};
const soap::TypeInfo BookingStatus2{.kind = TypeKind::Class, .name = "BookingStatus2", .members = BookingStatus2_members};
const soap::TypeInfo BookingStatus{.kind = TypeKind::Class, .name = "BookingStatus", .parent = &BookingStatus2};
const soap::TypeInfo BookingStatusAir2{.kind = TypeKind::Class, .name = "BookingStatusAir2", .members = BookingStatusAir2_members};
const soap::TypeInfo BookingStatusAir{.kind = TypeKind::Class, .name = "BookingStatusAir", .parent = &BookingStatusAir2};
const soap::TypeInfo BookingStatusMaritme2{.kind = TypeKind::Class, .name = "BookingStatusMaritme2", .members = BookingStatusMaritme2_members};
const soap::TypeInfo BookingStatusMaritme{.kind = TypeKind::Class, .name = "BookingStatusMaritme", .parent = &BookingStatusMaritme2};
const soap::TypeInfo CargaAtualizacaoRolagem2{.kind = TypeKind::Class, .name = "CargaAtualizacaoRolagem2", .members = CargaAtualizacaoRolagem2_members};
const soap::TypeInfo CargaAtualizacaoRolagem{.kind = TypeKind::Class, .name = "CargaAtualizacaoRolagem", .parent = &CargaAtualizacaoRolagem2};
const soap::TypeInfo CargaCancelamento4{.kind = TypeKind::Class, .name = "CargaCancelamento4", .members = CargaCancelamento4_members};
const soap::TypeInfo CargaCancelamento2{.kind = TypeKind::Class, .name = "CargaCancelamento2", .parent = &CargaCancelamento4};
const soap::TypeInfo CargaPreCalculoFrete2{.kind = TypeKind::Class, .name = "CargaPreCalculoFrete2", .members = CargaPreCalculoFrete2_members};
const soap::TypeInfo CargaPreCalculoFrete{.kind = TypeKind::Class, .name = "CargaPreCalculoFrete", .parent = &CargaPreCalculoFrete2};
const soap::TypeInfo CargaPreCalculoFreteDadosPedido2{.kind = TypeKind::Class, .name = "CargaPreCalculoFreteDadosPedido2", .members = CargaPreCalculoFreteDadosPedido2_members};
const soap::TypeInfo CargaPreCalculoFreteDadosPedido{.kind = TypeKind::Class, .name = "CargaPreCalculoFreteDadosPedido", .parent = &CargaPreCalculoFreteDadosPedido2};
const soap::TypeInfo CargaRotaFrete2{.kind = TypeKind::Class, .name = "CargaRotaFrete2", .members = CargaRotaFrete2_members};
const soap::TypeInfo CargaRotaFrete{.kind = TypeKind::Class, .name = "CargaRotaFrete", .parent = &CargaRotaFrete2};
const soap::TypeInfo EmbarqueContainer2{.kind = TypeKind::Class, .name = "EmbarqueContainer2", .members = EmbarqueContainer2_members};
const soap::TypeInfo EmbarqueContainer{.kind = TypeKind::Class, .name = "EmbarqueContainer", .parent = &EmbarqueContainer2};
const soap::TypeInfo PostagemCorreios2{.kind = TypeKind::Class, .name = "PostagemCorreios2", .members = PostagemCorreios2_members};
const soap::TypeInfo PostagemCorreios{.kind = TypeKind::Class, .name = "PostagemCorreios", .parent = &PostagemCorreios2};
const soap::TypeInfo PracaValePedagio2{.kind = TypeKind::Class, .name = "PracaValePedagio2", .members = PracaValePedagio2_members};
const soap::TypeInfo PracaValePedagio{.kind = TypeKind::Class, .name = "PracaValePedagio", .parent = &PracaValePedagio2};
const soap::TypeInfo RetornoBooking2{.kind = TypeKind::Class, .name = "RetornoBooking2", .members = RetornoBooking2_members};
const soap::TypeInfo RetornoBooking{.kind = TypeKind::Class, .name = "RetornoBooking", .parent = &RetornoBooking2};
const soap::TypeInfo ValePedagio2{.kind = TypeKind::Class, .name = "ValePedagio2", .members = ValePedagio2_members};
const soap::TypeInfo ValePedagio{.kind = TypeKind::Class, .name = "ValePedagio", .parent = &ValePedagio2};
soap::TypeInfo CTe3{.kind = TypeKind::Class, .name = "CTe3"}; // members: its shared wire type's
const soap::TypeInfo CTe2{.kind = TypeKind::Class, .name = "CTe2", .parent = &CTe3};
soap::TypeInfo CTeAnulacao2{.kind = TypeKind::Class, .name = "CTeAnulacao2"}; // members: its shared wire type's
const soap::TypeInfo CTeAnulacao{.kind = TypeKind::Class, .name = "CTeAnulacao", .parent = &CTeAnulacao2};
soap::TypeInfo CTeComplementar2{.kind = TypeKind::Class, .name = "CTeComplementar2"}; // members: its shared wire type's
const soap::TypeInfo CTeComplementar{.kind = TypeKind::Class, .name = "CTeComplementar", .parent = &CTeComplementar2};
soap::TypeInfo CTeSubstituicao2{.kind = TypeKind::Class, .name = "CTeSubstituicao2"}; // members: its shared wire type's
const soap::TypeInfo CTeSubstituicao{.kind = TypeKind::Class, .name = "CTeSubstituicao", .parent = &CTeSubstituicao2};
soap::TypeInfo DocumentoAnterior2{.kind = TypeKind::Class, .name = "DocumentoAnterior2"}; // members: its shared wire type's
const soap::TypeInfo DocumentoAnterior{.kind = TypeKind::Class, .name = "DocumentoAnterior", .parent = &DocumentoAnterior2};
soap::TypeInfo DocumentoAnteriorPapel2{.kind = TypeKind::Class, .name = "DocumentoAnteriorPapel2"}; // members: its shared wire type's
const soap::TypeInfo DocumentoAnteriorPapel{.kind = TypeKind::Class, .name = "DocumentoAnteriorPapel", .parent = &DocumentoAnteriorPapel2};
soap::TypeInfo Duplicata2{.kind = TypeKind::Class, .name = "Duplicata2"}; // members: its shared wire type's
const soap::TypeInfo Duplicata{.kind = TypeKind::Class, .name = "Duplicata", .parent = &Duplicata2};
soap::TypeInfo InformacaoCarga2{.kind = TypeKind::Class, .name = "InformacaoCarga2"}; // members: its shared wire type's
const soap::TypeInfo InformacaoCarga{.kind = TypeKind::Class, .name = "InformacaoCarga", .parent = &InformacaoCarga2};
soap::TypeInfo NFe2{.kind = TypeKind::Class, .name = "NFe2"}; // members: its shared wire type's
const soap::TypeInfo NFe{.kind = TypeKind::Class, .name = "NFe", .parent = &NFe2};
soap::TypeInfo NotaFiscal6{.kind = TypeKind::Class, .name = "NotaFiscal6"}; // members: its shared wire type's
const soap::TypeInfo NotaFiscal3{.kind = TypeKind::Class, .name = "NotaFiscal3", .parent = &NotaFiscal6};
soap::TypeInfo Observacao3{.kind = TypeKind::Class, .name = "Observacao3"}; // members: its shared wire type's
const soap::TypeInfo Observacao2{.kind = TypeKind::Class, .name = "Observacao2", .parent = &Observacao3};
soap::TypeInfo OutroDocumento2{.kind = TypeKind::Class, .name = "OutroDocumento2"}; // members: its shared wire type's
const soap::TypeInfo OutroDocumento{.kind = TypeKind::Class, .name = "OutroDocumento", .parent = &OutroDocumento2};
soap::TypeInfo ProdutoPerigoso2{.kind = TypeKind::Class, .name = "ProdutoPerigoso2"}; // members: its shared wire type's
const soap::TypeInfo ProdutoPerigoso{.kind = TypeKind::Class, .name = "ProdutoPerigoso", .parent = &ProdutoPerigoso2};
soap::TypeInfo QuantidadeCarga2{.kind = TypeKind::Class, .name = "QuantidadeCarga2"}; // members: its shared wire type's
const soap::TypeInfo QuantidadeCarga{.kind = TypeKind::Class, .name = "QuantidadeCarga", .parent = &QuantidadeCarga2};
soap::TypeInfo Seguro2{.kind = TypeKind::Class, .name = "Seguro2"}; // members: its shared wire type's
const soap::TypeInfo Seguro{.kind = TypeKind::Class, .name = "Seguro", .parent = &Seguro2};
soap::TypeInfo UnidadeMedida3{.kind = TypeKind::Class, .name = "UnidadeMedida3"}; // members: its shared wire type's
const soap::TypeInfo UnidadeMedida{.kind = TypeKind::Class, .name = "UnidadeMedida", .parent = &UnidadeMedida3};
soap::TypeInfo InformacaoModal2{.kind = TypeKind::Class, .name = "InformacaoModal2"}; // members: its shared wire type's
const soap::TypeInfo InformacaoModal{.kind = TypeKind::Class, .name = "InformacaoModal", .parent = &InformacaoModal2};
soap::TypeInfo ModalAereo2{.kind = TypeKind::Class, .name = "ModalAereo2"}; // members: its shared wire type's
const soap::TypeInfo ModalAereo{.kind = TypeKind::Class, .name = "ModalAereo", .parent = &ModalAereo2};
soap::TypeInfo ModalAereoManuseio2{.kind = TypeKind::Class, .name = "ModalAereoManuseio2"}; // members: its shared wire type's
const soap::TypeInfo ModalAereoManuseio{.kind = TypeKind::Class, .name = "ModalAereoManuseio", .parent = &ModalAereoManuseio2};
soap::TypeInfo ModalAquaviario2{.kind = TypeKind::Class, .name = "ModalAquaviario2"}; // members: its shared wire type's
const soap::TypeInfo ModalAquaviario{.kind = TypeKind::Class, .name = "ModalAquaviario", .parent = &ModalAquaviario2};
soap::TypeInfo ModalAquaviarioBalsa2{.kind = TypeKind::Class, .name = "ModalAquaviarioBalsa2"}; // members: its shared wire type's
const soap::TypeInfo ModalAquaviarioBalsa{.kind = TypeKind::Class, .name = "ModalAquaviarioBalsa", .parent = &ModalAquaviarioBalsa2};
soap::TypeInfo ModalAquaviarioContainer2{.kind = TypeKind::Class, .name = "ModalAquaviarioContainer2"}; // members: its shared wire type's
const soap::TypeInfo ModalAquaviarioContainer{.kind = TypeKind::Class, .name = "ModalAquaviarioContainer", .parent = &ModalAquaviarioContainer2};
soap::TypeInfo ModalAquaviarioContainerDocumento2{.kind = TypeKind::Class, .name = "ModalAquaviarioContainerDocumento2"}; // members: its shared wire type's
const soap::TypeInfo ModalAquaviarioContainerDocumento{.kind = TypeKind::Class, .name = "ModalAquaviarioContainerDocumento", .parent = &ModalAquaviarioContainerDocumento2};
soap::TypeInfo ModalDutoviario2{.kind = TypeKind::Class, .name = "ModalDutoviario2"}; // members: its shared wire type's
const soap::TypeInfo ModalDutoviario{.kind = TypeKind::Class, .name = "ModalDutoviario", .parent = &ModalDutoviario2};
soap::TypeInfo ModalFerroviario2{.kind = TypeKind::Class, .name = "ModalFerroviario2"}; // members: its shared wire type's
const soap::TypeInfo ModalFerroviario{.kind = TypeKind::Class, .name = "ModalFerroviario", .parent = &ModalFerroviario2};
soap::TypeInfo ModalFerroviarioFerrovia2{.kind = TypeKind::Class, .name = "ModalFerroviarioFerrovia2"}; // members: its shared wire type's
const soap::TypeInfo ModalFerroviarioFerrovia{.kind = TypeKind::Class, .name = "ModalFerroviarioFerrovia", .parent = &ModalFerroviarioFerrovia2};
soap::TypeInfo ModalMultimodal2{.kind = TypeKind::Class, .name = "ModalMultimodal2"}; // members: its shared wire type's
const soap::TypeInfo ModalMultimodal{.kind = TypeKind::Class, .name = "ModalMultimodal", .parent = &ModalMultimodal2};
soap::TypeInfo ModalMultimodalContainer2{.kind = TypeKind::Class, .name = "ModalMultimodalContainer2"}; // members: its shared wire type's
const soap::TypeInfo ModalMultimodalContainer{.kind = TypeKind::Class, .name = "ModalMultimodalContainer", .parent = &ModalMultimodalContainer2};
soap::TypeInfo ModalMultimodalContainerDocumento2{.kind = TypeKind::Class, .name = "ModalMultimodalContainerDocumento2"}; // members: its shared wire type's
const soap::TypeInfo ModalMultimodalContainerDocumento{.kind = TypeKind::Class, .name = "ModalMultimodalContainerDocumento", .parent = &ModalMultimodalContainerDocumento2};
soap::TypeInfo ModalRodoviario2{.kind = TypeKind::Class, .name = "ModalRodoviario2"}; // members: its shared wire type's
const soap::TypeInfo ModalRodoviario{.kind = TypeKind::Class, .name = "ModalRodoviario", .parent = &ModalRodoviario2};
soap::TypeInfo Canhoto2{.kind = TypeKind::Class, .name = "Canhoto2"}; // members: its shared wire type's
const soap::TypeInfo Canhoto{.kind = TypeKind::Class, .name = "Canhoto", .parent = &Canhoto2};
const soap::TypeInfo Documentacao2{.kind = TypeKind::Class, .name = "Documentacao2", .members = Documentacao2_members};
const soap::TypeInfo Documentacao{.kind = TypeKind::Class, .name = "Documentacao", .parent = &Documentacao2};
soap::TypeInfo NotaFiscal5{.kind = TypeKind::Class, .name = "NotaFiscal5"}; // members: its shared wire type's
const soap::TypeInfo NotaFiscal2{.kind = TypeKind::Class, .name = "NotaFiscal2", .parent = &NotaFiscal5};
soap::TypeInfo NotaFiscalContabilizacao2{.kind = TypeKind::Class, .name = "NotaFiscalContabilizacao2"}; // members: its shared wire type's
const soap::TypeInfo NotaFiscalContabilizacao{.kind = TypeKind::Class, .name = "NotaFiscalContabilizacao", .parent = &NotaFiscalContabilizacao2};
const soap::TypeInfo Protocolos3{.kind = TypeKind::Class, .name = "Protocolos3", .members = Protocolos3_members};
const soap::TypeInfo Protocolos{.kind = TypeKind::Class, .name = "Protocolos", .parent = &Protocolos3};
soap::TypeInfo Volume2{.kind = TypeKind::Class, .name = "Volume2"}; // members: its shared wire type's
const soap::TypeInfo Volume{.kind = TypeKind::Class, .name = "Volume", .parent = &Volume2};
const soap::TypeInfo AgrupamentoCarga2{.kind = TypeKind::Class, .name = "AgrupamentoCarga2", .members = AgrupamentoCarga2_members};
const soap::TypeInfo AgrupamentoCarga{.kind = TypeKind::Class, .name = "AgrupamentoCarga", .parent = &AgrupamentoCarga2};
soap::TypeInfo Anexo2{.kind = TypeKind::Class, .name = "Anexo2"}; // members: its shared wire type's
const soap::TypeInfo Anexo{.kind = TypeKind::Class, .name = "Anexo", .parent = &Anexo2};
soap::TypeInfo Averbacao2{.kind = TypeKind::Class, .name = "Averbacao2"}; // members: its shared wire type's
const soap::TypeInfo Averbacao{.kind = TypeKind::Class, .name = "Averbacao", .parent = &Averbacao2};
soap::TypeInfo CargaPedidoProduto2{.kind = TypeKind::Class, .name = "CargaPedidoProduto2"}; // members: its shared wire type's
const soap::TypeInfo CargaPedidoProduto{.kind = TypeKind::Class, .name = "CargaPedidoProduto", .parent = &CargaPedidoProduto2};
soap::TypeInfo CentroCusto2{.kind = TypeKind::Class, .name = "CentroCusto2"}; // members: its shared wire type's
const soap::TypeInfo CentroCusto{.kind = TypeKind::Class, .name = "CentroCusto", .parent = &CentroCusto2};
soap::TypeInfo DivisaoCapacidadeModeloVeicular2{.kind = TypeKind::Class, .name = "DivisaoCapacidadeModeloVeicular2"}; // members: its shared wire type's
const soap::TypeInfo DivisaoCapacidadeModeloVeicular{.kind = TypeKind::Class, .name = "DivisaoCapacidadeModeloVeicular", .parent = &DivisaoCapacidadeModeloVeicular2};
const soap::TypeInfo Doca2{.kind = TypeKind::Class, .name = "Doca2", .members = Doca2_members};
const soap::TypeInfo Doca{.kind = TypeKind::Class, .name = "Doca", .parent = &Doca2};
const soap::TypeInfo EDINotfis2{.kind = TypeKind::Class, .name = "EDINotfis2", .members = EDINotfis2_members};
const soap::TypeInfo EDINotfis{.kind = TypeKind::Class, .name = "EDINotfis", .parent = &EDINotfis2};
const soap::TypeInfo EmpresaResponsavel2{.kind = TypeKind::Class, .name = "EmpresaResponsavel2", .members = EmpresaResponsavel2_members};
const soap::TypeInfo EmpresaResponsavel{.kind = TypeKind::Class, .name = "EmpresaResponsavel", .parent = &EmpresaResponsavel2};
const soap::TypeInfo FaixaTemperatura2{.kind = TypeKind::Class, .name = "FaixaTemperatura2", .members = FaixaTemperatura2_members};
const soap::TypeInfo FaixaTemperatura{.kind = TypeKind::Class, .name = "FaixaTemperatura", .parent = &FaixaTemperatura2};
const soap::TypeInfo FreteNegociado2{.kind = TypeKind::Class, .name = "FreteNegociado2", .members = FreteNegociado2_members};
const soap::TypeInfo FreteNegociado{.kind = TypeKind::Class, .name = "FreteNegociado", .parent = &FreteNegociado2};
const soap::TypeInfo FreteNegociadoAprovador2{.kind = TypeKind::Class, .name = "FreteNegociadoAprovador2", .members = FreteNegociadoAprovador2_members};
const soap::TypeInfo FreteNegociadoAprovador{.kind = TypeKind::Class, .name = "FreteNegociadoAprovador", .parent = &FreteNegociadoAprovador2};
const soap::TypeInfo Funcionario2{.kind = TypeKind::Class, .name = "Funcionario2", .members = Funcionario2_members};
const soap::TypeInfo Funcionario{.kind = TypeKind::Class, .name = "Funcionario", .parent = &Funcionario2};
soap::TypeInfo ModeloVeicular2{.kind = TypeKind::Class, .name = "ModeloVeicular2"}; // members: its shared wire type's
const soap::TypeInfo ModeloVeicular{.kind = TypeKind::Class, .name = "ModeloVeicular", .parent = &ModeloVeicular2};
soap::TypeInfo MotoristaContato2{.kind = TypeKind::Class, .name = "MotoristaContato2"}; // members: its shared wire type's
const soap::TypeInfo MotoristaContato{.kind = TypeKind::Class, .name = "MotoristaContato", .parent = &MotoristaContato2};
soap::TypeInfo PropostaComercial2{.kind = TypeKind::Class, .name = "PropostaComercial2"}; // members: its shared wire type's
const soap::TypeInfo PropostaComercial{.kind = TypeKind::Class, .name = "PropostaComercial", .parent = &PropostaComercial2};
soap::TypeInfo TipoCargaEmbarcador2{.kind = TypeKind::Class, .name = "TipoCargaEmbarcador2"}; // members: its shared wire type's
const soap::TypeInfo TipoCargaEmbarcador{.kind = TypeKind::Class, .name = "TipoCargaEmbarcador", .parent = &TipoCargaEmbarcador2};
const soap::TypeInfo TipoDetalhe2{.kind = TypeKind::Class, .name = "TipoDetalhe2", .members = TipoDetalhe2_members};
const soap::TypeInfo TipoDetalhe{.kind = TypeKind::Class, .name = "TipoDetalhe", .parent = &TipoDetalhe2};
soap::TypeInfo TipoOperacao2{.kind = TypeKind::Class, .name = "TipoOperacao2"}; // members: its shared wire type's
const soap::TypeInfo TipoOperacao{.kind = TypeKind::Class, .name = "TipoOperacao", .parent = &TipoOperacao2};
soap::TypeInfo UnidadeDeMedida2{.kind = TypeKind::Class, .name = "UnidadeDeMedida2"}; // members: its shared wire type's
const soap::TypeInfo UnidadeDeMedida{.kind = TypeKind::Class, .name = "UnidadeDeMedida", .parent = &UnidadeDeMedida2};
const soap::TypeInfo AtualizacaoStatusEtapa2{.kind = TypeKind::Class, .name = "AtualizacaoStatusEtapa2", .members = AtualizacaoStatusEtapa2_members};
const soap::TypeInfo AtualizacaoStatusEtapa{.kind = TypeKind::Class, .name = "AtualizacaoStatusEtapa", .parent = &AtualizacaoStatusEtapa2};
const soap::TypeInfo BlocoCarregamento3{.kind = TypeKind::Class, .name = "BlocoCarregamento3", .members = BlocoCarregamento3_members};
const soap::TypeInfo BlocoCarregamento{.kind = TypeKind::Class, .name = "BlocoCarregamento", .parent = &BlocoCarregamento3};
const soap::TypeInfo BlocoCarregamento4{.kind = TypeKind::Class, .name = "BlocoCarregamento4", .members = BlocoCarregamento4_members};
const soap::TypeInfo BlocoCarregamento2{.kind = TypeKind::Class, .name = "BlocoCarregamento2", .parent = &BlocoCarregamento4};
const soap::TypeInfo BlocosPedidosCarregamento2{.kind = TypeKind::Class, .name = "BlocosPedidosCarregamento2", .members = BlocosPedidosCarregamento2_members};
const soap::TypeInfo BlocosPedidosCarregamento{.kind = TypeKind::Class, .name = "BlocosPedidosCarregamento", .parent = &BlocosPedidosCarregamento2};
const soap::TypeInfo Carregamento3{.kind = TypeKind::Class, .name = "Carregamento3", .members = Carregamento3_members};
const soap::TypeInfo Carregamento2{.kind = TypeKind::Class, .name = "Carregamento2", .parent = &Carregamento3};
const soap::TypeInfo Carregamento4{.kind = TypeKind::Class, .name = "Carregamento4", .members = Carregamento4_members};
const soap::TypeInfo Carregamento{.kind = TypeKind::Class, .name = "Carregamento", .parent = &Carregamento4};
const soap::TypeInfo CarregamentoPreCarga2{.kind = TypeKind::Class, .name = "CarregamentoPreCarga2", .members = CarregamentoPreCarga2_members};
const soap::TypeInfo CarregamentoPreCarga{.kind = TypeKind::Class, .name = "CarregamentoPreCarga", .parent = &CarregamentoPreCarga2};
soap::TypeInfo Container2{.kind = TypeKind::Class, .name = "Container2"}; // members: its shared wire type's
const soap::TypeInfo Container{.kind = TypeKind::Class, .name = "Container", .parent = &Container2};
soap::TypeInfo Navio2{.kind = TypeKind::Class, .name = "Navio2"}; // members: its shared wire type's
const soap::TypeInfo Navio{.kind = TypeKind::Class, .name = "Navio", .parent = &Navio2};
const soap::TypeInfo Pedido8{.kind = TypeKind::Class, .name = "Pedido8", .members = Pedido8_members};
const soap::TypeInfo Pedido4{.kind = TypeKind::Class, .name = "Pedido4", .parent = &Pedido8};
soap::TypeInfo Porto2{.kind = TypeKind::Class, .name = "Porto2"}; // members: its shared wire type's
const soap::TypeInfo Porto{.kind = TypeKind::Class, .name = "Porto", .parent = &Porto2};
const soap::TypeInfo Produto4{.kind = TypeKind::Class, .name = "Produto4", .members = Produto4_members};
const soap::TypeInfo Produto2{.kind = TypeKind::Class, .name = "Produto2", .parent = &Produto4};
soap::TypeInfo Schedule2{.kind = TypeKind::Class, .name = "Schedule2"}; // members: its shared wire type's
const soap::TypeInfo Schedule{.kind = TypeKind::Class, .name = "Schedule", .parent = &Schedule2};
soap::TypeInfo TerminalPorto2{.kind = TypeKind::Class, .name = "TerminalPorto2"}; // members: its shared wire type's
const soap::TypeInfo TerminalPorto{.kind = TypeKind::Class, .name = "TerminalPorto", .parent = &TerminalPorto2};
soap::TypeInfo TipoContainer2{.kind = TypeKind::Class, .name = "TipoContainer2"}; // members: its shared wire type's
const soap::TypeInfo TipoContainer{.kind = TypeKind::Class, .name = "TipoContainer", .parent = &TipoContainer2};
soap::TypeInfo Transbordo2{.kind = TypeKind::Class, .name = "Transbordo2"}; // members: its shared wire type's
const soap::TypeInfo Transbordo{.kind = TypeKind::Class, .name = "Transbordo", .parent = &Transbordo2};
soap::TypeInfo Viagem2{.kind = TypeKind::Class, .name = "Viagem2"}; // members: its shared wire type's
const soap::TypeInfo Viagem{.kind = TypeKind::Class, .name = "Viagem", .parent = &Viagem2};
const soap::TypeInfo AlteracaoPedido2{.kind = TypeKind::Class, .name = "AlteracaoPedido2", .members = AlteracaoPedido2_members};
const soap::TypeInfo AlteracaoPedido{.kind = TypeKind::Class, .name = "AlteracaoPedido", .parent = &AlteracaoPedido2};
const soap::TypeInfo CanalEntrega2{.kind = TypeKind::Class, .name = "CanalEntrega2", .members = CanalEntrega2_members};
const soap::TypeInfo CanalEntrega{.kind = TypeKind::Class, .name = "CanalEntrega", .parent = &CanalEntrega2};
const soap::TypeInfo CanalVenda2{.kind = TypeKind::Class, .name = "CanalVenda2", .members = CanalVenda2_members};
const soap::TypeInfo CanalVenda{.kind = TypeKind::Class, .name = "CanalVenda", .parent = &CanalVenda2};
soap::TypeInfo Componente2{.kind = TypeKind::Class, .name = "Componente2"}; // members: its shared wire type's
const soap::TypeInfo Componente{.kind = TypeKind::Class, .name = "Componente", .parent = &Componente2};
soap::TypeInfo ComponenteAdicional2{.kind = TypeKind::Class, .name = "ComponenteAdicional2"}; // members: its shared wire type's
const soap::TypeInfo ComponenteAdicional{.kind = TypeKind::Class, .name = "ComponenteAdicional", .parent = &ComponenteAdicional2};
const soap::TypeInfo Deposito2{.kind = TypeKind::Class, .name = "Deposito2", .members = Deposito2_members};
const soap::TypeInfo Deposito{.kind = TypeKind::Class, .name = "Deposito", .parent = &Deposito2};
soap::TypeInfo EnderecoProduto2{.kind = TypeKind::Class, .name = "EnderecoProduto2"}; // members: its shared wire type's
const soap::TypeInfo EnderecoProduto{.kind = TypeKind::Class, .name = "EnderecoProduto", .parent = &EnderecoProduto2};
soap::TypeInfo Filiais2{.kind = TypeKind::Class, .name = "Filiais2"}; // members: its shared wire type's
const soap::TypeInfo Filiais{.kind = TypeKind::Class, .name = "Filiais", .parent = &Filiais2};
soap::TypeInfo FinalidadeProduto2{.kind = TypeKind::Class, .name = "FinalidadeProduto2"}; // members: its shared wire type's
const soap::TypeInfo FinalidadeProduto{.kind = TypeKind::Class, .name = "FinalidadeProduto", .parent = &FinalidadeProduto2};
const soap::TypeInfo FreteRota2{.kind = TypeKind::Class, .name = "FreteRota2", .members = FreteRota2_members};
const soap::TypeInfo FreteRota{.kind = TypeKind::Class, .name = "FreteRota", .parent = &FreteRota2};
soap::TypeInfo FreteValor2{.kind = TypeKind::Class, .name = "FreteValor2"}; // members: its shared wire type's
const soap::TypeInfo FreteValor{.kind = TypeKind::Class, .name = "FreteValor", .parent = &FreteValor2};
soap::TypeInfo LinhaSeparacao2{.kind = TypeKind::Class, .name = "LinhaSeparacao2"}; // members: its shared wire type's
const soap::TypeInfo LinhaSeparacao{.kind = TypeKind::Class, .name = "LinhaSeparacao", .parent = &LinhaSeparacao2};
soap::TypeInfo Lote2{.kind = TypeKind::Class, .name = "Lote2"}; // members: its shared wire type's
const soap::TypeInfo Lote{.kind = TypeKind::Class, .name = "Lote", .parent = &Lote2};
soap::TypeInfo MarcaProduto2{.kind = TypeKind::Class, .name = "MarcaProduto2"}; // members: its shared wire type's
const soap::TypeInfo MarcaProduto{.kind = TypeKind::Class, .name = "MarcaProduto", .parent = &MarcaProduto2};
soap::TypeInfo Organizacao2{.kind = TypeKind::Class, .name = "Organizacao2"}; // members: its shared wire type's
const soap::TypeInfo Organizacao{.kind = TypeKind::Class, .name = "Organizacao", .parent = &Organizacao2};
soap::TypeInfo Produto3{.kind = TypeKind::Class, .name = "Produto3"}; // members: its shared wire type's
const soap::TypeInfo Produto{.kind = TypeKind::Class, .name = "Produto", .parent = &Produto3};
soap::TypeInfo ProdutoDivisaoCapacidade2{.kind = TypeKind::Class, .name = "ProdutoDivisaoCapacidade2"}; // members: its shared wire type's
const soap::TypeInfo ProdutoDivisaoCapacidade{.kind = TypeKind::Class, .name = "ProdutoDivisaoCapacidade", .parent = &ProdutoDivisaoCapacidade2};
const soap::TypeInfo RateioFreteProduto2{.kind = TypeKind::Class, .name = "RateioFreteProduto2", .members = RateioFreteProduto2_members};
const soap::TypeInfo RateioFreteProduto{.kind = TypeKind::Class, .name = "RateioFreteProduto", .parent = &RateioFreteProduto2};
const soap::TypeInfo RateioFreteProdutoComponentes2{.kind = TypeKind::Class, .name = "RateioFreteProdutoComponentes2", .members = RateioFreteProdutoComponentes2_members};
const soap::TypeInfo RateioFreteProdutoComponentes{.kind = TypeKind::Class, .name = "RateioFreteProdutoComponentes", .parent = &RateioFreteProdutoComponentes2};
const soap::TypeInfo RetornoAlteracaoPedido2{.kind = TypeKind::Class, .name = "RetornoAlteracaoPedido2", .members = RetornoAlteracaoPedido2_members};
const soap::TypeInfo RetornoAlteracaoPedido{.kind = TypeKind::Class, .name = "RetornoAlteracaoPedido", .parent = &RetornoAlteracaoPedido2};
soap::TypeInfo TipoEmbalagem2{.kind = TypeKind::Class, .name = "TipoEmbalagem2"}; // members: its shared wire type's
const soap::TypeInfo TipoEmbalagem{.kind = TypeKind::Class, .name = "TipoEmbalagem", .parent = &TipoEmbalagem2};
const soap::TypeInfo PaginacaoOfCarregamentoYCIsJlsP2{.kind = TypeKind::Class, .name = "PaginacaoOfCarregamentoYCIsJlsP2", .members = PaginacaoOfCarregamentoYCIsJlsP2_members};
const soap::TypeInfo PaginacaoOfCarregamentoYCIsJlsP{.kind = TypeKind::Class, .name = "PaginacaoOfCarregamentoYCIsJlsP", .parent = &PaginacaoOfCarregamentoYCIsJlsP2};
soap::TypeInfo PaginacaoOfint2{.kind = TypeKind::Class, .name = "PaginacaoOfint2"}; // members: its shared wire type's
const soap::TypeInfo PaginacaoOfint{.kind = TypeKind::Class, .name = "PaginacaoOfint", .parent = &PaginacaoOfint2};
const soap::TypeInfo PaginacaoOfModeloVeicularYCIsJlsP2{.kind = TypeKind::Class, .name = "PaginacaoOfModeloVeicularYCIsJlsP2", .members = PaginacaoOfModeloVeicularYCIsJlsP2_members};
const soap::TypeInfo PaginacaoOfModeloVeicularYCIsJlsP{.kind = TypeKind::Class, .name = "PaginacaoOfModeloVeicularYCIsJlsP", .parent = &PaginacaoOfModeloVeicularYCIsJlsP2};
const soap::TypeInfo PaginacaoOfProtocolosoGuvdyq52{.kind = TypeKind::Class, .name = "PaginacaoOfProtocolosoGuvdyq52", .members = PaginacaoOfProtocolosoGuvdyq52_members};
const soap::TypeInfo PaginacaoOfProtocolosoGuvdyq5{.kind = TypeKind::Class, .name = "PaginacaoOfProtocolosoGuvdyq5", .parent = &PaginacaoOfProtocolosoGuvdyq52};
soap::TypeInfo PaginacaoOfProtocolosVQbIXuKl2{.kind = TypeKind::Class, .name = "PaginacaoOfProtocolosVQbIXuKl2"}; // members: its shared wire type's
const soap::TypeInfo PaginacaoOfProtocolosVQbIXuKl{.kind = TypeKind::Class, .name = "PaginacaoOfProtocolosVQbIXuKl", .parent = &PaginacaoOfProtocolosVQbIXuKl2};
const soap::TypeInfo PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2{.kind = TypeKind::Class, .name = "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2", .members = PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2_members};
const soap::TypeInfo PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H{.kind = TypeKind::Class, .name = "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", .parent = &PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2};
const soap::TypeInfo PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2{.kind = TypeKind::Class, .name = "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2", .members = PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2_members};
const soap::TypeInfo PaginacaoOfTipoCargaEmbarcadorYCIsJlsP{.kind = TypeKind::Class, .name = "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", .parent = &PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2};
const soap::TypeInfo PaginacaoOfTipoOperacaoYCIsJlsP2{.kind = TypeKind::Class, .name = "PaginacaoOfTipoOperacaoYCIsJlsP2", .members = PaginacaoOfTipoOperacaoYCIsJlsP2_members};
const soap::TypeInfo PaginacaoOfTipoOperacaoYCIsJlsP{.kind = TypeKind::Class, .name = "PaginacaoOfTipoOperacaoYCIsJlsP", .parent = &PaginacaoOfTipoOperacaoYCIsJlsP2};
const soap::TypeInfo PaginacaoOfValePedagioVQbIXuKl2{.kind = TypeKind::Class, .name = "PaginacaoOfValePedagioVQbIXuKl2", .members = PaginacaoOfValePedagioVQbIXuKl2_members};
const soap::TypeInfo PaginacaoOfValePedagioVQbIXuKl{.kind = TypeKind::Class, .name = "PaginacaoOfValePedagioVQbIXuKl", .parent = &PaginacaoOfValePedagioVQbIXuKl2};
const soap::TypeInfo RetornoOfAgrupamentoCargaYCIsJlsP2{.kind = TypeKind::Class, .name = "RetornoOfAgrupamentoCargaYCIsJlsP2", .members = RetornoOfAgrupamentoCargaYCIsJlsP2_members};
const soap::TypeInfo RetornoOfAgrupamentoCargaYCIsJlsP{.kind = TypeKind::Class, .name = "RetornoOfAgrupamentoCargaYCIsJlsP", .parent = &RetornoOfAgrupamentoCargaYCIsJlsP2};
const soap::TypeInfo RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2{.kind = TypeKind::Class, .name = "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2", .members = RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2_members};
const soap::TypeInfo RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl{.kind = TypeKind::Class, .name = "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", .parent = &RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2};
const soap::TypeInfo RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2{.kind = TypeKind::Class, .name = "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2", .members = RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2_members};
const soap::TypeInfo RetornoOfArrayOfCargaCancelamentog6I2ue_Sm{.kind = TypeKind::Class, .name = "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", .parent = &RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2};
const soap::TypeInfo RetornoOfArrayOfCargaIntegracaoVQbIXuKl2{.kind = TypeKind::Class, .name = "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", .members = RetornoOfArrayOfCargaIntegracaoVQbIXuKl2_members};
const soap::TypeInfo RetornoOfArrayOfCargaIntegracaoVQbIXuKl{.kind = TypeKind::Class, .name = "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", .parent = &RetornoOfArrayOfCargaIntegracaoVQbIXuKl2};
const soap::TypeInfo RetornoOfArrayOfCargaSituacaoVQbIXuKl2{.kind = TypeKind::Class, .name = "RetornoOfArrayOfCargaSituacaoVQbIXuKl2", .members = RetornoOfArrayOfCargaSituacaoVQbIXuKl2_members};
const soap::TypeInfo RetornoOfArrayOfCargaSituacaoVQbIXuKl{.kind = TypeKind::Class, .name = "RetornoOfArrayOfCargaSituacaoVQbIXuKl", .parent = &RetornoOfArrayOfCargaSituacaoVQbIXuKl2};
const soap::TypeInfo RetornoOfArrayOfCargaVQbIXuKl2{.kind = TypeKind::Class, .name = "RetornoOfArrayOfCargaVQbIXuKl2", .members = RetornoOfArrayOfCargaVQbIXuKl2_members};
const soap::TypeInfo RetornoOfArrayOfCargaVQbIXuKl{.kind = TypeKind::Class, .name = "RetornoOfArrayOfCargaVQbIXuKl", .parent = &RetornoOfArrayOfCargaVQbIXuKl2};
const soap::TypeInfo RetornoOfArrayOfDocumentacaooGuvdyq52{.kind = TypeKind::Class, .name = "RetornoOfArrayOfDocumentacaooGuvdyq52", .members = RetornoOfArrayOfDocumentacaooGuvdyq52_members};
const soap::TypeInfo RetornoOfArrayOfDocumentacaooGuvdyq5{.kind = TypeKind::Class, .name = "RetornoOfArrayOfDocumentacaooGuvdyq5", .parent = &RetornoOfArrayOfDocumentacaooGuvdyq52};
const soap::TypeInfo RetornoOfArrayOfEDINotfisYCIsJlsP2{.kind = TypeKind::Class, .name = "RetornoOfArrayOfEDINotfisYCIsJlsP2", .members = RetornoOfArrayOfEDINotfisYCIsJlsP2_members};
const soap::TypeInfo RetornoOfArrayOfEDINotfisYCIsJlsP{.kind = TypeKind::Class, .name = "RetornoOfArrayOfEDINotfisYCIsJlsP", .parent = &RetornoOfArrayOfEDINotfisYCIsJlsP2};
const soap::TypeInfo RetornoOfArrayOfProtocolosVQbIXuKl2{.kind = TypeKind::Class, .name = "RetornoOfArrayOfProtocolosVQbIXuKl2", .members = RetornoOfArrayOfProtocolosVQbIXuKl2_members};
const soap::TypeInfo RetornoOfArrayOfProtocolosVQbIXuKl{.kind = TypeKind::Class, .name = "RetornoOfArrayOfProtocolosVQbIXuKl", .parent = &RetornoOfArrayOfProtocolosVQbIXuKl2};
const soap::TypeInfo RetornoOfArrayOfRateioFreteProdutoknUzgH842{.kind = TypeKind::Class, .name = "RetornoOfArrayOfRateioFreteProdutoknUzgH842", .members = RetornoOfArrayOfRateioFreteProdutoknUzgH842_members};
const soap::TypeInfo RetornoOfArrayOfRateioFreteProdutoknUzgH84{.kind = TypeKind::Class, .name = "RetornoOfArrayOfRateioFreteProdutoknUzgH84", .parent = &RetornoOfArrayOfRateioFreteProdutoknUzgH842};
const soap::TypeInfo RetornoOfArrayOfstringuHEDJ7Dj2{.kind = TypeKind::Class, .name = "RetornoOfArrayOfstringuHEDJ7Dj2", .members = RetornoOfArrayOfstringuHEDJ7Dj2_members};
const soap::TypeInfo RetornoOfArrayOfstringuHEDJ7Dj{.kind = TypeKind::Class, .name = "RetornoOfArrayOfstringuHEDJ7Dj", .parent = &RetornoOfArrayOfstringuHEDJ7Dj2};
soap::TypeInfo RetornoOfboolean2{.kind = TypeKind::Class, .name = "RetornoOfboolean2"}; // members: its shared wire type's
const soap::TypeInfo RetornoOfboolean{.kind = TypeKind::Class, .name = "RetornoOfboolean", .parent = &RetornoOfboolean2};
const soap::TypeInfo RetornoOfCargaCancelamentoVQbIXuKl2{.kind = TypeKind::Class, .name = "RetornoOfCargaCancelamentoVQbIXuKl2", .members = RetornoOfCargaCancelamentoVQbIXuKl2_members};
const soap::TypeInfo RetornoOfCargaCancelamentoVQbIXuKl{.kind = TypeKind::Class, .name = "RetornoOfCargaCancelamentoVQbIXuKl", .parent = &RetornoOfCargaCancelamentoVQbIXuKl2};
const soap::TypeInfo RetornoOfCargapqvO6z3K2{.kind = TypeKind::Class, .name = "RetornoOfCargapqvO6z3K2", .members = RetornoOfCargapqvO6z3K2_members};
const soap::TypeInfo RetornoOfCargapqvO6z3K{.kind = TypeKind::Class, .name = "RetornoOfCargapqvO6z3K", .parent = &RetornoOfCargapqvO6z3K2};
const soap::TypeInfo RetornoOfCargaVQbIXuKl2{.kind = TypeKind::Class, .name = "RetornoOfCargaVQbIXuKl2", .members = RetornoOfCargaVQbIXuKl2_members};
const soap::TypeInfo RetornoOfCargaVQbIXuKl{.kind = TypeKind::Class, .name = "RetornoOfCargaVQbIXuKl", .parent = &RetornoOfCargaVQbIXuKl2};
const soap::TypeInfo RetornoOfCarregamentoPreCargaYCIsJlsP2{.kind = TypeKind::Class, .name = "RetornoOfCarregamentoPreCargaYCIsJlsP2", .members = RetornoOfCarregamentoPreCargaYCIsJlsP2_members};
const soap::TypeInfo RetornoOfCarregamentoPreCargaYCIsJlsP{.kind = TypeKind::Class, .name = "RetornoOfCarregamentoPreCargaYCIsJlsP", .parent = &RetornoOfCarregamentoPreCargaYCIsJlsP2};
soap::TypeInfo RetornoOfint2{.kind = TypeKind::Class, .name = "RetornoOfint2"}; // members: its shared wire type's
const soap::TypeInfo RetornoOfint{.kind = TypeKind::Class, .name = "RetornoOfint", .parent = &RetornoOfint2};
const soap::TypeInfo RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", .members = RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2_members};
const soap::TypeInfo RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", .parent = &RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2};
soap::TypeInfo RetornoOfPaginacaoOfint51p1vPsU2{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfint51p1vPsU2"}; // members: its shared wire type's
const soap::TypeInfo RetornoOfPaginacaoOfint51p1vPsU{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfint51p1vPsU", .parent = &RetornoOfPaginacaoOfint51p1vPsU2};
const soap::TypeInfo RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2", .members = RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2_members};
const soap::TypeInfo RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", .parent = &RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2};
const soap::TypeInfo RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2", .members = RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2_members};
const soap::TypeInfo RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", .parent = &RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2};
soap::TypeInfo RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2"}; // members: its shared wire type's
const soap::TypeInfo RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", .parent = &RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2};
const soap::TypeInfo RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2", .members = RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2_members};
const soap::TypeInfo RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", .parent = &RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2};
const soap::TypeInfo RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2", .members = RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2_members};
const soap::TypeInfo RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", .parent = &RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2};
const soap::TypeInfo RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2", .members = RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2_members};
const soap::TypeInfo RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", .parent = &RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2};
const soap::TypeInfo RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2", .members = RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2_members};
const soap::TypeInfo RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU{.kind = TypeKind::Class, .name = "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", .parent = &RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2};
const soap::TypeInfo RetornoOfProtocolosVQbIXuKl2{.kind = TypeKind::Class, .name = "RetornoOfProtocolosVQbIXuKl2", .members = RetornoOfProtocolosVQbIXuKl2_members};
const soap::TypeInfo RetornoOfProtocolosVQbIXuKl{.kind = TypeKind::Class, .name = "RetornoOfProtocolosVQbIXuKl", .parent = &RetornoOfProtocolosVQbIXuKl2};
soap::TypeInfo RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2{.kind = TypeKind::Class, .name = "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2"}; // members: its shared wire type's
const soap::TypeInfo RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX{.kind = TypeKind::Class, .name = "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", .parent = &RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2};
soap::TypeInfo RetornoOfstring2{.kind = TypeKind::Class, .name = "RetornoOfstring2"}; // members: its shared wire type's
const soap::TypeInfo RetornoOfstring{.kind = TypeKind::Class, .name = "RetornoOfstring", .parent = &RetornoOfstring2};
const soap::TypeInfo Distribuicao2{.kind = TypeKind::Class, .name = "Distribuicao2", .members = Distribuicao2_members};
const soap::TypeInfo Distribuicao{.kind = TypeKind::Class, .name = "Distribuicao", .parent = &Distribuicao2};
const soap::TypeInfo DocumentoTransporte2{.kind = TypeKind::Class, .name = "DocumentoTransporte2", .members = DocumentoTransporte2_members};
const soap::TypeInfo DocumentoTransporte{.kind = TypeKind::Class, .name = "DocumentoTransporte", .parent = &DocumentoTransporte2};
soap::TypeInfo Equipamento2{.kind = TypeKind::Class, .name = "Equipamento2"}; // members: its shared wire type's
const soap::TypeInfo Equipamento{.kind = TypeKind::Class, .name = "Equipamento", .parent = &Equipamento2};
const soap::TypeInfo InformacoesAdicionais2{.kind = TypeKind::Class, .name = "InformacoesAdicionais2", .members = InformacoesAdicionais2_members};
const soap::TypeInfo InformacoesAdicionais{.kind = TypeKind::Class, .name = "InformacoesAdicionais", .parent = &InformacoesAdicionais2};
soap::TypeInfo Marca2{.kind = TypeKind::Class, .name = "Marca2"}; // members: its shared wire type's
const soap::TypeInfo Marca{.kind = TypeKind::Class, .name = "Marca", .parent = &Marca2};
soap::TypeInfo Modelo2{.kind = TypeKind::Class, .name = "Modelo2"}; // members: its shared wire type's
const soap::TypeInfo Modelo{.kind = TypeKind::Class, .name = "Modelo", .parent = &Modelo2};
const soap::TypeInfo Motorista4{.kind = TypeKind::Class, .name = "Motorista4", .members = Motorista4_members};
const soap::TypeInfo Motorista{.kind = TypeKind::Class, .name = "Motorista", .parent = &Motorista4};
soap::TypeInfo Motorista5{.kind = TypeKind::Class, .name = "Motorista5"}; // members: its shared wire type's
const soap::TypeInfo Motorista2{.kind = TypeKind::Class, .name = "Motorista2", .parent = &Motorista5};
soap::TypeInfo Motorista6{.kind = TypeKind::Class, .name = "Motorista6"}; // members: its shared wire type's
const soap::TypeInfo Motorista3{.kind = TypeKind::Class, .name = "Motorista3", .parent = &Motorista6};
const soap::TypeInfo Pedido5{.kind = TypeKind::Class, .name = "Pedido5", .members = Pedido5_members};
const soap::TypeInfo Pedido{.kind = TypeKind::Class, .name = "Pedido", .parent = &Pedido5};
soap::TypeInfo Proprietario2{.kind = TypeKind::Class, .name = "Proprietario2"}; // members: its shared wire type's
const soap::TypeInfo Proprietario{.kind = TypeKind::Class, .name = "Proprietario", .parent = &Proprietario2};
soap::TypeInfo SegmentoVeiculo2{.kind = TypeKind::Class, .name = "SegmentoVeiculo2"}; // members: its shared wire type's
const soap::TypeInfo SegmentoVeiculo{.kind = TypeKind::Class, .name = "SegmentoVeiculo", .parent = &SegmentoVeiculo2};
const soap::TypeInfo Stage2{.kind = TypeKind::Class, .name = "Stage2", .members = Stage2_members};
const soap::TypeInfo Stage{.kind = TypeKind::Class, .name = "Stage", .parent = &Stage2};
soap::TypeInfo TecnologiaRastreador2{.kind = TypeKind::Class, .name = "TecnologiaRastreador2"}; // members: its shared wire type's
const soap::TypeInfo TecnologiaRastreador{.kind = TypeKind::Class, .name = "TecnologiaRastreador", .parent = &TecnologiaRastreador2};
soap::TypeInfo TipoComunicacaoRastreador2{.kind = TypeKind::Class, .name = "TipoComunicacaoRastreador2"}; // members: its shared wire type's
const soap::TypeInfo TipoComunicacaoRastreador{.kind = TypeKind::Class, .name = "TipoComunicacaoRastreador", .parent = &TipoComunicacaoRastreador2};
const soap::TypeInfo TipoDT2{.kind = TypeKind::Class, .name = "TipoDT2", .members = TipoDT2_members};
const soap::TypeInfo TipoDT{.kind = TypeKind::Class, .name = "TipoDT", .parent = &TipoDT2};
const soap::TypeInfo TipoPercurso2{.kind = TypeKind::Class, .name = "TipoPercurso2", .members = TipoPercurso2_members};
const soap::TypeInfo TipoPercurso{.kind = TypeKind::Class, .name = "TipoPercurso", .parent = &TipoPercurso2};
const soap::TypeInfo UnidadeNegocio2{.kind = TypeKind::Class, .name = "UnidadeNegocio2", .members = UnidadeNegocio2_members};
const soap::TypeInfo UnidadeNegocio{.kind = TypeKind::Class, .name = "UnidadeNegocio", .parent = &UnidadeNegocio2};
const soap::TypeInfo Veiculo3{.kind = TypeKind::Class, .name = "Veiculo3", .members = Veiculo3_members};
const soap::TypeInfo Veiculo{.kind = TypeKind::Class, .name = "Veiculo", .parent = &Veiculo3};
soap::TypeInfo Veiculo4{.kind = TypeKind::Class, .name = "Veiculo4"}; // members: its shared wire type's
const soap::TypeInfo Veiculo2{.kind = TypeKind::Class, .name = "Veiculo2", .parent = &Veiculo4};
soap::TypeInfo Banco2{.kind = TypeKind::Class, .name = "Banco2"}; // members: its shared wire type's
const soap::TypeInfo Banco{.kind = TypeKind::Class, .name = "Banco", .parent = &Banco2};
soap::TypeInfo Certificado2{.kind = TypeKind::Class, .name = "Certificado2"}; // members: its shared wire type's
const soap::TypeInfo Certificado{.kind = TypeKind::Class, .name = "Certificado", .parent = &Certificado2};
const soap::TypeInfo Cliente2{.kind = TypeKind::Class, .name = "Cliente2", .members = Cliente2_members};
const soap::TypeInfo Cliente{.kind = TypeKind::Class, .name = "Cliente", .parent = &Cliente2};
soap::TypeInfo DadosBancarios2{.kind = TypeKind::Class, .name = "DadosBancarios2"}; // members: its shared wire type's
const soap::TypeInfo DadosBancarios{.kind = TypeKind::Class, .name = "DadosBancarios", .parent = &DadosBancarios2};
soap::TypeInfo Empresa3{.kind = TypeKind::Class, .name = "Empresa3"}; // members: its shared wire type's
const soap::TypeInfo Empresa{.kind = TypeKind::Class, .name = "Empresa", .parent = &Empresa3};
soap::TypeInfo Empresa4{.kind = TypeKind::Class, .name = "Empresa4"}; // members: its shared wire type's
const soap::TypeInfo Empresa2{.kind = TypeKind::Class, .name = "Empresa2", .parent = &Empresa4};
soap::TypeInfo Endereco2{.kind = TypeKind::Class, .name = "Endereco2"}; // members: its shared wire type's
const soap::TypeInfo Endereco{.kind = TypeKind::Class, .name = "Endereco", .parent = &Endereco2};
soap::TypeInfo EnderecoDadosComplementares2{.kind = TypeKind::Class, .name = "EnderecoDadosComplementares2"}; // members: its shared wire type's
const soap::TypeInfo EnderecoDadosComplementares{.kind = TypeKind::Class, .name = "EnderecoDadosComplementares", .parent = &EnderecoDadosComplementares2};
const soap::TypeInfo Filial3{.kind = TypeKind::Class, .name = "Filial3", .members = Filial3_members};
const soap::TypeInfo Filial{.kind = TypeKind::Class, .name = "Filial", .parent = &Filial3};
soap::TypeInfo Filial4{.kind = TypeKind::Class, .name = "Filial4"}; // members: its shared wire type's
const soap::TypeInfo Filial2{.kind = TypeKind::Class, .name = "Filial2", .parent = &Filial4};
soap::TypeInfo GrupoPessoa2{.kind = TypeKind::Class, .name = "GrupoPessoa2"}; // members: its shared wire type's
const soap::TypeInfo GrupoPessoa{.kind = TypeKind::Class, .name = "GrupoPessoa", .parent = &GrupoPessoa2};
soap::TypeInfo Localidade2{.kind = TypeKind::Class, .name = "Localidade2"}; // members: its shared wire type's
const soap::TypeInfo Localidade{.kind = TypeKind::Class, .name = "Localidade", .parent = &Localidade2};
soap::TypeInfo MesoRegiao2{.kind = TypeKind::Class, .name = "MesoRegiao2"}; // members: its shared wire type's
const soap::TypeInfo MesoRegiao{.kind = TypeKind::Class, .name = "MesoRegiao", .parent = &MesoRegiao2};
soap::TypeInfo Pais2{.kind = TypeKind::Class, .name = "Pais2"}; // members: its shared wire type's
const soap::TypeInfo Pais{.kind = TypeKind::Class, .name = "Pais", .parent = &Pais2};
soap::TypeInfo Pessoa2{.kind = TypeKind::Class, .name = "Pessoa2"}; // members: its shared wire type's
const soap::TypeInfo Pessoa{.kind = TypeKind::Class, .name = "Pessoa", .parent = &Pessoa2};
soap::TypeInfo Regiao2{.kind = TypeKind::Class, .name = "Regiao2"}; // members: its shared wire type's
const soap::TypeInfo Regiao{.kind = TypeKind::Class, .name = "Regiao", .parent = &Regiao2};
const soap::TypeInfo SubareaCliente2{.kind = TypeKind::Class, .name = "SubareaCliente2", .members = SubareaCliente2_members};
const soap::TypeInfo SubareaCliente{.kind = TypeKind::Class, .name = "SubareaCliente", .parent = &SubareaCliente2};
soap::TypeInfo CTe4{.kind = TypeKind::Class, .name = "CTe4"}; // members: its shared wire type's
const soap::TypeInfo CTe{.kind = TypeKind::Class, .name = "CTe", .parent = &CTe4};
soap::TypeInfo CTeAnterior2{.kind = TypeKind::Class, .name = "CTeAnterior2"}; // members: its shared wire type's
const soap::TypeInfo CTeAnterior{.kind = TypeKind::Class, .name = "CTeAnterior", .parent = &CTeAnterior2};
soap::TypeInfo CTeAnteriorNota2{.kind = TypeKind::Class, .name = "CTeAnteriorNota2"}; // members: its shared wire type's
const soap::TypeInfo CTeAnteriorNota{.kind = TypeKind::Class, .name = "CTeAnteriorNota", .parent = &CTeAnteriorNota2};
soap::TypeInfo DocumentosCTe2{.kind = TypeKind::Class, .name = "DocumentosCTe2"}; // members: its shared wire type's
const soap::TypeInfo DocumentosCTe{.kind = TypeKind::Class, .name = "DocumentosCTe", .parent = &DocumentosCTe2};
soap::TypeInfo Observacao4{.kind = TypeKind::Class, .name = "Observacao4"}; // members: its shared wire type's
const soap::TypeInfo Observacao{.kind = TypeKind::Class, .name = "Observacao", .parent = &Observacao4};
const soap::TypeInfo Agrupador2{.kind = TypeKind::Class, .name = "Agrupador2", .members = Agrupador2_members};
const soap::TypeInfo Agrupador{.kind = TypeKind::Class, .name = "Agrupador", .parent = &Agrupador2};
const soap::TypeInfo Carga3{.kind = TypeKind::Class, .name = "Carga3", .members = Carga3_members};
const soap::TypeInfo Carga{.kind = TypeKind::Class, .name = "Carga", .parent = &Carga3};
const soap::TypeInfo CargaCancelamento3{.kind = TypeKind::Class, .name = "CargaCancelamento3", .members = CargaCancelamento3_members};
const soap::TypeInfo CargaCancelamento{.kind = TypeKind::Class, .name = "CargaCancelamento", .parent = &CargaCancelamento3};
const soap::TypeInfo Documento2{.kind = TypeKind::Class, .name = "Documento2", .members = Documento2_members};
const soap::TypeInfo Documento{.kind = TypeKind::Class, .name = "Documento", .parent = &Documento2};
const soap::TypeInfo EnvioCancelamentoAverbacaoCTe2{.kind = TypeKind::Class, .name = "EnvioCancelamentoAverbacaoCTe2", .members = EnvioCancelamentoAverbacaoCTe2_members};
const soap::TypeInfo EnvioCancelamentoAverbacaoCTe{.kind = TypeKind::Class, .name = "EnvioCancelamentoAverbacaoCTe", .parent = &EnvioCancelamentoAverbacaoCTe2};
const soap::TypeInfo EnvioCancelamentoCarga2{.kind = TypeKind::Class, .name = "EnvioCancelamentoCarga2", .members = EnvioCancelamentoCarga2_members};
const soap::TypeInfo EnvioCancelamentoCarga{.kind = TypeKind::Class, .name = "EnvioCancelamentoCarga", .parent = &EnvioCancelamentoCarga2};
const soap::TypeInfo EnvioCancelamentoCTe2{.kind = TypeKind::Class, .name = "EnvioCancelamentoCTe2", .members = EnvioCancelamentoCTe2_members};
const soap::TypeInfo EnvioCancelamentoCTe{.kind = TypeKind::Class, .name = "EnvioCancelamentoCTe", .parent = &EnvioCancelamentoCTe2};
const soap::TypeInfo Fronteira2{.kind = TypeKind::Class, .name = "Fronteira2", .members = Fronteira2_members};
const soap::TypeInfo Fronteira{.kind = TypeKind::Class, .name = "Fronteira", .parent = &Fronteira2};
const soap::TypeInfo JustificativaCancelamento2{.kind = TypeKind::Class, .name = "JustificativaCancelamento2", .members = JustificativaCancelamento2_members};
const soap::TypeInfo JustificativaCancelamento{.kind = TypeKind::Class, .name = "JustificativaCancelamento", .parent = &JustificativaCancelamento2};
const soap::TypeInfo Pedido6{.kind = TypeKind::Class, .name = "Pedido6", .members = Pedido6_members};
const soap::TypeInfo Pedido2{.kind = TypeKind::Class, .name = "Pedido2", .parent = &Pedido6};
const soap::TypeInfo PedidoAgrupamento2{.kind = TypeKind::Class, .name = "PedidoAgrupamento2", .members = PedidoAgrupamento2_members};
const soap::TypeInfo PedidoAgrupamento{.kind = TypeKind::Class, .name = "PedidoAgrupamento", .parent = &PedidoAgrupamento2};
const soap::TypeInfo Roteirizacao2{.kind = TypeKind::Class, .name = "Roteirizacao2", .members = Roteirizacao2_members};
const soap::TypeInfo Roteirizacao{.kind = TypeKind::Class, .name = "Roteirizacao", .parent = &Roteirizacao2};
soap::TypeInfo CentroResultado3{.kind = TypeKind::Class, .name = "CentroResultado3"}; // members: its shared wire type's
const soap::TypeInfo CentroResultado{.kind = TypeKind::Class, .name = "CentroResultado", .parent = &CentroResultado3};
soap::TypeInfo CentroResultado4{.kind = TypeKind::Class, .name = "CentroResultado4"}; // members: its shared wire type's
const soap::TypeInfo CentroResultado2{.kind = TypeKind::Class, .name = "CentroResultado2", .parent = &CentroResultado4};
soap::TypeInfo ContaContabil2{.kind = TypeKind::Class, .name = "ContaContabil2"}; // members: its shared wire type's
const soap::TypeInfo ContaContabil{.kind = TypeKind::Class, .name = "ContaContabil", .parent = &ContaContabil2};
soap::TypeInfo ICMS2{.kind = TypeKind::Class, .name = "ICMS2"}; // members: its shared wire type's
const soap::TypeInfo ICMS{.kind = TypeKind::Class, .name = "ICMS", .parent = &ICMS2};
soap::TypeInfo ISS2{.kind = TypeKind::Class, .name = "ISS2"}; // members: its shared wire type's
const soap::TypeInfo ISS{.kind = TypeKind::Class, .name = "ISS", .parent = &ISS2};
const soap::TypeInfo Justificativa2{.kind = TypeKind::Class, .name = "Justificativa2", .members = Justificativa2_members};
const soap::TypeInfo Justificativa{.kind = TypeKind::Class, .name = "Justificativa", .parent = &Justificativa2};
const soap::TypeInfo PerfilAcesso2{.kind = TypeKind::Class, .name = "PerfilAcesso2", .members = PerfilAcesso2_members};
const soap::TypeInfo PerfilAcesso{.kind = TypeKind::Class, .name = "PerfilAcesso", .parent = &PerfilAcesso2};
soap::TypeInfo PlanoDeConta2{.kind = TypeKind::Class, .name = "PlanoDeConta2"}; // members: its shared wire type's
const soap::TypeInfo PlanoDeConta{.kind = TypeKind::Class, .name = "PlanoDeConta", .parent = &PlanoDeConta2};

// ---- Classes of the wire types that the freight-management bindings share: their members come
// from the shared description, over this binding's own types, when the binding registers.

soap::TypeInfo* const sharedClasses[] = {
    &PaginacaoOfProtocolosVQbIXuKl2,
    &PaginacaoOfint2,
    &RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2,
    &RetornoOfPaginacaoOfint51p1vPsU2,
    &RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2,
    &RetornoOfboolean2,
    &RetornoOfint2,
    &RetornoOfstring2,
    &Empresa4,
    &Localidade2,
    &Motorista5,
    &Observacao4,
    &CTe3,
    &CTeAnulacao2,
    &CTeComplementar2,
    &CTeSubstituicao2,
    &DocumentoAnterior2,
    &DocumentoAnteriorPapel2,
    &Duplicata2,
    &InformacaoCarga2,
    &InformacaoModal2,
    &ModalAereo2,
    &ModalAereoManuseio2,
    &ModalAquaviario2,
    &ModalAquaviarioBalsa2,
    &ModalAquaviarioContainer2,
    &ModalAquaviarioContainerDocumento2,
    &ModalDutoviario2,
    &ModalFerroviario2,
    &ModalFerroviarioFerrovia2,
    &ModalMultimodal2,
    &ModalMultimodalContainer2,
    &ModalMultimodalContainerDocumento2,
    &ModalRodoviario2,
    &NFe2,
    &NotaFiscal6,
    &Observacao3,
    &OutroDocumento2,
    &ProdutoPerigoso2,
    &QuantidadeCarga2,
    &Seguro2,
    &UnidadeMedida3,
    &Anexo2,
    &Averbacao2,
    &CargaPedidoProduto2,
    &CentroCusto2,
    &Container2,
    &DivisaoCapacidadeModeloVeicular2,
    &ModeloVeicular2,
    &Motorista6,
    &MotoristaContato2,
    &Navio2,
    &Porto2,
    &PropostaComercial2,
    &Schedule2,
    &TerminalPorto2,
    &TipoCargaEmbarcador2,
    &TipoContainer2,
    &TipoOperacao2,
    &Transbordo2,
    &UnidadeDeMedida2,
    &Viagem2,
    &CentroResultado4,
    &ContaContabil2,
    &Filial4,
    &CentroResultado3,
    &PlanoDeConta2,
    &Componente2,
    &ComponenteAdicional2,
    &FreteValor2,
    &Equipamento2,
    &Marca2,
    &Modelo2,
    &Proprietario2,
    &SegmentoVeiculo2,
    &TecnologiaRastreador2,
    &TipoComunicacaoRastreador2,
    &Veiculo4,
    &ICMS2,
    &ISS2,
    &Endereco2,
    &EnderecoDadosComplementares2,
    &Pais2,
    &Regiao2,
    &Canhoto2,
    &Lote2,
    &NotaFiscal5,
    &NotaFiscalContabilizacao2,
    &Volume2,
    &FinalidadeProduto2,
    &LinhaSeparacao2,
    &MarcaProduto2,
    &Produto3,
    &ProdutoDivisaoCapacidade2,
    &TipoEmbalagem2,
    &Banco2,
    &Certificado2,
    &DadosBancarios2,
    &Empresa3,
    &GrupoPessoa2,
    &Pessoa2,
    &EnderecoProduto2,
    &MesoRegiao2,
    &CTe4,
    &CTeAnterior2,
    &CTeAnteriorNota2,
    &DocumentosCTe2,
    &NotaFiscal4,
    &Pedido7,
    &Protocolos4,
    &Filiais2,
    &Organizacao2,
};

// ---- Registration records, in registration order: enumerations, arrays, then each complex
// type followed by the item names of its array members and by its element class.

namespace {
const TypeRecord typeRecords[] = {
    {TypeRecord::Info, &AcondicionamentoCarga, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "AcondicionamentoCarga", ""},
    {TypeRecord::Info, &ClassificacaoNFe, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ClassificacaoNFe", ""},
    {TypeRecord::Info, &DiaSemana, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "DiaSemana", ""},
    {TypeRecord::Info, &DirecaoViagemMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "DirecaoViagemMultimodal", ""},
    {TypeRecord::Info, &Escolaridade, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "Escolaridade", ""},
    {TypeRecord::Info, &EstadoCivil, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "EstadoCivil", ""},
    {TypeRecord::Info, &FerroviaResponsavel, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "FerroviaResponsavel", ""},
    {TypeRecord::Info, &FretePrepaid, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "FretePrepaid", ""},
    {TypeRecord::Info, &IndicadorIE, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "IndicadorIE", ""},
    {TypeRecord::Info, &IndicativoColetaEntrega, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "IndicativoColetaEntrega", ""},
    {TypeRecord::Info, &InformacaoManuseio, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "InformacaoManuseio", ""},
    {TypeRecord::Info, &ModalPropostaMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ModalPropostaMultimodal", ""},
    {TypeRecord::Info, &ModalidadePagamentoFrete, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ModalidadePagamentoFrete", ""},
    {TypeRecord::Info, &ModeloNotaFiscal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ModeloNotaFiscal", ""},
    {TypeRecord::Info, &ModoCompraValePedagioTarget, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ModoCompraValePedagioTarget", ""},
    {TypeRecord::Info, &PagamentoMaritimo, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "PagamentoMaritimo", ""},
    {TypeRecord::Info, &ParametroRateioFormula, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ParametroRateioFormula", ""},
    {TypeRecord::Info, &RegimeTributario, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "RegimeTributario", ""},
    {TypeRecord::Info, &RetornoSolicitacaoCancelamento, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "RetornoSolicitacaoCancelamento", ""},
    {TypeRecord::Info, &SituacaoAlteracaoPedido, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoAlteracaoPedido", ""},
    {TypeRecord::Info, &SituacaoCTeSefaz, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoCTeSefaz", ""},
    {TypeRecord::Info, &SituacaoCancelamentoCarga, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoCancelamentoCarga", ""},
    {TypeRecord::Info, &SituacaoCanhoto, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoCanhoto", ""},
    {TypeRecord::Info, &SituacaoCarga, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoCarga", ""},
    {TypeRecord::Info, &SituacaoDigitalizacaoCanhoto, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoDigitalizacaoCanhoto", ""},
    {TypeRecord::Info, &SituacaoFilial, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoFilial", ""},
    {TypeRecord::Info, &SituacaoNFeSefaz, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoNFeSefaz", ""},
    {TypeRecord::Info, &SituacaoRetornoFreteRota, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoRetornoFreteRota", ""},
    {TypeRecord::Info, &SituacaoTrackingDocumentacao, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoTrackingDocumentacao", ""},
    {TypeRecord::Info, &StatusEXP, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "StatusEXP", ""},
    {TypeRecord::Info, &StatusPedidoEmbarcador, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "StatusPedidoEmbarcador", ""},
    {TypeRecord::Info, &TipoArea, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoArea", ""},
    {TypeRecord::Info, &TipoCalculoCargaFracionada, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCalculoCargaFracionada", ""},
    {TypeRecord::Info, &TipoCancelamentoCarga, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCancelamentoCarga", ""},
    {TypeRecord::Info, &TipoCanhoto, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCanhoto", ""},
    {TypeRecord::Info, &TipoCarroceria, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCarroceria", ""},
    {TypeRecord::Info, &TipoCobrancaMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCobrancaMultimodal", ""},
    {TypeRecord::Info, &TipoComercial, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoComercial", ""},
    {TypeRecord::Info, &TipoComponenteFrete, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoComponenteFrete", ""},
    {TypeRecord::Info, &TipoContaBanco, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoContaBanco", ""},
    {TypeRecord::Info, &TipoEmbarcacao, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoEmbarcacao", ""},
    {TypeRecord::Info, &TipoEmissaoCTeDocumentos, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoEmissaoCTeDocumentos", ""},
    {TypeRecord::Info, &TipoFavorecidoCIOT, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoFavorecidoCIOT", ""},
    {TypeRecord::Info, &TipoFilial, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoFilial", ""},
    {TypeRecord::Info, &TipoIMO, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoIMO", ""},
    {TypeRecord::Info, &TipoInclusaoPedagioBaseCalculoICMS, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoInclusaoPedagioBaseCalculoICMS", ""},
    {TypeRecord::Info, &TipoIntegracao, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoIntegracao", ""},
    {TypeRecord::Info, &TipoModal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoModal", ""},
    {TypeRecord::Info, &TipoModeloVeicularCarga, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoModeloVeicularCarga", ""},
    {TypeRecord::Info, &TipoMotorista, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoMotorista", ""},
    {TypeRecord::Info, &TipoOperacaoNotaFiscal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoOperacaoNotaFiscal", ""},
    {TypeRecord::Info, &TipoOutroDocumento, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoOutroDocumento", ""},
    {TypeRecord::Info, &TipoPagamentoCIOT, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPagamentoCIOT", ""},
    {TypeRecord::Info, &TipoParentesco, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoParentesco", ""},
    {TypeRecord::Info, &TipoPedido, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPedido", ""},
    {TypeRecord::Info, &TipoProbe, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoProbe", ""},
    {TypeRecord::Info, &TipoPropostaMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPropostaMultimodal", ""},
    {TypeRecord::Info, &TipoPropriedadeContainer, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPropriedadeContainer", ""},
    {TypeRecord::Info, &TipoPropriedadeVeiculo, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPropriedadeVeiculo", ""},
    {TypeRecord::Info, &TipoRodado, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoRodado", ""},
    {TypeRecord::Info, &TipoServicoCarga, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoServicoCarga", ""},
    {TypeRecord::Info, &TipoServicoMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoServicoMultimodal", ""},
    {TypeRecord::Info, &TipoTipoSubareaCliente, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoTipoSubareaCliente", ""},
    {TypeRecord::Info, &TipoTrackingDocumentacao, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoTrackingDocumentacao", ""},
    {TypeRecord::Info, &TipoTrafego, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoTrafego", ""},
    {TypeRecord::Info, &TipoUltimoPontoRoteirizacao, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoUltimoPontoRoteirizacao", ""},
    {TypeRecord::Info, &TipoVeiculo, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoVeiculo", ""},
    {TypeRecord::Info, &UnidadeDeMedidaCTeAereo, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "UnidadeDeMedidaCTeAereo", ""},
    {TypeRecord::Info, &UsoMaterial, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "UsoMaterial", ""},
    {TypeRecord::Info, &Vazio, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "Vazio", ""},
    {TypeRecord::Info, &FormaAverbacaoCTE, "Dominio.Enumeradores", "FormaAverbacaoCTE", ""},
    {TypeRecord::Info, &OpcaoSimNao, "Dominio.Enumeradores", "OpcaoSimNao", ""},
    {TypeRecord::Info, &StatusAverbacaoCTe, "Dominio.Enumeradores", "StatusAverbacaoCTe", ""},
    {TypeRecord::Info, &StatusMDFe, "Dominio.Enumeradores", "StatusMDFe", ""},
    {TypeRecord::Info, &TipoAmbiente, "Dominio.Enumeradores", "TipoAmbiente", ""},
    {TypeRecord::Info, &TipoAverbacaoCTe, "Dominio.Enumeradores", "TipoAverbacaoCTe", ""},
    {TypeRecord::Info, &TipoCTE, "Dominio.Enumeradores", "TipoCTE", ""},
    {TypeRecord::Info, &TipoDocumentoAnulacao, "Dominio.Enumeradores", "TipoDocumentoAnulacao", ""},
    {TypeRecord::Info, &TipoDocumentoAverbacao, "Dominio.Enumeradores", "TipoDocumentoAverbacao", ""},
    {TypeRecord::Info, &TipoDocumentoCTe, "Dominio.Enumeradores", "TipoDocumentoCTe", ""},
    {TypeRecord::Info, &TipoImpressao, "Dominio.Enumeradores", "TipoImpressao", ""},
    {TypeRecord::Info, &TipoPagamento, "Dominio.Enumeradores", "TipoPagamento", ""},
    {TypeRecord::Info, &TipoPessoa, "Dominio.Enumeradores", "TipoPessoa", ""},
    {TypeRecord::Info, &TipoPropostaFeeder, "Dominio.Enumeradores", "TipoPropostaFeeder", ""},
    {TypeRecord::Info, &TipoProprietarioVeiculo, "Dominio.Enumeradores", "TipoProprietarioVeiculo", ""},
    {TypeRecord::Info, &TipoRateioProdutos, "Dominio.Enumeradores", "TipoRateioProdutos", ""},
    {TypeRecord::Info, &TipoSeguro, "Dominio.Enumeradores", "TipoSeguro", ""},
    {TypeRecord::Info, &TipoServico, "Dominio.Enumeradores", "TipoServico", ""},
    {TypeRecord::Info, &TipoTomador, "Dominio.Enumeradores", "TipoTomador", ""},
    {TypeRecord::Info, &UnidadeMedida2, "Dominio.Enumeradores", "UnidadeMedida2", "UnidadeMedida"},
    {TypeRecord::Info, &OrgaoEmissorRG, "Dominio.ObjetosDeValor.Enumerador", "OrgaoEmissorRG", ""},
    {TypeRecord::Info, &ArrayOfAnexo, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfAnexo", ""},
    {TypeRecord::Info, &ArrayOfanyType, nullptr, "ArrayOfanyType", ""},
    {TypeRecord::Info, &ArrayOfAtualizacaoStatusEtapa, "Dominio.ObjetosDeValor.WebService.GestaoPatio", "ArrayOfAtualizacaoStatusEtapa", ""},
    {TypeRecord::Info, &ArrayOfBlocoCarregamento, "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", "ArrayOfBlocoCarregamento", ""},
    {TypeRecord::Info, &ArrayOfBlocoCarregamento2, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfBlocoCarregamento2", "ArrayOfBlocoCarregamento"},
    {TypeRecord::Info, &ArrayOfBlocosPedidosCarregamento, "Dominio.ObjetosDeValor.Embarcador.Pedido", "ArrayOfBlocosPedidosCarregamento", ""},
    {TypeRecord::Info, &ArrayOfCarga, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfCarga", ""},
    {TypeRecord::Info, &ArrayOfCargaAgrupadaAguardandoIntegracao, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfCargaAgrupadaAguardandoIntegracao", ""},
    {TypeRecord::Info, &ArrayOfCargaCancelamento, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "ArrayOfCargaCancelamento", ""},
    {TypeRecord::Info, &ArrayOfCargaFilhaAguardandoIntegracao, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfCargaFilhaAguardandoIntegracao", ""},
    {TypeRecord::Info, &ArrayOfCargaIntegracao, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfCargaIntegracao", ""},
    {TypeRecord::Info, &ArrayOfCargaPedidoProduto, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfCargaPedidoProduto", ""},
    {TypeRecord::Info, &ArrayOfCargaPreCalculoFreteDadosPedido, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfCargaPreCalculoFreteDadosPedido", ""},
    {TypeRecord::Info, &ArrayOfCargaSituacao, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfCargaSituacao", ""},
    {TypeRecord::Info, &ArrayOfCarregamento, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfCarregamento", ""},
    {TypeRecord::Info, &ArrayOfComponenteAdicional, "Dominio.ObjetosDeValor.Embarcador.Frete", "ArrayOfComponenteAdicional", ""},
    {TypeRecord::Info, &ArrayOfContaContabil, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "ArrayOfContaContabil", ""},
    {TypeRecord::Info, &ArrayOfContainer, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfContainer", ""},
    {TypeRecord::Info, &ArrayOfCTe, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfCTe", ""},
    {TypeRecord::Info, &ArrayOfCTe2, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTe2", "ArrayOfCTe"},
    {TypeRecord::Info, &ArrayOfCTeAnterior, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTeAnterior", ""},
    {TypeRecord::Info, &ArrayOfCTeAnteriorNota, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTeAnteriorNota", ""},
    {TypeRecord::Info, &ArrayOfDadosBancarios, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "ArrayOfDadosBancarios", ""},
    {TypeRecord::Info, &ArrayOfDiaSemana, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ArrayOfDiaSemana", ""},
    {TypeRecord::Info, &ArrayOfDistribuicao, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfDistribuicao", ""},
    {TypeRecord::Info, &ArrayOfDivisaoCapacidadeModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfDivisaoCapacidadeModeloVeicular", ""},
    {TypeRecord::Info, &ArrayOfDocumentacao, "Dominio.ObjetosDeValor.Embarcador.Documentos", "ArrayOfDocumentacao", ""},
    {TypeRecord::Info, &ArrayOfDocumento, "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "ArrayOfDocumento", ""},
    {TypeRecord::Info, &ArrayOfDocumentoAnterior, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfDocumentoAnterior", ""},
    {TypeRecord::Info, &ArrayOfDocumentoAnteriorPapel, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfDocumentoAnteriorPapel", ""},
    {TypeRecord::Info, &ArrayOfDocumentosCTe, "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfDocumentosCTe", ""},
    {TypeRecord::Info, &ArrayOfEDINotfis, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfEDINotfis", ""},
    {TypeRecord::Info, &ArrayOfEnvioCancelamentoAverbacaoCTe, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "ArrayOfEnvioCancelamentoAverbacaoCTe", ""},
    {TypeRecord::Info, &ArrayOfEnvioCancelamentoCTe, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "ArrayOfEnvioCancelamentoCTe", ""},
    {TypeRecord::Info, &ArrayOfEquipamento, "Dominio.ObjetosDeValor.Embarcador.Frota", "ArrayOfEquipamento", ""},
    {TypeRecord::Info, &ArrayOfFiliais, "Dominio.ObjetosDeValor.WebService.Pedido", "ArrayOfFiliais", ""},
    {TypeRecord::Info, &ArrayOfFreteNegociadoAprovador, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfFreteNegociadoAprovador", ""},
    {TypeRecord::Info, &ArrayOfint, nullptr, "ArrayOfint", ""},
    {TypeRecord::Info, &ArrayOfLote, "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfLote", ""},
    {TypeRecord::Info, &ArrayOfModalAereoManuseio, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalAereoManuseio", ""},
    {TypeRecord::Info, &ArrayOfModalAquaviarioBalsa, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalAquaviarioBalsa", ""},
    {TypeRecord::Info, &ArrayOfModalAquaviarioContainer, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalAquaviarioContainer", ""},
    {TypeRecord::Info, &ArrayOfModalAquaviarioContainerDocumento, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalAquaviarioContainerDocumento", ""},
    {TypeRecord::Info, &ArrayOfModalFerroviarioFerrovia, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalFerroviarioFerrovia", ""},
    {TypeRecord::Info, &ArrayOfModalMultimodalContainer, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalMultimodalContainer", ""},
    {TypeRecord::Info, &ArrayOfModalMultimodalContainerDocumento, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfModalMultimodalContainerDocumento", ""},
    {TypeRecord::Info, &ArrayOfModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfModeloVeicular", ""},
    {TypeRecord::Info, &ArrayOfMotorista, "Dominio.ObjetosDeValor.WebService.Rest", "ArrayOfMotorista", ""},
    {TypeRecord::Info, &ArrayOfMotorista2, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfMotorista2", "ArrayOfMotorista"},
    {TypeRecord::Info, &ArrayOfMotorista3, "Dominio.ObjetosDeValor", "ArrayOfMotorista3", "ArrayOfMotorista"},
    {TypeRecord::Info, &ArrayOfMotoristaContato, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfMotoristaContato", ""},
    {TypeRecord::Info, &ArrayOfNFe, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfNFe", ""},
    {TypeRecord::Info, &ArrayOfNotaFiscal, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfNotaFiscal", ""},
    {TypeRecord::Info, &ArrayOfNotaFiscal2, "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfNotaFiscal2", "ArrayOfNotaFiscal"},
    {TypeRecord::Info, &ArrayOfNotaFiscal3, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfNotaFiscal3", "ArrayOfNotaFiscal"},
    {TypeRecord::Info, &ArrayOfObservacao, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfObservacao", ""},
    {TypeRecord::Info, &ArrayOfObservacao2, "Dominio.ObjetosDeValor.CTe", "ArrayOfObservacao2", "ArrayOfObservacao"},
    {TypeRecord::Info, &ArrayOfOrganizacao, "Dominio.ObjetosDeValor.WebService.Pedido", "ArrayOfOrganizacao", ""},
    {TypeRecord::Info, &ArrayOfOutroDocumento, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfOutroDocumento", ""},
    {TypeRecord::Info, &ArrayOfPedido, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfPedido", ""},
    {TypeRecord::Info, &ArrayOfPedido2, "Dominio.ObjetosDeValor.WebService.Rest.Unilever", "ArrayOfPedido2", "ArrayOfPedido"},
    {TypeRecord::Info, &ArrayOfPedido3, "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "ArrayOfPedido3", "ArrayOfPedido"},
    {TypeRecord::Info, &ArrayOfPedido4, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "ArrayOfPedido4", "ArrayOfPedido"},
    {TypeRecord::Info, &ArrayOfPedidoAgrupamento, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "ArrayOfPedidoAgrupamento", ""},
    {TypeRecord::Info, &ArrayOfPostagemCorreios, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfPostagemCorreios", ""},
    {TypeRecord::Info, &ArrayOfPracaValePedagio, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfPracaValePedagio", ""},
    {TypeRecord::Info, &ArrayOfProduto, "Dominio.ObjetosDeValor.Embarcador.Pedido", "ArrayOfProduto", ""},
    {TypeRecord::Info, &ArrayOfProduto2, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "ArrayOfProduto2", "ArrayOfProduto"},
    {TypeRecord::Info, &ArrayOfProdutoDivisaoCapacidade, "Dominio.ObjetosDeValor.Embarcador.Pedido", "ArrayOfProdutoDivisaoCapacidade", ""},
    {TypeRecord::Info, &ArrayOfProdutoPerigoso, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfProdutoPerigoso", ""},
    {TypeRecord::Info, &ArrayOfProtocolos, "Dominio.ObjetosDeValor.Embarcador.Documentos", "ArrayOfProtocolos", ""},
    {TypeRecord::Info, &ArrayOfProtocolos2, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfProtocolos2", "ArrayOfProtocolos"},
    {TypeRecord::Info, &ArrayOfQuantidadeCarga, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfQuantidadeCarga", ""},
    {TypeRecord::Info, &ArrayOfRateioFreteProduto, "Dominio.ObjetosDeValor.Embarcador.Pedido", "ArrayOfRateioFreteProduto", ""},
    {TypeRecord::Info, &ArrayOfRateioFreteProdutoComponentes, "Dominio.ObjetosDeValor.Embarcador.Pedido", "ArrayOfRateioFreteProdutoComponentes", ""},
    {TypeRecord::Info, &ArrayOfRetornoAlteracaoPedido, "Dominio.ObjetosDeValor.WebService.Pedido", "ArrayOfRetornoAlteracaoPedido", ""},
    {TypeRecord::Info, &ArrayOfRoteirizacao, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "ArrayOfRoteirizacao", ""},
    {TypeRecord::Info, &ArrayOfSchedule, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfSchedule", ""},
    {TypeRecord::Info, &ArrayOfSeguro, "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfSeguro", ""},
    {TypeRecord::Info, &ArrayOfStage, "Dominio.ObjetosDeValor.WebService.Rest.Unilever", "ArrayOfStage", ""},
    {TypeRecord::Info, &ArrayOfstring, nullptr, "ArrayOfstring", ""},
    {TypeRecord::Info, &ArrayOfSubareaCliente, "Dominio.ObjetosDeValor.Embarcador.Logistica", "ArrayOfSubareaCliente", ""},
    {TypeRecord::Info, &ArrayOfTipoCargaEmbarcador, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfTipoCargaEmbarcador", ""},
    {TypeRecord::Info, &ArrayOfTipoOperacao, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfTipoOperacao", ""},
    {TypeRecord::Info, &ArrayOfTransbordo, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfTransbordo", ""},
    {TypeRecord::Info, &ArrayOfValePedagio, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfValePedagio", ""},
    {TypeRecord::Info, &ArrayOfVeiculo, "Dominio.ObjetosDeValor.WebService.Rest", "ArrayOfVeiculo", ""},
    {TypeRecord::Info, &ArrayOfVeiculo2, "Dominio.ObjetosDeValor.Embarcador.Frota", "ArrayOfVeiculo2", "ArrayOfVeiculo"},
    {TypeRecord::Info, &ArrayOfVolume, "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfVolume", ""},
    {TypeRecord::Class, &CargaIntegracao2, "Dominio.ObjetosDeValor.WebService.Carga", "CargaIntegracao2", "CargaIntegracao"},
    {TypeRecord::PropName, &CargaIntegracao2, nullptr, "BlocosCarregamento", "BlocoCarregamento"},
    {TypeRecord::PropName, &CargaIntegracao2, nullptr, "CNPJsDestinatariosNaoAutorizados", "string"},
    {TypeRecord::PropName, &CargaIntegracao2, nullptr, "CTes", "CTe"},
    {TypeRecord::PropName, &CargaIntegracao2, nullptr, "ChavesCTes", "string"},
    {TypeRecord::PropName, &CargaIntegracao2, nullptr, "DiasRestricaoEntrega", "DiaSemana"},
    {TypeRecord::PropName, &CargaIntegracao2, nullptr, "Distribuicoes", "Distribuicao"},
    {TypeRecord::PropName, &CargaIntegracao2, nullptr, "Lacres", "string"},
    {TypeRecord::PropName, &CargaIntegracao2, nullptr, "Motoristas", "Motorista"},
    {TypeRecord::PropName, &CargaIntegracao2, nullptr, "NotasFiscais", "NotaFiscal"},
    {TypeRecord::PropName, &CargaIntegracao2, nullptr, "Produtos", "Produto"},
    {TypeRecord::PropName, &CargaIntegracao2, nullptr, "Transbordo", "Transbordo"},
    {TypeRecord::Class, &CargaIntegracao, "Dominio.ObjetosDeValor.WebService.Carga", "CargaIntegracao", ""},
    {TypeRecord::Class, &DadosTransporteMaritimo2, "Dominio.ObjetosDeValor.WebService.Carga", "DadosTransporteMaritimo2", "DadosTransporteMaritimo"},
    {TypeRecord::Class, &DadosTransporteMaritimo, "Dominio.ObjetosDeValor.WebService.Carga", "DadosTransporteMaritimo", ""},
    {TypeRecord::Class, &Despachante2, "Dominio.ObjetosDeValor.WebService.Carga", "Despachante2", "Despachante"},
    {TypeRecord::Class, &Despachante, "Dominio.ObjetosDeValor.WebService.Carga", "Despachante", ""},
    {TypeRecord::Class, &Especie2, "Dominio.ObjetosDeValor.WebService.Carga", "Especie2", "Especie"},
    {TypeRecord::Class, &Especie, "Dominio.ObjetosDeValor.WebService.Carga", "Especie", ""},
    {TypeRecord::Class, &InLand2, "Dominio.ObjetosDeValor.WebService.Carga", "InLand2", "InLand"},
    {TypeRecord::Class, &InLand, "Dominio.ObjetosDeValor.WebService.Carga", "InLand", ""},
    {TypeRecord::Class, &NavioViagem2, "Dominio.ObjetosDeValor.WebService.Carga", "NavioViagem2", "NavioViagem"},
    {TypeRecord::Class, &NavioViagem, "Dominio.ObjetosDeValor.WebService.Carga", "NavioViagem", ""},
    {TypeRecord::Class, &PortoViagem2, "Dominio.ObjetosDeValor.WebService.Carga", "PortoViagem2", "PortoViagem"},
    {TypeRecord::Class, &PortoViagem, "Dominio.ObjetosDeValor.WebService.Carga", "PortoViagem", ""},
    {TypeRecord::Class, &ViaTransporte2, "Dominio.ObjetosDeValor.WebService.Carga", "ViaTransporte2", "ViaTransporte"},
    {TypeRecord::Class, &ViaTransporte, "Dominio.ObjetosDeValor.WebService.Carga", "ViaTransporte", ""},
    {TypeRecord::Class, &AjusteDatasPedido2, "Dominio.ObjetosDeValor.WebService.Carga", "AjusteDatasPedido2", "AjusteDatasPedido"},
    {TypeRecord::Class, &AjusteDatasPedido, "Dominio.ObjetosDeValor.WebService.Carga", "AjusteDatasPedido", ""},
    {TypeRecord::Class, &Carga4, "Dominio.ObjetosDeValor.WebService.Carga", "Carga4", "Carga"},
    {TypeRecord::PropName, &Carga4, nullptr, "Motoristas", "Motorista"},
    {TypeRecord::PropName, &Carga4, nullptr, "Pedidos", "Pedido"},
    {TypeRecord::Class, &Carga2, "Dominio.ObjetosDeValor.WebService.Carga", "Carga2", "Carga"},
    {TypeRecord::Class, &CargaAgrupadaAguardandoIntegracao2, "Dominio.ObjetosDeValor.WebService.Carga", "CargaAgrupadaAguardandoIntegracao2", "CargaAgrupadaAguardandoIntegracao"},
    {TypeRecord::PropName, &CargaAgrupadaAguardandoIntegracao2, nullptr, "CargasFilhas", "CargaFilhaAguardandoIntegracao"},
    {TypeRecord::Class, &CargaAgrupadaAguardandoIntegracao, "Dominio.ObjetosDeValor.WebService.Carga", "CargaAgrupadaAguardandoIntegracao", ""},
    {TypeRecord::Class, &CargaDocumentos2, "Dominio.ObjetosDeValor.WebService.Carga", "CargaDocumentos2", "CargaDocumentos"},
    {TypeRecord::PropName, &CargaDocumentos2, nullptr, "Conhecimentos", "CTe"},
    {TypeRecord::Class, &CargaDocumentos, "Dominio.ObjetosDeValor.WebService.Carga", "CargaDocumentos", ""},
    {TypeRecord::Class, &CargaFilhaAguardandoIntegracao2, "Dominio.ObjetosDeValor.WebService.Carga", "CargaFilhaAguardandoIntegracao2", "CargaFilhaAguardandoIntegracao"},
    {TypeRecord::Class, &CargaFilhaAguardandoIntegracao, "Dominio.ObjetosDeValor.WebService.Carga", "CargaFilhaAguardandoIntegracao", ""},
    {TypeRecord::Class, &CargaIntegracaoCompleta2, "Dominio.ObjetosDeValor.WebService.Carga", "CargaIntegracaoCompleta2", "CargaIntegracaoCompleta"},
    {TypeRecord::PropName, &CargaIntegracaoCompleta2, nullptr, "Pedidos", "Pedido"},
    {TypeRecord::Class, &CargaIntegracaoCompleta, "Dominio.ObjetosDeValor.WebService.Carga", "CargaIntegracaoCompleta", ""},
    {TypeRecord::Class, &CargaSituacao2, "Dominio.ObjetosDeValor.WebService.Carga", "CargaSituacao2", "CargaSituacao"},
    {TypeRecord::Class, &CargaSituacao, "Dominio.ObjetosDeValor.WebService.Carga", "CargaSituacao", ""},
    {TypeRecord::Class, &CodigosIntegracao2, "Dominio.ObjetosDeValor.WebService.Carga", "CodigosIntegracao2", "CodigosIntegracao"},
    {TypeRecord::Class, &CodigosIntegracao, "Dominio.ObjetosDeValor.WebService.Carga", "CodigosIntegracao", ""},
    {TypeRecord::Class, &DadosTransporte2, "Dominio.ObjetosDeValor.WebService.Carga", "DadosTransporte2", "DadosTransporte"},
    {TypeRecord::PropName, &DadosTransporte2, nullptr, "Motoristas", "Motorista"},
    {TypeRecord::Class, &DadosTransporte, "Dominio.ObjetosDeValor.WebService.Carga", "DadosTransporte", ""},
    {TypeRecord::Class, &NotaFiscal4, "Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal4", "NotaFiscal"},
    {TypeRecord::PropName, &NotaFiscal4, nullptr, "Produtos", "Produto"},
    {TypeRecord::Class, &NotaFiscal, "Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal", ""},
    {TypeRecord::Class, &Pedido7, "Dominio.ObjetosDeValor.WebService.Carga", "Pedido7", "Pedido"},
    {TypeRecord::PropName, &Pedido7, nullptr, "CNPJsDestinatariosNaoAutorizados", "string"},
    {TypeRecord::PropName, &Pedido7, nullptr, "NotasFiscais", "NotaFiscal"},
    {TypeRecord::PropName, &Pedido7, nullptr, "Produtos", "CargaPedidoProduto"},
    {TypeRecord::PropName, &Pedido7, nullptr, "ProdutosPedido", "Produto"},
    {TypeRecord::PropName, &Pedido7, nullptr, "Transbordo", "Transbordo"},
    {TypeRecord::Class, &Pedido3, "Dominio.ObjetosDeValor.WebService.Carga", "Pedido3", "Pedido"},
    {TypeRecord::Class, &Protocolos4, "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos4", "Protocolos"},
    {TypeRecord::Class, &Protocolos2, "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos2", "Protocolos"},
    {TypeRecord::Class, &Booking2, "Dominio.ObjetosDeValor.WebService.Carga", "Booking2", "Booking"},
    {TypeRecord::Class, &Booking, "Dominio.ObjetosDeValor.WebService.Carga", "Booking", ""},
    {TypeRecord::Class, &BookingContainer2, "Dominio.ObjetosDeValor.WebService.Carga", "BookingContainer2", "BookingContainer"},
    {TypeRecord::Class, &BookingContainer, "Dominio.ObjetosDeValor.WebService.Carga", "BookingContainer", ""},
    {TypeRecord::Class, &BookingContainerDetails2, "Dominio.ObjetosDeValor.WebService.Carga", "BookingContainerDetails2", "BookingContainerDetails"},
    {TypeRecord::Class, &BookingContainerDetails, "Dominio.ObjetosDeValor.WebService.Carga", "BookingContainerDetails", ""},
    {TypeRecord::Class, &BookingPortage2, "Dominio.ObjetosDeValor.WebService.Carga", "BookingPortage2", "BookingPortage"},
    {TypeRecord::Class, &BookingPortage, "Dominio.ObjetosDeValor.WebService.Carga", "BookingPortage", ""},
    {TypeRecord::Class, &BookingPortageCargoDetails2, "Dominio.ObjetosDeValor.WebService.Carga", "BookingPortageCargoDetails2", "BookingPortageCargoDetails"},
    {TypeRecord::Class, &BookingPortageCargoDetails, "Dominio.ObjetosDeValor.WebService.Carga", "BookingPortageCargoDetails", ""},
    {TypeRecord::Class, &BookingPortageFreight2, "Dominio.ObjetosDeValor.WebService.Carga", "BookingPortageFreight2", "BookingPortageFreight"},
    {TypeRecord::Class, &BookingPortageFreight, "Dominio.ObjetosDeValor.WebService.Carga", "BookingPortageFreight", ""},
    {TypeRecord::Class, &BookingPortageRoutingInformation2, "Dominio.ObjetosDeValor.WebService.Carga", "BookingPortageRoutingInformation2", "BookingPortageRoutingInformation"},
    {TypeRecord::Class, &BookingPortageRoutingInformation, "Dominio.ObjetosDeValor.WebService.Carga", "BookingPortageRoutingInformation", ""},
    {TypeRecord::Class, &BookingStatus2, "Dominio.ObjetosDeValor.WebService.Carga", "BookingStatus2", "BookingStatus"},
    {TypeRecord::Class, &BookingStatus, "Dominio.ObjetosDeValor.WebService.Carga", "BookingStatus", ""},
    {TypeRecord::Class, &BookingStatusAir2, "Dominio.ObjetosDeValor.WebService.Carga", "BookingStatusAir2", "BookingStatusAir"},
    {TypeRecord::Class, &BookingStatusAir, "Dominio.ObjetosDeValor.WebService.Carga", "BookingStatusAir", ""},
    {TypeRecord::Class, &BookingStatusMaritme2, "Dominio.ObjetosDeValor.WebService.Carga", "BookingStatusMaritme2", "BookingStatusMaritme"},
    {TypeRecord::Class, &BookingStatusMaritme, "Dominio.ObjetosDeValor.WebService.Carga", "BookingStatusMaritme", ""},
    {TypeRecord::Class, &CargaAtualizacaoRolagem2, "Dominio.ObjetosDeValor.WebService.Carga", "CargaAtualizacaoRolagem2", "CargaAtualizacaoRolagem"},
    {TypeRecord::PropName, &CargaAtualizacaoRolagem2, nullptr, "Transbordo", "Transbordo"},
    {TypeRecord::Class, &CargaAtualizacaoRolagem, "Dominio.ObjetosDeValor.WebService.Carga", "CargaAtualizacaoRolagem", ""},
    {TypeRecord::Class, &CargaCancelamento4, "Dominio.ObjetosDeValor.WebService.Carga", "CargaCancelamento4", "CargaCancelamento"},
    {TypeRecord::Class, &CargaCancelamento2, "Dominio.ObjetosDeValor.WebService.Carga", "CargaCancelamento2", "CargaCancelamento"},
    {TypeRecord::Class, &CargaPreCalculoFrete2, "Dominio.ObjetosDeValor.WebService.Carga", "CargaPreCalculoFrete2", "CargaPreCalculoFrete"},
    {TypeRecord::PropName, &CargaPreCalculoFrete2, nullptr, "DadosPedidos", "CargaPreCalculoFreteDadosPedido"},
    {TypeRecord::Class, &CargaPreCalculoFrete, "Dominio.ObjetosDeValor.WebService.Carga", "CargaPreCalculoFrete", ""},
    {TypeRecord::Class, &CargaPreCalculoFreteDadosPedido2, "Dominio.ObjetosDeValor.WebService.Carga", "CargaPreCalculoFreteDadosPedido2", "CargaPreCalculoFreteDadosPedido"},
    {TypeRecord::Class, &CargaPreCalculoFreteDadosPedido, "Dominio.ObjetosDeValor.WebService.Carga", "CargaPreCalculoFreteDadosPedido", ""},
    {TypeRecord::Class, &CargaRotaFrete2, "Dominio.ObjetosDeValor.WebService.Carga", "CargaRotaFrete2", "CargaRotaFrete"},
    {TypeRecord::Class, &CargaRotaFrete, "Dominio.ObjetosDeValor.WebService.Carga", "CargaRotaFrete", ""},
    {TypeRecord::Class, &EmbarqueContainer2, "Dominio.ObjetosDeValor.WebService.Carga", "EmbarqueContainer2", "EmbarqueContainer"},
    {TypeRecord::Class, &EmbarqueContainer, "Dominio.ObjetosDeValor.WebService.Carga", "EmbarqueContainer", ""},
    {TypeRecord::Class, &PostagemCorreios2, "Dominio.ObjetosDeValor.WebService.Carga", "PostagemCorreios2", "PostagemCorreios"},
    {TypeRecord::Class, &PostagemCorreios, "Dominio.ObjetosDeValor.WebService.Carga", "PostagemCorreios", ""},
    {TypeRecord::Class, &PracaValePedagio2, "Dominio.ObjetosDeValor.WebService.Carga", "PracaValePedagio2", "PracaValePedagio"},
    {TypeRecord::Class, &PracaValePedagio, "Dominio.ObjetosDeValor.WebService.Carga", "PracaValePedagio", ""},
    {TypeRecord::Class, &RetornoBooking2, "Dominio.ObjetosDeValor.WebService.Carga", "RetornoBooking2", "RetornoBooking"},
    {TypeRecord::Class, &RetornoBooking, "Dominio.ObjetosDeValor.WebService.Carga", "RetornoBooking", ""},
    {TypeRecord::Class, &ValePedagio2, "Dominio.ObjetosDeValor.WebService.Carga", "ValePedagio2", "ValePedagio"},
    {TypeRecord::PropName, &ValePedagio2, nullptr, "PracasValePedagio", "PracaValePedagio"},
    {TypeRecord::Class, &ValePedagio, "Dominio.ObjetosDeValor.WebService.Carga", "ValePedagio", ""},
    {TypeRecord::Class, &CTe3, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe3", "CTe"},
    {TypeRecord::PropName, &CTe3, nullptr, "Containers", "ModalAquaviarioContainer"},
    {TypeRecord::PropName, &CTe3, nullptr, "DocumentosAnteriores", "DocumentoAnterior"},
    {TypeRecord::PropName, &CTe3, nullptr, "DocumentosAnterioresDePapel", "DocumentoAnteriorPapel"},
    {TypeRecord::PropName, &CTe3, nullptr, "NFEs", "NFe"},
    {TypeRecord::PropName, &CTe3, nullptr, "NotasFiscais", "NotaFiscal"},
    {TypeRecord::PropName, &CTe3, nullptr, "ObservacoesContribuinte", "Observacao"},
    {TypeRecord::PropName, &CTe3, nullptr, "ObservacoesFisco", "Observacao"},
    {TypeRecord::PropName, &CTe3, nullptr, "OutrosDocumentos", "OutroDocumento"},
    {TypeRecord::PropName, &CTe3, nullptr, "ProdutosPerigosos", "ProdutoPerigoso"},
    {TypeRecord::PropName, &CTe3, nullptr, "QuantidadesCarga", "QuantidadeCarga"},
    {TypeRecord::PropName, &CTe3, nullptr, "Seguros", "Seguro"},
    {TypeRecord::Class, &CTe2, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe2", "CTe"},
    {TypeRecord::Class, &CTeAnulacao2, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeAnulacao2", "CTeAnulacao"},
    {TypeRecord::Class, &CTeAnulacao, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeAnulacao", ""},
    {TypeRecord::Class, &CTeComplementar2, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeComplementar2", "CTeComplementar"},
    {TypeRecord::Class, &CTeComplementar, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeComplementar", ""},
    {TypeRecord::Class, &CTeSubstituicao2, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeSubstituicao2", "CTeSubstituicao"},
    {TypeRecord::Class, &CTeSubstituicao, "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeSubstituicao", ""},
    {TypeRecord::Class, &DocumentoAnterior2, "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnterior2", "DocumentoAnterior"},
    {TypeRecord::Class, &DocumentoAnterior, "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnterior", ""},
    {TypeRecord::Class, &DocumentoAnteriorPapel2, "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnteriorPapel2", "DocumentoAnteriorPapel"},
    {TypeRecord::Class, &DocumentoAnteriorPapel, "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnteriorPapel", ""},
    {TypeRecord::Class, &Duplicata2, "Dominio.ObjetosDeValor.Embarcador.CTe", "Duplicata2", "Duplicata"},
    {TypeRecord::Class, &Duplicata, "Dominio.ObjetosDeValor.Embarcador.CTe", "Duplicata", ""},
    {TypeRecord::Class, &InformacaoCarga2, "Dominio.ObjetosDeValor.Embarcador.CTe", "InformacaoCarga2", "InformacaoCarga"},
    {TypeRecord::Class, &InformacaoCarga, "Dominio.ObjetosDeValor.Embarcador.CTe", "InformacaoCarga", ""},
    {TypeRecord::Class, &NFe2, "Dominio.ObjetosDeValor.Embarcador.CTe", "NFe2", "NFe"},
    {TypeRecord::Class, &NFe, "Dominio.ObjetosDeValor.Embarcador.CTe", "NFe", ""},
    {TypeRecord::Class, &NotaFiscal6, "Dominio.ObjetosDeValor.Embarcador.CTe", "NotaFiscal6", "NotaFiscal"},
    {TypeRecord::Class, &NotaFiscal3, "Dominio.ObjetosDeValor.Embarcador.CTe", "NotaFiscal3", "NotaFiscal"},
    {TypeRecord::Class, &Observacao3, "Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao3", "Observacao"},
    {TypeRecord::Class, &Observacao2, "Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao2", "Observacao"},
    {TypeRecord::Class, &OutroDocumento2, "Dominio.ObjetosDeValor.Embarcador.CTe", "OutroDocumento2", "OutroDocumento"},
    {TypeRecord::Class, &OutroDocumento, "Dominio.ObjetosDeValor.Embarcador.CTe", "OutroDocumento", ""},
    {TypeRecord::Class, &ProdutoPerigoso2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ProdutoPerigoso2", "ProdutoPerigoso"},
    {TypeRecord::Class, &ProdutoPerigoso, "Dominio.ObjetosDeValor.Embarcador.CTe", "ProdutoPerigoso", ""},
    {TypeRecord::Class, &QuantidadeCarga2, "Dominio.ObjetosDeValor.Embarcador.CTe", "QuantidadeCarga2", "QuantidadeCarga"},
    {TypeRecord::Class, &QuantidadeCarga, "Dominio.ObjetosDeValor.Embarcador.CTe", "QuantidadeCarga", ""},
    {TypeRecord::Class, &Seguro2, "Dominio.ObjetosDeValor.Embarcador.CTe", "Seguro2", "Seguro"},
    {TypeRecord::Class, &Seguro, "Dominio.ObjetosDeValor.Embarcador.CTe", "Seguro", ""},
    {TypeRecord::Class, &UnidadeMedida3, "Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida3", "UnidadeMedida"},
    {TypeRecord::Class, &UnidadeMedida, "Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida", ""},
    {TypeRecord::Class, &InformacaoModal2, "Dominio.ObjetosDeValor.Embarcador.CTe", "InformacaoModal2", "InformacaoModal"},
    {TypeRecord::Class, &InformacaoModal, "Dominio.ObjetosDeValor.Embarcador.CTe", "InformacaoModal", ""},
    {TypeRecord::Class, &ModalAereo2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAereo2", "ModalAereo"},
    {TypeRecord::PropName, &ModalAereo2, nullptr, "Manuseios", "ModalAereoManuseio"},
    {TypeRecord::Class, &ModalAereo, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAereo", ""},
    {TypeRecord::Class, &ModalAereoManuseio2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAereoManuseio2", "ModalAereoManuseio"},
    {TypeRecord::Class, &ModalAereoManuseio, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAereoManuseio", ""},
    {TypeRecord::Class, &ModalAquaviario2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviario2", "ModalAquaviario"},
    {TypeRecord::PropName, &ModalAquaviario2, nullptr, "Balsas", "ModalAquaviarioBalsa"},
    {TypeRecord::Class, &ModalAquaviario, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviario", ""},
    {TypeRecord::Class, &ModalAquaviarioBalsa2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioBalsa2", "ModalAquaviarioBalsa"},
    {TypeRecord::Class, &ModalAquaviarioBalsa, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioBalsa", ""},
    {TypeRecord::Class, &ModalAquaviarioContainer2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainer2", "ModalAquaviarioContainer"},
    {TypeRecord::PropName, &ModalAquaviarioContainer2, nullptr, "Documentos", "ModalAquaviarioContainerDocumento"},
    {TypeRecord::Class, &ModalAquaviarioContainer, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainer", ""},
    {TypeRecord::Class, &ModalAquaviarioContainerDocumento2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainerDocumento2", "ModalAquaviarioContainerDocumento"},
    {TypeRecord::Class, &ModalAquaviarioContainerDocumento, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainerDocumento", ""},
    {TypeRecord::Class, &ModalDutoviario2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalDutoviario2", "ModalDutoviario"},
    {TypeRecord::Class, &ModalDutoviario, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalDutoviario", ""},
    {TypeRecord::Class, &ModalFerroviario2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalFerroviario2", "ModalFerroviario"},
    {TypeRecord::PropName, &ModalFerroviario2, nullptr, "Ferrovias", "ModalFerroviarioFerrovia"},
    {TypeRecord::Class, &ModalFerroviario, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalFerroviario", ""},
    {TypeRecord::Class, &ModalFerroviarioFerrovia2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalFerroviarioFerrovia2", "ModalFerroviarioFerrovia"},
    {TypeRecord::Class, &ModalFerroviarioFerrovia, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalFerroviarioFerrovia", ""},
    {TypeRecord::Class, &ModalMultimodal2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodal2", "ModalMultimodal"},
    {TypeRecord::PropName, &ModalMultimodal2, nullptr, "Containers", "ModalMultimodalContainer"},
    {TypeRecord::Class, &ModalMultimodal, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodal", ""},
    {TypeRecord::Class, &ModalMultimodalContainer2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainer2", "ModalMultimodalContainer"},
    {TypeRecord::PropName, &ModalMultimodalContainer2, nullptr, "Documentos", "ModalMultimodalContainerDocumento"},
    {TypeRecord::Class, &ModalMultimodalContainer, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainer", ""},
    {TypeRecord::Class, &ModalMultimodalContainerDocumento2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainerDocumento2", "ModalMultimodalContainerDocumento"},
    {TypeRecord::Class, &ModalMultimodalContainerDocumento, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainerDocumento", ""},
    {TypeRecord::Class, &ModalRodoviario2, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalRodoviario2", "ModalRodoviario"},
    {TypeRecord::PropName, &ModalRodoviario2, nullptr, "Motoristas", "Motorista"},
    {TypeRecord::PropName, &ModalRodoviario2, nullptr, "Veiculos", "Veiculo"},
    {TypeRecord::Class, &ModalRodoviario, "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalRodoviario", ""},
    {TypeRecord::Class, &Canhoto2, "Dominio.ObjetosDeValor.Embarcador.NFe", "Canhoto2", "Canhoto"},
    {TypeRecord::Class, &Canhoto, "Dominio.ObjetosDeValor.Embarcador.NFe", "Canhoto", ""},
    {TypeRecord::Class, &Documentacao2, "Dominio.ObjetosDeValor.Embarcador.Documentos", "Documentacao2", "Documentacao"},
    {TypeRecord::Class, &Documentacao, "Dominio.ObjetosDeValor.Embarcador.Documentos", "Documentacao", ""},
    {TypeRecord::Class, &NotaFiscal5, "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal5", "NotaFiscal"},
    {TypeRecord::PropName, &NotaFiscal5, nullptr, "Containeres", "Container"},
    {TypeRecord::PropName, &NotaFiscal5, nullptr, "Produtos", "Produto"},
    {TypeRecord::PropName, &NotaFiscal5, nullptr, "Volumes", "Volume"},
    {TypeRecord::Class, &NotaFiscal2, "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal2", "NotaFiscal"},
    {TypeRecord::Class, &NotaFiscalContabilizacao2, "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscalContabilizacao2", "NotaFiscalContabilizacao"},
    {TypeRecord::Class, &NotaFiscalContabilizacao, "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscalContabilizacao", ""},
    {TypeRecord::Class, &Protocolos3, "Dominio.ObjetosDeValor.Embarcador.Documentos", "Protocolos3", "Protocolos"},
    {TypeRecord::Class, &Protocolos, "Dominio.ObjetosDeValor.Embarcador.Documentos", "Protocolos", ""},
    {TypeRecord::Class, &Volume2, "Dominio.ObjetosDeValor.Embarcador.NFe", "Volume2", "Volume"},
    {TypeRecord::Class, &Volume, "Dominio.ObjetosDeValor.Embarcador.NFe", "Volume", ""},
    {TypeRecord::Class, &AgrupamentoCarga2, "Dominio.ObjetosDeValor.Embarcador.Carga", "AgrupamentoCarga2", "AgrupamentoCarga"},
    {TypeRecord::PropName, &AgrupamentoCarga2, nullptr, "ProtocoloCargasAgrupadas", "int"},
    {TypeRecord::Class, &AgrupamentoCarga, "Dominio.ObjetosDeValor.Embarcador.Carga", "AgrupamentoCarga", ""},
    {TypeRecord::Class, &Anexo2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Anexo2", "Anexo"},
    {TypeRecord::Class, &Anexo, "Dominio.ObjetosDeValor.Embarcador.Carga", "Anexo", ""},
    {TypeRecord::Class, &Averbacao2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Averbacao2", "Averbacao"},
    {TypeRecord::Class, &Averbacao, "Dominio.ObjetosDeValor.Embarcador.Carga", "Averbacao", ""},
    {TypeRecord::Class, &CargaPedidoProduto2, "Dominio.ObjetosDeValor.Embarcador.Carga", "CargaPedidoProduto2", "CargaPedidoProduto"},
    {TypeRecord::Class, &CargaPedidoProduto, "Dominio.ObjetosDeValor.Embarcador.Carga", "CargaPedidoProduto", ""},
    {TypeRecord::Class, &CentroCusto2, "Dominio.ObjetosDeValor.Embarcador.Carga", "CentroCusto2", "CentroCusto"},
    {TypeRecord::Class, &CentroCusto, "Dominio.ObjetosDeValor.Embarcador.Carga", "CentroCusto", ""},
    {TypeRecord::Class, &DivisaoCapacidadeModeloVeicular2, "Dominio.ObjetosDeValor.Embarcador.Carga", "DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular"},
    {TypeRecord::Class, &DivisaoCapacidadeModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "DivisaoCapacidadeModeloVeicular", ""},
    {TypeRecord::Class, &Doca2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Doca2", "Doca"},
    {TypeRecord::Class, &Doca, "Dominio.ObjetosDeValor.Embarcador.Carga", "Doca", ""},
    {TypeRecord::Class, &EDINotfis2, "Dominio.ObjetosDeValor.Embarcador.Carga", "EDINotfis2", "EDINotfis"},
    {TypeRecord::Class, &EDINotfis, "Dominio.ObjetosDeValor.Embarcador.Carga", "EDINotfis", ""},
    {TypeRecord::Class, &EmpresaResponsavel2, "Dominio.ObjetosDeValor.Embarcador.Carga", "EmpresaResponsavel2", "EmpresaResponsavel"},
    {TypeRecord::Class, &EmpresaResponsavel, "Dominio.ObjetosDeValor.Embarcador.Carga", "EmpresaResponsavel", ""},
    {TypeRecord::Class, &FaixaTemperatura2, "Dominio.ObjetosDeValor.Embarcador.Carga", "FaixaTemperatura2", "FaixaTemperatura"},
    {TypeRecord::Class, &FaixaTemperatura, "Dominio.ObjetosDeValor.Embarcador.Carga", "FaixaTemperatura", ""},
    {TypeRecord::Class, &FreteNegociado2, "Dominio.ObjetosDeValor.Embarcador.Carga", "FreteNegociado2", "FreteNegociado"},
    {TypeRecord::PropName, &FreteNegociado2, nullptr, "Aprovadores", "FreteNegociadoAprovador"},
    {TypeRecord::Class, &FreteNegociado, "Dominio.ObjetosDeValor.Embarcador.Carga", "FreteNegociado", ""},
    {TypeRecord::Class, &FreteNegociadoAprovador2, "Dominio.ObjetosDeValor.Embarcador.Carga", "FreteNegociadoAprovador2", "FreteNegociadoAprovador"},
    {TypeRecord::Class, &FreteNegociadoAprovador, "Dominio.ObjetosDeValor.Embarcador.Carga", "FreteNegociadoAprovador", ""},
    {TypeRecord::Class, &Funcionario2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Funcionario2", "Funcionario"},
    {TypeRecord::Class, &Funcionario, "Dominio.ObjetosDeValor.Embarcador.Carga", "Funcionario", ""},
    {TypeRecord::Class, &ModeloVeicular2, "Dominio.ObjetosDeValor.Embarcador.Carga", "ModeloVeicular2", "ModeloVeicular"},
    {TypeRecord::PropName, &ModeloVeicular2, nullptr, "DivisaoCapacidade", "DivisaoCapacidadeModeloVeicular"},
    {TypeRecord::Class, &ModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "ModeloVeicular", ""},
    {TypeRecord::Class, &MotoristaContato2, "Dominio.ObjetosDeValor.Embarcador.Carga", "MotoristaContato2", "MotoristaContato"},
    {TypeRecord::Class, &MotoristaContato, "Dominio.ObjetosDeValor.Embarcador.Carga", "MotoristaContato", ""},
    {TypeRecord::Class, &PropostaComercial2, "Dominio.ObjetosDeValor.Embarcador.Carga", "PropostaComercial2", "PropostaComercial"},
    {TypeRecord::Class, &PropostaComercial, "Dominio.ObjetosDeValor.Embarcador.Carga", "PropostaComercial", ""},
    {TypeRecord::Class, &TipoCargaEmbarcador2, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoCargaEmbarcador2", "TipoCargaEmbarcador"},
    {TypeRecord::PropName, &TipoCargaEmbarcador2, nullptr, "CNPJsDoTipoCargaNoEmbarcador", "string"},
    {TypeRecord::Class, &TipoCargaEmbarcador, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoCargaEmbarcador", ""},
    {TypeRecord::Class, &TipoDetalhe2, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoDetalhe2", "TipoDetalhe"},
    {TypeRecord::Class, &TipoDetalhe, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoDetalhe", ""},
    {TypeRecord::Class, &TipoOperacao2, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoOperacao2", "TipoOperacao"},
    {TypeRecord::PropName, &TipoOperacao2, nullptr, "CNPJsDaOperacao", "string"},
    {TypeRecord::PropName, &TipoOperacao2, nullptr, "CNPJsDestinatariosNaoAutorizados", "string"},
    {TypeRecord::Class, &TipoOperacao, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoOperacao", ""},
    {TypeRecord::Class, &UnidadeDeMedida2, "Dominio.ObjetosDeValor.Embarcador.Carga", "UnidadeDeMedida2", "UnidadeDeMedida"},
    {TypeRecord::Class, &UnidadeDeMedida, "Dominio.ObjetosDeValor.Embarcador.Carga", "UnidadeDeMedida", ""},
    {TypeRecord::Class, &AtualizacaoStatusEtapa2, "Dominio.ObjetosDeValor.WebService.GestaoPatio", "AtualizacaoStatusEtapa2", "AtualizacaoStatusEtapa"},
    {TypeRecord::Class, &AtualizacaoStatusEtapa, "Dominio.ObjetosDeValor.WebService.GestaoPatio", "AtualizacaoStatusEtapa", ""},
    {TypeRecord::Class, &BlocoCarregamento3, "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", "BlocoCarregamento3", "BlocoCarregamento"},
    {TypeRecord::Class, &BlocoCarregamento, "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", "BlocoCarregamento", ""},
    {TypeRecord::Class, &BlocoCarregamento4, "Dominio.ObjetosDeValor.Embarcador.Carga", "BlocoCarregamento4", "BlocoCarregamento"},
    {TypeRecord::Class, &BlocoCarregamento2, "Dominio.ObjetosDeValor.Embarcador.Carga", "BlocoCarregamento2", "BlocoCarregamento"},
    {TypeRecord::Class, &BlocosPedidosCarregamento2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "BlocosPedidosCarregamento2", "BlocosPedidosCarregamento"},
    {TypeRecord::PropName, &BlocosPedidosCarregamento2, nullptr, "BlocosCarregamento", "BlocoCarregamento"},
    {TypeRecord::Class, &BlocosPedidosCarregamento, "Dominio.ObjetosDeValor.Embarcador.Pedido", "BlocosPedidosCarregamento", ""},
    {TypeRecord::Class, &Carregamento3, "Dominio.ObjetosDeValor.Embarcador.Carga", "Carregamento3", "Carregamento"},
    {TypeRecord::PropName, &Carregamento3, nullptr, "BlocosPedidosCarregamento", "BlocosPedidosCarregamento"},
    {TypeRecord::PropName, &Carregamento3, nullptr, "ProtocolosPedidos", "int"},
    {TypeRecord::Class, &Carregamento2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Carregamento2", "Carregamento"},
    {TypeRecord::Class, &Carregamento4, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Carregamento4", "Carregamento"},
    {TypeRecord::PropName, &Carregamento4, nullptr, "Pedidos", "Pedido"},
    {TypeRecord::Class, &Carregamento, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Carregamento", ""},
    {TypeRecord::Class, &CarregamentoPreCarga2, "Dominio.ObjetosDeValor.Embarcador.Carga", "CarregamentoPreCarga2", "CarregamentoPreCarga"},
    {TypeRecord::PropName, &CarregamentoPreCarga2, nullptr, "Motoristas", "Motorista"},
    {TypeRecord::Class, &CarregamentoPreCarga, "Dominio.ObjetosDeValor.Embarcador.Carga", "CarregamentoPreCarga", ""},
    {TypeRecord::Class, &Container2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Container2", "Container"},
    {TypeRecord::Class, &Container, "Dominio.ObjetosDeValor.Embarcador.Carga", "Container", ""},
    {TypeRecord::Class, &Navio2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Navio2", "Navio"},
    {TypeRecord::Class, &Navio, "Dominio.ObjetosDeValor.Embarcador.Carga", "Navio", ""},
    {TypeRecord::Class, &Pedido8, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Pedido8", "Pedido"},
    {TypeRecord::PropName, &Pedido8, nullptr, "Produtos", "Produto"},
    {TypeRecord::Class, &Pedido4, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Pedido4", "Pedido"},
    {TypeRecord::Class, &Porto2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Porto2", "Porto"},
    {TypeRecord::Class, &Porto, "Dominio.ObjetosDeValor.Embarcador.Carga", "Porto", ""},
    {TypeRecord::Class, &Produto4, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Produto4", "Produto"},
    {TypeRecord::Class, &Produto2, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Produto2", "Produto"},
    {TypeRecord::Class, &Schedule2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Schedule2", "Schedule"},
    {TypeRecord::Class, &Schedule, "Dominio.ObjetosDeValor.Embarcador.Carga", "Schedule", ""},
    {TypeRecord::Class, &TerminalPorto2, "Dominio.ObjetosDeValor.Embarcador.Carga", "TerminalPorto2", "TerminalPorto"},
    {TypeRecord::Class, &TerminalPorto, "Dominio.ObjetosDeValor.Embarcador.Carga", "TerminalPorto", ""},
    {TypeRecord::Class, &TipoContainer2, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoContainer2", "TipoContainer"},
    {TypeRecord::Class, &TipoContainer, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoContainer", ""},
    {TypeRecord::Class, &Transbordo2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Transbordo2", "Transbordo"},
    {TypeRecord::Class, &Transbordo, "Dominio.ObjetosDeValor.Embarcador.Carga", "Transbordo", ""},
    {TypeRecord::Class, &Viagem2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Viagem2", "Viagem"},
    {TypeRecord::PropName, &Viagem2, nullptr, "Schedules", "Schedule"},
    {TypeRecord::Class, &Viagem, "Dominio.ObjetosDeValor.Embarcador.Carga", "Viagem", ""},
    {TypeRecord::Class, &AlteracaoPedido2, "Dominio.ObjetosDeValor.WebService.Pedido", "AlteracaoPedido2", "AlteracaoPedido"},
    {TypeRecord::Class, &AlteracaoPedido, "Dominio.ObjetosDeValor.WebService.Pedido", "AlteracaoPedido", ""},
    {TypeRecord::Class, &CanalEntrega2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "CanalEntrega2", "CanalEntrega"},
    {TypeRecord::Class, &CanalEntrega, "Dominio.ObjetosDeValor.Embarcador.Pedido", "CanalEntrega", ""},
    {TypeRecord::Class, &CanalVenda2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "CanalVenda2", "CanalVenda"},
    {TypeRecord::Class, &CanalVenda, "Dominio.ObjetosDeValor.Embarcador.Pedido", "CanalVenda", ""},
    {TypeRecord::Class, &Componente2, "Dominio.ObjetosDeValor.Embarcador.Frete", "Componente2", "Componente"},
    {TypeRecord::Class, &Componente, "Dominio.ObjetosDeValor.Embarcador.Frete", "Componente", ""},
    {TypeRecord::Class, &ComponenteAdicional2, "Dominio.ObjetosDeValor.Embarcador.Frete", "ComponenteAdicional2", "ComponenteAdicional"},
    {TypeRecord::Class, &ComponenteAdicional, "Dominio.ObjetosDeValor.Embarcador.Frete", "ComponenteAdicional", ""},
    {TypeRecord::Class, &Deposito2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "Deposito2", "Deposito"},
    {TypeRecord::Class, &Deposito, "Dominio.ObjetosDeValor.Embarcador.Pedido", "Deposito", ""},
    {TypeRecord::Class, &EnderecoProduto2, "Dominio.ObjetosDeValor.Embarcador.Produtos", "EnderecoProduto2", "EnderecoProduto"},
    {TypeRecord::Class, &EnderecoProduto, "Dominio.ObjetosDeValor.Embarcador.Produtos", "EnderecoProduto", ""},
    {TypeRecord::Class, &Filiais2, "Dominio.ObjetosDeValor.WebService.Pedido", "Filiais2", "Filiais"},
    {TypeRecord::Class, &Filiais, "Dominio.ObjetosDeValor.WebService.Pedido", "Filiais", ""},
    {TypeRecord::Class, &FinalidadeProduto2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "FinalidadeProduto2", "FinalidadeProduto"},
    {TypeRecord::Class, &FinalidadeProduto, "Dominio.ObjetosDeValor.Embarcador.Pedido", "FinalidadeProduto", ""},
    {TypeRecord::Class, &FreteRota2, "Dominio.ObjetosDeValor.Embarcador.Frete", "FreteRota2", "FreteRota"},
    {TypeRecord::Class, &FreteRota, "Dominio.ObjetosDeValor.Embarcador.Frete", "FreteRota", ""},
    {TypeRecord::Class, &FreteValor2, "Dominio.ObjetosDeValor.Embarcador.Frete", "FreteValor2", "FreteValor"},
    {TypeRecord::PropName, &FreteValor2, nullptr, "ComponentesAdicionais", "ComponenteAdicional"},
    {TypeRecord::Class, &FreteValor, "Dominio.ObjetosDeValor.Embarcador.Frete", "FreteValor", ""},
    {TypeRecord::Class, &LinhaSeparacao2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "LinhaSeparacao2", "LinhaSeparacao"},
    {TypeRecord::Class, &LinhaSeparacao, "Dominio.ObjetosDeValor.Embarcador.Pedido", "LinhaSeparacao", ""},
    {TypeRecord::Class, &Lote2, "Dominio.ObjetosDeValor.Embarcador.NFe", "Lote2", "Lote"},
    {TypeRecord::Class, &Lote, "Dominio.ObjetosDeValor.Embarcador.NFe", "Lote", ""},
    {TypeRecord::Class, &MarcaProduto2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "MarcaProduto2", "MarcaProduto"},
    {TypeRecord::Class, &MarcaProduto, "Dominio.ObjetosDeValor.Embarcador.Pedido", "MarcaProduto", ""},
    {TypeRecord::Class, &Organizacao2, "Dominio.ObjetosDeValor.WebService.Pedido", "Organizacao2", "Organizacao"},
    {TypeRecord::Class, &Organizacao, "Dominio.ObjetosDeValor.WebService.Pedido", "Organizacao", ""},
    {TypeRecord::Class, &Produto3, "Dominio.ObjetosDeValor.Embarcador.Pedido", "Produto3", "Produto"},
    {TypeRecord::PropName, &Produto3, nullptr, "Filiais", "Filiais"},
    {TypeRecord::PropName, &Produto3, nullptr, "Organizacao", "Organizacao"},
    {TypeRecord::PropName, &Produto3, nullptr, "ProdutoDivisoesCapacidade", "ProdutoDivisaoCapacidade"},
    {TypeRecord::PropName, &Produto3, nullptr, "ProdutoLotes", "Lote"},
    {TypeRecord::Class, &Produto, "Dominio.ObjetosDeValor.Embarcador.Pedido", "Produto", ""},
    {TypeRecord::Class, &ProdutoDivisaoCapacidade2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "ProdutoDivisaoCapacidade2", "ProdutoDivisaoCapacidade"},
    {TypeRecord::Class, &ProdutoDivisaoCapacidade, "Dominio.ObjetosDeValor.Embarcador.Pedido", "ProdutoDivisaoCapacidade", ""},
    {TypeRecord::Class, &RateioFreteProduto2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "RateioFreteProduto2", "RateioFreteProduto"},
    {TypeRecord::PropName, &RateioFreteProduto2, nullptr, "ListaRateioComponentes", "RateioFreteProdutoComponentes"},
    {TypeRecord::Class, &RateioFreteProduto, "Dominio.ObjetosDeValor.Embarcador.Pedido", "RateioFreteProduto", ""},
    {TypeRecord::Class, &RateioFreteProdutoComponentes2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "RateioFreteProdutoComponentes2", "RateioFreteProdutoComponentes"},
    {TypeRecord::Class, &RateioFreteProdutoComponentes, "Dominio.ObjetosDeValor.Embarcador.Pedido", "RateioFreteProdutoComponentes", ""},
    {TypeRecord::Class, &RetornoAlteracaoPedido2, "Dominio.ObjetosDeValor.WebService.Pedido", "RetornoAlteracaoPedido2", "RetornoAlteracaoPedido"},
    {TypeRecord::Class, &RetornoAlteracaoPedido, "Dominio.ObjetosDeValor.WebService.Pedido", "RetornoAlteracaoPedido", ""},
    {TypeRecord::Class, &TipoEmbalagem2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "TipoEmbalagem2", "TipoEmbalagem"},
    {TypeRecord::Class, &TipoEmbalagem, "Dominio.ObjetosDeValor.Embarcador.Pedido", "TipoEmbalagem", ""},
    {TypeRecord::Class, &PaginacaoOfCarregamentoYCIsJlsP2, "DAV.WebService", "PaginacaoOfCarregamentoYCIsJlsP2", "PaginacaoOfCarregamentoYCIsJlsP"},
    {TypeRecord::PropName, &PaginacaoOfCarregamentoYCIsJlsP2, nullptr, "Itens", "Carregamento"},
    {TypeRecord::Class, &PaginacaoOfCarregamentoYCIsJlsP, "DAV.WebService", "PaginacaoOfCarregamentoYCIsJlsP", ""},
    {TypeRecord::Class, &PaginacaoOfint2, "DAV.WebService", "PaginacaoOfint2", "PaginacaoOfint"},
    {TypeRecord::PropName, &PaginacaoOfint2, nullptr, "Itens", "int"},
    {TypeRecord::Class, &PaginacaoOfint, "DAV.WebService", "PaginacaoOfint", ""},
    {TypeRecord::Class, &PaginacaoOfModeloVeicularYCIsJlsP2, "DAV.WebService", "PaginacaoOfModeloVeicularYCIsJlsP2", "PaginacaoOfModeloVeicularYCIsJlsP"},
    {TypeRecord::PropName, &PaginacaoOfModeloVeicularYCIsJlsP2, nullptr, "Itens", "ModeloVeicular"},
    {TypeRecord::Class, &PaginacaoOfModeloVeicularYCIsJlsP, "DAV.WebService", "PaginacaoOfModeloVeicularYCIsJlsP", ""},
    {TypeRecord::Class, &PaginacaoOfProtocolosoGuvdyq52, "DAV.WebService", "PaginacaoOfProtocolosoGuvdyq52", "PaginacaoOfProtocolosoGuvdyq5"},
    {TypeRecord::PropName, &PaginacaoOfProtocolosoGuvdyq52, nullptr, "Itens", "Protocolos"},
    {TypeRecord::Class, &PaginacaoOfProtocolosoGuvdyq5, "DAV.WebService", "PaginacaoOfProtocolosoGuvdyq5", ""},
    {TypeRecord::Class, &PaginacaoOfProtocolosVQbIXuKl2, "DAV.WebService", "PaginacaoOfProtocolosVQbIXuKl2", "PaginacaoOfProtocolosVQbIXuKl"},
    {TypeRecord::PropName, &PaginacaoOfProtocolosVQbIXuKl2, nullptr, "Itens", "Protocolos"},
    {TypeRecord::Class, &PaginacaoOfProtocolosVQbIXuKl, "DAV.WebService", "PaginacaoOfProtocolosVQbIXuKl", ""},
    {TypeRecord::Class, &PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2, "DAV.WebService", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H"},
    {TypeRecord::PropName, &PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2, nullptr, "Itens", "RetornoAlteracaoPedido"},
    {TypeRecord::Class, &PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, "DAV.WebService", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", ""},
    {TypeRecord::Class, &PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2, "DAV.WebService", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP"},
    {TypeRecord::PropName, &PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2, nullptr, "Itens", "TipoCargaEmbarcador"},
    {TypeRecord::Class, &PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, "DAV.WebService", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", ""},
    {TypeRecord::Class, &PaginacaoOfTipoOperacaoYCIsJlsP2, "DAV.WebService", "PaginacaoOfTipoOperacaoYCIsJlsP2", "PaginacaoOfTipoOperacaoYCIsJlsP"},
    {TypeRecord::PropName, &PaginacaoOfTipoOperacaoYCIsJlsP2, nullptr, "Itens", "TipoOperacao"},
    {TypeRecord::Class, &PaginacaoOfTipoOperacaoYCIsJlsP, "DAV.WebService", "PaginacaoOfTipoOperacaoYCIsJlsP", ""},
    {TypeRecord::Class, &PaginacaoOfValePedagioVQbIXuKl2, "DAV.WebService", "PaginacaoOfValePedagioVQbIXuKl2", "PaginacaoOfValePedagioVQbIXuKl"},
    {TypeRecord::PropName, &PaginacaoOfValePedagioVQbIXuKl2, nullptr, "Itens", "ValePedagio"},
    {TypeRecord::Class, &PaginacaoOfValePedagioVQbIXuKl, "DAV.WebService", "PaginacaoOfValePedagioVQbIXuKl", ""},
    {TypeRecord::Class, &RetornoOfAgrupamentoCargaYCIsJlsP2, "DAV.WebService", "RetornoOfAgrupamentoCargaYCIsJlsP2", "RetornoOfAgrupamentoCargaYCIsJlsP"},
    {TypeRecord::Class, &RetornoOfAgrupamentoCargaYCIsJlsP, "DAV.WebService", "RetornoOfAgrupamentoCargaYCIsJlsP", ""},
    {TypeRecord::Class, &RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2, "DAV.WebService", "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2", "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl"},
    {TypeRecord::PropName, &RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2, nullptr, "Objeto", "CargaAgrupadaAguardandoIntegracao"},
    {TypeRecord::Class, &RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl, "DAV.WebService", "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", ""},
    {TypeRecord::Class, &RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2, "DAV.WebService", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm"},
    {TypeRecord::PropName, &RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2, nullptr, "Objeto", "CargaCancelamento"},
    {TypeRecord::Class, &RetornoOfArrayOfCargaCancelamentog6I2ue_Sm, "DAV.WebService", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", ""},
    {TypeRecord::Class, &RetornoOfArrayOfCargaIntegracaoVQbIXuKl2, "DAV.WebService", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl"},
    {TypeRecord::PropName, &RetornoOfArrayOfCargaIntegracaoVQbIXuKl2, nullptr, "Objeto", "CargaIntegracao"},
    {TypeRecord::Class, &RetornoOfArrayOfCargaIntegracaoVQbIXuKl, "DAV.WebService", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", ""},
    {TypeRecord::Class, &RetornoOfArrayOfCargaSituacaoVQbIXuKl2, "DAV.WebService", "RetornoOfArrayOfCargaSituacaoVQbIXuKl2", "RetornoOfArrayOfCargaSituacaoVQbIXuKl"},
    {TypeRecord::PropName, &RetornoOfArrayOfCargaSituacaoVQbIXuKl2, nullptr, "Objeto", "CargaSituacao"},
    {TypeRecord::Class, &RetornoOfArrayOfCargaSituacaoVQbIXuKl, "DAV.WebService", "RetornoOfArrayOfCargaSituacaoVQbIXuKl", ""},
    {TypeRecord::Class, &RetornoOfArrayOfCargaVQbIXuKl2, "DAV.WebService", "RetornoOfArrayOfCargaVQbIXuKl2", "RetornoOfArrayOfCargaVQbIXuKl"},
    {TypeRecord::PropName, &RetornoOfArrayOfCargaVQbIXuKl2, nullptr, "Objeto", "Carga"},
    {TypeRecord::Class, &RetornoOfArrayOfCargaVQbIXuKl, "DAV.WebService", "RetornoOfArrayOfCargaVQbIXuKl", ""},
    {TypeRecord::Class, &RetornoOfArrayOfDocumentacaooGuvdyq52, "DAV.WebService", "RetornoOfArrayOfDocumentacaooGuvdyq52", "RetornoOfArrayOfDocumentacaooGuvdyq5"},
    {TypeRecord::PropName, &RetornoOfArrayOfDocumentacaooGuvdyq52, nullptr, "Objeto", "Documentacao"},
    {TypeRecord::Class, &RetornoOfArrayOfDocumentacaooGuvdyq5, "DAV.WebService", "RetornoOfArrayOfDocumentacaooGuvdyq5", ""},
    {TypeRecord::Class, &RetornoOfArrayOfEDINotfisYCIsJlsP2, "DAV.WebService", "RetornoOfArrayOfEDINotfisYCIsJlsP2", "RetornoOfArrayOfEDINotfisYCIsJlsP"},
    {TypeRecord::PropName, &RetornoOfArrayOfEDINotfisYCIsJlsP2, nullptr, "Objeto", "EDINotfis"},
    {TypeRecord::Class, &RetornoOfArrayOfEDINotfisYCIsJlsP, "DAV.WebService", "RetornoOfArrayOfEDINotfisYCIsJlsP", ""},
    {TypeRecord::Class, &RetornoOfArrayOfProtocolosVQbIXuKl2, "DAV.WebService", "RetornoOfArrayOfProtocolosVQbIXuKl2", "RetornoOfArrayOfProtocolosVQbIXuKl"},
    {TypeRecord::PropName, &RetornoOfArrayOfProtocolosVQbIXuKl2, nullptr, "Objeto", "Protocolos"},
    {TypeRecord::Class, &RetornoOfArrayOfProtocolosVQbIXuKl, "DAV.WebService", "RetornoOfArrayOfProtocolosVQbIXuKl", ""},
    {TypeRecord::Class, &RetornoOfArrayOfRateioFreteProdutoknUzgH842, "DAV.WebService", "RetornoOfArrayOfRateioFreteProdutoknUzgH842", "RetornoOfArrayOfRateioFreteProdutoknUzgH84"},
    {TypeRecord::PropName, &RetornoOfArrayOfRateioFreteProdutoknUzgH842, nullptr, "Objeto", "RateioFreteProduto"},
    {TypeRecord::Class, &RetornoOfArrayOfRateioFreteProdutoknUzgH84, "DAV.WebService", "RetornoOfArrayOfRateioFreteProdutoknUzgH84", ""},
    {TypeRecord::Class, &RetornoOfArrayOfstringuHEDJ7Dj2, "DAV.WebService", "RetornoOfArrayOfstringuHEDJ7Dj2", "RetornoOfArrayOfstringuHEDJ7Dj"},
    {TypeRecord::PropName, &RetornoOfArrayOfstringuHEDJ7Dj2, nullptr, "Objeto", "string"},
    {TypeRecord::Class, &RetornoOfArrayOfstringuHEDJ7Dj, "DAV.WebService", "RetornoOfArrayOfstringuHEDJ7Dj", ""},
    {TypeRecord::Class, &RetornoOfboolean2, "DAV.WebService", "RetornoOfboolean2", "RetornoOfboolean"},
    {TypeRecord::Class, &RetornoOfboolean, "DAV.WebService", "RetornoOfboolean", ""},
    {TypeRecord::Class, &RetornoOfCargaCancelamentoVQbIXuKl2, "DAV.WebService", "RetornoOfCargaCancelamentoVQbIXuKl2", "RetornoOfCargaCancelamentoVQbIXuKl"},
    {TypeRecord::Class, &RetornoOfCargaCancelamentoVQbIXuKl, "DAV.WebService", "RetornoOfCargaCancelamentoVQbIXuKl", ""},
    {TypeRecord::Class, &RetornoOfCargapqvO6z3K2, "DAV.WebService", "RetornoOfCargapqvO6z3K2", "RetornoOfCargapqvO6z3K"},
    {TypeRecord::Class, &RetornoOfCargapqvO6z3K, "DAV.WebService", "RetornoOfCargapqvO6z3K", ""},
    {TypeRecord::Class, &RetornoOfCargaVQbIXuKl2, "DAV.WebService", "RetornoOfCargaVQbIXuKl2", "RetornoOfCargaVQbIXuKl"},
    {TypeRecord::Class, &RetornoOfCargaVQbIXuKl, "DAV.WebService", "RetornoOfCargaVQbIXuKl", ""},
    {TypeRecord::Class, &RetornoOfCarregamentoPreCargaYCIsJlsP2, "DAV.WebService", "RetornoOfCarregamentoPreCargaYCIsJlsP2", "RetornoOfCarregamentoPreCargaYCIsJlsP"},
    {TypeRecord::Class, &RetornoOfCarregamentoPreCargaYCIsJlsP, "DAV.WebService", "RetornoOfCarregamentoPreCargaYCIsJlsP", ""},
    {TypeRecord::Class, &RetornoOfint2, "DAV.WebService", "RetornoOfint2", "RetornoOfint"},
    {TypeRecord::Class, &RetornoOfint, "DAV.WebService", "RetornoOfint", ""},
    {TypeRecord::Class, &RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU"},
    {TypeRecord::Class, &RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", ""},
    {TypeRecord::Class, &RetornoOfPaginacaoOfint51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfint51p1vPsU2", "RetornoOfPaginacaoOfint51p1vPsU"},
    {TypeRecord::Class, &RetornoOfPaginacaoOfint51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfint51p1vPsU", ""},
    {TypeRecord::Class, &RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU"},
    {TypeRecord::Class, &RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", ""},
    {TypeRecord::Class, &RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2", "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU"},
    {TypeRecord::Class, &RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", ""},
    {TypeRecord::Class, &RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU"},
    {TypeRecord::Class, &RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", ""},
    {TypeRecord::Class, &RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2", "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU"},
    {TypeRecord::Class, &RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", ""},
    {TypeRecord::Class, &RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU"},
    {TypeRecord::Class, &RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", ""},
    {TypeRecord::Class, &RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU"},
    {TypeRecord::Class, &RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", ""},
    {TypeRecord::Class, &RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU"},
    {TypeRecord::Class, &RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", ""},
    {TypeRecord::Class, &RetornoOfProtocolosVQbIXuKl2, "DAV.WebService", "RetornoOfProtocolosVQbIXuKl2", "RetornoOfProtocolosVQbIXuKl"},
    {TypeRecord::Class, &RetornoOfProtocolosVQbIXuKl, "DAV.WebService", "RetornoOfProtocolosVQbIXuKl", ""},
    {TypeRecord::Class, &RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, "DAV.WebService", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX"},
    {TypeRecord::Class, &RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, "DAV.WebService", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", ""},
    {TypeRecord::Class, &RetornoOfstring2, "DAV.WebService", "RetornoOfstring2", "RetornoOfstring"},
    {TypeRecord::Class, &RetornoOfstring, "DAV.WebService", "RetornoOfstring", ""},
    {TypeRecord::Class, &Distribuicao2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Distribuicao2", "Distribuicao"},
    {TypeRecord::Class, &Distribuicao, "Dominio.ObjetosDeValor.Embarcador.Carga", "Distribuicao", ""},
    {TypeRecord::Class, &DocumentoTransporte2, "Dominio.ObjetosDeValor.WebService.Rest", "DocumentoTransporte2", "DocumentoTransporte"},
    {TypeRecord::PropName, &DocumentoTransporte2, nullptr, "Lacres", "string"},
    {TypeRecord::PropName, &DocumentoTransporte2, nullptr, "Motoristas", "Motorista"},
    {TypeRecord::PropName, &DocumentoTransporte2, nullptr, "Pedido", "Pedido"},
    {TypeRecord::Class, &DocumentoTransporte, "Dominio.ObjetosDeValor.WebService.Rest", "DocumentoTransporte", ""},
    {TypeRecord::Class, &Equipamento2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Equipamento2", "Equipamento"},
    {TypeRecord::Class, &Equipamento, "Dominio.ObjetosDeValor.Embarcador.Frota", "Equipamento", ""},
    {TypeRecord::Class, &InformacoesAdicionais2, "Dominio.ObjetosDeValor.WebService", "InformacoesAdicionais2", "InformacoesAdicionais"},
    {TypeRecord::Class, &InformacoesAdicionais, "Dominio.ObjetosDeValor.WebService", "InformacoesAdicionais", ""},
    {TypeRecord::Class, &Marca2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Marca2", "Marca"},
    {TypeRecord::Class, &Marca, "Dominio.ObjetosDeValor.Embarcador.Frota", "Marca", ""},
    {TypeRecord::Class, &Modelo2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Modelo2", "Modelo"},
    {TypeRecord::Class, &Modelo, "Dominio.ObjetosDeValor.Embarcador.Frota", "Modelo", ""},
    {TypeRecord::Class, &Motorista4, "Dominio.ObjetosDeValor.WebService.Rest", "Motorista4", "Motorista"},
    {TypeRecord::Class, &Motorista, "Dominio.ObjetosDeValor.WebService.Rest", "Motorista", ""},
    {TypeRecord::Class, &Motorista5, "Dominio.ObjetosDeValor", "Motorista5", "Motorista"},
    {TypeRecord::Class, &Motorista2, "Dominio.ObjetosDeValor", "Motorista2", "Motorista"},
    {TypeRecord::Class, &Motorista6, "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista6", "Motorista"},
    {TypeRecord::PropName, &Motorista6, nullptr, "ListaContatos", "MotoristaContato"},
    {TypeRecord::PropName, &Motorista6, nullptr, "ListaDadosBancarios", "DadosBancarios"},
    {TypeRecord::Class, &Motorista3, "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista3", "Motorista"},
    {TypeRecord::Class, &Pedido5, "Dominio.ObjetosDeValor.WebService.Rest.Unilever", "Pedido5", "Pedido"},
    {TypeRecord::PropName, &Pedido5, nullptr, "Stage", "Stage"},
    {TypeRecord::Class, &Pedido, "Dominio.ObjetosDeValor.WebService.Rest.Unilever", "Pedido", ""},
    {TypeRecord::Class, &Proprietario2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Proprietario2", "Proprietario"},
    {TypeRecord::Class, &Proprietario, "Dominio.ObjetosDeValor.Embarcador.Frota", "Proprietario", ""},
    {TypeRecord::Class, &SegmentoVeiculo2, "Dominio.ObjetosDeValor.Embarcador.Frota", "SegmentoVeiculo2", "SegmentoVeiculo"},
    {TypeRecord::Class, &SegmentoVeiculo, "Dominio.ObjetosDeValor.Embarcador.Frota", "SegmentoVeiculo", ""},
    {TypeRecord::Class, &Stage2, "Dominio.ObjetosDeValor.WebService.Rest.Unilever", "Stage2", "Stage"},
    {TypeRecord::Class, &Stage, "Dominio.ObjetosDeValor.WebService.Rest.Unilever", "Stage", ""},
    {TypeRecord::Class, &TecnologiaRastreador2, "Dominio.ObjetosDeValor.Embarcador.Frota", "TecnologiaRastreador2", "TecnologiaRastreador"},
    {TypeRecord::Class, &TecnologiaRastreador, "Dominio.ObjetosDeValor.Embarcador.Frota", "TecnologiaRastreador", ""},
    {TypeRecord::Class, &TipoComunicacaoRastreador2, "Dominio.ObjetosDeValor.Embarcador.Frota", "TipoComunicacaoRastreador2", "TipoComunicacaoRastreador"},
    {TypeRecord::Class, &TipoComunicacaoRastreador, "Dominio.ObjetosDeValor.Embarcador.Frota", "TipoComunicacaoRastreador", ""},
    {TypeRecord::Class, &TipoDT2, "Dominio.ObjetosDeValor.WebService", "TipoDT2", "TipoDT"},
    {TypeRecord::Class, &TipoDT, "Dominio.ObjetosDeValor.WebService", "TipoDT", ""},
    {TypeRecord::Class, &TipoPercurso2, "Dominio.ObjetosDeValor.WebService", "TipoPercurso2", "TipoPercurso"},
    {TypeRecord::Class, &TipoPercurso, "Dominio.ObjetosDeValor.WebService", "TipoPercurso", ""},
    {TypeRecord::Class, &UnidadeNegocio2, "Dominio.ObjetosDeValor.WebService", "UnidadeNegocio2", "UnidadeNegocio"},
    {TypeRecord::Class, &UnidadeNegocio, "Dominio.ObjetosDeValor.WebService", "UnidadeNegocio", ""},
    {TypeRecord::Class, &Veiculo3, "Dominio.ObjetosDeValor.WebService.Rest", "Veiculo3", "Veiculo"},
    {TypeRecord::PropName, &Veiculo3, nullptr, "Reboques", "Veiculo"},
    {TypeRecord::Class, &Veiculo, "Dominio.ObjetosDeValor.WebService.Rest", "Veiculo", ""},
    {TypeRecord::Class, &Veiculo4, "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo4", "Veiculo"},
    {TypeRecord::PropName, &Veiculo4, nullptr, "Anexos", "Anexo"},
    {TypeRecord::PropName, &Veiculo4, nullptr, "Equipamentos", "Equipamento"},
    {TypeRecord::PropName, &Veiculo4, nullptr, "Motoristas", "Motorista"},
    {TypeRecord::PropName, &Veiculo4, nullptr, "Reboques", "Veiculo"},
    {TypeRecord::Class, &Veiculo2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo2", "Veiculo"},
    {TypeRecord::Class, &Banco2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Banco2", "Banco"},
    {TypeRecord::Class, &Banco, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Banco", ""},
    {TypeRecord::Class, &Certificado2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Certificado2", "Certificado"},
    {TypeRecord::Class, &Certificado, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Certificado", ""},
    {TypeRecord::Class, &Cliente2, "Dominio.ObjetosDeValor", "Cliente2", "Cliente"},
    {TypeRecord::PropName, &Cliente2, nullptr, "Cidades", "anyType"},
    {TypeRecord::PropName, &Cliente2, nullptr, "Subareas", "SubareaCliente"},
    {TypeRecord::Class, &Cliente, "Dominio.ObjetosDeValor", "Cliente", ""},
    {TypeRecord::Class, &DadosBancarios2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "DadosBancarios2", "DadosBancarios"},
    {TypeRecord::Class, &DadosBancarios, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "DadosBancarios", ""},
    {TypeRecord::Class, &Empresa3, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa3", "Empresa"},
    {TypeRecord::Class, &Empresa, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", ""},
    {TypeRecord::Class, &Empresa4, "Dominio.ObjetosDeValor", "Empresa4", "Empresa"},
    {TypeRecord::Class, &Empresa2, "Dominio.ObjetosDeValor", "Empresa2", "Empresa"},
    {TypeRecord::Class, &Endereco2, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Endereco2", "Endereco"},
    {TypeRecord::Class, &Endereco, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Endereco", ""},
    {TypeRecord::Class, &EnderecoDadosComplementares2, "Dominio.ObjetosDeValor.Embarcador.Localidade", "EnderecoDadosComplementares2", "EnderecoDadosComplementares"},
    {TypeRecord::Class, &EnderecoDadosComplementares, "Dominio.ObjetosDeValor.Embarcador.Localidade", "EnderecoDadosComplementares", ""},
    {TypeRecord::Class, &Filial3, "Dominio.ObjetosDeValor", "Filial3", "Filial"},
    {TypeRecord::Class, &Filial, "Dominio.ObjetosDeValor", "Filial", ""},
    {TypeRecord::Class, &Filial4, "Dominio.ObjetosDeValor.Embarcador.Filial", "Filial4", "Filial"},
    {TypeRecord::Class, &Filial2, "Dominio.ObjetosDeValor.Embarcador.Filial", "Filial2", "Filial"},
    {TypeRecord::Class, &GrupoPessoa2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "GrupoPessoa2", "GrupoPessoa"},
    {TypeRecord::PropName, &GrupoPessoa2, nullptr, "ModelosVeiculares", "ModeloVeicular"},
    {TypeRecord::PropName, &GrupoPessoa2, nullptr, "TiposOperacaoes", "TipoOperacao"},
    {TypeRecord::Class, &GrupoPessoa, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "GrupoPessoa", ""},
    {TypeRecord::Class, &Localidade2, "Dominio.ObjetosDeValor", "Localidade2", "Localidade"},
    {TypeRecord::Class, &Localidade, "Dominio.ObjetosDeValor", "Localidade", ""},
    {TypeRecord::Class, &MesoRegiao2, "Dominio.ObjetosDeValor.WebService", "MesoRegiao2", "MesoRegiao"},
    {TypeRecord::Class, &MesoRegiao, "Dominio.ObjetosDeValor.WebService", "MesoRegiao", ""},
    {TypeRecord::Class, &Pais2, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Pais2", "Pais"},
    {TypeRecord::Class, &Pais, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Pais", ""},
    {TypeRecord::Class, &Pessoa2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Pessoa2", "Pessoa"},
    {TypeRecord::Class, &Pessoa, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Pessoa", ""},
    {TypeRecord::Class, &Regiao2, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Regiao2", "Regiao"},
    {TypeRecord::Class, &Regiao, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Regiao", ""},
    {TypeRecord::Class, &SubareaCliente2, "Dominio.ObjetosDeValor.Embarcador.Logistica", "SubareaCliente2", "SubareaCliente"},
    {TypeRecord::Class, &SubareaCliente, "Dominio.ObjetosDeValor.Embarcador.Logistica", "SubareaCliente", ""},
    {TypeRecord::Class, &CTe4, "Dominio.ObjetosDeValor.WebService.CTe", "CTe4", "CTe"},
    {TypeRecord::PropName, &CTe4, nullptr, "Containeres", "Container"},
    {TypeRecord::PropName, &CTe4, nullptr, "ContasContabeis", "ContaContabil"},
    {TypeRecord::PropName, &CTe4, nullptr, "Documentos", "DocumentosCTe"},
    {TypeRecord::PropName, &CTe4, nullptr, "DocumentosAnterior", "CTeAnterior"},
    {TypeRecord::PropName, &CTe4, nullptr, "Motoristas", "Motorista"},
    {TypeRecord::PropName, &CTe4, nullptr, "ObservacoesContribuinte", "Observacao"},
    {TypeRecord::PropName, &CTe4, nullptr, "ProtocolosDePedidos", "int"},
    {TypeRecord::Class, &CTe, "Dominio.ObjetosDeValor.WebService.CTe", "CTe", ""},
    {TypeRecord::Class, &CTeAnterior2, "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnterior2", "CTeAnterior"},
    {TypeRecord::PropName, &CTeAnterior2, nullptr, "Notas", "CTeAnteriorNota"},
    {TypeRecord::Class, &CTeAnterior, "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnterior", ""},
    {TypeRecord::Class, &CTeAnteriorNota2, "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnteriorNota2", "CTeAnteriorNota"},
    {TypeRecord::Class, &CTeAnteriorNota, "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnteriorNota", ""},
    {TypeRecord::Class, &DocumentosCTe2, "Dominio.ObjetosDeValor.WebService.CTe", "DocumentosCTe2", "DocumentosCTe"},
    {TypeRecord::Class, &DocumentosCTe, "Dominio.ObjetosDeValor.WebService.CTe", "DocumentosCTe", ""},
    {TypeRecord::Class, &Observacao4, "Dominio.ObjetosDeValor.CTe", "Observacao4", "Observacao"},
    {TypeRecord::Class, &Observacao, "Dominio.ObjetosDeValor.CTe", "Observacao", ""},
    {TypeRecord::Class, &Agrupador2, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "Agrupador2", "Agrupador"},
    {TypeRecord::PropName, &Agrupador2, nullptr, "Pedidos", "PedidoAgrupamento"},
    {TypeRecord::PropName, &Agrupador2, nullptr, "Roteirizacao", "Roteirizacao"},
    {TypeRecord::Class, &Agrupador, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "Agrupador", ""},
    {TypeRecord::Class, &Carga3, "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Carga3", "Carga"},
    {TypeRecord::PropName, &Carga3, nullptr, "Pedidos", "Pedido"},
    {TypeRecord::Class, &Carga, "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Carga", ""},
    {TypeRecord::Class, &CargaCancelamento3, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "CargaCancelamento3", "CargaCancelamento"},
    {TypeRecord::Class, &CargaCancelamento, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "CargaCancelamento", ""},
    {TypeRecord::Class, &Documento2, "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Documento2", "Documento"},
    {TypeRecord::Class, &Documento, "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Documento", ""},
    {TypeRecord::Class, &EnvioCancelamentoAverbacaoCTe2, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "EnvioCancelamentoAverbacaoCTe2", "EnvioCancelamentoAverbacaoCTe"},
    {TypeRecord::Class, &EnvioCancelamentoAverbacaoCTe, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "EnvioCancelamentoAverbacaoCTe", ""},
    {TypeRecord::Class, &EnvioCancelamentoCarga2, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "EnvioCancelamentoCarga2", "EnvioCancelamentoCarga"},
    {TypeRecord::PropName, &EnvioCancelamentoCarga2, nullptr, "AverbacaoCTes", "EnvioCancelamentoAverbacaoCTe"},
    {TypeRecord::PropName, &EnvioCancelamentoCarga2, nullptr, "CTes", "EnvioCancelamentoCTe"},
    {TypeRecord::Class, &EnvioCancelamentoCarga, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "EnvioCancelamentoCarga", ""},
    {TypeRecord::Class, &EnvioCancelamentoCTe2, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "EnvioCancelamentoCTe2", "EnvioCancelamentoCTe"},
    {TypeRecord::Class, &EnvioCancelamentoCTe, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "EnvioCancelamentoCTe", ""},
    {TypeRecord::Class, &Fronteira2, "Dominio.ObjetosDeValor.Embarcador.Logistica", "Fronteira2", "Fronteira"},
    {TypeRecord::Class, &Fronteira, "Dominio.ObjetosDeValor.Embarcador.Logistica", "Fronteira", ""},
    {TypeRecord::Class, &JustificativaCancelamento2, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "JustificativaCancelamento2", "JustificativaCancelamento"},
    {TypeRecord::Class, &JustificativaCancelamento, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "JustificativaCancelamento", ""},
    {TypeRecord::Class, &Pedido6, "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Pedido6", "Pedido"},
    {TypeRecord::PropName, &Pedido6, nullptr, "CTe", "Documento"},
    {TypeRecord::PropName, &Pedido6, nullptr, "NFSe", "Documento"},
    {TypeRecord::Class, &Pedido2, "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Pedido2", "Pedido"},
    {TypeRecord::Class, &PedidoAgrupamento2, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "PedidoAgrupamento2", "PedidoAgrupamento"},
    {TypeRecord::PropName, &PedidoAgrupamento2, nullptr, "NotasFiscal", "NotaFiscal"},
    {TypeRecord::Class, &PedidoAgrupamento, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "PedidoAgrupamento", ""},
    {TypeRecord::Class, &Roteirizacao2, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "Roteirizacao2", "Roteirizacao"},
    {TypeRecord::Class, &Roteirizacao, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "Roteirizacao", ""},
    {TypeRecord::Class, &CentroResultado3, "Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado3", "CentroResultado"},
    {TypeRecord::Class, &CentroResultado, "Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado", ""},
    {TypeRecord::Class, &CentroResultado4, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "CentroResultado4", "CentroResultado"},
    {TypeRecord::Class, &CentroResultado2, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "CentroResultado2", "CentroResultado"},
    {TypeRecord::Class, &ContaContabil2, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "ContaContabil2", "ContaContabil"},
    {TypeRecord::Class, &ContaContabil, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "ContaContabil", ""},
    {TypeRecord::Class, &ICMS2, "Dominio.ObjetosDeValor.Embarcador.ICMS", "ICMS2", "ICMS"},
    {TypeRecord::Class, &ICMS, "Dominio.ObjetosDeValor.Embarcador.ICMS", "ICMS", ""},
    {TypeRecord::Class, &ISS2, "Dominio.ObjetosDeValor.Embarcador.ISS", "ISS2", "ISS"},
    {TypeRecord::Class, &ISS, "Dominio.ObjetosDeValor.Embarcador.ISS", "ISS", ""},
    {TypeRecord::Class, &Justificativa2, "Dominio.ObjetosDeValor.Embarcador.Financeiro", "Justificativa2", "Justificativa"},
    {TypeRecord::Class, &Justificativa, "Dominio.ObjetosDeValor.Embarcador.Financeiro", "Justificativa", ""},
    {TypeRecord::Class, &PerfilAcesso2, "Dominio.ObjetosDeValor.Embarcador.Usuarios", "PerfilAcesso2", "PerfilAcesso"},
    {TypeRecord::Class, &PerfilAcesso, "Dominio.ObjetosDeValor.Embarcador.Usuarios", "PerfilAcesso", ""},
    {TypeRecord::Class, &PlanoDeConta2, "Dominio.ObjetosDeValor.Embarcador.Financeiro", "PlanoDeConta2", "PlanoDeConta"},
    {TypeRecord::Class, &PlanoDeConta, "Dominio.ObjetosDeValor.Embarcador.Financeiro", "PlanoDeConta", ""},
};
} // namespace

std::span<const TypeRecord> cargasTypeRecords() { return typeRecords; }
std::span<soap::TypeInfo* const> cargasSharedClasses() { return sharedClasses; }

} // namespace fiscal::services::cargas
