#pragma once

#include "efd/engine/JanelaInventario.h"
#include "efd/layouts005/Run005.h"

namespace fiscal {

// The EFD ICMS/IPI generator window of layouts 005 to 009, with the preparation and editing of
// the block H inventory (tresk_fis.inventario_efd). One design; what the layouts differ in
// (which options exist, the sizes, the edit box's name, the block K check of 009) is decided
// here by the layout number, the record rules by the run and its SQL folders.
class TF_ExportacaoEFD005 : public TF_JanelaInventarioEFD {
    Q_OBJECT
public:
    TF_ExportacaoEFD005(int leiaute, QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                        const QDate& dataInicial, const QDate& dataFinal, const QString& caminhoArquivo,
                        const QVariant& contaContabil);
    ~TF_ExportacaoEFD005() override;

    void B_ImprimeClick() override;
    // The options the run reads, as the controls stand.
    efd::Opcoes005 opcoes() const;

    void CheckBox2Click() override;
    void CheckBox1Click() { caixaEdicaoClick(); } // 005 to 008
    void AbrirConsultaInventario(const QString& ultimoProcessamento) override;
    void gera_inventario(const QString& empresa) override;

protected:
    void ofereceInconsistencias() override;
};

// "Escrituração Fiscal Digital - V. 2.0.4B": layout 005.
class TF_ExportacaoEFD204B : public TF_ExportacaoEFD005 {
    Q_OBJECT
public:
    TF_ExportacaoEFD204B(QWidget* owner, int codigoEmpresa, int idApuracao, const QDate& dataInicial,
                         const QDate& dataFinal, const QString& caminhoArquivo);
    ~TF_ExportacaoEFD204B() override;
};

// "Escrituração Fiscal Digital - V. 2.0.9B": layout 006.
class TF_ExportacaoEFD209B : public TF_ExportacaoEFD005 {
    Q_OBJECT
public:
    TF_ExportacaoEFD209B(QWidget* owner, int codigoEmpresa, int idApuracao, const QDate& dataInicial,
                         const QDate& dataFinal, const QString& caminhoArquivo);
    ~TF_ExportacaoEFD209B() override;
};

// "Escrituração Fiscal Digital - V. 2.0.11": layout 007.
class TF_ExportacaoEFD211 : public TF_ExportacaoEFD005 {
    Q_OBJECT
public:
    TF_ExportacaoEFD211(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo);
    ~TF_ExportacaoEFD211() override;
};

// "Escrituração Fiscal Digital - V. 2.0.13": layout 008.
class TF_ExportacaoEFD213 : public TF_ExportacaoEFD005 {
    Q_OBJECT
public:
    TF_ExportacaoEFD213(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD213() override;
};

// "Escrituração Fiscal Digital - V. 2.0.14": layout 009.
class TF_ExportacaoEFD214 : public TF_ExportacaoEFD005 {
    Q_OBJECT
public:
    TF_ExportacaoEFD214(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD214() override;
};

extern TF_ExportacaoEFD204B* F_ExportacaoEFD204B;
extern TF_ExportacaoEFD209B* F_ExportacaoEFD209B;
extern TF_ExportacaoEFD211* F_ExportacaoEFD211;
extern TF_ExportacaoEFD213* F_ExportacaoEFD213;
extern TF_ExportacaoEFD214* F_ExportacaoEFD214;

} // namespace fiscal
