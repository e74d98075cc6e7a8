/*
 * Runs the class settings dialog: the class name, an optional password with optional pupil codes,
 * the sound and print options, and two sorted lists that move exercises between the folder's pool
 * (m_source) and the class's chosen rows (m_retenus). The constructor builds the widgets, reads
 * the parameter file and the class list, fills the pool with the remaining exercises, then takes
 * snapshots of both files' contents as the saved state. non_enregistre compares the screen against
 * those snapshots. Writes pass m_lu, the state of the files as read, so a file changed elsewhere
 * is refused and refuse_modifie reloads the screen. The editor, printing and deletion actions each
 * run inside their button's en_action, and afterwards the lists and counts are re-read or
 * recounted.
 */
#include "settings/parametres.h"

#include "editor/editeur.h"
#include "exercise/fenetre_fiches.h"
#include "foundation/aides.h"
#include "foundation/contexte.h"
#include "foundation/cp1252.h"
#include "foundation/fichiers.h"
#include "foundation/ouvertures.h"
#include "impression/voie_impression.h"
#include "results/journal.h"
#include "results/messages.h"
#include "settings/listes_exercices.h"
#include "settings/listes_imprimees.h"
#include "signin/classes.h"
#include "signin/exercices_classe.h"
#include "signin/trait.h"
#include "ui/apercu_clavier.h"
#include "ui/controles.h"
#include "ui/couleurs.h"
#include "ui/echelle.h"
#include "ui/etiquette_bouton.h"
#include "ui/ligne_conseil.h"
#include "ui/placement.h"
#include "ui/polices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

// The dialog's size in the same units as every ui::place coordinate below; ui::px converts them
// for setFixedSize.
constexpr double largeur = 8580;
constexpr double hauteur = 6630;
constexpr int longueur_mot_de_passe = 20;

// Texts of this screen beyond the designed ones.
constexpr int texte_point_virgule = 930;  // the password ";" cannot be stored
constexpr int texte_sans_dossier = 931;   // the exercise folder is missing
constexpr int texte_autres_classes = 932; // deleted exercises leave other classes' lists
constexpr int texte_illisible = 933;      // printed in place of an unreadable exercise
constexpr int texte_document = 934;       // the printed document could not be written
constexpr int texte_non_enregistre = 935; // a class file could not be written
constexpr int texte_voir_mot_de_passe = 936;
constexpr int texte_non_supprime = 937;       // an exercise file could not be deleted
constexpr int texte_sans_programme = 981;     // no program opens the printed list
constexpr int texte_reglages_modifies = 630;  // another PC changed a class file since
constexpr int texte_parametres_seuls = 635;   // only the parameter file could be saved
constexpr int texte_exercices_modifies = 636; // exercises changed since, so not deleted
constexpr int question_fermeture = 662;       // closing with changes that are not saved
constexpr int texte_nom_liste = 664;          // a chosen file's name the class list cannot hold
constexpr int conseil_nom_liste = 665;        // ... take it out of the class or rename it
constexpr int texte_nom_imprime = 669;        // a file's name the printed document cannot hold
constexpr int conseil_nom_imprime = 670;      // ... rename it
constexpr int texte_impression_echouee = 756; // the printer or the PDF file refused
constexpr int texte_fiches = 767;             // the worksheets button
constexpr int texte_conseil_fiches = 766;
constexpr int texte_sans_exercice = 769; // no exercise selected in either list

const QColor bleu_fonce(0, 0, 128);

QFont police_sans(double points = 8.25)
{
    return ui::police(u"MS Sans Serif"_s, points);
}

// A label used as a command inside its rectangle.
ui::EtiquetteBouton* commande(QWidget* parent, const QString& nom, const QString& forme,
                              double gauche, double largeur_bouton, const QFont& police,
                              double haut = 120)
{
    // Each command is a shape drawn at the given spot with a transparent label placed over it: 60
    // units lower and 315 tall, inside the shape's 375.
    ui::forme(parent, forme, gauche, haut, largeur_bouton, 375);
    auto* b = new ui::EtiquetteBouton(nom, parent);
    b->setFont(police);
    b->setAlignment(Qt::AlignCenter);
    ui::transparent(b);
    ui::place(b, gauche, haut + 60, largeur_bouton, 315);
    return b;
}

ui::EtiquetteBouton* fleche(QWidget* parent, const QString& nom, const QString& forme, int symbole,
                            double gauche)
{
    // The arrow's shape starts 60 units left of its label and is 435 square, so the 315-wide label
    // sits inside it.
    ui::forme(parent, forme, gauche - 60, 2550, 435, 435);
    auto* b = new ui::EtiquetteBouton(nom, parent);
    b->setText(ui::symbole(symbole));
    b->setFont(ui::police_symboles(18));
    b->setAlignment(Qt::AlignCenter);
    ui::transparent(b);
    ui::place(b, gauche, 2580, 315, 375);
    return b;
}

QListWidget* liste(QWidget* parent, const QString& nom, double haut)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(nom);
    l->setFont(ui::police_fixe(8.25));
    // Extended selection lets several rows be moved, printed or deleted at once; the loops below
    // act on every selected item.
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setUniformItemSizes(true);
    l->setTextElideMode(Qt::ElideNone);
    ui::fond(l, QColor(192, 192, 192));
    ui::encre(l, bleu_fonce);
    ui::place(l, 300, haut, 7935, 1710);
    return l;
}

QLabel* legende_bleue(QWidget* parent, const QString& nom, double gauche, double haut, double larg,
                      double haute, const QString& texte)
{
    QLabel* l = ui::etiquette(parent, nom, gauche, haut, larg, haute);
    l->setFont(police_sans());
    l->setTextFormat(Qt::PlainText);
    ui::encre(l, bleu_fonce);
    l->setText(texte);
    l->setAccessibleName(texte);
    return l;
}

QCheckBox* coche(QWidget* parent, const QString& nom, double gauche, double haut, double larg,
                 double haute, const QString& legende)
{
    auto* c = new QCheckBox(parent);
    c->setObjectName(nom);
    // The box itself carries no text, because its caption is a separate label; the accessible name
    // is what gives the box that caption for a screen reader.
    c->setAccessibleName(legende);
    ui::place(c, gauche, haut, larg, haute);
    return c;
}

// The eye of the reveal button inside the password box, struck through while the password
// is shown.
QIcon oeil(bool barre)
{
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.drawEllipse(QRectF(1.5, 4.5, 13, 7));
    p.setBrush(QColor(0, 0, 128));
    p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
    if (barre)
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
    return QIcon(image);
}

// Another PC saving the same class file is told apart from a file that cannot be written.
int message_ecriture(ErreurFichier erreur)
{
    return erreur == ErreurFichier::Occupe ? messages::fichier_occupe : texte_non_enregistre;
}

QStringList entrees(const QListWidget* l)
{
    QStringList textes;
    textes.reserve(l->count());
    for (int i = 0; i < l->count(); ++i)
        textes.append(l->item(i)->text());
    return textes;
}

// The first character of a file name that the family's files cannot hold.
std::optional<QChar> caractere_intenable(const QString& nom)
{
    // Returns the first character of the name that cp1252 cannot represent, or nullopt when every
    // character can be represented.
    for (QChar c : nom)
        if (!cp1252::representable(c))
            return c;
    return std::nullopt;
}

// The sorted list box: an entry takes its place in the list's order.
void ajoute_trie(QListWidget* l, const QString& entree)
{
    // rang_trie needs the list already sorted; entrees rebuilds all of its texts, so each
    // insertion costs one pass over the list.
    l->insertItem(int(rang_trie(entrees(l), entree)), entree);
}

} // namespace

// The dialog has a title bar but only the window hints given here; Escape reaches touche through
// m_clavier, and closing goes through reject.
Parametres::Parametres(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ctx(ctx)
    , m_ouvre_editeur([this] {
        Editeur editeur(m_ctx, this);
        editeur.exec();
    })
{
    setObjectName(u"paramètres"_s);
    ui::fond(this, QColor(192, 192, 192));
    setFont(ui::police(u"MS Sans Serif"_s, 8.25, true));
    setFixedSize(ui::px(largeur), ui::px(hauteur));

    const QFont arial = ui::police(u"Arial"_s, 8.25);
    m_imprimer = commande(this, u"Btn_imprimer"_s, u"Forme6"_s, 300, 1875, arial);
    m_imprimer_selection =
        commande(this, u"Btn_ImprimerSélection"_s, u"Forme7"_s, 2340, 1875, arial);
    m_effacer = commande(this, u"btn_effacer"_s, u"Forme5"_s, 4380, 1395, arial);
    m_nouveau = commande(this, u"btn_nouveau"_s, u"Forme3"_s, 5940, 1395, police_sans());
    ui::forme(this, u"Forme4"_s, 7800, 120, 435, 375);
    // m_ok is the close button at the top right; saving and closing go through
    // enregistre_et_ferme.
    m_ok = ui::bouton_fermer(this, u"btn_ok"_s, 7800, 150, 435, 315);
    ui::transparent(m_ok);

    // Short lines join the four buttons to the pool below them, and the arrows to both lists.
    int k = 8;
    // k starts at 8, so these eight lines are named Ligne1(8) to Ligne1(15); the arrow lines of
    // the next loop take Ligne1(0) to Ligne1(7).
    for (double x : {1200, 1260, 3240, 3300, 5040, 5100, 6600, 6660})
        new Trait(u"Ligne1(%1)"_s.arg(k++), x, 480, x, 660, this);
    k = 0;
    for (const auto& [haut, bas] : {std::pair{2370, 2550}, std::pair{2970, 3150}})
        for (double x : {7200, 7260, 7800, 7860})
            new Trait(u"Ligne1(%1)"_s.arg(k++), x, haut, x, bas, this);

    m_source = liste(this, u"Liste_source"_s, 660);

    ui::forme(this, u"Forme8"_s, 300, 2430, 2655, 675);
    m_etiqu_nom = legende_bleue(this, u"Etiqu_NomGroupe"_s, 360, 2490, 2535, 195, ctx.libelle(242));
    m_etiqu_nom->setAlignment(Qt::AlignCenter);
    // legende_bleue sets blue ink, and this line sets the heading back to the window's text
    // colour.
    ui::encre(m_etiqu_nom, palette().color(QPalette::WindowText));
    m_nom = new QLineEdit(this);
    m_nom->setObjectName(u"Saisie_NomGroupe"_s);
    m_nom->setAccessibleName(ctx.libelle(242));
    m_nom->setFont(police_sans());
    ui::encre(m_nom, bleu_fonce);
    ui::limite_a_1252(m_nom);
    ui::place(m_nom, 420, 2730, 2415, 285);

    const QFont compte = police_sans(9.75);
    m_etiqu_source = legende_bleue(this, u"etiqu_source"_s, 3000, 2490, 3375, 255, QString());
    m_etiqu_retenus = legende_bleue(this, u"Etiqu_retenus"_s, 3000, 2790, 3375, 255, QString());
    for (QLabel* l : {m_etiqu_source, m_etiqu_retenus}) {
        l->setFont(compte);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::encre(l, ui::couleur_console(0));
    }
    // The two arrows drawn beside the headings say what the two arrow buttons do.
    for (const auto& [nom, symbole, haut, dit] : {std::tuple{u"Etiquette1"_s, 200, 2370, 265},
                                                  std::tuple{u"Etiquette2"_s, 202, 2790, 266}}) {
        QLabel* l = ui::etiquette(this, nom, 6420, haut, 375, 315);
        l->setText(ui::symbole(symbole));
        l->setAccessibleName(ctx.libelle(dit));
        l->setFont(ui::police_symboles(18, true));
        ui::transparent(l);
    }

    m_ajouter = fleche(this, u"btn_ajouter"_s, u"Forme1"_s, 242, 7080);
    m_retirer = fleche(this, u"btn_retirer"_s, u"Forme2"_s, 241, 7680);
    m_ajouter->setAccessibleName(ctx.libelle(265));
    m_retirer->setAccessibleName(ctx.libelle(266));

    m_retenus = liste(this, u"Liste_retenus"_s, 3150);
    // Worksheets read both lists: the button stands under them, on the left.
    m_fiches = commande(this, u"Btn_Fiches"_s, u"Forme9"_s, 300, 1875, arial, 4890);

    m_coche_impression = coche(this, u"Coche_impression"_s, 2220, 4980, 255, 195, ctx.libelle(267));
    m_etiqu_impression =
        legende_bleue(this, u"Etiqu_cocheImpression"_s, 2460, 4980, 5715, 195, ctx.libelle(267));

    m_mot_de_passe = new QLineEdit(this);
    m_mot_de_passe->setObjectName(u"saisie_motPasse"_s);
    m_mot_de_passe->setAccessibleName(ctx.libelle(258));
    m_mot_de_passe->setMaxLength(longueur_mot_de_passe);
    // The password is not shown to whoever stands behind the teacher, unless asked for.
    m_mot_de_passe->setEchoMode(QLineEdit::Password);
    ui::limite_a_1252(m_mot_de_passe);
    ui::fond(m_mot_de_passe, ui::couleur_console(15));
    ui::encre(m_mot_de_passe, QColor(0, 0, 255));
    ui::place(m_mot_de_passe, 300, 5280, 1455, 315);
    // A checkable action inside the field switches between hidden and shown text and redraws its
    // eye to match.
    auto* voir = m_mot_de_passe->addAction(oeil(false), QLineEdit::TrailingPosition);
    voir->setObjectName(u"voir_motPasse"_s);
    voir->setText(ctx.libelle(texte_voir_mot_de_passe));
    voir->setToolTip(ui::bulle(voir->text()));
    voir->setCheckable(true);
    connect(voir, &QAction::toggled, this, [this, voir](bool montre) {
        m_mot_de_passe->setEchoMode(montre ? QLineEdit::Normal : QLineEdit::Password);
        voir->setIcon(oeil(montre));
    });
    // The field and its arrow stay hidden until coche_mot_de_passe shows them.
    m_mot_de_passe->hide();

    m_fleche_mot_de_passe = ui::etiquette(this, u"etiqu_motPasse"_s, 1800, 5220, 375, 315);
    m_fleche_mot_de_passe->setText(ui::symbole(239));
    m_fleche_mot_de_passe->setFont(ui::police_symboles(18));
    ui::encre(m_fleche_mot_de_passe, ui::couleur_console(0));
    m_fleche_mot_de_passe->hide();

    m_coche_mot_de_passe = coche(this, u"Coche_motPasse"_s, 2220, 5280, 195, 255, ctx.libelle(258));
    m_etiqu_mot_de_passe =
        legende_bleue(this, u"Etiqu_Coche_MotPasse"_s, 2460, 5310, 3795, 195, ctx.libelle(258));
    m_coche_son = coche(this, u"Coche_son"_s, 6420, 5280, 195, 255, ctx.libelle(257));
    m_etiqu_son =
        legende_bleue(this, u"Etiqu_Coche_Son"_s, 6660, 5310, 1515, 195, ctx.libelle(257));
    m_coche_codes = coche(this, u"Coche_MotPasseElève"_s, 2220, 5580, 195, 255, ctx.libelle(261));
    m_etiqu_codes = legende_bleue(this, u"Etiqu_Coche_MotPasseElève"_s, 2460, 5610, 5715, 195,
                                  ctx.libelle(261));
    // The pupil codes option is hidden until the password box is checked.
    m_coche_codes->hide();
    m_etiqu_codes->hide();

    m_conseil = ui::etiquette(this, u"Etiqu_conseil"_s, 60, 5940, 8415, 255);
    m_conseil->setAlignment(Qt::AlignCenter);
    m_conseil->setFont(police_sans());
    ui::encre(m_conseil, QColor(128, 0, 0));

    // Each widget is paired with a text number for the hint line; each list is registered together
    // with its viewport, because the pointer over the rows is over the viewport.
    m_conseils = new ui::LigneConseil(m_conseil, ctx.textes, this);
    m_conseils->ajoute(m_ok, 245);
    m_conseils->ajoute(m_nouveau, 270);
    m_conseils->ajoute(m_effacer, 344);
    m_conseils->ajoute(m_imprimer, 271);
    m_conseils->ajoute(m_imprimer_selection, 272);
    m_conseils->ajoute(m_fiches, texte_conseil_fiches);
    m_conseils->ajoute(m_source, 259);
    m_conseils->ajoute(m_source->viewport(), 259);
    m_conseils->ajoute(m_retenus, 260);
    m_conseils->ajoute(m_retenus->viewport(), 260);
    m_conseils->ajoute(m_ajouter, 265);
    m_conseils->ajoute(m_retirer, 266);
    m_conseils->ajoute(m_etiqu_nom, 243);
    m_conseils->ajoute(m_etiqu_mot_de_passe, 262);
    m_conseils->ajoute(m_etiqu_codes, 263);
    m_conseils->ajoute(m_etiqu_son, 264);
    m_conseils->ajoute(m_etiqu_impression, 268);
    m_conseils->fond(this);

    connect(m_ok, &ui::EtiquetteBouton::clique, this, &Parametres::enregistre_et_ferme);
    connect(m_ajouter, &ui::EtiquetteBouton::clique, this, &Parametres::ajouter);
    connect(m_retirer, &ui::EtiquetteBouton::clique, this, &Parametres::retirer);
    connect(m_nouveau, &ui::EtiquetteBouton::clique, this, &Parametres::nouveau);
    connect(m_effacer, &ui::EtiquetteBouton::clique, this, &Parametres::effacer);
    connect(m_imprimer, &ui::EtiquetteBouton::clique, this, &Parametres::imprimer);
    connect(m_imprimer_selection, &ui::EtiquetteBouton::clique, this,
            &Parametres::imprimer_selection);
    connect(m_fiches, &ui::EtiquetteBouton::clique, this, &Parametres::imprimer_fiches);
    connect(m_source, &QListWidget::itemDoubleClicked, this, &Parametres::modifie);
    connect(m_retenus, &QListWidget::itemDoubleClicked, this, &Parametres::consulte);
    connect(m_coche_mot_de_passe, &QCheckBox::toggled, this, &Parametres::coche_mot_de_passe);

    // touche returns true for Escape, which it handles itself, and false for any other key.
    m_clavier = new ui::ApercuClavier(this, [this](QKeyEvent* e) { return touche(e); });

    // Loading: place, captions, then the class files.
    const QPointF coin =
        ui::place_centre(ctx.ecran.taille(), {largeur, hauteur}, ui::fraction_editeur);
    ui::deplace(this, coin.x(), coin.y());
    setWindowTitle(ctx.libelle(240));
    const auto legende = [](ui::EtiquetteBouton* b, const QString& texte) {
        b->setText(texte);
        b->setAccessibleName(texte);
    };
    legende(m_nouveau, ctx.libelle(336));
    legende(m_effacer, ctx.libelle(19));
    legende(m_imprimer, ctx.libelle(24));
    legende(m_imprimer_selection, ctx.libelle(23));
    legende(m_fiches, ctx.libelle(texte_fiches));
    m_ok->setAccessibleName(ctx.libelle(245));
    // Both options start checked: lire_liste_classe overrides them when a list is read, and with
    // no list they stay on.
    m_coche_impression->setChecked(true);
    m_coche_son->setChecked(true);

    // The order matters: the pool leaves out the chosen rows, so the class list must be read
    // first; the snapshots come last, so the screen as loaded counts as saved.
    lire_parametres();
    lire_liste_classe();
    remplir_source();
    compter_listes();
    m_parametres_enregistres = contenu_parametres();
    m_liste_enregistree = contenu_liste();
}

QStringList Parametres::contenu_parametres() const
{
    // The password and the codes count only while the box is checked, so a password typed and then
    // unchecked does not make the screen unsaved.
    const bool avec = m_coche_mot_de_passe->isChecked();
    return lignes_parametres(m_ctx.textes, m_ctx.g.classe_courante, m_nom->text(),
                             avec ? std::optional(m_mot_de_passe->text()) : std::nullopt,
                             avec && m_coche_codes->isChecked());
}

QStringList Parametres::contenu_liste() const
{
    return lignes_liste_classe(m_coche_son->isChecked() ? 1 : 0,
                               m_coche_impression->isChecked() ? 1 : 0, entrees(m_retenus));
}

bool Parametres::non_enregistre() const
{
    // Whole line lists are compared, so adding a row and then removing it gives back the same
    // sorted list and the screen counts as saved again.
    return contenu_parametres() != m_parametres_enregistres ||
           contenu_liste() != m_liste_enregistree;
}

bool Parametres::noms_tenables(const QStringList& choisies, int texte, int conseil)
{
    // The check stops at the first row whose file name has a character that cannot be held; it
    // shows one message with that character and the full path, then returns false.
    for (const QString& entree : choisies) {
        const auto c = caractere_intenable(fichier_de_ligne(entree));
        if (!c)
            continue;
        const QString message = m_ctx.libelle(texte) + u" « "_s + *c + u" »\r\n\r\n"_s +
                                QDir::toNativeSeparators(resoudre(chemin_exercice(entree))) +
                                u"\r\n\r\n"_s + m_ctx.libelle(conseil);
        m_ctx.dialogues.message(message, m_ctx.libelle(240), Icone::Erreur, Boutons::Ok);
        return false;
    }
    return true;
}

QString Parametres::dossier() const
{
    return dossier_exercices(m_ctx.g, m_ctx.textes);
}

QString Parametres::chemin_exercice(const QString& entree) const
{
    return dossier() + separateur() + fichier_de_ligne(entree);
}

QString Parametres::chemin_parametres() const
{
    return fichier_parametres(m_ctx.g.chemin_groupes, m_ctx.g.classe_courante);
}

QString Parametres::chemin_liste() const
{
    return fichier_liste_classe(m_ctx.g.chemin_bilan, m_ctx.libelle(802), m_ctx.g.classe_courante);
}

void Parametres::lire_parametres()
{
    // m_lu.parametres keeps the state of the file as read, so a later write can tell whether the
    // file changed since.
    const ParametresClasse p = lit_parametres_classe(
        m_ctx.g.chemin_groupes, m_ctx.g.classe_courante, m_ctx.textes, &m_lu.parametres);
    m_nom->setText(p.nom);
    m_mot_de_passe->setText(p.mot_de_passe);
    m_coche_mot_de_passe->setChecked(p.mode_mot_de_passe != 0);
    // setChecked emits toggled only when the state changes, so coche_mot_de_passe is called
    // directly to bring the field's visibility in line.
    coche_mot_de_passe(p.mode_mot_de_passe != 0);
    // Mode 0 means no password, any non-zero mode checks the password box, and only mode 2 also
    // checks the codes box.
    m_coche_codes->setChecked(p.mode_mot_de_passe == 2);
    m_parametres_enregistres = contenu_parametres();
}

void Parametres::lire_liste_classe()
{
    const auto liste = lit_liste_classe(chemin_liste(), dossier(), &m_lu.liste);
    // When no list can be read, m_retenus, the options and the snapshot are left as they were.
    if (!liste)
        return;
    m_retenus->clear();
    // The options read are also copied into m_ctx.g, beside the checkboxes.
    m_ctx.g.option_son = liste->option_son;
    m_ctx.g.option_impression = liste->option_impression;
    m_coche_son->setChecked(liste->option_son != 0);
    m_coche_impression->setChecked(liste->option_impression != 0);
    QStringList lignes = liste->lignes;
    // The rows are sorted on load, because ajoute_trie inserts by rang_trie, which needs the list
    // already in entree_avant order.
    trie_entrees(lignes);
    m_retenus->addItems(lignes);
    m_liste_enregistree = contenu_liste();
}

void Parametres::remplir_source()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_source->clear();
    ui::laisse_peindre(this);
    // The pool leaves out whatever m_retenus holds at this moment, so the chosen list must already
    // be current.
    Reserve reserve = reserve_exercices(dossier(), m_ctx.libelle(808), entrees(m_retenus));
    m_source->addItems(reserve.entrees);
    // The file states are replaced on every fill; effacer compares against them before it deletes
    // anything.
    m_lu_exercices = std::move(reserve.etats);
    ui::laisse_peindre(this);
    QApplication::restoreOverrideCursor();
    // Said once per opening: the pool is empty because the folder itself is missing.
    if (reserve.dossier_absent && !m_dossier_signale) {
        m_dossier_signale = true;
        signale(texte_sans_dossier, dossier(), Icone::Information);
    }
}

void Parametres::compter_listes()
{
    // A pool of 12 rows gives text 250 followed by " (12)".
    m_etiqu_source->setText(m_ctx.libelle(250) + u" ("_s + QString::number(m_source->count()) +
                            u")"_s);
    m_etiqu_retenus->setText(m_ctx.libelle(251) + u" ("_s + QString::number(m_retenus->count()) +
                             u")"_s);
    m_etiqu_source->setAccessibleName(m_etiqu_source->text());
    m_etiqu_retenus->setAccessibleName(m_etiqu_retenus->text());
    // A screen reader names each list by its heading, count included.
    m_source->setAccessibleName(m_etiqu_source->text());
    m_retenus->setAccessibleName(m_etiqu_retenus->text());
}

bool Parametres::ecrire_reglages()
{
    const QStringList parametres = contenu_parametres();
    const QStringList liste = contenu_liste();
    // r.erreur, r.fichier and r.defait describe the outcome of writing both files, each checked
    // against m_lu.
    const Ensemble r =
        enregistre_reglages(chemin_parametres(), parametres, chemin_liste(), liste, m_lu);
    if (r.erreur == ErreurFichier::Aucune) {
        // The snapshots move only on success, so after a failure non_enregistre still reports the
        // changes.
        m_parametres_enregistres = parametres;
        m_liste_enregistree = liste;
        return true;
    }
    // r.fichier chooses which of the two paths the message names.
    const QString chemin =
        r.fichier == fichier_parametres_classe ? chemin_parametres() : chemin_liste();
    // A file changed elsewhere reloads the screen; when r.defait is false, text 635 is shown;
    // otherwise the write error's own message is shown.
    if (r.erreur == ErreurFichier::Modifie)
        refuse_modifie(chemin);
    else if (!r.defait)
        signale(texte_parametres_seuls, chemin, Icone::Erreur);
    else
        signale(message_ecriture(r.erreur), chemin, Icone::Erreur);
    return false;
}

bool Parametres::ecrire_liste_classe()
{
    // ecrit_liste_classe gets m_lu.liste, so a list that was changed on another PC comes back as
    // Modifie instead of being overwritten.
    if (!noms_tenables(entrees(m_retenus), texte_nom_liste, conseil_nom_liste))
        return false;
    const ErreurFichier erreur =
        ecrit_liste_classe(chemin_liste(), m_coche_son->isChecked() ? 1 : 0,
                           m_coche_impression->isChecked() ? 1 : 0, entrees(m_retenus), m_lu.liste);
    if (erreur == ErreurFichier::Modifie)
        refuse_modifie(chemin_liste());
    else if (erreur != ErreurFichier::Aucune)
        signale(message_ecriture(erreur), chemin_liste(), Icone::Erreur);
    else
        m_liste_enregistree = contenu_liste();
    return erreur == ErreurFichier::Aucune;
}

void Parametres::refuse_modifie(const QString& chemin)
{
    // The parameter file is re-read only when m_lu.parametres no longer matches its path.
    if (!m_lu.parametres.tient(chemin_parametres()))
        lire_parametres();
    // From the state of a fresh opening, so that a list gone since shows as gone.
    m_retenus->clear();
    m_coche_son->setChecked(true);
    m_coche_impression->setChecked(true);
    lire_liste_classe();
    remplir_source();
    compter_listes();
    // Said over the screen as it is now, which the message speaks of.
    signale(texte_reglages_modifies, chemin, Icone::Attention);
}

void Parametres::coche_mot_de_passe(bool coche)
{
    m_fleche_mot_de_passe->setVisible(coche);
    m_mot_de_passe->setVisible(coche);
    // Unchecking clears the codes box, so it is not left checked and hidden for the next time the
    // password is shown.
    if (!coche)
        m_coche_codes->setChecked(false);
    m_coche_codes->setVisible(coche);
    m_etiqu_codes->setVisible(coche);
}

void Parametres::ajouter()
{
    m_ajouter->en_action([this] { deplace(m_source, m_retenus); });
}

void Parametres::retirer()
{
    m_retirer->en_action([this] { deplace(m_retenus, m_source); });
}

void Parametres::deplace(QListWidget* depuis, QListWidget* vers)
{
    // i advances only past unselected rows; takeItem shifts the later rows up, so the same i names
    // the next row.
    for (int i = 0; i < depuis->count();) {
        if (!depuis->item(i)->isSelected()) {
            ++i;
            continue;
        }
        QListWidgetItem* item = depuis->takeItem(i);
        ajoute_trie(vers, item->text());
        // takeItem hands the item to the caller, who deletes it; the destination list gets a new
        // item made from the text.
        delete item;
    }
    compter_listes();
}

void Parametres::modifie(QListWidgetItem* item)
{
    if (!item)
        return;
    // The class list is written after the editor closes, so the re-read in relit_apres_editeur
    // brings back the screen's moves instead of the file's older rows.
    m_ctx.g.reponse = u"1"_s + chemin_exercice(item->text());
    m_ouvre_editeur();
    // Moves made so far are kept even if the teacher then leaves with Esc.
    ecrire_liste_classe();
    relit_apres_editeur();
}

void Parametres::consulte(QListWidgetItem* item)
{
    if (!item)
        return;
    m_ctx.g.reponse = u"0"_s + chemin_exercice(item->text());
    // Viewing changes no file, so no re-read follows.
    m_ouvre_editeur();
}

void Parametres::nouveau()
{
    m_nouveau->en_action([this] {
        m_ctx.g.reponse.clear();
        // The list is written before the editor opens, for the same reason as in modifie: the
        // re-read afterwards comes from the file.
        ecrire_liste_classe();
        m_ouvre_editeur();
        relit_apres_editeur();
    });
}

void Parametres::relit_apres_editeur()
{
    lire_liste_classe();
    remplir_source();
    compter_listes();
}

void Parametres::effacer()
{
    m_effacer->en_action([this] {
        const QString question =
            m_ctx.libelle(texte_autres_classes) + u"\r\n\r\n"_s + m_ctx.libelle(345);
        // Any answer other than Oui, Cancel included, deletes nothing.
        if (m_ctx.dialogues.message(question, m_ctx.libelle(240), Icone::Attention,
                                    Boutons::OuiNonAnnuler) != Reponse::Oui)
            return;
        QStringList modifies;
        for (int i = 0; i < m_source->count(); ++i) {
            if (!m_source->item(i)->isSelected())
                continue;
            const QString entree = m_source->item(i)->text();
            const QString chemin = chemin_exercice(entree);
            // lecture_seule gives 2 for a file already gone, which is skipped silently, and -1 for
            // an error, which shows text 346 with the path; any other value goes on to deletion.
            const int etat = lecture_seule(chemin);
            if (etat == 2)
                continue; // already gone
            if (etat == -1) {
                const QString texte =
                    m_ctx.libelle(346) + u" - "_s + QDir::toNativeSeparators(resoudre(chemin));
                m_ctx.dialogues.message(texte, m_ctx.libelle(240), Icone::Erreur, Boutons::Ok);
                continue;
            }
            // A colleague may have saved this exercise since the list was shown: their work
            // is not deleted unseen. A chosen row naming a file the listing does not take in
            // was never read beyond its existence.
            const auto lu = m_lu_exercices.constFind(majuscules(fichier_de_ligne(entree)));
            const ErreurFichier e = supprime_si_inchange(
                chemin, lu != m_lu_exercices.cend() ? *lu : Empreinte::etat(chemin));
            if (e == ErreurFichier::Modifie)
                modifies.append(QDir::toNativeSeparators(resoudre(chemin)));
            else if (e != ErreurFichier::Aucune)
                signale(e == ErreurFichier::Occupe ? messages::fichier_occupe : texte_non_supprime,
                        chemin, Icone::Erreur);
        }
        // The pool is refilled once after all deletions, which also refreshes m_lu_exercices.
        remplir_source();
        compter_listes();
        // All files that were changed since are listed together in one message after the loop.
        if (!modifies.isEmpty())
            m_ctx.dialogues.message(m_ctx.libelle(texte_exercices_modifies) + u"\r\n\r\n"_s +
                                        modifies.join(u"\r\n"_s),
                                    m_ctx.libelle(240), Icone::Attention, Boutons::Ok);
    });
}

void Parametres::imprimer()
{
    // An empty pool prints nothing and changes nothing.
    if (m_source->count() == 0)
        return;
    m_imprimer->en_action([this] {
        if (!noms_tenables(entrees(m_source), texte_nom_imprime, conseil_nom_imprime))
            return;
        // The whole pool is printed, not only its selection; the names are checked first, because
        // the document must be able to hold them.
        imprime_liste(document_reserve(m_ctx.libelle(800), entrees(m_source)));
    });
}

void Parametres::imprimer_selection()
{
    m_imprimer_selection->en_action([this] {
        // Only the pool's selection is printed; rows selected in m_retenus are ignored here.
        if (!ui::un_selectionne(m_source)) {
            m_ctx.dialogues.message(m_ctx.libelle(317), m_ctx.libelle(240), Icone::Information,
                                    Boutons::Ok);
            return;
        }
        QStringList choisies;
        for (int i = 0; i < m_source->count(); ++i)
            if (m_source->item(i)->isSelected())
                choisies.append(m_source->item(i)->text());
        if (!noms_tenables(choisies, texte_nom_imprime, conseil_nom_imprime))
            return;
        // The wait cursor covers the reading of every chosen file.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QStringList lignes =
            document_selection(dossier(), choisies, m_ctx.libelle(texte_illisible));
        QApplication::restoreOverrideCursor();
        imprime_liste(lignes);
    });
}

void Parametres::imprime_liste(const QStringList& lignes_rtf)
{
    // choisit_voie gives Aucune to stop, Vek for vek's own printer, or ProgrammeRtf for the
    // written document.
    switch (choisit_voie(m_ctx, chemin_sortie(), m_ctx.libelle(240))) {
    case Voie::Aucune: return;
    case Voie::Vek:
        // Only Echec is reported; any other outcome closes the action without a message.
        if (m_ctx.imprimante.imprime(document_liste(lignes_rtf, m_ctx.libelle(800),
                                                    m_ctx.libelle(964))) == IssueImpression::Echec)
            m_ctx.dialogues.message(m_ctx.libelle(texte_impression_echouee), m_ctx.libelle(240),
                                    Icone::Erreur, Boutons::Ok);
        return;
    case Voie::ProgrammeRtf: {
        // It starts as Ouverte, so no message about a missing program appears unless
        // imprime_document reports SansProgramme.
        Ouverture ouverture = Ouverture::Ouverte;
        if (imprime_document(m_ctx, lignes_rtf, &ouverture) != ErreurFichier::Aucune)
            signale(texte_document, chemin_sortie(), Icone::Erreur);
        else if (ouverture == Ouverture::SansProgramme)
            signale(texte_sans_programme, chemin_sortie(), Icone::Information);
        return;
    }
    }
}

void Parametres::imprimer_fiches()
{
    m_fiches->en_action([this] {
        QStringList chemins;
        // Paths are collected from both lists, the pool first, each in its own row order.
        for (const QListWidget* l : {m_source, m_retenus})
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->isSelected())
                    chemins.append(chemin_exercice(l->item(i)->text()));
        if (chemins.isEmpty()) {
            m_ctx.dialogues.message(m_ctx.libelle(texte_sans_exercice), m_ctx.libelle(240),
                                    Icone::Information, Boutons::Ok);
            return;
        }
        imprime_fiches(m_ctx, chemins, this);
    });
}

void Parametres::enregistre_et_ferme()
{
    m_ok->en_action([this] {
        // The password is checked only while the box is checked; a refused password puts the focus
        // back in its field.
        if (m_coche_mot_de_passe->isChecked() && !mot_de_passe_stockable(m_mot_de_passe->text())) {
            m_ctx.dialogues.message(m_ctx.libelle(texte_point_virgule), m_ctx.libelle(240),
                                    Icone::Attention, Boutons::Ok);
            m_mot_de_passe->setFocus();
            return;
        }
        // A chosen file's name the list cannot hold stops the saving before any file is
        // written.
        if (!noms_tenables(entrees(m_retenus), texte_nom_liste, conseil_nom_liste))
            return;
        // A save that could not be made keeps the screen open.
        if (!ecrire_reglages())
            return;
        // The dialog is accepted only after both files have been written.
        accept();
    });
}

void Parametres::reject()
{
    // Esc and the window's close leave without saving; changes are not lost without a
    // question (Yes saves as "x" does, No leaves them, Cancel stays).
    if (non_enregistre()) {
        switch (m_ctx.dialogues.message(m_ctx.libelle(question_fermeture), m_ctx.libelle(240),
                                        Icone::Question, Boutons::OuiNonAnnuler)) {
        // Oui goes through enregistre_et_ferme, which keeps the dialog open when the password, the
        // names or the writing fail.
        case Reponse::Oui: enregistre_et_ferme(); return;
        case Reponse::Non: break;
        // Annuler, or any other answer, keeps the dialog and its changes.
        default: return;
        }
    }
    QDialog::reject();
}

bool Parametres::touche(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // Only a fresh press: a held key would answer the question it raises.
        if (!ui::touche_tenue(e))
            reject();
        // Escape is always consumed, even when it is held and reject is not called.
        return true;
    }
    return false;
}

void Parametres::signale(int numero, const QString& chemin, Icone icone)
{
    // The message is the text, a blank line, then the full path with native separators.
    const QString texte =
        m_ctx.libelle(numero) + u"\r\n\r\n"_s + QDir::toNativeSeparators(resoudre(chemin));
    m_ctx.dialogues.message(texte, m_ctx.libelle(240), icone, Boutons::Ok);
}

} // namespace vek
