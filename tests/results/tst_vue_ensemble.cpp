/*
 * Tests the class overview window by building it over a test class and driving its real controls:
 * the grid model with its headers and totals, the layout at several screen sizes, the symbols,
 * colours and contrast, keyboard and mouse moves to the lines list, the names a screen reader
 * gets, CSV export, printing to PDF, and opening from the sign-in screen. init builds a fresh test
 * class and context before each test and selects class 0 named CM1, then each test calls ouvre to
 * show the window over that context. Controls are reached by object name through trouve. File
 * choices, answers, launched programs and printer outcomes are scripted and recorded in the test
 * context, so the checks read them back instead of showing real boxes.
 */
#include "classe_test.h"

#include "results/modele_ensemble.h"
#include "results/tableau_vue.h"
#include "results/vue_ensemble.h"
#include "signin/choix_elv.h"
#include "support/accessibles.h"
#include "support/contraste.h"
#include "support/modal.h"
#include "support/octets.h"
#include "support/pdf_test.h"
#include "ui/echelle.h"
#include "ui/etiquette_bouton.h"
#include "ui/titre_ombre.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace vek;

// The class overview, through its real controls, and the way to it from the sign-in screen.
class TestVueEnsemble final : public QObject {
    Q_OBJECT
    std::unique_ptr<test::ClasseTest> m_classe;
    std::unique_ptr<test::ContexteTest> m_t;
    // Declared last so it is destroyed first: members go in reverse order, so the view is gone
    // before the context and class it was built over.
    std::unique_ptr<VueEnsemble> m_e;

    test::ContexteTest& t() { return *m_t; }
    // findChild searches every descendant for a T with that object name; qFatal stops the run at
    // once, so a renamed control fails with its name instead of a null pointer.
    template <typename T = QWidget> T* trouve(const QString& nom) const
    {
        auto* c = m_e->findChild<T*>(nom);
        if (!c)
            qFatal("no control %s", qPrintable(nom));
        return c;
    }
    QTableView* grille() const { return trouve<QTableView>(u"grille_classe"_s); }
    QListWidget* lignes() const { return trouve<QListWidget>(u"liste_lignes"_s); }
    QString titre_lignes() const { return trouve<QLabel>(u"Etiqu_lignes"_s)->text(); }
    // Item texts in row order, which is the order the view lists the lines of the chosen cell.
    QStringList textes_lignes() const
    {
        QStringList l;
        for (int i = 0; i < lignes()->count(); ++i)
            l.append(lignes()->item(i)->text());
        return l;
    }
    // Waiting until the window is exposed makes the geometry and focus checks below see a
    // laid-out, shown window.
    void ouvre()
    {
        m_e = std::make_unique<VueEnsemble>(t().ctx);
        m_e->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_e.get()));
    }

private slots:
    // The old view is dropped before the class and context are replaced, because it was built over
    // the old context. The class is started with the new context before the current class is
    // chosen.
    void init()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_e.reset();
        m_classe = std::make_unique<test::ClasseTest>();
        m_t = std::make_unique<test::ContexteTest>();
        m_classe->demarre(t());
        t().g.classe_courante = 0;
        t().g.nom_classe = u"CM1"_s;
    }
    void cleanup() { m_e.reset(); }

    void the_grid_holds_each_pupil_and_exercise_with_their_totals()
    {
        ouvre();
        const QAbstractItemModel* m = grille()->model();
        // Four pupil rows plus two total rows, six exercise columns plus two total columns; row 3
        // is the unnamed slot, shown in italics, and rows 4 and 5 and columns 6 and 7 are the
        // totals.
        QCOMPARE(m->rowCount(), 4 + 2);
        QCOMPARE(m->columnCount(), 6 + 2);
        QCOMPARE(m->headerData(0, Qt::Vertical).toString(), u"Léa"_s);
        QCOMPARE(m->headerData(3, Qt::Vertical).toString(), u"Case libre 3"_s);
        QVERIFY(m->headerData(3, Qt::Vertical, Qt::FontRole).value<QFont>().italic());
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), u"Les animaux"_s);
        QCOMPARE(m->headerData(6, Qt::Horizontal).toString(), u"Exercices faits"_s);
        QCOMPARE(m->headerData(4, Qt::Vertical).toString(), u"Liens faux par essai"_s);
        // Symbol and counts in each cell, its kind's colour behind them.
        QCOMPARE(m->index(0, 0).data().toString(), u"\u2714 5/5  \u00D72\nF 0  A 0  60 s"_s);
        QCOMPARE(m->index(0, 0).data(Qt::BackgroundRole).value<QColor>(),
                 ModeleEnsemble::couleur(Issue::SansFaute));
        QCOMPARE(m->index(1, 0).data().toString(), u"\u26A0 5/5\nF 0  A 2  120 s"_s);
        QCOMPARE(m->index(0, 1).data().toString().left(1), u"\u25D0"_s);
        QCOMPARE(m->index(2, 0).data().toString(), u"\u25CB"_s);
        QCOMPARE(m->index(2, 0).data(Qt::BackgroundRole).value<QColor>(),
                 ModeleEnsemble::couleur(Issue::Jamais));
        // The totals: exercises done by Léa, wrong links per try of "Les animaux".
        QCOMPARE(m->index(0, 6).data().toString(), u"2"_s);
        // Totals use a comma as the decimal mark, and column 2 of the wrong-links row shows a dash
        // rather than a number.
        QCOMPARE(m->index(0, 7).data().toString(), u"3"_s);
        QCOMPARE(m->index(4, 0).data().toString(), u"0,7"_s);
        QCOMPARE(m->index(4, 2).data().toString(), u"\u2013"_s);
        QCOMPARE(m->index(5, 1).data().toString(), u"1"_s);
        QCOMPARE(trouve<QLabel>(u"Etiqu_classe"_s)->text(), u"Vue de la classe : CM1"_s);
    }

    // The layout is made for 800 x 600 and grows with a wider screen; every control stays
    // inside its panel and the panel inside the screen.
    void every_control_fits_the_screen_data()
    {
        // Screen sizes are in twips, 15 per pixel at 96 dpi: 800 x 600 is 12000 x 9000, and 1920 /
        // 1.8 is about 1067 pixels, so 16000 twips wide.
        QTest::addColumn<QSizeF>("ecran");
        QTest::addRow("800 x 600") << QSizeF(12000, 9000);
        QTest::addRow("1024 x 768") << QSizeF(15360, 11520);
        QTest::addRow("1920 x 1080 at zoom 1.8") << QSizeF(16000, 9000);
        QTest::addRow("2560 x 1080") << QSizeF(38400, 16200);
    }
    void every_control_fits_the_screen()
    {
        QFETCH(QSizeF, ecran);
        // Set before ouvre so the window is built for that screen.
        t().ecran.taille_twips = ecran;
        ouvre();
        const QRect fenetre = m_e->rect();
        QVERIFY(fenetre.contains(m_e->support_vue()->geometry()));
        QVERIFY(fenetre.contains(m_e->support_titre()->geometry()));
        // Only the panel's direct, visible children are checked; a hidden control's geometry says
        // nothing about what is drawn.
        for (const QWidget* w :
             m_e->support_vue()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                QVERIFY2(m_e->support_vue()->rect().contains(w->geometry()),
                         qPrintable(w->objectName()));
        // A wider screen shows more exercises side by side.
        QVERIFY(grille()->width() >= ui::px(11160));
    }

    void every_kind_of_cell_has_its_symbol_and_readable_colours()
    {
        ouvre();
        QSet<QString> symboles;
        QSet<QRgb> couleurs;
        // Loops over every kind of cell; putting symbols and colours in sets and comparing the set
        // sizes with the count proves no two kinds share either. 4.5:1 is the usual contrast
        // minimum for normal text.
        for (int i = 0; i < nombre_issues; ++i) {
            const auto issue = Issue(i);
            symboles.insert(ModeleEnsemble::symbole(issue));
            couleurs.insert(ModeleEnsemble::couleur(issue).rgb());
            // Black text on each kind, and in the legend, reaches 4.5:1.
            QVERIFY(test::rapport_contraste(ModeleEnsemble::couleur(issue), Qt::black) >= 4.5);
            // Each legend label is named by the kind's index and holds its symbol first and its
            // text last.
            const auto* legende = trouve<QLabel>(u"Etiqu_legende(%1)"_s.arg(i));
            QVERIFY(legende->text().startsWith(ModeleEnsemble::symbole(issue)));
            QVERIFY(legende->text().endsWith(texte_issue(issue, t().textes)));
            QVERIFY(test::rapport_contraste(legende->palette().color(QPalette::Window),
                                            legende->palette().color(QPalette::WindowText)) >= 4.5);
        }
        QCOMPARE(symboles.size(), nombre_issues);
        QCOMPARE(couleurs.size(), nombre_issues);
        QVERIFY(test::rapport_contraste(ModeleEnsemble::couleur_total(), Qt::black) >= 4.5);
    }

    void a_cell_shows_its_lines_by_click_and_by_arrows()
    {
        ouvre();
        // The grid takes the keyboard on opening, so arrow keys work without a click.
        QVERIFY(grille()->hasFocus());
        // The first cell is chosen on opening: Léa's two tries at "Les animaux", file order.
        QCOMPARE(titre_lignes(), u"Lignes de Léa pour « Les animaux »"_s);
        QCOMPARE(textes_lignes().size(), 2);
        QVERIFY(textes_lignes()[0].startsWith(u"09-03-05|Les animaux"_s));
        QVERIFY(textes_lignes()[1].startsWith(u"09-03-02|Les animaux"_s));

        // Right moves to column 1; Down then moves to row 1, a cell never tried, whose title gets
        // a suffix and whose list is empty.
        QTest::keyClick(grille(), Qt::Key_Right);
        QCOMPARE(titre_lignes(), u"Lignes de Léa pour « Les fruits »"_s);
        QCOMPARE(textes_lignes().size(), 1);
        QTest::keyClick(grille(), Qt::Key_Down);
        QCOMPARE(titre_lignes(), u"Lignes de Hugo pour « Les fruits » \u2014 Jamais essayé"_s);
        QCOMPARE(lignes()->count(), 0);

        // Row 1, column 3: a click at the centre of its visual rectangle must make it current and
        // refill the list.
        const QModelIndex abeilles = grille()->model()->index(1, 3);
        QTest::mouseClick(grille()->viewport(), Qt::LeftButton, {},
                          grille()->visualRect(abeilles).center());
        QCOMPARE(grille()->currentIndex(), abeilles);
        QCOMPARE(textes_lignes().size(), 2);
        QCOMPARE(titre_lignes(), u"Lignes de Hugo pour « Abeilles »"_s);

        // A total says what it counts.
        grille()->setCurrentIndex(grille()->model()->index(4, 0));
        QCOMPARE(titre_lignes(), u"Liens faux par essai, Les animaux, 0,7"_s);
    }

    void enter_takes_the_keyboard_to_the_lines_and_escape_closes()
    {
        ouvre();
        // Return moves focus into the list and selects row 1, the second of the cell's two lines.
        QTest::keyClick(grille(), Qt::Key_Return);
        QVERIFY(lignes()->hasFocus());
        QCOMPARE(lignes()->currentRow(), 1);
        // Enter in the lines presses no button: nothing is asked, nothing exported.
        QTest::keyClick(lignes(), Qt::Key_Return);
        QVERIFY(t().dialogues.fichiers_proposes.isEmpty());
        QTest::keyClick(lignes(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), trouve(u"btn_exporter"_s));
        // Enter on a never-tried cell leaves the keyboard in the grid.
        QTest::keyClick(lignes(), Qt::Key_Backtab);
        QTest::keyClick(lignes(), Qt::Key_Backtab);
        QVERIFY(grille()->hasFocus());
        grille()->setCurrentIndex(grille()->model()->index(2, 0));
        // The keypad Enter key is checked as well as Return; on a never-tried cell it leaves the
        // focus where it is.
        QTest::keyClick(grille(), Qt::Key_Enter);
        QVERIFY(grille()->hasFocus());
        QTest::keyClick(grille(), Qt::Key_Escape);
        // Escape hides the window with an accepted result rather than a rejected one.
        QVERIFY(!m_e->isVisible());
        QCOMPARE(m_e->result(), int(QDialog::Accepted));
    }

    void a_screen_reader_hears_the_pupil_the_exercise_and_the_counts()
    {
        ouvre();
        // test::noms_muets must return an empty list; on failure the names it found are printed.
        QVERIFY2(test::noms_muets(*m_e).isEmpty(), qPrintable(test::noms_muets(*m_e).join(u", ")));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(grille());
        QVERIFY(a && a->tableInterface());
        QCOMPARE(a->text(QAccessible::Name), u"Vue de la classe : CM1"_s);
        // A cell's name joins the pupil, the exercise, the kind and the counts of the last try; a
        // total cell joins the pupil, the column title and the value.
        QAccessibleInterface* cellule = a->tableInterface()->cellAt(0, 0);
        QVERIFY(cellule);
        QCOMPARE(cellule->text(QAccessible::Name),
                 u"Léa, Les animaux, Tout relié, sans faute ni aide : 2 essai(s), le dernier : "
                 u"5 liens trouvés sur 5, 0 faux, 0 aide(s), 60 secondes"_s);
        QCOMPARE(a->tableInterface()->cellAt(2, 0)->text(QAccessible::Name),
                 u"Zoé, Les animaux, Jamais essayé"_s);
        QCOMPARE(a->tableInterface()->cellAt(0, 6)->text(QAccessible::Name),
                 u"Léa, Exercices faits, 2"_s);
        // A line of the chosen cell is said in words, not as the bars of the file.
        QCOMPARE(lignes()->item(1)->data(Qt::AccessibleTextRole).toString(),
                 u"2009-03-02, Tout relié, avec des fautes ou de l'aide : 1 essai(s), le dernier : "
                 u"5 liens trouvés sur 5, 2 faux, 0 aide(s), 95 secondes"_s);
        QCOMPARE(lignes()->accessibleName(), titre_lignes());
    }

    void exporting_writes_the_table_and_offers_to_open_it_data()
    {
        // The button to click, and whether it exports every line rather than the grid as shown.
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<bool>("tout");
        QTest::addRow("the table") << u"btn_exporter"_s << false;
        QTest::addRow("every line") << u"btn_exporter_lignes"_s << true;
    }
    // The scripted save box returns chemin and the scripted answer is Oui, so the file is written
    // and then opened on the desktop.
    void exporting_writes_the_table_and_offers_to_open_it()
    {
        QFETCH(QString, bouton);
        QFETCH(bool, tout);
        ouvre();
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(u"cm1.csv"_s);
        t().dialogues.fichiers = {chemin};
        t().dialogues.reponses = {Reponse::Oui};
        QTest::mouseClick(trouve(bouton), Qt::LeftButton);
        // The name offered says what and when; the file holds what the core writes.
        QCOMPARE(t().dialogues.fichiers_proposes.size(), 1);
        QVERIFY2(t().dialogues.fichiers_proposes[0].endsWith(
                     (tout ? u"Résultats - CM1 - 2009-03-25.csv"_s
                           : u"Vue de la classe - CM1 - 2009-03-25.csv"_s)),
                 qPrintable(t().dialogues.fichiers_proposes[0]));
        // The expected file is written by the core CSV writer from the same table, so the byte
        // comparison checks only that the button writes what the core makes.
        const TableauVue tab = tout ? tableau_lignes(m_e->vue(), t().textes, u"CM1"_s)
                                    : tableau_vue(m_e->vue(), t().textes, u"CM1"_s, u',');
        const QString reference = dossier.filePath(u"reference.csv"_s);
        QCOMPARE(ecrit_tableau_csv(tab, format_csv(QString()), reference), ErreurFichier::Aucune);
        QCOMPARE(test::lit(chemin), test::lit(reference));
        // Exactly one question, naming the file in native separators, and one launch of that very
        // file.
        QCOMPARE(t().dialogues.questions.size(), 1);
        QVERIFY(t().dialogues.questions[0].texte.contains(QDir::toNativeSeparators(chemin)));
        QCOMPARE(t().bureau.lances.size(), 1);
        QCOMPARE(t().bureau.lances[0].second, chemin);
        QCOMPARE(t().dialogues.imprevus, 0);

        // The next export offers the same folder.
        QTest::mouseClick(trouve(bouton), Qt::LeftButton);
        // After the first export the proposed name lies in the folder just used.
        QVERIFY(t().dialogues.fichiers_proposes[1].startsWith(dossier.path() + u'/'));
    }

    // The overview printed through vek's own print dialog, here to a PDF file.
    void printing_makes_the_grid_on_paper()
    {
        ouvre();
        QTemporaryDir dossier;
        t().imprimante.pdf = dossier.filePath(u"vue.pdf"_s);
        QTest::mouseClick(trouve(u"btn_imprimer"_s), Qt::LeftButton);
        QCOMPARE(t().imprimante.documents.size(), 1);
        // The grid is printed in landscape.
        QVERIFY(t().imprimante.documents[0].paysage);
        QCOMPARE(t().dialogues.questions.size(), 0);
        const auto texte = test::texte_pdf(t().imprimante.pdf);
        // texte_pdf gives nothing when pdftotext is missing; the test is then skipped rather than
        // failed.
        if (!texte)
            QSKIP(test::pdftotext_absent);
        const QString mots = texte->simplified();
        // The words must come in this order: title, legend, headers, pupils, the free slot,
        // totals, then the page number.
        QVERIFY2(test::dans_l_ordre(
                     mots, {u"Vue de la classe : CM1"_s, u"\u2714 Tout relié, sans faute ni aide"_s,
                            u"\u25CB Jamais essayé"_s, u"F : liens faux"_s, u"Élève"_s, u"Léa"_s,
                            u"\u2714 5/5 \u00D72"_s, u"Hugo"_s, u"Zoé"_s, u"Case libre 3"_s,
                            u"Liens faux par essai"_s, u"0,7"_s, u"Page 1 / 1"_s}),
                 qPrintable(mots));

        // A printer that refuses the document: said.
        t().imprimante.issue = IssueImpression::Echec;
        QTest::mouseClick(trouve(u"btn_imprimer"_s), Qt::LeftButton);
        QCOMPARE(t().dialogues.questions.size(), 1);
        // A failed print gives one message, the label numbered 756.
        QCOMPARE(t().dialogues.questions[0].texte, t().textes.libelle(756));
        // Cancelled: nothing is said.
        t().imprimante.issue = IssueImpression::Annule;
        QTest::mouseClick(trouve(u"btn_imprimer"_s), Qt::LeftButton);
        // The count stays at 1, so a cancelled print says nothing.
        QCOMPARE(t().dialogues.questions.size(), 1);
    }

    void an_export_cancelled_or_refused_writes_nothing_and_says_why()
    {
        ouvre();
        // Cancel in the save box.
        QTest::mouseClick(trouve(u"btn_exporter"_s), Qt::LeftButton);
        QVERIFY(t().dialogues.questions.isEmpty());
        // A folder that does not exist: the file is named.
        QTemporaryDir dossier;
        // The folder named does not exist, so writing fails and an error message names the file at
        // its end.
        const QString chemin = dossier.filePath(u"absent/cm1.csv"_s);
        t().dialogues.fichiers = {chemin};
        QTest::mouseClick(trouve(u"btn_exporter"_s), Qt::LeftButton);
        QCOMPARE(t().dialogues.questions.size(), 1);
        QCOMPARE(t().dialogues.questions[0].icone, Icone::Erreur);
        QVERIFY(t().dialogues.questions[0].texte.startsWith(t().textes.libelle(722)));
        QVERIFY(t().dialogues.questions[0].texte.endsWith(QDir::toNativeSeparators(chemin)));
        // Without a spreadsheet on the desktop, the teacher is only told where the file is.
        t().bureau.associe = false;
        t().dialogues.fichiers = {dossier.filePath(u"cm1.csv"_s)};
        QTest::mouseClick(trouve(u"btn_exporter"_s), Qt::LeftButton);
        QCOMPARE(t().dialogues.questions.size(), 2);
        // With no program for the file, the only message has a single Ok button and nothing is
        // launched.
        QCOMPARE(t().dialogues.questions[1].boutons, Boutons::Ok);
        QVERIFY(t().bureau.lances.isEmpty());
    }

    void the_sign_in_screen_opens_it_behind_the_class_password_data()
    {
        // Whether the overview is opened by F7 or by its button.
        QTest::addColumn<bool>("touche");
        QTest::addRow("its control") << false;
        QTest::addRow("F7") << true;
    }
    void the_sign_in_screen_opens_it_behind_the_class_password()
    {
        QFETCH(bool, touche);
        // "Chat", stored scrambled.
        m_classe->d.ecrit(u"../_groupes/GROUPE00.PAR"_s, "CM1\r\n5ZSf\r\n 0 \r\n");
        // A separate context for the sign-in screen, so its dialog script and records are apart
        // from the class fixture's.
        test::ContexteTest s;
        ChoixElv w(s.ctx);
        QVERIFY(w.demarre(m_classe->d.programme()));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY2(test::noms_muets(w).isEmpty(), qPrintable(test::noms_muets(w).join(u", ")));
        // Opens the overview the way the data row asks, by F7 or by clicking its control.
        const auto ouvre_vue = [&] {
            if (touche)
                QTest::keyClick(&w, Qt::Key_F7);
            else
                QTest::mouseClick(w.findChild<QWidget*>(u"btn_vue_classe"_s), Qt::LeftButton);
        };

        // A wrong password opens nothing.
        s.dialogues.saisies = {u"Chien"_s};
        ouvre_vue();
        // A wrong password leads to one prompt whose question starts with label 701, and no window
        // opens.
        QCOMPARE(s.dialogues.demandes.size(), 1);
        QVERIFY(s.dialogues.demandes[0].question.startsWith(s.textes.libelle(701)));

        // The right one: the damaged lines are named first, then the overview opens.
        s.dialogues.saisies = {u"chat"_s};
        QString vue;
        int rangs = 0;
        bool noms_caches = false;
        // Runs when the overview appears as a modal window: it records the window's name, its row
        // count and whether the sign-in name panel is hidden, then closes it with Escape so
        // ouvre_vue returns.
        test::quand_modal([&](QWidget* f) {
            vue = f->objectName();
            rangs = f->findChild<QTableView*>(u"grille_classe"_s)->model()->rowCount();
            noms_caches = !w.support_noms()->isVisible();
            QTest::keyClick(f, Qt::Key_Escape);
        });
        ouvre_vue();
        QCOMPARE(vue, u"vue_classe"_s);
        // Six rows, as in the first test: four pupils and two totals.
        QCOMPARE(rangs, 6);
        QVERIFY(noms_caches);
        QVERIFY(w.support_noms()->isVisible());
        // One warning, naming the damaged exercise file, its pupil and a count of 1, comes before
        // the overview.
        QCOMPARE(s.dialogues.questions.size(), 1);
        QCOMPARE(s.dialogues.questions[0].icone, Icone::Attention);
        QVERIFY(s.dialogues.questions[0].texte.contains(u"EXO_0001.DAT (Hugo) : 1"_s));

        // A roster gone since the class was shown: said, and nothing opens.
        QVERIFY(QFile::remove(m_classe->d.ecole() + u"/_groupes/GROUPE00.DAT"_s));
        s.dialogues.saisies = {u"chat"_s};
        ouvre_vue(); // an overview opened here would wait for a key that never comes
        QCOMPARE(s.dialogues.questions.size(), 2);
        QCOMPARE(s.dialogues.questions[1].texte, u"Cette classe n'existe pas : 00"_s);
        QVERIFY(w.support_noms()->isVisible());
    }
};

QTEST_MAIN(TestVueEnsemble)
#include "tst_vue_ensemble.moc"
