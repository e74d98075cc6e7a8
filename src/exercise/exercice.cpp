#include "exercise/exercice.h"

#include "exercise/aide.h"
#include "exercise/point_lien.h"
#include "exercise/support_exo.h"
#include "foundation/aides.h"
#include "foundation/contexte.h"
#include "foundation/fichiers.h"
#include "results/journal.h"
#include "ui/apercu_clavier.h"
#include "ui/couleurs.h"
#include "ui/echelle.h"
#include "ui/etiquette_bouton.h"
#include "ui/garde_double_clic.h"
#include "ui/placement.h"
#include "ui/titre_ombre.h"

#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

constexpr double largeur_exo = 9435;
constexpr double hauteur_exo = 5715;
// The instruction's font, which the help window also takes.
constexpr double points_consigne = 8.25;
constexpr bool gras_consigne = true;

// The score bar's columns: headings, values, and the lines between them.
constexpr std::array<double, 8> x_entetes = {120, 1080, 2280, 5940, 6540, 7140, 7740, 8400};
constexpr std::array<double, 8> l_entetes = {555, 555, 555, 495, 495, 495, 495, 675};
constexpr std::array<double, 8> x_valeurs = {120, 1020, 2220, 5940, 6540, 7140, 7740, 8400};
constexpr std::array<double, 8> l_valeurs = {795, 1095, 3615, 435, 435, 435, 435, 495};
constexpr std::array<double, 7> x_separations = {960, 2160, 5880, 6480, 7080, 7680, 8280};

// The messages for a result that could not be kept, or kept without its print-log entry,
// each with the words it falls back on when the text table has none.
constexpr int message_bilan_perdu = 860;
constexpr auto message_bilan_secours =
    u"Le résultat de cet exercice n'a pas pu être enregistré dans le dossier des résultats.";
constexpr int message_bilan_occupe = 666;
constexpr auto message_bilan_occupe_secours =
    u"Le résultat de cet exercice n'a pas pu être enregistré : un autre ordinateur écrivait "
    u"dans le fichier des résultats de cet élève.";
constexpr int message_nombres = 667;
constexpr auto message_nombres_secours = u"Notez ces nombres avant de fermer ce message :";
constexpr int message_journal_perdu = 900;
constexpr auto message_journal_secours =
    u"Le résultat de cet exercice est enregistré, mais il n'a pas pu être ajouté aux "
    u"bilans à imprimer :";
constexpr int message_journal_occupe = 668;
constexpr auto message_journal_occupe_secours =
    u"Le résultat de cet exercice est enregistré, mais il n'a pas été ajouté aux bilans à "
    u"imprimer : un autre ordinateur écrivait dans ce fichier :";
// Esc on a board where the pupil has linked items.
constexpr int question_sans_resultat = 660;

QString indice(const QString& nom, int i)
{
    return nom + u'(' + QString::number(i) + u')';
}

QWidget* trait(QWidget* parent, const QString& nom, const QRect& place)
{
    auto* t = new QWidget(parent);
    t->setObjectName(nom);
    ui::fond(t, ui::couleur_console(15));
    t->setGeometry(place);
    return t;
}

QLabel* etiquette_texte(QWidget* parent, const QString& nom, double x, double y, double l, double h)
{
    auto* e = new QLabel(parent);
    e->setObjectName(nom);
    // Texts come from files: never taken as markup.
    e->setTextFormat(Qt::PlainText);
    ui::place(e, x, y, l, h);
    return e;
}

QPushButton* bouton(QWidget* parent, const QString& nom, double x, double y, double l, double h)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(nom);
    // Enter must not press a button the pupil did not click.
    b->setAutoDefault(false);
    b->setDefault(false);
    // Reached by Tab only: a press never takes the keyboard from the items, also not the
    // swallowed second press of a double click on BTN_Suite, which lands on btn_quitter.
    b->setFocusPolicy(Qt::TabFocus);
    b->setFont(ui::police(u"MS Sans Serif"_s, 8.25, true));
    ui::place(b, x, y, l, h);
    return b;
}

// A label shows far fewer characters than this; a file of one huge line must not make
// the text layout draw millions of glyphs.
constexpr qsizetype longueur_affichee = 256;

void legende(QWidget* w, const QString& texte)
{
    const QString montre = texte.left(longueur_affichee);
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(montre);
    else if (auto* b = qobject_cast<QPushButton*>(w))
        b->setText(montre);
    w->setAccessibleName(montre);
}

} // namespace

Exercice::Exercice(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_ctx(ctx)
    , m_plateau(lire_exercice(ctx.g.reponse))
{
    setObjectName(u"exercice"_s);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    construit();
    charge();
    QGuiApplication::restoreOverrideCursor();
}

Exercice::~Exercice() = default;

void Exercice::construit()
{
    ui::fond(this, QColor(128, 128, 128));

    m_chrono = new QTimer(this);
    m_chrono->setObjectName(u"chrono"_s);
    m_chrono->setInterval(1000);
    connect(m_chrono, &QTimer::timeout, this, &Exercice::tic);

    m_titre = new ui::TitreOmbre(QString(), false, this);
    m_titre->hide();

    m_exo = new SupportExo(this);
    ui::place(m_exo, 0, 0, largeur_exo, hauteur_exo);

    m_score = new QWidget(m_exo);
    m_score->setObjectName(u"support_score"_s);
    // A darker grey than the designed 128: white headings and cyan counts on it read at
    // 4.5:1 or better, which that grey allowed none of (the help count 1.7:1).
    ui::fond(m_score, QColor(51, 51, 51));
    ui::place(m_score, 120, 120, 9135, 615);
    trait(m_score, u"Ligne1"_s, {ui::px(120), ui::px(300), ui::px(9000) - ui::px(120), 1});
    for (int k = 0; k < int(x_separations.size()); ++k) {
        const int x = ui::px(x_separations[std::size_t(k)]);
        trait(m_score, indice(u"Ligne_v"_s, k), {x, ui::px(60), 1, ui::px(540) - ui::px(60)});
    }
    const QColor cyan(0, 255, 255);
    for (int k = 0; k < 8; ++k) {
        const auto i = std::size_t(k);
        QLabel* b =
            etiquette_texte(m_score, indice(u"Etiqu_b"_s, k), x_entetes[i], 60, l_entetes[i], 255);
        b->setFont(ui::police(u"MS Sans Serif"_s, 8.25));
        ui::encre(b, ui::couleur_console(15));
        ui::transparent(b);
        QLabel* v = etiquette_texte(m_score, indice(u"Etiqu_bil"_s, k), x_valeurs[i], 360,
                                    l_valeurs[i], 195);
        v->setFont(ui::police(u"Arial"_s, 8.25));
        ui::encre(v, k == 5 ? QColor(0, 192, 192) : cyan);
        ui::transparent(v);
        if (k >= 3) {
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            legende(v, u"0"_s);
        } else {
            v->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        m_bil[i] = v;
    }

    const QFont police_items = ui::police(u"Arial"_s, 8.25, true);
    for (int r = 0; r < Plateau::rangs; ++r) {
        const auto i = std::size_t(r);
        const double y = geometrie::haut_rang(r);
        auto* g = new ui::EtiquetteBouton(indice(u"texte_gauche"_s, r), m_exo);
        auto* d = new ui::EtiquetteBouton(indice(u"texte_droit"_s, r), m_exo);
        for (ui::EtiquetteBouton* t : {g, d}) {
            // The keyboard moves over the items, and a screen reader says each one.
            t->setFocusPolicy(Qt::StrongFocus);
            // Room for the focus ring beside the text.
            t->setIndent(ui::px(90));
            t->setTextFormat(Qt::PlainText);
            t->setFont(police_items);
            ui::fond(t, QColor(192, 192, 192));
            ui::encre(t, ui::couleur_console(0));
            t->hide();
        }
        g->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        d->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ui::place(g, 60, y, 3735, 315);
        ui::place(d, 5580, y, 3735, 315);
        m_gauche[i] = g;
        m_droit[i] = d;

        // Named after their item once the page is laid out.
        auto* pg = new PointLien(indice(u"pointg"_s, r), QString(), m_exo);
        auto* pd = new PointLien(indice(u"pointd"_s, r), QString(), m_exo);
        ui::place(pg, geometrie::gauche_pointg, y, geometrie::largeur_point,
                  geometrie::hauteur_point);
        ui::place(pd, geometrie::gauche_pointd, y, geometrie::largeur_point,
                  geometrie::hauteur_point);
        pg->hide();
        pd->hide();
        m_pointg[i] = pg;
        m_pointd[i] = pd;

        connect(g, &ui::EtiquetteBouton::presse, this, [this, r] { presse({true, r}); });
        connect(pg, &PointLien::presse, this, [this, r] { presse({true, r}); });
        connect(d, &ui::EtiquetteBouton::presse, this, [this, r] { presse({false, r}); });
        connect(pd, &PointLien::presse, this, [this, r] { presse({false, r}); });
        // A press held and moved is followed until it is released.
        for (QWidget* w : std::initializer_list<QWidget*>{g, d, pg, pd})
            w->installEventFilter(this);
    }

    m_consigne = etiquette_texte(m_exo, u"Etiq_consigne"_s, 180, 5220, 6915, 315);
    m_consigne->setFont(ui::police(u"Arial"_s, points_consigne, gras_consigne));
    m_consigne->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui::fond(m_consigne, QColor(192, 192, 192));
    ui::encre(m_consigne, ui::couleur_console(4));

    m_aide = bouton(m_exo, u"btn_aide"_s, 7200, 5220, 795, 315);
    m_suite = bouton(m_exo, u"BTN_Suite"_s, 8040, 5220, 1215, 315);
    m_quitter = bouton(m_exo, u"btn_quitter"_s, 8040, 5220, 1215, 315);
    m_suite->hide();
    // Tab walks the left column, then the right one, then the buttons; hidden ones are
    // skipped.
    QWidget* avant = nullptr;
    const auto suivant = [&](QWidget* w) {
        if (avant)
            setTabOrder(avant, w);
        avant = w;
    };
    for (QWidget* w : m_gauche)
        suivant(w);
    for (QWidget* w : m_droit)
        suivant(w);
    for (QWidget* w : {m_aide, m_suite, m_quitter})
        suivant(w);
    connect(m_aide, &QPushButton::clicked, this, &Exercice::montre_aide);
    connect(m_suite, &QPushButton::clicked, this, &Exercice::prepare_page);
    connect(m_quitter, &QPushButton::clicked, this, &Exercice::quitte);
    // The quit button appears under the pointer that has just clicked BTN_Suite.
    new ui::GardeDoubleClic(m_suite, m_quitter);

    m_clavier = new ui::ApercuClavier(this, [this](QKeyEvent* e) { return touche(e); });
}

void Exercice::charge()
{
    const QString titre = m_ctx.libelle(800);
    setWindowTitle(titre);
    const QSizeF ecran = m_ctx.ecran.taille();
    resize(ui::px(ecran.width()), ui::px(ecran.height()));
    if (const QScreen* s = QGuiApplication::primaryScreen(); s && s->size() == size())
        setWindowState(Qt::WindowFullScreen);
    const QPointF exo = ui::place_centre(ecran, {largeur_exo, hauteur_exo}, ui::fraction_accueil);
    ui::deplace(m_exo, exo.x(), exo.y());
    const QPointF haut_titre = ui::place_titre(exo);
    ui::deplace(m_titre, haut_titre.x(), haut_titre.y());
    m_titre->set_texte(titre);
    m_titre->show();

    legende(m_quitter, m_ctx.libelle(15));
    legende(m_suite, m_ctx.libelle(20));
    legende(m_aide, m_ctx.libelle(17));
    for (int k = 0; k < 8; ++k)
        legende(m_score->findChild<QLabel*>(indice(u"Etiqu_b"_s, k)), m_ctx.libelle(850 + k));
    m_date = date_bilan(m_ctx.horloge.aujourdhui());
    legende(m_bil[0], m_date);
    legende(m_bil[1], m_ctx.g.nom_eleve);

    for (int k = 0; k < 4; ++k)
        m_sons[std::size_t(k)] = m_ctx.g.chemin_ressources + m_ctx.libelle(405 + k);

    const ExerciceLu& exercice = m_plateau.exercice();
    legende(m_bil[2], exercice.titre);
    legende(m_consigne, exercice.consigne);
    if (exercice.consigne.trimmed().isEmpty())
        m_consigne->setAccessibleName(m_ctx.libelle(333));
    const QFont police = ui::police(m_ctx.libelle(377 + exercice.police),
                                    points_taille(exercice.taille), exercice.gras);
    for (int r = 0; r < Plateau::rangs; ++r) {
        m_gauche[std::size_t(r)]->setFont(police);
        m_droit[std::size_t(r)]->setFont(police);
    }
    if (exercice.aide)
        Aide::fenetre(m_ctx).remplit(*exercice.aide, points_consigne, gras_consigne);
    legende(m_bil[3], QString::number(exercice.nb_items));

    prepare_page();
}

void Exercice::prepare_page()
{
    m_glisse.reset();
    m_exo->set_elastique(std::nullopt);
    m_plateau.prepare_page(m_ctx.hasard, m_ctx.horloge);
    m_chrono->start();
    actualise();
    focus_premier();
}

void Exercice::presse(Item item)
{
    focus_item(item);
    clic(item);
    // Only a press that chose its point can be dragged to a partner.
    const int choix = item.gauche ? m_plateau.choix_gauche() : m_plateau.choix_droit();
    if (choix == item.rang)
        m_glisse = item;
    else
        m_glisse.reset();
}

void Exercice::clic(Item item)
{
    if (item.gauche)
        clic_gauche(item.rang);
    else
        clic_droit(item.rang);
    // A finished page leaves nothing to link: the keyboard goes on to the button that leads
    // on.
    if (m_plateau.page_complete() && item_du_focus()) {
        QPushButton* b = m_suite->isVisibleTo(this) ? m_suite : m_quitter;
        b->setFocus(Qt::OtherFocusReason);
    }
}

bool Exercice::eventFilter(QObject* objet, QEvent* e)
{
    if (!m_glisse)
        return QDialog::eventFilter(objet, e);
    if (e->type() == QEvent::MouseMove) {
        const auto* souris = static_cast<QMouseEvent*>(e);
        const int choix = m_glisse->gauche ? m_plateau.choix_gauche() : m_plateau.choix_droit();
        if (choix == m_glisse->rang) {
            const QPointF ici = m_exo->mapFromGlobal(souris->globalPosition());
            m_exo->set_elastique(
                QLineF(m_plateau.depart(), QPointF(ui::twips(ici.x()), ui::twips(ici.y()))));
        }
    } else if (e->type() == QEvent::MouseButtonRelease) {
        lache(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
    }
    return QDialog::eventFilter(objet, e);
}

void Exercice::lache(const QPoint& global)
{
    const Item origine = *m_glisse;
    m_glisse.reset();
    m_exo->set_elastique(std::nullopt);
    const std::optional<Item> cible = item_sous(global);
    // Released on the same column or beside the items: the press was just a click.
    if (!cible || cible->gauche == origine.gauche)
        return;
    const int choix = origine.gauche ? m_plateau.choix_gauche() : m_plateau.choix_droit();
    if (choix != origine.rang)
        return;
    focus_item(*cible);
    clic(*cible);
}

std::optional<Exercice::Item> Exercice::item_sous(const QPoint& global) const
{
    const QWidget* w = m_exo->childAt(m_exo->mapFromGlobal(global));
    for (int r = 0; r < Plateau::rangs; ++r) {
        const auto i = std::size_t(r);
        if (w && (w == m_gauche[i] || w == m_pointg[i]) && en_jeu({true, r}))
            return Item{true, r};
        if (w && (w == m_droit[i] || w == m_pointd[i]) && en_jeu({false, r}))
            return Item{false, r};
    }
    return std::nullopt;
}

std::optional<Exercice::Item> Exercice::item_du_focus() const
{
    const QWidget* f = focusWidget();
    for (int r = 0; r < Plateau::rangs; ++r) {
        if (f && f == m_gauche[std::size_t(r)])
            return Item{true, r};
        if (f && f == m_droit[std::size_t(r)])
            return Item{false, r};
    }
    return std::nullopt;
}

QWidget* Exercice::texte(Item item) const
{
    return item.gauche ? m_gauche[std::size_t(item.rang)] : m_droit[std::size_t(item.rang)];
}

bool Exercice::en_jeu(Item item) const
{
    return item.gauche ? m_plateau.pointg_visible(item.rang) : m_plateau.pointd_visible(item.rang);
}

void Exercice::focus_item(Item item)
{
    if (en_jeu(item))
        texte(item)->setFocus(Qt::OtherFocusReason);
}

void Exercice::focus_premier()
{
    for (bool gauche : {true, false})
        for (int r = 0; r < Plateau::rangs; ++r)
            if (en_jeu({gauche, r})) {
                focus_item({gauche, r});
                return;
            }
    // An empty page: only leaving is left.
    m_quitter->setFocus(Qt::OtherFocusReason);
}

bool Exercice::deplace_focus(Item depuis, int touche)
{
    std::optional<Item> vers;
    if (touche == Qt::Key_Up || touche == Qt::Key_Down) {
        // Up and down stay in the column.
        const int pas = touche == Qt::Key_Up ? -1 : 1;
        for (int r = depuis.rang + pas; r >= 0 && r < Plateau::rangs && !vers; r += pas)
            if (en_jeu({depuis.gauche, r}))
                vers = Item{depuis.gauche, r};
    } else {
        // Left and right cross to the nearest row of the other column.
        const bool gauche = touche == Qt::Key_Left;
        if (gauche == depuis.gauche)
            return false;
        for (int ecart = 0; ecart < Plateau::rangs && !vers; ++ecart)
            for (int r : {depuis.rang - ecart, depuis.rang + ecart})
                if (!vers && r >= 0 && r < Plateau::rangs && en_jeu({gauche, r}))
                    vers = Item{gauche, r};
    }
    if (!vers)
        return false;
    focus_item(*vers);
    return true;
}

void Exercice::clic_gauche(int rang)
{
    joue(m_plateau.clic_gauche(rang));
    actualise();
}

void Exercice::clic_droit(int rang)
{
    joue(m_plateau.clic_droit(rang));
    actualise();
}

void Exercice::joue(Effet effet)
{
    int son = -1;
    switch (effet) {
    case Effet::Aucun: return;
    case Effet::Juste: son = 0; break;
    case Effet::Deja: son = 1; break;
    case Effet::Choix: son = 2; break;
    case Effet::Faux: son = 3; break;
    }
    joue_son(m_ctx.son, m_ctx.g.option_son, m_sons[std::size_t(son)]);
}

void Exercice::tic()
{
    // A tick already on its way when the timer stopped counts nothing.
    if (!m_chrono->isActive())
        return;
    m_plateau.tic();
    actualise();
}

void Exercice::montre_aide()
{
    m_plateau.compte_aide();
    actualise();
    // The time runs on while the pupil reads.
    Aide::fenetre(m_ctx).montre(this);
}

Exercice::Enregistrement Exercice::enregistre(const QString& ligne, ErreurFichier& erreur)
{
    erreur = ajoute_lignes(m_ctx.g.chemin_bilan + m_ctx.g.fichier_bilan, {ligne});
    if (erreur != ErreurFichier::Aucune)
        return Enregistrement::BilanPerdu;
    erreur = ajouter_journal(m_ctx, m_ctx.g.nom_eleve, ligne);
    if (erreur != ErreurFichier::Aucune)
        return Enregistrement::JournalPerdu;
    return Enregistrement::Fait;
}

QString Exercice::texte_ou(int numero, const char16_t* secours) const
{
    const QString texte = m_ctx.libelle(numero);
    return texte.isEmpty() ? QString::fromUtf16(secours) : texte;
}

QString Exercice::releve() const
{
    // The counts of the score bar, under their headings: the message box may hide the bar
    // itself, depending on where the desktop puts it.
    QStringList nombres;
    for (int k = 3; k < 8; ++k)
        nombres.append(m_ctx.libelle(850 + k) + u' ' + m_bil[std::size_t(k)]->text());
    return texte_ou(message_nombres, message_nombres_secours) + u"\r\n"_s + m_bil[2]->text() +
           u"\r\n"_s + nombres.join(u"   "_s);
}

void Exercice::quitte()
{
    // The counts on screen are those recorded, also while a message is read.
    m_chrono->stop();
    // An exercise that was never read has no result to keep.
    if (erreur_lecture() != ErreurFichier::Aucune) {
        reject();
        return;
    }
    QString texte;
    ErreurFichier erreur = ErreurFichier::Aucune;
    // Each message says what failed, and names the file or folder where it failed: another
    // PC that kept the file for the whole wait, or a folder or file that takes nothing.
    switch (enregistre(m_plateau.ligne_bilan(m_date), erreur)) {
    case Enregistrement::Fait: break;
    case Enregistrement::BilanPerdu:
        if (erreur == ErreurFichier::Occupe)
            texte =
                texte_ou(message_bilan_occupe, message_bilan_occupe_secours) + u"\r\n"_s +
                QDir::toNativeSeparators(resoudre(m_ctx.g.chemin_bilan + m_ctx.g.fichier_bilan));
        else
            texte = texte_ou(message_bilan_perdu, message_bilan_secours) + u"\r\n"_s +
                    QDir::toNativeSeparators(m_ctx.g.chemin_bilan);
        texte += u"\r\n\r\n"_s + releve();
        break;
    case Enregistrement::JournalPerdu:
        // The results line is on disk: only the print log failed, and it says which file.
        texte = erreur == ErreurFichier::Occupe
                    ? texte_ou(message_journal_occupe, message_journal_occupe_secours)
                    : texte_ou(message_journal_perdu, message_journal_secours);
        texte += u"\r\n\r\n"_s + QDir::toNativeSeparators(resoudre(chemin_journal(m_ctx.g)));
        break;
    }
    if (!texte.isEmpty())
        m_ctx.dialogues.message(texte, m_ctx.libelle(800), Icone::Erreur, Boutons::Ok);
    m_exo->hide();
    ui::laisse_peindre(this);
    accept();
}

bool Exercice::a_travaille() const
{
    return m_plateau.liens() > 0 || m_plateau.faux() > 0;
}

void Exercice::echappe()
{
    const bool en_marche = m_chrono->isActive();
    m_chrono->stop();
    // An untouched board closes at once; links made would be lost, so the pupil is asked.
    // The time spent reading the question is not counted.
    if (a_travaille() && m_ctx.dialogues.question_prudente(m_ctx.libelle(question_sans_resultat),
                                                           m_ctx.libelle(800)) != Reponse::Oui) {
        if (en_marche)
            m_chrono->start();
        return;
    }
    m_exo->hide();
    ui::laisse_peindre(this);
    reject();
}

void Exercice::closeEvent(QCloseEvent* e)
{
    if (!isVisible()) {
        e->accept();
        return;
    }
    e->ignore();
    echappe();
}

bool Exercice::touche(QKeyEvent* e)
{
    const int k = e->key();
    if (k == Qt::Key_Escape) {
        // The repeats of an Escape held to close the help window must not drop the
        // exercise: only a fresh press leaves the board.
        if (!ui::touche_tenue(e))
            echappe();
        return true;
    }
    const bool valide = k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter;
    if (const std::optional<Item> item = item_du_focus(); item && en_jeu(*item)) {
        const bool fleche =
            k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right;
        // The pupil works with the keyboard: the style then draws the focus on the buttons
        // too, where a finished page sends it.
        if (valide || fleche)
            setAttribute(Qt::WA_KeyboardFocusChange);
        // Space or Enter on an item is a click on it; a key held down clicks once.
        if (valide) {
            if (!ui::touche_tenue(e))
                clic(*item);
            return true;
        }
        if (fleche) {
            deplace_focus(*item, k);
            return true;
        }
        return false;
    }
    // Enter presses the focused button as Space does; the buttons are not default buttons.
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        auto* b = qobject_cast<QPushButton*>(focusWidget());
        if (b && b->isVisibleTo(this) && b->isEnabled()) {
            if (!ui::touche_tenue(e))
                b->click();
            return true;
        }
    }
    return false;
}

void Exercice::nomme_points()
{
    // What a screen reader says: "point de gauche de la vache", "Liens 3".
    for (int r = 0; r < Plateau::rangs; ++r) {
        const auto i = std::size_t(r);
        m_pointg[i]->setAccessibleName(m_ctx.libelle(960) + u' ' + m_gauche[i]->text());
        m_pointd[i]->setAccessibleName(m_ctx.libelle(961) + u' ' + m_droit[i]->text());
    }
    for (int k = 0; k < 8; ++k) {
        QLabel* v = m_bil[std::size_t(k)];
        v->setAccessibleName(m_ctx.libelle(850 + k) + u' ' + v->text());
    }
}

void Exercice::actualise()
{
    const Plateau& p = m_plateau;
    for (int r = 0; r < Plateau::rangs; ++r) {
        const auto i = std::size_t(r);
        legende(m_gauche[i], p.texte_gauche(r));
        legende(m_droit[i], p.texte_droit(r));
        m_gauche[i]->setVisible(p.pointg_visible(r));
        m_droit[i]->setVisible(p.pointd_visible(r));
        m_pointg[i]->setVisible(p.pointg_visible(r));
        m_pointd[i]->setVisible(p.pointd_visible(r));
        m_pointg[i]->set_couleur(p.couleur_pointg(r));
        m_pointd[i]->set_couleur(p.couleur_pointd(r));
    }
    m_exo->set_segments(p.segments());
    legende(m_bil[4], QString::number(p.liens()));
    legende(m_bil[5], QString::number(p.aides()));
    legende(m_bil[6], QString::number(p.faux()));
    legende(m_bil[7], QString::number(p.secondes()));
    nomme_points();
    m_suite->setVisible(p.suite_visible());
    m_quitter->setVisible(p.quitter_visible());
    legende(m_quitter, m_ctx.libelle(p.termine() ? 12 : 15));
    m_aide->setVisible(p.aide_visible());
    if (!p.chrono_actif())
        m_chrono->stop();
}

} // namespace vek
