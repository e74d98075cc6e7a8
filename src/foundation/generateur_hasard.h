#pragma once

#include "foundation/seams.h"

#include <cstdint>

namespace vek {

// splitmix64: small, fast and good enough to shuffle twelve items.
class GenerateurHasard final : public Hasard {
public:
    explicit GenerateurHasard(std::uint64_t etat = 0x5EED5EEDu)
        : m_etat(etat)
    {
    }
    void amorce(double temps) override;
    double tire() override;

private:
    std::uint64_t suivant();
    std::uint64_t m_etat;
};

class HorlogeSysteme final : public Horloge {
public:
    QDate aujourdhui() const override;
    double secondes_minuit() const override;
};

} // namespace vek
