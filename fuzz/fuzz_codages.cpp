// Windows-1252 and the OEM code page 850: every byte decodes, and what decodes encodes back
// to the same bytes.
#include "commun.h"
#include "foundation/cp1252.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const QByteArrayView octets = vek::fuzz::octets(donnees, taille);
    const QString texte = vek::cp1252::decode(octets);
    const auto retour = vek::cp1252::encode(texte);
    if (!retour || *retour != octets)
        std::abort();
    (void)vek::cp1252::decode_lignes_auto(octets);
    (void)vek::cp1252::encode(vek::cp1252::depuis_oem(octets));
    (void)vek::cp1252::encode(QString::fromUtf8(octets));
    return 0;
}
