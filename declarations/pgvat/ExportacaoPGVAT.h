#pragma once

#include "forms/PrintForm5.h"

#include <QDate>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QGroupBox;
class QRadioButton;

namespace db {
class Query;
}
namespace textfile {
class TaxFile;
}

namespace fiscal {

// The PGVAT file of one apportionment period: "|"-separated lines in block 0 (header, participants,
// items), block 5 (entry and exit documents with their items, the credit adjustments) and
// block 9 (line counts). The period detail window creates it for layout "01", shows it modally
// and releases it; "&Gerar Arquivo" writes the file.
class TF_ExportacaoPGVAT : public TF_Print_Form5 {
    Q_OBJECT
public:
    TF_ExportacaoPGVAT(QWidget* owner, int codigoEmpresa, int idApuracao, const QDate& dataInicial,
                       const QDate& dataFinal, const QString& caminhoArquivo);
    ~TF_ExportacaoPGVAT() override;

    // The run. A failure removes the partial file, shows "Erro ao tentar gerar o arquivo!" and
    // passes on.
    void B_ImprimeClick() override;

    void IncluirClausulaIN(int chave, const QString& caracter, double numero);

    // "Finalidade do Arquivo": 0 original, 1 substitute.
    int finalidade() const;
    void setFinalidade(int indice);

    int v_CodigoEmpresa;
    int v_idApuracaoIcms;
    QDate v_DataInicial;
    QDate v_DataFinal;
    QString v_caminhoArquivo;

    double v_Registro0000 = 0;
    double v_Registro0001 = 0;
    double v_Registro0150 = 0;
    double v_Registro0300 = 0;
    double v_Registro5001 = 0;
    double v_Registro5200 = 0;
    double v_Registro5220 = 0;
    double v_Registro5400 = 0;
    double v_Registro5440 = 0;
    double v_Registro5800 = 0;
    double v_Registro9001 = 0;
    double v_Registro9900 = 0;
    int v_LinhasBloco = 0;
    int v_LinhasArquivo = 0;
    QString v_inscricao_estadual;

    QGroupBox* cxRadioGroup1;
    QRadioButton* rbOriginal;
    QRadioButton* rbSubstituto;

    // Shows the inconsistency report (the module's preview window); tests put another here.
    static std::function<void(TF_ExportacaoPGVAT&, db::Query& inscricao)> visualizaInconsistencias;

private:
    db::Query& query(const QString& nome);
    db::Query& abre(const QString& nome);
    // abre, its rows fetched in blocks; naLeitura inside an efd::Leitura (no commit while read)
    db::Query& emBlocos(const QString& nome, bool naLeitura = false);
    void bind(db::Query& q);
    // Writes every row of the open query with the given field count; returns the lines written.
    int gravaLinhas(db::Query& q, int campos, double& contador);
    void gravaTexto(const QString& linha);
    void registraContagem(const QString& registro, double contagem);
    void participantes();
    QString escolheInscricao(const QString& tipo, const QString& origem, const QString& uf, const QString& ie,
                             const QVariant& idEntidade);
    bool validarInscricao();
    void geraArquivo();
    void ofereceInconsistencias();

    std::map<QString, std::unique_ptr<db::Query>> m_queries;
    textfile::TaxFile* m_arquivo = nullptr;
};

extern TF_ExportacaoPGVAT* F_ExportacaoPGVAT;

} // namespace fiscal
