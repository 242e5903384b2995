#include "efd/layouts010/ExportacaoEFD010.h"

#include "efd/layouts010/Inconsistencias010.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "SqlCatalog.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/engine/JanelaComum.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace fiscal {

TF_ExportacaoEFD218* F_ExportacaoEFD218 = nullptr;
TF_ExportacaoEFD219* F_ExportacaoEFD219 = nullptr;
TF_ExportacaoEFD221* F_ExportacaoEFD221 = nullptr;
TF_ExportacaoEFD301* F_ExportacaoEFD301 = nullptr;
TF_ExportacaoEFD308* F_ExportacaoEFD308 = nullptr;

TF_ExportacaoEFD010::TF_ExportacaoEFD010(int leiaute, QWidget* owner, int codigoEmpresa, int idApuracao,
                                         int geraBloco1010, const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_JanelaInventarioEFD(leiaute, owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal,
                             caminhoArquivo)
{
    B_Imprime->setMinimumWidth(90);
    escondeBotoes({B_Visualiza, B_Exportar, B_Envia});
    const QStringList pastas = efd::pastasDoLeiaute010(leiaute);
    criaConsultas(sqlFromLayers(pastas, QStringLiteral("Q_Inventario")),
                  sqlFromLayers(pastas, QStringLiteral("Q_InventarioEFD")));
    montaOpcoesDoInventario(*this, clientArea());
    m_caixaEdicao = chkRegistroH010;
    // 016 shows the ownership of each stored row and its third party.
    std::vector<grid::Column> extras;
    if (m_leiaute >= 16)
        extras = {colunaDaGrade("cxGrid1DBTableView1TipoEstoque", "Tipo", QStringLiteral("Tipo Estoque"), 130, true),
                  colunaDaGrade("cxGrid1DBTableView1EntidadeTerceiro", "nome_entidade_terceiro",
                                QStringLiteral("Entidade Terceiro"), 200, true)};
    montaGrade(std::move(extras));
    estadoInicial(contaContabil);
}

TF_ExportacaoEFD010::~TF_ExportacaoEFD010() = default;

void TF_ExportacaoEFD010::saidaDaDataBase()
{
    // layout 010 binds no exit event to the base date
    if (m_leiaute >= 11)
        cxdDataBaseExit();
}

std::optional<bool> TF_ExportacaoEFD010::blocoKEmVigor()
{
    db::Query periodo(database(), QStringLiteral(
        "select a.gera_bloco_k, e.data_vigencia_bloco_k from tresk_fis.apuracao_icms a "
        "left join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa "
        "where a.id_apuracao_icms = :id_apuracao_icms and a.codigo_empresa = :codigo_empresa"));
    periodo.paramByName(QStringLiteral("id_apuracao_icms")).setAsInteger(v_idApuracaoIcms);
    periodo.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(v_CodigoEmpresa);
    periodo.open();
    if (periodo.isEmpty())
        return std::nullopt;
    // Layout 010 asks the period whether it generates block K, the later ones the company's start date.
    if (m_leiaute <= 10) {
        const db::Field& geraBlocoK = periodo.fieldByName(QStringLiteral("gera_bloco_k"));
        return !geraBlocoK.isNull() && geraBlocoK.asInteger() == 1;
    }
    const db::Field& blocoK = periodo.fieldByName(QStringLiteral("data_vigencia_bloco_k"));
    return !blocoK.isNull() && blocoK.asDate() <= dataBase();
}

void TF_ExportacaoEFD010::gera_inventario(const QString& empresa)
{
    // Layout 013 also stores the warehouse, its ownership flag and participant (0 when absent).
    const bool porAlmoxarifado = m_leiaute >= 13;
    const auto almoxarifado = [this](db::Query& insere, db::Query& q) {
        const auto numero = [&q](const char* campo) {
            const db::Field& f = q.fieldByName(QString::fromLatin1(campo));
            return f.isNull() ? QStringLiteral("0") : f.rawText();
        };
        insere.paramByName(QStringLiteral("ind_prop")).setAsString(numero("ind_prop"));
        if (m_leiaute >= 16) {
            // 016 stores the warehouse and participant only for a third party's stock.
            const db::Field& participante = q.fieldByName(QStringLiteral("cod_part"));
            if (!participante.isNull() && participante.asFloat() > 0) {
                insere.paramByName(QStringLiteral("cod_part")).setAsString(participante.rawText());
                insere.paramByName(QStringLiteral("codigo_almoxarifado"))
                    .setAsString(q.fieldByName(QStringLiteral("codigo_almoxarifado")).rawText());
            } else {
                insere.paramByName(QStringLiteral("cod_part")).clear();
                insere.paramByName(QStringLiteral("codigo_almoxarifado")).clear();
            }
        } else {
            insere.paramByName(QStringLiteral("cod_part")).setAsString(numero("cod_part"));
            insere.paramByName(QStringLiteral("codigo_almoxarifado")).setAsString(numero("codigo_almoxarifado"));
        }
    };
    guardaInventario(
        empresa, [this, &empresa](db::Connection& c) { apagaInventarioDoPeriodo(c, empresa); },
        sqlInsercaoDoInventario(porAlmoxarifado),
        porAlmoxarifado ? std::function<void(db::Query&, db::Query&)>(almoxarifado) : nullptr);
}

efd::Opcoes010 TF_ExportacaoEFD010::opcoes() const
{
    efd::Opcoes010 o;
    o.leiaute = m_leiaute;
    o.finalidade = cxRadioGroup1->itemIndex();
    o.blocoH = CheckBox2->isChecked();
    o.dataBase = dataBase();
    o.contaContabil = vconta_contabil;
    o.contaContabilNumero = DBEdtConta->text();
    o.valorUnitario = cxRadioGroup2ValorUnitario->itemIndex();
    o.opcaoInclusao = cxRadioGroup3->itemIndex();
    o.naoIncluirInativos = chkItensInativos->isChecked();
    o.editarItensH010 = chkRegistroH010->isChecked();
    o.tabelaPreco = Ed_TabelaPreco->text();
    return o;
}

void TF_ExportacaoEFD010::B_ImprimeClick()
{
    TF_Print_Form5::B_ImprimeClick();
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    nSeq_TabelaPreco = 0;
    efd::Run010 run(database(), v_CodigoEmpresa, v_idApuracaoIcms, v_DataInicial, v_DataFinal, v_caminhoArquivo,
                    opcoes());
    try {
        if (CheckBox2->isChecked() && chkRegistroH010->isChecked() && Q_InventarioEFD->active()
            && Q_InventarioEFD->state() != db::DataSetState::Browse)
            Q_InventarioEFD->post(); // a pending grid edit is stored first
        run.execute();
        nSeq_TabelaPreco = run.nSeq_TabelaPreco;
        ofereceInconsistencias();
    } catch (...) {
        if (run.param(QStringLiteral("tabela_preco_recusada")).toBool()) {
            Ed_TabelaPreco->clear();
            Ed_TabelaPreco->setFocus();
        }
        dialogs::information(QStringLiteral("Erro ao tentar gerar o arquivo!"));
        throw;
    }
    dialogs::information(QStringLiteral("Processamento Concluído!"));
    if (chkRegistroH010->isChecked())
        B_Imprime->setEnabled(false);
}

void TF_ExportacaoEFD010::ofereceInconsistencias()
{
    efd::ofereceInconsistencias010(database(), v_CodigoEmpresa, v_DataInicial, v_DataFinal, this, m_leiaute);
}

void TF_ExportacaoEFD010::Edit_Data_FinalExit()
{
    if (cxdDataBase->isEnabled())
        cxdDataBase->setDate(v_DataFinal);
}

TF_ExportacaoEFD218::TF_ExportacaoEFD218(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_ExportacaoEFD010(10, owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
    nomeia(this, "F_ExportacaoEFD218", "Escrituração Fiscal Digital - V. 2.0.18");
}

TF_ExportacaoEFD218::~TF_ExportacaoEFD218()
{
    if (F_ExportacaoEFD218 == this)
        F_ExportacaoEFD218 = nullptr;
}

TF_ExportacaoEFD219::TF_ExportacaoEFD219(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_ExportacaoEFD010(11, owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
    nomeia(this, "F_ExportacaoEFD219", "Escrituração Fiscal Digital - V. 2.0.19");
}

TF_ExportacaoEFD219::~TF_ExportacaoEFD219()
{
    if (F_ExportacaoEFD219 == this)
        F_ExportacaoEFD219 = nullptr;
}

TF_ExportacaoEFD221::TF_ExportacaoEFD221(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_ExportacaoEFD010(12, owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
    nomeia(this, "F_ExportacaoEFD221", "Escrituração Fiscal Digital - V. 2.0.21");
}

TF_ExportacaoEFD221::~TF_ExportacaoEFD221()
{
    if (F_ExportacaoEFD221 == this)
        F_ExportacaoEFD221 = nullptr;
}

TF_ExportacaoEFD301::TF_ExportacaoEFD301(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_ExportacaoEFD010(13, owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
    nomeia(this, "F_ExportacaoEFD301", "Escrituração Fiscal Digital - V. 3.0.1");
}

TF_ExportacaoEFD301::~TF_ExportacaoEFD301()
{
    if (F_ExportacaoEFD301 == this)
        F_ExportacaoEFD301 = nullptr;
}

TF_ExportacaoEFD308::TF_ExportacaoEFD308(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_ExportacaoEFD010(16, owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
    nomeia(this, "F_ExportacaoEFD308", "Escrituração Fiscal Digital - V. 3.0.8");
}

TF_ExportacaoEFD308::~TF_ExportacaoEFD308()
{
    if (F_ExportacaoEFD308 == this)
        F_ExportacaoEFD308 = nullptr;
}

} // namespace fiscal
