#include "exercise/exercice.h"

#include "foundation/contexte.h"

using namespace Qt::StringLiterals;

namespace vek {

// Placeholder until the board lands: it opens and closes empty.
Exercice::Exercice(Contexte& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(u"exercice"_s);
}

} // namespace vek
