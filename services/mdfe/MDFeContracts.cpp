// Contract tables of the IMDFe binding: types with their members, operations with their
// parameters, and the order in which the types are registered.
#include "services/mdfe/MDFeBinding.h"

// clang-format off
namespace fiscal::services::mdfe {
using soap::Kind; using soap::TypeKind; using soap::TypeInfo; using soap::MemberInfo;
using soap::Optional; using soap::Nillable;

extern TypeInfo t_TipoComunicacaoRastreador2;
extern TypeInfo t_TipoComunicacaoRastreador;
extern TypeInfo t_CIOT2;
extern TypeInfo t_CIOT;
extern TypeInfo t_Banco2;
extern TypeInfo t_Banco;
extern TypeInfo t_Proprietario2;
extern TypeInfo t_Proprietario;
extern TypeInfo t_Regiao2;
extern TypeInfo t_Regiao;
extern TypeInfo t_Pais2;
extern TypeInfo t_Pais;
extern TypeInfo t_SegmentoVeiculo2;
extern TypeInfo t_SegmentoVeiculo;
extern TypeInfo t_TecnologiaRastreador2;
extern TypeInfo t_TecnologiaRastreador;
extern TypeInfo t_PaginacaoOfMDFeUBGeyIFJ2;
extern TypeInfo t_PaginacaoOfMDFeUBGeyIFJ;
extern TypeInfo t_ProtocoloMDFeManual2;
extern TypeInfo t_ProtocoloMDFeManual;
extern TypeInfo t_CentroResultado2;
extern TypeInfo t_CentroResultado;
extern TypeInfo t_ValePedagio2;
extern TypeInfo t_ValePedagio;
extern TypeInfo t_MDFe2;
extern TypeInfo t_MDFe;
extern TypeInfo t_Empresa3;
extern TypeInfo t_Empresa;
extern TypeInfo t_Localidade2;
extern TypeInfo t_Localidade;
extern TypeInfo t_Equipamento2;
extern TypeInfo t_Equipamento;
extern TypeInfo t_Marca2;
extern TypeInfo t_Marca;
extern TypeInfo t_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2;
extern TypeInfo t_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU;
extern TypeInfo t_RetornoOfStatusMDFeCgwIm_SdB2;
extern TypeInfo t_RetornoOfStatusMDFeCgwIm_SdB;
extern TypeInfo t_RetornoOfboolean2;
extern TypeInfo t_RetornoOfboolean;
extern TypeInfo t_RetornoOfstring2;
extern TypeInfo t_RetornoOfstring;
extern TypeInfo t_RetornoOfMDFeUBGeyIFJ2;
extern TypeInfo t_RetornoOfMDFeUBGeyIFJ;
extern TypeInfo t_RetornoOfProtocoloMDFeManualUBGeyIFJ2;
extern TypeInfo t_RetornoOfProtocoloMDFeManualUBGeyIFJ;
extern TypeInfo t_Certificado2;
extern TypeInfo t_Certificado;
extern TypeInfo t_Modelo2;
extern TypeInfo t_Modelo;
extern TypeInfo t_Pessoa2;
extern TypeInfo t_Pessoa;
extern TypeInfo t_Navio2;
extern TypeInfo t_Navio;
extern TypeInfo t_Schedule2;
extern TypeInfo t_Schedule;
extern TypeInfo t_Viagem2;
extern TypeInfo t_Viagem;
extern TypeInfo t_TerminalPorto2;
extern TypeInfo t_TerminalPorto;
extern TypeInfo t_MotoristaContato2;
extern TypeInfo t_MotoristaContato;
extern TypeInfo t_Anexo2;
extern TypeInfo t_Anexo;
extern TypeInfo t_MDFeAquaviario2;
extern TypeInfo t_MDFeAquaviario;
extern TypeInfo t_Porto2;
extern TypeInfo t_Porto;
extern TypeInfo t_MesoRegiao2;
extern TypeInfo t_MesoRegiao;
extern TypeInfo t_EnderecoDadosComplementares2;
extern TypeInfo t_EnderecoDadosComplementares;
extern TypeInfo t_Endereco2;
extern TypeInfo t_Endereco;
extern TypeInfo t_DadosBancarios2;
extern TypeInfo t_DadosBancarios;
extern TypeInfo t_Empresa4;
extern TypeInfo t_Empresa2;
extern TypeInfo t_Motorista2;
extern TypeInfo t_Motorista;
extern TypeInfo t_MDFeManual2;
extern TypeInfo t_MDFeManual;
extern TypeInfo t_Veiculo2;
extern TypeInfo t_Veiculo;
extern TypeInfo t_DivisaoCapacidadeModeloVeicular2;
extern TypeInfo t_DivisaoCapacidadeModeloVeicular;
extern TypeInfo t_ModeloVeicular2;
extern TypeInfo t_ModeloVeicular;
extern TypeInfo t_UnidadeDeMedida2;
extern TypeInfo t_UnidadeDeMedida;
extern TypeInfo t_TipoOperacao2;
extern TypeInfo t_TipoOperacao;
extern TypeInfo t_GrupoPessoa2;
extern TypeInfo t_GrupoPessoa;
extern TypeInfo t_TipoInclusaoPedagioBaseCalculoICMS;
extern TypeInfo t_TipoModalMDFe;
extern TypeInfo t_DirecaoViagemMultimodal;
extern TypeInfo t_TipoEmbarcacao;
extern TypeInfo t_ModoCompraValePedagioTarget;
extern TypeInfo t_TipoVeiculo;
extern TypeInfo t_TipoMotorista;
extern TypeInfo t_TipoCarroceria;
extern TypeInfo t_TipoRodado;
extern TypeInfo t_TipoPropriedadeVeiculo;
extern TypeInfo t_TipoProprietarioVeiculo;
extern TypeInfo t_StatusMDFe;
extern TypeInfo t_UnidadeMedida;
extern TypeInfo t_TipoCompraValePedagio;
extern TypeInfo t_TipoPessoa;
extern TypeInfo t_TipoModeloVeicularCarga;
extern TypeInfo t_TipoDocumentoRetorno;
extern TypeInfo t_ModalPropostaMultimodal;
extern TypeInfo t_TipoPropostaMultimodal;
extern TypeInfo t_TipoCobrancaMultimodal;
extern TypeInfo t_TipoContaBanco;
extern TypeInfo t_TipoPagamentoCIOT;
extern TypeInfo t_Escolaridade;
extern TypeInfo t_TipoParentesco;
extern TypeInfo t_EstadoCivil;
extern TypeInfo t_TipoFavorecidoCIOT;
extern TypeInfo t_IndicadorIE;
extern TypeInfo t_TipoServicoMultimodal;
extern TypeInfo t_ParametroRateioFormula;
extern TypeInfo t_TipoEmissaoCTeDocumentos;
extern TypeInfo t_RegimeTributario;
extern TypeInfo t_OrgaoEmissorRG;
extern TypeInfo t_ArrayOfValePedagio;
extern TypeInfo t_ArrayOfVeiculo;
extern TypeInfo t_ArrayOfEquipamento;
extern TypeInfo t_ArrayOfCIOT;
extern TypeInfo t_ArrayOfMDFe;
extern TypeInfo t_ArrayOfstring;
extern TypeInfo t_ArrayOfint;
extern TypeInfo t_StreamBody;
extern TypeInfo t_ArrayOfSchedule;
extern TypeInfo t_ArrayOfAnexo;
extern TypeInfo t_ArrayOfTerminalPorto;
extern TypeInfo t_ArrayOfModeloVeicular;
extern TypeInfo t_ArrayOfMotoristaContato;
extern TypeInfo t_ArrayOfDadosBancarios;
extern TypeInfo t_ArrayOfMotorista;
extern TypeInfo t_ArrayOfDivisaoCapacidadeModeloVeicular;
extern TypeInfo t_ArrayOfTipoOperacao;

static const char* const v_TipoInclusaoPedagioBaseCalculoICMS[] = {"UsarPadrao", "SempreIncluir", "NuncaIncluir"};
TypeInfo t_TipoInclusaoPedagioBaseCalculoICMS{TypeKind::Enumeration, "TipoInclusaoPedagioBaseCalculoICMS", nullptr, {}, v_TipoInclusaoPedagioBaseCalculoICMS};
static const char* const v_TipoModalMDFe[] = {"Todos", "Rodoviario", "Aquaviario"};
TypeInfo t_TipoModalMDFe{TypeKind::Enumeration, "TipoModalMDFe", nullptr, {}, v_TipoModalMDFe};
static const char* const v_DirecaoViagemMultimodal[] = {"Todos", "Norte", "Sul", "Leste", "Oeste"};
TypeInfo t_DirecaoViagemMultimodal{TypeKind::Enumeration, "DirecaoViagemMultimodal", nullptr, {}, v_DirecaoViagemMultimodal};
static const char* const v_TipoEmbarcacao[] = {"Nenhum", "Alvarenga", "Barcaca", "BarcacaPropulsada", "Cargueiro", "CatamaraMisto", "CatamaraPassageiros", "ChataCargueira", "ChataGraneleira", "ChataMista", "ChataTanque", "Empurrador", "Estimulacao", "FerryBoat", "Flotel", "Flutuante", "CabreaGuindaste", "LanchaMista", "LanchaPassageiros", "LanchaPratico", "ManuseioDeEspias", "Pesquisa", "Rebocador", "Suprimento", "Transbordador", "CargaPesada", "Frigorifico", "Glp", "Graneleiro", "MineroPetroleiro", "MultiProposito", "NavioCisterna", "Passageiros", "Petroleiro", "PortaConteiner", "TanqueQuimico", "RoRo", "Draga", "Outros", "Balsa", "Dsv", "Swath", "Rov", "Ahts", "Ut4000", "Ut750", "Rsv", "TanqueGlp", "PatrolVessel", "TanqueGnl", "LançamentoDeLinhas", "BarcoAMotor", "BalsaMotorizada", "Mpsv", "Pesqueiro", "Psv"};
TypeInfo t_TipoEmbarcacao{TypeKind::Enumeration, "TipoEmbarcacao", nullptr, {}, v_TipoEmbarcacao};
static const char* const v_ModoCompraValePedagioTarget[] = {"CartaoTarget", "PedagioTagViaFacil", "PedagioTagVeloe", "PedagioTagMoveMais"};
TypeInfo t_ModoCompraValePedagioTarget{TypeKind::Enumeration, "ModoCompraValePedagioTarget", nullptr, {}, v_ModoCompraValePedagioTarget};
static const char* const v_TipoVeiculo[] = {"Tracao", "Reboque"};
TypeInfo t_TipoVeiculo{TypeKind::Enumeration, "TipoVeiculo", nullptr, {}, v_TipoVeiculo};
static const char* const v_TipoMotorista[] = {"Todos", "Proprio", "Terceiro"};
TypeInfo t_TipoMotorista{TypeKind::Enumeration, "TipoMotorista", nullptr, {}, v_TipoMotorista};
static const char* const v_TipoCarroceria[] = {"NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider", "Todos"};
TypeInfo t_TipoCarroceria{TypeKind::Enumeration, "TipoCarroceria", nullptr, {}, v_TipoCarroceria};
static const char* const v_TipoRodado[] = {"NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros"};
TypeInfo t_TipoRodado{TypeKind::Enumeration, "TipoRodado", nullptr, {}, v_TipoRodado};
static const char* const v_TipoPropriedadeVeiculo[] = {"Proprio", "Terceiros"};
TypeInfo t_TipoPropriedadeVeiculo{TypeKind::Enumeration, "TipoPropriedadeVeiculo", nullptr, {}, v_TipoPropriedadeVeiculo};
static const char* const v_TipoProprietarioVeiculo[] = {"TACAgregado", "TACIndependente", "Outros"};
TypeInfo t_TipoProprietarioVeiculo{TypeKind::Enumeration, "TipoProprietarioVeiculo", nullptr, {}, v_TipoProprietarioVeiculo};
static const char* const v_StatusMDFe[] = {"Todos", "EmDigitacao", "Pendente", "Enviado", "Autorizado", "EmEncerramento", "Encerrado", "EmCancelamento", "Cancelado", "Rejeicao", "EmitidoContingencia", "AguardandoCompraValePedagio", "EventoInclusaoMotoristaEnviado"};
TypeInfo t_StatusMDFe{TypeKind::Enumeration, "StatusMDFe", nullptr, {}, v_StatusMDFe};
static const char* const v_UnidadeMedida[] = {"M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST"};
TypeInfo t_UnidadeMedida{TypeKind::Enumeration, "UnidadeMedida", nullptr, {}, v_UnidadeMedida};
static const char* const v_TipoCompraValePedagio[] = {"Nenhum", "Cartao", "Tag", "Cupom"};
TypeInfo t_TipoCompraValePedagio{TypeKind::Enumeration, "TipoCompraValePedagio", nullptr, {}, v_TipoCompraValePedagio};
static const char* const v_TipoPessoa[] = {"Fisica", "Juridica"};
TypeInfo t_TipoPessoa{TypeKind::Enumeration, "TipoPessoa", nullptr, {}, v_TipoPessoa};
static const char* const v_TipoModeloVeicularCarga[] = {"SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao"};
TypeInfo t_TipoModeloVeicularCarga{TypeKind::Enumeration, "TipoModeloVeicularCarga", nullptr, {}, v_TipoModeloVeicularCarga};
static const char* const v_TipoDocumentoRetorno[] = {"Nenhum", "PDF", "XML", "Todos"};
TypeInfo t_TipoDocumentoRetorno{TypeKind::Enumeration, "TipoDocumentoRetorno", nullptr, {}, v_TipoDocumentoRetorno};
static const char* const v_ModalPropostaMultimodal[] = {"Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto"};
TypeInfo t_ModalPropostaMultimodal{TypeKind::Enumeration, "ModalPropostaMultimodal", nullptr, {}, v_ModalPropostaMultimodal};
static const char* const v_TipoPropostaMultimodal[] = {"Nenhum", "CargaFechada", "CargaFracionada", "Feeder", "VAS", "TakePayFeeder", "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade"};
TypeInfo t_TipoPropostaMultimodal{TypeKind::Enumeration, "TipoPropostaMultimodal", nullptr, {}, v_TipoPropostaMultimodal};
static const char* const v_TipoCobrancaMultimodal[] = {"Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal", "CTEAquaviario"};
TypeInfo t_TipoCobrancaMultimodal{TypeKind::Enumeration, "TipoCobrancaMultimodal", nullptr, {}, v_TipoCobrancaMultimodal};
static const char* const v_TipoContaBanco[] = {"Nenhum", "Corrente", "Poupança", "Salario"};
TypeInfo t_TipoContaBanco{TypeKind::Enumeration, "TipoContaBanco", nullptr, {}, v_TipoContaBanco};
static const char* const v_TipoPagamentoCIOT[] = {"SemPgto", "Cartao", "Deposito", "Transferencia"};
TypeInfo t_TipoPagamentoCIOT{TypeKind::Enumeration, "TipoPagamentoCIOT", nullptr, {}, v_TipoPagamentoCIOT};
static const char* const v_Escolaridade[] = {"SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior", "PosGraduacao", "Mestrado", "Doutorado"};
TypeInfo t_Escolaridade{TypeKind::Enumeration, "Escolaridade", nullptr, {}, v_Escolaridade};
static const char* const v_TipoParentesco[] = {"Nenhum", "Outro", "Pai", "Mae", "Filhos", "Irmao", "Avo", "Neto", "Tio", "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo"};
TypeInfo t_TipoParentesco{TypeKind::Enumeration, "TipoParentesco", nullptr, {}, v_TipoParentesco};
static const char* const v_EstadoCivil[] = {"Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo"};
TypeInfo t_EstadoCivil{TypeKind::Enumeration, "EstadoCivil", nullptr, {}, v_EstadoCivil};
static const char* const v_TipoFavorecidoCIOT[] = {"Transportador", "Motorista"};
TypeInfo t_TipoFavorecidoCIOT{TypeKind::Enumeration, "TipoFavorecidoCIOT", nullptr, {}, v_TipoFavorecidoCIOT};
static const char* const v_IndicadorIE[] = {"ContribuinteICMS", "ContribuinteIsento", "NaoContribuinte"};
TypeInfo t_IndicadorIE{TypeKind::Enumeration, "IndicadorIE", nullptr, {}, v_IndicadorIE};
static const char* const v_TipoServicoMultimodal[] = {"Nenhum", "Normal", "Subcontratacao", "RedespachoIntermediario", "VinculadoMultimodalTerceiro", "VinculadoMultimodalProprio", "Redespacho"};
TypeInfo t_TipoServicoMultimodal{TypeKind::Enumeration, "TipoServicoMultimodal", nullptr, {}, v_TipoServicoMultimodal};
static const char* const v_ParametroRateioFormula[] = {"todos", "peso", "distancia", "porNotaFiscal", "ValorMercadoria", "porCTe", "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico", "PesoLiquido", "Volume"};
TypeInfo t_ParametroRateioFormula{TypeKind::Enumeration, "ParametroRateioFormula", nullptr, {}, v_ParametroRateioFormula};
static const char* const v_TipoEmissaoCTeDocumentos[] = {"NaoInformado", "EmitePorPedidoAgrupado", "EmitePorNotaFiscalAgrupada", "EmitePorNotaFiscalIndividual", "EmitePorPedidoIndividual", "EmitePorNotaFiscalAgrupadaEntrePedidos"};
TypeInfo t_TipoEmissaoCTeDocumentos{TypeKind::Enumeration, "TipoEmissaoCTeDocumentos", nullptr, {}, v_TipoEmissaoCTeDocumentos};
static const char* const v_RegimeTributario[] = {"NaoInformado", "SimplesNacional", "LucroReal", "LucroPresumido"};
TypeInfo t_RegimeTributario{TypeKind::Enumeration, "RegimeTributario", nullptr, {}, v_RegimeTributario};
static const char* const v_OrgaoEmissorRG[] = {"Nenhum", "SSP", "CNH", "MMA", "DIC", "POF", "IFP", "POM", "IPF", "SES", "MAE", "MEX", "SJS", "SJ", "SPTC", "SECC", "SEJUSP"};
TypeInfo t_OrgaoEmissorRG{TypeKind::Enumeration, "OrgaoEmissorRG", nullptr, {}, v_OrgaoEmissorRG};

TypeInfo t_ArrayOfValePedagio{TypeKind::Array, "ArrayOfValePedagio", nullptr, {}, {}, Kind::Object, &t_ValePedagio2};
TypeInfo t_ArrayOfVeiculo{TypeKind::Array, "ArrayOfVeiculo", nullptr, {}, {}, Kind::Object, &t_Veiculo2};
TypeInfo t_ArrayOfEquipamento{TypeKind::Array, "ArrayOfEquipamento", nullptr, {}, {}, Kind::Object, &t_Equipamento2};
TypeInfo t_ArrayOfCIOT{TypeKind::Array, "ArrayOfCIOT", nullptr, {}, {}, Kind::Object, &t_CIOT2};
TypeInfo t_ArrayOfMDFe{TypeKind::Array, "ArrayOfMDFe", nullptr, {}, {}, Kind::Object, &t_MDFe2};
TypeInfo t_ArrayOfstring{TypeKind::Array, "ArrayOfstring", nullptr, {}, {}, Kind::Text, nullptr};
TypeInfo t_ArrayOfint{TypeKind::Array, "ArrayOfint", nullptr, {}, {}, Kind::Int, nullptr};
TypeInfo t_StreamBody{TypeKind::Array, "StreamBody", nullptr, {}, {}, Kind::UnsignedByte, nullptr}; // bytes, as base64 text
TypeInfo t_ArrayOfSchedule{TypeKind::Array, "ArrayOfSchedule", nullptr, {}, {}, Kind::Object, &t_Schedule2};
TypeInfo t_ArrayOfAnexo{TypeKind::Array, "ArrayOfAnexo", nullptr, {}, {}, Kind::Object, &t_Anexo2};
TypeInfo t_ArrayOfTerminalPorto{TypeKind::Array, "ArrayOfTerminalPorto", nullptr, {}, {}, Kind::Object, &t_TerminalPorto2};
TypeInfo t_ArrayOfModeloVeicular{TypeKind::Array, "ArrayOfModeloVeicular", nullptr, {}, {}, Kind::Object, &t_ModeloVeicular2};
TypeInfo t_ArrayOfMotoristaContato{TypeKind::Array, "ArrayOfMotoristaContato", nullptr, {}, {}, Kind::Object, &t_MotoristaContato2};
TypeInfo t_ArrayOfDadosBancarios{TypeKind::Array, "ArrayOfDadosBancarios", nullptr, {}, {}, Kind::Object, &t_DadosBancarios2};
TypeInfo t_ArrayOfMotorista{TypeKind::Array, "ArrayOfMotorista", nullptr, {}, {}, Kind::Object, &t_Motorista2};
TypeInfo t_ArrayOfDivisaoCapacidadeModeloVeicular{TypeKind::Array, "ArrayOfDivisaoCapacidadeModeloVeicular", nullptr, {}, {}, Kind::Object, &t_DivisaoCapacidadeModeloVeicular2};
TypeInfo t_ArrayOfTipoOperacao{TypeKind::Array, "ArrayOfTipoOperacao", nullptr, {}, {}, Kind::Object, &t_TipoOperacao2};

TypeInfo t_TipoComunicacaoRastreador2{TypeKind::Class, "TipoComunicacaoRastreador2"}; // members: its shared wire type's
TypeInfo t_TipoComunicacaoRastreador{TypeKind::Class, "TipoComunicacaoRastreador", &t_TipoComunicacaoRastreador2};
static const MemberInfo m_CIOT2[] = {
    {"CNPJCPFResponsavel", Kind::Text, Optional | Nillable},
    {"Numero", Kind::Text, Optional | Nillable},
};
TypeInfo t_CIOT2{TypeKind::Class, "CIOT2", nullptr, m_CIOT2};
TypeInfo t_CIOT{TypeKind::Class, "CIOT", &t_CIOT2};
TypeInfo t_Banco2{TypeKind::Class, "Banco2"}; // members: its shared wire type's
TypeInfo t_Banco{TypeKind::Class, "Banco", &t_Banco2};
TypeInfo t_Proprietario2{TypeKind::Class, "Proprietario2"}; // members: its shared wire type's
TypeInfo t_Proprietario{TypeKind::Class, "Proprietario", &t_Proprietario2};
TypeInfo t_Regiao2{TypeKind::Class, "Regiao2"}; // members: its shared wire type's
TypeInfo t_Regiao{TypeKind::Class, "Regiao", &t_Regiao2};
TypeInfo t_Pais2{TypeKind::Class, "Pais2"}; // members: its shared wire type's
TypeInfo t_Pais{TypeKind::Class, "Pais", &t_Pais2};
TypeInfo t_SegmentoVeiculo2{TypeKind::Class, "SegmentoVeiculo2"}; // members: its shared wire type's
TypeInfo t_SegmentoVeiculo{TypeKind::Class, "SegmentoVeiculo", &t_SegmentoVeiculo2};
TypeInfo t_TecnologiaRastreador2{TypeKind::Class, "TecnologiaRastreador2"}; // members: its shared wire type's
TypeInfo t_TecnologiaRastreador{TypeKind::Class, "TecnologiaRastreador", &t_TecnologiaRastreador2};
static const MemberInfo m_PaginacaoOfMDFeUBGeyIFJ2[] = {
    {"Itens", Kind::Array, Optional | Nillable, &t_ArrayOfMDFe},
    {"NumeroTotalDeRegistro", Kind::Int, Optional},
};
TypeInfo t_PaginacaoOfMDFeUBGeyIFJ2{TypeKind::Class, "PaginacaoOfMDFeUBGeyIFJ2", nullptr, m_PaginacaoOfMDFeUBGeyIFJ2};
TypeInfo t_PaginacaoOfMDFeUBGeyIFJ{TypeKind::Class, "PaginacaoOfMDFeUBGeyIFJ", &t_PaginacaoOfMDFeUBGeyIFJ2};
static const MemberInfo m_ProtocoloMDFeManual2[] = {
    {"protocoloMDFeManual", Kind::Int, Optional},
};
TypeInfo t_ProtocoloMDFeManual2{TypeKind::Class, "ProtocoloMDFeManual2", nullptr, m_ProtocoloMDFeManual2};
TypeInfo t_ProtocoloMDFeManual{TypeKind::Class, "ProtocoloMDFeManual", &t_ProtocoloMDFeManual2};
TypeInfo t_CentroResultado2{TypeKind::Class, "CentroResultado2"}; // members: its shared wire type's
TypeInfo t_CentroResultado{TypeKind::Class, "CentroResultado", &t_CentroResultado2};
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
static const MemberInfo m_MDFe2[] = {
    {"Chave", Kind::Text, Optional | Nillable},
    {"ChavesDeCTe", Kind::Array, Optional | Nillable, &t_ArrayOfstring},
    {"DataAutorizacao", Kind::DateTime, Optional},
    {"DataEmissao", Kind::Text, Optional | Nillable},
    {"Numero", Kind::Int, Optional},
    {"PDF", Kind::Text, Optional | Nillable},
    {"Protocolo", Kind::Int, Optional},
    {"ProtocoloAutorizacao", Kind::Text, Optional | Nillable},
    {"ProtocolosDeCTe", Kind::Array, Optional | Nillable, &t_ArrayOfint},
    {"Serie", Kind::Int, Optional},
    {"StatusMDFe", Kind::Enumeration, Optional, &t_StatusMDFe},
    {"TransportadoraEmitente", Kind::Object, Optional | Nillable, &t_Empresa4},
    {"UFDestino", Kind::Text, Optional | Nillable},
    {"UFOrigem", Kind::Text, Optional | Nillable},
    {"XML", Kind::Text, Optional | Nillable},
    {"XMLAutorizacao", Kind::Text, Optional | Nillable},
};
TypeInfo t_MDFe2{TypeKind::Class, "MDFe2", nullptr, m_MDFe2};
TypeInfo t_MDFe{TypeKind::Class, "MDFe", &t_MDFe2};
TypeInfo t_Empresa3{TypeKind::Class, "Empresa3"}; // members: its shared wire type's
TypeInfo t_Empresa{TypeKind::Class, "Empresa", &t_Empresa3};
TypeInfo t_Localidade2{TypeKind::Class, "Localidade2"}; // members: its shared wire type's
TypeInfo t_Localidade{TypeKind::Class, "Localidade", &t_Localidade2};
TypeInfo t_Equipamento2{TypeKind::Class, "Equipamento2"}; // members: its shared wire type's
TypeInfo t_Equipamento{TypeKind::Class, "Equipamento", &t_Equipamento2};
TypeInfo t_Marca2{TypeKind::Class, "Marca2"}; // members: its shared wire type's
TypeInfo t_Marca{TypeKind::Class, "Marca", &t_Marca2};
static const MemberInfo m_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_PaginacaoOfMDFeUBGeyIFJ2},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2{TypeKind::Class, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", nullptr, m_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2};
TypeInfo t_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU{TypeKind::Class, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", &t_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2};
static const MemberInfo m_RetornoOfStatusMDFeCgwIm_SdB2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Enumeration, Optional, &t_StatusMDFe},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfStatusMDFeCgwIm_SdB2{TypeKind::Class, "RetornoOfStatusMDFeCgwIm_SdB2", nullptr, m_RetornoOfStatusMDFeCgwIm_SdB2};
TypeInfo t_RetornoOfStatusMDFeCgwIm_SdB{TypeKind::Class, "RetornoOfStatusMDFeCgwIm_SdB", &t_RetornoOfStatusMDFeCgwIm_SdB2};
TypeInfo t_RetornoOfboolean2{TypeKind::Class, "RetornoOfboolean2"}; // members: its shared wire type's
TypeInfo t_RetornoOfboolean{TypeKind::Class, "RetornoOfboolean", &t_RetornoOfboolean2};
TypeInfo t_RetornoOfstring2{TypeKind::Class, "RetornoOfstring2"}; // members: its shared wire type's
TypeInfo t_RetornoOfstring{TypeKind::Class, "RetornoOfstring", &t_RetornoOfstring2};
static const MemberInfo m_RetornoOfMDFeUBGeyIFJ2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_MDFe2},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfMDFeUBGeyIFJ2{TypeKind::Class, "RetornoOfMDFeUBGeyIFJ2", nullptr, m_RetornoOfMDFeUBGeyIFJ2};
TypeInfo t_RetornoOfMDFeUBGeyIFJ{TypeKind::Class, "RetornoOfMDFeUBGeyIFJ", &t_RetornoOfMDFeUBGeyIFJ2};
static const MemberInfo m_RetornoOfProtocoloMDFeManualUBGeyIFJ2[] = {
    {"CodigoMensagem", Kind::Int, Optional},
    {"DataRetorno", Kind::Text, Optional | Nillable},
    {"Mensagem", Kind::Text, Optional | Nillable},
    {"Objeto", Kind::Object, Optional | Nillable, &t_ProtocoloMDFeManual2},
    {"Status", Kind::Boolean, Optional},
};
TypeInfo t_RetornoOfProtocoloMDFeManualUBGeyIFJ2{TypeKind::Class, "RetornoOfProtocoloMDFeManualUBGeyIFJ2", nullptr, m_RetornoOfProtocoloMDFeManualUBGeyIFJ2};
TypeInfo t_RetornoOfProtocoloMDFeManualUBGeyIFJ{TypeKind::Class, "RetornoOfProtocoloMDFeManualUBGeyIFJ", &t_RetornoOfProtocoloMDFeManualUBGeyIFJ2};
TypeInfo t_Certificado2{TypeKind::Class, "Certificado2"}; // members: its shared wire type's
TypeInfo t_Certificado{TypeKind::Class, "Certificado", &t_Certificado2};
TypeInfo t_Modelo2{TypeKind::Class, "Modelo2"}; // members: its shared wire type's
TypeInfo t_Modelo{TypeKind::Class, "Modelo", &t_Modelo2};
TypeInfo t_Pessoa2{TypeKind::Class, "Pessoa2"}; // members: its shared wire type's
TypeInfo t_Pessoa{TypeKind::Class, "Pessoa", &t_Pessoa2};
TypeInfo t_Navio2{TypeKind::Class, "Navio2"}; // members: its shared wire type's
TypeInfo t_Navio{TypeKind::Class, "Navio", &t_Navio2};
TypeInfo t_Schedule2{TypeKind::Class, "Schedule2"}; // members: its shared wire type's
TypeInfo t_Schedule{TypeKind::Class, "Schedule", &t_Schedule2};
TypeInfo t_Viagem2{TypeKind::Class, "Viagem2"}; // members: its shared wire type's
TypeInfo t_Viagem{TypeKind::Class, "Viagem", &t_Viagem2};
TypeInfo t_TerminalPorto2{TypeKind::Class, "TerminalPorto2"}; // members: its shared wire type's
TypeInfo t_TerminalPorto{TypeKind::Class, "TerminalPorto", &t_TerminalPorto2};
TypeInfo t_MotoristaContato2{TypeKind::Class, "MotoristaContato2"}; // members: its shared wire type's
TypeInfo t_MotoristaContato{TypeKind::Class, "MotoristaContato", &t_MotoristaContato2};
TypeInfo t_Anexo2{TypeKind::Class, "Anexo2"}; // members: its shared wire type's
TypeInfo t_Anexo{TypeKind::Class, "Anexo", &t_Anexo2};
static const MemberInfo m_MDFeAquaviario2[] = {
    {"Destino", Kind::Object, Optional | Nillable, &t_Localidade2},
    {"MDFe", Kind::Object, Optional | Nillable, &t_MDFe2},
    {"Origem", Kind::Object, Optional | Nillable, &t_Localidade2},
    {"PortoDesembarque", Kind::Object, Optional | Nillable, &t_Porto2},
    {"PortoEmbarque", Kind::Object, Optional | Nillable, &t_Porto2},
    {"TerminaisDestino", Kind::Array, Optional | Nillable, &t_ArrayOfTerminalPorto},
    {"TerminaisOrigem", Kind::Array, Optional | Nillable, &t_ArrayOfTerminalPorto},
    {"TipoModalMDFe", Kind::Enumeration, Optional, &t_TipoModalMDFe},
    {"TransportadoraEmitente", Kind::Object, Optional | Nillable, &t_Empresa3},
    {"UsarDadosCTe", Kind::Boolean, Optional},
    {"UsarSeguroCTe", Kind::Boolean, Optional},
    {"Viagem", Kind::Object, Optional | Nillable, &t_Viagem2},
};
TypeInfo t_MDFeAquaviario2{TypeKind::Class, "MDFeAquaviario2", nullptr, m_MDFeAquaviario2};
TypeInfo t_MDFeAquaviario{TypeKind::Class, "MDFeAquaviario", &t_MDFeAquaviario2};
TypeInfo t_Porto2{TypeKind::Class, "Porto2"}; // members: its shared wire type's
TypeInfo t_Porto{TypeKind::Class, "Porto", &t_Porto2};
TypeInfo t_MesoRegiao2{TypeKind::Class, "MesoRegiao2"}; // members: its shared wire type's
TypeInfo t_MesoRegiao{TypeKind::Class, "MesoRegiao", &t_MesoRegiao2};
TypeInfo t_EnderecoDadosComplementares2{TypeKind::Class, "EnderecoDadosComplementares2"}; // members: its shared wire type's
TypeInfo t_EnderecoDadosComplementares{TypeKind::Class, "EnderecoDadosComplementares", &t_EnderecoDadosComplementares2};
TypeInfo t_Endereco2{TypeKind::Class, "Endereco2"}; // members: its shared wire type's
TypeInfo t_Endereco{TypeKind::Class, "Endereco", &t_Endereco2};
TypeInfo t_DadosBancarios2{TypeKind::Class, "DadosBancarios2"}; // members: its shared wire type's
TypeInfo t_DadosBancarios{TypeKind::Class, "DadosBancarios", &t_DadosBancarios2};
TypeInfo t_Empresa4{TypeKind::Class, "Empresa4"}; // members: its shared wire type's
TypeInfo t_Empresa2{TypeKind::Class, "Empresa2", &t_Empresa4};
TypeInfo t_Motorista2{TypeKind::Class, "Motorista2"}; // members: its shared wire type's
TypeInfo t_Motorista{TypeKind::Class, "Motorista", &t_Motorista2};
static const MemberInfo m_MDFeManual2[] = {
    {"ListaCIOT", Kind::Array, Optional | Nillable, &t_ArrayOfCIOT},
    {"ListaValePedagio", Kind::Array, Optional | Nillable, &t_ArrayOfValePedagio},
    {"Motoristas", Kind::Array, Optional | Nillable, &t_ArrayOfMotorista},
    {"ProtocolosDasCargas", Kind::Array, Optional | Nillable, &t_ArrayOfint},
    {"Veiculo", Kind::Object, Optional | Nillable, &t_Veiculo2},
};
TypeInfo t_MDFeManual2{TypeKind::Class, "MDFeManual2", nullptr, m_MDFeManual2};
TypeInfo t_MDFeManual{TypeKind::Class, "MDFeManual", &t_MDFeManual2};
TypeInfo t_Veiculo2{TypeKind::Class, "Veiculo2"}; // members: its shared wire type's
TypeInfo t_Veiculo{TypeKind::Class, "Veiculo", &t_Veiculo2};
TypeInfo t_DivisaoCapacidadeModeloVeicular2{TypeKind::Class, "DivisaoCapacidadeModeloVeicular2"}; // members: its shared wire type's
TypeInfo t_DivisaoCapacidadeModeloVeicular{TypeKind::Class, "DivisaoCapacidadeModeloVeicular", &t_DivisaoCapacidadeModeloVeicular2};
TypeInfo t_ModeloVeicular2{TypeKind::Class, "ModeloVeicular2"}; // members: its shared wire type's
TypeInfo t_ModeloVeicular{TypeKind::Class, "ModeloVeicular", &t_ModeloVeicular2};
TypeInfo t_UnidadeDeMedida2{TypeKind::Class, "UnidadeDeMedida2"}; // members: its shared wire type's
TypeInfo t_UnidadeDeMedida{TypeKind::Class, "UnidadeDeMedida", &t_UnidadeDeMedida2};
TypeInfo t_TipoOperacao2{TypeKind::Class, "TipoOperacao2"}; // members: its shared wire type's
TypeInfo t_TipoOperacao{TypeKind::Class, "TipoOperacao", &t_TipoOperacao2};
TypeInfo t_GrupoPessoa2{TypeKind::Class, "GrupoPessoa2"}; // members: its shared wire type's
TypeInfo t_GrupoPessoa{TypeKind::Class, "GrupoPessoa", &t_GrupoPessoa2};

static const soap::ParamDecl p_BuscarMDFes[] = {
    {"protocoloIntegracaoCarga", Kind::Int},
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_BuscarMDFesPorCarga[] = {
    {"protocoloIntegracaoCarga", Kind::Int},
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_BuscarMDFesPorPeriodo[] = {
    {"dataInicial", Kind::Text},
    {"dataFinal", Kind::Text},
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_BuscarMDFePorProtocolo[] = {
    {"protocoloMDFe", Kind::Int},
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
};
static const soap::ParamDecl p_SolicitarEncerramentoMDFePorChaveCTe[] = {
    {"chaveCTe", Kind::Text},
};
static const soap::ParamDecl p_EnviarArquivoXMLMDFe[] = {
    {"arquivo", Kind::Array, &t_StreamBody},
};
static const soap::ParamDecl p_ConsultaStatusMDFePorChaveCTe[] = {
    {"chaveCTe", Kind::Text},
};
static const soap::ParamDecl p_SolicitarEmissaoMDFe[] = {
    {"mdfeManual", Kind::Object, &t_MDFeManual2},
};
static const soap::ParamDecl p_BuscarMDFesPorMDFeManual[] = {
    {"protocoloIntegracaoMDFeManual", Kind::Int},
    {"tipoDocumentoRetorno", Kind::Enumeration, &t_TipoDocumentoRetorno},
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
static const soap::ParamDecl p_EnviarMDFeAquaviario[] = {
    {"mdfeAquaviario", Kind::Object, &t_MDFeAquaviario2},
};
static const soap::ParamDecl p_AtualizarSituacaoMDFeAquaviario[] = {
    {"chaveMDFe", Kind::Text},
    {"statusMDFe", Kind::Enumeration, &t_StatusMDFe},
    {"protocolo", Kind::Text},
    {"dataEvento", Kind::DateTime},
    {"mensagemRetornoSefaz", Kind::Text},
    {"motivo", Kind::Text},
};
static const soap::OperationDecl operations[] = {
    {"BuscarMDFes", p_BuscarMDFes, &t_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2},
    {"BuscarMDFesPorCarga", p_BuscarMDFesPorCarga, &t_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2},
    {"BuscarMDFesPorPeriodo", p_BuscarMDFesPorPeriodo, &t_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2},
    {"BuscarMDFePorProtocolo", p_BuscarMDFePorProtocolo, &t_RetornoOfMDFeUBGeyIFJ2},
    {"SolicitarEncerramentoMDFePorChaveCTe", p_SolicitarEncerramentoMDFePorChaveCTe, &t_RetornoOfboolean2},
    {"EnviarArquivoXMLMDFe", p_EnviarArquivoXMLMDFe, &t_RetornoOfstring2},
    {"ConsultaStatusMDFePorChaveCTe", p_ConsultaStatusMDFePorChaveCTe, &t_RetornoOfStatusMDFeCgwIm_SdB2},
    {"SolicitarEmissaoMDFe", p_SolicitarEmissaoMDFe, &t_RetornoOfProtocoloMDFeManualUBGeyIFJ2},
    {"BuscarMDFesPorMDFeManual", p_BuscarMDFesPorMDFeManual, &t_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2},
    {"EnviarMDFeAquaviario", p_EnviarMDFeAquaviario, &t_RetornoOfboolean2},
    {"AtualizarSituacaoMDFeAquaviario", p_AtualizarSituacaoMDFeAquaviario, &t_RetornoOfboolean2},
};
const soap::InterfaceInfo IMDFe{"IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", operations};

static const TypeRow rows[] = {
    {RowKind::Array, &t_ArrayOfValePedagio, "Dominio.ObjetosDeValor.MDFe", "ArrayOfValePedagio"},
    {RowKind::Array, &t_ArrayOfVeiculo, "Dominio.ObjetosDeValor.Embarcador.Frota", "ArrayOfVeiculo"},
    {RowKind::Array, &t_ArrayOfEquipamento, "Dominio.ObjetosDeValor.Embarcador.Frota", "ArrayOfEquipamento"},
    {RowKind::Array, &t_ArrayOfCIOT, "Dominio.ObjetosDeValor.MDFe", "ArrayOfCIOT"},
    {RowKind::Array, &t_ArrayOfMDFe, "Dominio.ObjetosDeValor.WebService.MDFe", "ArrayOfMDFe"},
    {RowKind::Enumeration, &t_TipoInclusaoPedagioBaseCalculoICMS, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoInclusaoPedagioBaseCalculoICMS"},
    {RowKind::Enumeration, &t_TipoModalMDFe, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoModalMDFe"},
    {RowKind::Enumeration, &t_DirecaoViagemMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "DirecaoViagemMultimodal"},
    {RowKind::Enumeration, &t_TipoEmbarcacao, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoEmbarcacao"},
    {RowKind::Enumeration, &t_ModoCompraValePedagioTarget, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ModoCompraValePedagioTarget"},
    {RowKind::Enumeration, &t_TipoVeiculo, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoVeiculo"},
    {RowKind::Enumeration, &t_TipoMotorista, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoMotorista"},
    {RowKind::Enumeration, &t_TipoCarroceria, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCarroceria"},
    {RowKind::Enumeration, &t_TipoRodado, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoRodado"},
    {RowKind::Enumeration, &t_TipoPropriedadeVeiculo, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPropriedadeVeiculo"},
    {RowKind::Enumeration, &t_TipoProprietarioVeiculo, "Dominio.Enumeradores", "TipoProprietarioVeiculo"},
    {RowKind::Enumeration, &t_StatusMDFe, "Dominio.Enumeradores", "StatusMDFe"},
    {RowKind::Enumeration, &t_UnidadeMedida, "Dominio.Enumeradores", "UnidadeMedida"},
    {RowKind::Enumeration, &t_TipoCompraValePedagio, "Dominio.Enumeradores", "TipoCompraValePedagio"},
    {RowKind::Enumeration, &t_TipoPessoa, "Dominio.Enumeradores", "TipoPessoa"},
    {RowKind::Enumeration, &t_TipoModeloVeicularCarga, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoModeloVeicularCarga"},
    {RowKind::Enumeration, &t_TipoDocumentoRetorno, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoDocumentoRetorno"},
    {RowKind::Enumeration, &t_ModalPropostaMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ModalPropostaMultimodal"},
    {RowKind::Enumeration, &t_TipoPropostaMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPropostaMultimodal"},
    {RowKind::Enumeration, &t_TipoCobrancaMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoCobrancaMultimodal"},
    {RowKind::Array, &t_ArrayOfstring, "@arrays", "ArrayOfstring"},
    {RowKind::Class, &t_TipoComunicacaoRastreador2, "Dominio.ObjetosDeValor.Embarcador.Frota", "TipoComunicacaoRastreador", true},
    {RowKind::Element, &t_TipoComunicacaoRastreador, "Dominio.ObjetosDeValor.Embarcador.Frota", "TipoComunicacaoRastreador"},
    {RowKind::Class, &t_CIOT2, "Dominio.ObjetosDeValor.MDFe", "CIOT"},
    {RowKind::Element, &t_CIOT, "Dominio.ObjetosDeValor.MDFe", "CIOT"},
    {RowKind::Class, &t_Banco2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Banco", true},
    {RowKind::Element, &t_Banco, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Banco"},
    {RowKind::Class, &t_Proprietario2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Proprietario", true},
    {RowKind::Element, &t_Proprietario, "Dominio.ObjetosDeValor.Embarcador.Frota", "Proprietario"},
    {RowKind::Array, &t_ArrayOfint, "@arrays", "ArrayOfint"},
    {RowKind::Class, &t_Regiao2, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Regiao", true},
    {RowKind::Class, &t_Pais2, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Pais", true},
    {RowKind::Class, &t_SegmentoVeiculo2, "Dominio.ObjetosDeValor.Embarcador.Frota", "SegmentoVeiculo", true},
    {RowKind::Element, &t_SegmentoVeiculo, "Dominio.ObjetosDeValor.Embarcador.Frota", "SegmentoVeiculo"},
    {RowKind::Class, &t_TecnologiaRastreador2, "Dominio.ObjetosDeValor.Embarcador.Frota", "TecnologiaRastreador", true},
    {RowKind::Element, &t_TecnologiaRastreador, "Dominio.ObjetosDeValor.Embarcador.Frota", "TecnologiaRastreador"},
    {RowKind::Class, &t_PaginacaoOfMDFeUBGeyIFJ2, "DAV.WebService", "PaginacaoOfMDFeUBGeyIFJ"},
    {RowKind::Element, &t_PaginacaoOfMDFeUBGeyIFJ, "DAV.WebService", "PaginacaoOfMDFeUBGeyIFJ"},
    {RowKind::Class, &t_ProtocoloMDFeManual2, "Dominio.ObjetosDeValor.WebService.MDFe", "ProtocoloMDFeManual"},
    {RowKind::Element, &t_ProtocoloMDFeManual, "Dominio.ObjetosDeValor.WebService.MDFe", "ProtocoloMDFeManual"},
    {RowKind::Class, &t_CentroResultado2, "Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado", true},
    {RowKind::Element, &t_CentroResultado, "Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado"},
    {RowKind::Class, &t_ValePedagio2, "Dominio.ObjetosDeValor.MDFe", "ValePedagio"},
    {RowKind::Element, &t_ValePedagio, "Dominio.ObjetosDeValor.MDFe", "ValePedagio"},
    {RowKind::Array, &t_StreamBody, "@message", "StreamBody"},
    {RowKind::Class, &t_MDFe2, "Dominio.ObjetosDeValor.WebService.MDFe", "MDFe"},
    {RowKind::Element, &t_MDFe, "Dominio.ObjetosDeValor.WebService.MDFe", "MDFe"},
    {RowKind::Class, &t_Empresa3, "Dominio.ObjetosDeValor", "Empresa", true},
    {RowKind::Class, &t_Localidade2, "Dominio.ObjetosDeValor", "Localidade", true},
    {RowKind::Element, &t_Localidade, "Dominio.ObjetosDeValor", "Localidade"},
    {RowKind::Class, &t_Equipamento2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Equipamento", true},
    {RowKind::Element, &t_Equipamento, "Dominio.ObjetosDeValor.Embarcador.Frota", "Equipamento"},
    {RowKind::Class, &t_Marca2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Marca", true},
    {RowKind::Element, &t_Marca, "Dominio.ObjetosDeValor.Embarcador.Frota", "Marca"},
    {RowKind::Class, &t_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2, "DAV.WebService", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU"},
    {RowKind::Element, &t_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU, "DAV.WebService", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU"},
    {RowKind::Class, &t_RetornoOfStatusMDFeCgwIm_SdB2, "DAV.WebService", "RetornoOfStatusMDFeCgwIm_SdB"},
    {RowKind::Element, &t_RetornoOfStatusMDFeCgwIm_SdB, "DAV.WebService", "RetornoOfStatusMDFeCgwIm_SdB"},
    {RowKind::Class, &t_RetornoOfboolean2, "DAV.WebService", "RetornoOfboolean", true},
    {RowKind::Element, &t_RetornoOfboolean, "DAV.WebService", "RetornoOfboolean"},
    {RowKind::Class, &t_RetornoOfstring2, "DAV.WebService", "RetornoOfstring", true},
    {RowKind::Element, &t_RetornoOfstring, "DAV.WebService", "RetornoOfstring"},
    {RowKind::Class, &t_RetornoOfMDFeUBGeyIFJ2, "DAV.WebService", "RetornoOfMDFeUBGeyIFJ"},
    {RowKind::Element, &t_RetornoOfMDFeUBGeyIFJ, "DAV.WebService", "RetornoOfMDFeUBGeyIFJ"},
    {RowKind::Class, &t_RetornoOfProtocoloMDFeManualUBGeyIFJ2, "DAV.WebService", "RetornoOfProtocoloMDFeManualUBGeyIFJ"},
    {RowKind::Element, &t_RetornoOfProtocoloMDFeManualUBGeyIFJ, "DAV.WebService", "RetornoOfProtocoloMDFeManualUBGeyIFJ"},
    {RowKind::Class, &t_Certificado2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Certificado", true},
    {RowKind::Element, &t_Certificado, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Certificado"},
    {RowKind::Class, &t_Modelo2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Modelo", true},
    {RowKind::Element, &t_Modelo, "Dominio.ObjetosDeValor.Embarcador.Frota", "Modelo"},
    {RowKind::Enumeration, &t_TipoContaBanco, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoContaBanco"},
    {RowKind::Enumeration, &t_TipoPagamentoCIOT, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoPagamentoCIOT"},
    {RowKind::Enumeration, &t_Escolaridade, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "Escolaridade"},
    {RowKind::Enumeration, &t_TipoParentesco, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoParentesco"},
    {RowKind::Enumeration, &t_EstadoCivil, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "EstadoCivil"},
    {RowKind::Enumeration, &t_TipoFavorecidoCIOT, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoFavorecidoCIOT"},
    {RowKind::Enumeration, &t_IndicadorIE, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "IndicadorIE"},
    {RowKind::Enumeration, &t_TipoServicoMultimodal, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoServicoMultimodal"},
    {RowKind::Enumeration, &t_ParametroRateioFormula, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ParametroRateioFormula"},
    {RowKind::Enumeration, &t_TipoEmissaoCTeDocumentos, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoEmissaoCTeDocumentos"},
    {RowKind::Enumeration, &t_RegimeTributario, "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "RegimeTributario"},
    {RowKind::Element, &t_Empresa, "Dominio.ObjetosDeValor", "Empresa"},
    {RowKind::Class, &t_Pessoa2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Pessoa", true},
    {RowKind::Element, &t_Pessoa, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Pessoa"},
    {RowKind::Class, &t_Navio2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Navio", true},
    {RowKind::Class, &t_Schedule2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Schedule", true},
    {RowKind::Element, &t_Schedule, "Dominio.ObjetosDeValor.Embarcador.Carga", "Schedule"},
    {RowKind::Array, &t_ArrayOfSchedule, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfSchedule"},
    {RowKind::Class, &t_Viagem2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Viagem", true},
    {RowKind::Class, &t_TerminalPorto2, "Dominio.ObjetosDeValor.Embarcador.Carga", "TerminalPorto", true},
    {RowKind::Array, &t_ArrayOfAnexo, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfAnexo"},
    {RowKind::Class, &t_MotoristaContato2, "Dominio.ObjetosDeValor.Embarcador.Carga", "MotoristaContato", true},
    {RowKind::Class, &t_Anexo2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Anexo", true},
    {RowKind::Array, &t_ArrayOfTerminalPorto, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfTerminalPorto"},
    {RowKind::Class, &t_MDFeAquaviario2, "Dominio.ObjetosDeValor.WebService.MDFe", "MDFeAquaviario"},
    {RowKind::Element, &t_MDFeAquaviario, "Dominio.ObjetosDeValor.WebService.MDFe", "MDFeAquaviario"},
    {RowKind::Class, &t_Porto2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Porto", true},
    {RowKind::Element, &t_Porto, "Dominio.ObjetosDeValor.Embarcador.Carga", "Porto"},
    {RowKind::Element, &t_Anexo, "Dominio.ObjetosDeValor.Embarcador.Carga", "Anexo"},
    {RowKind::Element, &t_TerminalPorto, "Dominio.ObjetosDeValor.Embarcador.Carga", "TerminalPorto"},
    {RowKind::Element, &t_Navio, "Dominio.ObjetosDeValor.Embarcador.Carga", "Navio"},
    {RowKind::Element, &t_Viagem, "Dominio.ObjetosDeValor.Embarcador.Carga", "Viagem"},
    {RowKind::Element, &t_MotoristaContato, "Dominio.ObjetosDeValor.Embarcador.Carga", "MotoristaContato"},
    {RowKind::Class, &t_MesoRegiao2, "Dominio.ObjetosDeValor.WebService", "MesoRegiao", true},
    {RowKind::Element, &t_MesoRegiao, "Dominio.ObjetosDeValor.WebService", "MesoRegiao"},
    {RowKind::Enumeration, &t_OrgaoEmissorRG, "Dominio.ObjetosDeValor.Enumerador", "OrgaoEmissorRG"},
    {RowKind::Array, &t_ArrayOfModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfModeloVeicular"},
    {RowKind::Class, &t_EnderecoDadosComplementares2, "Dominio.ObjetosDeValor.Embarcador.Localidade", "EnderecoDadosComplementares", true},
    {RowKind::Element, &t_EnderecoDadosComplementares, "Dominio.ObjetosDeValor.Embarcador.Localidade", "EnderecoDadosComplementares"},
    {RowKind::Class, &t_Endereco2, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Endereco", true},
    {RowKind::Element, &t_Endereco, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Endereco"},
    {RowKind::Element, &t_Regiao, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Regiao"},
    {RowKind::Element, &t_Pais, "Dominio.ObjetosDeValor.Embarcador.Localidade", "Pais"},
    {RowKind::Class, &t_DadosBancarios2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "DadosBancarios", true},
    {RowKind::Element, &t_DadosBancarios, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "DadosBancarios"},
    {RowKind::Array, &t_ArrayOfMotoristaContato, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfMotoristaContato"},
    {RowKind::Class, &t_Empresa4, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", true},
    {RowKind::Element, &t_Empresa2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa"},
    {RowKind::Array, &t_ArrayOfDadosBancarios, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "ArrayOfDadosBancarios"},
    {RowKind::Class, &t_Motorista2, "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista", true},
    {RowKind::Element, &t_Motorista, "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista"},
    {RowKind::Array, &t_ArrayOfMotorista, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfMotorista"},
    {RowKind::Class, &t_MDFeManual2, "Dominio.ObjetosDeValor.WebService.MDFe", "MDFeManual"},
    {RowKind::Element, &t_MDFeManual, "Dominio.ObjetosDeValor.WebService.MDFe", "MDFeManual"},
    {RowKind::Class, &t_Veiculo2, "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo", true},
    {RowKind::Element, &t_Veiculo, "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo"},
    {RowKind::Class, &t_DivisaoCapacidadeModeloVeicular2, "Dominio.ObjetosDeValor.Embarcador.Carga", "DivisaoCapacidadeModeloVeicular", true},
    {RowKind::Element, &t_DivisaoCapacidadeModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "DivisaoCapacidadeModeloVeicular"},
    {RowKind::Array, &t_ArrayOfDivisaoCapacidadeModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfDivisaoCapacidadeModeloVeicular"},
    {RowKind::Class, &t_ModeloVeicular2, "Dominio.ObjetosDeValor.Embarcador.Carga", "ModeloVeicular", true},
    {RowKind::Element, &t_ModeloVeicular, "Dominio.ObjetosDeValor.Embarcador.Carga", "ModeloVeicular"},
    {RowKind::Class, &t_UnidadeDeMedida2, "Dominio.ObjetosDeValor.Embarcador.Carga", "UnidadeDeMedida", true},
    {RowKind::Element, &t_UnidadeDeMedida, "Dominio.ObjetosDeValor.Embarcador.Carga", "UnidadeDeMedida"},
    {RowKind::Class, &t_TipoOperacao2, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoOperacao", true},
    {RowKind::Element, &t_TipoOperacao, "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoOperacao"},
    {RowKind::Array, &t_ArrayOfTipoOperacao, "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfTipoOperacao"},
    {RowKind::Class, &t_GrupoPessoa2, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "GrupoPessoa", true},
    {RowKind::Element, &t_GrupoPessoa, "Dominio.ObjetosDeValor.Embarcador.Pessoas", "GrupoPessoa"},
};

const BindingTable& mdfeBinding()
{
    static const BindingTable table{IMDFe, rows, false};
    return table;
}

} // namespace fiscal::services::mdfe
// clang-format on
