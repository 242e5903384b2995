#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <map>
#include <memory>

namespace db {
class Query;
}
namespace textfile {
class TaxFile;
}

namespace fiscal {

// What the GIA window contributes to a file, as the texts of its controls (the queries use the
// first character of the list items).
struct OpcoesGIA {
    QString tipo = QStringLiteral("1 - Normal");
    // Mato Grosso
    QString motivo = QStringLiteral("1 - Normal");
    QString periodicidade = QStringLiteral("1 - Mensal");
    QString caixaInicio;
    QString caixaFinal;
    QString funcionariosInicio;
    QString funcionariosFinal;
    QString tipoContabilista = QStringLiteral("1 - para Contabilista");
    QString movimentacaoPeriodo = QStringLiteral("S");
    QString movimentacaoExercicio = QStringLiteral("S");
    // Mato Grosso do Sul, rectifying declaration
    QString tipoSubstituta = QStringLiteral("1 - Normal");
    QString tipoSubstituida = QStringLiteral("1 - Normal");
    QString formaEntrega = QStringLiteral("1 - Mensal");
    QString justificativa = QStringLiteral("1 - Reativação de Atividade de Contribuínte");
    QString anoSubstituida;
    QString mesISubstituida;
    QString mesFSubstituida;
    QString anoMudanca;
    QString mesMudanca;
};

// Writes the GIA file of one company and period in the form of the company's state: the XML
// document for "MT", the MS record file for "MS", the Nova GIA record file for any other.
// The queries are read from the first of `pastasSql` that has them (a variant's folder, then
// the base one). A failure removes the partial file and passes on.
class GeradorGIA {
public:
    enum class Forma { NovaGIA, MS, MT };

    GeradorGIA(QStringList pastasSql, int codigoEmpresa, const QDate& dataInicial, const QDate& dataFinal);
    ~GeradorGIA();

    static Forma formaDoEstado(const QString& uf);

    // The variant's period id; without it the queries take none.
    void setIdApuracao(int id) { m_idApuracao = id; }
    // The variant's reimbursement query takes the line's sub-item instead of the item id.
    void setRessarcimentoPorSubitem(bool porSubitem) { m_ressarcimentoPorSubitem = porSubitem; }

    // Creates (or replaces) the file and writes it. Errors of the record files come back as
    // "Erro na geração do arquivo!!!" followed by two CR and the cause; a file that cannot be
    // created and errors of the XML document come back as they are.
    void gera(Forma forma, const QString& caminho, const OpcoesGIA& opcoes);

    db::Query& consulta(const QString& nome);

private:
    void abre(db::Query& q, const QVariantMap& extra = {});
    void gravaNovaGIA(textfile::TaxFile& f);
    void gravaMS(textfile::TaxFile& f);
    void gravaMT(textfile::TaxFile& f);
    void verificaGeralMT();

    QStringList m_pastas;
    int m_empresa;
    QDate m_inicio;
    QDate m_fim;
    int m_idApuracao = 0;
    bool m_ressarcimentoPorSubitem = false;
    OpcoesGIA m_opcoes;
    std::map<QString, std::unique_ptr<db::Query>> m_consultas;
};

// The refusal of an MT document without its GERAL block.
inline const QString kSemGeralMT = QStringLiteral(
    "Configuração do exercício da empresa (ou cidade do seu CEP) não encontrada: o arquivo da GIA não foi gerado!");

// A line of a GIA file: prefix, the query's current row up to the field "#FIM#" (every field
// when it has none), suffix, CR LF.
void gravaLinhaGIA(textfile::TaxFile& f, db::Query& q, const QString& prefixo = {}, const QString& sufixo = {});

// An amount editor's text ("1.234,50") as the XML amount ("1234.50"); "0.00" when empty.
QString valorXmlDoTexto(const QString& texto);

} // namespace fiscal
