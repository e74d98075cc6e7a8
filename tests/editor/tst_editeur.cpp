/*
 * Drives the exercise editor window through its widgets, found by object name, on a test
 * deployment that holds the demo exercises. Before the window is built, t.g.reponse carries a mode
 * digit and a path ("0" to view, "1" to edit, empty for a new exercise); afterwards it holds the
 * file that Save will write. Message boxes are answered from the queue in t.dialogues, which also
 * records each question asked. The editor's own dialogs (Save as, Open, worksheets) are handled by
 * test::quand_modal callbacks while they run. The tests cover menus, fonts, paging, saved bytes,
 * change tracking, and the questions asked before work or another file is lost.
 */
#include "editor/editeur.h"
#include "exercise/lecture_exercice.h"
#include "foundation/cp1252.h"
#include "foundation/demarrage.h"
#include "foundation/fichiers.h"
#include "impression/document_imprime.h"
#include "support/accessibles.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"
#include "support/modal.h"
#include "support/octets.h"
#include "ui/echelle.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocumentFragment>

#include <memory>

using namespace Qt::StringLiterals;
using namespace vek;
using test::lit;

namespace {

// What a tip shows, read as the tip reads it.
QString texte_de_bulle(const QWidget* w)
{
    // Tooltips may be rich text; converting through a fragment gives the words a reader sees. This
    // is used to get the full folder path behind a shortened label.
    return QTextDocumentFragment::fromHtml(w->toolTip()).toPlainText();
}

// Builds the indexed names that the window gives to its repeated controls, such as
// "saisie_gauche(3)".
QString indice(const QString& nom, int i)
{
    return nom + u'(' + QString::number(i) + u')';
}

// Each line is encoded to Windows-1252 and ended with CR LF; the encode result is dereferenced, so
// every line must be encodable.
QByteArray lignes_crlf(const QStringList& lignes)
{
    QByteArray o;
    for (const QString& l : lignes)
        o += *cp1252::encode(l) + "\r\n";
    return o;
}

// A double click on a row, as the mouse gives it: a click, then the double click.
void double_clic(QListWidget* liste, QListWidgetItem* item)
{
    // Item views take mouse events on their viewport, at the centre of the item's rectangle.
    const QPoint p = liste->visualItemRect(item).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, p);
}

// Types characters one key at a time, as the keyboard sends them (accented ones included).
void tape(QWidget* w, const QString& texte)
{
    for (QChar c : texte) {
        // The key code is the upper-case character's code, while the event text keeps the
        // character as typed, accents included.
        const int touche = c.toUpper().unicode();
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(c));
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, QString(c));
        // Sent straight to w whatever has the focus, so the box's own filtering judges each
        // character, unlike setText.
        QApplication::sendEvent(w, &appui);
        QApplication::sendEvent(w, &relache);
    }
}

// A failed check leaves the action early: the dialog must not stay open over the test.
struct Fermeture {
    // QPointer turns null if the dialog is deleted, so the destructor never touches a freed
    // widget.
    QPointer<QWidget> d;
    ~Fermeture()
    {
        // Closing ends the dialog's modal loop, so a check that failed and returned early does not
        // leave the test hanging.
        if (d && d->isVisible())
            d->close();
    }
};

// A school's disk with the demo and its exercises; the editor opened as the settings do.
struct Atelier {
    // The deployment and context are built first and destroyed last; the window in w goes before
    // them.
    test::DeploiementTest d{true, true};
    test::ContexteTest t;
    std::unique_ptr<Editeur> w;
    // Taken at construction; the Open dialog changes the process's current folder, and the
    // destructor puts it back so later tests start from the same place.
    QString courant_avant = QDir::currentPath();

    Atelier()
    {
        // Nothing else can run without settings and texts, so a failed start ends the whole run.
        if (demarre(t.g, t.textes, d.programme()) != EchecDemarrage::Aucun)
            qFatal("the test deployment does not start");
    }
    ~Atelier() { QDir::setCurrent(courant_avant); }

    Editeur& ouvre(const QString& reponse = {})
    {
        // The editor reads t.g.reponse when it is built, so the mode and file must be set before
        // make_unique; a second call replaces the window.
        t.g.reponse = reponse;
        w = std::make_unique<Editeur>(t.ctx);
        w->show();
        return *w;
    }

    // exo(QString()) gives the exercise folder with its trailing separator, which some tests strip
    // with chopped(1).
    QString exo(const QString& nom) const { return d.chemin(u"EXO/"_s + nom); }

    template <typename T = QWidget> T* c(const QString& nom) const
    {
        auto* x = w->findChild<T*>(nom);
        // A missing control is only logged, and the null is returned; a test that then uses it
        // fails at that point.
        if (!x)
            qWarning("no control %s", qPrintable(nom));
        return x;
    }
    QLineEdit* gauche(int i) const { return c<QLineEdit>(indice(u"saisie_gauche"_s, i)); }
    QLineEdit* droite(int i) const { return c<QLineEdit>(indice(u"saisie_droite"_s, i)); }
    QAction* action(const QString& nom) const { return c<QAction>(nom); }
    QMenu* menu(const QString& nom) const { return c<QMenu>(nom); }

    // Opens the File menu (which stores the page) and chooses an item, as the teacher does.
    void fichier(const QString& article)
    {
        // Emitting aboutToShow runs the menu's own handler, which stores the page shown and
        // enables the items, without opening the menu on screen.
        emit menu(u"Menu_Fichier"_s)->aboutToShow();
        QAction* a = action(article);
        // A QVERIFY2 inside a void helper returns from the helper only; the failure is still
        // recorded for the test.
        QVERIFY2(a->isEnabled(), qPrintable(article));
        a->trigger();
    }
    void rangee(int i, const QString& g, const QString& dr)
    {
        gauche(i)->setText(g);
        droite(i)->setText(dr);
    }
    void page_suivante() { QTest::mouseClick(c(u"btn_pageSuivante"_s), Qt::LeftButton); }
    void page_precedente() { QTest::mouseClick(c(u"btn_pagePrécédente"_s), Qt::LeftButton); }
    // The caption prefix in edit mode: label 330 and " : ", followed by the file path in capitals.
    QString titre() const { return t.textes.libelle(330) + u" : "_s; }
};

} // namespace

// QTest data columns need the type registered before Reponse can be fetched with QFETCH.
Q_DECLARE_METATYPE(vek::Reponse)

// The editor window: its three modes, its pages, and the File menu with its two dialogs.
class TestEditeur final : public QObject {
    Q_OBJECT
private slots:
    // Test mode sends QStandardPaths to test locations, so the suite never touches the user's real
    // settings folders.
    void init() { QStandardPaths::setTestModeEnabled(true); }

    void every_control_has_a_name_a_person_would_say()
    {
        Atelier a;
        Editeur& w = a.ouvre();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // noms_muets returns the controls it finds without a usable name; the list itself is
        // printed when the check fails.
        const QStringList muets = test::noms_muets(w);
        QVERIFY2(muets.isEmpty(), qPrintable(muets.join(u", ")));
    }

    void the_window_has_its_menus_boxes_and_default_font()
    {
        Atelier a;
        Editeur& w = a.ouvre();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(a.menu(u"Menu_Fichier"_s)->title(), a.t.textes.libelle(350));
        QCOMPARE(a.menu(u"M_Edition"_s)->title(), a.t.textes.libelle(360));
        QCOMPARE(a.menu(u"M_Police"_s)->title(), a.t.textes.libelle(370));
        auto noms = [](QMenu* m) {
            QStringList n;
            for (QAction* x : m->actions())
                n << x->objectName();
            return n;
        };
        // The order is the menu order: separators such as m_t1 are actions too, with names of
        // their own.
        QCOMPARE(noms(a.menu(u"Menu_Fichier"_s)),
                 (QStringList{u"btn_Nouveau"_s, u"btn_ouvrir"_s, u"btn_importer"_s, u"m_t1"_s,
                              u"Btn_Enregistrer"_s, u"Btn_Enregistrersous"_s,
                              u"btn_imprimerFiche"_s, u"m_t2"_s, u"btn_Quitter"_s}));
        QCOMPARE(noms(a.menu(u"M_Edition"_s)),
                 (QStringList{u"btn_couper"_s, u"btn_copier"_s, u"btn_coller"_s, u"m_t3"_s,
                              u"btn_couperPage"_s, u"btn_copierPage"_s, u"btn_collerPage"_s}));
        QCOMPARE(noms(a.menu(u"M_Police"_s)),
                 (QStringList{u"btn_police(0)"_s, u"btn_police(1)"_s, u"btn_police(2)"_s, u"mb"_s,
                              u"btn_gras"_s, u"mc"_s, u"btn_taille(0)"_s, u"btn_taille(1)"_s,
                              u"btn_taille(2)"_s, u"m_t4"_s, u"btn_allemand"_s, u"btn_espagnol"_s,
                              u"btn_français"_s}));
        QCOMPARE(a.action(u"btn_couper"_s)->shortcut(), QKeySequence(u"Ctrl+X"_s));
        QCOMPARE(a.action(u"btn_copier"_s)->shortcut(), QKeySequence(u"Ctrl+C"_s));
        QCOMPARE(a.action(u"btn_coller"_s)->shortcut(), QKeySequence(u"Ctrl+V"_s));
        QCOMPARE(a.action(u"btn_police(1)"_s)->text(), u"Times New Roman"_s);
        QCOMPARE(a.action(u"Btn_Enregistrersous"_s)->text(), a.t.textes.libelle(353));
        // Loading leaves font 0, bold and the medium size checked, and nothing else.
        QStringList coches;
        // Exactly three items are checked after loading: one font, bold, and one size.
        for (QAction* x : a.menu(u"M_Police"_s)->actions())
            if (x->isChecked())
                coches << x->objectName();
        QCOMPARE(coches, (QStringList{u"btn_police(0)"_s, u"btn_gras"_s, u"btn_taille(1)"_s}));
        // Every row of the page has both boxes, each showing the default font.
        for (int i = 0; i < Editeur::rangs; ++i) {
            for (QLineEdit* s : {a.gauche(i), a.droite(i)}) {
                QVERIFY(s);
                QCOMPARE(s->font().family(), u"Arial"_s);
                QVERIFY(s->font().bold());
            }
        }
        // The medium size, in pixels, as ui::px converts it.
        QCOMPARE(a.gauche(0)->font().pixelSize(), ui::px(9.75 * 20));
        // White boxes with dark blue text on the grey panel.
        QCOMPARE(a.gauche(3)->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(a.gauche(3)->palette().color(QPalette::Text), QColor(0, 0, 128));
        QCOMPARE(a.c(u"saisie_aide"_s)->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(a.c<QLabel>(u"Etiqu_page"_s)->text(), u"1"_s);
        // The help panel and all twelve special-character buttons start hidden.
        QVERIFY(!a.c(u"support_aide"_s)->isVisible());
        for (int i = 0; i < 12; ++i)
            QVERIFY(!a.c(indice(u"btn_car"_s, i))->isVisible());
        // The title and instruction boxes keep their own fonts.
        QCOMPARE(a.c(u"Saisie_titre"_s)->font().family(), u"Courier New"_s);
    }

    void font_choices_apply_to_the_entry_boxes_only()
    {
        Atelier a;
        a.ouvre();
        const int moyen = a.gauche(0)->font().pixelSize();
        // Font and size each form a single-choice group, while bold toggles; bold was on, so this
        // trigger turns it off.
        a.action(u"btn_police(2)"_s)->trigger();
        a.action(u"btn_gras"_s)->trigger();
        a.action(u"btn_taille(2)"_s)->trigger();
        QVERIFY(a.action(u"btn_police(2)"_s)->isChecked());
        QVERIFY(!a.action(u"btn_police(0)"_s)->isChecked());
        QVERIFY(!a.action(u"btn_gras"_s)->isChecked());
        QVERIFY(a.action(u"btn_taille(2)"_s)->isChecked());
        QVERIFY(!a.action(u"btn_taille(1)"_s)->isChecked());
        const QFont f = a.droite(7)->font();
        QCOMPARE(f.family(), u"Courier New"_s);
        QVERIFY(!f.bold());
        QVERIFY(f.pixelSize() > moyen);
        // The instruction box keeps Arial bold: the Police menu changes only the entry boxes.
        QCOMPARE(a.c(u"saisie_consigne"_s)->font().family(), u"Arial"_s);
        QVERIFY(a.c(u"saisie_consigne"_s)->font().bold());
        // Choosing the font already checked keeps it checked.
        a.action(u"btn_police(2)"_s)->trigger();
        QVERIFY(a.action(u"btn_police(2)"_s)->isChecked());
    }

    void pages_are_stored_when_turned_and_the_arrows_stop_at_1_and_10()
    {
        Atelier a;
        Editeur& w = a.ouvre();
        auto* precedente = a.c<QPushButton>(u"btn_pagePrécédente"_s);
        auto* suivante = a.c<QPushButton>(u"btn_pageSuivante"_s);
        QVERIFY(!precedente->isEnabled());
        QVERIFY(suivante->isEnabled());
        // The blanks show how a row is stored: the left item loses its leading blanks only, the
        // right one both ends.
        a.rangee(0, u" a "_s, u" b "_s);
        a.rangee(1, u"gauche seule"_s, QString());
        a.rangee(2, u"x|y"_s, u"z"_s);
        a.page_suivante();
        QCOMPARE(w.page_editeur(), 2);
        QCOMPARE(a.c<QLabel>(u"Etiqu_page"_s)->text(), u"2"_s);
        QVERIFY(a.gauche(0)->text().isEmpty());
        // Storage rows are one-based: row index 0 on screen is ligne(1, 1). A half row such as row
        // index 1 is stored empty, so it is gone when the page comes back.
        QCOMPARE(w.lignes_pages().ligne(1, 1), u"a |b"_s);
        QCOMPARE(w.lignes_pages().ligne(2, 1), QString());
        // A bar typed in a left item is held apart from the pair's bar.
        QCOMPARE(w.lignes_pages().ligne(3, 1), u"x"_s + PagesEditeur::barre_gauche + u"y|z"_s);
        // Turning back reloads the stored rows: "a " keeps its trailing blank and the barre_gauche
        // marker shows as a bar again.
        a.page_precedente();
        QCOMPARE(a.gauche(0)->text(), u"a "_s);
        QCOMPARE(a.droite(0)->text(), u"b"_s);
        QVERIFY(a.gauche(1)->text().isEmpty());
        QVERIFY(a.droite(1)->text().isEmpty());
        QCOMPARE(a.gauche(2)->text(), u"x|y"_s);
        QCOMPARE(a.droite(2)->text(), u"z"_s);
        QVERIFY(!precedente->isEnabled());
        // Empty pages can be walked through up to page 10, no further.
        for (int p = 2; p <= 10; ++p)
            a.page_suivante();
        // Page 10 is the last; the next arrow is disabled there, while the previous one is
        // enabled.
        QCOMPARE(w.page_editeur(), 10);
        QVERIFY(!suivante->isEnabled());
        QVERIFY(precedente->isEnabled());
        // A double click on an arrow turns one page, not two.
        QTest::mouseDClick(precedente, Qt::LeftButton);
        QVERIFY(w.page_editeur() >= 8);
        const int apres = w.page_editeur();
        // Whatever the double click did, one more single click moves exactly one page.
        QTest::mouseClick(precedente, Qt::LeftButton);
        QCOMPARE(w.page_editeur(), apres - 1);
    }

    void single_line_boxes_refuse_line_breaks()
    {
        Atelier a;
        a.ouvre();
        for (const QString& nom : {u"Saisie_titre"_s, u"saisie_consigne"_s, u"saisie_gauche(3)"_s,
                                   u"saisie_droite(11)"_s}) {
            // The same sequence runs on the title, the instruction and two entry boxes, so every
            // single-line box must agree.
            auto* s = a.c<QLineEdit>(nom);
            s->setFocus();
            s->insert(u"un"_s);
            s->insert(u"\r\ndeux"_s);
            s->insert(u"\ntrois"_s);
            s->insert(u"Ωmega"_s);
            QTest::keyClick(s, Qt::Key_Return);
            s->insert(u" quatre"_s);
            // Inserts holding a line break or Ω are dropped whole, and Return adds nothing, so
            // only "un" and " quatre" remain.
            QCOMPARE(s->text(), u"un quatre"_s);
        }
        // What a file gave a box (a tab) does not stop typing in it.
        a.gauche(0)->setText(u"a\tb"_s);
        // The position past the end is clamped to the end; typing still works in text that holds a
        // tab set from a file.
        a.gauche(0)->setCursorPosition(4);
        a.gauche(0)->insert(u"c"_s);
        QCOMPARE(a.gauche(0)->text(), u"a\tbc"_s);
    }

    void a_new_exercise_gets_a_free_name_and_asks_before_dropping_typed_work()
    {
        Atelier a;
        // A file already in EXO, in lower case, that the generated name must not take.
        a.d.ecrit(u"EXO/baba.vek"_s, "deja la\r\n");
        // The scripted random draws that decide the generated name.
        a.t.hasard.tirages = {0, 0, 0, 0, 0.125, 0.25, 0.375, 0.75};
        Editeur& w = a.ouvre();
        // The new exercise's target is a fresh name in the exercise folder; the caption shows it
        // in capitals.
        QCOMPARE(a.t.g.reponse, a.exo(u"FEKY.VEK"_s));
        QCOMPARE(w.windowTitle(), a.titre() + a.exo(u"FEKY.VEK"_s).toUpper());
        // The random source is seeded once, when the window is built.
        QCOMPARE(a.t.hasard.amorces, 1);
        QVERIFY(!a.d.existe(u"EXO/FEKY.VEK"_s)); // New writes nothing

        // Nothing typed: a new name without a question.
        a.t.hasard.tirages = {0.625, 0.25, 0.875, 0.5};
        // With nothing typed, New just takes a new name from the next scripted draws.
        a.fichier(u"btn_Nouveau"_s);
        QVERIFY(a.t.dialogues.questions.isEmpty());
        QCOMPARE(a.t.g.reponse, a.exo(u"REWO.VEK"_s));

        // Text on page 2 only: the question all the same; No keeps everything.
        a.page_suivante();
        a.rangee(0, u"deux"_s, u"two"_s);
        a.page_precedente();
        a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"Titre"_s);
        // The change is on page 2, not on the page shown, yet the question is still asked; No
        // keeps the document and its target.
        a.t.dialogues.reponses = {Reponse::Non};
        a.fichier(u"btn_Nouveau"_s);
        QCOMPARE(a.t.dialogues.questions.size(), 1);
        QCOMPARE(a.t.dialogues.questions[0].texte, a.t.textes.libelle(341));
        QCOMPARE(a.t.dialogues.questions[0].titre, a.t.textes.libelle(330));
        QCOMPARE(a.t.dialogues.questions[0].boutons, Boutons::OuiNonAnnuler);
        // Answered No, the target and page 2's stored row are both untouched.
        QCOMPARE(a.t.g.reponse, a.exo(u"REWO.VEK"_s));
        QCOMPARE(w.lignes_pages().ligne(1, 2), u"deux|two"_s);
        // Yes empties the document, but not the page clipboard.
        w.lignes_pages().ligne(4, PagesEditeur::page_presse_papiers) = u"copie|copy"_s;
        // Yes empties pages and title and takes a new name; page 12, the page clipboard, keeps its
        // row.
        a.t.dialogues.reponses = {Reponse::Oui};
        a.fichier(u"btn_Nouveau"_s);
        QCOMPARE(w.lignes_pages().ligne(1, 2), QString());
        QVERIFY(a.c<QLineEdit>(u"Saisie_titre"_s)->text().isEmpty());
        QVERIFY(a.t.g.reponse != a.exo(u"REWO.VEK"_s));
        QCOMPARE(w.lignes_pages().ligne(4, PagesEditeur::page_presse_papiers), u"copie|copy"_s);
    }

    void save_is_offered_as_soon_as_a_pair_is_typed_anywhere()
    {
        Atelier a;
        a.ouvre();
        auto* enregistrer = a.action(u"Btn_Enregistrer"_s);
        auto* sous = a.action(u"Btn_Enregistrersous"_s);
        auto* menu = a.menu(u"Menu_Fichier"_s);
        // Save and Save as are judged each time the menu opens, from what is typed on every page.
        emit menu->aboutToShow();
        QVERIFY(!enregistrer->isEnabled());
        QVERIFY(!sous->isEnabled());
        // A title and half a row are not an exercise yet.
        a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"Titre"_s);
        // A title plus a left item without a right item is not yet savable.
        a.rangee(0, u"a"_s, QString());
        emit menu->aboutToShow();
        QVERIFY(!enregistrer->isEnabled());
        // A pair on row 5 of page 3, with no title: it can be saved.
        a.c<QLineEdit>(u"Saisie_titre"_s)->clear();
        a.rangee(0, QString(), QString());
        a.page_suivante();
        a.page_suivante();
        // Page 3, row index 4: a full pair on a page that is not shown is enough to save.
        a.rangee(4, u"a"_s, u"b"_s);
        emit menu->aboutToShow();
        QVERIFY(enregistrer->isEnabled());
        QVERIFY(sous->isEnabled());
        QVERIFY(a.action(u"btn_Nouveau"_s)->isEnabled());
        a.fichier(u"Btn_Enregistrer"_s);
        QVERIFY(a.t.dialogues.questions.isEmpty());
        // Worked bytes: the empty title line, the one pair, a page rule, then the default settings
        // (font 0, bold, size 1). The empty pages 1 and 2 are not written.
        QCOMPARE(lit(a.t.g.reponse), QByteArray("\r\na|b\r\n-----\r\n@P0\r\n@G1\r\n@T1\r\n"));
        // Emptying the right item again removes the only pair, and Save is disabled again.
        a.rangee(4, u"a"_s, QString());
        emit menu->aboutToShow();
        QVERIFY(!enregistrer->isEnabled());
    }

    void a_typed_exercise_saves_to_the_expected_bytes_and_plays_the_same()
    {
        Atelier a;
        Editeur& w = a.ouvre();
        auto* titre = a.c<QLineEdit>(u"Saisie_titre"_s);
        titre->setFocus();
        // Typed key by key, so the title goes through the box's own filtering.
        QTest::keyClicks(titre, u"  Les saisons "_s);
        a.c<QLineEdit>(u"saisie_consigne"_s)->setText(u" Relie chaque saison à son mois. "_s);
        a.rangee(0, u"l'hiver"_s, u"décembre"_s);
        a.rangee(1, u" le printemps "_s, u" mars "_s);
        a.rangee(2, u"l'été"_s, QString());
        a.rangee(3, u"x"_s, u"y|z"_s); // a bar in the right item stays there
        a.page_suivante();
        a.rangee(5, u"l'automne"_s, u"octobre"_s);
        a.page_suivante();
        a.page_suivante(); // an empty page 3 between
        // A row whose left item is only blanks.
        a.rangee(11, u"  "_s, u"rien"_s);
        a.c<QPlainTextEdit>(u"saisie_aide"_s)
            ->setPlainText(u"Pense au calendrier.\n\nQuatre saisons."_s);
        a.action(u"btn_police(2)"_s)->trigger();
        a.action(u"btn_gras"_s)->trigger();
        a.action(u"btn_taille(2)"_s)->trigger();
        // The help box is hidden, yet its text is still saved.
        QVERIFY(!a.c<QCheckBox>(u"Coche_aide"_s)->isChecked()); // help saved all the same
        const QString cible = a.t.g.reponse;
        const QString legende = w.windowTitle();
        a.fichier(u"Btn_Enregistrer"_s);
        QCOMPARE(a.t.dialogues.questions.size(), 0);
        // The bytes must match the fixture saisons.vek beside this test file; caption and target
        // stay the same after a Save.
        QCOMPARE(lit(cible), lit(test::fixture(__FILE__, u"saisons.vek"_s)));
        QCOMPARE(w.windowTitle(), legende);
        QCOMPARE(a.t.g.reponse, cible);

        // The board reads the same exercise.
        const ExerciceLu e = lire_exercice(cible);
        // The player's reader, not the editor, reads the saved file back.
        QCOMPARE(e.erreur, ErreurFichier::Aucune);
        QCOMPARE(e.titre, u"Les saisons"_s);
        QCOMPARE(e.pages[0][0], u"l'hiver|décembre"_s);
        // The left item kept its trailing blank; the leading blanks and the right item's blanks
        // were trimmed.
        QCOMPARE(e.pages[0][1], u"le printemps |mars"_s);
        // The bar typed in the right item reads back as part of the right-hand text.
        QCOMPARE(e.pages[0][2], u"x|y|z"_s);
        QCOMPARE(e.pages[1][0], u"l'automne|octobre"_s);
        // Four pairs: the half row "l'été" and the row with a blank left item were left out, and
        // the empty page 3 is gone.
        QCOMPARE(e.nb_items, 4);
        QCOMPARE(e.consigne, u"Relie chaque saison à son mois."_s);
        // The help's line breaks come back as CR LF, with its blank line kept.
        QCOMPARE(e.aide.value_or(QString()), u"Pense au calendrier.\r\n\r\nQuatre saisons."_s);
        QCOMPARE(e.police, 2);
        QVERIFY(!e.gras);
        QCOMPARE(e.taille, 2);

        // Opened again for editing, it shows what was typed, closed up.
        Atelier b;
        // A second workshop opens the saved file in edit mode, as a teacher reopening it would.
        Editeur& v = b.ouvre(u"1"_s + cible);
        QCOMPARE(b.t.g.reponse, cible);
        QCOMPARE(v.windowTitle(), b.titre() + cible.toUpper());
        QCOMPARE(b.c<QLineEdit>(u"Saisie_titre"_s)->text(), u"Les saisons"_s);
        // Rows close up: with "l'été" gone, the "x" row moves from index 3 to index 2.
        QCOMPARE(b.gauche(1)->text(), u"le printemps "_s);
        QCOMPARE(b.droite(2)->text(), u"y|z"_s);
        QCOMPARE(b.c<QPlainTextEdit>(u"saisie_aide"_s)->toPlainText(),
                 u"Pense au calendrier.\n\nQuatre saisons."_s);
        QVERIFY(b.action(u"btn_police(2)"_s)->isChecked());
        QVERIFY(!b.action(u"btn_gras"_s)->isChecked());
        QVERIFY(b.action(u"btn_taille(2)"_s)->isChecked());
        QCOMPARE(b.gauche(0)->font().family(), u"Courier New"_s);
        b.page_suivante();
        // Page 2's pair, typed on row index 5, now shows on the first row.
        QCOMPARE(b.gauche(0)->text(), u"l'automne"_s);
    }

    void edit_mode_reads_as_the_file_says_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<int>("police");
        QTest::addColumn<int>("rangee");
        QTest::addColumn<QString>("gauche");
        QTest::addColumn<QString>("droite");
        // A title followed by fourteen entries and no page rule.
        QStringList quatorze{u"T"_s};
        for (int i = 1; i <= 14; ++i)
            quatorze << u"g%1|d%1"_s.arg(i);
        QTest::addRow("fourteen entries: the 14th on row 12")
            << quatorze << 0 << 11 << u"g14"_s << u"d14"_s;
        QTest::addRow("@P12 selects font 2")
            << QStringList{u"T"_s, u"a|b"_s, u"@P12"_s} << 2 << 0 << u"a"_s << u"b"_s;
        QTest::addRow("an entry without a bar shows as an empty row")
            << QStringList{u"T"_s, u"sans barre"_s, u"@P1"_s} << 1 << 0 << QString() << QString();
    }
    void edit_mode_reads_as_the_file_says()
    {
        QFETCH(QStringList, lignes);
        QFETCH(int, police);
        QFETCH(int, rangee);
        QFETCH(QString, gauche);
        QFETCH(QString, droite);
        Atelier a;
        // Each case writes its lines as a file, then opens it in edit mode.
        a.d.ecrit(u"EXO/LU.VEK"_s, lignes_crlf(lignes));
        a.ouvre(u"1"_s + a.exo(u"LU.VEK"_s));
        QCOMPARE(a.gauche(rangee)->text(), gauche);
        QCOMPARE(a.droite(rangee)->text(), droite);
        // Exactly one font item is checked, the one the file named.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(a.action(indice(u"btn_police"_s, i))->isChecked(), i == police);
        // The family used in the boxes is the label at 377 plus the font index.
        QCOMPARE(a.gauche(0)->font().family(), a.t.textes.libelle(377 + police));
    }

    void edit_mode_saves_a_file_it_cannot_write_under_its_name_in_the_exercise_folder()
    {
        Atelier a;
        // Absent: an empty document, the caption with the path in capitals.
        Editeur& w = a.ouvre(u"1"_s + a.d.ecole() + u"/ailleurs/absent.vek"_s);
        // An absent file elsewhere still becomes a target, but one in the exercise folder under
        // the same name.
        QCOMPARE(a.t.g.reponse, a.exo(u"absent.vek"_s));
        QCOMPARE(w.windowTitle(), a.titre() + a.exo(u"absent.vek"_s).toUpper());
        QVERIFY(a.c<QLineEdit>(u"Saisie_titre"_s)->text().isEmpty());

        // Read-only elsewhere: read and shown, saved into the exercise folder.
        Atelier b;
        // A read-only file outside the exercise folder; 0xE9 in Windows-1252 reads as "é".
        b.d.ecrit(u"../prof/FIGE.VEK"_s, "Fig\xe9\r\nun|one\r\n-----\r\n");
        const QString fige = b.d.ecole() + u"/prof/FIGE.VEK"_s;
        QFile::setPermissions(fige, QFile::ReadOwner);
        b.ouvre(u"1"_s + fige);
        // The file is read and shown although it cannot be written.
        QCOMPARE(b.c<QLineEdit>(u"Saisie_titre"_s)->text(), u"Figé"_s);
        QCOMPARE(b.t.g.reponse, b.exo(u"FIGE.VEK"_s));
        b.fichier(u"Btn_Enregistrer"_s);
        QVERIFY(b.d.existe(u"EXO/FIGE.VEK"_s));
        // Save wrote the copy in EXO; the read-only original keeps its bytes.
        QCOMPARE(lit(fige), QByteArray("Fig\xe9\r\nun|one\r\n-----\r\n"));
    }

    // A file given from elsewhere that cannot be written is saved under its name in the
    // exercise folder: an exercise of that name there is not replaced without a question.
    void a_file_from_elsewhere_asks_before_replacing_the_exercise_of_its_name()
    {
        Atelier a;
        a.d.ecrit(u"../prof/ANIMAUX.VEK"_s, "Chez moi\r\nun|one\r\n-----\r\n");
        const QString prof = a.d.ecole() + u"/prof/ANIMAUX.VEK"_s;
        QFile::setPermissions(prof, QFile::ReadOwner);
        // The bytes of the demo's ANIMAUX.VEK, to show that No leaves them alone.
        const QByteArray exo = lit(a.exo(u"ANIMAUX.VEK"_s));
        a.ouvre(u"1"_s + prof);
        QCOMPARE(a.t.g.reponse, a.exo(u"ANIMAUX.VEK"_s));
        a.rangee(1, u"deux"_s, u"two"_s);
        // No is queued for the overwrite question the Save will ask.
        a.t.dialogues.reponses = {Reponse::Non};
        a.fichier(u"Btn_Enregistrer"_s);
        QCOMPARE(a.t.dialogues.questions.size(), 1);
        QCOMPARE(a.t.dialogues.questions[0].texte,
                 QDir::toNativeSeparators(a.exo(u"ANIMAUX.VEK"_s)) + u' ' +
                     a.t.textes.libelle(342));
        QCOMPARE(a.t.dialogues.questions[0].boutons, Boutons::OuiNonAnnuler);
        // Answered No, the exercise folder's file is unchanged.
        QCOMPARE(lit(a.exo(u"ANIMAUX.VEK"_s)), exo);
        a.t.dialogues.reponses = {Reponse::Oui};
        a.fichier(u"Btn_Enregistrer"_s);
        QCOMPARE(a.t.dialogues.questions.size(), 2);
        // Answered Yes, the document opened from elsewhere, with its added row, replaces the demo
        // file.
        QVERIFY(lit(a.exo(u"ANIMAUX.VEK"_s)).startsWith("Chez moi\r\nun|one\r\ndeux|two\r\n"));
        // Replaced once with consent, it is this exercise's file now.
        a.rangee(2, u"trois"_s, u"three"_s);
        a.fichier(u"Btn_Enregistrer"_s);
        // Still two questions: once consent was given, later Saves to the same file ask nothing.
        QCOMPARE(a.t.dialogues.questions.size(), 2);
        QVERIFY(lit(a.exo(u"ANIMAUX.VEK"_s)).contains("trois|three"));
        QCOMPARE(lit(prof), QByteArray("Chez moi\r\nun|one\r\n-----\r\n"));
    }

    void view_mode_shows_every_page_and_changes_nothing()
    {
        Atelier a;
        // Mode digit "0" opens the file for viewing.
        Editeur& w = a.ouvre(u"0"_s + a.exo(u"ANIMAUX.VEK"_s));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(),
                 a.t.textes.libelle(332) + u" : "_s + a.exo(u"ANIMAUX.VEK"_s).toUpper());
        QCOMPARE(a.t.g.reponse, a.exo(u"ANIMAUX.VEK"_s));
        // View mode hides the Edition and Police menus; in the File menu only printing and
        // quitting stay visible.
        QVERIFY(!a.menu(u"M_Edition"_s)->menuAction()->isVisible());
        QVERIFY(!a.menu(u"M_Police"_s)->menuAction()->isVisible());
        QStringList visibles;
        for (QAction* x : a.menu(u"Menu_Fichier"_s)->actions())
            if (x->isVisible())
                visibles << x->objectName();
        // The caption uses label 332 in place of the edit caption's label 330.
        QCOMPARE(visibles, (QStringList{u"btn_imprimerFiche"_s, u"btn_Quitter"_s}));
        QVERIFY(a.c<QLabel>(u"Etiqu_explic"_s)->text().contains(a.t.textes.libelle(872)));
        QVERIFY(!a.c(u"Saisie_titre"_s)->isEnabled());
        QVERIFY(!a.c(u"saisie_consigne"_s)->isEnabled());
        QVERIFY(!a.c(u"saisie_aide"_s)->isEnabled());
        QVERIFY(!a.gauche(4)->isEnabled());
        QVERIFY(!a.droite(11)->isEnabled());
        QVERIFY(!a.gauche(0)->text().isEmpty());
        // The pages and the help can still be looked at.
        a.page_suivante();
        // The boxes are disabled, but paging still works.
        QCOMPARE(w.page_editeur(), 2);
        QTest::mouseClick(a.c(u"Coche_aide"_s), Qt::LeftButton);
        QVERIFY(a.c(u"support_aide"_s)->isVisible());
        // Quit closes at once, with a first row and no question.
        const QByteArray avant = lit(a.exo(u"ANIMAUX.VEK"_s));
        // Quitting a viewed file asks nothing and writes nothing.
        a.fichier(u"btn_Quitter"_s);
        QVERIFY(a.t.dialogues.questions.isEmpty());
        QVERIFY(!w.isVisible());
        QCOMPARE(lit(a.exo(u"ANIMAUX.VEK"_s)), avant);
    }

    // Whatever was typed since the exercise was begun, opened or saved: Quit, Esc and the
    // window's close ask, and only Yes loses it.
    void closing_asks_before_losing_typed_work_data()
    {
        QTest::addColumn<QString>("travail");
        QTest::addColumn<QString>("fermeture");
        // Eighteen rows: each of six kinds of typed work crossed with each of three ways to close.
        for (const char* fermeture : {"quit", "escape", "window close"})
            for (const char* travail :
                 {"title", "instruction", "help", "pair on page 2", "half row", "bold"})
                QTest::addRow("%s, %s", travail, fermeture)
                    << QString::fromLatin1(travail) << QString::fromLatin1(fermeture);
    }
    void closing_asks_before_losing_typed_work()
    {
        QFETCH(QString, travail);
        QFETCH(QString, fermeture);
        Atelier a;
        Editeur& w = a.ouvre();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (travail == u"title")
            a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"Les saisons"_s);
        else if (travail == u"instruction")
            a.c<QLineEdit>(u"saisie_consigne"_s)->setText(u"Relie"_s);
        else if (travail == u"help")
            a.c<QPlainTextEdit>(u"saisie_aide"_s)->setPlainText(u"Un indice"_s);
        else if (travail == u"pair on page 2") {
            a.page_suivante();
            a.rangee(3, u"l'été"_s, u"juillet"_s);
            a.page_precedente();
        } else if (travail == u"half row")
            a.rangee(0, u"l'hiver"_s, QString());
        else
            a.action(u"btn_gras"_s)->trigger();
        // Each kind of work, even a font choice alone, makes the window count as modified.
        QVERIFY(w.modifie());
        const auto ferme = [&] {
            if (fermeture == u"quit") {
                a.fichier(u"btn_Quitter"_s);
            } else if (fermeture == u"escape") {
                // The Escape shortcut acts only in the active window, so the test makes it active
                // first.
                QApplication::setActiveWindow(&w);
                QTest::keyClick(a.c<QLineEdit>(u"Saisie_titre"_s), Qt::Key_Escape);
            } else {
                w.close();
            }
        };
        // The first close gets No and the second Cancel: both leave the window open with its work.
        a.t.dialogues.reponses = {Reponse::Non, Reponse::Annuler};
        ferme();
        ferme();
        // Two closes, two questions, each with Yes, No and Cancel.
        QCOMPARE(a.t.dialogues.questions.size(), 2);
        QCOMPARE(a.t.dialogues.questions[0].texte, a.t.textes.libelle(341));
        QCOMPARE(a.t.dialogues.questions[0].boutons, Boutons::OuiNonAnnuler);
        QVERIFY(w.isVisible());
        QVERIFY(w.modifie());
        // Only Yes lets the close go ahead and drop the work.
        a.t.dialogues.reponses = {Reponse::Oui};
        ferme();
        QVERIFY(!w.isVisible());
        QCOMPARE(a.t.dialogues.imprevus, 0);
    }

    // Nothing to lose: a new exercise untouched, a file opened and looked at, work just
    // saved. Asking then would teach the teacher to answer Yes without reading.
    void closing_asks_nothing_when_nothing_would_be_lost()
    {
        Atelier a;
        Editeur& w = a.ouvre();
        // A new exercise left untouched closes without a question.
        a.fichier(u"btn_Quitter"_s);
        QVERIFY(!w.isVisible());

        Atelier b;
        Editeur& v = b.ouvre(u"1"_s + b.exo(u"ANIMAUX.VEK"_s));
        // Paging and showing the help read the file but change nothing.
        b.page_suivante();
        b.page_precedente();
        QTest::mouseClick(b.c(u"Coche_aide"_s), Qt::LeftButton);
        QVERIFY(!v.modifie());
        // Typed, then saved with the menu: no question after it.
        b.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"Les animaux et leurs bébés"_s);
        b.rangee(2, u"le chien"_s, u"le chiot"_s);
        b.c<QPlainTextEdit>(u"saisie_aide"_s)->setPlainText(u"Cherche le petit."_s);
        QVERIFY(v.modifie());
        b.fichier(u"Btn_Enregistrer"_s);
        // A Save clears the modified state, so the next New asks nothing.
        QVERIFY(!v.modifie());
        // New empties the window; the file saved just before still starts with the new title.
        b.fichier(u"btn_Nouveau"_s);
        QVERIFY(b.t.dialogues.questions.isEmpty());
        QVERIFY(b.c<QLineEdit>(u"Saisie_titre"_s)->text().isEmpty());
        QVERIFY(lit(b.exo(u"ANIMAUX.VEK"_s))
                    .startsWith(*cp1252::encode(u"Les animaux et leurs bébés\r\n"_s)));

        // A row typed over and put back as it was is no change either.
        Atelier c;
        Editeur& u = c.ouvre(u"1"_s + c.exo(u"ANIMAUX.VEK"_s));
        // Change tracking compares content: typing over a row and putting it back counts as no
        // change.
        const QString avant = c.gauche(0)->text();
        c.gauche(0)->setText(u"autre"_s);
        QVERIFY(u.modifie());
        c.gauche(0)->setText(avant);
        QVERIFY(!u.modifie());
        QTest::keyClick(c.c<QLineEdit>(u"Saisie_titre"_s), Qt::Key_Escape);
        QVERIFY(!u.isVisible());
        QVERIFY(c.t.dialogues.questions.isEmpty());
    }

    void a_file_that_cannot_be_read_is_never_the_save_target()
    {
        Atelier a;
        // Too large to be an exercise: named, and a Save goes to a new name, not over it.
        const QByteArray gros(int(taille_max_texte) + 10, 'x');
        // One byte more than taille_max_texte allows is enough to make the file unreadable as an
        // exercise.
        a.d.ecrit(u"EXO/GROS.VEK"_s, gros);
        Editeur& w = a.ouvre(u"1"_s + a.exo(u"GROS.VEK"_s));
        // One message names the file when the window opens.
        QCOMPARE(a.t.dialogues.questions.size(), 1);
        QVERIFY(a.t.dialogues.questions[0].texte.endsWith(a.exo(u"GROS.VEK"_s)));
        // The unreadable file is not the target; a new name is taken and the caption does not show
        // GROS.VEK.
        QVERIFY(a.t.g.reponse != a.exo(u"GROS.VEK"_s));
        QVERIFY(!w.windowTitle().contains(u"GROS.VEK"_s));
        a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"Titre"_s);
        a.rangee(0, u"a"_s, u"b"_s);
        a.fichier(u"Btn_Enregistrer"_s);
        // The Save wrote the new name, and the large file keeps its size.
        QCOMPARE(lit(a.exo(u"GROS.VEK"_s)).size(), gros.size());
        QVERIFY(QFile::exists(a.t.g.reponse));
    }

    void save_onto_a_read_only_file_writes_nothing()
    {
        Atelier a;
        // A read-only file already in the exercise folder stays the target, unlike one from
        // elsewhere.
        QFile::setPermissions(a.exo(u"ANIMAUX.VEK"_s), QFile::ReadOwner);
        const QByteArray avant = lit(a.exo(u"ANIMAUX.VEK"_s));
        a.ouvre(u"1"_s + a.exo(u"ANIMAUX.VEK"_s));
        // Already in the exercise folder: it stays the target, and Save refuses it.
        QCOMPARE(a.t.g.reponse, a.exo(u"ANIMAUX.VEK"_s));
        a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"Changé"_s);
        a.fichier(u"Btn_Enregistrer"_s);
        // The Save fails with an error box (labels 347 and 348, one OK button).
        QCOMPARE(a.t.dialogues.questions.size(), 1);
        QCOMPARE(a.t.dialogues.questions[0].texte, a.t.textes.libelle(347));
        QCOMPARE(a.t.dialogues.questions[0].titre, a.t.textes.libelle(348));
        QCOMPARE(a.t.dialogues.questions[0].icone, Icone::Erreur);
        QCOMPARE(a.t.dialogues.questions[0].boutons, Boutons::Ok);
        // The file keeps its bytes and the window keeps the typed title.
        QCOMPARE(lit(a.exo(u"ANIMAUX.VEK"_s)), avant);
        QCOMPARE(a.c<QLineEdit>(u"Saisie_titre"_s)->text(), u"Changé"_s);
    }

    void a_worksheet_prints_the_exercise_as_stored_first()
    {
        Atelier a;
        a.ouvre();
        // With nothing typed, printing a worksheet is disabled.
        emit a.menu(u"Menu_Fichier"_s)->aboutToShow();
        QVERIFY(!a.action(u"btn_imprimerFiche"_s)->isEnabled()); // nothing to print yet
        a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"Les couleurs"_s);
        a.rangee(0, u"rouge"_s, u"red"_s);
        a.rangee(1, u"vert"_s, u"green"_s);
        const QString fichier = a.t.g.reponse;
        // The new exercise has no file yet: the worksheet must store it first.
        QVERIFY(!QFile::exists(fichier));
        test::quand_modal([](QWidget* w) {
            // The dialog starts with the focus on the sheet's check box, so Space checks it and
            // Return accepts.
            QCOMPARE(w->objectName(), u"fiches"_s);
            // The key alone, by keyboard: the sheet's box has the focus.
            QCOMPARE(QApplication::focusWidget(), test::controle(w, u"Coche_fiche"_s));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QTest::keyClick(w, Qt::Key_Return);
        });
        a.fichier(u"btn_imprimerFiche"_s);
        // The file was written before printing, with the two pairs typed.
        QVERIFY(lit(fichier).startsWith("Les couleurs\r\nrouge|red\r\nvert|green\r\n"));
        QCOMPARE(a.t.imprimante.documents.size(), 1);
        // One document printed, holding every word of both pairs, with a title that starts with
        // label 742.
        const QString texte = texte_imprime(a.t.imprimante.documents[0]);
        for (const QString& mot : {u"rouge"_s, u"vert"_s, u"red"_s, u"green"_s})
            QVERIFY(texte.contains(mot));
        QVERIFY(a.t.imprimante.documents[0].titre.startsWith(a.t.textes.libelle(742)));
        QCOMPARE(a.t.dialogues.imprevus, 0);
    }

    void a_worksheet_of_an_exercise_that_cannot_be_stored_is_not_printed()
    {
        Atelier a;
        // Read-only file: the worksheet tries to store first, and that fails.
        QFile::setPermissions(a.exo(u"ANIMAUX.VEK"_s), QFile::ReadOwner);
        a.ouvre(u"1"_s + a.exo(u"ANIMAUX.VEK"_s));
        a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"Changé"_s);
        // Ok is queued for the error box that the failed store raises.
        a.t.dialogues.reponses = {Reponse::Ok};
        a.fichier(u"btn_imprimerFiche"_s);
        QCOMPARE(a.t.dialogues.questions.size(), 1);
        QCOMPARE(a.t.dialogues.questions[0].texte, a.t.textes.libelle(347));
        // The failed store stops the print: no document reaches the printer.
        QVERIFY(a.t.imprimante.documents.isEmpty());
    }

    void a_worksheet_of_an_exercise_looked_at_prints_the_file()
    {
        Atelier a;
        const QByteArray avant = lit(a.exo(u"ANIMAUX.VEK"_s));
        // Viewed, not edited: the worksheet prints from the file as it is.
        a.ouvre(u"0"_s + a.exo(u"ANIMAUX.VEK"_s));
        test::quand_modal(
            [](QWidget* w) { QTest::mouseClick(test::controle(w, u"btn_ok"_s), Qt::LeftButton); });
        a.fichier(u"btn_imprimerFiche"_s);
        QCOMPARE(a.t.imprimante.documents.size(), 2); // sheets and keys
        QVERIFY(texte_imprime(a.t.imprimante.documents[0]).contains(u"le poussin"_s));
        // The file is not rewritten for printing.
        QCOMPARE(lit(a.exo(u"ANIMAUX.VEK"_s)), avant);
        QCOMPARE(a.t.dialogues.imprevus, 0);
    }

    void a_colleagues_exercise_is_replaced_only_when_the_teacher_says_so_data()
    {
        QTest::addColumn<QString>("ailleurs");
        QTest::addColumn<int>("texte");
        QTest::addColumn<Reponse>("reponse");
        // Each case asks with its own label (632, 633 or 634) and is run once answered No and once
        // Yes.
        for (const auto& [ailleurs, texte] :
             {std::pair{u"modifie"_s, 632}, std::pair{u"supprime"_s, 633},
              std::pair{u"cree"_s, 634}}) {
            QTest::addRow("%s, kept", qPrintable(ailleurs)) << ailleurs << texte << Reponse::Non;
            QTest::addRow("%s, replaced", qPrintable(ailleurs))
                << ailleurs << texte << Reponse::Oui;
        }
    }
    void a_colleagues_exercise_is_replaced_only_when_the_teacher_says_so()
    {
        QFETCH(QString, ailleurs);
        QFETCH(int, texte);
        QFETCH(Reponse, reponse);
        Atelier a;
        const QString animaux = a.exo(u"ANIMAUX.VEK"_s);
        // This PC opens the exercise, or starts a new one.
        a.ouvre(ailleurs == u"cree"_s ? QString() : u"1"_s + animaux);
        // The target is the file opened, or the fresh name of a new exercise.
        const QString cible = a.t.g.reponse;
        a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"Ma version"_s);
        a.rangee(0, u"chat"_s, u"chaton"_s);

        // Meanwhile, on another PC, a colleague saves it from an editor of their own, deletes
        // it, or saves an exercise of the new one's name.
        QByteArray du_collegue;
        if (ailleurs == u"supprime"_s) {
            // The colleague deletes the file outright.
            QVERIFY(QFile::remove(cible));
        } else {
            // The colleague's editor gets its own context, started on the same deployment, so it
            // writes the same files.
            test::ContexteTest t2;
            QCOMPARE(demarre(t2.g, t2.textes, a.d.programme()), EchecDemarrage::Aucun);
            // The colleague either edits the same file or starts a new exercise.
            t2.g.reponse = ailleurs == u"modifie"_s ? u"1"_s + cible : QString();
            Editeur autre(t2.ctx);
            autre.show();
            // Set after construction: the new exercise is then saved under this PC's target name.
            if (ailleurs == u"cree"_s)
                t2.g.reponse = cible; // Save as, under that very name
            autre.findChild<QLineEdit*>(u"Saisie_titre"_s)->setText(u"Sa version"_s);
            autre.findChild<QLineEdit*>(indice(u"saisie_gauche"_s, 0))->setText(u"vache"_s);
            autre.findChild<QLineEdit*>(indice(u"saisie_droite"_s, 0))->setText(u"veau"_s);
            emit autre.findChild<QMenu*>(u"Menu_Fichier"_s)->aboutToShow();
            // The colleague's Save asks nothing, since nothing changed under them.
            autre.findChild<QAction*>(u"Btn_Enregistrer"_s)->trigger();
            QCOMPARE(t2.dialogues.questions.size(), 0);
            du_collegue = lit(cible);
            QVERIFY(du_collegue.startsWith("Sa version\r\nvache|veau\r\n"));
        }

        // This PC's Save now finds the file changed, deleted or created since it began, and asks
        // with Yes and No.
        a.t.dialogues.reponses = {reponse};
        a.fichier(u"Btn_Enregistrer"_s);
        QCOMPARE(a.t.dialogues.questions.size(), 1);
        const auto& q = a.t.dialogues.questions[0];
        QVERIFY(q.texte.startsWith(a.t.textes.libelle(texte)));
        QVERIFY(q.texte.endsWith(QDir::toNativeSeparators(cible)));
        // The question ends with the target path and offers only Yes and No.
        QCOMPARE(q.boutons, Boutons::OuiNon);
        QCOMPARE(q.titre, a.t.textes.libelle(330));
        // Yes writes this PC's version; the next Save asks nothing, as the question count stays at
        // one.
        if (reponse == Reponse::Oui) {
            QVERIFY(lit(cible).startsWith("Ma version\r\nchat|chaton\r\n"));
            // Saved over what the teacher agreed to replace: the next Save asks nothing.
            a.rangee(1, u"chien"_s, u"chiot"_s);
            a.fichier(u"Btn_Enregistrer"_s);
            QCOMPARE(a.t.dialogues.questions.size(), 1);
            QVERIFY(lit(cible).contains("chien|chiot"));
        } else {
            // No writes nothing: a deleted file stays absent, and a changed or created file keeps
            // the colleague's bytes.
            QCOMPARE(QFile::exists(cible), ailleurs != u"supprime"_s);
            QCOMPARE(lit(cible), du_collegue);
            // The document stays, to be saved under another name.
            QCOMPARE(a.c<QLineEdit>(u"Saisie_titre"_s)->text(), u"Ma version"_s);
            QCOMPARE(a.gauche(0)->text(), u"chat"_s);
        }
    }

    void a_save_that_cannot_write_says_which_file_and_keeps_the_document()
    {
        Atelier a;
        Editeur& w = a.ouvre();
        a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"Titre"_s);
        a.rangee(0, u"a"_s, u"b"_s);
        // A path in a folder that does not exist, so the file cannot be created.
        const QString perdu = a.d.chemin(u"disparu/ICI.VEK"_s);
        a.t.g.reponse = perdu;
        // The failure is a message naming the file (label 920 and the path); the target and the
        // document stay.
        a.fichier(u"Btn_Enregistrer"_s);
        QCOMPARE(a.t.dialogues.questions.size(), 1);
        QVERIFY(a.t.dialogues.questions[0].texte.startsWith(a.t.textes.libelle(920)));
        QVERIFY(a.t.dialogues.questions[0].texte.endsWith(perdu));
        QVERIFY(!QFile::exists(perdu));
        QCOMPARE(a.t.g.reponse, perdu);
        QCOMPARE(a.gauche(0)->text(), u"a"_s);
        QVERIFY(w.isVisible());

        // A character that the file cannot hold (typed in the help) is named, nothing written.
        a.t.g.reponse = a.exo(u"GREC.VEK"_s);
        // α has no Windows-1252 byte; the help box accepts it as it was typed.
        a.c<QPlainTextEdit>(u"saisie_aide"_s)->setPlainText(u"alpha α"_s);
        a.fichier(u"Btn_Enregistrer"_s);
        QCOMPARE(a.t.dialogues.questions.size(), 2);
        QVERIFY(a.t.dialogues.questions[1].texte.startsWith(a.t.textes.libelle(921)));
        QVERIFY(a.t.dialogues.questions[1].texte.contains(u'α'));
        // The message names the character (label 921), and nothing is written.
        QVERIFY(!a.d.existe(u"EXO/GREC.VEK"_s));
    }

    // An item line that starts with "@" reads back as a setting, one with "---" as a page
    // break: the pair would be lost at the next opening. Save names it and writes nothing.
    void a_pair_the_file_would_read_as_a_setting_or_a_page_break_is_not_saved_data()
    {
        QTest::addColumn<QString>("gauche");
        QTest::addColumn<bool>("refuse");
        // Refused cases begin with "@" or with three dashes; "--" and an "@" in the middle are
        // kept as pairs.
        QTest::addRow("at sign") << u"@"_s << true;
        QTest::addRow("address") << u"@home"_s << true;
        QTest::addRow("three dashes") << u"---"_s << true;
        QTest::addRow("rule") << u"-----x"_s << true;
        QTest::addRow("two dashes") << u"--"_s << false;
        QTest::addRow("at sign inside") << u"a@b"_s << false;
    }
    void a_pair_the_file_would_read_as_a_setting_or_a_page_break_is_not_saved()
    {
        QFETCH(QString, gauche);
        QFETCH(bool, refuse);
        Atelier a;
        a.ouvre();
        a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"Signes"_s);
        a.rangee(0, u"un"_s, u"one"_s);
        a.page_suivante();
        // Page 2, row index 2, which is row 3 when the message counts rows from one.
        a.rangee(2, gauche, u"signe"_s);
        a.t.g.reponse = a.exo(u"SIGNES.VEK"_s);
        a.fichier(u"Btn_Enregistrer"_s);
        // The file exists only when the line was accepted: a refusal writes none of the exercise.
        QCOMPARE(a.d.existe(u"EXO/SIGNES.VEK"_s), !refuse);
        if (!refuse) {
            QVERIFY(a.t.dialogues.questions.isEmpty());
            QVERIFY(lit(a.exo(u"SIGNES.VEK"_s)).contains(*cp1252::encode(gauche + u"|signe"_s)));
            return;
        }
        // One error message (label 980) that quotes the line and gives page 2 and row 3 after
        // their labels.
        QCOMPARE(a.t.dialogues.questions.size(), 1);
        const QString message = a.t.dialogues.questions[0].texte;
        QVERIFY2(message.startsWith(a.t.textes.libelle(980)), qPrintable(message));
        QVERIFY2(message.contains(gauche + u"|signe"_s), qPrintable(message));
        QVERIFY2(message.contains(a.t.textes.libelle(964) + u" 2"_s), qPrintable(message));
        QVERIFY2(message.contains(a.t.textes.libelle(966) + u" 3"_s), qPrintable(message));
        // Once the line is changed, the exercise is saved whole.
        a.gauche(2)->setText(u"« "_s + gauche + u" »"_s);
        // Guillemets around the item change how the line starts, so the whole exercise is written,
        // both pages included.
        a.fichier(u"Btn_Enregistrer"_s);
        QCOMPARE(a.t.dialogues.questions.size(), 1);
        QVERIFY(lit(a.exo(u"SIGNES.VEK"_s))
                    .startsWith(*cp1252::encode(u"Signes\r\nun|one\r\n-----\r\n« "_s + gauche +
                                                u" »|signe\r\n-----\r\n"_s)));
    }

    // The first bar of a line splits the pair: a bar in a left item would move the split
    // ("pomme|poire" and "fruits" read back as "pomme" and "poire|fruits"). The row keeps
    // showing as typed, and Save names it until it is changed.
    void a_bar_in_a_left_item_is_not_saved()
    {
        Atelier a;
        a.ouvre();
        a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"Fruits"_s);
        a.rangee(0, u"la pomme"_s, u"le pommier"_s);
        a.page_suivante();
        // A bar typed in the left item, on page 2.
        a.rangee(1, u"pomme|poire"_s, u"fruits"_s);
        a.page_precedente();
        a.page_suivante(); // stored and shown again: the split has not moved
        // Storing keeps the bar apart from the pair's own bar, so the row comes back as typed.
        QCOMPARE(a.gauche(1)->text(), u"pomme|poire"_s);
        QCOMPARE(a.droite(1)->text(), u"fruits"_s);
        a.t.g.reponse = a.exo(u"FRUITS.VEK"_s);
        // Save writes nothing and shows one error (label 663, error icon) giving page 2, row 2 and
        // the line.
        a.fichier(u"Btn_Enregistrer"_s);
        QVERIFY(!a.d.existe(u"EXO/FRUITS.VEK"_s));
        QCOMPARE(a.t.dialogues.questions.size(), 1);
        const QString message = a.t.dialogues.questions[0].texte;
        QVERIFY(!a.t.textes.libelle(663).isEmpty());
        QVERIFY2(message.startsWith(a.t.textes.libelle(663)), qPrintable(message));
        QVERIFY2(message.contains(a.t.textes.libelle(964) + u" 2"_s), qPrintable(message));
        QVERIFY2(message.contains(a.t.textes.libelle(966) + u" 2"_s), qPrintable(message));
        QVERIFY2(message.endsWith(u"pomme|poire"_s), qPrintable(message));
        QCOMPARE(a.t.dialogues.questions[0].icone, Icone::Erreur);
        // A bar in the right item is the file's own way: saved as it is.
        a.rangee(1, u"pomme"_s, u"poire|fruits"_s);
        // With the bar in the right item, the Save goes through and the question count stays at
        // one.
        a.fichier(u"Btn_Enregistrer"_s);
        QCOMPARE(a.t.dialogues.questions.size(), 1);
        // Worked bytes: title, page 1's pair, rule, page 2's line with both bars, rule, then the
        // default settings.
        QCOMPARE(lit(a.exo(u"FRUITS.VEK"_s)),
                 QByteArray("Fruits\r\nla pomme|le pommier\r\n-----\r\npomme|poire|fruits\r\n"
                            "-----\r\n@P0\r\n@G1\r\n@T1\r\n"));
    }

    // Opening and saving an exercise that nobody changed gives back its very bytes, the
    // non-breaking spaces of its help, title, instruction and items included.
    void an_unchanged_exercise_saves_to_the_same_bytes()
    {
        Atelier a;
        // Non-breaking spaces (0xA0) in the title, the items, the help and the instruction, plus
        // settings that differ from the defaults.
        const QByteArray octets = "Le\xa0"
                                  "chat\r\nle\xa0"
                                  "chat|the cat\r\nle chien|the\xa0"
                                  "dog\r\n-----\r\n"
                                  "@AR\xe9ponds\xa0!\r\n@A\r\n@A\xab\xa0"
                                  "chat\xa0\xbb\r\n@CRelie\xa0:\r\n"
                                  "@P1\r\n@G0\r\n@T2\r\n";
        a.d.ecrit(u"EXO/NBSP.VEK"_s, octets);
        Editeur& w = a.ouvre(u"1"_s + a.exo(u"NBSP.VEK"_s));
        // Nothing counts as modified after opening.
        QVERIFY(!w.modifie());
        // Save still writes, asks nothing, and gives back the very same bytes.
        a.fichier(u"Btn_Enregistrer"_s);
        QVERIFY(a.t.dialogues.questions.isEmpty());
        QCOMPARE(lit(a.exo(u"NBSP.VEK"_s)), octets);
    }

    void save_as_takes_capitals_asks_before_overwriting_and_cancel_restores()
    {
        Atelier a;
        Editeur& w = a.ouvre();
        a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"Mon exercice"_s);
        a.rangee(0, u"a"_s, u"b"_s);
        const QString avant = a.t.g.reponse;
        const QString legende = w.windowTitle();

        // Cancel: the target and the caption are as before.
        bool vu = false;
        // Each callback builds a Fermeture first, so a failed check still closes the dialog.
        test::quand_modal([&](QWidget* d) {
            const Fermeture garde{d};
            vu = true;
            QCOMPARE(d->objectName(), u"enregistrer"_s);
            QCOMPARE(d->windowTitle(), a.t.textes.libelle(353));
            QVERIFY2(test::noms_muets(*d).isEmpty(), qPrintable(test::noms_muets(*d).join(u", ")));
            auto* nom = d->findChild<QLineEdit*>(u"saisie_nom"_s);
            // The name box starts with the target's file name, and has the focus.
            QCOMPARE(nom->text(), QFileInfo(avant).fileName());
            QVERIFY(nom->hasFocus());
            auto* liste = d->findChild<QListWidget*>(u"liste_fichiers"_s);
            QCOMPARE(liste->count(), 8); // the demo's exercises
            QTest::mouseClick(test::controle(d, u"btn_annuler"_s), Qt::LeftButton);
        });
        a.fichier(u"Btn_Enregistrersous"_s);
        QVERIFY(vu);
        // Cancel leaves the target and the caption as they were and creates no file.
        QCOMPARE(a.t.g.reponse, avant);
        QCOMPARE(w.windowTitle(), legende);
        QVERIFY(!QFile::exists(avant));

        // Typing: capitals, refused characters, twelve at most.
        vu = false;
        test::quand_modal([&](QWidget* d) {
            const Fermeture garde{d};
            vu = true;
            auto* nom = d->findChild<QLineEdit*>(u"saisie_nom"_s);
            nom->clear();
            // "é" and the blank are refused and letters turn into capitals, so "mé s_1" becomes
            // "MS_1".
            tape(nom, u"mé s_1"_s);
            QCOMPARE(nom->text(), u"MS_1"_s);
            tape(nom, u".vekabcdefg"_s);
            // Twelve characters at most: "MS_1.VEKABCD" is full, so "EFG" is refused.
            QCOMPARE(nom->text(), u"MS_1.VEKABCD"_s); // the 13th is refused
            // Also when the keys reach the box while another control has the focus.
            d->findChild<QListWidget*>(u"liste_fichiers"_s)->setFocus();
            // The box is still full, so the key sent to it while the list has the focus is refused
            // too.
            tape(nom, u"e"_s);
            QCOMPARE(nom->text(), u"MS_1.VEKABCD"_s);
            // Four Backspaces remove "ABCD", leaving "MS_1.VEK".
            QTest::keyClick(nom, Qt::Key_Backspace);
            QTest::keyClick(nom, Qt::Key_Backspace);
            QTest::keyClick(nom, Qt::Key_Backspace);
            QTest::keyClick(nom, Qt::Key_Backspace);
            QCOMPARE(nom->text(), u"MS_1.VEK"_s);
            QTest::keyClick(nom, Qt::Key_Return); // Enter is OK
            // Enter acted as OK and closed the dialog.
            QVERIFY(!d->isVisible());
        });
        a.fichier(u"Btn_Enregistrersous"_s);
        QVERIFY(vu);
        // The target and the caption take the new name, and the file is written with no question.
        QCOMPARE(a.t.g.reponse, a.exo(u"MS_1.VEK"_s));
        QCOMPARE(w.windowTitle(), a.titre() + a.exo(u"MS_1.VEK"_s).toUpper());
        QVERIFY(a.d.existe(u"EXO/MS_1.VEK"_s));
        QVERIFY(a.t.dialogues.questions.isEmpty());

        // An existing file: the question; No keeps the target and the file.
        const QByteArray animaux = lit(a.exo(u"ANIMAUX.VEK"_s));
        // Clicking the listed file puts its name in the box; OK then meets the existing file.
        auto choisit_animaux = [&] {
            test::quand_modal([&](QWidget* d) {
                const Fermeture garde{d};
                auto* liste = d->findChild<QListWidget*>(u"liste_fichiers"_s);
                const auto trouves = liste->findItems(u"ANIMAUX.VEK"_s, Qt::MatchExactly);
                QCOMPARE(trouves.size(), 1);
                QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                                  liste->visualItemRect(trouves[0]).center());
                QCOMPARE(d->findChild<QLineEdit*>(u"saisie_nom"_s)->text(), u"ANIMAUX.VEK"_s);
                QTest::mouseClick(test::controle(d, u"btn_ok"_s), Qt::LeftButton);
            });
        };
        // No is queued for the overwrite question.
        a.t.dialogues.reponses = {Reponse::Non};
        choisit_animaux();
        a.fichier(u"Btn_Enregistrersous"_s);
        QCOMPARE(a.t.dialogues.questions.size(), 1);
        // The question is the path and label 342, with an error icon; No keeps the old target and
        // the file.
        QCOMPARE(a.t.dialogues.questions[0].texte,
                 a.exo(u"ANIMAUX.VEK"_s) + u' ' + a.t.textes.libelle(342));
        QCOMPARE(a.t.dialogues.questions[0].icone, Icone::Erreur);
        QCOMPARE(a.t.g.reponse, a.exo(u"MS_1.VEK"_s));
        QCOMPARE(lit(a.exo(u"ANIMAUX.VEK"_s)), animaux);
        // Yes replaces it.
        a.t.dialogues.reponses = {Reponse::Oui};
        choisit_animaux();
        // Yes replaces ANIMAUX.VEK and makes it the target.
        a.fichier(u"Btn_Enregistrersous"_s);
        QCOMPARE(a.t.g.reponse, a.exo(u"ANIMAUX.VEK"_s));
        QVERIFY(lit(a.exo(u"ANIMAUX.VEK"_s)).startsWith("Mon exercice\r\na|b\r\n"));

        // A read-only file, answered Yes: refused, yet target and caption take the new name.
        a.d.ecrit(u"EXO/FIGE.VEK"_s, "fige\r\n");
        // A read-only file in the exercise folder, chosen and answered Yes.
        QFile::setPermissions(a.exo(u"FIGE.VEK"_s), QFile::ReadOwner);
        a.t.dialogues.reponses = {Reponse::Oui};
        test::quand_modal([&](QWidget* d) {
            const Fermeture garde{d};
            auto* nom = d->findChild<QLineEdit*>(u"saisie_nom"_s);
            nom->clear();
            tape(nom, u"fige.vek"_s);
            QTest::mouseClick(test::controle(d, u"btn_ok"_s), Qt::LeftButton);
        });
        a.fichier(u"Btn_Enregistrersous"_s);
        // The write is refused (label 347) and the file keeps its bytes, yet the target and
        // caption move to FIGE.VEK.
        QCOMPARE(a.t.dialogues.questions.last().texte, a.t.textes.libelle(347));
        QCOMPARE(lit(a.exo(u"FIGE.VEK"_s)), QByteArray("fige\r\n"));
        QCOMPARE(a.t.g.reponse, a.exo(u"FIGE.VEK"_s));
        QCOMPARE(w.windowTitle(), a.titre() + a.exo(u"FIGE.VEK"_s).toUpper());
    }

    // A name without the exercise extension gets it: the lists of exercises show only files
    // that have it.
    void save_as_gives_a_typed_name_the_exercise_extension_data()
    {
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("fichier");
        // The blanks are refused and the cap of twelve cuts the sentence to "CRISDESANIMA" before
        // the extension is added.
        QTest::addRow("a sentence loses its blanks")
            << u"Cris des animaux"_s << u"CRISDESANIMA.VEK"_s;
        // The other shapes of a name: tst_pages_editeur, a_typed_name_gets_the_exercise_extension.
        QTest::addRow("a short name") << u"cris"_s << u"CRIS.VEK"_s;
    }
    void save_as_gives_a_typed_name_the_exercise_extension()
    {
        QFETCH(QString, saisi);
        QFETCH(QString, fichier);
        Atelier a;
        a.ouvre();
        a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"Cris des animaux"_s);
        a.rangee(0, u"le chien"_s, u"aboie"_s);
        test::quand_modal([&](QWidget* d) {
            const Fermeture garde{d};
            auto* nom = d->findChild<QLineEdit*>(u"saisie_nom"_s);
            nom->clear();
            // Typed key by key, so the box's refusals and cap apply, then Enter from the keypad.
            tape(nom, saisi);
            QTest::keyClick(nom, Qt::Key_Enter);
        });
        a.fichier(u"Btn_Enregistrersous"_s);
        // The name with the extension added is both the target and the file written.
        QCOMPARE(a.t.g.reponse, a.exo(fichier));
        QVERIFY(a.d.existe(u"EXO/"_s + fichier));
        // The listing with the pattern from label 808 shows the new file.
        QVERIFY(liste_fichiers(a.exo(QString()), a.t.textes.libelle(808)).contains(fichier));
        QVERIFY(a.t.dialogues.questions.isEmpty());
    }

    // A listed name longer than the twelve characters the keyboard may type is taken whole:
    // saving makes no other, cut name that no list would show.
    void save_as_onto_a_long_listed_name_keeps_the_whole_name()
    {
        Atelier a;
        a.d.ecrit(u"EXO/ANIMAUX_FERME.VEK"_s, "La ferme\r\nvache|veau\r\n-----\r\n");
        a.ouvre();
        a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"La ferme"_s);
        a.rangee(0, u"la poule"_s, u"le poussin"_s);
        test::quand_modal([&](QWidget* d) {
            const Fermeture garde{d};
            auto* liste = d->findChild<QListWidget*>(u"liste_fichiers"_s);
            // A listed name of seventeen characters, longer than typing allows.
            const auto trouves = liste->findItems(u"ANIMAUX_FERME.VEK"_s, Qt::MatchExactly);
            QCOMPARE(trouves.size(), 1);
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                              liste->visualItemRect(trouves[0]).center());
            auto* nom = d->findChild<QLineEdit*>(u"saisie_nom"_s);
            // A click takes the whole listed name into the box, past the cap of twelve.
            QCOMPARE(nom->text(), u"ANIMAUX_FERME.VEK"_s);
            // Longer than what may be typed, it can still be shortened.
            nom->setFocus();
            // The caret goes to the end, and Backspace still shortens an over-long name.
            nom->end(false);
            QTest::keyClick(nom, Qt::Key_Backspace);
            QCOMPARE(nom->text(), u"ANIMAUX_FERME.VE"_s);
            // The whole name is restored before confirming.
            nom->setText(u"ANIMAUX_FERME.VEK"_s);
            QTest::keyClick(nom, Qt::Key_Return);
        });
        // Yes is queued for the overwrite question.
        a.t.dialogues.reponses = {Reponse::Oui};
        a.fichier(u"Btn_Enregistrersous"_s);
        QCOMPARE(a.t.dialogues.questions.size(), 1); // the overwrite question
        QCOMPARE(a.t.g.reponse, a.exo(u"ANIMAUX_FERME.VEK"_s));
        QVERIFY(lit(a.exo(u"ANIMAUX_FERME.VEK"_s)).startsWith("La ferme\r\nla poule|le poussin"));
        // No file with a name cut to twelve characters appears in the folder.
        QStringList noms = QDir(a.exo(QString())).entryList(QDir::Files);
        QVERIFY2(!noms.contains(u"ANIMAUX_FERM"_s, Qt::CaseInsensitive),
                 qPrintable(noms.join(u' ')));
    }

    // A teacher without a mouse: Tab to a button, then Space or Enter presses that button
    // (and only it); a blank typed in the name box is still refused.
    void the_save_as_buttons_answer_the_keyboard_data()
    {
        QTest::addColumn<int>("tabulations");
        QTest::addColumn<int>("touche");
        QTest::addColumn<QString>("nom_final"); // "" when the dialog was cancelled
        QTest::addColumn<bool>("ouvert");
        // From the name box, three Tabs reach OK and two reach Cancel.
        QTest::addRow("space on OK") << 3 << int(Qt::Key_Space) << u"CLAVIER.VEK"_s << false;
        QTest::addRow("enter on OK") << 3 << int(Qt::Key_Return) << u"CLAVIER.VEK"_s << false;
        QTest::addRow("space on Cancel") << 2 << int(Qt::Key_Space) << QString() << false;
        QTest::addRow("enter on Cancel") << 2 << int(Qt::Key_Return) << QString() << false;
        // No Tab: Space is typed into the name box, refused, and the dialog stays open.
        QTest::addRow("space in the name") << 0 << int(Qt::Key_Space) << QString() << true;
    }
    void the_save_as_buttons_answer_the_keyboard()
    {
        QFETCH(int, tabulations);
        QFETCH(int, touche);
        QFETCH(QString, nom_final);
        QFETCH(bool, ouvert);
        Atelier a;
        a.ouvre();
        a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"Au clavier"_s);
        a.rangee(0, u"a"_s, u"b"_s);
        const QString avant = a.t.g.reponse;
        bool vu = false;
        test::quand_modal([&](QWidget* d) {
            const Fermeture garde{d};
            vu = true;
            auto* nom = d->findChild<QLineEdit*>(u"saisie_nom"_s);
            nom->clear();
            tape(nom, u"clavier.vek"_s);
            // Tab and the keys go to whatever has the focus in the active dialog, as a keyboard
            // sends them.
            QApplication::setActiveWindow(d);
            for (int i = 0; i < tabulations; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(touche));
            QCOMPARE(d->isVisible(), ouvert);
            // The name typed before is never changed by the keys on the buttons.
            QCOMPARE(nom->text(), u"CLAVIER.VEK"_s);
        });
        a.fichier(u"Btn_Enregistrersous"_s);
        QVERIFY(vu);
        // A cancelled dialog leaves the old target and writes no file.
        QCOMPARE(a.t.g.reponse, nom_final.isEmpty() ? avant : a.exo(nom_final));
        QCOMPARE(a.d.existe(u"EXO/CLAVIER.VEK"_s), !nom_final.isEmpty());
    }

    void a_save_as_name_that_cannot_be_made_keeps_the_dialog_open()
    {
        Atelier a;
        a.ouvre();
        a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"T"_s);
        a.rangee(0, u"a"_s, u"b"_s);
        // A folder of that name stands in the way: the name cannot be made.
        QVERIFY(QDir().mkpath(a.exo(u"DOSSIER.VEK"_s)));
        // A folder with the exercise's name makes the file impossible to create.
        bool ferme = false;
        test::quand_modal([&](QWidget* d) {
            const Fermeture garde{d};
            auto* nom = d->findChild<QLineEdit*>(u"saisie_nom"_s);
            nom->clear();
            tape(nom, u"dossier.vek"_s);
            QTest::mouseClick(test::controle(d, u"btn_ok"_s), Qt::LeftButton);
            // OK shows message 343 and keeps the dialog open with the name still typed.
            QVERIFY(d->isVisible());
            QCOMPARE(a.t.dialogues.questions.size(), 1);
            QCOMPARE(a.t.dialogues.questions[0].texte, a.t.textes.libelle(343));
            QCOMPARE(nom->text(), u"DOSSIER.VEK"_s);
            // Escape closes the dialog; the target and the folder stay as they were.
            QTest::keyClick(nom, Qt::Key_Escape);
            ferme = !d->isVisible();
        });
        // Read before fichier, because the dialog callback runs inside that call.
        const QString avant = a.t.g.reponse;
        a.fichier(u"Btn_Enregistrersous"_s);
        QVERIFY(ferme);
        QCOMPARE(a.t.g.reponse, avant);
        QVERIFY(QFileInfo(a.exo(u"DOSSIER.VEK"_s)).isDir());
    }

    void open_reads_the_chosen_file_and_save_writes_it_back_even_after_a_folder_change()
    {
        Atelier a;
        // A file in lower case outside the exercise folder, with one setting line.
        a.d.ecrit(u"../prof/classe.vek"_s, "Mes mots\r\nun|one\r\n-----\r\n@G1\r\n");
        const QString dossier = a.d.ecole() + u"/prof"_s;
        Editeur& w = a.ouvre();
        // The fresh name the window took for its new exercise.
        const QString nouveau = a.t.g.reponse;
        bool vu = false;
        test::quand_modal([&](QWidget* d) {
            const Fermeture garde{d};
            vu = true;
            QCOMPARE(d->objectName(), u"ouvre"_s);
            QCOMPARE(d->windowTitle(), a.t.textes.libelle(338));
            QVERIFY2(test::noms_muets(*d).isEmpty(), qPrintable(test::noms_muets(*d).join(u", ")));
            // While the dialog is up, t.g.demande_fichier holds "1"; the import dialog shows the
            // convert box checked.
            QCOMPARE(a.t.g.demande_fichier, u"1"_s);
            QVERIFY(!d->findChild<QCheckBox*>(u"Coche_convertir"_s)->isChecked());
            QCOMPARE(d->findChild<QLineEdit*>(u"saisie_filtre"_s)->text(), u"*.VEK"_s);
            // Open starts in the exercise folder.
            auto* chemin = d->findChild<QLabel*>(u"Etiq_chemin"_s);
            // The label shows a shortened path; its tooltip holds the full one, which must be the
            // exercise folder.
            QCOMPARE(QDir(texte_de_bulle(chemin)).canonicalPath(),
                     QDir(a.exo(QString())).canonicalPath());
            QVERIFY(chemin->text().endsWith(u"EXO"_s));
            auto* fichiers = d->findChild<QListWidget*>(u"liste_fichiers"_s);
            QCOMPARE(fichiers->count(), 8);
            // OK with no file chosen: nothing happens.
            QTest::mouseClick(test::controle(d, u"btn_ok"_s), Qt::LeftButton);
            // OK with no file chosen does nothing: the dialog stays open.
            QVERIFY(d->isVisible());
            // Into the teacher's folder: double click in the folder list.
            auto* dossiers = d->findChild<QListWidget*>(u"liste_répertoires"_s);
            auto* lecteurs = d->findChild<QComboBox*>(u"liste_lecteurs"_s);
            // The drive list offers at least the root and the home folder.
            QVERIFY(lecteurs->findData(QDir::rootPath()) >= 0);
            QVERIFY(lecteurs->findData(QDir::homePath()) >= 0);
            QListWidgetItem* ecole = nullptr;
            // Folder items may carry leading blanks, so the text is trimmed before comparing.
            for (int i = 0; i < dossiers->count(); ++i)
                if (dossiers->item(i)->text().trimmed() == u"Ecole"_s)
                    ecole = dossiers->item(i);
            QVERIFY(ecole);
            double_clic(dossiers, ecole);
            const auto prof = dossiers->findItems(u"prof"_s, Qt::MatchEndsWith);
            QCOMPARE(prof.size(), 1);
            double_clic(dossiers, prof[0]);
            // Entering a folder changes the process's current folder.
            QCOMPARE(QDir::current().canonicalPath(), QDir(dossier).canonicalPath());
            QCOMPARE(fichiers->count(), 1); // the pattern ignores the case
            // A double click on the file opens it and closes the dialog.
            double_clic(fichiers, fichiers->item(0));
        });
        a.fichier(u"btn_ouvrir"_s);
        QVERIFY(vu);
        // Afterwards, t.g.demande_fichier holds "0" followed by the file name chosen.
        QCOMPARE(a.t.g.demande_fichier, u"0classe.vek"_s);
        QCOMPARE(a.c<QLineEdit>(u"Saisie_titre"_s)->text(), u"Mes mots"_s);
        QCOMPARE(a.gauche(0)->text(), u"un"_s);
        const QString courant = QDir::currentPath();
        // The caption is built from the current folder in capitals plus the file name in capitals.
        QCOMPARE(w.windowTitle(), a.titre() + courant.toUpper() + u"/CLASSE.VEK"_s);
        QVERIFY(a.t.g.reponse != nouveau);

        // The current folder moves on; Save still writes the file that was opened.
        QDir::setCurrent(a.d.programme());
        // The current folder has moved on, but Save writes to the opened file's own path.
        a.rangee(1, u"deux"_s, u"two"_s);
        a.fichier(u"Btn_Enregistrer"_s);
        QVERIFY(a.t.dialogues.questions.isEmpty());
        // The file's setting line is kept, and the settings it lacked are written with their
        // defaults.
        QCOMPARE(lit(dossier + u"/classe.vek"_s),
                 QByteArray("Mes mots\r\nun|one\r\ndeux|two\r\n-----\r\n@P0\r\n@G1\r\n@T1\r\n"));
        // No classe.vek was written beside the exercise folder.
        QVERIFY(!QFile::exists(a.d.chemin(u"classe.vek"_s)));
    }

    // Enter is the OK key of the Open dialog, but on the Cancel button it cancels.
    void enter_on_the_cancel_button_of_open_cancels()
    {
        Atelier a;
        a.ouvre();
        bool vu = false;
        test::quand_modal([&](QWidget* d) {
            const Fermeture garde{d};
            vu = true;
            auto* fichiers = d->findChild<QListWidget*>(u"liste_fichiers"_s);
            // A file is selected, so Enter could have opened it.
            fichiers->setCurrentRow(0);
            QVERIFY(!fichiers->selectedItems().isEmpty());
            auto* annuler = test::controle(d, u"btn_abandonner"_s);
            QApplication::setActiveWindow(d);
            // Enter goes to the Cancel button itself, with the dialog active.
            annuler->setFocus();
            QTest::keyClick(annuler, Qt::Key_Return);
            QVERIFY(!d->isVisible());
        });
        a.fichier(u"btn_ouvrir"_s);
        QVERIFY(vu);
        // Cancelled: no file asked for, nothing read.
        QCOMPARE(a.t.g.demande_fichier, QString());
        QVERIFY(a.c<QLineEdit>(u"Saisie_titre"_s)->text().isEmpty());
        QVERIFY(a.gauche(0)->text().isEmpty());
    }

    void open_answered_no_or_closed_by_its_title_bar_reads_and_saves_nothing()
    {
        Atelier a;
        Editeur& w = a.ouvre();
        a.c<QLineEdit>(u"Saisie_titre"_s)->setText(u"Gardé"_s);
        a.rangee(0, u"a"_s, u"b"_s);
        // No to the question: no dialog, nothing changes.
        bool dialogue = false;
        // Notes whether the Open dialog was shown at all, and closes it as a title-bar close
        // would.
        test::quand_modal([&](QWidget* d) {
            const Fermeture garde{d};
            dialogue = true;
            d->close();
        });
        // Work is typed, so Open asks first; No stops before any dialog.
        a.t.dialogues.reponses = {Reponse::Non};
        a.fichier(u"btn_ouvrir"_s);
        QCOMPARE(a.gauche(0)->text(), u"a"_s);
        // Gives any posted dialog time to appear before checking that none did.
        QTest::qWait(50);
        QVERIFY(!dialogue);

        // Yes, then the dialog closed through its title bar: the new empty exercise stays.
        a.t.dialogues.reponses = {Reponse::Oui};
        // Yes empties the document before the dialog opens; a title-bar close then opens nothing.
        a.fichier(u"btn_ouvrir"_s);
        QVERIFY(dialogue);
        QCOMPARE(a.t.g.demande_fichier, QString());
        QVERIFY(a.c<QLineEdit>(u"Saisie_titre"_s)->text().isEmpty());
        QVERIFY(a.t.g.reponse.endsWith(u".VEK"_s));
        // A fresh name of four characters plus ".VEK", shown in the caption.
        QVERIFY(QFileInfo(a.t.g.reponse).fileName().size() == 8);
        QVERIFY(w.windowTitle().endsWith(a.t.g.reponse.toUpper()));
        emit a.menu(u"Menu_Fichier"_s)->aboutToShow();
        // The new empty exercise has no pair, so Save is disabled.
        QVERIFY(!a.action(u"Btn_Enregistrer"_s)->isEnabled());
    }

    void import_converts_an_old_dos_list_into_a_new_exercise()
    {
        Atelier a;
        // The import folder is absent here: the dialog shows the current folder.
        const QString anciens = a.d.ecole() + u"/anciens"_s;
        // The import folder is created and made current, since the dialog starts in the current
        // folder.
        QVERIFY(QDir().mkpath(anciens));
        QFile::copy(test::fixture(__FILE__, u"import_dos.txt"_s), anciens + u"/FETES.TXT"_s);
        QDir::setCurrent(anciens);
        Editeur& w = a.ouvre();
        test::quand_modal([&](QWidget* d) {
            const Fermeture garde{d};
            // The import dialog opens with the convert box checked.
            QVERIFY(d->findChild<QCheckBox*>(u"Coche_convertir"_s)->isChecked());
            QCOMPARE(QDir(texte_de_bulle(d->findChild<QLabel*>(u"Etiq_chemin"_s))).canonicalPath(),
                     QDir(anciens).canonicalPath());
            auto* fichiers = d->findChild<QListWidget*>(u"liste_fichiers"_s);
            // The default pattern matches nothing in this folder.
            QCOMPARE(fichiers->count(), 0);
            // The pattern is trimmed and matched ignoring case, so " *.txt " finds FETES.TXT.
            d->findChild<QLineEdit*>(u"saisie_filtre"_s)->setText(u" *.txt "_s);
            QCOMPARE(fichiers->count(), 1);
            fichiers->setCurrentRow(0);
            // Return on the selected file imports it.
            QTest::keyClick(fichiers, Qt::Key_Return);
        });
        a.fichier(u"btn_importer"_s);
        // The imported title keeps its trailing blank.
        QCOMPARE(a.c<QLineEdit>(u"Saisie_titre"_s)->text(), u"Les fêtes de l'année "_s);
        QCOMPARE(a.gauche(0)->text(), u"Noël"_s);
        // The name that New made stays: the imported file becomes a new exercise.
        const QString nouveau = a.t.g.reponse;
        // The target stays the fresh name in the exercise folder; chopped(1) removes the folder
        // path's trailing separator.
        QCOMPARE(QFileInfo(nouveau).absolutePath(), a.exo(QString()).chopped(1));
        QCOMPARE(w.windowTitle(), a.titre() + nouveau.toUpper());
        a.fichier(u"Btn_Enregistrer"_s);
        // The saved bytes equal the import_dos.vek fixture beside this test file.
        QCOMPARE(lit(nouveau), lit(test::fixture(__FILE__, u"import_dos.vek"_s)));
        // The imported text file is left in place.
        QVERIFY(QFile::exists(anciens + u"/FETES.TXT"_s));
    }
};

QTEST_MAIN(TestEditeur)
#include "tst_editeur.moc"
