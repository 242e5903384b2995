#include "efd/current/ExportacaoEFD318.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "SqlCatalog.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/engine/JanelaComum.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace fiscal {

TF_ExportacaoEFD318* F_ExportacaoEFD318 = nullptr;

namespace {

const QString kSqlPasta = QStringLiteral("efd/current/019/");

} // namespace

TF_ExportacaoEFD318::TF_ExportacaoEFD318(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_JanelaInventarioEFD(19, owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo)
{
    nomeia(this, "F_ExportacaoEFD318", "Escrituração Fiscal Digital - V. 3.1.6");
    escondeBotoes({B_Visualiza});
    criaConsultas(sqlText(kSqlPasta + QStringLiteral("Q_Inventario.sql")),
                  sqlText(kSqlPasta + QStringLiteral("Q_InventarioEFD.sql")));
    montaOpcoesDoInventario(*this, clientArea());
    m_caixaEdicao = chkRegistroH010;
    // Ownership and participant come with the processed rows; the grid does not store them.
    montaGrade({colunaDaGrade("cxGrid1DBTableView1Tipo", "Tipo", QStringLiteral("Tipo Estoque"), 150, true),
                colunaDaGrade("cxGrid1DBTableView1nome_entidade_terceiro", "nome_entidade_terceiro",
                              QStringLiteral("Entidade Terceiro"), 180, true)});
    estadoInicial(contaContabil);
}

TF_ExportacaoEFD318::~TF_ExportacaoEFD318()
{
    if (F_ExportacaoEFD318 == this)
        F_ExportacaoEFD318 = nullptr;
}

std::optional<bool> TF_ExportacaoEFD318::blocoKEmVigor()
{
    db::Query periodo(database(), QStringLiteral(
        "select e.data_vigencia_bloco_k from tresk_fis.apuracao_icms a "
        "join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa "
        "where a.id_apuracao_icms = :id_apuracao_icms and a.codigo_empresa = :codigo_empresa"));
    periodo.paramByName(QStringLiteral("id_apuracao_icms")).setAsInteger(v_idApuracaoIcms);
    periodo.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(v_CodigoEmpresa);
    periodo.open();
    if (periodo.isEmpty())
        return std::nullopt;
    const db::Field& blocoK = periodo.fieldByName(QStringLiteral("data_vigencia_bloco_k"));
    return !blocoK.isNull() && blocoK.asDate() <= dataBase();
}

// Whether the account edit holds a number other than that of the chosen account (typed and
// not yet checked).
bool TF_ExportacaoEFD318::contaDigitadaNaoVerificada() const
{
    const QString numero = DBEdtConta->text().trimmed();
    if (numero.isEmpty() || numero == QLatin1String("0"))
        return false;
    if (!vconta_contabil.isValid() || vconta_contabil.isNull())
        return true;
    const QVariant conta = database().selectValue(
        QStringLiteral("select conta from tresk_fis.conta_contabil where codigo_conta_contabil = :codigo_conta_contabil"),
        {{QStringLiteral("codigo_conta_contabil"), vconta_contabil}});
    return conta.toString().trimmed() != numero;
}

void TF_ExportacaoEFD318::gera_inventario(const QString& empresa)
{
    guardaInventario(
        empresa, [this, &empresa](db::Connection& c) { apagaInventarioDoPeriodo(c, empresa); },
        sqlInsercaoDoInventario(true), [](db::Query& insere, db::Query& q) {
            const auto texto = [&q](const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).rawText(); };
            insere.paramByName(QStringLiteral("ind_prop")).setAsString(texto("ind_prop"));
            const bool terceiro = q.fieldByName(QStringLiteral("cod_part")).asFloat() > 0;
            insere.paramByName(QStringLiteral("cod_part")).setAsString(terceiro ? texto("cod_part") : QString());
            insere.paramByName(QStringLiteral("codigo_almoxarifado"))
                .setAsString(terceiro ? texto("codigo_almoxarifado") : QString());
        });
}

efd::Opcoes019 TF_ExportacaoEFD318::opcoes() const
{
    efd::Opcoes019 o;
    o.finalidade = cxRadioGroup1->itemIndex();
    o.blocoH = CheckBox2->isChecked();
    o.dataBase = dataBase();
    o.contaContabil = vconta_contabil;
    o.valorUnitario = cxRadioGroup2ValorUnitario->itemIndex();
    o.opcaoInclusao = cxRadioGroup3->itemIndex();
    o.naoIncluirInativos = chkItensInativos->isChecked();
    o.editarItensH010 = chkRegistroH010->isChecked();
    o.leiaute = m_leiaute;
    return o;
}

void TF_ExportacaoEFD318::B_ImprimeClick()
{
    TF_Print_Form5::B_ImprimeClick();
    // A typed account that was never checked is checked now: an unknown one is refused with the
    // account message before anything is written.
    if (CheckBox2->isChecked() && contaDigitadaNaoVerificada())
        DBEdtContaExit();
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    nSeq_TabelaPreco = 0;
    efd::Run019 run(database(), v_CodigoEmpresa, v_idApuracaoIcms, v_DataInicial, v_DataFinal, v_caminhoArquivo,
                    opcoes());
    // What the bloco H pre-pass reads of the window besides the options.
    run.setParam(QStringLiteral("numero_tabela_preco"), Ed_TabelaPreco->text());
    try {
        if (CheckBox2->isChecked() && chkRegistroH010->isChecked())
            Q_InventarioEFD->post(); // a pending grid edit is stored first
        run.execute();
    } catch (...) {
        if (run.param(QStringLiteral("tabela_preco_recusada")).toBool()) {
            Ed_TabelaPreco->clear();
            Ed_TabelaPreco->setFocus();
        }
        dialogs::information(QStringLiteral("Erro ao tentar gerar o arquivo!"));
        throw;
    }
    nSeq_TabelaPreco = run.nSeq_TabelaPreco;
    ofereceInconsistencias();
    dialogs::information(QStringLiteral("Processamento Concluído!"));
    if (chkRegistroH010->isChecked())
        B_Imprime->setEnabled(false);
}

} // namespace fiscal
