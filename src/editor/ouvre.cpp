/*
 * Open and Import dialog: a filtered file list, a folder tree, a root chooser and a convert box,
 * whose choice is written into g.demande_fichier. Moving between folders makes the chosen folder
 * the process's current directory, and both lists are refilled from QDir::current(), so a folder
 * must be entered before anything is shown from it. The constructor starts in the exercise folder
 * for Open or the import folder for Import, and falls back to the current directory. Keys reach
 * touche through ApercuClavier: Escape cancels, and Enter presses the focused button, enters the
 * selected folder or validates.
 */
#include "editor/ouvre.h"

#include "foundation/aides.h"
#include "foundation/contexte.h"
#include "foundation/fichiers.h"
#include "signin/exercices_classe.h"
#include "ui/apercu_clavier.h"
#include "ui/controles.h"
#include "ui/couleurs.h"
#include "ui/echelle.h"
#include "ui/placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

constexpr double largeur = 4290;
constexpr double hauteur = 3765;
const QColor bleu_fonce(0, 0, 128);

// Old lists wait in a folder at the root of the program's disk: text 807 there.
QString dossier_import(const QString& chemin_appli, const QString& texte807)
{
    // rootPath() is the mount root of the volume holding the program; it is empty when that path
    // lies on no valid volume, hence the fallback to the system root.
    QString racine = QStorageInfo(chemin_appli).rootPath();
    if (racine.isEmpty())
        racine = QDir::rootPath();
    // The slash is added only when missing, so the root "/" does not become "//"; a root of
    // /media/usb gives /media/usb/ followed by text 807.
    if (!racine.endsWith(u'/'))
        racine += u'/';
    return QDir::toNativeSeparators(racine + texte807);
}

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, double x, double y,
                    double l, double h)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    // With auto-default off, no button becomes the default when it gets focus, so what Enter does
    // is left to touche.
    b->setAutoDefault(false);
    ui::place(b, x, y, l, h);
    return b;
}

} // namespace

Ouvre::Ouvre(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , m_ctx(ctx)
{
    setObjectName(u"ouvre"_s);
    setWindowTitle(ctx.libelle(338));
    ui::fond(this, ui::couleur_console(7));
    setFont(ui::police(u"MS Sans Serif"_s, 8.25, true));
    setFixedSize(ui::px(largeur), ui::px(hauteur));
    const QPointF coin = ui::place_centre(ctx.ecran.taille(), {largeur, hauteur}, 0.5);
    ui::deplace(this, coin.x(), coin.y());

    m_filtre = new QLineEdit(this);
    m_filtre->setObjectName(u"saisie_filtre"_s);
    m_filtre->setAccessibleName(ctx.libelle(972));
    ui::encre(m_filtre, bleu_fonce);
    ui::place(m_filtre, 180, 210, 1875, 315);

    m_fichiers = new QListWidget(this);
    m_fichiers->setObjectName(u"liste_fichiers"_s);
    m_fichiers->setAccessibleName(ctx.libelle(969));
    m_fichiers->setSelectionMode(QAbstractItemView::SingleSelection);
    ui::place(m_fichiers, 180, 540, 1875, 2370);

    m_chemin = new QLabel(this);
    m_chemin->setObjectName(u"Etiq_chemin"_s);
    m_chemin->setTextFormat(Qt::PlainText);
    ui::encre(m_chemin, bleu_fonce);
    ui::place(m_chemin, 2160, 240, 1995, 255);

    m_dossiers = new QListWidget(this);
    m_dossiers->setObjectName(u"liste_répertoires"_s);
    m_dossiers->setAccessibleName(ctx.libelle(970));
    m_dossiers->setSelectionMode(QAbstractItemView::SingleSelection);
    ui::place(m_dossiers, 2160, 540, 1935, 1830);

    // This system has no drive letters: the roots of its file systems and the home folder.
    m_lecteurs = new QComboBox(this);
    m_lecteurs->setObjectName(u"liste_lecteurs"_s);
    m_lecteurs->setAccessibleName(ctx.libelle(971));
    // Each item shows the native form of the path and keeps Qt's form as data; change_dossier both
    // navigates and matches roots with that data.
    for (const QFileInfo& racine : QDir::drives())
        m_lecteurs->addItem(QDir::toNativeSeparators(racine.absoluteFilePath()),
                            racine.absoluteFilePath());
    // The home folder is added last, so the backward search in change_dossier tries it before the
    // roots.
    m_lecteurs->addItem(QDir::toNativeSeparators(QDir::homePath()), QDir::homePath());
    ui::place(m_lecteurs, 2160, 2400, 1935, 315);

    m_convertir = new QCheckBox(ctx.libelle(339), this);
    m_convertir->setObjectName(u"Coche_convertir"_s);
    // Dark red: the designed bright red on the grey dialog is hard to read (2.2:1).
    ui::encre(m_convertir, ui::couleur_console(4));
    ui::place(m_convertir, 2160, 2760, 1935, 285);

    m_abandonner = bouton(this, u"btn_abandonner"_s, ctx.libelle(11), 180, 3120, 1875, 435);
    m_ok = bouton(this, u"btn_ok"_s, ctx.libelle(10), 2160, 3120, 1935, 435);

    // Every edit of the filter refills the file list from the current directory.
    connect(m_filtre, &QLineEdit::textChanged, this, &Ouvre::remplit_fichiers);
    // The item's data is the absolute path set by remplit_dossiers.
    connect(m_dossiers, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { change_dossier(item->data(Qt::UserRole).toString()); });
    // activated is emitted only on a user's choice, not when change_dossier calls setCurrentIndex,
    // so showing the root of the current folder does not navigate again.
    connect(m_lecteurs, &QComboBox::activated, this,
            [this](int i) { change_dossier(m_lecteurs->itemData(i).toString()); });
    connect(m_fichiers, &QListWidget::itemDoubleClicked, this, &Ouvre::valide);
    connect(m_ok, &QPushButton::clicked, this, &Ouvre::valide);
    connect(m_abandonner, &QPushButton::clicked, this, &Ouvre::reject);
    m_clavier = new ui::ApercuClavier(this, [this](QKeyEvent* e) { return touche(e); });

    // "1" means Open and anything else means Import; the box starts unchecked for Open and checked
    // for Import, and the user may change it before OK.
    const bool ouvrir = m_ctx.g.demande_fichier == u"1"_s;
    m_convertir->setChecked(!ouvrir);
    const QString depart = ouvrir ? dossier_exercices(m_ctx.g, m_ctx.textes)
                                  : dossier_import(m_ctx.g.chemin_appli, m_ctx.libelle(807));
    // If the start folder fails dossier_inscriptible, change_dossier is not tried; either failure
    // re-enters the current directory so that the path label and lists are filled.
    if (!dossier_inscriptible(depart) || !change_dossier(resoudre(depart)))
        change_dossier(QDir::currentPath());
    // setText refills the list only when the text changes; the explicit call covers text 808 equal
    // to what the box already holds.
    m_filtre->setText(m_ctx.libelle(808));
    remplit_fichiers();
}

bool Ouvre::change_dossier(const QString& dossier)
{
    // A folder that has gone or cannot be entered leaves everything as it was.
    if (dossier.isEmpty() || !QDir(dossier).isReadable() || !QDir::setCurrent(dossier))
        return false;
    // The path is read back from Qt, so the label and the root match use its absolute, cleaned
    // form rather than the argument as given.
    const QString courant = QDir::currentPath();
    // A long path keeps its end, the folder the teacher is in; the whole path is the tip.
    const QString montre = QDir::toNativeSeparators(courant);
    m_chemin->setToolTip(ui::bulle(montre));
    m_chemin->setAccessibleName(montre);
    // ElideLeft drops the start of the path to fit the label's width in pixels.
    m_chemin->setText(m_chemin->fontMetrics().elidedText(montre, Qt::ElideLeft, m_chemin->width()));
    // Searching backwards lets home win over "/": /home/u/docs selects home. Adding a slash to the
    // prefix keeps /home/u2 from matching /home/u.
    for (int i = m_lecteurs->count() - 1; i >= 0; --i) {
        const QString racine = m_lecteurs->itemData(i).toString();
        if (courant == racine ||
            courant.startsWith(racine.endsWith(u'/') ? racine : racine + u'/')) {
            m_lecteurs->setCurrentIndex(i);
            break;
        }
    }
    remplit_dossiers();
    remplit_fichiers();
    return true;
}

void Ouvre::remplit_dossiers()
{
    m_dossiers->clear();
    const QDir courant = QDir::current();
    // The folders above the current one, from the root down, then its own folders.
    QStringList chaine;
    // cdUp fails at the root and ends the climb; prepending puts the root first, so /a/b gives
    // "/", "/a", "/a/b".
    for (QDir d = courant;;) {
        chaine.prepend(d.absolutePath());
        if (!d.cdUp())
            break;
    }
    int niveau = 0;
    for (const QString& chemin : chaine) {
        // A root is shown by its native path because its dirName is empty.
        const QString nom =
            QDir(chemin).isRoot() ? QDir::toNativeSeparators(chemin) : QDir(chemin).dirName();
        // Each level indents two more spaces; niveau goes on counting, so subfolders sit one level
        // below the current folder.
        auto* item = new QListWidgetItem(QString(niveau * 2, u' ') + nom, m_dossiers);
        item->setData(Qt::UserRole, chemin);
        ++niveau;
    }
    // The current folder's row is selected, so Enter in this list re-enters it unless the user
    // moves.
    m_dossiers->setCurrentRow(m_dossiers->count() - 1);
    // Only real subfolders, without "." and "..", in the order given by compare_lecteur.
    QStringList sous = courant.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(sous.begin(), sous.end(),
              [](const QString& a, const QString& b) { return compare_lecteur(a, b) < 0; });
    for (const QString& nom : sous) {
        auto* item = new QListWidgetItem(QString(niveau * 2, u' ') + nom, m_dossiers);
        item->setData(Qt::UserRole, courant.absoluteFilePath(nom));
    }
}

void Ouvre::remplit_fichiers()
{
    m_fichiers->clear();
    // The filter is passed to liste_fichiers after sans_espaces.
    m_fichiers->addItems(liste_fichiers(QDir::currentPath(), sans_espaces(m_filtre->text())));
}

void Ouvre::valide()
{
    QListWidgetItem* item = m_fichiers->currentItem();
    // The item must be selected as well as current, since a current item can stay after its
    // selection is cleared; otherwise the dialog beeps and stays open.
    if (!item || !item->isSelected()) {
        QApplication::beep();
        return;
    }
    // The flag comes first, then the bare name with no folder, because the folder is the current
    // directory: checked with CRIS.VEK gives "1CRIS.VEK".
    m_ctx.g.demande_fichier = (m_convertir->isChecked() ? u"1"_s : u"0"_s) + item->text();
    accept();
}

void Ouvre::reject()
{
    // Cancel, Escape and the title bar's close alike: no file, never an empty name.
    m_ctx.g.demande_fichier.clear();
    QDialog::reject();
}

// Returns true when the key is consumed here.
bool Ouvre::touche(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape: reject(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter stands for OK, except on a button reached with Tab: Cancel cancels.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
            // Auto-repeat is ignored, so holding Enter presses a button once.
            if (!e->isAutoRepeat())
                b->click();
        } else if (m_dossiers->hasFocus()) {
            if (QListWidgetItem* item = m_dossiers->currentItem())
                change_dossier(item->data(Qt::UserRole).toString());
        } else {
            valide();
        }
        return true;
    // Other keys go on to the focused widget as usual.
    default: return false;
    }
}

} // namespace vek
