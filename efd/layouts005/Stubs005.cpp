// Placeholders of the blocks and passes not built yet: each block is framed (x001 without
// data, x990), each pass does nothing. A block's real function replaces its lines here.
#include "efd/layouts005/Run005.h"

namespace efd {

namespace {

[[maybe_unused]] void blocoSemDados(Run005& run, const QString& bloco)
{
    EfdFile& file = run.file();
    file.startBlock();
    file.writeAssembled(bloco + QStringLiteral("001"), {bloco + QStringLiteral("001"), QStringLiteral("1")});
    file.storeCount(bloco + QStringLiteral("001"));
    file.closeBlock(bloco + QStringLiteral("990"));
}

} // namespace


} // namespace efd
