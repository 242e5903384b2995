#pragma once

class QDateEdit;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace fiscal::primeira {

// The company list, the period and the output file at the top of the first-generation windows.
struct CamposDoArquivo {
    QPlainTextEdit* memoEmpresa;
    QToolButton* bEmpresa;
    QDateEdit* dataInicial;
    QDateEdit* dataFinal;
    QLineEdit* caminho;
    QToolButton* salvarEm;
};

// The names of the labels of those rows, which each window numbers its own way.
struct RotulosDoArquivo {
    const char* periodo;
    const char* ate;
    const char* salvarEm;
};

// Builds the three rows into the first three rows of `g`, on the client area `c`.
CamposDoArquivo montaCamposDoArquivo(QWidget* c, QGridLayout* g, const RotulosDoArquivo& rotulos);

} // namespace fiscal::primeira
