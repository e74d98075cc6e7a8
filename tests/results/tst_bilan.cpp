/*
 * Drives the results screen Bilan through its real widgets, against a results file written into a
 * fresh temporary folder before each test. Each test writes fixed 80-byte result lines with ligne
 * and builds a Bilan on the shared test context. It then clicks arrows, rows and buttons and
 * checks the list, the colours, the file on disk and the dialogs the context recorded. Answers to
 * confirmations and password prompts are scripted beforehand through t().dialogues. Helpers find
 * controls by object name and stop the whole run when one is missing, and the last test reads
 * pixels of a grab to check that the heading and arrows line up with the list's columns.
 */
#include "foundation/autorise.h"
#include "foundation/verrou_fichier.h"
#include "results/bilan.h"
#include "results/journal.h"
#include "results/messages.h"
#include "support/accessibles.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"
#include "support/octets.h"
#include "ui/couleurs.h"
#include "ui/etiquette_bouton.h"
#include "ui/titre_ombre.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace vek;
using test::ecrit;
using test::lit;

namespace {

// Builds one result line of exactly 80 bytes: an 8-byte date, '|', the title padded or cut to 45,
// then five fields right-justified to 4, each closed by '|'. The separators thus fall at bytes 9,
// 55, 60, 65, 70, 75 and 80, the positions the last test draws. liens lands in the fourth field
// (column 3) and secondes in the seventh (column 6), the columns the sort tests click.
QByteArray ligne(const QByteArray& date, const QByteArray& titre, int liens, int secondes)
{
    // Right-justifying keeps numbers comparable as text: 95 becomes "  95", which sorts before "
    // 300", which sorts before "1234".
    const auto nombre = [](int n) { return QByteArray::number(n).rightJustified(4, ' '); };
    return date + '|' + titre.leftJustified(45, ' ', true) + '|' + nombre(12) + '|' +
           nombre(liens) + '|' + nombre(0) + '|' + nombre(1) + '|' + nombre(secondes) + '|';
}

// Three results, appended in this order.
const QByteArray mars = ligne("09-03-02", "Animaux", 10, 300);
// As YY-MM-DD text, the date order is noel, janvier, mars; the title order is mars, noel, janvier;
// the links and time orders are both janvier, mars, noel.
const QByteArray noel = ligne("08-12-25", "Fruits", 12, 1234);
const QByteArray janvier = ligne("09-01-15", "Zoo", 7, 95);
// Each line ends in CRLF, and the file order mars, noel, janvier differs from every sort order, so
// a test passes only if the screen really sorted.
const QByteArray trois = mars + "\r\n" + noel + "\r\n" + janvier + "\r\n";

// Texts of the list's rows, top to bottom, as displayed.
QStringList lignes_de(const QListWidget* liste)
{
    QStringList lignes;
    for (int i = 0; i < liste->count(); ++i)
        lignes.append(liste->item(i)->text());
    return lignes;
}

// Turns expected byte lines into strings byte for byte through Latin-1, so they can be compared
// with lignes_de.
QStringList en_texte(const QList<QByteArray>& lignes)
{
    QStringList textes;
    for (const QByteArray& l : lignes)
        textes.append(QString::fromLatin1(l));
    return textes;
}

// Columns of the image, between gauche and droite, that hold ink (text, arrows) in the rows
// haut to bas: pixels clearly darker than the band's most common shade, its background.
QList<bool> encre(const QImage& image, int gauche, int droite, int haut, int bas)
{
    QHash<int, int> nuances;
    for (int x = gauche; x < droite; ++x)
        for (int y = haut; y < bas; ++y)
            ++nuances[image.pixelColor(x, y).lightness()];
    // fond starts at 0, whose count is 0 when that shade is absent, so the first shade met with
    // any pixels takes over; on a tie the shade met first in hash order stays.
    int fond = 0;
    for (auto it = nuances.cbegin(); it != nuances.cend(); ++it)
        if (it.value() > nuances.value(fond))
            fond = it.key();
    // One flag per column, indexed from gauche.
    QList<bool> colonnes(droite - gauche, false);
    for (int x = gauche; x < droite; ++x)
        for (int y = haut; y < bas; ++y)
            if (image.pixelColor(x, y).lightness() < fond - 40)
                colonnes[x - gauche] = true;
    return colonnes;
}

// Runs of ink as [first, last] columns.
QList<QPair<int, int>> paquets(const QList<bool>& colonnes, int decalage)
{
    QList<QPair<int, int>> p;
    for (int x = 0; x < colonnes.size(); ++x) {
        if (!colonnes[x])
            continue;
        // A column joins the last run only if it directly follows that run's end. Example: flags
        // F,T,T,F,T with decalage 10 give (11,12) and (14,14).
        if (!p.isEmpty() && p.last().second == decalage + x - 1)
            p.last().second = decalage + x;
        else
            p.append({decalage + x, decalage + x});
    }
    return p;
}

} // namespace

// The results screen, clicked through its real controls.
class TestBilan final : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dossier;
    // The test context whose ctx is handed to each Bilan; tests set its g, ecran and dialogues
    // parts before building the screen.
    std::unique_ptr<test::ContexteTest> m_t;

    test::ContexteTest& t() { return *m_t; }
    // Upper-case name, as g.fichier_bilan gives it; journal() is the log that printing appends to,
    // in the same folder.
    QString fichier() const { return m_dossier->path() + u"/EXO_0102.DAT"_s; }
    QString journal() const { return m_dossier->path() + u"/BILAN.RTF"_s; }

    // Looks a control up by object name anywhere below w; a missing name stops the whole run with
    // qFatal instead of crashing later on a null pointer.
    template <typename T = QWidget> static T* trouve(const QWidget* w, const QString& nom)
    {
        auto* c = w->findChild<T*>(nom);
        if (!c)
            qFatal("no control %s", qPrintable(nom));
        return c;
    }
    static QListWidget* liste(const Bilan& b) { return trouve<QListWidget>(&b, u"liste_bilan"_s); }
    static QLabel* entete(const Bilan& b) { return trouve<QLabel>(&b, u"Etiqu_libellé"_s); }
    static void clique(const QWidget* w, const QString& nom)
    {
        QTest::mouseClick(trouve(w, nom), Qt::LeftButton);
    }
    // Clicks the centre of row rang inside the viewport, so the row must be in view; with Ctrl the
    // click adds to the selection, which ExtendedSelection allows.
    static void choisit(QListWidget* l, int rang, Qt::KeyboardModifiers touches = {})
    {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, touches,
                          l->visualItemRect(l->item(rang)).center());
    }
    // Arrows and buttons are compared through the text colour of their palette, which the tests
    // expect to be console colour 1 or 4.
    static QColor couleur(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
    // Shown and exposed first, for tests that click, hover or grab pixels.
    static void montre(Bilan& b)
    {
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
    }

private slots:
    // Runs before each test: a fresh folder and context, the demo texts loaded, and the results
    // path ending with a slash, followed by the file name and the pupil's and class names.
    void init()
    {
        m_dossier = std::make_unique<QTemporaryDir>();
        m_t = std::make_unique<test::ContexteTest>();
        t().charge_textes_demo();
        t().g.chemin_bilan = m_dossier->path() + u"/"_s;
        t().g.fichier_bilan = u"EXO_0102.DAT"_s;
        t().g.nom_eleve = u"Chloé"_s;
        t().g.nom_classe = u"CM1"_s;
    }

    // Every label number these screens use must resolve to a non-empty text in the demo tables; on
    // failure the number is printed to show which one is missing.
    void the_demo_tables_hold_every_text_of_the_results()
    {
        for (int n : {10,
                      13,
                      19,
                      40,
                      41,
                      42,
                      43,
                      44,
                      45,
                      46,
                      47,
                      48,
                      313,
                      315,
                      317,
                      318,
                      320,
                      321,
                      322,
                      323,
                      800,
                      830,
                      messages::resultats_trop_grands,
                      messages::resultats_non_ecrits,
                      messages::journal_non_ecrit,
                      messages::sortie_non_ecrite,
                      messages::journal_non_efface})
            QVERIFY2(!t().ctx.libelle(n).isEmpty(), qPrintable(QString::number(n)));
    }

    void loading_sorts_by_date_and_marks_the_first_arrow()
    {
        // The name on disk differs in case from the one the sign-in screen makes.
        ecrit(m_dossier->path() + u"/exo_0102.dat"_s, trois);
        Bilan b(t().ctx);
        // File order mars, noel, janvier becomes noel, janvier, mars, the date order, without any
        // click.
        QCOMPARE(lignes_de(liste(b)), en_texte({noel, janvier, mars}));
        // Arrow 0 (date) is drawn in colour 4, the six others in colour 1.
        QCOMPARE(couleur(trouve(&b, u"btn_trier(0)"_s)), ui::couleur_console(4));
        for (int k = 1; k < 7; ++k)
            QCOMPARE(couleur(trouve(&b, u"btn_trier(%1)"_s.arg(k))), ui::couleur_console(1));
        // The heading is label 830 followed by the number of lines, here 3.
        QCOMPARE(entete(b)->text(), t().ctx.libelle(830) + u"3"_s);
        QCOMPARE(trouve<QLabel>(&b, u"Etiqu_nom"_s)->text(), u"Résultats : Chloé"_s);
        QCOMPARE(trouve<QLabel>(&b, u"Btn_imprimer"_s)->text(), t().ctx.libelle(13));
        QCOMPARE(trouve<QLabel>(&b, u"btn_effacer"_s)->text(), t().ctx.libelle(19));
        QCOMPARE(liste(b)->selectionMode(), QAbstractItemView::ExtendedSelection);
        QVERIFY(t().dialogues.questions.isEmpty());
    }

    void every_control_has_a_name_a_person_would_say()
    {
        ecrit(fichier(), trois);
        Bilan b(t().ctx);
        montre(b);
        // noms_muets returns the controls it rejects; the list must come back empty, and it is
        // printed otherwise.
        QVERIFY2(test::noms_muets(b).isEmpty(), qPrintable(test::noms_muets(b).join(u", ")));
    }

    void the_screen_fills_it_and_places_its_panels_by_formula()
    {
        ecrit(fichier(), trois);
        // At 12000 by 9000 twips on the 800 by 600 screen checked below, one pixel is 15 twips.
        t().ecran.taille_twips = {12000, 9000};
        Bilan b(t().ctx);
        QCOMPARE(b.size(), QSize(800, 600));
        // (12000 - 9195) / 2 = 1402.5 and (9000 - 5775) * 0.75 = 2418.75 twips; the title
        // 300 to the right and 800 above.
        QCOMPARE(b.support_bilan()->geometry(), QRect(94, 161, 613, 385));
        // (1402.5 + 300) / 15 = 113.5 gives 114, and (2418.75 - 800) / 15 ≈ 107.9 gives 108.
        QCOMPARE(b.support_titre()->pos(), QPoint(114, 108));
        QVERIFY(b.support_titre()->isVisibleTo(&b));
        QCOMPARE(trouve<QLabel>(b.support_titre(), u"Etiqu_titre(0)"_s)->text(),
                 t().ctx.libelle(800));
        QVERIFY(b.windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    void an_absent_file_leaves_the_list_empty_and_the_heading_bare()
    {
        // No file is written: the list stays empty, the heading has no count, and no error is
        // shown.
        Bilan b(t().ctx);
        QCOMPARE(liste(b)->count(), 0);
        QCOMPARE(entete(b)->text(), t().ctx.libelle(830));
        QVERIFY(t().dialogues.questions.isEmpty());
    }

    void a_file_too_large_is_refused_with_a_message()
    {
        // One byte over taille_max_texte is enough to be refused: nothing is listed and one error,
        // titled label 313, is raised.
        ecrit(fichier(), QByteArray(taille_max_texte + 1, 'x'));
        Bilan b(t().ctx);
        QCOMPARE(liste(b)->count(), 0);
        QCOMPARE(t().dialogues.questions.size(), 1);
        QVERIFY(t().dialogues.questions[0].texte.startsWith(
            t().ctx.libelle(messages::resultats_trop_grands)));
        // Guards the startsWith above, which an empty text would pass trivially.
        QVERIFY(!t().ctx.libelle(messages::resultats_trop_grands).isEmpty());
        QCOMPARE(t().dialogues.questions[0].titre, t().ctx.libelle(313));
        QCOMPARE(t().dialogues.questions[0].icone, Icone::Erreur);
    }

    void each_arrow_sorts_its_column_data()
    {
        // The test adds an empty line to the file, which sorts first in every column, so each
        // expected list here is later prefixed with an empty row.
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QStringList>("attendu");
        QTest::addRow("title") << 1 << en_texte({mars, noel, janvier});
        QTest::addRow("links") << 3 << en_texte({janvier, mars, noel});
        QTest::addRow("time, 1234 after 300") << 6 << en_texte({janvier, mars, noel});
        // Clicking the date arrow, already active after loading, keeps the ascending date order
        // rather than reversing it.
        QTest::addRow("date again") << 0 << en_texte({noel, janvier, mars});
    }
    void each_arrow_sorts_its_column()
    {
        QFETCH(int, colonne);
        QFETCH(QStringList, attendu);
        ecrit(fichier(), trois + "\r\n"); // and an empty line, which sorts first
        Bilan b(t().ctx);
        montre(b);
        clique(&b, u"btn_trier(%1)"_s.arg(colonne));
        // The empty row comes first whatever the column, and the four rows make the heading's
        // count 4.
        QCOMPARE(lignes_de(liste(b)), QStringList{QString()} + attendu);
        for (int k = 0; k < 7; ++k)
            QCOMPARE(couleur(trouve(&b, u"btn_trier(%1)"_s.arg(k))),
                     ui::couleur_console(k == colonne ? 4 : 1));
        QCOMPARE(entete(b)->text(), t().ctx.libelle(830) + u"4"_s);
        QCOMPARE(lit(fichier()), trois + "\r\n"); // sorting alone writes nothing
    }

    void erasing_after_a_sort_on_links_leaves_the_file_in_that_order()
    {
        ecrit(fichier(), trois);
        // One yes answered in advance, for the erase confirmation.
        t().dialogues.reponses = {Reponse::Oui};
        Bilan b(t().ctx);
        montre(b);
        clique(&b, u"btn_trier(3)"_s);
        QCOMPARE(lignes_de(liste(b)), en_texte({janvier, mars, noel}));
        // Row 1 after the links sort is mars, so mars is what gets erased.
        choisit(liste(b), 1);
        clique(&b, u"btn_effacer"_s);
        QCOMPARE(t().dialogues.questions.size(), 1);
        QCOMPARE(t().dialogues.questions[0].texte, t().ctx.libelle(318));
        // The file is rewritten in the order shown, janvier then noel, not in its old order.
        QCOMPARE(lit(fichier()), janvier + "\r\n" + noel + "\r\n");
        QCOMPARE(lignes_de(liste(b)), en_texte({janvier, noel}));
        // The count is the one of the last sort.
        QCOMPARE(entete(b)->text(), t().ctx.libelle(830) + u"3"_s);
        // The erase button is back in colour 1 after the click.
        QCOMPARE(couleur(trouve(&b, u"btn_effacer"_s)), ui::couleur_console(1));
    }

    void erasing_asks_the_teacher_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<Reponse>>("reponses");
        QTest::addColumn<QStringList>("saisies");
        QTest::addColumn<bool>("efface");
        // Mode 0 asks yes or no. Mode 1 compares the typed word with g.mot_de_passe, whatever the
        // case. Mode 2 checks it against the master fingerprint, also whatever the case. A wrong
        // word or an empty entry, as a cancel gives, erases nothing.
        QTest::addRow("no password, yes")
            << 0 << QList<Reponse>{Reponse::Oui} << QStringList() << true;
        QTest::addRow("no password, no")
            << 0 << QList<Reponse>{Reponse::Non} << QStringList() << false;
        QTest::addRow("class password") << 1 << QList<Reponse>() << QStringList{u"cHaT"_s} << true;
        QTest::addRow("master password")
            << 2 << QList<Reponse>() << QStringList{u"bavunt"_s} << true;
        QTest::addRow("wrong password")
            << 1 << QList<Reponse>() << QStringList{u"chien"_s} << false;
        QTest::addRow("cancel") << 1 << QList<Reponse>() << QStringList{QString()} << false;
    }
    void erasing_asks_the_teacher()
    {
        QFETCH(int, mode);
        QFETCH(QList<Reponse>, reponses);
        QFETCH(QStringList, saisies);
        QFETCH(bool, efface);
        ecrit(fichier(), trois);
        t().g.mode_mot_de_passe = mode;
        t().g.mot_de_passe = u"Chat"_s;
        t().g.empreinte_maitre = empreinte_mot_de_passe(u"BAVUNT"_s);
        t().dialogues.reponses = reponses;
        t().dialogues.saisies = saisies;
        Bilan b(t().ctx);
        montre(b);
        // Rows 0 and 2 in date order are noel and mars; Ctrl keeps both selected, so only janvier
        // remains after an erase.
        choisit(liste(b), 0);
        choisit(liste(b), 2, Qt::ControlModifier);
        clique(&b, u"btn_effacer"_s);
        QCOMPARE(t().dialogues.imprevus, 0);
        // With a password mode, the prompt's text starts with label 318, the erase question.
        if (mode != 0)
            QVERIFY(t().dialogues.demandes[0].question.startsWith(t().ctx.libelle(318)));
        QCOMPARE(lit(fichier()), efface ? janvier + "\r\n" : trois);
        QCOMPARE(liste(b)->count(), efface ? 1 : 3);
    }

    void nothing_selected_says_so_and_does_nothing_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::addRow("print") << u"Btn_imprimer"_s;
        QTest::addRow("erase") << u"btn_effacer"_s;
    }
    void nothing_selected_says_so_and_does_nothing()
    {
        QFETCH(QString, bouton);
        ecrit(fichier(), trois);
        Bilan b(t().ctx);
        montre(b);
        // With nothing selected, both buttons give the same information box (label 317, title 313,
        // one OK) and ask for no password.
        clique(&b, bouton);
        QCOMPARE(t().dialogues.questions.size(), 1);
        QCOMPARE(t().dialogues.questions[0].texte, t().ctx.libelle(317));
        QCOMPARE(t().dialogues.questions[0].titre, t().ctx.libelle(313));
        QCOMPARE(t().dialogues.questions[0].icone, Icone::Information);
        QCOMPARE(t().dialogues.questions[0].boutons, Boutons::Ok);
        QVERIFY(t().dialogues.demandes.isEmpty());
        // The button stays visible, the file is unchanged and no log file is created.
        QVERIFY(trouve(&b, bouton)->isVisible());
        QCOMPARE(lit(fichier()), trois);
        QVERIFY(!QFile::exists(journal()));
    }

    void a_file_that_cannot_be_rewritten_says_so_and_keeps_every_line()
    {
        ecrit(fichier(), trois);
        // Read-only for owner and group, so the rewrite after the confirmation fails.
        QVERIFY(QFile::setPermissions(fichier(), QFile::ReadOwner | QFile::ReadGroup));
        t().dialogues.reponses = {Reponse::Oui};
        Bilan b(t().ctx);
        montre(b);
        choisit(liste(b), 0);
        clique(&b, u"btn_effacer"_s);
        // The first dialog is the confirmation, the second the error naming the file; the file and
        // all three rows are kept.
        QCOMPARE(t().dialogues.questions.size(), 2);
        QVERIFY(t().dialogues.questions[1].texte.startsWith(
            t().ctx.libelle(messages::resultats_non_ecrits)));
        QVERIFY(t().dialogues.questions[1].texte.contains(u"EXO_0102.DAT"_s));
        QCOMPARE(t().dialogues.questions[1].icone, Icone::Erreur);
        QCOMPARE(lit(fichier()), trois);
        QCOMPARE(liste(b)->count(), 3);
    }

    void erasing_while_another_pc_writes_the_file_changes_nothing_and_says_so()
    {
        ecrit(fichier(), trois);
        t().dialogues.reponses = {Reponse::Oui};
        Bilan b(t().ctx);
        montre(b);
        choisit(liste(b), 0);
        // autre_pc holds the lock on the results file while the erase runs; the screen must report
        // fichier_occupe and leave the file and the list as they were.
        VerrouFichier autre_pc(fichier());
        QVERIFY(autre_pc.tenu());
        clique(&b, u"btn_effacer"_s);
        QCOMPARE(t().dialogues.questions.size(), 2);
        QVERIFY(
            t().dialogues.questions[1].texte.startsWith(t().ctx.libelle(messages::fichier_occupe)));
        QVERIFY(t().dialogues.questions[1].texte.contains(u"EXO_0102.DAT"_s));
        QCOMPARE(lit(fichier()), trois);
        QCOMPARE(liste(b)->count(), 3);
    }

    void erasing_keeps_a_line_another_pc_added_and_shows_it()
    {
        ecrit(fichier(), trois);
        t().dialogues.reponses = {Reponse::Oui};
        Bilan b(t().ctx);
        montre(b);
        // premiere is noel, the row that will be erased.
        const QString premiere = liste(b)->item(0)->text();
        const QByteArray nouvelle = ligne("09-04-01", "Venue d'un autre poste", 3, 30);
        // Appended after the screen loaded, so the list does not show it yet.
        QCOMPARE(ajoute_lignes(fichier(), {QString::fromLatin1(nouvelle)}), ErreurFichier::Aucune);
        choisit(liste(b), 0);
        clique(&b, u"btn_effacer"_s);
        QVERIFY(lit(fichier()).endsWith(nouvelle + "\r\n"));
        QVERIFY(!lit(fichier()).contains(premiere.toLatin1()));
        // Three rows: the two originals left plus the appended line, which the erase read back
        // from the file and shows last.
        QCOMPARE(liste(b)->count(), 3);
        QCOMPARE(liste(b)->item(2)->text(), QString::fromLatin1(nouvelle));
    }

    void more_than_500_lines_are_all_listed_and_erasing_loses_none()
    {
        // Appended oldest first with falling times: a sort on time reverses them all.
        QByteArray octets;
        QList<QByteArray> lignes;
        for (int i = 0; i < 530; ++i) {
            lignes.append(ligne("09-03-25", "Exercice " + QByteArray::number(i), 1, 2000 - i));
            octets += lignes.last() + "\r\n";
        }
        ecrit(fichier(), octets);
        t().dialogues.reponses = {Reponse::Oui};
        Bilan b(t().ctx);
        montre(b);
        clique(&b, u"btn_trier(6)"_s);
        // All 530 lines are listed and counted; none are dropped past 500.
        QCOMPARE(liste(b)->count(), 530);
        QCOMPARE(entete(b)->text(), t().ctx.libelle(830) + u"530"_s);
        QCOMPARE(liste(b)->item(0)->text(), QString::fromLatin1(lignes[529]));
        QCOMPARE(liste(b)->item(529)->text(), QString::fromLatin1(lignes[0]));
        // Row 520 must be in view, since choisit clicks inside the viewport.
        liste(b)->scrollToItem(liste(b)->item(520));
        // After the reversal, row 520 holds lignes[529 - 520], that is lignes[9].
        choisit(liste(b), 520);
        clique(&b, u"btn_effacer"_s);
        QByteArray attendu;
        for (int i = 529; i >= 0; --i)
            if (i != 9)
                attendu += lignes[i] + "\r\n";
        QCOMPARE(lit(fichier()), attendu);
    }

    void lines_of_any_shape_survive_an_erase()
    {
        // Lines already in date order: empty, binary with a NUL, whole, cut short, and
        // bytes Windows-1252 leaves undefined.
        const QByteArray original = lit(test::fixture(__FILE__, u"lignes_diverses.dat"_s));
        ecrit(fichier(), original);
        t().dialogues.reponses = {Reponse::Oui};
        Bilan b(t().ctx);
        montre(b);
        // Six rows are listed, including the empty and binary ones.
        QCOMPARE(liste(b)->count(), 6);
        choisit(liste(b), 2);
        clique(&b, u"btn_effacer"_s);
        // Splitting on LF keeps any CR inside the pieces, so each kept line keeps its own ending.
        // The seventh, empty piece after the final LF is left out by the loop of six.
        const QList<QByteArray> lignes = original.split('\n');
        QByteArray attendu;
        for (int i = 0; i < 6; ++i)
            if (i != 2)
                attendu += lignes[i] + '\n';
        QCOMPARE(lit(fichier()), attendu);
    }

    void printing_adds_the_selection_and_hides_the_button_until_the_next_opening()
    {
        ecrit(fichier(), trois);
        t().g.option_impression = 0; // the class's printing option plays no part here
        {
            Bilan b(t().ctx);
            montre(b);
            // Rows 2 and then 0 with Ctrl select mars and noel.
            choisit(liste(b), 2);
            choisit(liste(b), 0, Qt::ControlModifier);
            clique(&b, u"Btn_imprimer"_s);
            QVERIFY(!trouve(&b, u"Btn_imprimer"_s)->isVisible());
            QVERIFY(t().dialogues.questions.isEmpty());
        }
        // The entry lists the selection in the list's order, noel before mars, not in click order.
        // The log did not exist, so it starts with the RTF prologue.
        const QStringList entree = entree_selection(t().ctx.libelle(800), u"CM1"_s, u"Chloé"_s,
                                                    en_texte({noel, mars}), t().ctx.libelle(830));
        QCOMPARE(lit(journal()), *encode_lignes(QStringList{prologue_rtf()} + entree));
        Bilan b(t().ctx);
        montre(b);
        // A newly opened screen shows the print button again.
        QVERIFY(trouve(&b, u"Btn_imprimer"_s)->isVisible());
    }

    void printing_to_a_log_that_cannot_be_written_says_so_and_keeps_the_button()
    {
        ecrit(fichier(), trois);
        // An existing, read-only log that must stay byte for byte as it was after the failed
        // print.
        ecrit(journal(), "{\\rtf1\r\n");
        QVERIFY(QFile::setPermissions(journal(), QFile::ReadOwner | QFile::ReadGroup));
        Bilan b(t().ctx);
        montre(b);
        choisit(liste(b), 0);
        clique(&b, u"Btn_imprimer"_s);
        QCOMPARE(t().dialogues.questions.size(), 1);
        QVERIFY(t().dialogues.questions[0].texte.startsWith(
            t().ctx.libelle(messages::journal_non_ecrit)));
        QCOMPARE(t().dialogues.questions[0].icone, Icone::Erreur);
        QVERIFY(trouve(&b, u"Btn_imprimer"_s)->isVisible());
        QCOMPARE(lit(journal()), QByteArray("{\\rtf1\r\n"));
    }

    void escape_and_the_x_close_the_screen_data()
    {
        QTest::addColumn<bool>("echap");
        QTest::addRow("Esc") << true;
        QTest::addRow("x") << false;
    }
    void escape_and_the_x_close_the_screen()
    {
        QFETCH(bool, echap);
        ecrit(fichier(), trois);
        Bilan b(t().ctx);
        montre(b);
        // Whether Esc is pressed in the list or btn_quitter is clicked, the screen must be hidden
        // and the file left untouched.
        if (echap)
            QTest::keyClick(liste(b), Qt::Key_Escape);
        else
            clique(&b, u"btn_quitter"_s);
        QVERIFY(!b.isVisible());
        QCOMPARE(lit(fichier()), trois);
    }

    void tips_follow_the_mouse_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<int>("numero");
        QTest::addRow("sort arrow") << u"btn_trier(4)"_s << 315;
        QTest::addRow("print") << u"Btn_imprimer"_s << 321;
        QTest::addRow("erase") << u"btn_effacer"_s << 322;
        QTest::addRow("quit") << u"btn_quitter"_s << 323;
    }
    void tips_follow_the_mouse()
    {
        QFETCH(QString, controle);
        QFETCH(int, numero);
        ecrit(fichier(), trois);
        Bilan b(t().ctx);
        montre(b);
        auto* conseil = trouve<QLabel>(&b, u"Etiqu_conseil"_s);
        // Tips change on hover, so QTRY_COMPARE waits for the text; QPoint(4, 4) lies inside each
        // control.
        QTest::mouseMove(trouve(&b, controle), QPoint(4, 4));
        QTRY_COMPARE(conseil->text(), t().ctx.libelle(numero));
        // The bare panel clears the tip, the list's rows show label 320, and a click on the tip
        // itself clears it at once, with no waiting.
        QTest::mouseMove(b.support_bilan(), QPoint(3, 3));
        QTRY_COMPARE(conseil->text(), QString());
        QTest::mouseMove(liste(b)->viewport(), QPoint(20, 5));
        QTRY_COMPARE(conseil->text(), t().ctx.libelle(320));
        QTest::mouseClick(conseil, Qt::LeftButton);
        QCOMPARE(conseil->text(), QString());
        // The heading empties the tip, also where an arrow reaches down over it.
        QTest::mouseMove(liste(b)->viewport(), QPoint(30, 9));
        QTRY_COMPARE(conseil->text(), t().ctx.libelle(320));
        const QWidget* fleche = trouve(&b, u"btn_trier(1)"_s);
        // x is the arrow's left edge plus 4, made relative to the heading, so the pointer rests on
        // the heading where arrow 1 overlaps it.
        QTest::mouseMove(entete(b), QPoint(fleche->x() + 4 - entete(b)->x(), 4));
        QTRY_COMPARE(conseil->text(), QString());
    }

    // The heading's characters stand over the list's, and each arrow over its column.
    void the_heading_and_the_arrows_stand_over_the_columns()
    {
        // The heading's own text, written as a list line so that the two renderings can be
        // compared pixel by pixel.
        const QByteArray titre = t().ctx.libelle(830).toLatin1();
        QByteArray barres(80, ' ');
        // Bars at ligne's separator positions, in a row of spaces that sorts before the heading
        // text.
        for (int p : {9, 55, 60, 65, 70, 75, 80})
            barres[p - 1] = '|';
        // A line of separators, then the heading itself as a line of the list.
        ecrit(fichier(), titre + "\r\n" + barres + "\r\n");
        Bilan b(t().ctx);
        montre(b);
        QListWidget* l = liste(b);
        QCOMPARE(lignes_de(l), en_texte({barres, titre}));
        // Pixels of the panel that holds the heading, the arrows and the list; every rectangle
        // below is mapped into its coordinates.
        const QImage image = b.support_bilan()->grab().toImage();
        const QLabel* haut = entete(b);
        // origine maps viewport coordinates to the panel's.
        const QPoint origine = l->viewport()->mapTo(b.support_bilan(), QPoint(0, 0));
        const QRect separateurs = l->visualItemRect(l->item(0)).translated(origine);
        const QRect copie = l->visualItemRect(l->item(1)).translated(origine);
        // Inside the heading's border.
        const int gauche = haut->x() + 2;
        const int droite = haut->geometry().right() - 1;

        // Runs of ink along the heading row and along the list row that holds the same text; equal
        // runs mean the same characters at the same x.
        const auto dans_entete = paquets(
            encre(image, gauche, droite, haut->y() + 2, haut->geometry().bottom() - 1), gauche);
        const auto dans_liste =
            paquets(encre(image, gauche, droite, copie.top(), copie.bottom()), gauche);
        // More than 20 runs, so the check covers many glyphs.
        QVERIFY(dans_liste.size() > 20);
        // The heading goes on with the line count.
        QVERIFY(dans_entete.size() >= dans_liste.size());
        for (qsizetype i = 0; i + 1 < dans_liste.size(); ++i)
            QVERIFY2(dans_entete[i] == dans_liste[i],
                     qPrintable(u"glyph %1 at %2 in the heading, %3 in the list"_s.arg(i)
                                    .arg(dans_entete[i].first)
                                    .arg(dans_liste[i].first)));

        // The separators bound the columns that the arrows must stand over.
        const auto bornes = paquets(
            encre(image, gauche, droite, separateurs.top() + 1, separateurs.bottom() - 1), gauche);
        QCOMPARE(bornes.size(), 7);
        const int haut_fleches = trouve(&b, u"btn_trier(0)"_s)->y();
        // The arrow band runs from the top of arrow 0 down to the heading's top, starting at the
        // list's left edge.
        const auto fleches = paquets(encre(image, l->x(), droite, haut_fleches, haut->y()), l->x());
        QCOMPARE(fleches.size(), 7);
        for (int k = 0; k < 7; ++k) {
            // Column k lies between the end of bar k - 1 (or the list's left edge for k = 0) and
            // the start of bar k; each arrow's midpoint must fall strictly inside it.
            const int debut = k == 0 ? l->x() : bornes[k - 1].second;
            const int centre = (fleches[k].first + fleches[k].second) / 2;
            QVERIFY2(
                centre > debut && centre < bornes[k].first,
                qPrintable(
                    u"arrow %1 at %2, column from %3 to %4"_s.arg(k).arg(centre).arg(debut).arg(
                        bornes[k].first)));
        }
    }
};

// Creates the application that widgets need and runs each slot, with init before it.
QTEST_MAIN(TestBilan)
#include "tst_bilan.moc"
