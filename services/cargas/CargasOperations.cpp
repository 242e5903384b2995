// The operations of ICargas in interface order, their parameters in request order, and the
// parameter registrations. Transcribed from the service's contract; edit only against it.
#include "Cargas.h"

namespace fiscal::services::cargas {

using soap::Kind;

namespace {
const soap::ParamDecl GerarEncaixeRetira_params[] = {
    {"carregamentoIntegracao", Kind::Object, &Carregamento4},
};
const soap::ParamDecl AtualizarPLPeObejtoPostalCorreios_params[] = {
    {"postagensCorreios", Kind::Array, &ArrayOfPostagemCorreios},
};
const soap::ParamDecl RecebimentoBooking_params[] = {
    {"booking", Kind::Object, &Booking2},
};
const soap::ParamDecl SolicitarPreCalculoCarga_params[] = {
    {"cargaIntegracaoPreCalculo", Kind::Object, &CargaPreCalculoFrete2},
};
const soap::ParamDecl InformarRotaCarga_params[] = {
    {"rotaFrete", Kind::Object, &CargaRotaFrete2},
};
const soap::ParamDecl IntegrarValePedagioCarga_params[] = {
    {"integracaoValePedagio", Kind::Object, &ValePedagio2},
};
const soap::ParamDecl InformarDadosTransporteCarga_params[] = {
    {"dadosTransporte", Kind::Object, &DadosTransporte2},
};
const soap::ParamDecl InformarEmbarqueContainer_params[] = {
    {"embarqueContainer", Kind::Object, &EmbarqueContainer2},
};
const soap::ParamDecl GerarCarregamento_params[] = {
    {"carregamento", Kind::Object, &Carregamento3},
};
const soap::ParamDecl AjustarDatasPedido_params[] = {
    {"ajusteDatasPedido", Kind::Object, &AjusteDatasPedido2},
};
const soap::ParamDecl CallbackIntegracaoBooking_params[] = {
    {"retornoBooking", Kind::Object, &RetornoBooking2},
};
const soap::ParamDecl SalvarDocumentoTransporte_params[] = {
    {"documentoTransporte", Kind::Object, &DocumentoTransporte2},
};
const soap::ParamDecl AdicionarCargaCompleta_params[] = {
    {"cargaIntegracaoCompleta", Kind::Object, &CargaIntegracaoCompleta2},
};
const soap::ParamDecl EnviarCancelamentoCarga_params[] = {
    {"envioCancelamentoCarga", Kind::Object, &EnvioCancelamentoCarga2},
};
const soap::ParamDecl EnviarCargaDocumentos_params[] = {
    {"cargaDocumentos", Kind::Object, &CargaDocumentos2},
};
const soap::ParamDecl ConfirmarFrete_params[] = {
    {"protocolo", Kind::Object, &Protocolos4},
};
const soap::ParamDecl InformarSeparacaoMercadoria_params[] = {
    {"protocolo", Kind::Int},
    {"percentualSeparacao", Kind::Int},
    {"separacaoMercadoriaConfirmada", Kind::Boolean},
};
const soap::ParamDecl SalvarNavioViagemDirecao_params[] = {
    {"viagem", Kind::Object, &Viagem2},
};
const soap::ParamDecl AlterarQuantidadeContainerBooking_params[] = {
    {"novaQuantidade", Kind::Int},
    {"numeroBooking", Kind::Text},
};
const soap::ParamDecl BuscarCargasPorTransportadorV2_params[] = {
    {"naoRetornarCargasComplementares", Kind::Boolean},
};
const soap::ParamDecl ConfirmarIntegracaoCargaTransportador_params[] = {
    {"protocolo", Kind::Int},
};
const soap::ParamDecl EncerrarCarga_params[] = {
    {"protocoloIntegracaoCarga", Kind::Int},
    {"ObservacaoEncerramento", Kind::Text},
};
const soap::ParamDecl BuscaTiposDeOperacao_params[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
const soap::ParamDecl BuscarModelosVeiculares_params[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
const soap::ParamDecl BuscarTiposDeCargaEmbarcador_params[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
const soap::ParamDecl ConsultarCargaAtivaPorNumero_params[] = {
    {"numeroCarga", Kind::Text},
};
const soap::ParamDecl AtualizarPedido_params[] = {
    {"dadosIntegracao", Kind::Object, &CargaIntegracao2},
    {"protocoloCarga", Kind::Int},
    {"protocoloPedido", Kind::Int},
};
const soap::ParamDecl AdicionarCarga_params[] = {
    {"cargaIntegracao", Kind::Object, &CargaIntegracao2},
};
const soap::ParamDecl AdicionarAgrupamentoDeCargas_params[] = {
    {"Agrupador", Kind::Object, &Agrupador2},
};
const soap::ParamDecl AgruparCargas_params[] = {
    {"ProtocoloCargas", Kind::Array, &ArrayOfint},
};
const soap::ParamDecl AtualizarCarga_params[] = {
    {"cargaIntegracao", Kind::Object, &CargaIntegracao2},
    {"protocolo", Kind::Object, &Protocolos4},
};
const soap::ParamDecl AtualizarValorFrete_params[] = {
    {"protocolo", Kind::Object, &Protocolos4},
    {"valorFrete", Kind::Object, &FreteValor2},
};
const soap::ParamDecl AtualizarStatusPreCarga_params[] = {
    {"protocolo", Kind::Object, &Protocolos4},
    {"etapas", Kind::Array, &ArrayOfAtualizacaoStatusEtapa},
};
const soap::ParamDecl AtualizarRolagemCarga_params[] = {
    {"cargaAtualizacaoRolagem", Kind::Object, &CargaAtualizacaoRolagem2},
    {"protocolo", Kind::Object, &Protocolos4},
};
const soap::ParamDecl BuscarCarga_params[] = {
    {"protocolo", Kind::Object, &Protocolos4},
};
const soap::ParamDecl ConfirmarIntegracaoCargasAgrupadas_params[] = {
    {"ListaProtocoloCarga", Kind::Array, &ArrayOfint},
};
const soap::ParamDecl BuscarSituacaoCarga_params[] = {
    {"protocolo", Kind::Object, &Protocolos4},
};
const soap::ParamDecl BuscarDocumentacao_params[] = {
    {"protocolo", Kind::Object, &Protocolos3},
};
const soap::ParamDecl BuscarDocumentacoesPendentesIntegracao_params[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
const soap::ParamDecl BuscarCargasPendentesIntegracao_params[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
    {"codigoIntegracaoTipoOperacao", Kind::Text},
    {"codigoIntegracaoFilial", Kind::Text},
};
const soap::ParamDecl BuscarCargasRedespachoPendenteIntegracao_params[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
const soap::ParamDecl AdicionarPedido_params[] = {
    {"protocolo", Kind::Object, &Protocolos4},
    {"cargaIntegracao", Kind::Object, &CargaIntegracao2},
};
const soap::ParamDecl TransferirPedidoEntreCargas_params[] = {
    {"protocoloOriginal", Kind::Object, &Protocolos4},
    {"protocoloFinal", Kind::Object, &Protocolos4},
};
const soap::ParamDecl RemoverPedido_params[] = {
    {"protocolo", Kind::Object, &Protocolos4},
};
const soap::ParamDecl ConfirmarIntegracaoCarga_params[] = {
    {"protocolo", Kind::Object, &Protocolos4},
};
const soap::ParamDecl FecharCarga_params[] = {
    {"protocoloIntegracaoCarga", Kind::Int},
};
const soap::ParamDecl AverbarCarga_params[] = {
    {"protocoloIntegracaoCarga", Kind::Int},
    {"codigoBooking", Kind::Int},
    {"numeroBooking", Kind::Text},
    {"codigoOrdemServico", Kind::Int},
    {"numeroOrgemServico", Kind::Text},
    {"forma", Kind::Enumeration, &FormaAverbacaoCTE},
    {"novoValorMercadoria", Kind::Decimal},
};
const soap::ParamDecl BloquearCancelamentoCarga_params[] = {
    {"protocoloIntegracaoCarga", Kind::Int},
    {"codigoBooking", Kind::Int},
    {"numeroBooking", Kind::Text},
    {"codigoOrdemServico", Kind::Int},
    {"numeroOrgemServico", Kind::Text},
};
const soap::ParamDecl InformarSinitroAvariaCarga_params[] = {
    {"protocoloIntegracaoCarga", Kind::Int},
    {"codigoBooking", Kind::Int},
    {"numeroBooking", Kind::Text},
    {"codigoOrdemServico", Kind::Int},
    {"numeroOrgemServico", Kind::Text},
    {"chaveCTe", Kind::Text},
};
const soap::ParamDecl BuscarCargasAguardandoConfirmacaoCancelamento_params[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
const soap::ParamDecl ConfirmarRecebimentoCancelamentoCarga_params[] = {
    {"protocoloIntegracaoCarga", Kind::Int},
};
const soap::ParamDecl SolicitarCancelamentoDaCarga_params[] = {
    {"protocoloIntegracaoCarga", Kind::Int},
    {"motivoDoCancelamento", Kind::Text},
    {"usuarioERPSolicitouCancelamento", Kind::Text},
};
const soap::ParamDecl SolicitarCancelamentoDosDocumentosDaCarga_params[] = {
    {"protocoloIntegracaoCarga", Kind::Int},
    {"motivoDoCancelamento", Kind::Text},
    {"usuarioERPSolicitouCancelamento", Kind::Text},
};
const soap::ParamDecl SolicitarCancelamentoDoPedido_params[] = {
    {"protocoloIntegracaoPedido", Kind::Int},
    {"motivoDoCancelamento", Kind::Text},
};
const soap::ParamDecl ConsultarDetalhesCancelamentoDaCarga_params[] = {
    {"protocoloIntegracaoCarga", Kind::Int},
};
const soap::ParamDecl ConsultarDetalhesCancelamentoDocumentosDaCarga_params[] = {
    {"protocoloIntegracaoCarga", Kind::Int},
};
const soap::ParamDecl ConsultarRateioFreteProdutos_params[] = {
    {"protocolo", Kind::Object, &Protocolos4},
};
const soap::ParamDecl BuscarCargaPorCodigosIntegracao_params[] = {
    {"codigosIntegracao", Kind::Object, &CodigosIntegracao2},
};
const soap::ParamDecl BuscarResumoCargaPorCodigosIntegracao_params[] = {
    {"codigosIntegracao", Kind::Object, &CodigosIntegracao2},
};
const soap::ParamDecl BuscarCarregamentoEmMontagemPendenteIntegracao_params[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
const soap::ParamDecl BuscarCarregamentosPendentesIntegracao_params[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
const soap::ParamDecl BuscarPreCarga_params[] = {
    {"protocoloPreCarga", Kind::Int},
};
const soap::ParamDecl ConfirmarIntegracaoCarregamento_params[] = {
    {"protocolo", Kind::Int},
};
const soap::ParamDecl ConfirmarIntegracaoCarregamentoEmMontagem_params[] = {
    {"protocolo", Kind::Int},
};
const soap::ParamDecl VincularCargas_params[] = {
    {"protocolos", Kind::Array, &ArrayOfProtocolos2},
};
const soap::ParamDecl BloquearCargaFilaCarregamento_params[] = {
    {"protocolo", Kind::Int},
};
const soap::ParamDecl LiberarCargaFilaCarregamento_params[] = {
    {"protocolo", Kind::Int},
};
const soap::ParamDecl LiberarEmissaoSemNFe_params[] = {
    {"protocoloIntegracaoCarga", Kind::Int},
};
const soap::ParamDecl SolicitarEnvioEmailDocumentosDaCarga_params[] = {
    {"protocoloIntegracaoCarga", Kind::Int},
    {"emails", Kind::Text},
};
const soap::ParamDecl ConfirmarImpressaoCarga_params[] = {
    {"protocolo", Kind::Int},
};
const soap::ParamDecl ConfirmarIntegracaoCargaComCanhotosDigitalizados_params[] = {
    {"protocolo", Kind::Int},
};
const soap::ParamDecl AlterarNumeroCarga_params[] = {
    {"protocoloCarga", Kind::Int},
    {"numeroCarga", Kind::Text},
};
const soap::ParamDecl RemoverOutrosNumerosCarga_params[] = {
    {"protocoloCarga", Kind::Int},
    {"numeroCarga", Kind::Text},
};
const soap::ParamDecl ConsultarCargaPedido_params[] = {
    {"protocoloPedido", Kind::Int},
};
const soap::ParamDecl InformarInicioViagemCarga_params[] = {
    {"protocoloCarga", Kind::Int},
    {"dataHora", Kind::Text},
};
const soap::ParamDecl ConfirmarIntegracaoCancelamentoTransportador_params[] = {
    {"protocolo", Kind::Int},
};
const soap::ParamDecl BuscarDiarioBordo_params[] = {
    {"protocoloCarga", Kind::Int},
};
const soap::ParamDecl AlterarPedido_params[] = {
    {"alteracaoPedido", Kind::Object, &AlteracaoPedido2},
};
const soap::ParamDecl AtualizarModeloVeicularCarga_params[] = {
    {"modeloVeicular", Kind::Object, &ModeloVeicular2},
    {"protocolo", Kind::Object, &Protocolos4},
};
const soap::ParamDecl BuscarReciboValePedagio_params[] = {
    {"protocoloCarga", Kind::Int},
};
const soap::ParamDecl BuscarListaReciboValePedagio_params[] = {
    {"protocoloCarga", Kind::Int},
};
const soap::ParamDecl BuscarDocumentoCIOT_params[] = {
    {"protocoloCarga", Kind::Int},
};
const soap::ParamDecl ConsultarAlteracoesPedidosFinalizadas_params[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
const soap::ParamDecl BuscarCargasComCanhotosDigitalizados_params[] = {
    {"inicio", Kind::Int},
    {"limite", Kind::Int},
};
const soap::ParamDecl CriarFaixaTemperatura_params[] = {
    {"codigoIntegracao", Kind::Text},
    {"descricao", Kind::Text},
    {"faixaInicial", Kind::Decimal},
    {"faixaFinal", Kind::Decimal},
};
const soap::ParamDecl AtualizarFaixaTemperatura_params[] = {
    {"codigoIntegracao", Kind::Text},
    {"descricao", Kind::Text},
    {"faixaInicial", Kind::Decimal},
    {"faixaFinal", Kind::Decimal},
};
const soap::ParamDecl BuscarEDINotfisCargas_params[] = {
    {"dataHoraInicio", Kind::Text},
};
const soap::ParamDecl BuscarAgrupamentoCarga_params[] = {
    {"protocoloCarga", Kind::Int},
};
const soap::ParamDecl ConfirmarConsultaAlteracoesPedidosFinalizadas_params[] = {
    {"protocolosIntegracaoPedido", Kind::Array, &ArrayOfint},
};
const soap::ParamDecl BuscarDetalhesValePedagio_params[] = {
    {"protocoloCarga", Kind::Int},
};
const soap::ParamDecl ConfirmarIntegracaoCargaPedidoDestinado_params[] = {
    {"protocolo", Kind::Int},
};
const soap::ParamDecl DisponibilizarCargaPedidosDestinadoParaSeparacao_params[] = {
    {"pedidos", Kind::Array, &ArrayOfPedido},
};
const soap::ParamDecl BuscarCargaPorTransportador_params[] = {
    {"protocoloCarga", Kind::Int},
};
const soap::ParamDecl SalvarProduto_params[] = {
    {"produto", Kind::Object, &Produto3},
};
const soap::ParamDecl IniciarViagem_params[] = {
    {"chaveCTe", Kind::Text},
    {"dataInicioViagem", Kind::Text},
    {"nomeEmpurrador", Kind::Text},
};
const soap::ParamDecl FinalizarViagem_params[] = {
    {"chaveCTe", Kind::Text},
    {"dataFinalViagem", Kind::Text},
};
const soap::ParamDecl AtualizarPrevisaoEntrega_params[] = {
    {"chaveCTe", Kind::Text},
    {"dataPrevisaoEntrega", Kind::Text},
};

const soap::OperationDecl operations[] = {
    {"GerarEncaixeRetira", GerarEncaixeRetira_params, &RetornoOfArrayOfProtocolosVQbIXuKl2},
    {"AtualizarPLPeObejtoPostalCorreios", AtualizarPLPeObejtoPostalCorreios_params, &RetornoOfboolean2},
    {"RecebimentoBooking", RecebimentoBooking_params, &RetornoOfboolean2},
    {"SolicitarPreCalculoCarga", SolicitarPreCalculoCarga_params, &RetornoOfboolean2},
    {"InformarRotaCarga", InformarRotaCarga_params, &RetornoOfboolean2},
    {"IntegrarValePedagioCarga", IntegrarValePedagioCarga_params, &RetornoOfboolean2},
    {"InformarDadosTransporteCarga", InformarDadosTransporteCarga_params, &RetornoOfboolean2},
    {"InformarEmbarqueContainer", InformarEmbarqueContainer_params, &RetornoOfboolean2},
    {"GerarCarregamento", GerarCarregamento_params, &RetornoOfint2},
    {"AjustarDatasPedido", AjustarDatasPedido_params, &RetornoOfboolean2},
    {"CallbackIntegracaoBooking", CallbackIntegracaoBooking_params, &RetornoOfboolean2},
    {"SalvarDocumentoTransporte", SalvarDocumentoTransporte_params, &RetornoOfint2},
    {"AdicionarCargaCompleta", AdicionarCargaCompleta_params, &RetornoOfint2},
    {"EnviarCancelamentoCarga", EnviarCancelamentoCarga_params, &RetornoOfboolean2},
    {"EnviarCargaDocumentos", EnviarCargaDocumentos_params, &RetornoOfboolean2},
    {"ConfirmarFrete", ConfirmarFrete_params, &RetornoOfboolean2},
    {"InformarSeparacaoMercadoria", InformarSeparacaoMercadoria_params, &RetornoOfboolean2},
    {"SalvarNavioViagemDirecao", SalvarNavioViagemDirecao_params, &RetornoOfboolean2},
    {"AlterarQuantidadeContainerBooking", AlterarQuantidadeContainerBooking_params, &RetornoOfboolean2},
    {"BuscarCargasPorTransportador", {}, &RetornoOfArrayOfCargaVQbIXuKl2},
    {"BuscarCargasPorTransportadorV2", BuscarCargasPorTransportadorV2_params, &RetornoOfArrayOfCargaVQbIXuKl2},
    {"ConfirmarIntegracaoCargaTransportador", ConfirmarIntegracaoCargaTransportador_params, &RetornoOfstring2},
    {"EncerrarCarga", EncerrarCarga_params, &RetornoOfboolean2},
    {"BuscaTiposDeOperacao", BuscaTiposDeOperacao_params, &RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2},
    {"BuscarModelosVeiculares", BuscarModelosVeiculares_params, &RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2},
    {"BuscarTiposDeCargaEmbarcador", BuscarTiposDeCargaEmbarcador_params, &RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2},
    {"ConsultarCargaAtivaPorNumero", ConsultarCargaAtivaPorNumero_params, &RetornoOfProtocolosVQbIXuKl2},
    {"AtualizarPedido", AtualizarPedido_params, &RetornoOfboolean2},
    {"AdicionarCarga", AdicionarCarga_params, &RetornoOfProtocolosVQbIXuKl2},
    {"AdicionarAgrupamentoDeCargas", AdicionarAgrupamentoDeCargas_params, &RetornoOfint2},
    {"AgruparCargas", AgruparCargas_params, &RetornoOfint2},
    {"AtualizarCarga", AtualizarCarga_params, &RetornoOfboolean2},
    {"AtualizarValorFrete", AtualizarValorFrete_params, &RetornoOfboolean2},
    {"AtualizarStatusPreCarga", AtualizarStatusPreCarga_params, &RetornoOfboolean2},
    {"AtualizarRolagemCarga", AtualizarRolagemCarga_params, &RetornoOfboolean2},
    {"BuscarCarga", BuscarCarga_params, &RetornoOfArrayOfCargaIntegracaoVQbIXuKl2},
    {"BuscarCargasAgrupadasAguardandoIntegracao", {}, &RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2},
    {"ConfirmarIntegracaoCargasAgrupadas", ConfirmarIntegracaoCargasAgrupadas_params, &RetornoOfboolean2},
    {"BuscarSituacaoCarga", BuscarSituacaoCarga_params, &RetornoOfArrayOfCargaSituacaoVQbIXuKl2},
    {"BuscarDocumentacao", BuscarDocumentacao_params, &RetornoOfArrayOfDocumentacaooGuvdyq52},
    {"BuscarDocumentacoesPendentesIntegracao", BuscarDocumentacoesPendentesIntegracao_params, &RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2},
    {"BuscarCargasPendentesIntegracao", BuscarCargasPendentesIntegracao_params, &RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2},
    {"BuscarCargasRedespachoPendenteIntegracao", BuscarCargasRedespachoPendenteIntegracao_params, &RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2},
    {"AdicionarPedido", AdicionarPedido_params, &RetornoOfProtocolosVQbIXuKl2},
    {"TransferirPedidoEntreCargas", TransferirPedidoEntreCargas_params, &RetornoOfboolean2},
    {"RemoverPedido", RemoverPedido_params, &RetornoOfboolean2},
    {"ConfirmarIntegracaoCarga", ConfirmarIntegracaoCarga_params, &RetornoOfboolean2},
    {"FecharCarga", FecharCarga_params, &RetornoOfboolean2},
    {"AverbarCarga", AverbarCarga_params, &RetornoOfboolean2},
    {"BloquearCancelamentoCarga", BloquearCancelamentoCarga_params, &RetornoOfboolean2},
    {"InformarSinitroAvariaCarga", InformarSinitroAvariaCarga_params, &RetornoOfboolean2},
    {"BuscarCargasAguardandoConfirmacaoCancelamento", BuscarCargasAguardandoConfirmacaoCancelamento_params, &RetornoOfPaginacaoOfint51p1vPsU2},
    {"ConfirmarRecebimentoCancelamentoCarga", ConfirmarRecebimentoCancelamentoCarga_params, &RetornoOfboolean2},
    {"SolicitarCancelamentoDaCarga", SolicitarCancelamentoDaCarga_params, &RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2},
    {"SolicitarCancelamentoDosDocumentosDaCarga", SolicitarCancelamentoDosDocumentosDaCarga_params, &RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2},
    {"SolicitarCancelamentoDoPedido", SolicitarCancelamentoDoPedido_params, &RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2},
    {"ConsultarDetalhesCancelamentoDaCarga", ConsultarDetalhesCancelamentoDaCarga_params, &RetornoOfCargaCancelamentoVQbIXuKl2},
    {"ConsultarDetalhesCancelamentoDocumentosDaCarga", ConsultarDetalhesCancelamentoDocumentosDaCarga_params, &RetornoOfCargaCancelamentoVQbIXuKl2},
    {"ConsultarRateioFreteProdutos", ConsultarRateioFreteProdutos_params, &RetornoOfArrayOfRateioFreteProdutoknUzgH842},
    {"BuscarCargaPorCodigosIntegracao", BuscarCargaPorCodigosIntegracao_params, &RetornoOfArrayOfCargaIntegracaoVQbIXuKl2},
    {"BuscarResumoCargaPorCodigosIntegracao", BuscarResumoCargaPorCodigosIntegracao_params, &RetornoOfCargapqvO6z3K2},
    {"BuscarCarregamentoEmMontagemPendenteIntegracao", BuscarCarregamentoEmMontagemPendenteIntegracao_params, &RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2},
    {"BuscarCarregamentosPendentesIntegracao", BuscarCarregamentosPendentesIntegracao_params, &RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2},
    {"BuscarPreCarga", BuscarPreCarga_params, &RetornoOfCarregamentoPreCargaYCIsJlsP2},
    {"ConfirmarIntegracaoCarregamento", ConfirmarIntegracaoCarregamento_params, &RetornoOfboolean2},
    {"ConfirmarIntegracaoCarregamentoEmMontagem", ConfirmarIntegracaoCarregamentoEmMontagem_params, &RetornoOfboolean2},
    {"VincularCargas", VincularCargas_params, &RetornoOfboolean2},
    {"BloquearCargaFilaCarregamento", BloquearCargaFilaCarregamento_params, &RetornoOfboolean2},
    {"LiberarCargaFilaCarregamento", LiberarCargaFilaCarregamento_params, &RetornoOfboolean2},
    {"LiberarEmissaoSemNFe", LiberarEmissaoSemNFe_params, &RetornoOfboolean2},
    {"SolicitarEnvioEmailDocumentosDaCarga", SolicitarEnvioEmailDocumentosDaCarga_params, &RetornoOfboolean2},
    {"ConfirmarImpressaoCarga", ConfirmarImpressaoCarga_params, &RetornoOfboolean2},
    {"ConfirmarIntegracaoCargaComCanhotosDigitalizados", ConfirmarIntegracaoCargaComCanhotosDigitalizados_params, &RetornoOfboolean2},
    {"AlterarNumeroCarga", AlterarNumeroCarga_params, &RetornoOfboolean2},
    {"RemoverOutrosNumerosCarga", RemoverOutrosNumerosCarga_params, &RetornoOfboolean2},
    {"ConsultarCargaPedido", ConsultarCargaPedido_params, &RetornoOfboolean2},
    {"InformarInicioViagemCarga", InformarInicioViagemCarga_params, &RetornoOfboolean2},
    {"BuscarCargasCanceladasPorTransportador", {}, &RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2},
    {"ConfirmarIntegracaoCancelamentoTransportador", ConfirmarIntegracaoCancelamentoTransportador_params, &RetornoOfstring2},
    {"BuscarDiarioBordo", BuscarDiarioBordo_params, &RetornoOfstring2},
    {"AlterarPedido", AlterarPedido_params, &RetornoOfboolean2},
    {"AtualizarModeloVeicularCarga", AtualizarModeloVeicularCarga_params, &RetornoOfboolean2},
    {"BuscarReciboValePedagio", BuscarReciboValePedagio_params, &RetornoOfstring2},
    {"BuscarListaReciboValePedagio", BuscarListaReciboValePedagio_params, &RetornoOfArrayOfstringuHEDJ7Dj2},
    {"BuscarDocumentoCIOT", BuscarDocumentoCIOT_params, &RetornoOfstring2},
    {"ConsultarAlteracoesPedidosFinalizadas", ConsultarAlteracoesPedidosFinalizadas_params, &RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2},
    {"BuscarCargasComCanhotosDigitalizados", BuscarCargasComCanhotosDigitalizados_params, &RetornoOfPaginacaoOfint51p1vPsU2},
    {"CriarFaixaTemperatura", CriarFaixaTemperatura_params, &RetornoOfboolean2},
    {"AtualizarFaixaTemperatura", AtualizarFaixaTemperatura_params, &RetornoOfboolean2},
    {"BuscarEDINotfisCargas", BuscarEDINotfisCargas_params, &RetornoOfArrayOfEDINotfisYCIsJlsP2},
    {"BuscarAgrupamentoCarga", BuscarAgrupamentoCarga_params, &RetornoOfAgrupamentoCargaYCIsJlsP2},
    {"ConfirmarConsultaAlteracoesPedidosFinalizadas", ConfirmarConsultaAlteracoesPedidosFinalizadas_params, &RetornoOfboolean2},
    {"BuscarCargaPedidoDestinado", {}, &RetornoOfArrayOfCargaVQbIXuKl2},
    {"BuscarDetalhesValePedagio", BuscarDetalhesValePedagio_params, &RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2},
    {"ConfirmarIntegracaoCargaPedidoDestinado", ConfirmarIntegracaoCargaPedidoDestinado_params, &RetornoOfboolean2},
    {"DisponibilizarCargaPedidosDestinadoParaSeparacao", DisponibilizarCargaPedidosDestinadoParaSeparacao_params, &RetornoOfboolean2},
    {"BuscarCargaPorTransportador", BuscarCargaPorTransportador_params, &RetornoOfCargaVQbIXuKl2},
    {"SalvarProduto", SalvarProduto_params, &RetornoOfboolean2},
    {"IniciarViagem", IniciarViagem_params, &RetornoOfboolean2},
    {"FinalizarViagem", FinalizarViagem_params, &RetornoOfboolean2},
    {"AtualizarPrevisaoEntrega", AtualizarPrevisaoEntrega_params, &RetornoOfboolean2},
};

// Only the parameters that carry a registration: contracts, arrays, enumerations, texts and the
// nillable booleans and decimals. Plain integers and the other booleans and decimals have none.
const ParamRecord paramRecords[] = {
    {"GerarEncaixeRetira", "carregamentoIntegracao", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", nullptr, soap::Nillable},
    {"AtualizarPLPeObejtoPostalCorreios", "postagensCorreios", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", "PostagemCorreios", soap::Nillable},
    {"RecebimentoBooking", "booking", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"SolicitarPreCalculoCarga", "cargaIntegracaoPreCalculo", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"InformarRotaCarga", "rotaFrete", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"IntegrarValePedagioCarga", "integracaoValePedagio", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"InformarDadosTransporteCarga", "dadosTransporte", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"InformarEmbarqueContainer", "embarqueContainer", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"GerarCarregamento", "carregamento", ParamRecord::Contract, "Dominio.ObjetosDeValor.Embarcador.Carga", nullptr, soap::Nillable},
    {"AjustarDatasPedido", "ajusteDatasPedido", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"CallbackIntegracaoBooking", "retornoBooking", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"SalvarDocumentoTransporte", "documentoTransporte", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Rest", nullptr, soap::Nillable},
    {"AdicionarCargaCompleta", "cargaIntegracaoCompleta", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"EnviarCancelamentoCarga", "envioCancelamentoCarga", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.CargaCancelamento", nullptr, soap::Nillable},
    {"EnviarCargaDocumentos", "cargaDocumentos", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"ConfirmarFrete", "protocolo", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"SalvarNavioViagemDirecao", "viagem", ParamRecord::Contract, "Dominio.ObjetosDeValor.Embarcador.Carga", nullptr, soap::Nillable},
    {"AlterarQuantidadeContainerBooking", "numeroBooking", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"EncerrarCarga", "ObservacaoEncerramento", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"ConsultarCargaAtivaPorNumero", "numeroCarga", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"AtualizarPedido", "dadosIntegracao", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"AdicionarCarga", "cargaIntegracao", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"AdicionarAgrupamentoDeCargas", "Agrupador", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", nullptr, soap::Nillable},
    {"AgruparCargas", "ProtocoloCargas", ParamRecord::Arrays, nullptr, "int", soap::Nillable},
    {"AtualizarCarga", "cargaIntegracao", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"AtualizarCarga", "protocolo", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"AtualizarValorFrete", "protocolo", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"AtualizarValorFrete", "valorFrete", ParamRecord::Contract, "Dominio.ObjetosDeValor.Embarcador.Frete", nullptr, soap::Nillable},
    {"AtualizarStatusPreCarga", "protocolo", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"AtualizarStatusPreCarga", "etapas", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.GestaoPatio", "AtualizacaoStatusEtapa", soap::Nillable},
    {"AtualizarRolagemCarga", "cargaAtualizacaoRolagem", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"AtualizarRolagemCarga", "protocolo", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"BuscarCarga", "protocolo", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"ConfirmarIntegracaoCargasAgrupadas", "ListaProtocoloCarga", ParamRecord::Arrays, nullptr, "int", soap::Nillable},
    {"BuscarSituacaoCarga", "protocolo", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"BuscarDocumentacao", "protocolo", ParamRecord::Contract, "Dominio.ObjetosDeValor.Embarcador.Documentos", nullptr, soap::Nillable},
    {"BuscarCargasPendentesIntegracao", "codigoIntegracaoTipoOperacao", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"BuscarCargasPendentesIntegracao", "codigoIntegracaoFilial", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"AdicionarPedido", "protocolo", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"AdicionarPedido", "cargaIntegracao", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"TransferirPedidoEntreCargas", "protocoloOriginal", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"TransferirPedidoEntreCargas", "protocoloFinal", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"RemoverPedido", "protocolo", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"ConfirmarIntegracaoCarga", "protocolo", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"AverbarCarga", "numeroBooking", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"AverbarCarga", "numeroOrgemServico", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"AverbarCarga", "forma", ParamRecord::Contract, "Dominio.Enumeradores", nullptr, soap::NoFlags},
    {"BloquearCancelamentoCarga", "numeroBooking", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"BloquearCancelamentoCarga", "numeroOrgemServico", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"InformarSinitroAvariaCarga", "numeroBooking", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"InformarSinitroAvariaCarga", "numeroOrgemServico", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"InformarSinitroAvariaCarga", "chaveCTe", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"SolicitarCancelamentoDaCarga", "motivoDoCancelamento", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"SolicitarCancelamentoDaCarga", "usuarioERPSolicitouCancelamento", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"SolicitarCancelamentoDosDocumentosDaCarga", "motivoDoCancelamento", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"SolicitarCancelamentoDosDocumentosDaCarga", "usuarioERPSolicitouCancelamento", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"SolicitarCancelamentoDoPedido", "motivoDoCancelamento", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"ConsultarRateioFreteProdutos", "protocolo", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"BuscarCargaPorCodigosIntegracao", "codigosIntegracao", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"BuscarResumoCargaPorCodigosIntegracao", "codigosIntegracao", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"VincularCargas", "protocolos", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", soap::Nillable},
    {"SolicitarEnvioEmailDocumentosDaCarga", "emails", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"AlterarNumeroCarga", "numeroCarga", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"RemoverOutrosNumerosCarga", "numeroCarga", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"InformarInicioViagemCarga", "dataHora", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"AlterarPedido", "alteracaoPedido", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Pedido", nullptr, soap::Nillable},
    {"AtualizarModeloVeicularCarga", "modeloVeicular", ParamRecord::Contract, "Dominio.ObjetosDeValor.Embarcador.Carga", nullptr, soap::Nillable},
    {"AtualizarModeloVeicularCarga", "protocolo", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", nullptr, soap::Nillable},
    {"CriarFaixaTemperatura", "codigoIntegracao", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"CriarFaixaTemperatura", "descricao", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"AtualizarFaixaTemperatura", "codigoIntegracao", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"AtualizarFaixaTemperatura", "descricao", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"AtualizarFaixaTemperatura", "faixaInicial", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"AtualizarFaixaTemperatura", "faixaFinal", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"BuscarEDINotfisCargas", "dataHoraInicio", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"ConfirmarConsultaAlteracoesPedidosFinalizadas", "protocolosIntegracaoPedido", ParamRecord::Arrays, nullptr, "int", soap::Nillable},
    {"DisponibilizarCargaPedidosDestinadoParaSeparacao", "pedidos", ParamRecord::Contract, "Dominio.ObjetosDeValor.WebService.Carga", "Pedido", soap::Nillable},
    {"SalvarProduto", "produto", ParamRecord::Contract, "Dominio.ObjetosDeValor.Embarcador.Pedido", nullptr, soap::Nillable},
    {"IniciarViagem", "chaveCTe", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"IniciarViagem", "dataInicioViagem", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"IniciarViagem", "nomeEmpurrador", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"FinalizarViagem", "chaveCTe", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"FinalizarViagem", "dataFinalViagem", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"AtualizarPrevisaoEntrega", "chaveCTe", ParamRecord::None, nullptr, nullptr, soap::Nillable},
    {"AtualizarPrevisaoEntrega", "dataPrevisaoEntrega", ParamRecord::None, nullptr, nullptr, soap::Nillable},
};
} // namespace

const soap::InterfaceInfo ICargas{"ICargas", "{6D2B1C64-3E0A-4F52-9C1B-7A41C2E5D803}", operations};

std::span<const ParamRecord> cargasParamRecords() { return paramRecords; }

} // namespace fiscal::services::cargas
