#include "results/bilan.h"

#include "foundation/contexte.h"

using namespace Qt::StringLiterals;

namespace vek {

// Placeholder until the results screen lands.
Bilan::Bilan(Contexte& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(u"bilan"_s);
}

} // namespace vek
