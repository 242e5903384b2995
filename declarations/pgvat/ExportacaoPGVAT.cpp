#include "declarations/pgvat/ExportacaoPGVAT.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "InscricaoParticipante.h"
#include "SqlCatalog.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/current/Inconsistencias019.h"
#include "efd/engine/RunDoPeriodo.h"
#include "efd/engine/TextosAlterados.h"
#include "forms/Preview.h"
#include "report/Report.h"
#include "text/LineWriter.h"
#include "textfile/TaxFile.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace fiscal {

TF_ExportacaoPGVAT* F_ExportacaoPGVAT = nullptr;

namespace {

const QString kSeparador = QStringLiteral("|");
constexpr int kBloco = 2000;

// The text of a column as the participant table stores it; Null stays Null.
QVariant texto(db::Query& q, const QString& column)
{
    const db::Field& f = q.fieldByName(column);
    return f.isNull() ? QVariant() : QVariant(f.asString());
}

} // namespace

std::function<void(TF_ExportacaoPGVAT&, db::Query&)> TF_ExportacaoPGVAT::visualizaInconsistencias =
    [](TF_ExportacaoPGVAT& janela, db::Query& inscricao) {
        const std::unique_ptr<report::Report> relatorio = efd::relatorioInconsistencias(inscricao);
        TF_Preview::Visualizar(*relatorio, &janela);
    };

TF_ExportacaoPGVAT::TF_ExportacaoPGVAT(QWidget* owner, int codigoEmpresa, int idApuracao, const QDate& dataInicial,
                                       const QDate& dataFinal, const QString& caminhoArquivo)
    : TF_Print_Form5(owner), v_CodigoEmpresa(codigoEmpresa), v_idApuracaoIcms(idApuracao), v_DataInicial(dataInicial),
      v_DataFinal(dataFinal), v_caminhoArquivo(caminhoArquivo.trimmed())
{
    setObjectName(QStringLiteral("F_ExportacaoPGVAT"));
    setWindowTitle(QStringLiteral("PGVAT Versão 1.0.0.2"));
    B_Imprime->setText(QStringLiteral("&Gerar Arquivo"));
    escondeBotoes({B_Visualiza});

    cxRadioGroup1 = new QGroupBox(QStringLiteral("Finalidade do Arquivo"), clientArea());
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    auto* layout = new QVBoxLayout(cxRadioGroup1);
    rbOriginal = new QRadioButton(QStringLiteral("Remessa do Arquivo Original"), cxRadioGroup1);
    rbSubstituto = new QRadioButton(QStringLiteral("Remessa do Arquivo Substituto"), cxRadioGroup1);
    layout->addWidget(rbOriginal);
    layout->addWidget(rbSubstituto);
    rbOriginal->setChecked(true);
    clientLayout()->addWidget(cxRadioGroup1);
    clientLayout()->addStretch();
}

TF_ExportacaoPGVAT::~TF_ExportacaoPGVAT() = default;

int TF_ExportacaoPGVAT::finalidade() const { return rbSubstituto->isChecked() ? 1 : 0; }

void TF_ExportacaoPGVAT::setFinalidade(int indice) { (indice == 1 ? rbSubstituto : rbOriginal)->setChecked(true); }

db::Query& TF_ExportacaoPGVAT::query(const QString& nome)
{
    auto& q = m_queries[nome];
    if (!q) {
        q = std::make_unique<db::Query>(database(), sqlText(QStringLiteral("declarations/pgvat/%1.sql").arg(nome)));
        q->objectName = nome;
    }
    return *q;
}

void TF_ExportacaoPGVAT::bind(db::Query& q)
{
    for (db::Param& p : q.params()) {
        const QString nome = p.name().toLower();
        if (nome == QLatin1String("codigo_empresa"))
            p.setAsInteger(v_CodigoEmpresa);
        else if (nome == QLatin1String("id_apuracao_icms") || nome == QLatin1String("id_apuracao"))
            p.setAsInteger(v_idApuracaoIcms);
        else if (nome == QLatin1String("data_inicial"))
            p.setAsDate(v_DataInicial);
        else if (nome == QLatin1String("data_final"))
            p.setAsDate(v_DataFinal);
        else if (nome == QLatin1String("cod_fin"))
            p.setAsString(QStringLiteral("%1").arg(finalidade() + 1, 2, 10, QLatin1Char('0')));
    }
}

db::Query& TF_ExportacaoPGVAT::abre(const QString& nome)
{
    db::Query& q = query(nome);
    q.close();
    bind(q);
    q.open();
    return q;
}

db::Query& TF_ExportacaoPGVAT::emBlocos(const QString& nome, bool naLeitura)
{
    // A list of the month comes in blocks as it is read: the client never holds it. Read inside
    // the run's transaction (its one picture), each block is computed as it is fetched.
    db::Query& q = query(nome);
    q.fetchRows = kBloco;
    q.holdCursor = !naLeitura;
    return abre(nome);
}

int TF_ExportacaoPGVAT::gravaLinhas(db::Query& q, int campos, double& contador)
{
    int n = 0;
    for (q.first(); !q.eof(); q.next()) {
        GravaLinhaArquivo(q, campos, kSeparador, *m_arquivo, 0);
        ++contador;
        ++v_LinhasBloco;
        ++v_LinhasArquivo;
        ++n;
    }
    return n;
}

void TF_ExportacaoPGVAT::gravaTexto(const QString& linha)
{
    m_arquivo->writeLine(linha);
    ++v_LinhasBloco;
    ++v_LinhasArquivo;
}

void TF_ExportacaoPGVAT::IncluirClausulaIN(int chave, const QString& caracter, double numero)
{
    db::Query& q = query(QStringLiteral("Q_IncluirClausulaIN"));
    q.paramByName(QStringLiteral("chave")).setAsInteger(chave);
    q.paramByName(QStringLiteral("caracter")).setAsString(caracter);
    q.paramByName(QStringLiteral("numero")).setAsFloat(numero);
    q.execSql();
}

void TF_ExportacaoPGVAT::registraContagem(const QString& registro, double contagem)
{
    IncluirClausulaIN(2, registro, contagem);
}

bool TF_ExportacaoPGVAT::validarInscricao()
{
    const QVariant v = ValorConfiguracao(QStringLiteral("validar_inscricao_estadual"));
    bool ok = false;
    return !v.isNull() && v.toDouble(&ok) == 1 && ok;
}

QString TF_ExportacaoPGVAT::escolheInscricao(const QString& tipo, const QString& origem, const QString& uf,
                                             const QString& ie, const QVariant& idEntidade)
{
    return escolheInscricaoParticipante(
        tipo, origem, uf, ie, [this] { return validarInscricao(); }, ValidaInscricaoEstadual,
        [&] {
            InscricaoCadastrada c;
            db::Query& q = query(QStringLiteral("Q_entidade"));
            q.close();
            q.paramByName(QStringLiteral("id_entidade")).setValue(idEntidade);
            q.open();
            if (!q.isEmpty()) {
                c.uf = q.fieldByName(QStringLiteral("uf")).asString();
                c.inscricao = q.fieldByName(QStringLiteral("ie")).asString();
                c.isenta = c.inscricao == QLatin1String(" "); // the query blanks an exempt entity's
            }
            return c;
        },
        [&] {
            if (!idEntidade.isNull())
                IncluirClausulaIN(7, QStringLiteral("I"), idEntidade.toDouble());
        });
}

void TF_ExportacaoPGVAT::participantes()
{
    query(QStringLiteral("Q_DeleteTable0150")).execSql();
    v_inscricao_estadual.clear();
    db::Query& p = emBlocos(QStringLiteral("Q_Inscricao_0150"));
    db::Query& inclui = query(QStringLiteral("Q_Incluir_Inscricao_0150"));
    const auto copia = [&](const QString& param, const QString& column) {
        inclui.paramByName(param).setValue(texto(p, column));
    };
    for (p.first(); !p.eof(); p.next()) {
        v_inscricao_estadual = escolheInscricao(p.fieldByName(QStringLiteral("tipo")).asString(),
                                                p.fieldByName(QStringLiteral("origem")).asString(),
                                                p.fieldByName(QStringLiteral("uf")).asString(),
                                                p.fieldByName(QStringLiteral("ie")).asString(),
                                                p.fieldByName(QStringLiteral("id_entidade")).value());
        inclui.paramByName(QStringLiteral("inscricao_estadual_dest")).setAsString(v_inscricao_estadual);
        copia(QStringLiteral("id_entidade_dest"), QStringLiteral("cod_part"));
        copia(QStringLiteral("tipo_dest"), QStringLiteral("tipo"));
        copia(QStringLiteral("nome_dest"), QStringLiteral("nome"));
        copia(QStringLiteral("codigo_pais_dest"), QStringLiteral("cod_pais"));
        copia(QStringLiteral("cnpj_dest"), QStringLiteral("cnpj"));
        copia(QStringLiteral("cpf_dest"), QStringLiteral("cpf"));
        copia(QStringLiteral("codigo_municipio_dest"), QStringLiteral("cod_mun"));
        copia(QStringLiteral("suframa_dest"), QStringLiteral("suframa"));
        copia(QStringLiteral("logradouro_dest"), QStringLiteral("END"));
        copia(QStringLiteral("numero_dest"), QStringLiteral("num"));
        copia(QStringLiteral("bairro_dest"), QStringLiteral("bairro"));
        copia(QStringLiteral("codigo_cliente"), QStringLiteral("codigo_cliente"));
        copia(QStringLiteral("uf_dest"), QStringLiteral("uf"));
        copia(QStringLiteral("cep"), QStringLiteral("cep_dest"));
        copia(QStringLiteral("fone"), QStringLiteral("fone"));
        // Each participant row commits on its own.
        inclui.execSql();
        if (database().inTransaction())
            database().commit();
    }
    p.close();
}

void TF_ExportacaoPGVAT::geraArquivo()
{
    // Block 0; its line count runs from the 0000 line.
    LimpaClausulaIn(2);
    LimpaClausulaIn(7);
    gravaLinhas(abre(QStringLiteral("Q_Registro0000")), 8, v_Registro0000);
    registraContagem(QStringLiteral("0000"), v_Registro0000);
    gravaLinhas(abre(QStringLiteral("Q_Registro0001")), 2, v_Registro0001);
    registraContagem(QStringLiteral("0001"), v_Registro0001);
    participantes();
    gravaLinhas(emBlocos(QStringLiteral("Q_Registro0150")), 14, v_Registro0150);
    registraContagem(QStringLiteral("0150"), v_Registro0150);
    gravaLinhas(emBlocos(QStringLiteral("Q_Registro0300")), 5, v_Registro0300);
    registraContagem(QStringLiteral("0300"), v_Registro0300);
    gravaTexto(QStringLiteral("0990|%1").arg(v_LinhasBloco + 1));
    registraContagem(QStringLiteral("0990"), 1);

    // Block 5: documents and their items are read as they are written, never held: the items
    // come in their documents' order, each naming its document (the run's one picture makes the
    // two lists agree).
    db::Query& entradas = emBlocos(QStringLiteral("Q_Registro5200"), true);
    db::Query& saidas = emBlocos(QStringLiteral("Q_Registro5400"), true);
    db::Query& r5001 = query(QStringLiteral("Q_Registro5001"));
    r5001.close();
    r5001.paramByName(QStringLiteral("tem_movimento")).setAsInteger(entradas.isEmpty() && saidas.isEmpty() ? 0 : 1);
    r5001.open();
    v_LinhasBloco = 0;
    gravaLinhas(r5001, 2, v_Registro5001);
    registraContagem(QStringLiteral("5001"), v_Registro5001);

    const auto documentos = [&](db::Query& docs, int campos, double& contDoc, const QString& itens, int camposItem,
                                double& contItem) {
        db::Query& q = emBlocos(itens, true);
        const db::Field& documento = docs.fieldByName(QStringLiteral("ID_NOTA_FISCAL"));
        const db::Field& doItem = q.fieldByName(QStringLiteral("ID_NOTA_FISCAL"));
        for (docs.first(); !docs.eof(); docs.next()) {
            GravaLinhaArquivo(docs, campos, kSeparador, *m_arquivo, 0);
            ++contDoc;
            ++v_LinhasBloco;
            ++v_LinhasArquivo;
            for (const QString id = documento.rawText(); !q.eof() && doItem.rawText() == id; q.next()) {
                GravaLinhaArquivo(q, camposItem, kSeparador, *m_arquivo, 0);
                ++contItem;
                ++v_LinhasBloco;
                ++v_LinhasArquivo;
            }
        }
        // An item left over belongs to no document written: never dropped without a word.
        if (!q.eof())
            throw db::Error(QStringLiteral("Itens do documento %1 sem o seu documento no arquivo (%2).")
                                .arg(doItem.rawText(), itens));
        docs.close();
        q.close();
    };
    documentos(entradas, 12, v_Registro5200, QStringLiteral("Q_Registro5220"), 7, v_Registro5220);
    registraContagem(QStringLiteral("5200"), v_Registro5200);
    registraContagem(QStringLiteral("5220"), v_Registro5220);
    documentos(saidas, 11, v_Registro5400, QStringLiteral("Q_Registro5440"), 8, v_Registro5440);
    registraContagem(QStringLiteral("5400"), v_Registro5400);
    registraContagem(QStringLiteral("5440"), v_Registro5440);
    gravaLinhas(emBlocos(QStringLiteral("Q_Registro5800")), 3, v_Registro5800);
    registraContagem(QStringLiteral("5800"), v_Registro5800);
    gravaTexto(QStringLiteral("5990|%1").arg(v_LinhasBloco + 1));
    registraContagem(QStringLiteral("5990"), 1);

    // Block 9 always has lines.
    v_LinhasBloco = 0;
    gravaTexto(QStringLiteral("9001|0"));
    ++v_Registro9001;
    registraContagem(QStringLiteral("9001"), v_Registro9001);
    gravaLinhas(abre(QStringLiteral("Q_Registro9900")), 3, v_Registro9900);
    gravaTexto(QStringLiteral("9900|9900|%1").arg(static_cast<qint64>(v_Registro9900) + 3));
    gravaTexto(QStringLiteral("9900|9990|1"));
    gravaTexto(QStringLiteral("9900|9999|1"));
    gravaTexto(QStringLiteral("9990|%1").arg(v_LinhasBloco + 1));
    gravaTexto(QStringLiteral("9999|%1").arg(v_LinhasArquivo + 1));
}

void TF_ExportacaoPGVAT::ofereceInconsistencias()
{
    db::Query& q = abre(QStringLiteral("Q_Inscricao"));
    efd::incluiTextosAlterados(q);
    if (q.isEmpty())
        return;
    if (dialogs::show(dialogs::Kind::Information,
                      QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?"),
                      dialogs::Yes | dialogs::No, {}, this)
        == dialogs::Yes)
        visualizaInconsistencias(*this, q);
}

void TF_ExportacaoPGVAT::B_ImprimeClick()
{
    TF_Print_Form5::B_ImprimeClick();
    v_Registro0000 = v_Registro0001 = v_Registro0150 = v_Registro0300 = 0;
    v_Registro5001 = v_Registro5200 = v_Registro5220 = v_Registro5400 = v_Registro5440 = v_Registro5800 = 0;
    v_Registro9001 = v_Registro9900 = 0;
    v_LinhasBloco = 0;
    v_LinhasArquivo = 0;

    textfile::TaxFile arquivo;
    m_arquivo = &arquivo;
    try {
        arquivo.open(v_caminhoArquivo);
        {
            // Every read of the file in one picture of the database: a document another session
            // adds or changes meanwhile is in all of the file's records or in none. The
            // participant rows commit at its end.
            const efd::FotografiaDaExecucao fotografia(database());
            geraArquivo();
        }
        arquivo.close();
        efd::guardaTextosAlterados(database(), arquivo);
    } catch (...) {
        // A failed run leaves no file that could be taken for a declaration.
        m_arquivo = nullptr;
        arquivo.discard();
        dialogs::information(QStringLiteral("Erro ao tentar gerar o arquivo!"), this);
        throw;
    }
    m_arquivo = nullptr;
    try {
        ofereceInconsistencias();
    } catch (...) {
        dialogs::information(QStringLiteral("Erro ao tentar gerar o arquivo!"), this);
        throw;
    }
    dialogs::information(QStringLiteral("Processamento Concluído!"), this);
}

} // namespace fiscal
