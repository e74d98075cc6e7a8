/*
 * The results screen: a grey panel of fixed design in twips, centred on a full-screen frameless
 * dialog. It loads the results file into m_resultats and shows its lines in a list sorted by the
 * clicked column's arrow. The teacher can copy the selected lines into the journal, erase them
 * after authorisation, or leave with the close button or Escape. The heading and arrows are lined
 * up with the list's text when the dialog is built and again each time it is shown.
 */
#include "results/bilan.h"

#include "foundation/autorise.h"
#include "foundation/contexte.h"
#include "results/journal.h"
#include "results/messages.h"
#include "results/tri_bilan.h"
#include "ui/apercu_clavier.h"
#include "ui/controles.h"
#include "ui/couleurs.h"
#include "ui/echelle.h"
#include "ui/etiquette_bouton.h"
#include "ui/ligne_conseil.h"
#include "ui/placement.h"
#include "ui/polices.h"
#include "ui/titre_ombre.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStyle>

#include <cmath>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

constexpr double largeur_support = 9195;
constexpr double hauteur_support = 5775;
// Where the design put the sort arrows, in twips; they move onto the columns once the
// list's font is known.
constexpr double haut_trier = 660;
constexpr double hauteur_trier = 495;

// A label used as a command, as the results screen draws them.
ui::EtiquetteBouton* commande(QWidget* parent, const QString& nom, const QString& texte,
                              double gauche)
{
    auto* b = new ui::EtiquetteBouton(nom, parent);
    b->setText(texte);
    b->setAccessibleName(texte);
    b->setAlignment(Qt::AlignCenter);
    b->setFont(ui::police(u"MS Sans Serif"_s, 8.25));
    ui::place(b, gauche, 5160, 1095, 255);
    return b;
}

} // namespace

// Builds the widgets, sets their captions, sizes the dialog to the screen and centres the panel,
// aligns the columns, and only then loads the file.
Bilan::Bilan(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_ctx(ctx)
    , m_resultats(ctx.g.chemin_bilan + ctx.g.fichier_bilan)
{
    setObjectName(u"bilan"_s);
    setWindowTitle(QString());
    ui::fond(this, QColor(128, 128, 128));

    m_titre = new ui::TitreOmbre(QString(), false, this);
    m_titre->hide();

    m_support = new QWidget(this);
    m_support->setObjectName(u"Support_bilan"_s);
    ui::fond(m_support, QColor(192, 192, 192));
    ui::place(m_support, 0, 0, largeur_support, hauteur_support);

    m_nom = ui::etiquette(m_support, u"Etiqu_nom"_s, 360, 180, 7275, 435);
    m_nom->setFont(ui::police(u"Arial"_s, 18, true));
    ui::encre(m_nom, ui::couleur_console(0));

    ui::forme(m_support, u"Forme4"_s, 8580, 240, 435, 375);
    m_quitter = ui::bouton_fermer(m_support, u"btn_quitter"_s, 8580, 270, 435, 315);
    m_quitter->setAccessibleName(ctx.libelle(323));
    m_quitter->setAccessibleDescription(ctx.libelle(323));
    connect(m_quitter, &ui::EtiquetteBouton::clique, this, &Bilan::quitte);

    m_libelle = ui::etiquette(m_support, u"Etiqu_libellé"_s, 150, 900, 8895, 255);
    m_libelle->setFont(ui::police_fixe(8.25));
    m_libelle->setFrameShape(QFrame::Box);
    m_libelle->setFrameShadow(QFrame::Plain);
    m_libelle->setLineWidth(1);
    m_libelle->setMargin(0);
    m_libelle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_libelle->setTextFormat(Qt::PlainText);
    ui::fond(m_libelle, QColor(192, 192, 192));
    ui::encre(m_libelle, ui::couleur_console(1));

    const QString entete = ctx.libelle(830);
    for (int k = 0; k < nombre_colonnes; ++k) {
        auto* b = new ui::EtiquetteBouton(u"btn_trier(%1)"_s.arg(k), m_support);
        b->setText(ui::symbole(242));
        b->setFont(ui::police_symboles(13.5));
        b->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ui::transparent(b);
        // A short name of the column, taken from the heading over it.
        const QString colonne =
            entete.mid(debuts_colonnes[size_t(k)] - 1, largeurs_colonnes[size_t(k)]).trimmed();
        b->setAccessibleName(colonne.isEmpty() ? QString::number(k + 1) : colonne);
        b->setAccessibleDescription(ctx.libelle(315));
        connect(b, &ui::EtiquetteBouton::clique, this, [this, k] { trier(k); });
        m_trier[size_t(k)] = b;
    }
    // The arrows reach down over the heading; the heading keeps the mouse over itself.
    m_libelle->raise();

    m_liste = new QListWidget(m_support);
    m_liste->setObjectName(u"liste_bilan"_s);
    m_liste->setAccessibleName(ctx.libelle(313));
    ui::place(m_liste, 120, 1140, 8955, 3810);
    m_liste->setFont(ui::police_fixe(8.25));
    m_liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_liste->setUniformItemSizes(true);
    m_liste->setTextElideMode(Qt::ElideNone);
    ui::fond(m_liste, QColor(192, 192, 192));
    ui::encre(m_liste, ui::couleur_console(1));

    ui::forme(m_support, u"Forme1(0)"_s, 120, 5100, 1215, 345);
    m_imprimer = commande(m_support, u"Btn_imprimer"_s, ctx.libelle(13), 180);
    connect(m_imprimer, &ui::EtiquetteBouton::clique, this, &Bilan::imprimer);
    ui::forme(m_support, u"Forme1(1)"_s, 1380, 5100, 1215, 345);
    m_effacer = commande(m_support, u"btn_effacer"_s, ctx.libelle(19), 1440);
    connect(m_effacer, &ui::EtiquetteBouton::clique, this, &Bilan::effacer);

    m_conseil = ui::etiquette(m_support, u"Etiqu_conseil"_s, 2760, 5130, 5895, 465);
    m_conseil->setAlignment(Qt::AlignCenter);
    m_conseil->setWordWrap(true);
    m_conseil->setFont(ui::police(u"Arial"_s, 8.25));
    ui::encre(m_conseil, QColor(128, 0, 0));
    m_conseil->installEventFilter(this);

    // Each control is registered with a text number (315, 320 and so on) for the hint label
    // m_conseil.
    m_conseils = new ui::LigneConseil(m_conseil, ctx.textes, this);
    for (ui::EtiquetteBouton* b : m_trier)
        m_conseils->ajoute(b, 315);
    m_conseils->ajoute(m_liste, 320);
    m_conseils->ajoute(m_liste->viewport(), 320);
    m_conseils->ajoute(m_imprimer, 321);
    m_conseils->ajoute(m_effacer, 322);
    m_conseils->ajoute(m_quitter, 323);
    m_conseils->fond(this);
    m_conseils->fond(m_support);
    m_conseils->fond(m_libelle);

    // Key presses go to touche first; true means the key was handled.
    m_clavier = new ui::ApercuClavier(this, [this](QKeyEvent* e) { return touche(e); });

    // Loading: captions, places, then the file.
    m_nom->setText(ctx.libelle(313) + u" : "_s + ctx.g.nom_eleve);
    m_nom->setAccessibleName(m_nom->text());
    m_libelle->setText(entete);
    m_libelle->setAccessibleName(entete);

    const QSizeF ecran = ctx.ecran.taille();
    // The dialog covers the whole screen from its corner; place_centre puts the panel at its
    // centre.
    resize(ui::px(ecran.width()), ui::px(ecran.height()));
    move(0, 0);
    const QPointF coin =
        ui::place_centre(ecran, {largeur_support, hauteur_support}, ui::fraction_bilan);
    ui::deplace(m_support, coin.x(), coin.y());
    const QPointF titre = ui::place_titre(coin);
    ui::deplace(m_titre, titre.x(), titre.y());
    m_titre->set_texte(ctx.libelle(800));
    m_titre->show();
    aligne_colonnes();

    charger_bilan();
}

QString Bilan::chemin_resultats() const
{
    return m_ctx.g.chemin_bilan + m_ctx.g.fichier_bilan;
}

void Bilan::aligne_colonnes()
{
    // The heading and the arrows follow the list's own text origin and character width, so
    // they stand over the columns whatever the font turns out to be.
    m_liste->ensurePolished();
    m_libelle->ensurePolished();
    // The list's text starts past its frame and the focus-frame margin, plus one pixel; the
    // heading is indented to start there too.
    const int marge =
        m_liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_liste) + 1;
    const int origine = m_liste->x() + m_liste->contentsRect().x() + marge;
    const int bord = m_libelle->x() + m_libelle->contentsRect().x();
    m_libelle->setIndent(std::max(0, origine - bord));

    const QFontMetricsF mesure(m_liste->font());
    const auto abscisse = [&](int caractere) {
        // Measured with '0's in the list's font. For a column starting at character 5 and 10 wide,
        // the arrow spans from the width of 4 zeros to the width of 14.
        return origine + int(std::lround(mesure.horizontalAdvance(QString(caractere, u'0'))));
    };
    for (int k = 0; k < nombre_colonnes; ++k) {
        const int debut = debuts_colonnes[size_t(k)] - 1;
        const int gauche = abscisse(debut);
        const int droite = abscisse(debut + largeurs_colonnes[size_t(k)]);
        m_trier[size_t(k)]->setGeometry(gauche, ui::px(haut_trier), droite - gauche,
                                        ui::px(hauteur_trier));
    }
}

void Bilan::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Aligned again on show, since the style and geometry in use are only known once the dialog is
    // shown.
    aligne_colonnes();
}

void Bilan::charger_bilan()
{
    const ErreurFichier erreur = m_resultats.charge();
    // Only a file that is too large gets a message; any error leaves the list empty and unsorted.
    if (erreur == ErreurFichier::TropGrand)
        signale(messages::resultats_trop_grands, chemin_resultats());
    if (erreur != ErreurFichier::Aucune)
        return;
    // The first sort also fills the list.
    trier(0);
}

void Bilan::trier(int colonne)
{
    // The chosen arrow takes colour 4 and every other arrow colour 1; the window repaints before
    // the sort so the change shows during a long one.
    for (ui::EtiquetteBouton* b : m_trier)
        b->set_couleur(1);
    m_trier[size_t(colonne)]->set_couleur(4);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui::laisse_peindre(this);
    m_resultats.trie(colonne);
    affiche_lignes();
    // The heading shows the number of lines after the text 830.
    m_libelle->setText(m_ctx.libelle(830) + QString::number(m_resultats.lignes().size()));
    m_libelle->setAccessibleName(m_libelle->text());
    ui::laisse_peindre(this);
    QApplication::restoreOverrideCursor();
}

void Bilan::affiche_lignes()
{
    m_liste->clear();
    m_liste->addItems(m_resultats.lignes());
}

// Row numbers in list order, which is the order of m_resultats.lignes(), since the list is filled
// from it.
QList<int> Bilan::rangs_choisis() const
{
    QList<int> rangs;
    for (int i = 0; i < m_liste->count(); ++i)
        if (m_liste->item(i)->isSelected())
            rangs.append(i);
    return rangs;
}

void Bilan::imprimer()
{
    m_imprimer->en_action([this] {
        if (!ui::un_selectionne(m_liste)) {
            m_ctx.dialogues.message(m_ctx.libelle(317), m_ctx.libelle(313), Icone::Information,
                                    Boutons::Ok);
            return;
        }
        // After a successful copy into the journal the button stays hidden.
        m_imprimer->hide();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ui::laisse_peindre(this);
        const QString journal = chemin_journal(m_ctx.g);
        const ErreurFichier erreur = ajoute_au_journal(
            journal, entree_selection(m_ctx.libelle(800), m_ctx.g.nom_classe, m_ctx.g.nom_eleve,
                                      m_resultats.choisies(rangs_choisis()), m_ctx.libelle(830)));
        QApplication::restoreOverrideCursor();
        if (erreur != ErreurFichier::Aucune) {
            // Nothing was added: the button stays for another try.
            m_imprimer->show();
            signale(erreur == ErreurFichier::Occupe ? messages::fichier_occupe
                                                    : messages::journal_non_ecrit,
                    journal);
        }
    });
}

void Bilan::effacer()
{
    m_effacer->en_action([this] {
        if (!ui::un_selectionne(m_liste)) {
            m_ctx.dialogues.message(m_ctx.libelle(317), m_ctx.libelle(313), Icone::Information,
                                    Boutons::Ok);
            return;
        }
        // Nothing is erased without authorisation.
        if (!autorise(m_ctx, m_ctx.libelle(318)))
            return;
        const ErreurFichier erreur = m_resultats.efface(rangs_choisis());
        if (erreur != ErreurFichier::Aucune) {
            // The file is as it was: so is the list.
            signale(erreur == ErreurFichier::Occupe ? messages::fichier_occupe
                                                    : messages::resultats_non_ecrits,
                    chemin_resultats());
            return;
        }
        // The list shows what the file holds now, lines added from another PC included.
        affiche_lignes();
    });
}

void Bilan::signale(int numero, const QString& chemin)
{
    // The message, a blank line, then the file's path with the system's separators.
    const QString texte =
        m_ctx.libelle(numero) + u"\r\n\r\n"_s + QDir::toNativeSeparators(resoudre(chemin));
    m_ctx.dialogues.message(texte, m_ctx.libelle(313), Icone::Erreur, Boutons::Ok);
}

void Bilan::quitte()
{
    accept();
}

bool Bilan::touche(QKeyEvent* e)
{
    // Escape closes the screen; every other key goes on to normal handling.
    if (e->key() == Qt::Key_Escape) {
        quitte();
        return true;
    }
    return false;
}

bool Bilan::eventFilter(QObject* objet, QEvent* e)
{
    // A click on the hint line empties it; the event still goes on to QDialog.
    if (objet == m_conseil && e->type() == QEvent::MouseButtonRelease)
        m_conseil->clear();
    return QDialog::eventFilter(objet, e);
}

} // namespace vek
