#include "foundation/generateur_hasard.h"

#include <QDateTime>

#include <bit>

namespace vek {

std::uint64_t GenerateurHasard::suivant()
{
    m_etat += 0x9E3779B97F4A7C15u;
    std::uint64_t z = m_etat;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

void GenerateurHasard::amorce(double temps)
{
    // Mixed into the state, never replacing it: two columns ordered within the same clock
    // tick must still get different orders.
    m_etat ^= std::bit_cast<std::uint64_t>(temps);
    suivant();
}

double GenerateurHasard::tire()
{
    return double(suivant() >> 11) * 0x1.0p-53;
}

QDate HorlogeSysteme::aujourdhui() const
{
    return QDate::currentDate();
}

double HorlogeSysteme::secondes_minuit() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

} // namespace vek
