#pragma once

#include "forms/SingleForm5.h"

#include <functional>
#include <memory>

class QPrinter;
class QToolButton;

namespace db {
class Query;
}
namespace grid {
class DbGrid;
}
namespace report {
class Report;
class Label;
}

namespace fiscal {

// The accounting inconsistencies recorded after a failed online accounting ("CTB_ONLINE"
// errors): a grid over tresk_fis.inconsistencia_contabilizacao and its printed list.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QToolButton* B_Imprime;
    grid::DbGrid* cxGrid1;
    std::unique_ptr<db::Query> Q_Inconsistencia;
    std::unique_ptr<report::Report> Relatorio;
    report::Label* pplbEmpresa;
    report::Label* pplbPeriodo;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate();
    void FormShow() override;
    void B_ImprimeClick();
    void RelatorioBeforePrint();

    // Where B_ImprimeClick prints: sets the printer up and returns false to print nothing.
    // By default the printer dialog; tests print to a file.
    using EscolheImpressora = std::function<bool(QPrinter& printer, QWidget* parent)>;
    static EscolheImpressora escolheImpressora;

private:
    void montaRelatorio();
};

} // namespace fiscal
