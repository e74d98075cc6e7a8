#pragma once

#include <QString>

namespace vek {

struct Contexte;
class Bureau;

enum class Ouverture {
    Ouverte,       // the associated program was started on the document
    SansProgramme, // nothing is associated with documents of that kind (or it is missing)
    Echec,         // the program could not be started; message 587 has been shown
};

// Opens a document with the program the desktop associates with it. Silent when nothing is
// associated; message 587 when the program cannot be started. The caller learns which, so
// that nothing is deleted after a printing that did not happen.
Ouverture ouvre_document(const Contexte& ctx, const QString& chemin);
// The same without any message, for a caller that must show it later (after releasing a
// shared file's lock).
Ouverture lance_document(Bureau& bureau, const QString& chemin);
// Message 587: the program associated with a document could not be started.
void signale_echec_ouverture(const Contexte& ctx);

// Opens an address with the program associated with files like fichier_type. Silent on
// every failure.
void ouvre_adresse(Bureau& bureau, const QString& adresse, const QString& fichier_type);

} // namespace vek
