#include "results/vue_ensemble.h"

#include "foundation/contexte.h"
#include "results/csv.h"
#include "results/modele_ensemble.h"
#include "results/textes_vue.h"
#include "ui/apercu_clavier.h"
#include "ui/controles.h"
#include "ui/couleurs.h"
#include "ui/echelle.h"
#include "ui/etiquette_bouton.h"
#include "ui/ligne_conseil.h"
#include "ui/placement.h"
#include "ui/polices.h"
#include "ui/titre_ombre.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

// The panel is at least as wide as the 800 x 600 design allows, and takes the width of a
// wider screen (up to twice that), so that more exercises show side by side.
constexpr double largeur_min = 11400;
constexpr double largeur_max = 22800;
constexpr double hauteur_support = 7800;
constexpr double largeur_colonne = 1650; // a cell: "✔ 12/12  ×3" over "F 12  A 3  1234 s"

// The folder of the last export of this run: a teacher who exports several classes finds
// it offered again.
QString& dernier_dossier()
{
    static QString dossier;
    return dossier;
}

QFont police_grille()
{
    return ui::police(u"Arial"_s, 8.25);
}

// Paints each cell in the colour of its kind; the current cell gets a black ring, and the
// board's black and yellow ring while the grid has the keyboard.
class DelegueCase final : public QStyledItemDelegate {
public:
    explicit DelegueCase(QTableView* grille)
        : QStyledItemDelegate(grille)
        , m_grille(grille)
    {
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(p, o, index);
        if (index != m_grille->currentIndex())
            return;
        p->save();
        const QRectF bord = QRectF(option.rect).adjusted(1, 1, -1, -1);
        p->setPen(QPen(Qt::black, 2));
        p->setBrush(Qt::NoBrush);
        p->drawRect(bord);
        if (m_grille->hasFocus()) {
            p->setPen(QPen(QColor(255, 255, 0), 2));
            p->drawRect(bord.adjusted(2, 2, -2, -2));
        }
        p->restore();
    }

private:
    QTableView* m_grille;
};

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, double gauche,
                    double haut)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setAccessibleName(texte);
    // Enter in the grid or the list must not press a button.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFont(ui::police(u"MS Sans Serif"_s, 8.25, true));
    ui::place(b, gauche, haut, 2880, 375);
    return b;
}

// A file name that every desktop takes: no folder separator, no character Windows forbids.
QString nom_de_fichier(QString nom)
{
    for (QChar& c : nom)
        if (QStringView(u"\\/:*?\"<>|").contains(c) || c.unicode() < 32)
            c = u'-';
    return nom.trimmed();
}

// A view that takes the keyboard (Tab, Enter, the window coming back) tells a screen reader
// that it has the focus after any item it makes current on the way: the reader then says the
// list or the table, and never the line or cell the keyboard is on. That item is said once
// the focus has settled.
void annonce_courant(QAbstractItemView* vue)
{
    QTimer::singleShot(0, vue, [vue] {
        const QModelIndex courant = vue->currentIndex();
        if (!QAccessible::isActive() || !vue->hasFocus() || !courant.isValid())
            return;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(vue);
        QAccessibleTableInterface* table = a ? a->tableInterface() : nullptr;
        QAccessibleInterface* cellule =
            table ? table->cellAt(courant.row(), courant.column()) : nullptr;
        if (!cellule)
            return;
        QAccessibleEvent focus(vue, QAccessible::Focus);
        focus.setChild(a->indexOfChild(cellule));
        QAccessible::updateAccessibility(&focus);
    });
}

VueClasse lit_vue(const Contexte& ctx)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    VueClasse vue = VueClasse::lit(
        source_vue(ctx.g, ctx.textes, ctx.g.classe_courante, ctx.horloge.aujourdhui().year()));
    QApplication::restoreOverrideCursor();
    return vue;
}

} // namespace

VueEnsemble::VueEnsemble(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_ctx(ctx)
    , m_vue(lit_vue(ctx))
{
    setObjectName(u"vue_classe"_s);
    setWindowTitle(ctx.libelle(textes_vue::titre));
    ui::fond(this, QColor(128, 128, 128));
    const QChar decimale = format_csv(ctx.g.langue).decimale;
    const QSizeF ecran = ctx.ecran.taille();
    const double largeur = std::clamp(ecran.width() - 600, largeur_min, largeur_max);
    // Places from the panel's right edge.
    const auto droite = [largeur](double depuis_droite) { return largeur - depuis_droite; };

    m_titre = new ui::TitreOmbre(QString(), false, this);
    m_titre->hide();

    m_support = new QWidget(this);
    m_support->setObjectName(u"support_vue"_s);
    ui::fond(m_support, QColor(192, 192, 192));
    ui::place(m_support, 0, 0, largeur, hauteur_support);

    const QString titre = ctx.libelle(textes_vue::titre) + u" : "_s + ctx.g.nom_classe;
    m_classe = ui::etiquette(m_support, u"Etiqu_classe"_s, 240, 150, droite(1200), 435);
    m_classe->setFont(ui::police(u"Arial"_s, 18, true));
    ui::encre(m_classe, ui::couleur_console(0));
    m_classe->setText(titre);

    ui::forme(m_support, u"Forme4"_s, droite(600), 240, 435, 375);
    m_quitter = ui::bouton_fermer(m_support, u"btn_quitter"_s, droite(600), 270, 435, 315);
    m_quitter->setAccessibleName(ctx.libelle(textes_vue::conseil_quitter));
    connect(m_quitter, &ui::EtiquetteBouton::clique, this, &QDialog::accept);

    // The grid: a row per pupil, a column per exercise, the totals last.
    m_modele = new ModeleEnsemble(m_vue, ctx.textes, decimale, this);
    m_modele->set_police(police_grille());
    m_grille = new QTableView(m_support);
    m_grille->setObjectName(u"grille_classe"_s);
    m_grille->setAccessibleName(titre);
    m_grille->setAccessibleDescription(ctx.libelle(textes_vue::conseil_grille));
    m_grille->setFont(police_grille());
    m_grille->setModel(m_modele);
    m_grille->setItemDelegate(new DelegueCase(m_grille));
    // Nothing to select in a grid that only shows: the keyboard's cell is the current one,
    // drawn with its ring, in its own colours (a selection's colours would hide its kind).
    m_grille->setSelectionMode(QAbstractItemView::NoSelection);
    m_grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grille->setTabKeyNavigation(false); // Tab goes on to the lines and the buttons
    m_grille->setWordWrap(false);
    m_grille->setTextElideMode(Qt::ElideNone);
    m_grille->setCornerButtonEnabled(false);
    ui::fond(m_grille, ui::couleur_console(15));
    ui::encre(m_grille, ui::couleur_console(0));
    QHeaderView* colonnes = m_grille->horizontalHeader();
    colonnes->setFont(police_grille());
    colonnes->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    colonnes->setTextElideMode(Qt::ElideNone);
    colonnes->setSectionResizeMode(QHeaderView::Fixed);
    colonnes->setDefaultSectionSize(ui::px(largeur_colonne));
    // Three lines of a title: 45 characters fit.
    colonnes->setFixedHeight(QFontMetrics(police_grille()).lineSpacing() * 3 + 8);
    QHeaderView* rangs = m_grille->verticalHeader();
    rangs->setFont(police_grille());
    rangs->setSectionResizeMode(QHeaderView::Fixed);
    rangs->setDefaultSectionSize(QFontMetrics(police_grille()).lineSpacing() * 2 + 10);
    ui::place(m_grille, 120, 720, droite(240), 3900);
    // The corner is a button for Qt (select all): it is named, though it does nothing here.
    if (auto* coin = m_grille->findChild<QAbstractButton*>())
        coin->setAccessibleName(ctx.libelle(textes_vue::eleve) + u" / "_s +
                                ctx.libelle(textes_vue::colonne_exercice));

    // The legend: colour, symbol and words for each kind of cell.
    for (int i = 0; i < nombre_issues; ++i) {
        const auto issue = Issue(i);
        const double moitie = (largeur - 360) / 2;
        QLabel* l = ui::etiquette(m_support, u"Etiqu_legende(%1)"_s.arg(i),
                                  i % 2 ? 240 + moitie : 120, i < 2 ? 4700 : 5015, moitie, 285);
        l->setFont(police_grille());
        l->setText(ModeleEnsemble::symbole(issue) + u"  "_s + texte_issue(issue, ctx.textes));
        l->setIndent(ui::px(90));
        ui::fond(l, ModeleEnsemble::couleur(issue));
        ui::encre(l, ui::couleur_console(0));
        l->setFrameShape(QFrame::Box);
        m_legende[size_t(i)] = l;
    }
    m_abreviations = ui::etiquette(m_support, u"Etiqu_abreviations"_s, 120, 5330, droite(240), 255);
    m_abreviations->setFont(police_grille());
    m_abreviations->setText(ctx.libelle(textes_vue::abreviations));
    ui::encre(m_abreviations, ui::couleur_console(0));

    // The lines of the chosen cell, as the results screen shows them.
    m_titre_lignes = ui::etiquette(m_support, u"Etiqu_lignes"_s, 120, 5640, 8160, 255);
    m_titre_lignes->setFont(ui::police(u"Arial"_s, 8.25, true));
    ui::encre(m_titre_lignes, ui::couleur_console(1));
    m_libelle = ui::etiquette(m_support, u"Etiqu_libellé"_s, 120, 5900, 8160, 255);
    m_libelle->setFont(ui::police_fixe(8.25));
    m_libelle->setText(ctx.libelle(830));
    m_libelle->setFrameShape(QFrame::Box);
    ui::encre(m_libelle, ui::couleur_console(1));
    m_lignes = new QListWidget(m_support);
    m_lignes->setObjectName(u"liste_lignes"_s);
    m_lignes->setFont(ui::police_fixe(8.25));
    m_lignes->setTextElideMode(Qt::ElideNone);
    m_lignes->setUniformItemSizes(true);
    ui::fond(m_lignes, QColor(192, 192, 192));
    ui::encre(m_lignes, ui::couleur_console(1));
    ui::place(m_lignes, 120, 6155, 8160, 1500);

    m_exporter = bouton(m_support, u"btn_exporter"_s, ctx.libelle(textes_vue::exporter_tableau),
                        droite(3000), 5900);
    m_exporter_lignes = bouton(m_support, u"btn_exporter_lignes"_s,
                               ctx.libelle(textes_vue::exporter_lignes), droite(3000), 6320);
    m_imprimer =
        bouton(m_support, u"btn_imprimer"_s, ctx.libelle(textes_vue::imprimer), droite(3000), 6740);
    m_imprimer->setAccessibleDescription(ctx.libelle(textes_vue::conseil_imprimer));
    connect(m_exporter, &QPushButton::clicked, this, [this] { exporte(false); });
    connect(m_exporter_lignes, &QPushButton::clicked, this, [this] { exporte(true); });
    connect(m_imprimer, &QPushButton::clicked, this, &VueEnsemble::imprime);

    m_conseil = ui::etiquette(m_support, u"Etiqu_conseil"_s, droite(3000), 7160, 2880, 600);
    m_conseil->setWordWrap(true);
    m_conseil->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_conseil->setFont(ui::police(u"Arial"_s, 8.25));
    ui::encre(m_conseil, QColor(128, 0, 0));
    m_conseils = new ui::LigneConseil(m_conseil, ctx.textes, this);
    m_conseils->ajoute(m_grille->viewport(), textes_vue::conseil_grille);
    m_conseils->ajoute(m_exporter, textes_vue::conseil_exporter_tableau);
    m_conseils->ajoute(m_exporter_lignes, textes_vue::conseil_exporter_lignes);
    m_conseils->ajoute(m_imprimer, textes_vue::conseil_imprimer);
    m_conseils->ajoute(m_quitter, textes_vue::conseil_quitter);
    m_conseils->fond(this);
    m_conseils->fond(m_support);
    m_exporter->setAccessibleDescription(ctx.libelle(textes_vue::conseil_exporter_tableau));
    m_exporter_lignes->setAccessibleDescription(ctx.libelle(textes_vue::conseil_exporter_lignes));

    setTabOrder(m_grille, m_lignes);
    setTabOrder(m_lignes, m_exporter);
    setTabOrder(m_exporter, m_exporter_lignes);
    setTabOrder(m_exporter_lignes, m_imprimer);

    new ui::ApercuClavier(this, [this](QKeyEvent* e) { return touche(e); });
    m_grille->installEventFilter(this);
    m_lignes->installEventFilter(this);
    connect(m_grille->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { montre_case(index); });
    connect(m_grille, &QAbstractItemView::activated, this, &VueEnsemble::va_aux_lignes);

    // Places: full screen, the panel centred at the results screen's height, the title
    // above it.
    resize(ui::px(ecran.width()), ui::px(ecran.height()));
    move(0, 0);
    const QPointF coin = ui::place_centre(ecran, {largeur, hauteur_support}, ui::fraction_bilan);
    ui::deplace(m_support, coin.x(), coin.y());
    const QPointF haut_titre = ui::place_titre(coin);
    ui::deplace(m_titre, haut_titre.x(), haut_titre.y());
    m_titre->set_texte(ctx.libelle(800));
    m_titre->show();

    const QModelIndex premiere = m_modele->index(0, 0);
    m_grille->setCurrentIndex(premiere);
    montre_case(premiere);
    m_grille->setFocus();
}

QString VueEnsemble::avertissements() const
{
    return avertissements_vue(m_vue, m_ctx.textes);
}

DocumentImprime VueEnsemble::contenu_imprimable() const
{
    return document_vue(tableau_vue(m_vue, m_ctx.textes, m_ctx.g.nom_classe,
                                    format_csv(m_ctx.g.langue).decimale, Cellules::Abregees),
                        m_ctx.textes);
}

void VueEnsemble::imprime()
{
    // The print dialog: any printer of the desktop, or a PDF file. Nothing to keep or delete
    // afterwards, so only a refusal is said.
    if (m_ctx.imprimante.imprime(contenu_imprimable()) == IssueImpression::Echec)
        m_ctx.dialogues.message(m_ctx.libelle(textes_vue::impression_refusee),
                                m_ctx.libelle(textes_vue::titre), Icone::Erreur, Boutons::Ok);
}

void VueEnsemble::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    m_grille->setFocus();
}

bool VueEnsemble::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && (objet == m_grille || objet == m_lignes))
        annonce_courant(static_cast<QAbstractItemView*>(objet));
    return QDialog::eventFilter(objet, e);
}

void VueEnsemble::montre_case(const QModelIndex& index)
{
    m_lignes->clear();
    if (!index.isValid()) {
        m_titre_lignes->clear();
        return;
    }
    const QString resume = index.data(Qt::AccessibleTextRole).toString();
    if (!m_modele->est_case(index)) {
        // A total has no lines of its own: its words say what it counts.
        m_titre_lignes->setText(resume);
        m_lignes->setAccessibleName(resume);
        return;
    }
    const int r = index.row();
    const int k = index.column();
    const QString titre =
        m_ctx.libelle(textes_vue::lignes_de)
            .arg(nom_vue(m_vue.eleves()[r], m_ctx.textes), titre_vue(m_vue.exercices()[k]));
    const QList<Essai> essais = m_vue.essais(r, k);
    m_titre_lignes->setText(essais.isEmpty()
                                ? titre + u" \u2014 "_s + texte_issue(Issue::Jamais, m_ctx.textes)
                                : titre);
    m_lignes->setAccessibleName(m_titre_lignes->text());
    for (const Essai& e : essais) {
        auto* item = new QListWidgetItem(e.ligne, m_lignes);
        // Said as a date and counts, not as the bars of the fixed-width line.
        const Comptes& n = e.comptes;
        item->setData(Qt::AccessibleTextRole,
                      (e.date.isValid() ? e.date.toString(Qt::ISODate) : e.jour) + u", "_s +
                          resume_essai(texte_issue(issue_de(n), m_ctx.textes), 1, n, m_ctx.textes));
    }
}

void VueEnsemble::va_aux_lignes(const QModelIndex& index)
{
    montre_case(index);
    if (m_lignes->count() == 0)
        return;
    m_lignes->setFocus();
    m_lignes->setCurrentRow(m_lignes->count() - 1);
}

QString VueEnsemble::chemin_propose(int texte) const
{
    // The folder of the last export, or the teacher's documents, or at least their home.
    QString dossier = dernier_dossier();
    for (const QString& autre :
         {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()})
        if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
            dossier = autre;
    const QString nom = nom_de_fichier(m_ctx.libelle(texte) + u" - "_s + m_ctx.g.nom_classe +
                                       u" - "_s + m_ctx.horloge.aujourdhui().toString(Qt::ISODate));
    return QDir(dossier).filePath(nom + u".csv"_s);
}

void VueEnsemble::exporte(bool lignes)
{
    const QString chemin =
        m_ctx.dialogues.fichier_a_ecrire(m_ctx.libelle(textes_vue::titre_enregistrer),
                                         chemin_propose(lignes ? 313 : textes_vue::titre),
                                         m_ctx.libelle(textes_vue::filtre_csv) + u" (*.csv)"_s);
    if (chemin.isEmpty())
        return;
    const FormatCsv format = format_csv(m_ctx.g.langue);
    const TableauVue tableau =
        lignes ? tableau_lignes(m_vue, m_ctx.textes, m_ctx.g.nom_classe)
               : tableau_vue(m_vue, m_ctx.textes, m_ctx.g.nom_classe, format.decimale);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ErreurFichier erreur = ecrit_tableau_csv(tableau, format, chemin);
    QApplication::restoreOverrideCursor();
    const QString nom = QDir::toNativeSeparators(chemin);
    const QString titre = m_ctx.libelle(textes_vue::titre);
    if (erreur != ErreurFichier::Aucune) {
        m_ctx.dialogues.message(m_ctx.libelle(textes_vue::fichier_non_ecrit) + u"\r\n\r\n"_s + nom,
                                titre, Icone::Erreur, Boutons::Ok);
        return;
    }
    dernier_dossier() = QFileInfo(chemin).absolutePath();
    const QString fait = m_ctx.libelle(textes_vue::fichier_enregistre) + u"\r\n\r\n"_s + nom;
    // The spreadsheet that opens CSV files, when the desktop has one, is offered at once.
    if (m_ctx.bureau.programme_associe(chemin)) {
        if (m_ctx.dialogues.message(fait + u"\r\n\r\n"_s +
                                        m_ctx.libelle(textes_vue::ouvrir_maintenant),
                                    titre, Icone::Question, Boutons::OuiNon) == Reponse::Oui)
            m_ctx.bureau.lance(chemin, chemin);
    } else {
        m_ctx.dialogues.message(fait, titre, Icone::Information, Boutons::Ok);
    }
}

bool VueEnsemble::touche(QKeyEvent* e)
{
    const int k = e->key();
    if (k == Qt::Key_Escape) {
        accept();
        return true;
    }
    if (k != Qt::Key_Return && k != Qt::Key_Enter)
        return false;
    // Enter shows the cell's lines, or presses the button that has the keyboard; it never
    // reaches the dialog, which would press a button that does not have it.
    QWidget* focus = QApplication::focusWidget();
    if (focus == m_grille)
        va_aux_lignes(m_grille->currentIndex());
    else if (auto* b = qobject_cast<QPushButton*>(focus); b && b->isVisible())
        b->click();
    return true;
}

} // namespace vek
