// Contract tables of the INFe binding: types with their members, operations with their
// parameters, and the order in which the types are registered.
#include "services/nfe/NFeBinding.h"

// clang-format off
namespace fiscal::services::nfe {
using soap::Kind; using soap::TypeKind; using soap::TypeInfo; using soap::MemberInfo;
using soap::Optional; using soap::Nillable;

extern TypeInfo t_TokenNF2;
extern TypeInfo t_TokenNF;
extern TypeInfo t_NotaFiscalChave2;
extern TypeInfo t_NotaFiscalChave;
extern TypeInfo t_CanhotoAvulso2;
extern TypeInfo t_CanhotoAvulso;
extern TypeInfo t_CanhotoNotaFiscal2;
extern TypeInfo t_CanhotoNotaFiscal;
extern TypeInfo t_DadosNotaFiscal2;
extern TypeInfo t_DadosNotaFiscal;
extern TypeInfo t_ValePedagio2;
extern TypeInfo t_ValePedagio;
extern TypeInfo t_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2;
extern TypeInfo t_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU;
extern TypeInfo t_RetornoOfCanhotoNotaFiscal6G1AQy_Sx2;
extern TypeInfo t_RetornoOfCanhotoNotaFiscal6G1AQy_Sx;
extern TypeInfo t_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2;
extern TypeInfo t_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU;
extern TypeInfo t_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2;
extern TypeInfo t_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU;
extern TypeInfo t_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2;
extern TypeInfo t_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU;
extern TypeInfo t_PaginacaoOfNotaFiscal6G1AQy_Sx2;
extern TypeInfo t_PaginacaoOfNotaFiscal6G1AQy_Sx;
extern TypeInfo t_PaginacaoOfCanhoto6G1AQy_Sx2;
extern TypeInfo t_PaginacaoOfCanhoto6G1AQy_Sx;
extern TypeInfo t_PaginacaoOfCanhotoAvulso6G1AQy_Sx2;
extern TypeInfo t_PaginacaoOfCanhotoAvulso6G1AQy_Sx;
extern TypeInfo t_PaginacaoOfDadosNotaFiscalgj5B5PAD2;
extern TypeInfo t_PaginacaoOfDadosNotaFiscalgj5B5PAD;
extern TypeInfo t_Empresa4;
extern TypeInfo t_Empresa2;
extern TypeInfo t_Localidade2;
extern TypeInfo t_Localidade;
extern TypeInfo t_Anexo2;
extern TypeInfo t_Anexo;
extern TypeInfo t_Averbacao2;
extern TypeInfo t_Averbacao;
extern TypeInfo t_CargaPedidoProduto2;
extern TypeInfo t_CargaPedidoProduto;
extern TypeInfo t_CentroCusto2;
extern TypeInfo t_CentroCusto;
extern TypeInfo t_Container2;
extern TypeInfo t_Container;
extern TypeInfo t_DivisaoCapacidadeModeloVeicular2;
extern TypeInfo t_DivisaoCapacidadeModeloVeicular;
extern TypeInfo t_ModeloVeicular2;
extern TypeInfo t_ModeloVeicular;
extern TypeInfo t_Motorista2;
extern TypeInfo t_Motorista;
extern TypeInfo t_MotoristaContato2;
extern TypeInfo t_MotoristaContato;
extern TypeInfo t_Navio2;
extern TypeInfo t_Navio;
extern TypeInfo t_Porto2;
extern TypeInfo t_Porto;
extern TypeInfo t_PropostaComercial2;
extern TypeInfo t_PropostaComercial;
extern TypeInfo t_Schedule2;
extern TypeInfo t_Schedule;
extern TypeInfo t_TerminalPorto2;
extern TypeInfo t_TerminalPorto;
extern TypeInfo t_TipoCargaEmbarcador2;
extern TypeInfo t_TipoCargaEmbarcador;
extern TypeInfo t_TipoContainer2;
extern TypeInfo t_TipoContainer;
extern TypeInfo t_TipoOperacao2;
extern TypeInfo t_TipoOperacao;
extern TypeInfo t_Transbordo2;
extern TypeInfo t_Transbordo;
extern TypeInfo t_UnidadeDeMedida2;
extern TypeInfo t_UnidadeDeMedida;
extern TypeInfo t_Viagem2;
extern TypeInfo t_Viagem;
extern TypeInfo t_Filial2;
extern TypeInfo t_Filial;
extern TypeInfo t_CentroResultado2;
extern TypeInfo t_CentroResultado;
extern TypeInfo t_PlanoDeConta2;
extern TypeInfo t_PlanoDeConta;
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
extern TypeInfo t_Canhoto2;
extern TypeInfo t_Canhoto;
extern TypeInfo t_Lote2;
extern TypeInfo t_Lote;
extern TypeInfo t_NotaFiscal4;
extern TypeInfo t_NotaFiscal2;
extern TypeInfo t_NotaFiscalContabilizacao2;
extern TypeInfo t_NotaFiscalContabilizacao;
extern TypeInfo t_Volume2;
extern TypeInfo t_Volume;
extern TypeInfo t_FinalidadeProduto2;
extern TypeInfo t_FinalidadeProduto;
extern TypeInfo t_LinhaSeparacao2;
extern TypeInfo t_LinhaSeparacao;
extern TypeInfo t_MarcaProduto2;
extern TypeInfo t_MarcaProduto;
extern TypeInfo t_Produto2;
extern TypeInfo t_Produto;
extern TypeInfo t_ProdutoDivisaoCapacidade2;
extern TypeInfo t_ProdutoDivisaoCapacidade;
extern TypeInfo t_TipoEmbalagem2;
extern TypeInfo t_TipoEmbalagem;
extern TypeInfo t_Banco2;
extern TypeInfo t_Banco;
extern TypeInfo t_Certificado2;
extern TypeInfo t_Certificado;
extern TypeInfo t_DadosBancarios2;
extern TypeInfo t_DadosBancarios;
extern TypeInfo t_Empresa3;
extern TypeInfo t_Empresa;
extern TypeInfo t_GrupoPessoa2;
extern TypeInfo t_GrupoPessoa;
extern TypeInfo t_Pessoa2;
extern TypeInfo t_Pessoa;
extern TypeInfo t_EnderecoProduto2;
extern TypeInfo t_EnderecoProduto;
extern TypeInfo t_MesoRegiao2;
extern TypeInfo t_MesoRegiao;
extern TypeInfo t_NotaFiscal3;
extern TypeInfo t_NotaFiscal;
extern TypeInfo t_Pedido2;
extern TypeInfo t_Pedido;
extern TypeInfo t_Protocolos4;
extern TypeInfo t_Protocolos;
extern TypeInfo t_Filiais2;
extern TypeInfo t_Filiais;
extern TypeInfo t_Organizacao2;
extern TypeInfo t_Organizacao;
extern TypeInfo t_PaginacaoOfProtocolosVQbIXuKl2;
extern TypeInfo t_PaginacaoOfProtocolosVQbIXuKl;
extern TypeInfo t_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2;
extern TypeInfo t_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU;
extern TypeInfo t_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2;
extern TypeInfo t_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX;
extern TypeInfo t_RetornoOfboolean2;
extern TypeInfo t_RetornoOfboolean;
extern TypeInfo t_RetornoOfint2;
extern TypeInfo t_RetornoOfint;
extern TypeInfo t_RetornoOfstring2;
extern TypeInfo t_RetornoOfstring;
extern TypeInfo t_StatusNfe;
extern TypeInfo t_TipoNotaFiscalIntegrada;
extern TypeInfo t_TipoCompraValePedagio;
extern TypeInfo t_FormaAverbacaoCTE;
extern TypeInfo t_TipoDocumentoAverbacao;
extern TypeInfo t_TipoPagamento;
extern TypeInfo t_TipoPessoa;
extern TypeInfo t_TipoPropostaFeeder;
extern TypeInfo t_TipoProprietarioVeiculo;
extern TypeInfo t_TipoTomador;
extern TypeInfo t_UnidadeMedida;
extern TypeInfo t_OrgaoEmissorRG;
extern TypeInfo t_ClassificacaoNFe;
extern TypeInfo t_DirecaoViagemMultimodal;
extern TypeInfo t_Escolaridade;
extern TypeInfo t_EstadoCivil;
extern TypeInfo t_IndicadorIE;
extern TypeInfo t_ModalPropostaMultimodal;
extern TypeInfo t_ModalidadePagamentoFrete;
extern TypeInfo t_ModoCompraValePedagioTarget;
extern TypeInfo t_ParametroRateioFormula;
extern TypeInfo t_RegimeTributario;
extern TypeInfo t_RetornoSolicitacaoCancelamento;
extern TypeInfo t_SituacaoCanhoto;
extern TypeInfo t_SituacaoDigitalizacaoCanhoto;
extern TypeInfo t_SituacaoFilial;
extern TypeInfo t_SituacaoNFeSefaz;
extern TypeInfo t_TipoCanhoto;
extern TypeInfo t_TipoCarroceria;
extern TypeInfo t_TipoCobrancaMultimodal;
extern TypeInfo t_TipoComponenteFrete;
extern TypeInfo t_TipoContaBanco;
extern TypeInfo t_TipoEmbarcacao;
extern TypeInfo t_TipoEmissaoCTeDocumentos;
extern TypeInfo t_TipoFavorecidoCIOT;
extern TypeInfo t_TipoFilial;
extern TypeInfo t_TipoInclusaoPedagioBaseCalculoICMS;
extern TypeInfo t_TipoModeloVeicularCarga;
extern TypeInfo t_TipoMotorista;
extern TypeInfo t_TipoOperacaoNotaFiscal;
extern TypeInfo t_TipoPagamentoCIOT;
extern TypeInfo t_TipoParentesco;
extern TypeInfo t_TipoPropostaMultimodal;
extern TypeInfo t_TipoPropriedadeContainer;
extern TypeInfo t_TipoPropriedadeVeiculo;
extern TypeInfo t_TipoRodado;
extern TypeInfo t_TipoServicoCarga;
extern TypeInfo t_TipoServicoMultimodal;
extern TypeInfo t_TipoVeiculo;
extern TypeInfo t_UsoMaterial;
extern TypeInfo t_ArrayOfNotaFiscalChave;
extern TypeInfo t_ArrayOfCanhoto;
extern TypeInfo t_ArrayOfCanhotoAvulso;
extern TypeInfo t_ArrayOfTokenNF;
extern TypeInfo t_ArrayOfDadosNotaFiscal;
extern TypeInfo t_StreamBody;
extern TypeInfo t_ArrayOfstring;
extern TypeInfo t_ArrayOfAnexo;
extern TypeInfo t_ArrayOfCargaPedidoProduto;
extern TypeInfo t_ArrayOfContainer;
extern TypeInfo t_ArrayOfDivisaoCapacidadeModeloVeicular;
extern TypeInfo t_ArrayOfModeloVeicular;
extern TypeInfo t_ArrayOfMotorista;
extern TypeInfo t_ArrayOfMotoristaContato;
extern TypeInfo t_ArrayOfSchedule;
extern TypeInfo t_ArrayOfTipoOperacao;
extern TypeInfo t_ArrayOfTransbordo;
extern TypeInfo t_ArrayOfComponenteAdicional;
extern TypeInfo t_ArrayOfEquipamento;
extern TypeInfo t_ArrayOfVeiculo;
extern TypeInfo t_ArrayOfLote;
extern TypeInfo t_ArrayOfNotaFiscal;
extern TypeInfo t_ArrayOfVolume;
extern TypeInfo t_ArrayOfProduto;
extern TypeInfo t_ArrayOfProdutoDivisaoCapacidade;
extern TypeInfo t_ArrayOfDadosBancarios;
extern TypeInfo t_ArrayOfNotaFiscal2;
extern TypeInfo t_ArrayOfProtocolos;
extern TypeInfo t_ArrayOfFiliais;
extern TypeInfo t_ArrayOfOrganizacao;

static const char* const v_StatusNfe[] = {"Autorizado", "Cancelado"};
TypeInfo t_StatusNfe{TypeKind::Enumeration, "StatusNfe", nullptr, {}, v_StatusNfe};
static const char* const v_TipoNotaFiscalIntegrada[] = {"Faturamento", "RemessaPallet"};
TypeInfo t_TipoNotaFiscalIntegrada{TypeKind::Enumeration, "TipoNotaFiscalIntegrada", nullptr, {}, v_TipoNotaFiscalIntegrada};
static const char* const v_TipoCompraValePedagio[] = {"Nenhum", "Cartao", "Tag", "Cupom"};
TypeInfo t_TipoCompraValePedagio{TypeKind::Enumeration, "TipoCompraValePedagio", nullptr, {}, v_TipoCompraValePedagio};
static const char* const v_FormaAverbacaoCTE[] = {"Definitiva", "Provisoria"};
TypeInfo t_FormaAverbacaoCTE{TypeKind::Enumeration, "FormaAverbacaoCTE", nullptr, {}, v_FormaAverbacaoCTE};
static const char* const v_TipoDocumentoAverbacao[] = {"Conhecimento", "OrdemServico"};
TypeInfo t_TipoDocumentoAverbacao{TypeKind::Enumeration, "TipoDocumentoAverbacao", nullptr, {}, v_TipoDocumentoAverbacao};
static const char* const v_TipoPagamento[] = {"Pago", "A_Pagar", "Outros"};
TypeInfo t_TipoPagamento{TypeKind::Enumeration, "TipoPagamento", nullptr, {}, v_TipoPagamento};
static const char* const v_TipoPessoa[] = {"Fisica", "Juridica"};
TypeInfo t_TipoPessoa{TypeKind::Enumeration, "TipoPessoa", nullptr, {}, v_TipoPessoa};
static const char* const v_TipoPropostaFeeder[] = {"Mercosul", "Alianca", "HSBR", "Outros"};
TypeInfo t_TipoPropostaFeeder{TypeKind::Enumeration, "TipoPropostaFeeder", nullptr, {}, v_TipoPropostaFeeder};
static const char* const v_TipoProprietarioVeiculo[] = {"TACAgregado", "TACIndependente", "Outros"};
TypeInfo t_TipoProprietarioVeiculo{TypeKind::Enumeration, "TipoProprietarioVeiculo", nullptr, {}, v_TipoProprietarioVeiculo};
static const char* const v_TipoTomador[] = {"NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros"};
TypeInfo t_TipoTomador{TypeKind::Enumeration, "TipoTomador", nullptr, {}, v_TipoTomador};
static const char* const v_UnidadeMedida[] = {"M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST"};
TypeInfo t_UnidadeMedida{TypeKind::Enumeration, "UnidadeMedida", nullptr, {}, v_UnidadeMedida};
static const char* const v_OrgaoEmissorRG[] = {"Nenhum", "SSP", "CNH", "MMA", "DIC", "POF", "IFP", "POM", "IPF", "SES", "MAE", "MEX", "SJS", "SJ", "SPTC", "SECC", "SEJUSP"};
TypeInfo t_OrgaoEmissorRG{TypeKind::Enumeration, "OrgaoEmissorRG", nullptr, {}, v_OrgaoEmissorRG};
static const char* const v_ClassificacaoNFe[] = {"Todos", "SemClassificacao", "Revenda", "NaoRevenda", "NFEletronicos", "GrandesVolumes", "MateriaPrima", "Retira", "VM"};
TypeInfo t_ClassificacaoNFe{TypeKind::Enumeration, "ClassificacaoNFe", nullptr, {}, v_ClassificacaoNFe};
static const char* const v_DirecaoViagemMultimodal[] = {"Todos", "Norte", "Sul", "Leste", "Oeste"};
TypeInfo t_DirecaoViagemMultimodal{TypeKind::Enumeration, "DirecaoViagemMultimodal", nullptr, {}, v_DirecaoViagemMultimodal};
static const char* const v_Escolaridade[] = {"SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior", "PosGraduacao", "Mestrado", "Doutorado"};
TypeInfo t_Escolaridade{TypeKind::Enumeration, "Escolaridade", nullptr, {}, v_Escolaridade};
static const char* const v_EstadoCivil[] = {"Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo"};
TypeInfo t_EstadoCivil{TypeKind::Enumeration, "EstadoCivil", nullptr, {}, v_EstadoCivil};
static const char* const v_IndicadorIE[] = {"ContribuinteICMS", "ContribuinteIsento", "NaoContribuinte"};
TypeInfo t_IndicadorIE{TypeKind::Enumeration, "IndicadorIE", nullptr, {}, v_IndicadorIE};
static const char* const v_ModalPropostaMultimodal[] = {"Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto"};
TypeInfo t_ModalPropostaMultimodal{TypeKind::Enumeration, "ModalPropostaMultimodal", nullptr, {}, v_ModalPropostaMultimodal};
static const char* const v_ModalidadePagamentoFrete[] = {"Pago", "A_Pagar", "Outros", "NaoDefinido"};
TypeInfo t_ModalidadePagamentoFrete{TypeKind::Enumeration, "ModalidadePagamentoFrete", nullptr, {}, v_ModalidadePagamentoFrete};
static const char* const v_ModoCompraValePedagioTarget[] = {"CartaoTarget", "PedagioTagViaFacil", "PedagioTagVeloe", "PedagioTagMoveMais"};
TypeInfo t_ModoCompraValePedagioTarget{TypeKind::Enumeration, "ModoCompraValePedagioTarget", nullptr, {}, v_ModoCompraValePedagioTarget};
static const char* const v_ParametroRateioFormula[] = {"todos", "peso", "distancia", "porNotaFiscal", "ValorMercadoria", "porCTe", "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico", "PesoLiquido", "Volume"};
TypeInfo t_ParametroRateioFormula{TypeKind::Enumeration, "ParametroRateioFormula", nullptr, {}, v_ParametroRateioFormula};
static const char* const v_RegimeTributario[] = {"NaoInformado", "SimplesNacional", "LucroReal", "LucroPresumido"};
TypeInfo t_RegimeTributario{TypeKind::Enumeration, "RegimeTributario", nullptr, {}, v_RegimeTributario};
static const char* const v_RetornoSolicitacaoCancelamento[] = {"Cancelada", "EmCancelamento", "CancelamentoRejeitado", "AguardandoAprovacao"};
TypeInfo t_RetornoSolicitacaoCancelamento{TypeKind::Enumeration, "RetornoSolicitacaoCancelamento", nullptr, {}, v_RetornoSolicitacaoCancelamento};
static const char* const v_SituacaoCanhoto[] = {"Todas", "Pendente", "Justificado", "RecebidoFisicamente", "Extraviado", "EntregueMotorista", "EnviadoCliente", "RecebidoCliente", "Cancelado"};
TypeInfo t_SituacaoCanhoto{TypeKind::Enumeration, "SituacaoCanhoto", nullptr, {}, v_SituacaoCanhoto};
static const char* const v_SituacaoDigitalizacaoCanhoto[] = {"Todas", "PendenteDigitalizacao", "AgAprovocao", "Digitalizado", "DigitalizacaoRejeitada", "Cancelada"};
TypeInfo t_SituacaoDigitalizacaoCanhoto{TypeKind::Enumeration, "SituacaoDigitalizacaoCanhoto", nullptr, {}, v_SituacaoDigitalizacaoCanhoto};
static const char* const v_SituacaoFilial[] = {"SemSitaucao", "RecibidoDeMRDR", "RequisitoDeCompra", "PrecoPadraoEstimado", "ProntoTodosUsuarios", "IntencaoDescontinuar", "EmDescontinuacao", "Descontinuado", "DesativadoCriadoComErro"};
TypeInfo t_SituacaoFilial{TypeKind::Enumeration, "SituacaoFilial", nullptr, {}, v_SituacaoFilial};
static const char* const v_SituacaoNFeSefaz[] = {"Autorizada", "Cancelada", "Denegada"};
TypeInfo t_SituacaoNFeSefaz{TypeKind::Enumeration, "SituacaoNFeSefaz", nullptr, {}, v_SituacaoNFeSefaz};
static const char* const v_TipoCanhoto[] = {"Todos", "NFe", "Avulso", "CTeSubcontratacao", "CTe"};
TypeInfo t_TipoCanhoto{TypeKind::Enumeration, "TipoCanhoto", nullptr, {}, v_TipoCanhoto};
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
static const char* const v_TipoFilial[] = {"Filial", "Matriz", "Agencia"};
TypeInfo t_TipoFilial{TypeKind::Enumeration, "TipoFilial", nullptr, {}, v_TipoFilial};
static const char* const v_TipoInclusaoPedagioBaseCalculoICMS[] = {"UsarPadrao", "SempreIncluir", "NuncaIncluir"};
TypeInfo t_TipoInclusaoPedagioBaseCalculoICMS{TypeKind::Enumeration, "TipoInclusaoPedagioBaseCalculoICMS", nullptr, {}, v_TipoInclusaoPedagioBaseCalculoICMS};
static const char* const v_TipoModeloVeicularCarga[] = {"SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao"};
TypeInfo t_TipoModeloVeicularCarga{TypeKind::Enumeration, "TipoModeloVeicularCarga", nullptr, {}, v_TipoModeloVeicularCarga};
static const char* const v_TipoMotorista[] = {"Todos", "Proprio", "Terceiro"};
TypeInfo t_TipoMotorista{TypeKind::Enumeration, "TipoMotorista", nullptr, {}, v_TipoMotorista};
static const char* const v_TipoOperacaoNotaFiscal[] = {"Entrada", "Saida"};
TypeInfo t_TipoOperacaoNotaFiscal{TypeKind::Enumeration, "TipoOperacaoNotaFiscal", nullptr, {}, v_TipoOperacaoNotaFiscal};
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
static const char* const v_TipoServicoCarga[] = {"Normal", "SubContratada", "NormalESubContratada", "Redespacho", "RedespachoIntermediario", "SVMProprio", "SVMTerceiro", "Feeder", "NaoInformado"};
TypeInfo t_TipoServicoCarga{TypeKind::Enumeration, "TipoServicoCarga", nullptr, {}, v_TipoServicoCarga};
static const char* const v_TipoServicoMultimodal[] = {"Nenhum", "Normal", "Subcontratacao", "RedespachoIntermediario", "VinculadoMultimodalTerceiro", "VinculadoMultimodalProprio", "Redespacho"};
TypeInfo t_TipoServicoMultimodal{TypeKind::Enumeration, "TipoServicoMultimodal", nullptr, {}, v_TipoServicoMultimodal};
static const char* const v_TipoVeiculo[] = {"Tracao", "Reboque"};
TypeInfo t_TipoVeiculo{TypeKind::Enumeration, "TipoVeiculo", nullptr, {}, v_TipoVeiculo};
static const char* const v_UsoMaterial[] = {"Revenda", "ContinuacaoProcessamento", "Consumo", "Imobilizado"};
TypeInfo t_UsoMaterial{TypeKind::Enumeration, "UsoMaterial", nullptr, {}, v_UsoMaterial};

TypeInfo t_ArrayOfNotaFiscalChave{TypeKind::Array, "ArrayOfNotaFiscalChave", nullptr, {}, {}, Kind::Object, &t_NotaFiscalChave2};
TypeInfo t_ArrayOfCanhoto{TypeKind::Array, "ArrayOfCanhoto", nullptr, {}, {}, Kind::Object, &t_Canhoto2};
TypeInfo t_ArrayOfCanhotoAvulso{TypeKind::Array, "ArrayOfCanhotoAvulso", nullptr, {}, {}, Kind::Object, &t_CanhotoAvulso2};
TypeInfo t_ArrayOfTokenNF{TypeKind::Array, "ArrayOfTokenNF", nullptr, {}, {}, Kind::Object, &t_TokenNF2};
TypeInfo t_ArrayOfDadosNotaFiscal{TypeKind::Array, "ArrayOfDadosNotaFiscal", nullptr, {}, {}, Kind::Object, &t_DadosNotaFiscal2};
TypeInfo t_StreamBody{TypeKind::Array, "StreamBody", nullptr, {}, {}, Kind::UnsignedByte, nullptr}; // bytes, as base64 text
TypeInfo t_ArrayOfstring{TypeKind::Array, "ArrayOfstring", nullptr, {}, {}, Kind::Text, nullptr};
TypeInfo t_ArrayOfAnexo{TypeKind::Array, "ArrayOfAnexo", nullptr, {}, {}, Kind::Object, &t_Anexo2};
TypeInfo t_ArrayOfCargaPedidoProduto{TypeKind::Array, "ArrayOfCargaPedidoProduto", nullptr, {}, {}, Kind::Object, &t_CargaPedidoProduto2};
TypeInfo t_ArrayOfContainer{TypeKind::Array, "ArrayOfContainer", nullptr, {}, {}, Kind::Object, &t_Container2};
TypeInfo t_ArrayOfDivisaoCapacidadeModeloVeicular{TypeKind::Array, "ArrayOfDivisaoCapacidadeModeloVeicular", nullptr, {}, {}, Kind::Object, &t_DivisaoCapacidadeModeloVeicular2};
TypeInfo t_ArrayOfModeloVeicular{TypeKind::Array, "ArrayOfModeloVeicular", nullptr, {}, {}, Kind::Object, &t_ModeloVeicular2};
TypeInfo t_ArrayOfMotorista{TypeKind::Array, "ArrayOfMotorista", nullptr, {}, {}, Kind::Object, &t_Motorista2};
TypeInfo t_ArrayOfMotoristaContato{TypeKind::Array, "ArrayOfMotoristaContato", nullptr, {}, {}, Kind::Object, &t_MotoristaContato2};
TypeInfo t_ArrayOfSchedule{TypeKind::Array, "ArrayOfSchedule", nullptr, {}, {}, Kind::Object, &t_Schedule2};
TypeInfo t_ArrayOfTipoOperacao{TypeKind::Array, "ArrayOfTipoOperacao", nullptr, {}, {}, Kind::Object, &t_TipoOperacao2};
TypeInfo t_ArrayOfTransbordo{TypeKind::Array, "ArrayOfTransbordo", nullptr, {}, {}, Kind::Object, &t_Transbordo2};
TypeInfo t_ArrayOfComponenteAdicional{TypeKind::Array, "ArrayOfComponenteAdicional", nullptr, {}, {}, Kind::Object, &t_ComponenteAdicional2};
TypeInfo t_ArrayOfEquipamento{TypeKind::Array, "ArrayOfEquipamento", nullptr, {}, {}, Kind::Object, &t_Equipamento2};
TypeInfo t_ArrayOfVeiculo{TypeKind::Array, "ArrayOfVeiculo", nullptr, {}, {}, Kind::Object, &t_Veiculo2};
TypeInfo t_ArrayOfLote{TypeKind::Array, "ArrayOfLote", nullptr, {}, {}, Kind::Object, &t_Lote2};
TypeInfo t_ArrayOfNotaFiscal{TypeKind::Array, "ArrayOfNotaFiscal", nullptr, {}, {}, Kind::Object, &t_NotaFiscal4};
TypeInfo t_ArrayOfVolume{TypeKind::Array, "ArrayOfVolume", nullptr, {}, {}, Kind::Object, &t_Volume2};
TypeInfo t_ArrayOfProduto{TypeKind::Array, "ArrayOfProduto", nullptr, {}, {}, Kind::Object, &t_Produto2};
TypeInfo t_ArrayOfProdutoDivisaoCapacidade{TypeKind::Array, "ArrayOfProdutoDivisaoCapacidade", nullptr, {}, {}, Kind::Object, &t_ProdutoDivisaoCapacidade2};
TypeInfo t_ArrayOfDadosBancarios{TypeKind::Array, "ArrayOfDadosBancarios", nullptr, {}, {}, Kind::Object, &t_DadosBancarios2};
TypeInfo t_ArrayOfNotaFiscal2{TypeKind::Array, "ArrayOfNotaFiscal2", nullptr, {}, {}, Kind::Object, &t_NotaFiscal3};
TypeInfo t_ArrayOfProtocolos{TypeKind::Array, "ArrayOfProtocolos", nullptr, {}, {}, Kind::Object, &t_Protocolos4};
TypeInfo t_ArrayOfFiliais{TypeKind::Array, "ArrayOfFiliais", nullptr, {}, {}, Kind::Object, &t_Filiais2};
TypeInfo t_ArrayOfOrganizacao{TypeKind::Array, "ArrayOfOrganizacao", nullptr, {}, {}, Kind::Object, &t_Organizacao2};

static const MemberInfo m_TokenNF2[] = {
    {"AverbacaoNF", Kind::Object, Optional | Nillable, &t_Averbacao2},
    {"TipoNotaFiscalIntegrada", Kind::Enumeration, Optional, &t_TipoNotaFiscalIntegrada},
    {"Token", Kind::Text, Optional | Nillable},
};
TypeInfo t_TokenNF2{TypeKind::Class, "TokenNF2", nullptr, m_TokenNF2};
TypeInfo t_TokenNF{TypeKind::Class, "TokenNF", &t_TokenNF2};
static const MemberInfo m_NotaFiscalChave2[] = {
    {"ChaveNFe", Kind::Text, Optional | Nillable},
    {"NumeroFatura", Kind::Text, Optional | Nillable},
    {"Status", Kind::Enumeration, Optional, &t_StatusNfe},
    {"TipoNotaFiscalIntegrada", Kind::Enumeration, Optional, &t_TipoNotaFiscalIntegrada},
};
TypeInfo t_NotaFiscalChave2{TypeKind::Class, "NotaFiscalChave2", nullptr, m_NotaFiscalChave2};
TypeInfo t_NotaFiscalChave{TypeKind::Class, "NotaFiscalChave", &t_NotaFiscalChave2};
static const MemberInfo m_CanhotoAvulso2[] = {
    {"DataEmissao", Kind::Text, Optional | Nillable},
    {"Destinatario", Kind::Object, Optional | Nillable, &t_Pessoa2},
    {"Numero", Kind::Int, Optional},
    {"PDF", Kind::Text, Optional | Nillable},
    {"SituacaoCanhoto", Kind::Enumeration, Optional, &t_SituacaoCanhoto},
};
TypeInfo t_CanhotoAvulso2{TypeKind::Class, "CanhotoAvulso2", nullptr, m_CanhotoAvulso2};
TypeInfo t_CanhotoAvulso{TypeKind::Class, "CanhotoAvulso", &t_CanhotoAvulso2};
static const MemberInfo m_CanhotoNotaFiscal2[] = {
    {"Arquivo", Kind::Text, Optional | Nillable},
    {"Extensao", Kind::Text, Optional | Nillable},
};
TypeInfo t_CanhotoNotaFiscal2{TypeKind::Class, "CanhotoNotaFiscal2", nullptr, m_CanhotoNotaFiscal2};
TypeInfo t_CanhotoNotaFiscal{TypeKind::Class, "CanhotoNotaFiscal", &t_CanhotoNotaFiscal2};
static const MemberInfo m_DadosNotaFiscal2[] = {
    {"Chave", Kind::Text, Optional | Nillable},
    {"CodigoIntegracaoDestinatario", Kind::Text, Optional | Nillable},
    {"CodigoIntegracaoEmitente", Kind::Text, Optional | Nillable},
    {"Numero", Kind::Int, Optional},
    {"NumeroCarga", Kind::Text, Optional | Nillable},
    {"Serie", Kind::Text, Optional | Nillable},
};
TypeInfo t_DadosNotaFiscal2{TypeKind::Class, "DadosNotaFiscal2", nullptr, m_DadosNotaFiscal2};
TypeInfo t_DadosNotaFiscal{TypeKind::Class, "DadosNotaFiscal", &t_DadosNotaFiscal2};
static const MemberInfo m_ValePedagio2[] = {
    {"CNPJFornecedor", Kind::Text, Optional | Nillable},
    {"CNPJResponsavel", Kind::Text, Optional | Nillable},
    {"CodigoAgendamentoPorto", Kind::Text, Optional | Nillable},
    {"NumeroComprovante", Kind::Text, Optional | Nillable},
    {"QuantidadeEixos", Kind::Int, Optional},
    {"TipoCompra", Kind::Enumeration, Optional | Nillable, &t_TipoCompraValePedagio},
    {"ValorValePedagio", Kind::Decimal, Optional},
};
TypeInfo t_ValePedagio2{TypeKind::Class, "ValePedagio2", nullptr, m_ValePedagio2};
TypeInfo t_ValePedagio{TypeKind::Class, "ValePedagio", &t_ValePedagio2};
static const MemberInfo m_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_PaginacaoOfNotaFiscal6G1AQy_Sx2},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2{TypeKind::Class, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2", nullptr, m_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2};
TypeInfo t_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU{TypeKind::Class, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", &t_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2};
static const MemberInfo m_RetornoOfCanhotoNotaFiscal6G1AQy_Sx2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_CanhotoNotaFiscal2},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfCanhotoNotaFiscal6G1AQy_Sx2{TypeKind::Class, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", nullptr, m_RetornoOfCanhotoNotaFiscal6G1AQy_Sx2};
TypeInfo t_RetornoOfCanhotoNotaFiscal6G1AQy_Sx{TypeKind::Class, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", &t_RetornoOfCanhotoNotaFiscal6G1AQy_Sx2};
static const MemberInfo m_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_PaginacaoOfCanhotoAvulso6G1AQy_Sx2},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2{TypeKind::Class, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2", nullptr, m_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2};
TypeInfo t_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU{TypeKind::Class, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", &t_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2};
static const MemberInfo m_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_PaginacaoOfCanhoto6G1AQy_Sx2},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2{TypeKind::Class, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2", nullptr, m_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2};
TypeInfo t_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU{TypeKind::Class, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", &t_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2};
static const MemberInfo m_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_PaginacaoOfDadosNotaFiscalgj5B5PAD2},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2{TypeKind::Class, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2", nullptr, m_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2};
TypeInfo t_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU{TypeKind::Class, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", &t_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2};
static const MemberInfo m_PaginacaoOfNotaFiscal6G1AQy_Sx2[] = {
    {"Itens", Kind::Array, Optional | Nillable, &t_ArrayOfNotaFiscal},
    {"NumeroTotalDeRegistro", Kind::Int, Optional},
};
TypeInfo t_PaginacaoOfNotaFiscal6G1AQy_Sx2{TypeKind::Class, "PaginacaoOfNotaFiscal6G1AQy_Sx2", nullptr, m_PaginacaoOfNotaFiscal6G1AQy_Sx2};
TypeInfo t_PaginacaoOfNotaFiscal6G1AQy_Sx{TypeKind::Class, "PaginacaoOfNotaFiscal6G1AQy_Sx", &t_PaginacaoOfNotaFiscal6G1AQy_Sx2};
static const MemberInfo m_PaginacaoOfCanhoto6G1AQy_Sx2[] = {
    {"Itens", Kind::Array, Optional | Nillable, &t_ArrayOfCanhoto},
    {"NumeroTotalDeRegistro", Kind::Int, Optional},
};
TypeInfo t_PaginacaoOfCanhoto6G1AQy_Sx2{TypeKind::Class, "PaginacaoOfCanhoto6G1AQy_Sx2", nullptr, m_PaginacaoOfCanhoto6G1AQy_Sx2};
TypeInfo t_PaginacaoOfCanhoto6G1AQy_Sx{TypeKind::Class, "PaginacaoOfCanhoto6G1AQy_Sx", &t_PaginacaoOfCanhoto6G1AQy_Sx2};
static const MemberInfo m_PaginacaoOfCanhotoAvulso6G1AQy_Sx2[] = {
    {"Itens", Kind::Array, Optional | Nillable, &t_ArrayOfCanhotoAvulso},
    {"NumeroTotalDeRegistro", Kind::Int, Optional},
};
TypeInfo t_PaginacaoOfCanhotoAvulso6G1AQy_Sx2{TypeKind::Class, "PaginacaoOfCanhotoAvulso6G1AQy_Sx2", nullptr, m_PaginacaoOfCanhotoAvulso6G1AQy_Sx2};
TypeInfo t_PaginacaoOfCanhotoAvulso6G1AQy_Sx{TypeKind::Class, "PaginacaoOfCanhotoAvulso6G1AQy_Sx", &t_PaginacaoOfCanhotoAvulso6G1AQy_Sx2};
static const MemberInfo m_PaginacaoOfDadosNotaFiscalgj5B5PAD2[] = {
    {"Itens", Kind::Array, Optional | Nillable, &t_ArrayOfDadosNotaFiscal},
    {"NumeroTotalDeRegistro", Kind::Int, Optional},
};
TypeInfo t_PaginacaoOfDadosNotaFiscalgj5B5PAD2{TypeKind::Class, "PaginacaoOfDadosNotaFiscalgj5B5PAD2", nullptr, m_PaginacaoOfDadosNotaFiscalgj5B5PAD2};
TypeInfo t_PaginacaoOfDadosNotaFiscalgj5B5PAD{TypeKind::Class, "PaginacaoOfDadosNotaFiscalgj5B5PAD", &t_PaginacaoOfDadosNotaFiscalgj5B5PAD2};
TypeInfo t_Empresa4{TypeKind::Class, "Empresa4"}; // members: its shared wire type's
TypeInfo t_Empresa2{TypeKind::Class, "Empresa2", &t_Empresa4};
TypeInfo t_Localidade2{TypeKind::Class, "Localidade2"}; // members: its shared wire type's
TypeInfo t_Localidade{TypeKind::Class, "Localidade", &t_Localidade2};
TypeInfo t_Anexo2{TypeKind::Class, "Anexo2"}; // members: its shared wire type's
TypeInfo t_Anexo{TypeKind::Class, "Anexo", &t_Anexo2};
TypeInfo t_Averbacao2{TypeKind::Class, "Averbacao2"}; // members: its shared wire type's
TypeInfo t_Averbacao{TypeKind::Class, "Averbacao", &t_Averbacao2};
TypeInfo t_CargaPedidoProduto2{TypeKind::Class, "CargaPedidoProduto2"}; // members: its shared wire type's
TypeInfo t_CargaPedidoProduto{TypeKind::Class, "CargaPedidoProduto", &t_CargaPedidoProduto2};
TypeInfo t_CentroCusto2{TypeKind::Class, "CentroCusto2"}; // members: its shared wire type's
TypeInfo t_CentroCusto{TypeKind::Class, "CentroCusto", &t_CentroCusto2};
TypeInfo t_Container2{TypeKind::Class, "Container2"}; // members: its shared wire type's
TypeInfo t_Container{TypeKind::Class, "Container", &t_Container2};
TypeInfo t_DivisaoCapacidadeModeloVeicular2{TypeKind::Class, "DivisaoCapacidadeModeloVeicular2"}; // members: its shared wire type's
TypeInfo t_DivisaoCapacidadeModeloVeicular{TypeKind::Class, "DivisaoCapacidadeModeloVeicular", &t_DivisaoCapacidadeModeloVeicular2};
TypeInfo t_ModeloVeicular2{TypeKind::Class, "ModeloVeicular2"}; // members: its shared wire type's
TypeInfo t_ModeloVeicular{TypeKind::Class, "ModeloVeicular", &t_ModeloVeicular2};
TypeInfo t_Motorista2{TypeKind::Class, "Motorista2"}; // members: its shared wire type's
TypeInfo t_Motorista{TypeKind::Class, "Motorista", &t_Motorista2};
TypeInfo t_MotoristaContato2{TypeKind::Class, "MotoristaContato2"}; // members: its shared wire type's
TypeInfo t_MotoristaContato{TypeKind::Class, "MotoristaContato", &t_MotoristaContato2};
TypeInfo t_Navio2{TypeKind::Class, "Navio2"}; // members: its shared wire type's
TypeInfo t_Navio{TypeKind::Class, "Navio", &t_Navio2};
TypeInfo t_Porto2{TypeKind::Class, "Porto2"}; // members: its shared wire type's
TypeInfo t_Porto{TypeKind::Class, "Porto", &t_Porto2};
TypeInfo t_PropostaComercial2{TypeKind::Class, "PropostaComercial2"}; // members: its shared wire type's
TypeInfo t_PropostaComercial{TypeKind::Class, "PropostaComercial", &t_PropostaComercial2};
TypeInfo t_Schedule2{TypeKind::Class, "Schedule2"}; // members: its shared wire type's
TypeInfo t_Schedule{TypeKind::Class, "Schedule", &t_Schedule2};
TypeInfo t_TerminalPorto2{TypeKind::Class, "TerminalPorto2"}; // members: its shared wire type's
TypeInfo t_TerminalPorto{TypeKind::Class, "TerminalPorto", &t_TerminalPorto2};
TypeInfo t_TipoCargaEmbarcador2{TypeKind::Class, "TipoCargaEmbarcador2"}; // members: its shared wire type's
TypeInfo t_TipoCargaEmbarcador{TypeKind::Class, "TipoCargaEmbarcador", &t_TipoCargaEmbarcador2};
TypeInfo t_TipoContainer2{TypeKind::Class, "TipoContainer2"}; // members: its shared wire type's
TypeInfo t_TipoContainer{TypeKind::Class, "TipoContainer", &t_TipoContainer2};
TypeInfo t_TipoOperacao2{TypeKind::Class, "TipoOperacao2"}; // members: its shared wire type's
TypeInfo t_TipoOperacao{TypeKind::Class, "TipoOperacao", &t_TipoOperacao2};
TypeInfo t_Transbordo2{TypeKind::Class, "Transbordo2"}; // members: its shared wire type's
TypeInfo t_Transbordo{TypeKind::Class, "Transbordo", &t_Transbordo2};
TypeInfo t_UnidadeDeMedida2{TypeKind::Class, "UnidadeDeMedida2"}; // members: its shared wire type's
TypeInfo t_UnidadeDeMedida{TypeKind::Class, "UnidadeDeMedida", &t_UnidadeDeMedida2};
TypeInfo t_Viagem2{TypeKind::Class, "Viagem2"}; // members: its shared wire type's
TypeInfo t_Viagem{TypeKind::Class, "Viagem", &t_Viagem2};
TypeInfo t_Filial2{TypeKind::Class, "Filial2"}; // members: its shared wire type's
TypeInfo t_Filial{TypeKind::Class, "Filial", &t_Filial2};
TypeInfo t_CentroResultado2{TypeKind::Class, "CentroResultado2"}; // members: its shared wire type's
TypeInfo t_CentroResultado{TypeKind::Class, "CentroResultado", &t_CentroResultado2};
TypeInfo t_PlanoDeConta2{TypeKind::Class, "PlanoDeConta2"}; // members: its shared wire type's
TypeInfo t_PlanoDeConta{TypeKind::Class, "PlanoDeConta", &t_PlanoDeConta2};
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
TypeInfo t_Canhoto2{TypeKind::Class, "Canhoto2"}; // members: its shared wire type's
TypeInfo t_Canhoto{TypeKind::Class, "Canhoto", &t_Canhoto2};
TypeInfo t_Lote2{TypeKind::Class, "Lote2"}; // members: its shared wire type's
TypeInfo t_Lote{TypeKind::Class, "Lote", &t_Lote2};
TypeInfo t_NotaFiscal4{TypeKind::Class, "NotaFiscal4"}; // members: its shared wire type's
TypeInfo t_NotaFiscal2{TypeKind::Class, "NotaFiscal2", &t_NotaFiscal4};
TypeInfo t_NotaFiscalContabilizacao2{TypeKind::Class, "NotaFiscalContabilizacao2"}; // members: its shared wire type's
TypeInfo t_NotaFiscalContabilizacao{TypeKind::Class, "NotaFiscalContabilizacao", &t_NotaFiscalContabilizacao2};
TypeInfo t_Volume2{TypeKind::Class, "Volume2"}; // members: its shared wire type's
TypeInfo t_Volume{TypeKind::Class, "Volume", &t_Volume2};
TypeInfo t_FinalidadeProduto2{TypeKind::Class, "FinalidadeProduto2"}; // members: its shared wire type's
TypeInfo t_FinalidadeProduto{TypeKind::Class, "FinalidadeProduto", &t_FinalidadeProduto2};
TypeInfo t_LinhaSeparacao2{TypeKind::Class, "LinhaSeparacao2"}; // members: its shared wire type's
TypeInfo t_LinhaSeparacao{TypeKind::Class, "LinhaSeparacao", &t_LinhaSeparacao2};
TypeInfo t_MarcaProduto2{TypeKind::Class, "MarcaProduto2"}; // members: its shared wire type's
TypeInfo t_MarcaProduto{TypeKind::Class, "MarcaProduto", &t_MarcaProduto2};
TypeInfo t_Produto2{TypeKind::Class, "Produto2"}; // members: its shared wire type's
TypeInfo t_Produto{TypeKind::Class, "Produto", &t_Produto2};
TypeInfo t_ProdutoDivisaoCapacidade2{TypeKind::Class, "ProdutoDivisaoCapacidade2"}; // members: its shared wire type's
TypeInfo t_ProdutoDivisaoCapacidade{TypeKind::Class, "ProdutoDivisaoCapacidade", &t_ProdutoDivisaoCapacidade2};
TypeInfo t_TipoEmbalagem2{TypeKind::Class, "TipoEmbalagem2"}; // members: its shared wire type's
TypeInfo t_TipoEmbalagem{TypeKind::Class, "TipoEmbalagem", &t_TipoEmbalagem2};
TypeInfo t_Banco2{TypeKind::Class, "Banco2"}; // members: its shared wire type's
TypeInfo t_Banco{TypeKind::Class, "Banco", &t_Banco2};
TypeInfo t_Certificado2{TypeKind::Class, "Certificado2"}; // members: its shared wire type's
TypeInfo t_Certificado{TypeKind::Class, "Certificado", &t_Certificado2};
TypeInfo t_DadosBancarios2{TypeKind::Class, "DadosBancarios2"}; // members: its shared wire type's
TypeInfo t_DadosBancarios{TypeKind::Class, "DadosBancarios", &t_DadosBancarios2};
TypeInfo t_Empresa3{TypeKind::Class, "Empresa3"}; // members: its shared wire type's
TypeInfo t_Empresa{TypeKind::Class, "Empresa", &t_Empresa3};
TypeInfo t_GrupoPessoa2{TypeKind::Class, "GrupoPessoa2"}; // members: its shared wire type's
TypeInfo t_GrupoPessoa{TypeKind::Class, "GrupoPessoa", &t_GrupoPessoa2};
TypeInfo t_Pessoa2{TypeKind::Class, "Pessoa2"}; // members: its shared wire type's
TypeInfo t_Pessoa{TypeKind::Class, "Pessoa", &t_Pessoa2};
TypeInfo t_EnderecoProduto2{TypeKind::Class, "EnderecoProduto2"}; // members: its shared wire type's
TypeInfo t_EnderecoProduto{TypeKind::Class, "EnderecoProduto", &t_EnderecoProduto2};
TypeInfo t_MesoRegiao2{TypeKind::Class, "MesoRegiao2"}; // members: its shared wire type's
TypeInfo t_MesoRegiao{TypeKind::Class, "MesoRegiao", &t_MesoRegiao2};
TypeInfo t_NotaFiscal3{TypeKind::Class, "NotaFiscal3"}; // members: its shared wire type's
TypeInfo t_NotaFiscal{TypeKind::Class, "NotaFiscal", &t_NotaFiscal3};
TypeInfo t_Pedido2{TypeKind::Class, "Pedido2"}; // members: its shared wire type's
TypeInfo t_Pedido{TypeKind::Class, "Pedido", &t_Pedido2};
TypeInfo t_Protocolos4{TypeKind::Class, "Protocolos4"}; // members: its shared wire type's
TypeInfo t_Protocolos{TypeKind::Class, "Protocolos", &t_Protocolos4};
TypeInfo t_Filiais2{TypeKind::Class, "Filiais2"}; // members: its shared wire type's
TypeInfo t_Filiais{TypeKind::Class, "Filiais", &t_Filiais2};
TypeInfo t_Organizacao2{TypeKind::Class, "Organizacao2"}; // members: its shared wire type's
TypeInfo t_Organizacao{TypeKind::Class, "Organizacao", &t_Organizacao2};
TypeInfo t_PaginacaoOfProtocolosVQbIXuKl2{TypeKind::Class, "PaginacaoOfProtocolosVQbIXuKl2"}; // members: its shared wire type's
TypeInfo t_PaginacaoOfProtocolosVQbIXuKl{TypeKind::Class, "PaginacaoOfProtocolosVQbIXuKl", &t_PaginacaoOfProtocolosVQbIXuKl2};
TypeInfo t_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2{TypeKind::Class, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2"}; // members: its shared wire type's
TypeInfo t_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU{TypeKind::Class, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", &t_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2};
TypeInfo t_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2{TypeKind::Class, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2"}; // members: its shared wire type's
TypeInfo t_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX{TypeKind::Class, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", &t_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2};
TypeInfo t_RetornoOfboolean2{TypeKind::Class, "RetornoOfboolean2"}; // members: its shared wire type's
TypeInfo t_RetornoOfboolean{TypeKind::Class, "RetornoOfboolean", &t_RetornoOfboolean2};
TypeInfo t_RetornoOfint2{TypeKind::Class, "RetornoOfint2"}; // members: its shared wire type's
TypeInfo t_RetornoOfint{TypeKind::Class, "RetornoOfint", &t_RetornoOfint2};
TypeInfo t_RetornoOfstring2{TypeKind::Class, "RetornoOfstring2"}; // members: its shared wire type's
TypeInfo t_RetornoOfstring{TypeKind::Class, "RetornoOfstring", &t_RetornoOfstring2};

static const soap::ParamDecl p_BuscarNotasFiscaisVinculadas[] = {
    {"protocoloCarga", Kind::Int},
    {"protocoloPedido", Kind::Int},
    {"chaveCTe", Kind::Text},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_EnviarStreamImagemCanhoto[] = {
    {"imagem", Kind::Array, &t_StreamBody},
};
static const soap::ParamDecl p_EnviarImagemCanhotoLeituraOCR[] = {
    {"usuario", Kind::Int},
    {"tokenImagem", Kind::Text},
};
static const soap::ParamDecl p_EnviarImagemCanhoto[] = {
    {"latitude", Kind::Text},
    {"longitude", Kind::Text},
    {"usuario", Kind::Int},
    {"canhoto", Kind::Int},
    {"tokenImagem", Kind::Text},
    {"dataEntregaNotaCliente", Kind::DateTime},
    {"chaveNFe", Kind::Text},
    {"numeroNota", Kind::Int},
    {"serieNota", Kind::Int},
    {"cnpjCpfEmissor", Kind::Text},
};
static const soap::ParamDecl p_BuscarCargasAguardandoNotasFiscais[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
    {"codigoTipoOperacao", Kind::Text},
};
static const soap::ParamDecl p_ConfirmarRecebimentoCargaAguardandoNotasFiscais[] = {
    {"protocolo", Kind::Object, &t_Protocolos4},
};
static const soap::ParamDecl p_EnviarArquivoXMLNFe[] = {
    {"arquivo", Kind::Array, &t_StreamBody},
};
static const soap::ParamDecl p_IntegrarNotasFiscais[] = {
    {"protocolo", Kind::Object, &t_Protocolos4},
    {"TokensXMLNotasFiscais", Kind::Array, &t_ArrayOfTokenNF},
};
static const soap::ParamDecl p_IntegrarNotasFiscaisComAverbacaoeValePedagio[] = {
    {"protocolo", Kind::Object, &t_Protocolos4},
    {"TokensXMLNotasFiscais", Kind::Array, &t_ArrayOfTokenNF},
    {"Averbacao", Kind::Object, &t_Averbacao2},
    {"ValePedagio", Kind::Object, &t_ValePedagio2},
};
static const soap::ParamDecl p_IntegrarNotaFiscal[] = {
    {"tokenXML", Kind::Object, &t_TokenNF2},
};
static const soap::ParamDecl p_InformarCancelamentoNotaFiscal[] = {
    {"protocoloNFe", Kind::Int},
};
static const soap::ParamDecl p_IntegrarNotaFiscalPorPedido[] = {
    {"Pedido", Kind::Object, &t_Pedido2},
    {"TokenXMLNotaFiscal", Kind::Object, &t_TokenNF2},
};
static const soap::ParamDecl p_SolicitarNotasFiscais[] = {
    {"protocoloCarga", Kind::Int},
};
static const soap::ParamDecl p_BuscarCanhotosAvulsos[] = {
    {"protocoloIntegracaoCarga", Kind::Int},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario[] = {
    {"protocoloNFe", Kind::Int},
};
static const soap::ParamDecl p_ExcluirNotaFiscalPorChave[] = {
    {"protocolo", Kind::Object, &t_Protocolos4},
    {"chaveNFe", Kind::Text},
};
static const soap::ParamDecl p_ExcluirNotaFiscal[] = {
    {"protocolo", Kind::Object, &t_Protocolos4},
    {"protocoloNotaFiscal", Kind::Int},
};
static const soap::ParamDecl p_RemoverNotaFiscal[] = {
    {"notaFiscal", Kind::Object, &t_NotaFiscal3},
};
static const soap::ParamDecl p_InformarNotasFiscaisPorNumeroControle[] = {
    {"notasFiscais", Kind::Array, &t_ArrayOfNotaFiscal},
    {"NumeroControle", Kind::Text},
};
static const soap::ParamDecl p_InformarDadosContabeisNotaFiscal[] = {
    {"notasFiscais", Kind::Array, &t_ArrayOfNotaFiscal},
};
static const soap::ParamDecl p_IntegrarDadosNotasFiscais[] = {
    {"protocolo", Kind::Object, &t_Protocolos4},
    {"notasFiscais", Kind::Array, &t_ArrayOfNotaFiscal},
};
static const soap::ParamDecl p_EnviarStreamImagemOcorrencia[] = {
    {"imagem", Kind::Array, &t_StreamBody},
};
static const soap::ParamDecl p_EnviarDigitalizacaoCanhoto[] = {
    {"canhotoIntegracao", Kind::Object, &t_Canhoto2},
};
static const soap::ParamDecl p_EnviarImagemOcorrencia[] = {
    {"usuario", Kind::Int},
    {"ocorrencia", Kind::Int},
    {"tokenImagem", Kind::Text},
};
static const soap::ParamDecl p_BuscarCanhotosNotasFiscaisDigitalizados[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais[] = {
    {"protocolo", Kind::Int},
};
static const soap::ParamDecl p_BuscarCanhoto[] = {
    {"protocolo", Kind::Int},
};
static const soap::ParamDecl p_BuscarCanhotoPorChaveNFe[] = {
    {"chaveNFe", Kind::Text},
};
static const soap::ParamDecl p_SolicitarCancelamentoDoPedido[] = {
    {"protocoloIntegracaoPedido", Kind::Int},
    {"motivoDoCancelamento", Kind::Text},
};
static const soap::ParamDecl p_EnvioNFeColeta[] = {
    {"numeroOS", Kind::Text},
    {"numeroContainer", Kind::Text},
    {"taraContainer", Kind::Decimal},
    {"listaLacres", Kind::Array, &t_ArrayOfstring},
    {"listaChaves", Kind::Array, &t_ArrayOfstring},
};
static const soap::ParamDecl p_BuscarNotasPorNumeroCarga[] = {
    {"numerosCarga", Kind::Array, &t_ArrayOfstring},
    {"dataCriacaoCargaInicial", Kind::Text},
    {"dataCriacaoCargaFinal", Kind::Text},
    {"codigoIntegracaoFilial", Kind::Text},
    {"destinatario", Kind::Text},
    {"codigoTipoOperacao", Kind::Text},
};
static const soap::ParamDecl p_EnviarXMLNotaFiscal[] = {
    {"arquivo", Kind::Array, &t_StreamBody},
};
static const soap::ParamDecl p_VincularNotaFiscal[] = {
    {"protocolo", Kind::Object, &t_Protocolos4},
    {"listaNotasFiscaisChaves", Kind::Array, &t_ArrayOfNotaFiscalChave},
};
static const soap::OperationDecl operations[] = {
    {"BuscarNotasFiscaisVinculadas", p_BuscarNotasFiscaisVinculadas, &t_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2},
    {"EnviarStreamImagemCanhoto", p_EnviarStreamImagemCanhoto, &t_RetornoOfstring2},
    {"EnviarImagemCanhotoLeituraOCR", p_EnviarImagemCanhotoLeituraOCR, &t_RetornoOfboolean2},
    {"EnviarImagemCanhoto", p_EnviarImagemCanhoto, &t_RetornoOfboolean2},
    {"BuscarCargasAguardandoNotasFiscais", p_BuscarCargasAguardandoNotasFiscais, &t_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2},
    {"ConfirmarRecebimentoCargaAguardandoNotasFiscais", p_ConfirmarRecebimentoCargaAguardandoNotasFiscais, &t_RetornoOfboolean2},
    {"EnviarArquivoXMLNFe", p_EnviarArquivoXMLNFe, &t_RetornoOfstring2},
    {"IntegrarNotasFiscais", p_IntegrarNotasFiscais, &t_RetornoOfboolean2},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", p_IntegrarNotasFiscaisComAverbacaoeValePedagio, &t_RetornoOfboolean2},
    {"IntegrarNotaFiscal", p_IntegrarNotaFiscal, &t_RetornoOfint2},
    {"InformarCancelamentoNotaFiscal", p_InformarCancelamentoNotaFiscal, &t_RetornoOfboolean2},
    {"IntegrarNotaFiscalPorPedido", p_IntegrarNotaFiscalPorPedido, &t_RetornoOfboolean2},
    {"SolicitarNotasFiscais", p_SolicitarNotasFiscais, &t_RetornoOfboolean2},
    {"BuscarCanhotosAvulsos", p_BuscarCanhotosAvulsos, &t_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2},
    {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", p_BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario, &t_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2},
    {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", p_ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario, &t_RetornoOfboolean2},
    {"ExcluirNotaFiscalPorChave", p_ExcluirNotaFiscalPorChave, &t_RetornoOfboolean2},
    {"ExcluirNotaFiscal", p_ExcluirNotaFiscal, &t_RetornoOfboolean2},
    {"RemoverNotaFiscal", p_RemoverNotaFiscal, &t_RetornoOfboolean2},
    {"InformarNotasFiscaisPorNumeroControle", p_InformarNotasFiscaisPorNumeroControle, &t_RetornoOfboolean2},
    {"InformarDadosContabeisNotaFiscal", p_InformarDadosContabeisNotaFiscal, &t_RetornoOfboolean2},
    {"IntegrarDadosNotasFiscais", p_IntegrarDadosNotasFiscais, &t_RetornoOfboolean2},
    {"EnviarStreamImagemOcorrencia", p_EnviarStreamImagemOcorrencia, &t_RetornoOfstring2},
    {"EnviarDigitalizacaoCanhoto", p_EnviarDigitalizacaoCanhoto, &t_RetornoOfboolean2},
    {"EnviarImagemOcorrencia", p_EnviarImagemOcorrencia, &t_RetornoOfboolean2},
    {"BuscarCanhotosNotasFiscaisDigitalizados", p_BuscarCanhotosNotasFiscaisDigitalizados, &t_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2},
    {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", p_ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais, &t_RetornoOfboolean2},
    {"BuscarCanhoto", p_BuscarCanhoto, &t_RetornoOfCanhotoNotaFiscal6G1AQy_Sx2},
    {"BuscarCanhotoPorChaveNFe", p_BuscarCanhotoPorChaveNFe, &t_RetornoOfCanhotoNotaFiscal6G1AQy_Sx2},
    {"SolicitarCancelamentoDoPedido", p_SolicitarCancelamentoDoPedido, &t_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2},
    {"EnvioNFeColeta", p_EnvioNFeColeta, &t_RetornoOfboolean2},
    {"BuscarNotasPorNumeroCarga", p_BuscarNotasPorNumeroCarga, &t_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2},
    {"EnviarXMLNotaFiscal", p_EnviarXMLNotaFiscal, &t_RetornoOfstring2},
    {"VincularNotaFiscal", p_VincularNotaFiscal, &t_RetornoOfboolean2},
};
const soap::InterfaceInfo INFe{"INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", operations};

static const TypeRow rows[] = {
    {RowKind::Array, &t_ArrayOfNotaFiscal, "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfNotaFiscal"},
    {RowKind::Array, &t_ArrayOfNotaFiscalChave, "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfNotaFiscalChave"},
    {RowKind::Array, &t_ArrayOfCanhoto, "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfCanhoto"},
    {RowKind::Array, &t_ArrayOfVolume, "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfVolume"},
    {RowKind::Array, &t_ArrayOfCanhotoAvulso, "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfCanhotoAvulso"},
    {RowKind::Array, &t_ArrayOfTokenNF, "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfTokenNF"},
    {RowKind::Array, &t_ArrayOfProtocolos, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfProtocolos"},
    {RowKind::Array, &t_ArrayOfNotaFiscal2, "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfNotaFiscal"},
    {RowKind::Array, &t_ArrayOfComponenteAdicional, "Dominio.ObjetosDeValor.Embarcador.Frete", "ArrayOfComponenteAdicional"},
    {RowKind::Array, &t_ArrayOfDadosNotaFiscal, "Dominio.ObjetosDeValor.WebService.NFe", "ArrayOfDadosNotaFiscal"},
    {RowKind::Enumeration, &t_TipoTomador, "Dominio.Enumeradores", "TipoTomador"},
    {RowKind::Enumeration, &t_TipoPropostaFeeder, "Dominio.Enumeradores", "TipoPropostaFeeder"},
    {RowKind::Enumeration, &t_UnidadeMedida, "Dominio.Enumeradores", "UnidadeMedida"},
    {RowKind::Enumeration, &t_TipoPessoa, "Dominio.Enumeradores", "TipoPessoa"},
    {RowKind::Enumeration, &t_StatusNfe, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "StatusNfe"},
    {RowKind::Enumeration, &t_TipoComponenteFrete, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoComponenteFrete"},
    {RowKind::Enumeration, &t_RetornoSolicitacaoCancelamento, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "RetornoSolicitacaoCancelamento"},
    {RowKind::Enumeration, &t_TipoDocumentoAverbacao, "Dominio.Enumeradores", "TipoDocumentoAverbacao"},
    {RowKind::Enumeration, &t_TipoPagamento, "Dominio.Enumeradores", "TipoPagamento"},
    {RowKind::Enumeration, &t_FormaAverbacaoCTE, "Dominio.Enumeradores", "FormaAverbacaoCTE"},
    {RowKind::Enumeration, &t_TipoProprietarioVeiculo, "Dominio.Enumeradores", "TipoProprietarioVeiculo"},
    {RowKind::Enumeration, &t_TipoCompraValePedagio, "Dominio.Enumeradores", "TipoCompraValePedagio"},
    {RowKind::Array, &t_ArrayOfDadosBancarios, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "ArrayOfDadosBancarios"},
    {RowKind::Array, &t_ArrayOfTipoOperacao, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfTipoOperacao"},
    {RowKind::Array, &t_ArrayOfModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfModeloVeicular"},
    {RowKind::Enumeration, &t_DirecaoViagemMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "DirecaoViagemMultimodal"},
    {RowKind::Enumeration, &t_TipoCobrancaMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCobrancaMultimodal"},
    {RowKind::Enumeration, &t_TipoPropostaMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPropostaMultimodal"},
    {RowKind::Enumeration, &t_ModalPropostaMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ModalPropostaMultimodal"},
    {RowKind::Enumeration, &t_TipoContaBanco, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoContaBanco"},
    {RowKind::Enumeration, &t_TipoModeloVeicularCarga, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoModeloVeicularCarga"},
    {RowKind::Enumeration, &t_RegimeTributario, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "RegimeTributario"},
    {RowKind::Enumeration, &t_TipoEmissaoCTeDocumentos, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoEmissaoCTeDocumentos"},
    {RowKind::Enumeration, &t_ParametroRateioFormula, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ParametroRateioFormula"},
    {RowKind::Enumeration, &t_TipoServicoMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoServicoMultimodal"},
    {RowKind::Enumeration, &t_IndicadorIE, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "IndicadorIE"},
    {RowKind::Enumeration, &t_TipoPropriedadeContainer, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPropriedadeContainer"},
    {RowKind::Class, &t_Certificado2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Certificado", true},
    {RowKind::Element, &t_Certificado, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Certificado"},
    {RowKind::Array, &t_StreamBody, "@message", "StreamBody"},
    {RowKind::Class, &t_PaginacaoOfProtocolosVQbIXuKl2, "DAV.WebService", "PaginacaoOfProtocolosVQbIXuKl", true},
    {RowKind::Element, &t_PaginacaoOfProtocolosVQbIXuKl, "DAV.WebService", "PaginacaoOfProtocolosVQbIXuKl"},
    {RowKind::Class, &t_PaginacaoOfNotaFiscal6G1AQy_Sx2, "DAV.WebService", "PaginacaoOfNotaFiscal6G1AQy_Sx"},
    {RowKind::Element, &t_PaginacaoOfNotaFiscal6G1AQy_Sx, "DAV.WebService", "PaginacaoOfNotaFiscal6G1AQy_Sx"},
    {RowKind::Class, &t_PaginacaoOfCanhoto6G1AQy_Sx2, "DAV.WebService", "PaginacaoOfCanhoto6G1AQy_Sx"},
    {RowKind::Element, &t_PaginacaoOfCanhoto6G1AQy_Sx, "DAV.WebService", "PaginacaoOfCanhoto6G1AQy_Sx"},
    {RowKind::Class, &t_PaginacaoOfCanhotoAvulso6G1AQy_Sx2, "DAV.WebService", "PaginacaoOfCanhotoAvulso6G1AQy_Sx"},
    {RowKind::Element, &t_PaginacaoOfCanhotoAvulso6G1AQy_Sx, "DAV.WebService", "PaginacaoOfCanhotoAvulso6G1AQy_Sx"},
    {RowKind::Class, &t_PaginacaoOfDadosNotaFiscalgj5B5PAD2, "DAV.WebService", "PaginacaoOfDadosNotaFiscalgj5B5PAD"},
    {RowKind::Element, &t_PaginacaoOfDadosNotaFiscalgj5B5PAD, "DAV.WebService", "PaginacaoOfDadosNotaFiscalgj5B5PAD"},
    {RowKind::Class, &t_DadosBancarios2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "DadosBancarios", true},
    {RowKind::Element, &t_DadosBancarios, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "DadosBancarios"},
    {RowKind::Class, &t_Banco2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Banco", true},
    {RowKind::Element, &t_Banco, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Banco"},
    {RowKind::Class, &t_GrupoPessoa2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "GrupoPessoa", true},
    {RowKind::Element, &t_GrupoPessoa, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "GrupoPessoa"},
    {RowKind::Class, &t_MesoRegiao2, "Dominio.ObjetosDeValor.WebService", "MesoRegiao", true},
    {RowKind::Element, &t_MesoRegiao, "Dominio.ObjetosDeValor.WebService", "MesoRegiao"},
    {RowKind::Class, &t_Empresa3, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", true},
    {RowKind::Element, &t_Empresa, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa"},
    {RowKind::Class, &t_EnderecoDadosComplementares2, "Dominio.ObjetosDeValor.Embarcador.Localidade", "EnderecoDadosComplementares", true},
    {RowKind::Element, &t_EnderecoDadosComplementares, "Dominio.ObjetosDeValor.Embarcador.Localidade", "EnderecoDadosComplementares"},
    {RowKind::Class, &t_Endereco2, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Endereco", true},
    {RowKind::Element, &t_Endereco, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Endereco"},
    {RowKind::Array, &t_ArrayOfstring, "@arrays", "ArrayOfstring"},
    {RowKind::Class, &t_Localidade2, "Dominio.ObjetosDeValor", "Localidade", true},
    {RowKind::Element, &t_Localidade, "Dominio.ObjetosDeValor", "Localidade"},
    {RowKind::Class, &t_Regiao2, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Regiao", true},
    {RowKind::Element, &t_Regiao, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Regiao"},
    {RowKind::Class, &t_Pais2, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Pais", true},
    {RowKind::Element, &t_Pais, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Pais"},
    {RowKind::Class, &t_TipoComunicacaoRastreador2, "Dominio.ObjetosDeValor.Embarcador.Frota", "TipoComunicacaoRastreador", true},
    {RowKind::Element, &t_TipoComunicacaoRastreador, "Dominio.ObjetosDeValor.Embarcador.Frota", "TipoComunicacaoRastreador"},
    {RowKind::Class, &t_DadosNotaFiscal2, "Dominio.ObjetosDeValor.WebService.NFe", "DadosNotaFiscal"},
    {RowKind::Element, &t_DadosNotaFiscal, "Dominio.ObjetosDeValor.WebService.NFe", "DadosNotaFiscal"},
    {RowKind::Class, &t_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU"},
    {RowKind::Element, &t_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU"},
    {RowKind::Class, &t_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", true},
    {RowKind::Element, &t_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU"},
    {RowKind::Class, &t_RetornoOfint2, "DAV.WebService", "RetornoOfint", true},
    {RowKind::Element, &t_RetornoOfint, "DAV.WebService", "RetornoOfint"},
    {RowKind::Class, &t_RetornoOfstring2, "DAV.WebService", "RetornoOfstring", true},
    {RowKind::Element, &t_RetornoOfstring, "DAV.WebService", "RetornoOfstring"},
    {RowKind::Class, &t_RetornoOfboolean2, "DAV.WebService", "RetornoOfboolean", true},
    {RowKind::Element, &t_RetornoOfboolean, "DAV.WebService", "RetornoOfboolean"},
    {RowKind::Class, &t_Componente2, "Dominio.ObjetosDeValor.Embarcador.Frete", "Componente", true},
    {RowKind::Element, &t_Componente, "Dominio.ObjetosDeValor.Embarcador.Frete", "Componente"},
    {RowKind::Class, &t_Protocolos4, "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", true},
    {RowKind::Element, &t_Protocolos, "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos"},
    {RowKind::Class, &t_RetornoOfCanhotoNotaFiscal6G1AQy_Sx2, "DAV.WebService", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx"},
    {RowKind::Element, &t_RetornoOfCanhotoNotaFiscal6G1AQy_Sx, "DAV.WebService", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx"},
    {RowKind::Class, &t_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, "DAV.WebService", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", true},
    {RowKind::Element, &t_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, "DAV.WebService", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX"},
    {RowKind::Class, &t_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU"},
    {RowKind::Element, &t_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU"},
    {RowKind::Class, &t_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU"},
    {RowKind::Element, &t_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU"},
    {RowKind::Class, &t_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU"},
    {RowKind::Element, &t_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU"},
    {RowKind::Class, &t_CanhotoNotaFiscal2, "Dominio.ObjetosDeValor.Embarcador.NFe", "CanhotoNotaFiscal"},
    {RowKind::Element, &t_CanhotoNotaFiscal, "Dominio.ObjetosDeValor.Embarcador.NFe", "CanhotoNotaFiscal"},
    {RowKind::Class, &t_NotaFiscalContabilizacao2, "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscalContabilizacao", true},
    {RowKind::Element, &t_NotaFiscalContabilizacao, "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscalContabilizacao"},
    {RowKind::Enumeration, &t_TipoCanhoto, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCanhoto"},
    {RowKind::Enumeration, &t_ClassificacaoNFe, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ClassificacaoNFe"},
    {RowKind::Enumeration, &t_SituacaoDigitalizacaoCanhoto, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoDigitalizacaoCanhoto"},
    {RowKind::Class, &t_ComponenteAdicional2, "Dominio.ObjetosDeValor.Embarcador.Frete", "ComponenteAdicional", true},
    {RowKind::Element, &t_ComponenteAdicional, "Dominio.ObjetosDeValor.Embarcador.Frete", "ComponenteAdicional"},
    {RowKind::Class, &t_FreteValor2, "Dominio.ObjetosDeValor.Embarcador.Frete", "FreteValor", true},
    {RowKind::Element, &t_FreteValor, "Dominio.ObjetosDeValor.Embarcador.Frete", "FreteValor"},
    {RowKind::Class, &t_ValePedagio2, "Dominio.ObjetosDeValor.MDFe", "ValePedagio"},
    {RowKind::Element, &t_ValePedagio, "Dominio.ObjetosDeValor.MDFe", "ValePedagio"},
    {RowKind::Class, &t_ISS2, "Dominio.ObjetosDeValor.Embarcador.ISS", "ISS", true},
    {RowKind::Element, &t_ISS, "Dominio.ObjetosDeValor.Embarcador.ISS", "ISS"},
    {RowKind::Class, &t_Lote2, "Dominio.ObjetosDeValor.Embarcador.NFe", "Lote", true},
    {RowKind::Element, &t_Lote, "Dominio.ObjetosDeValor.Embarcador.NFe", "Lote"},
    {RowKind::Class, &t_Volume2, "Dominio.ObjetosDeValor.Embarcador.NFe", "Volume", true},
    {RowKind::Element, &t_Volume, "Dominio.ObjetosDeValor.Embarcador.NFe", "Volume"},
    {RowKind::Class, &t_Equipamento2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Equipamento", true},
    {RowKind::Element, &t_Equipamento, "Dominio.ObjetosDeValor.Embarcador.Frota", "Equipamento"},
    {RowKind::Class, &t_ICMS2, "Dominio.ObjetosDeValor.Embarcador.ICMS", "ICMS", true},
    {RowKind::Element, &t_ICMS, "Dominio.ObjetosDeValor.Embarcador.ICMS", "ICMS"},
    {RowKind::Enumeration, &t_SituacaoCanhoto, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoCanhoto"},
    {RowKind::Class, &t_CanhotoAvulso2, "Dominio.ObjetosDeValor.Embarcador.NFe", "CanhotoAvulso"},
    {RowKind::Element, &t_CanhotoAvulso, "Dominio.ObjetosDeValor.Embarcador.NFe", "CanhotoAvulso"},
    {RowKind::Class, &t_Canhoto2, "Dominio.ObjetosDeValor.Embarcador.NFe", "Canhoto", true},
    {RowKind::Element, &t_Canhoto, "Dominio.ObjetosDeValor.Embarcador.NFe", "Canhoto"},
    {RowKind::Enumeration, &t_TipoPropriedadeVeiculo, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPropriedadeVeiculo"},
    {RowKind::Enumeration, &t_TipoRodado, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoRodado"},
    {RowKind::Enumeration, &t_TipoCarroceria, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCarroceria"},
    {RowKind::Enumeration, &t_TipoParentesco, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoParentesco"},
    {RowKind::Enumeration, &t_TipoMotorista, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoMotorista"},
    {RowKind::Enumeration, &t_TipoServicoCarga, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoServicoCarga"},
    {RowKind::Enumeration, &t_TipoEmbarcacao, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoEmbarcacao"},
    {RowKind::Enumeration, &t_TipoInclusaoPedagioBaseCalculoICMS, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoInclusaoPedagioBaseCalculoICMS"},
    {RowKind::Class, &t_Empresa4, "Dominio.ObjetosDeValor", "Empresa", true},
    {RowKind::Element, &t_Empresa2, "Dominio.ObjetosDeValor", "Empresa"},
    {RowKind::Enumeration, &t_ModoCompraValePedagioTarget, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ModoCompraValePedagioTarget"},
    {RowKind::Enumeration, &t_TipoNotaFiscalIntegrada, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoNotaFiscalIntegrada"},
    {RowKind::Class, &t_TokenNF2, "Dominio.ObjetosDeValor.Embarcador.NFe", "TokenNF"},
    {RowKind::Element, &t_TokenNF, "Dominio.ObjetosDeValor.Embarcador.NFe", "TokenNF"},
    {RowKind::Class, &t_NotaFiscalChave2, "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscalChave"},
    {RowKind::Element, &t_NotaFiscalChave, "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscalChave"},
    {RowKind::Enumeration, &t_EstadoCivil, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "EstadoCivil"},
    {RowKind::Enumeration, &t_TipoFilial, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoFilial"},
    {RowKind::Enumeration, &t_SituacaoFilial, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoFilial"},
    {RowKind::Enumeration, &t_ModalidadePagamentoFrete, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ModalidadePagamentoFrete"},
    {RowKind::Enumeration, &t_TipoFavorecidoCIOT, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoFavorecidoCIOT"},
    {RowKind::Enumeration, &t_TipoPagamentoCIOT, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPagamentoCIOT"},
    {RowKind::Class, &t_Pessoa2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Pessoa", true},
    {RowKind::Element, &t_Pessoa, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Pessoa"},
    {RowKind::Enumeration, &t_TipoVeiculo, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoVeiculo"},
    {RowKind::Class, &t_Marca2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Marca", true},
    {RowKind::Element, &t_Marca, "Dominio.ObjetosDeValor.Embarcador.Frota", "Marca"},
    {RowKind::Enumeration, &t_Escolaridade, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "Escolaridade"},
    {RowKind::Enumeration, &t_TipoOperacaoNotaFiscal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoOperacaoNotaFiscal"},
    {RowKind::Enumeration, &t_UsoMaterial, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "UsoMaterial"},
    {RowKind::Enumeration, &t_SituacaoNFeSefaz, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SituacaoNFeSefaz"},
    {RowKind::Class, &t_Organizacao2, "Dominio.ObjetosDeValor.WebService.Pedido", "Organizacao", true},
    {RowKind::Element, &t_Organizacao, "Dominio.ObjetosDeValor.WebService.Pedido", "Organizacao"},
    {RowKind::Class, &t_Filiais2, "Dominio.ObjetosDeValor.WebService.Pedido", "Filiais", true},
    {RowKind::Element, &t_Filiais, "Dominio.ObjetosDeValor.WebService.Pedido", "Filiais"},
    {RowKind::Array, &t_ArrayOfOrganizacao, "Dominio.ObjetosDeValor.WebService.Pedido", "ArrayOfOrganizacao"},
    {RowKind::Array, &t_ArrayOfProduto, "Dominio.ObjetosDeValor.Embarcador.Pedido", "ArrayOfProduto"},
    {RowKind::Class, &t_NotaFiscal3, "Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal", true},
    {RowKind::Element, &t_NotaFiscal, "Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal"},
    {RowKind::Class, &t_PlanoDeConta2, "Dominio.ObjetosDeValor.Embarcador.Financeiro", "PlanoDeConta", true},
    {RowKind::Element, &t_PlanoDeConta, "Dominio.ObjetosDeValor.Embarcador.Financeiro", "PlanoDeConta"},
    {RowKind::Class, &t_CentroResultado2, "Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado", true},
    {RowKind::Element, &t_CentroResultado, "Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado"},
    {RowKind::Array, &t_ArrayOfFiliais, "Dominio.ObjetosDeValor.WebService.Pedido", "ArrayOfFiliais"},
    {RowKind::Class, &t_EnderecoProduto2, "Dominio.ObjetosDeValor.Embarcador.Produtos", "EnderecoProduto", true},
    {RowKind::Element, &t_EnderecoProduto, "Dominio.ObjetosDeValor.Embarcador.Produtos", "EnderecoProduto"},
    {RowKind::Class, &t_Filial2, "Dominio.ObjetosDeValor.Embarcador.Filial", "Filial", true},
    {RowKind::Element, &t_Filial, "Dominio.ObjetosDeValor.Embarcador.Filial", "Filial"},
    {RowKind::Array, &t_ArrayOfEquipamento, "Dominio.ObjetosDeValor.Embarcador.Frota", "ArrayOfEquipamento"},
    {RowKind::Class, &t_SegmentoVeiculo2, "Dominio.ObjetosDeValor.Embarcador.Frota", "SegmentoVeiculo", true},
    {RowKind::Element, &t_SegmentoVeiculo, "Dominio.ObjetosDeValor.Embarcador.Frota", "SegmentoVeiculo"},
    {RowKind::Class, &t_TecnologiaRastreador2, "Dominio.ObjetosDeValor.Embarcador.Frota", "TecnologiaRastreador", true},
    {RowKind::Element, &t_TecnologiaRastreador, "Dominio.ObjetosDeValor.Embarcador.Frota", "TecnologiaRastreador"},
    {RowKind::Array, &t_ArrayOfVeiculo, "Dominio.ObjetosDeValor.Embarcador.Frota", "ArrayOfVeiculo"},
    {RowKind::Class, &t_Modelo2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Modelo", true},
    {RowKind::Element, &t_Modelo, "Dominio.ObjetosDeValor.Embarcador.Frota", "Modelo"},
    {RowKind::Class, &t_Proprietario2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Proprietario", true},
    {RowKind::Element, &t_Proprietario, "Dominio.ObjetosDeValor.Embarcador.Frota", "Proprietario"},
    {RowKind::Class, &t_MarcaProduto2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "MarcaProduto", true},
    {RowKind::Element, &t_MarcaProduto, "Dominio.ObjetosDeValor.Embarcador.Pedido", "MarcaProduto"},
    {RowKind::Array, &t_ArrayOfProdutoDivisaoCapacidade, "Dominio.ObjetosDeValor.Embarcador.Pedido", "ArrayOfProdutoDivisaoCapacidade"},
    {RowKind::Class, &t_LinhaSeparacao2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "LinhaSeparacao", true},
    {RowKind::Element, &t_LinhaSeparacao, "Dominio.ObjetosDeValor.Embarcador.Pedido", "LinhaSeparacao"},
    {RowKind::Class, &t_FinalidadeProduto2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "FinalidadeProduto", true},
    {RowKind::Element, &t_FinalidadeProduto, "Dominio.ObjetosDeValor.Embarcador.Pedido", "FinalidadeProduto"},
    {RowKind::Class, &t_ProdutoDivisaoCapacidade2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "ProdutoDivisaoCapacidade", true},
    {RowKind::Element, &t_ProdutoDivisaoCapacidade, "Dominio.ObjetosDeValor.Embarcador.Pedido", "ProdutoDivisaoCapacidade"},
    {RowKind::Array, &t_ArrayOfLote, "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfLote"},
    {RowKind::Class, &t_Produto2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "Produto", true},
    {RowKind::Element, &t_Produto, "Dominio.ObjetosDeValor.Embarcador.Pedido", "Produto"},
    {RowKind::Class, &t_TipoEmbalagem2, "Dominio.ObjetosDeValor.Embarcador.Pedido", "TipoEmbalagem", true},
    {RowKind::Element, &t_TipoEmbalagem, "Dominio.ObjetosDeValor.Embarcador.Pedido", "TipoEmbalagem"},
    {RowKind::Array, &t_ArrayOfMotoristaContato, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfMotoristaContato"},
    {RowKind::Class, &t_MotoristaContato2, "Dominio.ObjetosDeValor.Embarcador.Carga", "MotoristaContato", true},
    {RowKind::Class, &t_Anexo2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Anexo", true},
    {RowKind::Array, &t_ArrayOfMotorista, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfMotorista"},
    {RowKind::Array, &t_ArrayOfCargaPedidoProduto, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfCargaPedidoProduto"},
    {RowKind::Class, &t_CargaPedidoProduto2, "Dominio.ObjetosDeValor.Embarcador.Carga", "CargaPedidoProduto", true},
    {RowKind::Element, &t_CargaPedidoProduto, "Dominio.ObjetosDeValor.Embarcador.Carga", "CargaPedidoProduto"},
    {RowKind::Class, &t_Porto2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Porto", true},
    {RowKind::Class, &t_Averbacao2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Averbacao", true},
    {RowKind::Class, &t_CentroCusto2, "Dominio.ObjetosDeValor.Embarcador.Carga", "CentroCusto", true},
    {RowKind::Array, &t_ArrayOfAnexo, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfAnexo"},
    {RowKind::Class, &t_Veiculo2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo", true},
    {RowKind::Element, &t_Veiculo, "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo"},
    {RowKind::Class, &t_TipoContainer2, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoContainer", true},
    {RowKind::Class, &t_Container2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Container", true},
    {RowKind::Enumeration, &t_OrgaoEmissorRG, "Dominio.ObjetosDeValor.Enumerador", "OrgaoEmissorRG"},
    {RowKind::Class, &t_Motorista2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista", true},
    {RowKind::Array, &t_ArrayOfContainer, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfContainer"},
    {RowKind::Class, &t_NotaFiscal4, "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal", true},
    {RowKind::Element, &t_NotaFiscal2, "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal"},
    {RowKind::Class, &t_TipoOperacao2, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoOperacao", true},
    {RowKind::Class, &t_TipoCargaEmbarcador2, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoCargaEmbarcador", true},
    {RowKind::Class, &t_UnidadeDeMedida2, "Dominio.ObjetosDeValor.Embarcador.Carga", "UnidadeDeMedida", true},
    {RowKind::Array, &t_ArrayOfDivisaoCapacidadeModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfDivisaoCapacidadeModeloVeicular"},
    {RowKind::Class, &t_ModeloVeicular2, "Dominio.ObjetosDeValor.Embarcador.Carga", "ModeloVeicular", true},
    {RowKind::Class, &t_DivisaoCapacidadeModeloVeicular2, "Dominio.ObjetosDeValor.Embarcador.Carga", "DivisaoCapacidadeModeloVeicular", true},
    {RowKind::Element, &t_TipoCargaEmbarcador, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoCargaEmbarcador"},
    {RowKind::Element, &t_Anexo, "Dominio.ObjetosDeValor.Embarcador.Carga", "Anexo"},
    {RowKind::Element, &t_TipoOperacao, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoOperacao"},
    {RowKind::Element, &t_DivisaoCapacidadeModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "DivisaoCapacidadeModeloVeicular"},
    {RowKind::Element, &t_UnidadeDeMedida, "Dominio.ObjetosDeValor.Embarcador.Carga", "UnidadeDeMedida"},
    {RowKind::Element, &t_CentroCusto, "Dominio.ObjetosDeValor.Embarcador.Carga", "CentroCusto"},
    {RowKind::Element, &t_Porto, "Dominio.ObjetosDeValor.Embarcador.Carga", "Porto"},
    {RowKind::Element, &t_Averbacao, "Dominio.ObjetosDeValor.Embarcador.Carga", "Averbacao"},
    {RowKind::Element, &t_Motorista, "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista"},
    {RowKind::Element, &t_MotoristaContato, "Dominio.ObjetosDeValor.Embarcador.Carga", "MotoristaContato"},
    {RowKind::Element, &t_ModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "ModeloVeicular"},
    {RowKind::Class, &t_Transbordo2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Transbordo", true},
    {RowKind::Element, &t_Transbordo, "Dominio.ObjetosDeValor.Embarcador.Carga", "Transbordo"},
    {RowKind::Class, &t_Navio2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Navio", true},
    {RowKind::Element, &t_Navio, "Dominio.ObjetosDeValor.Embarcador.Carga", "Navio"},
    {RowKind::Array, &t_ArrayOfTransbordo, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfTransbordo"},
    {RowKind::Class, &t_Pedido2, "Dominio.ObjetosDeValor.WebService.Carga", "Pedido", true},
    {RowKind::Element, &t_Pedido, "Dominio.ObjetosDeValor.WebService.Carga", "Pedido"},
    {RowKind::Class, &t_PropostaComercial2, "Dominio.ObjetosDeValor.Embarcador.Carga", "PropostaComercial", true},
    {RowKind::Element, &t_PropostaComercial, "Dominio.ObjetosDeValor.Embarcador.Carga", "PropostaComercial"},
    {RowKind::Class, &t_TerminalPorto2, "Dominio.ObjetosDeValor.Embarcador.Carga", "TerminalPorto", true},
    {RowKind::Element, &t_TerminalPorto, "Dominio.ObjetosDeValor.Embarcador.Carga", "TerminalPorto"},
    {RowKind::Element, &t_Container, "Dominio.ObjetosDeValor.Embarcador.Carga", "Container"},
    {RowKind::Element, &t_TipoContainer, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoContainer"},
    {RowKind::Class, &t_Schedule2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Schedule", true},
    {RowKind::Element, &t_Schedule, "Dominio.ObjetosDeValor.Embarcador.Carga", "Schedule"},
    {RowKind::Array, &t_ArrayOfSchedule, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfSchedule"},
    {RowKind::Class, &t_Viagem2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Viagem", true},
    {RowKind::Element, &t_Viagem, "Dominio.ObjetosDeValor.Embarcador.Carga", "Viagem"},
};

const BindingTable& nfeBinding()
{
    static const BindingTable table{INFe, rows, true};
    return table;
}

} // namespace fiscal::services::nfe
// clang-format on
