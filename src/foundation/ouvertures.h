#pragma once

#include <QString>

namespace vek {

struct Contexte;
class Bureau;

// Opens a document with the program the desktop associates with it. Silent when nothing is
// associated; message 587 when the program cannot be started.
void ouvre_document(const Contexte& ctx, const QString& chemin);

// Opens an address with the program associated with files like fichier_type. Silent on
// every failure.
void ouvre_adresse(Bureau& bureau, const QString& adresse, const QString& fichier_type);

} // namespace vek
