#pragma once

#include "foundation/fichiers.h"
#include "impression/mise_en_page.h"

#include <QByteArray>
#include <QMarginsF>
#include <QPageSize>

#include <functional>

class QPagedPaintDevice;
class QPainter;

// Printed documents painted on a printer or a PDF.
namespace vek {

// Paints a laid-out page; the painter's unit is the twip and its origin the top left of the
// printable zone.
void peint_page(QPainter& peintre, const PageImprimee& page);

// Lays the document out on the device's printable zone and paints the pages that garde
// keeps (numbered from 1; all without it). False when the device took a page or the end
// of the job badly: nothing may count as printed then.
bool imprime_sur(const DocumentImprime& document, QPagedPaintDevice& support,
                 const std::function<bool(int)>& garde = {});

// Letter where the system's measures are in inches, A4 elsewhere.
QPageSize format_usuel();
// The margins vek prints within, in millimetres, unless the printer needs more.
QMarginsF marges_usuelles();

// The document as the bytes of a PDF file, at that page size and vek's margins.
QByteArray pdf(const DocumentImprime& document, const QPageSize& format = format_usuel());
// The same written to a file, replacing it whole.
ErreurFichier ecrit_pdf(const DocumentImprime& document, const QString& chemin,
                        const QPageSize& format = format_usuel());

} // namespace vek
