#pragma once

#include <QString>

namespace vek {

struct Contexte;

enum class Voie {
    Vek,          // vek's own print dialog: a printer or a PDF file
    ProgrammeRtf, // the RTF document opened by the desktop's program, as the family does
    Aucune,       // the teacher cancelled
};

// How a document the family writes in RTF gets printed. When the desktop has a program for
// RTF documents the teacher chooses it or vek's print dialog; without one, vek's print
// dialog is the way. document is the RTF file, or any name ending in ".rtf".
Voie choisit_voie(const Contexte& ctx, const QString& document, const QString& titre);

} // namespace vek
