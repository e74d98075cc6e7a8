#include "results/bilanjr.h"

#include "foundation/contexte.h"

using namespace Qt::StringLiterals;

namespace vek {

// Placeholder until the print-log dialog lands.
BilanJr::BilanJr(Contexte& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(u"bilanjr"_s);
}

} // namespace vek
