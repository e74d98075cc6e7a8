/*
 * Paints laid-out pages on a paged device. imprime_sur takes the device's printable rectangle in
 * points and turns it into twips for met_en_page. It then scales the painter from twips to device
 * pixels and hands each kept page to peint_page. pdf runs the same steps on a PDF writer that
 * writes into memory, and ecrit_pdf stores those bytes in a file.
 */
#include "impression/rendu.h"

#include <QBuffer>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

constexpr double twips_par_pouce = 1440;

} // namespace

void peint_page(QPainter& peintre, const PageImprimee& page)
{
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setRenderHint(QPainter::TextAntialiasing);
    peintre.setBrush(Qt::NoBrush);
    // Rules first, then the filled dots, then the text, so text lies over any rule it touches.
    for (const TraitPlace& t : page.traits) {
        peintre.setPen(QPen(Qt::black, t.epaisseur, Qt::SolidLine, Qt::RoundCap));
        peintre.drawLine(t.ligne);
    }
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(Qt::black);
    for (const PointPlace& p : page.points)
        peintre.drawEllipse(p.centre, p.rayon, p.rayon);
    peintre.setBrush(Qt::NoBrush);
    peintre.setPen(Qt::black);
    for (const TextePlace& t : page.textes) {
        peintre.setFont(police_imprimee(t.style));
        peintre.drawText(t.base, t.texte);
    }
}

bool imprime_sur(const DocumentImprime& document, QPagedPaintDevice& support,
                 const std::function<bool(int)>& garde)
{
    const QRectF zone = support.pageLayout().paintRect(QPageLayout::Point);
    // Points times 20 gives twips.
    const MiseEnPage mise = met_en_page(document, zone.size() * 20);
    QPainter peintre;
    if (!peintre.begin(&support))
        return false;
    // Device pixels per twip: at 1200 dpi, 1200 / 1440 ≈ 0.83.
    const double x = support.logicalDpiX() / twips_par_pouce;
    const double y = support.logicalDpiY() / twips_par_pouce;
    bool premiere = true;
    for (qsizetype i = 0; i < mise.pages.size(); ++i) {
        // Pages that garde skips get no sheet; newPage is called only before the second painted
        // page onward, so no blank sheet comes first.
        if (garde && !garde(int(i + 1)))
            continue;
        if (!premiere && !support.newPage()) {
            peintre.end();
            return false;
        }
        premiere = false;
        peintre.save();
        peintre.scale(x, y);
        peint_page(peintre, mise.pages[i]);
        peintre.restore();
    }
    return peintre.end();
}

QPageSize format_usuel()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

QMarginsF marges_usuelles()
{
    return {15, 15, 15, 15};
}

QByteArray pdf(const DocumentImprime& document, const QPageSize& format)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter ecrivain(&tampon);
        ecrivain.setResolution(1200);
        ecrivain.setCreator(u"vek"_s);
        ecrivain.setTitle(document.titre);
        ecrivain.setPageLayout(
            QPageLayout(format, document.paysage ? QPageLayout::Landscape : QPageLayout::Portrait,
                        marges_usuelles(), QPageLayout::Millimeter));
        if (!imprime_sur(document, ecrivain))
            return {};
    }
    return octets;
}

ErreurFichier ecrit_pdf(const DocumentImprime& document, const QString& chemin,
                        const QPageSize& format)
{
    const QByteArray octets = pdf(document, format);
    // Empty bytes mean the painting failed.
    if (octets.isEmpty())
        return ErreurFichier::Ecriture;
    return ecrit_octets(chemin, octets);
}

} // namespace vek
