#include "editor/enregistrer.h"

#include "editor/nouveau_nom.h"
#include "foundation/aides.h"
#include "foundation/contexte.h"
#include "foundation/fichiers.h"
#include "signin/exercices_classe.h"
#include "ui/apercu_clavier.h"
#include "ui/couleurs.h"
#include "ui/echelle.h"
#include "ui/placement.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QValidator>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

constexpr double largeur = 2625;
constexpr double hauteur = 4065;
// What the keyboard may type; a longer name picked from the list is shown whole, so that
// saving does not make another, cut name.
constexpr int longueur_nom = 12;
constexpr int longueur_max_nom = 255;
const QString permis = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890_."_s;

// What reaches the name box by other ways than typing (the context menu's paste) keeps the
// same rule: capitals, digits, "_" and "." only, and no name grows past twelve characters.
// A longer name put in whole (from the list) can still be shortened.
class NomFichier final : public QValidator {
public:
    explicit NomFichier(QLineEdit* boite)
        : QValidator(boite)
    {
        connect(boite, &QLineEdit::textChanged, this,
                [this](const QString& texte) { m_longueur = texte.size(); });
    }
    State validate(QString& texte, int&) const override
    {
        texte = majuscules(texte);
        for (QChar c : texte)
            if (!permis.contains(c))
                return Invalid;
        if (texte.size() > longueur_nom && texte.size() > m_longueur)
            return Invalid;
        return Acceptable;
    }

private:
    qsizetype m_longueur = 0; // the box's text as last accepted
};

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, double x)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setAutoDefault(false);
    ui::place(b, x, 3060, 975, 375);
    return b;
}

// Whether a file of that name can be made: a file that is not there yet is created and
// removed again; a file already there (even one that cannot be read) is never removed.
bool nom_possible(const QString& chemin)
{
    const QString reel = resoudre(chemin);
    const bool existait = QFileInfo::exists(reel);
    QFile essai(reel);
    if (!essai.open(QIODevice::Append))
        return false;
    essai.close();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return existait || essai.remove();
}

} // namespace

Enregistrer::Enregistrer(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ctx(ctx)
    , m_dossier(dossier_exercices(ctx.g, ctx.textes))
{
    setObjectName(u"enregistrer"_s);
    setWindowTitle(ctx.libelle(353));
    ui::fond(this, ui::couleur_console(7));
    setFont(ui::police(u"MS Sans Serif"_s, 8.25, true));
    setFixedSize(ui::px(largeur), ui::px(hauteur));
    const QPointF coin = ui::place_centre(ctx.ecran.taille(), {largeur, hauteur}, 0.5);
    ui::deplace(this, coin.x(), coin.y());

    m_etiqu_nom = new QLabel(ctx.libelle(337), this);
    m_etiqu_nom->setObjectName(u"Etiqu_nom"_s);
    m_etiqu_nom->setTextFormat(Qt::PlainText);
    ui::place(m_etiqu_nom, 300, 180, 2055, 255);

    m_nom = new QLineEdit(this);
    m_nom->setObjectName(u"saisie_nom"_s);
    m_nom->setAccessibleName(ctx.libelle(337));
    m_nom->setMaxLength(longueur_max_nom);
    m_nom->setValidator(new NomFichier(m_nom));
    ui::encre(m_nom, QColor(0, 0, 128));
    ui::place(m_nom, 300, 540, 2055, 315);

    m_fichiers = new QListWidget(this);
    m_fichiers->setObjectName(u"liste_fichiers"_s);
    m_fichiers->setAccessibleName(ctx.libelle(969));
    m_fichiers->setSelectionMode(QAbstractItemView::SingleSelection);
    ui::place(m_fichiers, 300, 960, 2055, 1980);
    m_fichiers->addItems(liste_fichiers(m_dossier, ctx.libelle(808)));

    m_annuler = bouton(this, u"btn_annuler"_s, ctx.libelle(11), 300);
    m_ok = bouton(this, u"btn_ok"_s, ctx.libelle(10), 1380);

    setTabOrder(m_nom, m_fichiers);
    setTabOrder(m_fichiers, m_annuler);
    setTabOrder(m_annuler, m_ok);
    m_nom->setFocus();

    connect(m_fichiers, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item && item->isSelected())
            m_nom->setText(majuscules(item->text()));
    });
    connect(m_ok, &QPushButton::clicked, this, &Enregistrer::valide);
    connect(m_annuler, &QPushButton::clicked, this, &Enregistrer::reject);
    m_clavier = new ui::ApercuClavier(this, [this](QKeyEvent* e) { return touche(e); });

    m_nom->setText(nom_fichier(m_ctx.g.reponse));
}

void Enregistrer::valide()
{
    const QString nom = sans_espaces(m_nom->text());
    // A name without the exercise extension would be saved where no list shows it.
    const QString chemin = nom.isEmpty()
                               ? QString()
                               : m_dossier + separateur() + avec_extension(nom, m_ctx.libelle(801));
    if (chemin.isEmpty() || (!fichier_existe(chemin) && !nom_possible(chemin))) {
        m_ctx.dialogues.message(m_ctx.libelle(343), m_ctx.libelle(330), Icone::Erreur, Boutons::Ok);
        return;
    }
    m_ctx.g.reponse = chemin;
    accept();
}

void Enregistrer::reject()
{
    m_ctx.g.reponse.clear();
    QDialog::reject();
}

bool Enregistrer::touche(QKeyEvent* e)
{
    // Every character typed in the dialog passes here: capitals, digits, "_" and "." go on in
    // capitals; other characters, Enter and control keys are dropped from the name box. Keys
    // without a character (arrows, Delete, Tab) keep their use.
    if (e->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    // The filter is for the name box: a button reached with Tab is pressed with Space or
    // Enter, as anywhere else, so that the dialog can be answered without a mouse.
    const bool entree = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
        if (e->key() == Qt::Key_Space)
            return false;
        if (entree) {
            if (!e->isAutoRepeat())
                b->click();
            return true;
        }
    }
    // Enter in the name box or the list is OK, as in every dialog that asks for a name.
    if (entree) {
        if (!e->isAutoRepeat())
            valide();
        return true;
    }
    const QString texte = e->text();
    if (texte.isEmpty() || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete ||
        e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
        return false;
    const QString haut = majuscules(texte);
    if (haut.size() != 1 || !permis.contains(haut) ||
        e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return true;
    if (m_nom->hasFocus()) {
        m_nom->insert(haut);
        return true;
    }
    return false;
}

} // namespace vek
