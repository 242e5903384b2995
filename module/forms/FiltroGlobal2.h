#pragma once

#include "dialogs/Dialogs.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace db {
class Connection;
class Query;
}

namespace fiscal {

// The criteria rows of the filter (kept in memory: cached updates that are never applied).
extern const QString SqlCriterios;
// The operators a criterion offers, in the order of the list.
extern const QStringList OperadoresFiltro;

// The free filter of the list windows: the user writes criteria rows (connector, field,
// operator, values) and Filtro rewrites the main query's WHERE section with them. Typed values
// are bound as parameters (FILTRO_1, FILTRO_2, ...), never written into the SQL; a field goes
// into the SQL only when it is one of the query's own fields.
class TF_FiltroGlobal2 : public QDialog {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);
    ~TF_FiltroGlobal2() override;

    db::Query* Q_Criterio;
    db::Query* QryTeste = nullptr; // made on the main query's connection by Filtro
    bool OK = false;
    QString CampoDefault;
    QVariantList ParametersValues;
    QStringList Campos; // the fields offered (DBComboBox1's list)

    QGroupBox* GroupBox1;
    QToolButton* DBNavigator1_Insert;
    QToolButton* DBNavigator1_Delete;
    QPushButton* B_OK;
    QPushButton* B_Cancela;

    // The controls of one criteria row (row i shows record i + 1 of Q_Criterio).
    struct Linha {
        QWidget* painel;
        QComboBox* DBComboBox3; // connector
        QComboBox* DBComboBox1; // field
        QComboBox* DBComboBox2; // operator
        QLineEdit* DBEdit1;
        QLineEdit* DBEdit2;
    };
    const std::vector<Linha>& linhas() const { return m_linhas; }

    // Edits the criteria rows modally and, when confirmed, rewrites and reopens MTable.
    void Filtro(db::Query* MTable);

    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual void Q_CriterioNewRecord();
    // The operator of row i changed: clears the values it does not use.
    virtual void DBComboBox2Change(int row);
    void DBNavigator1_InsertClick();
    void DBNavigator1_DeleteClick();

    // The message boxes of the filter, with the captions of the list window that owns it.
    dialogs::Button Mensagem(dialogs::Kind kind, const QString& text);

private:
    struct Condicoes {
        QStringList linhas;
        std::vector<std::pair<QString, QVariant>> valores;
    };
    enum class Resultado { Ok, CriterioInvalido, DataInvalida };
    Resultado montaCondicoes(db::Query* MTable, const QStringList& reservados, Condicoes& out);
    bool testa(db::Connection& conn);
    void recriaLinhas();
    void carregaLinhas();
    void ajustaSomenteLeitura(int row);
    void grava(int row, const QString& field, const QString& value);
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<db::Query> m_criterio;
    std::unique_ptr<db::Query> m_teste;
    int m_listener = 0;
    QWidget* m_rows;
    QVBoxLayout* m_rowsLayout;
    std::vector<Linha> m_linhas;
    int m_atual = 0;
    bool m_carregando = false;
    bool m_gravando = false;
    bool m_confirmado = false;
    int m_rowCount = -1;
};

} // namespace fiscal
