/*
 * Builds a fixed-size modal box laid out in twips: a question, one text field, Cancel and OK, and
 * a padlock drawn in code. The constructor places it on the screen once. Each call to demande then
 * resets the question, the field, its length limit and its echo mode, and runs the dialog. So one
 * box can ask several questions in turn.
 */
#include "ui/boite_saisie.h"

#include "foundation/seams.h"
#include "foundation/table_libelles.h"
#include "ui/controles.h"
#include "ui/couleurs.h"
#include "ui/echelle.h"
#include "ui/placement.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

// A padlock, drawn rather than shipped.
QPixmap cadenas(int cote)
{
    QPixmap image(cote, cote);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scales a 32-unit drawing grid to the requested side. For example, px(480) = 480 / 15 = 32
    // pixels gives u = 1.
    const double u = cote / 32.0;
    p.setPen(QPen(QColor(60, 60, 60), 3 * u));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are sixteenths of a degree, so 0 to 180 * 16 draws the upper half ring of the
    // shackle.
    p.drawArc(QRectF(9 * u, 3 * u, 14 * u, 18 * u), 0, 180 * 16);
    p.drawLine(QPointF(9 * u, 12 * u), QPointF(9 * u, 15 * u));
    p.drawLine(QPointF(23 * u, 12 * u), QPointF(23 * u, 15 * u));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(218, 165, 32));
    p.drawRoundedRect(QRectF(5 * u, 14 * u, 22 * u, 16 * u), 3 * u, 3 * u);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPointF(16 * u, 21 * u), 2.5 * u, 2.5 * u);
    p.drawRect(QRectF(15 * u, 22 * u, 2 * u, 5 * u));
    return image;
}

} // namespace

BoiteSaisie::BoiteSaisie(const TableLibelles& textes, const Ecran& ecran, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(u"boîte_saisie"_s);
    setWindowTitle(QString());
    ui::fond(this, QColor(0, 192, 192));
    setFont(ui::police(u"MS Sans Serif"_s, 8.25, true));
    // 4110 by 2490 twips is 274 by 166 pixels at 15 twips per pixel.
    setFixedSize(ui::px(4110), ui::px(2490));

    m_comment = ui::etiquette(this, u"Etiqu_comment"_s, 120, 120, 3855, 795);
    m_comment->setAlignment(Qt::AlignCenter);
    m_comment->setWordWrap(true);

    m_texte = new QLineEdit(this);
    m_texte->setObjectName(u"saisie_texte"_s);
    ui::place(m_texte, 540, 960, 2895, 435);
    m_texte->setFont(ui::police(u"MS Sans Serif"_s, 12, true));
    ui::encre(m_texte, QColor(0, 0, 128));
    ui::limite_a_1252(m_texte);

    m_annuler = new QPushButton(textes.libelle(11), this);
    m_annuler->setObjectName(u"btn_annuler"_s);
    ui::place(m_annuler, 540, 1560, 1335, 375);
    m_ok = new QPushButton(textes.libelle(10), this);
    m_ok->setObjectName(u"btn_ok"_s);
    ui::place(m_ok, 2100, 1560, 1335, 375);
    // OK is the default button, so Enter accepts. Cancel does not become the default when it takes
    // the focus, so Enter keeps pressing OK.
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    m_annuler->setAutoDefault(false);

    auto* dessin = ui::etiquette(this, u"Dessin1"_s, 3600, 1740, 480, 480);
    dessin->setPixmap(cadenas(ui::px(480)));
    dessin->setAccessibleName(textes.libelle(963));

    setTabOrder(m_comment, m_texte);
    setTabOrder(m_texte, m_annuler);
    setTabOrder(m_annuler, m_ok);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_annuler, &QPushButton::clicked, this, &QDialog::reject);

    // Centred across, with the top at 0.425 of the height the screen leaves free, all in twips.
    const QPointF coin = ui::place_centre(ecran.taille(), {4110, 2490}, ui::fraction_saisie);
    ui::deplace(this, coin.x(), coin.y());
}

QString BoiteSaisie::demande(const QString& question, int longueur_max, bool masque)
{
    m_comment->setText(question);
    m_texte->setAccessibleName(question);
    // Cleared before each question, so an earlier answer, such as a password, never shows again.
    m_texte->clear();
    m_texte->setMaxLength(longueur_max);
    m_texte->setEchoMode(masque ? QLineEdit::Password : QLineEdit::Normal);
    m_texte->setFocus();
    // Escape presses Cancel: QDialog rejects on it.
    if (exec() != QDialog::Accepted)
        return {};
    // Trimmed, so an answer made only of spaces comes back as "", the same as Cancel.
    return m_texte->text().trimmed();
}

} // namespace vek
