#pragma once

#include <QString>

namespace vek {

struct Contexte;

// The digest under which the deployment keeps its master password.
QString empreinte_mot_de_passe(const QString& mot_de_passe);

// Whether an answer opens a teacher action: the class password or the master password,
// compared after upper-casing.
bool mot_de_passe_accepte(const QString& reponse, const QString& mot_de_passe,
                          const QString& empreinte_maitre);

// Guards a teacher action: a Yes/No question in a class without password, otherwise the
// password asked in the input box.
bool autorise(const Contexte& ctx, const QString& message);

} // namespace vek
