#pragma once

#include "efd/engine/JanelaInventario.h"
#include "efd/layouts010/Run010.h"

namespace fiscal {

// The EFD ICMS/IPI generator window of layouts 010 to 013, with the preparation and editing of
// the block H inventory (tresk_fis.inventario_efd). The four layout windows below differ only
// in caption and layout number; the layout's rules live in the run and its SQL folders.
class TF_ExportacaoEFD010 : public TF_JanelaInventarioEFD {
    Q_OBJECT
public:
    TF_ExportacaoEFD010(int leiaute, QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                        const QDate& dataInicial, const QDate& dataFinal, const QString& caminhoArquivo,
                        const QVariant& contaContabil);
    ~TF_ExportacaoEFD010() override;

    void B_ImprimeClick() override;
    void Edit_Data_FinalExit();
    // The options the run reads, as the controls stand.
    efd::Opcoes010 opcoes() const;
    void EDTContaContabilExit() { DBEdtContaExit(); }
    void gera_inventario(const QString& empresa) override;

protected:
    void ofereceInconsistencias() override;
    std::optional<bool> blocoKEmVigor() override;
    void saidaDaDataBase() override;
};

// "Escrituração Fiscal Digital - V. 2.0.18": layout 010.
class TF_ExportacaoEFD218 : public TF_ExportacaoEFD010 {
    Q_OBJECT
public:
    TF_ExportacaoEFD218(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD218() override;
};

// "Escrituração Fiscal Digital - V. 2.0.19": layout 011.
class TF_ExportacaoEFD219 : public TF_ExportacaoEFD010 {
    Q_OBJECT
public:
    TF_ExportacaoEFD219(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD219() override;
};

// "Escrituração Fiscal Digital - V. 2.0.21": layout 012.
class TF_ExportacaoEFD221 : public TF_ExportacaoEFD010 {
    Q_OBJECT
public:
    TF_ExportacaoEFD221(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD221() override;
};

// "Escrituração Fiscal Digital - V. 3.0.1": layout 013.
class TF_ExportacaoEFD301 : public TF_ExportacaoEFD010 {
    Q_OBJECT
public:
    TF_ExportacaoEFD301(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD301() override;
};

// "Escrituração Fiscal Digital - V. 3.0.8": layout 016, written as its differences from 013
// over every company of the same CNPJ.
class TF_ExportacaoEFD308 : public TF_ExportacaoEFD010 {
    Q_OBJECT
public:
    TF_ExportacaoEFD308(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD308() override;
};

extern TF_ExportacaoEFD218* F_ExportacaoEFD218;
extern TF_ExportacaoEFD219* F_ExportacaoEFD219;
extern TF_ExportacaoEFD221* F_ExportacaoEFD221;
extern TF_ExportacaoEFD301* F_ExportacaoEFD301;
extern TF_ExportacaoEFD308* F_ExportacaoEFD308;

} // namespace fiscal
