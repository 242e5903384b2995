#pragma once

#include <QString>
#include <vector>

namespace fiscal {

// Vocabulary of the JSON boleto interface: data set columns and the interface's field names.
enum class TJSONTipoCampo { tpString = 0, tpNumeric = 1, tpInteger = 2, tpBoolean = 3, tpDate = 4, tpDateTime = 5, tpMoney = 6 };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(QString nomeColunaDataSet, TJSONTipoCampo tipo, QString nomeColunaAPI)
        : m_coluna(std::move(nomeColunaDataSet)), m_api(std::move(nomeColunaAPI)), m_tipo(tipo) {}
    const QString& NomeColunaDataSet() const { return m_coluna; }
    const QString& NomeColunaAPI() const { return m_api; }
    TJSONTipoCampo TipoDoCampoJSON() const { return m_tipo; }
    void SetNomeColunaDataSet(const QString& v) { m_coluna = v; }
    void SetNomeColunaAPI(const QString& v) { m_api = v; }
    void SetTipoDoCampoJSON(TJSONTipoCampo v) { m_tipo = v; }

private:
    QString m_coluna, m_api;
    TJSONTipoCampo m_tipo;
};

// One item of a list: its key text and the entry it carries.
struct ItemJSON {
    QString chave;
    TDeDadosParaJSON dados;
};
using ListaJSON = std::vector<ItemJSON>;

// Built when the module is loaded, freed when it is unloaded.
const ListaJSON& ListaCamposTitulo();
const ListaJSON& ListaCamposImpressao();
const ListaJSON& ListaCamposCedente();
const ListaJSON& ListaCamposConta();
const ListaJSON& ListaCamposConvenio();

} // namespace fiscal
