#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QLineEdit;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace db {
class Query;
}
namespace report {
class Report;
}

namespace fiscal {

class TF_Print_Form5;

// Simple base with a toolbar and an exit button.
class TF_Single_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    QToolBar* toolbar;
    QToolButton* B_Sair;
    QAction* Sair1;
    QWidget* clientArea() const { return m_client; }
    QVBoxLayout* clientLayout() const { return m_clientLayout; }
    void B_SairClick() { close(); }
    void Sair1Click();
    virtual void FormShow() {}

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    QToolButton* addToolButton(const char* name, const QString& caption, const QString& hint);

private:
    QWidget* m_client;
    QVBoxLayout* m_clientLayout;
};

// Consultation base: find, details, print and chart buttons.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);
    QToolButton* B_Localiza;
    QToolButton* b_detalhe;
    QToolButton* b_imprime;
    QToolButton* b_grafico;
    virtual void B_LocalizaClick();
};

// The small export window: a path and a format, "Excel" or "PDF".
class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget* parent = nullptr);
    ~TF_RelatorioExportar() override;
    QComboBox* cxComboFormaExportar;
    QLineEdit* caminho;
    QToolButton* b_arquivo;
    db::Query* Q_Registro = nullptr;
    report::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;
    void FormShow() override;
    void b_arquivoClick();
    void B_LocalizaClick() override;
    TF_Print_Form5* exportador() const { return m_print; }

private:
    TF_Print_Form5* m_print;
};

// Adds ".pdf" unless the path already ends with it (the original doubled it).
QString caminhoPdf(const QString& caminho);

} // namespace fiscal
