#include "signin/choix_elv.h"

#include "exercise/exercice.h"
#include "foundation/aides.h"
#include "foundation/autorise.h"
#include "foundation/contexte.h"
#include "foundation/demarrage.h"
#include "foundation/fichiers.h"
#include "results/bilan.h"
#include "results/bilanjr.h"
#include "results/messages.h"
#include "settings/parametres.h"
#include "signin/classes.h"
#include "signin/exercices_classe.h"
#include "signin/ouvrir.h"
#include "signin/splash.h"
#include "signin/trait.h"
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
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

// Said when the text table itself is missing, so its words are built in.
constexpr auto message_tables_vides =
    u"Le fichier de textes ci-dessous est absent ou ne contient aucune ligne numérotée : "
    u"des textes du programme manqueront.";
constexpr auto message_textes_reglages =
    u"Les textes 801, 802 et 808 (extension, dossier et modèle des fichiers d'exercices) "
    u"manquent : le programme ne peut pas démarrer, les résultats iraient dans des "
    u"fichiers mal nommés. Fichiers de textes :";

constexpr int texte_renomme = 901;       // renaming a pupil who has a personal code
constexpr int texte_bilans_restes = 902; // results files that could not be deleted
constexpr int texte_case_modifiee = 631; // the cell was changed on another PC since
constexpr int question_fin = 661;        // ending the program on this PC

constexpr std::array<double, GrilleNoms::colonnes> gauche_colonne{180, 2400, 4800, 7020};
constexpr double largeur_case = 2175;

double gauche_case(int i)
{
    return gauche_colonne[std::size_t(i % GrilleNoms::colonnes)];
}

double haut_case(int i)
{
    return 780 + 420 * (i / GrilleNoms::colonnes);
}

ui::EtiquetteBouton* fleche(QWidget* parent, const QString& nom, int symbole, double gauche,
                            Qt::Alignment alignement)
{
    auto* f = new ui::EtiquetteBouton(nom, parent);
    f->setText(ui::symbole(symbole));
    f->setFont(ui::police_symboles(18));
    f->setAlignment(alignement | Qt::AlignVCenter);
    ui::transparent(f);
    ui::place(f, gauche, 210, 375, 375);
    return f;
}

} // namespace

ChoixElv::ChoixElv(Contexte& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(u"Choix_elv"_s);
    setWindowFlag(Qt::FramelessWindowHint);
    ui::fond(this, QColor(128, 128, 128));

    m_titre = new ui::TitreOmbre(QString(), true, this);
    m_titre->hide();

    m_noms = new QWidget(this);
    m_noms->setObjectName(u"support_noms"_s);
    ui::fond(m_noms, QColor(192, 192, 192));
    ui::place(m_noms, 0, 0, 9435, 5835);
    m_noms->hide();

    ui::forme(m_noms, u"Forme2"_s, 180, 210, 435, 375);
    m_precedente = fleche(m_noms, u"btn_classePrécédente"_s, 239, 240, Qt::AlignLeft);
    m_croix[0] = new Trait(u"Ligne1"_s, 600, 210, 180, 570, m_noms);
    m_croix[1] = new Trait(u"Ligne2"_s, 180, 210, 600, 570, m_noms);

    m_classes = new QComboBox(m_noms);
    m_classes->setObjectName(u"Liste_classes"_s);
    m_classes->setEditable(false);
    m_classes->setFont(ui::police(u"MS Sans Serif"_s, 9.75, true));
    ui::place(m_classes, 660, 210, 3435, 360);

    ui::forme(m_noms, u"Forme3"_s, 4140, 210, 435, 375);
    m_suivante = fleche(m_noms, u"btn_ClasseSuivante"_s, 240, 4140, Qt::AlignRight);
    m_croix[2] = new Trait(u"Ligne3"_s, 4140, 570, 4560, 210, m_noms);
    m_croix[3] = new Trait(u"Ligne4"_s, 4140, 210, 4560, 570, m_noms);
    m_croix[2]->hide();
    m_croix[3]->hide();

    m_etiqu_classe = new ui::EtiquetteBouton(u"Etiqu_classe"_s, m_noms);
    m_etiqu_classe->setText(ui::symbole('4'));
    m_etiqu_classe->setFont(ui::police_symboles(13.5));
    m_etiqu_classe->setAlignment(Qt::AlignCenter);
    ui::place(m_etiqu_classe, 4620, 210, 435, 375);
    // Its single border stays black while the symbol turns magenta and back.
    ui::forme(m_noms, u"Etiqu_classe_bord"_s, 4620, 210, 435, 375);

    ui::forme(m_noms, u"Forme4"_s, 8760, 240, 435, 375);
    m_quitter = ui::bouton_fermer(m_noms, u"btn_quitter"_s, 8760, 270, 435, 315);
    ui::transparent(m_quitter);

    const QFont police_noms = ui::police(u"MS Sans Serif"_s, 13.5, true);
    for (int i = 0; i < eleves_par_classe; ++i) {
        auto* c = new ui::EtiquetteBouton(u"btn_nom(%1)"_s.arg(i), m_noms);
        c->setFont(police_noms);
        c->setAlignment(Qt::AlignCenter);
        ui::place(c, gauche_case(i), haut_case(i), largeur_case, 375);
        m_cases[std::size_t(i)] = c;
        connect(c, &ui::EtiquetteBouton::presse, this,
                [this, i](Qt::MouseButton b) { presse_case(i, b); });
        connect(c, &ui::EtiquetteBouton::double_clic, this, [this, i] { double_clic_case(i); });
    }

    m_saisie = new QLineEdit(m_noms);
    m_saisie->setObjectName(u"saisie_nom"_s);
    m_saisie->setFont(police_noms);
    ui::fond(m_saisie, ui::couleur_console(15));
    ui::encre(m_saisie, QColor(0, 0, 128));
    m_saisie->setFrame(false);
    m_saisie->setMaxLength(longueur_saisie_nom);
    ui::limite_a_1252(m_saisie);
    ui::place(m_saisie, gauche_case(0), haut_case(0), largeur_case, 360);
    m_saisie->hide();

    m_conseil = ui::etiquette(m_noms, u"Etiqu_conseil"_s, 180, 5460, 9015, 225);
    m_conseil->setAlignment(Qt::AlignCenter);
    m_conseil->setFont(ui::police(u"MS Sans Serif"_s, 8.25));
    ui::encre(m_conseil, QColor(128, 0, 0));

    m_conseils = new ui::LigneConseil(m_conseil, ctx.textes, this);
    m_conseils->ajoute(m_precedente, 147);
    m_conseils->ajoute(m_suivante, 146);
    m_conseils->ajoute(m_quitter, 148);
    m_conseils->ajoute(m_titre->logo(), 149);
    m_conseils->ajoute(m_etiqu_classe, 150);
    for (int i = 0; i < eleves_par_classe; ++i)
        m_conseils->ajoute(m_cases[std::size_t(i)], [this, i] { return conseil_case(i); });
    m_conseils->fond(this);
    m_conseils->fond(m_noms);

    connect(m_titre->logo(), &ui::EtiquetteBouton::clique, this, &ChoixElv::a_propos);
    connect(m_precedente, &ui::EtiquetteBouton::clique, this, &ChoixElv::classe_precedente);
    connect(m_suivante, &ui::EtiquetteBouton::clique, this, &ChoixElv::classe_suivante);
    connect(m_etiqu_classe, &ui::EtiquetteBouton::clique, this, &ChoixElv::reglages_classe);
    connect(m_quitter, &ui::EtiquetteBouton::clique, this, &ChoixElv::quitte);
    connect(m_classes, &QComboBox::activated, this, &ChoixElv::charge_classe);
    m_clavier = new ui::ApercuClavier(this, [this](QKeyEvent* e) { return touche(e); });

    peint_grille();
}

bool ChoixElv::demarre(const QString& dossier_programme)
{
    QStringList tables_vides;
    const EchecDemarrage echec =
        vek::demarre(m_ctx.g, m_ctx.textes, dossier_programme, &tables_vides);
    const QString titre = m_ctx.libelle(800);
    setWindowTitle(titre);
    // The wording for a missing text table cannot come from the table.
    const QString titre_sur = titre.trimmed().isEmpty() ? u"Vek"_s : titre;
    const auto fichiers = [](const QStringList& noms) {
        QString liste;
        for (const QString& f : noms)
            liste += u"\r\n"_s + QDir::toNativeSeparators(f);
        return liste;
    };
    if (echec == EchecDemarrage::TextesReglages) {
        const QString& t = m_ctx.g.chemin_textes;
        m_ctx.dialogues.message(QString::fromUtf16(message_textes_reglages) + u"\r\n"_s +
                                    fichiers({t + u"VIRN.TXT"_s, t + u"VEK.TXT"_s}),
                                titre_sur, Icone::Erreur, Boutons::Ok);
        return false;
    }
    if (!tables_vides.isEmpty())
        m_ctx.dialogues.message(QString::fromUtf16(message_tables_vides) + u"\r\n"_s +
                                    fichiers(tables_vides),
                                titre_sur, Icone::Attention, Boutons::Ok);
    if (echec == EchecDemarrage::DossierBilan) {
        // The results folder, not the class folder, is what failed: it is named.
        m_ctx.dialogues.message(m_ctx.libelle(messages::dossier_bilan) + u"\r\n\r\n"_s +
                                    QDir::toNativeSeparators(m_ctx.g.chemin_appli + u"_bilan"_s),
                                titre_sur, Icone::Erreur, Boutons::Ok);
        return false;
    }
    if (echec != EchecDemarrage::Aucun) {
        m_ctx.dialogues.message(m_ctx.libelle(585), titre, Icone::Erreur, Boutons::Ok);
        return false;
    }

    const QSizeF ecran = m_ctx.ecran.taille();
    resize(ui::px(ecran.width()), ui::px(ecran.height()));
    const QPointF noms = ui::place_centre(ecran, {9435, 5835}, ui::fraction_accueil);
    ui::deplace(m_noms, noms.x(), noms.y());
    const QPointF haut_titre = ui::place_titre(noms);
    ui::deplace(m_titre, haut_titre.x(), haut_titre.y());
    m_titre->set_texte(titre);
    // Without its logo file the window still opens, with an empty place for the logo.
    const QPixmap logo(resoudre(m_ctx.g.chemin_ressources + u"LOGOTRK.BMP"_s));
    if (!logo.isNull())
        m_titre->set_logo(logo);
    m_titre->logo()->setAccessibleName(titre);
    m_precedente->setAccessibleName(m_ctx.libelle(147));
    m_suivante->setAccessibleName(m_ctx.libelle(146));
    m_quitter->setAccessibleName(m_ctx.libelle(148));
    m_etiqu_classe->setAccessibleName(m_ctx.libelle(150));
    m_classes->setAccessibleName(m_ctx.libelle(110));
    m_saisie->setAccessibleName(m_ctx.libelle(142));
    m_titre->show();

    // The class loading: a first start makes class 00, then class 0 is shown.
    m_listes = listes_eleves(m_ctx.g.chemin_groupes);
    if (m_listes.isEmpty())
        cree_classe();
    remplit_classes();
    m_ctx.g.classe_courante = 0;
    choisit_classe(0);

    m_noms->show();
    m_ctx.hasard.amorce(m_ctx.horloge.secondes_minuit());
    return true;
}

void ChoixElv::accueille()
{
    Splash splash(m_ctx, this);
    splash.exec();
}

void ChoixElv::a_propos()
{
    m_ctx.dialogues.message(texte_a_propos(m_ctx.g.langue), m_ctx.libelle(800), Icone::Information,
                            Boutons::Ok);
}

// ---- Classes

void ChoixElv::choisit_classe(int n)
{
    if (n < 0 || n >= m_classes->count())
        return;
    {
        const QSignalBlocker silence(m_classes);
        m_classes->setCurrentIndex(n);
    }
    charge_classe(n);
}

void ChoixElv::charge_classe(int n)
{
    if (n < 0 || n >= m_classes->count())
        return;
    termine_action();
    m_ctx.g.classe_courante = n;

    // A roster that cannot be read shows no pupil: the cells must never show another
    // class's pupils under this class's name.
    const QString liste = n < m_listes.size() ? m_ctx.g.chemin_groupes + m_listes[n] : QString();
    const auto fiches = liste.isEmpty() ? std::nullopt : lit_fiches(liste);
    m_liste_courante = fiches ? liste : QString();
    m_fiches = fiches.value_or(QByteArray());
    m_grille.charge(fiches ? eleves_de(*fiches) : QList<Eleve>());

    const ParametresClasse p = lit_parametres_classe(m_ctx.g.chemin_groupes, n, m_ctx.textes);
    m_ctx.g.nom_classe = p.nom;
    m_etiqu_classe->setAccessibleDescription(p.nom);
    m_ctx.g.mot_de_passe = p.mot_de_passe;
    m_ctx.g.mode_mot_de_passe = p.mode_mot_de_passe;
    etat_fleches();
    peint_grille();
}

void ChoixElv::remplit_classes()
{
    m_listes = listes_eleves(m_ctx.g.chemin_groupes);
    const QSignalBlocker silence(m_classes);
    m_classes->clear();
    for (int p = 0; p < m_listes.size(); ++p)
        m_classes->addItem(nom_dans_liste(m_ctx.g.chemin_groupes, m_listes[p], p, m_ctx.textes));
}

bool ChoixElv::cree_classe()
{
    // Another PC creating a class at the same moment may take the number first: the next
    // free one is taken then, and its roster is never replaced.
    int n = -1;
    ErreurFichier e = ErreurFichier::Modifie;
    for (int essai = 0; essai < 3 && e == ErreurFichier::Modifie; ++essai) {
        n = numero_nouvelle_classe(listes_eleves(m_ctx.g.chemin_groupes));
        if (n < 0)
            return false;
        e = cree_fichier_classe(m_ctx.g.chemin_groupes, n, m_ctx.textes);
    }
    if (e != ErreurFichier::Aucune) {
        m_ctx.dialogues.message(m_ctx.libelle(585), m_ctx.libelle(800), Icone::Erreur, Boutons::Ok);
        return false;
    }
    m_ctx.g.classe_courante = n;
    m_listes = listes_eleves(m_ctx.g.chemin_groupes);
    m_ctx.g.mode_mot_de_passe = 0;
    m_ctx.g.mot_de_passe.clear();
    reglages_classe();
    return true;
}

void ChoixElv::etat_fleches()
{
    m_etiqu_classe->set_couleur(1);
    const int c = m_ctx.g.classe_courante;
    m_precedente->setEnabled(c > 0);
    m_croix[0]->setVisible(c == 0);
    m_croix[1]->setVisible(c == 0);
    m_suivante->setEnabled(c < classe_max);
    m_croix[2]->setVisible(c >= classe_max);
    m_croix[3]->setVisible(c >= classe_max);
    m_grille.deselectionne();
}

void ChoixElv::classe_precedente()
{
    m_precedente->en_action([this] {
        if (m_ctx.g.classe_courante <= 0)
            return;
        termine_action();
        choisit_classe(m_ctx.g.classe_courante - 1);
    });
}

void ChoixElv::classe_suivante()
{
    m_suivante->en_action([this] {
        termine_action();
        const int suivante = m_ctx.g.classe_courante + 1;
        if (suivante < m_listes.size()) {
            choisit_classe(suivante);
            return;
        }
        if (!autorise(m_ctx, m_ctx.libelle(156)))
            return; // the class shown stays
        if (cree_classe()) {
            remplit_classes();
            choisit_classe(m_ctx.g.classe_courante);
        }
    });
}

void ChoixElv::reglages_classe()
{
    m_etiqu_classe->en_action([this] {
        termine_action();
        if (autorise(m_ctx, m_ctx.libelle(164))) {
            m_noms->hide();
            Parametres parametres(m_ctx, this);
            parametres.exec();
            // The settings may have renamed the class or changed its password.
            remplit_classes();
            choisit_classe(m_ctx.g.classe_courante);
        }
        m_noms->show();
    });
}

// ---- Cells

void ChoixElv::selectionne_eleve(int i)
{
    m_grille.selectionne(i);
    m_ctx.g.fichier_bilan = nom_fichier_bilan(m_ctx.libelle(802), m_ctx.g.classe_courante, i);
    m_ctx.g.nom_eleve = m_grille.nom(i);
    peint_grille();
}

void ChoixElv::deselectionne()
{
    m_grille.deselectionne();
    peint_grille();
    ui::laisse_peindre(m_noms);
}

void ChoixElv::termine_action()
{
    if (saisie_ouverte())
        valide_saisie();
    if (m_grille.courant() >= 0) {
        m_grille.cache_code();
        deselectionne();
    }
}

void ChoixElv::valide_saisie()
{
    const int c = m_case_saisie;
    const QString texte = m_saisie->text();
    if (c >= 0 && !sans_espaces(texte).isEmpty()) {
        // Walking over a name with the arrows leaves it as it was, code included, and so
        // does a space added or removed at its ends. Only a changed name loses the personal
        // code, and taking a pupil's code away is the teacher's to allow: otherwise anyone
        // could rename a classmate and choose a new code for their results.
        const bool change = sans_espaces(texte) != sans_espaces(m_grille.nom(c));
        if (change &&
            (m_grille.code(c).isEmpty() || autorise(m_ctx, m_ctx.libelle(texte_renomme))) &&
            ecrit(c, texte, QString()))
            m_grille.nomme(c, texte);
        peint_case(c);
        deselectionne();
    }
    ferme_saisie();
}

bool ChoixElv::saisie_ouverte() const
{
    return m_saisie->isVisibleTo(m_noms);
}

void ChoixElv::ouvre_saisie(int i)
{
    m_case_saisie = i;
    m_grille.set_courant(i);
    m_saisie->setText(m_grille.nom(i));
    m_saisie->end(false);
    ui::deplace(m_saisie, gauche_case(i), haut_case(i));
    m_saisie->show();
    m_saisie->raise();
    m_saisie->setFocus();
}

void ChoixElv::ferme_saisie()
{
    m_saisie->clear();
    const bool avait_focus = m_saisie->hasFocus();
    m_saisie->hide();
    m_case_saisie = -1;
    // Keys go back to the window, not to the class list that would take the arrows.
    if (avait_focus || !focusWidget())
        setFocus();
}

void ChoixElv::deplace_saisie(Direction d)
{
    const int c = m_case_saisie;
    const int relectures = m_relectures;
    valide_saisie();
    // A name refused because the cell changed elsewhere: the pupil reads the grid again
    // before the entry goes anywhere.
    if (m_relectures != relectures)
        return;
    ouvre_saisie(GrilleNoms::voisine(c, d));
}

void ChoixElv::presse_case(int i, Qt::MouseButton bouton)
{
    if (!m_grille.a_un_nom(i)) {
        termine_action();
        ouvre_saisie(i);
        return;
    }
    m_grille.cache_code();
    peint_grille();
    if (saisie_ouverte())
        termine_action();
    // Only a cell selected by a first click starts anything: a cell left current by the
    // name entry has not signed its pupil in.
    if (m_grille.etat(i) == EtatCase::Choisie) {
        if (bouton == Qt::LeftButton)
            lance_exercice();
        else
            ouvre_resultats();
        deselectionne();
    } else {
        selectionne_eleve(i);
    }
}

void ChoixElv::double_clic_case(int i)
{
    if (!m_grille.a_un_nom(i))
        return;
    m_grille.set_courant(i);
    termine_action();
    selectionne_eleve(i);
    lance_exercice();
}

bool ChoixElv::ecrit(int i, const QString& nom, const QString& code)
{
    const ErreurFichier e =
        m_liste_courante.isEmpty()
            ? ErreurFichier::Absent
            : ecrit_eleve(m_liste_courante, i, fiche_de(m_fiches, i), nom, code);
    if (e == ErreurFichier::Aucune) {
        if (const auto ecrite = fiche_eleve(nom, code))
            m_fiches.replace(qsizetype(i) * taille_fiche, taille_fiche, *ecrite);
        return true;
    }
    if (e == ErreurFichier::Modifie) {
        // Another pupil may have taken this cell on another PC: their results are filed
        // under it, so the name typed here must not replace theirs. The grid shows the class
        // as it is now while the message speaks of it.
        relit_grille();
        m_ctx.dialogues.message(m_ctx.libelle(texte_case_modifiee) + u"\r\n\r\n"_s +
                                    QDir::toNativeSeparators(m_liste_courante),
                                m_ctx.libelle(800), Icone::Attention, Boutons::Ok);
        return false;
    }
    if (e == ErreurFichier::Occupe)
        m_ctx.dialogues.message(m_ctx.libelle(messages::fichier_occupe) + u"\r\n\r\n"_s +
                                    QDir::toNativeSeparators(m_liste_courante),
                                m_ctx.libelle(800), Icone::Erreur, Boutons::Ok);
    else
        m_ctx.dialogues.message(m_ctx.libelle(585), m_ctx.libelle(800), Icone::Erreur, Boutons::Ok);
    return false;
}

void ChoixElv::relit_grille()
{
    ++m_relectures;
    // A name being typed belonged to the cell as it was: it is not carried over.
    if (saisie_ouverte())
        ferme_saisie();
    const auto fiches = m_liste_courante.isEmpty() ? std::nullopt : lit_fiches(m_liste_courante);
    if (fiches) {
        m_fiches = *fiches;
        m_grille.charge(eleves_de(m_fiches));
    }
    peint_grille();
}

void ChoixElv::montre_code()
{
    const int i = m_grille.courant();
    if (i < 0)
        return;
    if (m_grille.etat(i) == EtatCase::Code) {
        m_grille.cache_code();
    } else if (autorise(m_ctx, m_ctx.libelle(162))) {
        m_grille.montre_code();
    }
    peint_grille();
}

void ChoixElv::efface_code()
{
    const int i = m_grille.courant();
    if (i < 0)
        return;
    if (m_grille.etat(i) == EtatCase::Code) {
        m_grille.cache_code();
    } else if (autorise(m_ctx, m_ctx.libelle(167))) {
        if (ecrit(i, m_grille.nom(i), QString()))
            m_grille.set_code(i, QString());
    }
    peint_grille();
}

void ChoixElv::supprime_eleve()
{
    const int i = m_grille.courant();
    if (i < 0 || !autorise(m_ctx, m_ctx.libelle(153)))
        return;
    const QString& bilan = m_ctx.g.chemin_bilan;
    const QStringList fichiers =
        fichiers_bilan_eleve(bilan, m_ctx.libelle(802), m_ctx.g.classe_courante, i);
    const bool efface_bilans =
        !fichiers.isEmpty() &&
        m_ctx.dialogues.message(m_ctx.libelle(158), m_ctx.libelle(300), Icone::Erreur,
                                Boutons::OuiNon) == Reponse::Oui;
    // The record goes first: when it cannot be written, the pupil and the results stay.
    if (!ecrit(i, QString(), QString()))
        return;
    QStringList restes;
    if (efface_bilans)
        for (const QString& f : fichiers)
            if (fichier_existe(bilan + f) && !supprime_fichier(bilan + f))
                restes.append(QDir::toNativeSeparators(resoudre(bilan + f)));
    if (m_case_saisie == i)
        ferme_saisie(); // the name being typed belonged to that cell
    m_grille.libere(i);
    deselectionne();
    // The pupil is gone from the roster; the teacher must know which results stayed, or
    // the next pupil of this cell would see them as theirs.
    if (!restes.isEmpty())
        m_ctx.dialogues.message(m_ctx.libelle(texte_bilans_restes) + u"\r\n\r\n"_s +
                                    restes.join(u"\r\n"_s),
                                m_ctx.libelle(300), Icone::Erreur, Boutons::Ok);
}

// ---- Exercises and results

void ChoixElv::lance_exercice()
{
    const int i = m_grille.courant();
    if (i < 0)
        return;
    if (m_ctx.g.mode_mot_de_passe == 2) {
        const QString code = m_grille.code(i);
        if (!code.isEmpty()) {
            const QString tape = m_ctx.dialogues.saisie(m_ctx.libelle(159), taille_code, true);
            if (majuscules(sans_espaces(tape)) != majuscules(sans_espaces(code))) {
                deselectionne();
                return;
            }
        } else {
            const QString tape = m_ctx.dialogues.saisie(m_ctx.libelle(161), taille_code, false);
            if (tape.isEmpty() || !ecrit(i, m_grille.nom(i), tape)) {
                deselectionne();
                return;
            }
            m_grille.set_code(i, tape);
        }
    }
    choisit_exercice();
    deselectionne();
}

void ChoixElv::choisit_exercice()
{
    m_noms->hide();
    m_titre->hide();
    ui::laisse_peindre(this);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Offre offre = exercices_offerts(m_ctx.g, m_ctx.textes);
    QApplication::restoreOverrideCursor();

    if (offre.choix) {
        Ouvrir choix(m_ctx, this);
        choix.remplit(offre.lignes);
        choix.exec();
    } else {
        m_ctx.g.reponse = fichier_de_ligne(offre.lignes.first());
    }

    if (!m_ctx.g.reponse.isEmpty()) {
        const QString chemin =
            dossier_exercices(m_ctx.g, m_ctx.textes) + separateur() + m_ctx.g.reponse;
        m_ctx.g.reponse = resoudre(chemin);
        ui::laisse_peindre(this);
        Exercice exercice(m_ctx, this);
        if (const ErreurFichier e = exercice.erreur_lecture(); e != ErreurFichier::Aucune) {
            // Unreadable, too large, or gone since the list was made: named, not played.
            const int numero = e == ErreurFichier::TropGrand ? messages::exercice_trop_grand
                                                             : messages::exercice_illisible;
            m_ctx.dialogues.message(m_ctx.libelle(numero) + u"\r\n\r\n"_s +
                                        QDir::toNativeSeparators(m_ctx.g.reponse),
                                    m_ctx.libelle(800), Icone::Erreur, Boutons::Ok);
        } else {
            exercice.exec();
        }
    }

    m_noms->show();
    m_titre->show();
}

void ChoixElv::ouvre_resultats()
{
    const int i = m_grille.courant();
    if (i < 0)
        return;
    if (!fichier_existe(m_ctx.g.chemin_bilan + m_ctx.g.fichier_bilan)) {
        m_ctx.dialogues.message(m_ctx.libelle(310), m_ctx.libelle(313), Icone::Information,
                                Boutons::Ok);
        return;
    }
    if (m_ctx.g.mode_mot_de_passe == 2) {
        const QString code = m_grille.code(i);
        if (!code.isEmpty()) {
            // The pupil's code, or the class password: the teacher may open any pupil's
            // results. The master password does not open them.
            const QString tape = majuscules(m_ctx.dialogues.saisie(m_ctx.libelle(159), 20, true));
            if (tape != majuscules(sans_espaces(code)) && tape != majuscules(m_ctx.g.mot_de_passe))
                return;
        } else {
            const QString tape = m_ctx.dialogues.saisie(m_ctx.libelle(161), taille_code, false);
            if (tape.isEmpty() || !ecrit(i, m_grille.nom(i), tape))
                return;
            m_grille.set_code(i, tape);
        }
    }
    Bilan bilan(m_ctx, this);
    bilan.exec();
}

// ---- Painting, tips, keys, quitting

void ChoixElv::peint_case(int i)
{
    auto* c = m_cases[std::size_t(i)];
    int fond = 8;
    int texte = 15;
    switch (m_grille.etat(i)) {
    case EtatCase::Vide: break;
    case EtatCase::Nommee: fond = 1; break;
    case EtatCase::Choisie:
        fond = 11;
        texte = 1;
        break;
    case EtatCase::Code:
        fond = 4;
        texte = 14;
        break;
    }
    ui::fond(c, ui::couleur_console(fond));
    c->set_couleur(texte);
    c->setText(m_grille.legende(i));
    // A screen reader says the pupil's name, or "Case libre 7" for a cell to fill.
    c->setAccessibleName(m_grille.a_un_nom(i) ? m_grille.nom(i)
                                              : m_ctx.libelle(962) + u' ' + QString::number(i + 1));
}

void ChoixElv::peint_grille()
{
    for (int i = 0; i < eleves_par_classe; ++i)
        peint_case(i);
}

int ChoixElv::conseil_case(int i) const
{
    switch (m_grille.etat(i)) {
    case EtatCase::Vide: return 142;
    case EtatCase::Nommee: return 143;
    case EtatCase::Choisie: return 144;
    case EtatCase::Code: return 0;
    }
    return 0;
}

bool ChoixElv::fin_confirmee()
{
    // One stray key or click must not end the program for the whole classroom PC.
    if (m_ctx.dialogues.question_prudente(m_ctx.libelle(question_fin), m_ctx.libelle(800)) !=
        Reponse::Oui)
        return false;
    if (fichier_existe(m_ctx.g.chemin_bilan + u"bilan.rtf"_s)) {
        BilanJr journal(m_ctx, this);
        journal.exec();
    }
    return true;
}

void ChoixElv::quitte()
{
    m_quitter->en_action([this] {
        if (!fin_confirmee())
            return;
        m_fin_acceptee = true;
        close();
        m_fin_acceptee = false;
    });
}

void ChoixElv::closeEvent(QCloseEvent* e)
{
    // The desktop's own close (Alt+F4) goes the quit button's way, question included.
    if (!m_fin_acceptee && !fin_confirmee()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

bool ChoixElv::touche(QKeyEvent* e)
{
    const int k = e->key();
    if (k == Qt::Key_Escape) {
        // An Escape held down to leave the board or the results goes on repeating here
        // once they have closed: only a fresh press ends the program.
        if (!ui::touche_tenue(e))
            quitte();
        return true;
    }
    if (m_grille.courant() >= 0) {
        switch (k) {
        case Qt::Key_Delete: supprime_eleve(); return true;
        case Qt::Key_F5:
            if (m_ctx.g.mode_mot_de_passe != 0)
                montre_code();
            else
                m_ctx.dialogues.message(m_ctx.libelle(169), m_ctx.libelle(800), Icone::Information,
                                        Boutons::OkAnnuler);
            return true;
        case Qt::Key_F6:
            if (m_ctx.g.mode_mot_de_passe != 0)
                efface_code();
            else
                m_ctx.dialogues.message(m_ctx.libelle(168), m_ctx.libelle(800), Icone::Information,
                                        Boutons::OkAnnuler);
            return true;
        default: break;
        }
    }
    const bool entree = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (saisie_ouverte()) {
        if (entree) {
            // The cell stays current, shown as named, for Delete, F5 and F6.
            const int c = m_case_saisie;
            valide_saisie();
            m_grille.set_courant(c);
            return true;
        }
        switch (k) {
        case Qt::Key_Left: deplace_saisie(Direction::Gauche); return true;
        case Qt::Key_Right: deplace_saisie(Direction::Droite); return true;
        case Qt::Key_Up: deplace_saisie(Direction::Haut); return true;
        case Qt::Key_Down: deplace_saisie(Direction::Bas); return true;
        default: break;
        }
    }
    return entree; // swallowed, so that nothing beeps
}

} // namespace vek
