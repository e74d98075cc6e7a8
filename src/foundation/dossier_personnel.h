#pragma once

#include <QString>

namespace vek {

// The name of this user's own folder in the temporary folder: "vek-" and the login name
// (the user number when the name holds other characters than letters, digits, ".", "_"
// and "-").
QString nom_dossier_personnel();

// This user's own folder in the temporary folder, ending in a separator: made when missing,
// readable and writable by the user alone. The temporary folder is shared by every account
// of the machine, so the folder is used only when it is a real folder (not a link) owned by
// this user; access left open to others is closed first. "" when it cannot be had.
QString dossier_temporaire_personnel();

} // namespace vek
