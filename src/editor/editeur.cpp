#include "editor/editeur.h"

#include "editor/claviers_speciaux.h"
#include "editor/enregistrer.h"
#include "editor/nouveau_nom.h"
#include "editor/ouvre.h"
#include "exercise/fenetre_fiches.h"
#include "foundation/aides.h"
#include "foundation/contexte.h"
#include "foundation/cp1252.h"
#include "foundation/fichiers.h"
#include "signin/exercices_classe.h"
#include "ui/apercu_clavier.h"
#include "ui/controles.h"
#include "ui/couleurs.h"
#include "ui/echelle.h"
#include "ui/etiquette_bouton.h"
#include "ui/placement.h"
#include "ui/polices.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

constexpr double largeur_support = 8835;
constexpr double hauteur_support = 6135;
constexpr std::array<double, 3> points_tailles = {8.25, 9.75, 12};
constexpr int texte_ligne_mal_relue = 980;   // a pair that would read back as something else
constexpr int texte_barre_gauche = 663;      // a bar in a left item would move the pair's split
constexpr int texte_modifie_ailleurs = 632;  // the file was changed on another PC since
constexpr int texte_supprime_ailleurs = 633; // the file was deleted on another PC since
constexpr int texte_cree_ailleurs = 634;     // a file of that name was saved on another PC
constexpr int texte_imprimer_fiche = 768;    // File menu: print worksheets

const QColor gris(192, 192, 192);
const QColor bleu_fonce(0, 0, 128);

QString indice(const QString& nom, int i)
{
    return nom + u'(' + QString::number(i) + u')';
}

// "Row 3, left": what a screen reader says of an entry box.
QString nom_rangee(const Contexte& ctx, int i, int cote)
{
    return ctx.libelle(966) + u' ' + QString::number(i + 1) + u", "_s + ctx.libelle(cote);
}

// Labels show "\n" as a line break; the texts carry CR LF.
QString affichable(const QString& texte)
{
    return remplace(texte, u"\r\n"_s, u"\n"_s);
}

// A single-line box takes no line break, which would split its line of the file, and no
// character that the file cannot hold. Everything a file can give it stays acceptable, so a
// box filled from a file can still be typed in.
class UneLigne final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texte, int&) const override
    {
        for (QChar c : texte)
            if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator ||
                c == QChar::LineSeparator || !cp1252::representable(c))
                return Invalid;
        return Acceptable;
    }
};

QLineEdit* saisie(QWidget* parent, const QString& nom, double x, double y, double l, double h)
{
    auto* s = new QLineEdit(parent);
    s->setObjectName(nom);
    s->setValidator(new UneLigne(s));
    // White boxes on the grey panel, whose colour the children would otherwise take.
    QPalette p = s->palette();
    p.setColor(QPalette::Base, Qt::white);
    s->setPalette(p);
    ui::encre(s, bleu_fonce);
    ui::place(s, x, y, l, h);
    return s;
}

QLabel* etiquette(QWidget* parent, const QString& nom, double x, double y, double l, double h)
{
    QLabel* e = ui::etiquette(parent, nom, x, y, l, h);
    e->setTextFormat(Qt::PlainText);
    e->setFont(ui::police(u"MS Sans Serif"_s, 8.25, true));
    ui::fond(e, gris);
    return e;
}

// A page arrow: a double click turns one page, not two.
class BoutonPage final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
};

QPushButton* bouton_page(QWidget* parent, const QString& nom, double x, int code,
                         const QString& nom_lu)
{
    auto* b = new BoutonPage(parent);
    b->setObjectName(nom);
    b->setText(ui::symbole(code));
    b->setFont(ui::police_symboles(18, true));
    b->setAccessibleName(nom_lu);
    b->setAutoDefault(false);
    b->setDefault(false);
    ui::place(b, x, 120, 495, 390);
    return b;
}

QAction* article(QMenu* menu, const QString& nom, bool coche = false)
{
    QAction* a = menu->addAction(QString());
    a->setObjectName(nom);
    a->setCheckable(coche);
    return a;
}

QAction* separation(QMenu* menu, const QString& nom)
{
    QAction* a = menu->addSeparator();
    a->setObjectName(nom);
    return a;
}

// The first character of the document that a file of the family cannot hold.
std::optional<QChar> intenable(const DocumentExercice& d)
{
    QStringList textes{d.titre, d.consigne, d.aide};
    for (const auto& page : d.pages)
        for (const QString& ligne : page)
            textes.append(ligne);
    for (const QString& t : textes)
        for (QChar c : t)
            if (!cp1252::representable(c))
                return c;
    return std::nullopt;
}

} // namespace

Editeur::Editeur(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ctx(ctx)
{
    setObjectName(u"Editeur"_s);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    construit();
    prepare_edition();
    charge();
    // Typing starts in the title, first in the focus order; left to itself the window
    // would give the focus to a page button, which a typed blank presses.
    if (m_titre->isEnabled())
        m_titre->setFocus();
    QGuiApplication::restoreOverrideCursor();
}

Editeur::~Editeur() = default;

void Editeur::construit()
{
    ui::fond(this, QColor(0, 255, 255));
    construit_menus();

    m_support = new QWidget(this);
    m_support->setObjectName(u"support_editeur"_s);
    ui::fond(m_support, gris);
    ui::place(m_support, 120, 120, largeur_support, hauteur_support);

    m_precedente = bouton_page(m_support, u"btn_pagePrécédente"_s, 300, 239, u"Page précédente"_s);
    m_etiqu_page = etiquette(m_support, u"Etiqu_page"_s, 780, 180, 375, 315);
    m_etiqu_page->setFont(ui::police(u"Arial"_s, 12, true));
    m_etiqu_page->setAlignment(Qt::AlignCenter);
    // Dark red: the designed bright red on the grey panel is hard to read (2.2:1).
    ui::encre(m_etiqu_page, ui::couleur_console(4));
    m_suivante = bouton_page(m_support, u"btn_pageSuivante"_s, 1140, 240, u"Page suivante"_s);
    connect(m_precedente, &QPushButton::clicked, this, &Editeur::page_precedente);
    connect(m_suivante, &QPushButton::clicked, this, &Editeur::page_suivante);

    m_etiqu_titre = etiquette(m_support, u"Etiqu_titre"_s, 1740, 120, 1035, 375);
    m_etiqu_titre->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_titre = saisie(m_support, u"Saisie_titre"_s, 2880, 120, 5535, 360);
    m_titre->setFont(ui::police(u"Courier New"_s, 9.75, true));

    // Right-aligned against its box, it reaches back to the panel's edge: the designed 795
    // twips cut longer words ("Instructions") and even "Consigne" in the fonts of Linux.
    m_etiqu_consigne = etiquette(m_support, u"Etiqu_consigne"_s, 0, 660, 1155, 195);
    m_etiqu_consigne->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_consigne = saisie(m_support, u"saisie_consigne"_s, 1260, 600, 7155, 315);
    m_consigne->setFont(ui::police(u"Arial"_s, 8.25, true));

    m_explic = etiquette(m_support, u"Etiqu_explic"_s, 300, 1080, 7935, 435);
    m_explic->setAlignment(Qt::AlignCenter);
    m_explic->setWordWrap(true);

    for (int i = 0; i < rangs; ++i) {
        const auto k = std::size_t(i);
        const double y = 1680 + 300 * i;
        m_gauche[k] = saisie(m_support, indice(u"saisie_gauche"_s, i), 300, y, 3795, 315);
        m_gauche[k]->setAccessibleName(nom_rangee(m_ctx, i, 967));
        m_fleche[k] = etiquette(m_support, indice(u"Etiqu_flèche"_s, i), 4200, y, 375, 315);
        m_fleche[k]->setText(ui::symbole(243));
        m_fleche[k]->setFont(ui::police_symboles(18));
        m_fleche[k]->setAlignment(Qt::AlignCenter);
        m_droite[k] = saisie(m_support, indice(u"saisie_droite"_s, i), 4680, y, 3795, 315);
        m_droite[k]->setAccessibleName(nom_rangee(m_ctx, i, 968));
    }

    m_support_aide = new QWidget(m_support);
    m_support_aide->setObjectName(u"support_aide"_s);
    ui::fond(m_support_aide, gris);
    ui::place(m_support_aide, 300, 3495, 8175, 1920);
    m_etiqu_aide = etiquette(m_support_aide, u"Etiqu_aide"_s, 120, 120, 795, 1575);
    m_etiqu_aide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_etiqu_aide->setWordWrap(true);
    m_aide = new QPlainTextEdit(m_support_aide);
    m_aide->setObjectName(u"saisie_aide"_s);
    m_aide->setFont(ui::police(u"Arial"_s, 9.75, true));
    m_aide->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_aide->setTabChangesFocus(true);
    QPalette blanc = m_aide->palette();
    blanc.setColor(QPalette::Base, Qt::white);
    m_aide->setPalette(blanc);
    ui::encre(m_aide, bleu_fonce);
    ui::place(m_aide, 960, 120, 7215, 1575);
    m_support_aide->hide();

    m_coche_aide = new QCheckBox(m_support);
    m_coche_aide->setObjectName(u"Coche_aide"_s);
    m_coche_aide->setFont(ui::police(u"MS Sans Serif"_s, 8.25, true));
    ui::fond(m_coche_aide, gris);
    ui::place(m_coche_aide, 6720, 5640, 1815, 255);

    m_claviers = new ClaviersSpeciaux(m_support);

    // Focus order: title, instruction, the rows left then right, help, check box, pages.
    QWidget* avant = m_titre;
    auto suit = [&avant](QWidget* w) {
        setTabOrder(avant, w);
        avant = w;
    };
    suit(m_consigne);
    for (int i = 0; i < rangs; ++i) {
        suit(m_gauche[std::size_t(i)]);
        suit(m_droite[std::size_t(i)]);
    }
    suit(m_aide);
    suit(m_coche_aide);
    suit(m_precedente);
    suit(m_suivante);
}

void Editeur::construit_menus()
{
    m_menus = new QMenuBar(this);
    m_menus->setObjectName(u"menus_editeur"_s);
    m_menus->setNativeMenuBar(false);

    m_menu_fichier = m_menus->addMenu(QString());
    m_menu_fichier->setObjectName(u"Menu_Fichier"_s);
    m_nouveau = article(m_menu_fichier, u"btn_Nouveau"_s);
    m_ouvrir = article(m_menu_fichier, u"btn_ouvrir"_s);
    m_importer = article(m_menu_fichier, u"btn_importer"_s);
    m_t1 = separation(m_menu_fichier, u"m_t1"_s);
    m_enregistrer = article(m_menu_fichier, u"Btn_Enregistrer"_s);
    m_enregistrer_sous = article(m_menu_fichier, u"Btn_Enregistrersous"_s);
    m_imprimer_fiche = article(m_menu_fichier, u"btn_imprimerFiche"_s);
    m_t2 = separation(m_menu_fichier, u"m_t2"_s);
    m_quitter = article(m_menu_fichier, u"btn_Quitter"_s);
    connect(m_menu_fichier, &QMenu::aboutToShow, this, &Editeur::ouverture_fichier);
    connect(m_nouveau, &QAction::triggered, this, &Editeur::nouveau);
    connect(m_ouvrir, &QAction::triggered, this, &Editeur::ouvrir);
    connect(m_importer, &QAction::triggered, this, &Editeur::importer);
    connect(m_enregistrer, &QAction::triggered, this, &Editeur::enregistrer);
    connect(m_enregistrer_sous, &QAction::triggered, this, &Editeur::enregistrer_sous);
    connect(m_imprimer_fiche, &QAction::triggered, this, &Editeur::imprimer_fiche);
    connect(m_quitter, &QAction::triggered, this, &Editeur::quitter);

    m_menu_edition = m_menus->addMenu(QString());
    m_menu_edition->setObjectName(u"M_Edition"_s);
    m_couper = article(m_menu_edition, u"btn_couper"_s);
    m_couper->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    m_copier = article(m_menu_edition, u"btn_copier"_s);
    m_copier->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_coller = article(m_menu_edition, u"btn_coller"_s);
    m_coller->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    separation(m_menu_edition, u"m_t3"_s);
    m_couper_page = article(m_menu_edition, u"btn_couperPage"_s);
    m_copier_page = article(m_menu_edition, u"btn_copierPage"_s);
    m_coller_page = article(m_menu_edition, u"btn_collerPage"_s);

    m_menu_police = m_menus->addMenu(QString());
    m_menu_police->setObjectName(u"M_Police"_s);
    for (int i = 0; i < 3; ++i) {
        QAction* a = article(m_menu_police, indice(u"btn_police"_s, i), true);
        connect(a, &QAction::triggered, this, [this, i] { police_choisie(i); });
        m_police[std::size_t(i)] = a;
    }
    separation(m_menu_police, u"mb"_s);
    m_gras = article(m_menu_police, u"btn_gras"_s, true);
    // The menu has already inverted the check mark when triggered arrives.
    connect(m_gras, &QAction::triggered, this,
            [this] { police_saisies(m_ctx.libelle(377 + police())); });
    separation(m_menu_police, u"mc"_s);
    for (int i = 0; i < 3; ++i) {
        QAction* a = article(m_menu_police, indice(u"btn_taille"_s, i), true);
        connect(a, &QAction::triggered, this, [this, i] { taille_choisie(i); });
        m_taille[std::size_t(i)] = a;
    }
    separation(m_menu_police, u"m_t4"_s);
    m_allemand = article(m_menu_police, u"btn_allemand"_s, true);
    m_espagnol = article(m_menu_police, u"btn_espagnol"_s, true);
    m_francais = article(m_menu_police, u"btn_français"_s, true);

    // As the window was designed: font 0, bold, small; loading then makes the size medium.
    m_police[0]->setChecked(true);
    m_gras->setChecked(true);
    m_taille[0]->setChecked(true);
}

void Editeur::libeller_editeur()
{
    const std::array<std::pair<QMenu*, int>, 3> menus = {
        {{m_menu_fichier, 350}, {m_menu_edition, 360}, {m_menu_police, 370}}};
    for (const auto& [menu, n] : menus)
        menu->setTitle(m_ctx.libelle(n));
    const std::array<std::pair<QAction*, int>, 20> articles = {{
        {m_nouveau, 351},          {m_ouvrir, 356},      {m_importer, 355},    {m_enregistrer, 352},
        {m_enregistrer_sous, 353}, {m_quitter, 354},     {m_couper, 361},      {m_copier, 362},
        {m_coller, 363},           {m_couper_page, 365}, {m_copier_page, 366}, {m_coller_page, 367},
        {m_police[0], 377},        {m_police[1], 378},   {m_police[2], 379},   {m_gras, 380},
        {m_taille[0], 371},        {m_taille[1], 372},   {m_taille[2], 373},   {m_allemand, 374},
    }};
    for (const auto& [action, n] : articles)
        action->setText(m_ctx.libelle(n));
    m_espagnol->setText(m_ctx.libelle(375));
    m_francais->setText(m_ctx.libelle(376));
    m_imprimer_fiche->setText(m_ctx.libelle(texte_imprimer_fiche));
    for (auto c :
         {ClaviersSpeciaux::Allemand, ClaviersSpeciaux::Espagnol, ClaviersSpeciaux::Francais})
        m_claviers->montre(c, false);
}

void Editeur::charge()
{
    setWindowTitle(m_ctx.libelle(330));
    const QSizeF ecran = m_ctx.ecran.taille();
    resize(ui::px(ecran.width()), ui::px(ecran.height()));
    setWindowState(Qt::WindowMaximized);

    m_etiqu_titre->setText(m_ctx.libelle(335));
    m_etiqu_consigne->setText(m_ctx.libelle(333));
    // What a screen reader says: the boxes by their captions, the arrows between the rows.
    m_titre->setAccessibleName(m_ctx.libelle(335));
    m_consigne->setAccessibleName(m_ctx.libelle(333));
    for (QLabel* f : m_fleche)
        f->setAccessibleName(m_ctx.libelle(965));
    m_explic->setText(affichable(m_ctx.libelle(870) + u"\r\n"_s + m_ctx.libelle(871)));
    m_etiqu_aide->setText(affichable(m_ctx.libelle(331)));
    m_coche_aide->setText(m_ctx.libelle(334));
    libeller_editeur();
    // The entry boxes show the font that the board will use, text 377 from the start.
    police_saisies(m_ctx.libelle(377));
    vider_editeur();

    QString& reponse = m_ctx.g.reponse;
    if (reponse.isEmpty()) {
        nouveau();
    } else if (reponse.startsWith(u'0')) {
        m_explic->setText(affichable(u"\r\n"_s + m_ctx.libelle(872)));
        m_menu_edition->menuAction()->setVisible(false);
        m_menu_police->menuAction()->setVisible(false);
        for (QAction* a :
             {m_nouveau, m_ouvrir, m_importer, m_enregistrer, m_enregistrer_sous, m_t1, m_t2})
            a->setVisible(false);
        reponse.remove(0, 1);
        setWindowTitle(m_ctx.libelle(332) + u" : "_s + majuscules(reponse));
        lire_fichier_editeur(reponse, false);
        m_titre->setEnabled(false);
        m_consigne->setEnabled(false);
        m_aide->setEnabled(false);
        for (int i = 0; i < rangs; ++i) {
            m_gauche[std::size_t(i)]->setEnabled(false);
            m_droite[std::size_t(i)]->setEnabled(false);
        }
    } else if (reponse.startsWith(u'1')) {
        reponse.remove(0, 1);
        m_lu = Empreinte();
        if (!lire_fichier_editeur(reponse, false, &m_lu) && fichier_existe(reponse)) {
            // A file that is there but cannot be read must never be overwritten by a Save
            // of the empty document: the teacher gets a new exercise under a new name.
            nouveau();
            return;
        }
        // A file that cannot be written is saved under its name in the exercise folder.
        if (lecture_seule(reponse) != 0) {
            const QString donne = reponse;
            reponse =
                dossier_exercices(m_ctx.g, m_ctx.textes) + separateur() + nom_fichier(reponse);
            m_lu = Empreinte::lue(reponse);
            // Given from elsewhere (the command line), it must not silently replace the
            // exercise of that name.
            m_remplacement_a_demander = resoudre(reponse) != resoudre(donne);
        }
        legende(reponse);
    }
    retient();
}

void Editeur::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    const int haut_menus = m_menus->sizeHint().height();
    m_menus->setGeometry(0, 0, width(), haut_menus);
    const QSizeF libre(ui::twips(width()), ui::twips(height() - haut_menus));
    const QPointF coin =
        ui::place_centre(libre, {largeur_support, hauteur_support}, ui::fraction_editeur);
    m_support->move(ui::px(std::max(0.0, coin.x())), haut_menus + ui::px(std::max(0.0, coin.y())));
}

void Editeur::legende(const QString& chemin_affiche)
{
    setWindowTitle(m_ctx.libelle(330) + u" : "_s + majuscules(chemin_affiche));
}

void Editeur::ranger_page()
{
    PagesEditeur::Colonne g;
    PagesEditeur::Colonne d;
    for (int i = 0; i < rangs; ++i) {
        g[std::size_t(i)] = m_gauche[std::size_t(i)]->text();
        d[std::size_t(i)] = m_droite[std::size_t(i)]->text();
    }
    m_pages.range(m_page, g, d);
}

void Editeur::afficher_page()
{
    for (int i = 0; i < rangs; ++i) {
        const auto [gauche, droite] = PagesEditeur::cote_a_cote(m_pages.ligne(i + 1, m_page));
        m_gauche[std::size_t(i)]->setText(gauche);
        m_droite[std::size_t(i)]->setText(droite);
    }
}

void Editeur::vider_editeur()
{
    m_pages.vide();
    if (!gras())
        bascule_gras();
    if (!m_police[0]->isChecked())
        police_choisie(0);
    if (!m_taille[1]->isChecked())
        taille_choisie(1);
    m_titre->clear();
    m_consigne->clear();
    m_aide->clear();
    for (int i = 0; i < rangs; ++i) {
        m_gauche[std::size_t(i)]->clear();
        m_droite[std::size_t(i)]->clear();
    }
    m_page = 1;
    m_precedente->setEnabled(false);
    m_suivante->setEnabled(true);
    m_etiqu_page->setText(u"1"_s);
    m_etiqu_page->setAccessibleName(m_ctx.libelle(964) + u' ' + m_etiqu_page->text());
}

bool Editeur::lire_fichier_editeur(const QString& chemin, bool convertir, Empreinte* lue)
{
    const DocumentLu lu = vek::lire_fichier_editeur(chemin, convertir);
    if (lue && lu.ok())
        *lue = lu.lue;
    if (lu.erreur == ErreurFichier::Absent)
        return false;
    if (!lu.ok()) {
        m_ctx.dialogues.message(m_ctx.libelle(922) + u"\r\n"_s + chemin, m_ctx.libelle(330),
                                Icone::Erreur, Boutons::Ok);
        return false;
    }
    const DocumentExercice& d = lu.document;
    vider_editeur();
    m_titre->setText(d.titre);
    m_consigne->setText(d.consigne);
    m_pages.charge(d.pages);
    if (!m_police[std::size_t(d.police)]->isChecked())
        police_choisie(d.police);
    if (!m_taille[std::size_t(d.taille)]->isChecked())
        taille_choisie(d.taille);
    if (gras() != d.gras)
        bascule_gras();
    m_aide->setPlainText(affichable(d.aide));
    afficher_page();
    return true;
}

DocumentExercice Editeur::travail(bool& incomplete) const
{
    PagesEditeur::Colonne g;
    PagesEditeur::Colonne d;
    for (int i = 0; i < rangs; ++i) {
        g[std::size_t(i)] = m_gauche[std::size_t(i)]->text();
        d[std::size_t(i)] = m_droite[std::size_t(i)]->text();
    }
    DocumentExercice t = document();
    t.pages = m_pages.avec_page_affichee(m_page, g, d, incomplete).brutes();
    return t;
}

void Editeur::retient()
{
    bool incomplete = false;
    m_reference = travail(incomplete);
}

bool Editeur::modifie() const
{
    bool incomplete = false;
    return travail(incomplete) != m_reference || incomplete;
}

int Editeur::police() const
{
    for (int i = 0; i < 3; ++i)
        if (m_police[std::size_t(i)]->isChecked())
            return i;
    return 0;
}

int Editeur::taille() const
{
    for (int i = 0; i < 3; ++i)
        if (m_taille[std::size_t(i)]->isChecked())
            return i;
    return 1;
}

bool Editeur::gras() const
{
    return m_gras->isChecked();
}

void Editeur::police_saisies(const QString& nom)
{
    const QFont f = ui::police(nom, points_tailles[std::size_t(taille())], gras());
    for (int i = 0; i < rangs; ++i) {
        m_droite[std::size_t(i)]->setFont(f);
        m_gauche[std::size_t(i)]->setFont(f);
    }
}

void Editeur::police_choisie(int i)
{
    for (QAction* a : m_police)
        a->setChecked(false);
    m_police[std::size_t(i)]->setChecked(true);
    police_saisies(m_ctx.libelle(377 + i));
}

void Editeur::bascule_gras()
{
    m_gras->setChecked(!m_gras->isChecked());
    police_saisies(m_ctx.libelle(377 + police()));
}

void Editeur::taille_choisie(int i)
{
    for (QAction* a : m_taille)
        a->setChecked(false);
    m_taille[std::size_t(i)]->setChecked(true);
    police_saisies(m_ctx.libelle(377 + police()));
}

void Editeur::page_suivante()
{
    if (m_page >= PagesEditeur::pages)
        return;
    ranger_page();
    ++m_page;
    m_etiqu_page->setText(QString::number(m_page));
    m_etiqu_page->setAccessibleName(m_ctx.libelle(964) + u' ' + m_etiqu_page->text());
    afficher_page();
    m_precedente->setEnabled(true);
    if (m_page > 9)
        m_suivante->setEnabled(false);
}

void Editeur::page_precedente()
{
    if (m_page <= 1)
        return;
    ranger_page();
    --m_page;
    m_etiqu_page->setText(QString::number(m_page));
    m_etiqu_page->setAccessibleName(m_ctx.libelle(964) + u' ' + m_etiqu_page->text());
    afficher_page();
    m_suivante->setEnabled(true);
    if (m_page < 2)
        m_precedente->setEnabled(false);
}

void Editeur::ouverture_fichier()
{
    ranger_page();
    // A pair anywhere can be saved: a title, or a first row, may come later.
    const bool document = m_pages.contient_paire();
    m_enregistrer->setEnabled(document);
    m_enregistrer_sous->setEnabled(document);
    // A worksheet needs what Save needs; an exercise looked at is printed as it is on file.
    m_imprimer_fiche->setEnabled(document || !m_titre->isEnabled());
}

bool Editeur::demande_abandon()
{
    return m_ctx.dialogues.message(m_ctx.libelle(341), m_ctx.libelle(330), Icone::Information,
                                   Boutons::OuiNonAnnuler) == Reponse::Oui;
}

bool Editeur::abandon_accepte()
{
    return !modifie() || demande_abandon();
}

bool Editeur::nouveau()
{
    if (!abandon_accepte())
        return false;
    m_ctx.hasard.amorce(m_ctx.horloge.secondes_minuit());
    const QString dossier = dossier_exercices(m_ctx.g, m_ctx.textes);
    m_ctx.g.reponse =
        dossier + separateur() + nouveau_nom(m_ctx.hasard, dossier, m_ctx.libelle(801));
    m_remplacement_a_demander = false;
    m_lu = Empreinte(); // the name was chosen so that no file has it
    legende(m_ctx.g.reponse);
    vider_editeur();
    retient();
    return true;
}

void Editeur::ouvrir()
{
    if (!nouveau())
        return;
    m_ctx.g.demande_fichier = u"1"_s;
    {
        Ouvre dialogue(m_ctx, this);
        dialogue.exec();
    }
    const QString demande = m_ctx.g.demande_fichier;
    if (demande.isEmpty())
        return;
    const bool convertir = demande.startsWith(u'1');
    const QString nom = demande.mid(1);
    // The full path: Save must write the file that was opened even after another Open or
    // Import has changed the current folder.
    const QDir courant = QDir::current();
    m_ctx.g.reponse = QDir::toNativeSeparators(courant.absoluteFilePath(nom));
    setWindowTitle(m_ctx.libelle(330) + u" : "_s +
                   majuscules(QDir::toNativeSeparators(courant.absolutePath())) + u'/' +
                   majuscules(nom));
    m_lu = Empreinte();
    if (lire_fichier_editeur(m_ctx.g.reponse, convertir, &m_lu))
        retient();
    else if (fichier_existe(m_ctx.g.reponse))
        nouveau(); // never the save target of a file that could not be read
}

void Editeur::importer()
{
    // What is imported is not saved yet: closing asks, as for typed work.
    if (!nouveau())
        return;
    // Any value but "1" asks the dialog for an import.
    m_ctx.g.demande_fichier.clear();
    {
        Ouvre dialogue(m_ctx, this);
        dialogue.exec();
    }
    QString& demande = m_ctx.g.demande_fichier;
    if (demande.isEmpty())
        return;
    const bool convertir = demande.startsWith(u'1');
    demande.remove(0, 1);
    lire_fichier_editeur(QDir::current().absoluteFilePath(demande), convertir);
}

bool Editeur::enregistrer()
{
    // Saving takes the page shown, also when a shortcut saves without the menu opening.
    ranger_page();
    const QString cible = m_ctx.g.reponse;
    if (lecture_seule(cible) == -1) {
        m_ctx.dialogues.message(m_ctx.libelle(347), m_ctx.libelle(348), Icone::Erreur, Boutons::Ok);
        return false;
    }
    // The file would read the bar as the pair's split and move it: the teacher changes it.
    if (const auto barre = m_pages.barre_a_gauche()) {
        const auto [page, rang] = *barre;
        m_ctx.dialogues.message(m_ctx.libelle(texte_barre_gauche) + u"\r\n"_s + m_ctx.libelle(964) +
                                    u' ' + QString::number(page) + u", "_s + m_ctx.libelle(966) +
                                    u' ' + QString::number(rang) + u"\r\n"_s +
                                    PagesEditeur::cote_a_cote(m_pages.ligne(rang, page)).first,
                                m_ctx.libelle(330), Icone::Erreur, Boutons::Ok);
        return false;
    }
    const DocumentExercice d = document();
    // A pair the file would read back as a setting or a page break would be lost at the next
    // opening: the teacher changes it first.
    if (const auto mal = ligne_mal_relue(d)) {
        m_ctx.dialogues.message(m_ctx.libelle(texte_ligne_mal_relue) + u"\r\n"_s +
                                    m_ctx.libelle(964) + u' ' + QString::number(mal->page) +
                                    u", "_s + m_ctx.libelle(966) + u' ' +
                                    QString::number(mal->rang) + u"\r\n"_s + mal->ligne,
                                m_ctx.libelle(330), Icone::Erreur, Boutons::Ok);
        return false;
    }
    if (!remplacement_accepte(cible))
        return false;
    switch (ecrit_sans_ecraser(cible, d)) {
    case ErreurFichier::Aucune:
        m_remplacement_a_demander = false;
        retient();
        return true;
    case ErreurFichier::Modifie: return false; // the teacher chose to keep the other PC's file
    case ErreurFichier::LectureSeule:
        m_ctx.dialogues.message(m_ctx.libelle(347), m_ctx.libelle(348), Icone::Erreur, Boutons::Ok);
        return false;
    case ErreurFichier::CaractereInvalide:
        m_ctx.dialogues.message(m_ctx.libelle(921) + u" « "_s + intenable(d).value_or(u'?') +
                                    u" »"_s,
                                m_ctx.libelle(330), Icone::Erreur, Boutons::Ok);
        return false;
    default:
        m_ctx.dialogues.message(m_ctx.libelle(920) + u"\r\n"_s + cible, m_ctx.libelle(330),
                                Icone::Erreur, Boutons::Ok);
        return false;
    }
}

void Editeur::imprimer_fiche()
{
    ranger_page();
    // The sheet is what the board will show: the file, written first.
    if (m_titre->isEnabled() && !enregistrer())
        return;
    imprime_fiches(m_ctx, {m_ctx.g.reponse}, this);
}

ErreurFichier Editeur::ecrit_sans_ecraser(const QString& cible, const DocumentExercice& d)
{
    for (;;) {
        const ErreurFichier e = ecrit_exercice(cible, d, m_lu);
        if (e != ErreurFichier::Modifie)
            return e;
        // A colleague's exercise is replaced only when the teacher knows and says so; what
        // they agree to replace is the file as it is now.
        Empreinte maintenant = Empreinte::lue(cible);
        const int texte = m_lu.absente()         ? texte_cree_ailleurs
                          : maintenant.absente() ? texte_supprime_ailleurs
                                                 : texte_modifie_ailleurs;
        if (m_ctx.dialogues.message(
                m_ctx.libelle(texte) + u"\r\n\r\n"_s + QDir::toNativeSeparators(resoudre(cible)),
                m_ctx.libelle(330), Icone::Attention, Boutons::OuiNon) != Reponse::Oui)
            return ErreurFichier::Modifie;
        m_lu = std::move(maintenant);
    }
}

void Editeur::enregistrer_sous()
{
    const QString gardee = m_ctx.g.reponse;
    {
        Enregistrer dialogue(m_ctx, this);
        dialogue.exec();
    }
    QString& reponse = m_ctx.g.reponse;
    if (!reponse.isEmpty()) {
        // Another file: what the teacher sees asked about (or finds absent) is what Save may
        // replace. The same file keeps what this editor read of it.
        const Empreinte gardee_lue = m_lu;
        if (resoudre(reponse) != resoudre(gardee))
            m_lu = Empreinte::lue(reponse);
        if (!fichier_existe(reponse) ||
            m_ctx.dialogues.message(reponse + u' ' + m_ctx.libelle(342), m_ctx.libelle(330),
                                    Icone::Erreur, Boutons::OuiNonAnnuler) == Reponse::Oui) {
            // The new name's question is answered: none stands for the former target.
            m_remplacement_a_demander = false;
            enregistrer();
            legende(reponse);
            return;
        }
        m_lu = gardee_lue;
    }
    reponse = gardee;
}

bool Editeur::remplacement_accepte(const QString& cible)
{
    // An exercise that is still as the editor found it; one created, changed or deleted since
    // gets the question about a colleague's change instead (ecrit_sans_ecraser).
    if (!m_remplacement_a_demander || m_lu.absente() || !m_lu.tient(cible))
        return true;
    return m_ctx.dialogues.message(
               QDir::toNativeSeparators(resoudre(cible)) + u' ' + m_ctx.libelle(342),
               m_ctx.libelle(330), Icone::Erreur, Boutons::OuiNonAnnuler) == Reponse::Oui;
}

void Editeur::quitter()
{
    // In view mode nothing can have changed.
    if (m_titre->isEnabled() && !abandon_accepte())
        return;
    done(QDialog::Accepted);
}

void Editeur::reject()
{
    if (m_titre->isEnabled() && !abandon_accepte())
        return;
    QDialog::reject();
}

QString Editeur::texte_aide() const
{
    // The raw text keeps the help's non-breaking spaces, which the plain text would turn
    // into spaces; its paragraph marks become the file's line breaks.
    QString t = m_aide->document()->toRawText();
    for (QChar& c : t)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xfdd0) ||
            c == QChar(0xfdd1))
            c = u'\n';
    return t.replace(u'\n', u"\r\n"_s);
}

DocumentExercice Editeur::document() const
{
    DocumentExercice d;
    d.titre = m_titre->text();
    d.pages = m_pages.exercice();
    d.consigne = m_consigne->text();
    d.aide = texte_aide();
    d.police = police();
    d.gras = gras();
    d.taille = taille();
    return d;
}

} // namespace vek
