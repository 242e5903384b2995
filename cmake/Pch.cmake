# Precompiled headers: the Qt, standard and test headers nearly every file includes, parsed once
# per build instead of once per file. FISCAL_PCH=OFF builds without them.
option(FISCAL_PCH "Precompile the common Qt and standard headers" ON)

set(fiscal_pch_headers
  <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QHash> <QMap> <QFile> <QDir>
  <QApplication> <QWidget> <QDialog> <QAction> <QLabel> <QLineEdit> <QPushButton> <QToolButton>
  <QCheckBox> <QComboBox> <QRadioButton> <QGroupBox> <QTabWidget> <QTableView> <QToolBar>
  <QHBoxLayout> <QVBoxLayout> <QGridLayout> <QKeyEvent> <QPointer>
  <algorithm> <functional> <map> <memory> <vector>)

# The module's library and the test support library each precompile the list once; every test
# binary reuses the test support's (same flags), so a test file starts from it.
function(fiscal_pch target)
  if(FISCAL_PCH)
    target_precompile_headers(${target} PRIVATE ${fiscal_pch_headers} ${ARGN})
  endif()
endfunction()

function(fiscal_pch_reuse target from)
  if(FISCAL_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
    fiscal_pch_test_flags(${target})
  endif()
endfunction()

# Qt's test library defines the target's own folders (for QFINDTESTDATA, which no test uses);
# a header precompiled under other values would be refused, so test targets go without them.
function(fiscal_pch_test_flags target)
  target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
endfunction()
