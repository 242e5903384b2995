#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;

namespace report {
class Report;
class Viewer;
}

namespace fiscal {

class TNumEdit;

// The report preview: the pages of one report with page navigation, zoom and printing.
class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    // Attaches the report (laying out its pages) and shows the window modally.
    void Execute(report::Report& report);
    // Creates the window into F_Preview (owned by the module's application object), runs
    // Execute and releases it again on every path.
    static void Visualizar(report::Report& report, QWidget* parent = nullptr);

    report::Viewer* ppViewer1;
    QLabel* L_Status;
    QToolButton* B_Sair;
    QToolButton* B_Imprime;
    QToolButton* SpeedButton3; // first page
    QToolButton* SpeedButton4; // prior page
    QToolButton* SpeedButton5; // next page
    QToolButton* SpeedButton6; // last page
    TNumEdit* NumEdit1;
    QComboBox* AdrockComboBox1;
    QMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* Irparapgina1;
    QAction* Zoom1;
    QAction* Sair1;
    bool Executed = false; // the pages were generated for the page-number edit

    void FormShow();
    void B_SairClick();
    void B_ImprimeClick();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void AdrockComboBox1Change();
    void ppViewer1PageChange();
    void ppViewer1StatusChange();
    void NumEdit1Enter();
    void NumEdit1Exit();
    // Keys of the page-number edit; true when handled.
    bool NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void Irparapgina1Click();
    void Zoom1Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

extern TF_Preview* F_Preview;

} // namespace fiscal
