#pragma once

#include <QDialog>
#include <QString>

#include <initializer_list>

class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace db {
class Query;
}
namespace lang {
class Translator;
}
namespace report {
class Report;
}

namespace fiscal {

// Base of every window that produces a report or a declaration file: the view and print
// actions run one at a time, and the export services.
class TF_Print_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);
    ~TF_Print_Form5() override;

    QToolBar* toolbar;
    QToolButton* B_Visualiza;
    QToolButton* B_Imprime;
    QToolButton* B_Exportar;
    QToolButton* B_Envia;
    QToolButton* B_Sair;
    lang::Translator* siLang_F_Print_Form5;

    bool BotaoClicado = false;
    db::Query* MainTable = nullptr;
    report::Report* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;

    // Takes toolbar buttons a window does not offer off the toolbar (hiding the button alone
    // leaves it on screen: the toolbar shows what its actions show).
    void escondeBotoes(std::initializer_list<QToolButton*> botoes);

    // Where subclasses put their controls.
    QWidget* clientArea() const { return m_client; }
    QVBoxLayout* clientLayout() const { return m_clientLayout; }

    // The actions of the two guarded buttons; the base ones do nothing.
    virtual void B_VisualizaClick() {}
    virtual void B_ImprimeClick() {}
    virtual void FormShow() {}
    void B_SairClick() { close(); }
    void ToolButton6Click() { close(); }
    void B_ConfiguraClick();

    // The guards the two buttons are wired to (also callable by code, as a click would be).
    void ExecutaEventoVisualizaFilho();
    void ExecutaEventoImprimeFilho();

    void Preview(report::Report& relatorio);
    void exportar_excel(db::Query& registro, const QString& caminho, int numeroTotalColunas);
    void exportar_excel2(db::Query& registro, const QString& caminho);
    void exportar_pdf(report::Report& relatorio, const QString& caminho);
    void exportar_relatorio(db::Query& registro, report::Report* relatorio, int numeroTotalColunas);
    // Opens a spreadsheet file with the desktop's application for it.
    void AbrirPlanilha(const QString& arquivo);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void guard(void (TF_Print_Form5::*action)());
    QWidget* m_client;
    QVBoxLayout* m_clientLayout;
    bool m_shownOnce = false;
};

// Moves the focus on Enter the way the base windows do: next control, or next column of a plain
// grid (wrapping), a line break in a memo. True when the key was taken.
bool enterMovesFocus(QWidget* window, QKeyEvent* e, bool skipTableViews = false);

// The overwrite question of the export services; true to go on.
bool confirmaSobrescrever(const QString& caminho);

} // namespace fiscal
