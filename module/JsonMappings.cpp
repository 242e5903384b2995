#include "JsonMappings.h"

namespace fiscal {

namespace {

using T = TJSONTipoCampo;

ItemJSON coluna(const char* coluna, const char* api, T tipo)
{
    return {QString::fromLatin1(coluna), TDeDadosParaJSON(QString::fromLatin1(coluna), tipo, QString::fromLatin1(api))};
}

// An interface field with no column of the data set.
ItemJSON semColuna(const char* api)
{
    return {QString(), TDeDadosParaJSON(QString(), T::tpString, QString::fromLatin1(api))};
}

// Keyed by the interface's field name; the entry itself carries no names.
ItemJSON campo(const char* api, T tipo = T::tpString)
{
    return {QString::fromLatin1(api), TDeDadosParaJSON(QString(), tipo, QString())};
}

ListaJSON titulo()
{
    ListaJSON l{
        coluna("LOCAL_PAGAMENTO", "TituloLocalPagamento", T::tpString),
        coluna("CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", T::tpString),
        coluna("DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", T::tpString),
        coluna("ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", T::tpString),
        coluna("CODIGO_BANCO", "CedenteContaCodigoBanco", T::tpString),
        coluna("CNPJ_CLIENTE", "SacadoCPFCNPJ", T::tpString),
        coluna("EMAIL_FINANCEIRO", "SacadoEmail", T::tpString),
        coluna("ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", T::tpString),
        coluna("BAIRRO", "SacadoEnderecoBairro", T::tpString),
        coluna("CEP", "SacadoEnderecoCep", T::tpString),
        coluna("CIDADE", "SacadoEnderecoCidade", T::tpString),
        coluna("COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", T::tpString),
        coluna("ENDERECO", "SacadoEnderecoLogradouro", T::tpString),
        coluna("SacadoEnderecoPais", "SacadoEnderecoPais", T::tpString),
        coluna("UF", "SacadoEnderecoUf", T::tpString),
        coluna("NOME_CLIENTE", "SacadoNome", T::tpString),
        coluna("SacadoTelefone", "SacadoTelefone", T::tpString),
        coluna("SacadoCelular", "SacadoCelular", T::tpString),
        coluna("DATA_EMISSAO", "TituloDataEmissao", T::tpString),
        coluna("DATA_VENCIMENTO", "TituloDataVencimento", T::tpString),
        coluna("NUMERO_TITULO_BANCO", "TituloNossoNumero", T::tpString),
        coluna("NUMERO_TITULO", "TituloNumeroDocumento", T::tpString),
        coluna("VALOR", "TituloValor", T::tpMoney),
        coluna("ACEITE_COBRANCA", "TituloAceite", T::tpString),
        coluna("TituloDocEspecie", "TituloDocEspecie", T::tpString),
        semColuna("TituloCodDesconto"),
        coluna("DATA_DESCONTO", "TituloDataDesconto", T::tpString),
        coluna("DESCONTO", "TituloValorDescontoTaxa", T::tpString),
    };
    for (const char* api : {"TituloCodDesconto2", "TituloDataDesconto2", "TituloValorDescontoTaxa2", "TituloCodigoJuros",
                            "TituloDataJuros", "TituloValorJuros"})
        l.push_back(semColuna(api));
    for (ItemJSON i : {coluna("TituloCodigoMulta", "TituloCodigoMulta", T::tpString),
                       coluna("TituloDataMulta", "TituloDataMulta", T::tpString),
                       coluna("MULTA", "TituloValorMultaTaxa", T::tpString),
                       coluna("CODIGO_PROTESTO", "titulocodprotesto", T::tpString),
                       coluna("DIAS_PROTESTO", "TituloPrazoProtesto", T::tpString)})
        l.push_back(std::move(i));
    for (const char* api :
         {"TituloCodBaixaDevolucao", "TituloPrazoBaixa", "TituloSacadorAvalista", "TituloSacadorAvalistaEndereco",
          "TituloSacadorAvalistaCidade", "TituloSacadorAvalistaCEP", "TituloSacadorAvalistaUF",
          "TituloInscricaoSacadorAvalista", "TituloEmissaoBoleto", "TituloCategoria", "TituloPostagemBoleto",
          "TituloCodEmissaoBloqueto", "TituloOutrosAcrescimos", "TituloInformacoesAdicionais", "TituloInstrucoes",
          "TituloParcela", "TituloVariacaoCarteira", "TituloCodigoReferencia", "TituloTipoCobranca"})
        l.push_back(semColuna(api));
    l.push_back(coluna("hibrido", "hibrido", T::tpBoolean));
    return l;
}

// Built in this order at load, as the module's unit initialization did.
const ListaJSON g_titulo = titulo();
const ListaJSON g_impressao{coluna("TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", T::tpInteger)};
const ListaJSON g_cedente{campo("CedenteRazaoSocial"),        campo("CedenteNomeFantasia"),
                          campo("CedenteCPFCNPJ"),            campo("CedenteEnderecoLogradouro"),
                          campo("CedenteEnderecoNumero"),     campo("CedenteEnderecoComplemento"),
                          campo("CedenteEnderecoBairro"),     campo("CedenteEnderecoCEP"),
                          campo("CedenteEnderecoCidadeIBGE"), campo("CedenteTelefone"),
                          campo("CedenteEmail")};
const ListaJSON g_conta{campo("ContaCodigoBanco"),        campo("ContaAgencia"),
                        campo("ContaAgenciaDV"),          campo("ContaNumero"),
                        campo("ContaNumeroDV"),           campo("ContaTipo"),
                        campo("ContaCodigoBeneficiario"), campo("ContaCodigoEmpresa"),
                        campo("ContaValidacaoAtiva", T::tpBoolean), campo("ContaImpressaoAtualizada", T::tpBoolean)};
const ListaJSON g_convenio{campo("ConvenioNumero"),
                           campo("ConvenioDescricao"),
                           campo("ConvenioCarteira"),
                           campo("ConvenioEspecie"),
                           campo("ConvenioPadraoCNAB"),
                           campo("ConvenioReiniciarDiariamente", T::tpBoolean),
                           campo("ConvenioNumeroRemessa"),
                           campo("ConvenioUtilizaVan", T::tpBoolean),
                           campo("Conta", T::tpInteger),
                           campo("ConvenioDensidaDeRemessa", T::tpInteger),
                           campo("ConvenioApiId"),
                           campo("ConvenioApiKey"),
                           campo("ConvenioApiSecret"),
                           campo("ConvenioEstacao"),
                           campo("ConvenioNossoNumeroBanco", T::tpBoolean)};

} // namespace

const ListaJSON& ListaCamposTitulo() { return g_titulo; }
const ListaJSON& ListaCamposImpressao() { return g_impressao; }
const ListaJSON& ListaCamposCedente() { return g_cedente; }
const ListaJSON& ListaCamposConta() { return g_conta; }
const ListaJSON& ListaCamposConvenio() { return g_convenio; }

} // namespace fiscal
