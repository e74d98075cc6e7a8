/*
 * Qt Test suite that drives the class settings dialog, Parametres, through its named child widgets
 * and checks the bytes it writes to a class's parameter file (GROUPEnn.PAR) and exercise list
 * (EXO_nn.LST). Ecole builds a temporary deployment with five exercises and opens the dialog,
 * recording every call to the editor hook, while AutrePoste opens a second dialog on the same
 * paths to play another computer saving in between. Message-box answers, print-program choices and
 * typed inputs are queued in the context's fakes beforehand, and the questions asked, launched
 * programs and printed documents are read back afterwards. initTestCase must run first so that
 * standard paths and the temporary folder point into m_temporaire.
 */
#include "exercise/document_exercice.h"
#include "foundation/aides.h"
#include "foundation/cp1252.h"
#include "foundation/dossier_personnel.h"
#include "foundation/empreinte.h"
#include "foundation/verrou_fichier.h"
#include "impression/document_imprime.h"
#include "settings/parametres.h"
#include "signin/choix_elv.h"
#include "support/accessibles.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"
#include "support/modal.h"
#include "support/octets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace vek;
using test::ecrit;
using test::lit;

namespace {

// Builds a list row as the dialog shows it: the title padded with spaces to 45 characters, then
// the file name, e.g. "zoo" becomes "zoo" plus 42 spaces then "ZOO.VEK". leftJustified does not
// truncate, so a title longer than 45 characters pushes the file name further right.
QString rangee(const QString& titre, const QString& fichier)
{
    return titre.leftJustified(45, u' ') + fichier;
}

QByteArray octets(const QString& texte)
{
    // Gives the Windows-1252 bytes the class files hold. The encode result is dereferenced
    // directly, so callers only pass text that Windows-1252 can hold.
    return *cp1252::encode(texte);
}

QStringList textes_de(const QListWidget* l)
{
    // Collects the rows in display order, so comparisons also check the sorting.
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t.append(l->item(i)->text());
    return t;
}

void choisit(QListWidget* l, const QStringList& fichiers)
{
    // Sets the selection to exactly the rows whose file name, read from column 45 as rangee places
    // it, is in the list. Every other row is deselected, so earlier selections never carry over.
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setSelected(fichiers.contains(l->item(i)->text().mid(45)));
}

void double_clic(QListWidget* l, const QString& fichier)
{
    for (int i = 0; i < l->count(); ++i) {
        // Rows are matched on the file name alone, because titles can change when an exercise is
        // edited.
        if (l->item(i)->text().mid(45) != fichier)
            continue;
        const QPoint centre = l->visualItemRect(l->item(i)).center();
        // A real double-click begins with a single click, so one is sent first at the row's centre
        // before the double-click.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        return;
    }
    QFAIL(qPrintable(u"no entry "_s + fichier));
}

// A school with five exercises; class 2 is the current class.
struct Ecole {
    test::DeploiementTest d;
    test::ContexteTest t;
    std::unique_ptr<Parametres> w;
    // Holds the value of t.g.reponse at each editor call: "1" plus the path for an exercise edited
    // from the pool, "0" plus the path for one viewed from the chosen list, and an empty string
    // for a new exercise.
    QStringList editions; // what the editor was handed, each time it opened
    // Optional extra step run inside the editor hook, used to change exercise files on disk as the
    // editor would.
    std::function<void()> editeur;

    // Points the program, groups and report folders into the test deployment and creates the two
    // folders the class files go in. Class 2 is current, so by default the dialog reads and writes
    // GROUPE02.PAR and EXO_02.LST.
    Ecole()
    {
        t.charge_textes_demo();
        t.g.chemin_appli = d.programme() + u'/';
        t.g.chemin_groupes = d.ecole() + u"/_groupes/"_s;
        t.g.chemin_bilan = d.programme() + u"/_bilan/"_s;
        t.g.classe_courante = 2;
        QDir().mkpath(t.g.chemin_groupes);
        QDir().mkpath(t.g.chemin_bilan);
        exercice(u"ANIMAUX.VEK"_s, "Les animaux et leurs petits");
        exercice(u"contrair.vek"_s, "Les \"contraires\"");
        // The literal is split so that the following "c", itself a hex digit, is not taken into
        // the \xc9 escape.
        exercice(u"ECRIRE.VEK"_s, "\xc9"
                                  "crire les nombres");
        exercice(u"MOTS.VEK"_s, "Vocabulaire");
        exercice(u"ZOO.VEK"_s, "zoo");
    }
    void exercice(const QString& fichier, const QByteArray& titre) const
    {
        // Each exercise file is a title line followed by one word pair, all ending in CRLF.
        d.ecrit(u"EXO/"_s + fichier, titre + "\r\nun|one\r\n");
    }
    // Both paths are fixed to class 2. Tests that change classe_courante build their file paths
    // themselves.
    QString parametres() const { return t.g.chemin_groupes + u"GROUPE02.PAR"_s; }
    QString liste() const { return t.g.chemin_bilan + u"EXO_02.LST"_s; }

    void ouvre()
    {
        // A fresh dialog is made on each call, so it reads whatever is on disk at that moment.
        w = std::make_unique<Parametres>(t.ctx);
        // The hook runs in place of the real editor. It records what it was handed and then runs
        // the optional editeur step.
        w->set_editeur([this] {
            editions.append(t.g.reponse);
            if (editeur)
                editeur();
        });
        w->show();
        // A failed QVERIFY here returns only from ouvre, so the calling test would go on with an
        // unexposed window.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    template <typename T = QWidget> T* c(const QString& nom) const
    {
        // Looks a control up by object name. A missing name is printed as a warning and null is
        // returned, which makes the test that uses it crash visibly.
        auto* x = w->findChild<T*>(nom);
        if (!x)
            qWarning("no control %s", qPrintable(nom));
        return x;
    }
    QListWidget* source() const { return c<QListWidget>(u"Liste_source"_s); }
    QListWidget* retenus() const { return c<QListWidget>(u"Liste_retenus"_s); }
    void clique(const QString& nom) const { QTest::mouseClick(c(nom), Qt::LeftButton); }
};

// Another PC on the same school disk, with its own settings screen and message boxes.
struct AutrePoste {
    test::ContexteTest t;
    std::unique_ptr<Parametres> w;

    explicit AutrePoste(const Ecole& e)
    {
        t.charge_textes_demo();
        // Copies the paths and the current class from the first PC, so both dialogs read and write
        // the same two class files. Each PC keeps its own dialogues fakes, so each one's questions
        // are counted separately.
        t.g = e.t.g;
        w = std::make_unique<Parametres>(t.ctx);
        // The editor hook does nothing here. This PC only saves settings.
        w->set_editeur([] {});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    // Unlike Ecole::c, this lookup gives no warning for a missing name.
    template <typename T = QWidget> T* c(const QString& nom) const { return w->findChild<T*>(nom); }
    void clique(const QString& nom) const { QTest::mouseClick(c(nom), Qt::LeftButton); }
};

} // namespace

class TestParametres final : public QObject {
    Q_OBJECT
    QTemporaryDir m_temporaire;

private slots:
    void initTestCase()
    {
        // Test mode keeps QStandardPaths away from the real user folders.
        QStandardPaths::setTestModeEnabled(true);
        // TMPDIR is pointed into m_temporaire, which is where the print tests look for the RTF
        // output file under the personal folder.
        qputenv("TMPDIR", m_temporaire.path().toLocal8Bit());
    }

    void a_class_without_files_opens_on_the_defaults_and_saves_them()
    {
        Ecole e;
        // With class 0 current, the expected files are GROUPE00.PAR and EXO_00.LST, named in full
        // below, and the default name is "Classe 01": the class number plus one, on two digits.
        e.t.g.classe_courante = 0;
        e.ouvre();
        QCOMPARE(e.w->objectName(), u"paramètres"_s);
        QCOMPARE(e.w->windowTitle(), e.t.textes.libelle(240));
        QCOMPARE(e.c<QLineEdit>(u"Saisie_NomGroupe"_s)->text(), u"Classe 01"_s);
        QVERIFY(!e.c<QCheckBox>(u"Coche_motPasse"_s)->isChecked());
        // With the password unticked, its box, label and the pupils' password checkbox all stay
        // hidden.
        QVERIFY(!e.c(u"saisie_motPasse"_s)->isVisible());
        QVERIFY(!e.c(u"etiqu_motPasse"_s)->isVisible());
        QVERIFY(!e.c(u"Coche_MotPasseElève"_s)->isVisible());
        QVERIFY(!e.c(u"Etiqu_Coche_MotPasseElève"_s)->isVisible());
        QVERIFY(e.c<QCheckBox>(u"Coche_son"_s)->isChecked());
        QVERIFY(e.c<QCheckBox>(u"Coche_impression"_s)->isChecked());
        // All five exercises start in the pool because there is no list file to choose any of
        // them.
        QCOMPARE(e.source()->count(), 5);
        QCOMPARE(e.retenus()->count(), 0);
        // In a French reader's order: "É" with the "E"s, quotes gone, names in capitals.
        QCOMPARE(
            textes_de(e.source()),
            (QStringList{rangee(u"Écrire les nombres"_s, u"ECRIRE.VEK"_s),
                         rangee(u"Les animaux et leurs petits"_s, u"ANIMAUX.VEK"_s),
                         rangee(u"Les contraires"_s, u"CONTRAIR.VEK"_s),
                         rangee(u"Vocabulaire"_s, u"MOTS.VEK"_s), rangee(u"zoo"_s, u"ZOO.VEK"_s)}));
        // Each list's label is a table text followed by its row count in parentheses.
        QCOMPARE(e.c<QLabel>(u"etiqu_source"_s)->text(), e.t.textes.libelle(250) + u" (5)"_s);
        QCOMPARE(e.c<QLabel>(u"Etiqu_retenus"_s)->text(), e.t.textes.libelle(251) + u" (0)"_s);

        // A name of only spaces counts as empty, so the default name "Classe 01" is saved instead.
        e.c<QLineEdit>(u"Saisie_NomGroupe"_s)->setText(u"  "_s);
        e.clique(u"btn_ok"_s);
        QVERIFY(!e.w->isVisible());
        QCOMPARE(e.w->result(), int(QDialog::Accepted));
        // The parameter file holds the name, then "-" for no password, then " 0 " for the pupils'
        // password checkbox.
        QCOMPARE(lit(e.t.g.chemin_groupes + u"GROUPE00.PAR"_s),
                 QByteArray("Classe 01\r\n-\r\n 0 \r\n"));
        // The list file's first line holds two flags: sound first, printing second, both ticked
        // here. The exercise rows follow it, and there are none here.
        QCOMPARE(lit(e.t.g.chemin_bilan + u"EXO_00.LST"_s), QByteArray("11\r\n"));
        // imprevus counts message boxes that no queued answer was prepared for. Zero means the
        // dialog asked nothing it was not expected to ask.
        QCOMPARE(e.t.dialogues.imprevus, 0);
    }

    void every_control_has_a_name_a_screen_reader_can_say()
    {
        Ecole e;
        // A chosen exercise is written first, so the lower list has a row to be checked as well.
        ecrit(e.liste(), "01\r\n" + octets(rangee(u"zoo"_s, u"ZOO.VEK"_s)) + "\r\n");
        e.ouvre();
        // Lists the controls that have no accessible name. Their names are joined into the failure
        // message.
        const QStringList muets = test::noms_muets(*e.w);
        QVERIFY2(muets.isEmpty(), qPrintable(muets.join(u", "_s)));
    }

    void a_class_is_read_into_the_screen()
    {
        Ecole e;
        ecrit(e.parametres(),
              "CM1 de M. Roux\r\n" + octets(brouille(u"Chat"_s, 1)) + "\r\n 1 \r\n");
        // The list's flags "01" mean sound off and printing on. PARTI.VEK is listed but has no
        // file.
        ecrit(e.liste(), "01\r\n" + octets(rangee(u"zoo"_s, u"ZOO.VEK"_s)) + "\r\n" +
                             octets(rangee(u"Parti"_s, u"PARTI.VEK"_s)) + "\r\n");
        // The global sound option is set to 1 before opening, to show that the value read from the
        // list file replaces it.
        e.t.g.option_son = 1;
        e.ouvre();
        QCOMPARE(e.c<QLineEdit>(u"Saisie_NomGroupe"_s)->text(), u"CM1 de M. Roux"_s);
        auto* mot = e.c<QLineEdit>(u"saisie_motPasse"_s);
        QVERIFY(mot->isVisible());
        QCOMPARE(mot->text(), u"Chat"_s);
        QCOMPARE(mot->echoMode(), QLineEdit::Password);
        QCOMPARE(mot->maxLength(), 20);
        QVERIFY(e.c(u"etiqu_motPasse"_s)->isVisible());
        QVERIFY(e.c<QCheckBox>(u"Coche_motPasse"_s)->isChecked());
        QVERIFY(e.c<QCheckBox>(u"Coche_MotPasseElève"_s)->isChecked());
        QVERIFY(e.c(u"Etiqu_Coche_MotPasseElève"_s)->isVisible());
        QVERIFY(!e.c<QCheckBox>(u"Coche_son"_s)->isChecked());
        QVERIFY(e.c<QCheckBox>(u"Coche_impression"_s)->isChecked());
        // Reading the list also updates the global options, here sound 0 and printing 1.
        QCOMPARE(e.t.g.option_son, 0);
        QCOMPARE(e.t.g.option_impression, 1);
        // The row of the deleted exercise is dropped; the chosen one is not in the pool.
        QCOMPARE(textes_de(e.retenus()), QStringList{rangee(u"zoo"_s, u"ZOO.VEK"_s)});
        QCOMPARE(e.source()->count(), 4);
        QVERIFY(!textes_de(e.source()).contains(rangee(u"zoo"_s, u"ZOO.VEK"_s)));

        // The password can be shown and hidden again.
        auto* voir = mot->findChild<QAction*>(u"voir_motPasse"_s);
        QVERIFY(voir);
        // The show/hide action sits on the password box, and its text comes from the tables.
        QCOMPARE(voir->text(), e.t.textes.libelle(936));
        voir->trigger();
        QCOMPARE(mot->echoMode(), QLineEdit::Normal);
        voir->trigger();
        QCOMPARE(mot->echoMode(), QLineEdit::Password);

        // Texts from the files and the tables are never read as markup.
        for (const QLabel* l : e.w->findChildren<QLabel*>())
            QVERIFY2(l->text().isEmpty() || l->textFormat() == Qt::PlainText,
                     qPrintable(l->objectName()));

        // Saved as read, the dropped row leaves the file.
        e.clique(u"btn_ok"_s);
        // Saving without changes writes back the same parameter bytes. The list keeps only the row
        // for an exercise that exists.
        QCOMPARE(lit(e.parametres()),
                 "CM1 de M. Roux\r\n" + octets(brouille(u"Chat"_s, 1)) + "\r\n 1 \r\n");
        QCOMPARE(lit(e.liste()), "01\r\n" + octets(rangee(u"zoo"_s, u"ZOO.VEK"_s)) + "\r\n");
    }

    void moving_every_entry_down_empties_the_pool()
    {
        Ecole e;
        e.ouvre();
        // All five rows are moved down at once. The rows keep the pool's sort order in the lower
        // list.
        e.source()->selectAll();
        e.clique(u"btn_ajouter"_s);
        QCOMPARE(e.source()->count(), 0);
        QCOMPARE(e.retenus()->count(), 5);
        QCOMPARE(e.c<QLabel>(u"etiqu_source"_s)->text(), e.t.textes.libelle(250) + u" (0)"_s);
        QCOMPARE(e.c<QLabel>(u"Etiqu_retenus"_s)->text(), e.t.textes.libelle(251) + u" (5)"_s);
        QVERIFY(textes_de(e.retenus())[0].startsWith(u"Écrire"_s));

        // Two move back up into their places.
        choisit(e.retenus(), {u"ZOO.VEK"_s, u"ECRIRE.VEK"_s});
        e.clique(u"btn_retirer"_s);
        QCOMPARE(textes_de(e.source()),
                 (QStringList{rangee(u"Écrire les nombres"_s, u"ECRIRE.VEK"_s),
                              rangee(u"zoo"_s, u"ZOO.VEK"_s)}));
        QCOMPARE(e.retenus()->count(), 3);
        QCOMPARE(e.c<QLabel>(u"Etiqu_retenus"_s)->text(), e.t.textes.libelle(251) + u" (3)"_s);
        // The up button's text colour is checked as navy, (0, 0, 128).
        QCOMPARE(e.c<QWidget>(u"btn_retirer"_s)->palette().color(QPalette::WindowText),
                 QColor(0, 0, 128));
        // Nothing reaches the disk before the teacher saves.
        QVERIFY(!QFile::exists(e.liste()));
        QVERIFY(!QFile::exists(e.parametres()));
    }

    void escape_after_moves_answered_no_writes_nothing_data()
    {
        // Runs once with both class files present and once with neither, so a refused close can be
        // shown neither to rewrite nor to create a file.
        QTest::addColumn<bool>("fichiers");
        QTest::addRow("files left as they were") << true;
        QTest::addRow("no file created") << false;
    }
    void escape_after_moves_answered_no_writes_nothing()
    {
        QFETCH(bool, fichiers);
        Ecole e;
        const QByteArray par = "CE2\r\n-\r\n 0 \r\n";
        const QByteArray lst = "10\r\n" + octets(rangee(u"zoo"_s, u"ZOO.VEK"_s)) + "\r\n";
        if (fichiers) {
            ecrit(e.parametres(), par);
            ecrit(e.liste(), lst);
        }
        e.ouvre();
        e.source()->selectAll();
        e.clique(u"btn_ajouter"_s);
        // Moves, sound and name are all changed, so leaving counts as unsaved and brings the
        // question.
        e.c<QCheckBox>(u"Coche_son"_s)->click();
        e.c<QLineEdit>(u"Saisie_NomGroupe"_s)->setText(u"Autre nom"_s);
        // No is answered to the single question, table text 662.
        e.t.dialogues.reponses = {Reponse::Non};
        QTest::keyClick(e.c(u"Saisie_NomGroupe"_s), Qt::Key_Escape);
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        QCOMPARE(e.t.dialogues.questions[0].texte, e.t.textes.libelle(662));
        QVERIFY(!e.w->isVisible());
        QCOMPARE(e.w->result(), int(QDialog::Rejected));
        QCOMPARE(QFile::exists(e.parametres()), fichiers);
        QCOMPARE(QFile::exists(e.liste()), fichiers);
        if (fichiers) {
            QCOMPARE(lit(e.parametres()), par);
            QCOMPARE(lit(e.liste()), lst);
        }
        // Leaving this way never opens the editor.
        QVERIFY(e.editions.isEmpty());
    }

    // The window's own close, and Esc, ask when something changed: Yes saves as "x" does,
    // No leaves without saving, Cancel stays. Nothing changed: they close at once.
    void closing_asks_when_something_changed_data()
    {
        // Each way of closing is run with each of the three answers.
        QTest::addColumn<QString>("fermeture");
        QTest::addColumn<int>("reponse");
        for (const char* f : {"window close", "escape"}) {
            QTest::addRow("%s, yes", f) << QString::fromLatin1(f) << int(Reponse::Oui);
            QTest::addRow("%s, no", f) << QString::fromLatin1(f) << int(Reponse::Non);
            QTest::addRow("%s, cancel", f) << QString::fromLatin1(f) << int(Reponse::Annuler);
        }
    }
    void closing_asks_when_something_changed()
    {
        QFETCH(QString, fermeture);
        QFETCH(int, reponse);
        Ecole e;
        const QByteArray par = "CE2\r\n-\r\n 0 \r\n";
        ecrit(e.parametres(), par);
        ecrit(e.liste(), "11\r\n");
        e.ouvre();
        const auto ferme = [&] {
            if (fermeture == u"escape")
                QTest::keyClick(e.c(u"Saisie_NomGroupe"_s), Qt::Key_Escape);
            else
                e.w->close();
        };
        // Untouched, or changed and changed back: nothing to ask.
        e.c<QCheckBox>(u"Coche_son"_s)->click();
        e.c<QCheckBox>(u"Coche_son"_s)->click();
        QVERIFY(!e.w->non_enregistre());
        e.c<QLineEdit>(u"Saisie_NomGroupe"_s)->setText(u"CE2 B"_s);
        QVERIFY(e.w->non_enregistre());
        e.t.dialogues.reponses = {Reponse(reponse)};
        ferme();
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        QCOMPARE(e.t.dialogues.questions[0].texte, e.t.textes.libelle(662));
        QCOMPARE(e.t.dialogues.questions[0].boutons, Boutons::OuiNonAnnuler);
        // Only Cancel keeps the window open. Only Yes writes the new name, and it writes it as the
        // ok button does.
        QCOMPARE(e.w->isVisible(), Reponse(reponse) == Reponse::Annuler);
        QCOMPARE(lit(e.parametres()),
                 Reponse(reponse) == Reponse::Oui ? QByteArray("CE2 B\r\n-\r\n 0 \r\n") : par);
        if (Reponse(reponse) == Reponse::Oui)
            QCOMPARE(e.w->result(), int(QDialog::Accepted));
        // Saved by "x", it closes without a question.
        if (e.w->isVisible()) {
            e.clique(u"btn_ok"_s);
            QVERIFY(!e.w->isVisible());
            QCOMPARE(e.t.dialogues.questions.size(), 1);
        }
    }

    void untouched_settings_close_without_a_question()
    {
        Ecole e;
        // No file is read, and closing with the defaults untouched does not create one.
        e.ouvre(); // no class file at all: the defaults are shown
        e.w->close();
        QVERIFY(!e.w->isVisible());
        QVERIFY(e.t.dialogues.questions.isEmpty());
        QVERIFY(!QFile::exists(e.parametres()));
    }

    // A file named with a character that Windows-1252 cannot hold is listed, and named
    // when it stops saving or printing; nothing is written, not even half of the settings.
    void a_file_name_the_class_files_cannot_hold_is_named_and_nothing_is_written()
    {
        Ecole e;
        // The file name holds a character that Windows-1252 cannot hold, so it cannot be written
        // into the list file.
        e.exercice(u"Esperanto_ĉ.VEK"_s, "Esperanto");
        const QByteArray par = "CE2\r\n-\r\n 0 \r\n";
        ecrit(e.parametres(), par);
        ecrit(e.liste(), "11\r\n");
        e.ouvre();
        // The name is shown in capitals like the others, with the odd character kept.
        QVERIFY(textes_de(e.source()).contains(rangee(u"Esperanto"_s, u"ESPERANTO_ĉ.VEK"_s)));
        const QString sortie =
            m_temporaire.filePath(nom_dossier_personnel() + u"/VIRN_sortie.rtf"_s);
        QFile::remove(sortie);

        // Printing the pool, then the file alone.
        e.clique(u"Btn_imprimer"_s);
        choisit(e.source(), {u"ESPERANTO_ĉ.VEK"_s});
        e.clique(u"Btn_ImprimerSélection"_s);
        QCOMPARE(e.t.dialogues.questions.size(), 2);
        for (const auto& q : e.t.dialogues.questions) {
            // Each refusal starts with text 669 followed by the character in guillemets, names the
            // file as written on disk, and ends with text 670. It does not carry text 934.
            QVERIFY2(q.texte.startsWith(e.t.textes.libelle(669) + u" « ĉ »"_s),
                     qPrintable(q.texte));
            QVERIFY2(q.texte.contains(u"Esperanto_ĉ.VEK"_s), qPrintable(q.texte));
            QVERIFY2(q.texte.endsWith(e.t.textes.libelle(670)), qPrintable(q.texte));
            QVERIFY(!q.texte.contains(e.t.textes.libelle(934)));
        }
        // A refused print writes no RTF file and launches no program.
        QVERIFY(!QFile::exists(sortie));
        QVERIFY(e.t.bureau.lances.isEmpty());

        // Chosen for the class, with a new name and sound off: "x" writes neither file.
        e.clique(u"btn_ajouter"_s);
        e.c<QLineEdit>(u"Saisie_NomGroupe"_s)->setText(u"CE2 B"_s);
        e.c<QCheckBox>(u"Coche_son"_s)->click();
        e.clique(u"btn_ok"_s);
        // The save is refused as a whole: the window stays open, and the new name is not written
        // to the parameter file either.
        QVERIFY(e.w->isVisible());
        QCOMPARE(e.t.dialogues.questions.size(), 3);
        const QString message = e.t.dialogues.questions[2].texte;
        // The save refusal has the same layout as the print refusal, using texts 664 and 665 and
        // without text 935.
        QVERIFY2(message.startsWith(e.t.textes.libelle(664) + u" « ĉ »"_s), qPrintable(message));
        QVERIFY2(message.contains(u"Esperanto_ĉ.VEK"_s), qPrintable(message));
        QVERIFY2(message.endsWith(e.t.textes.libelle(665)), qPrintable(message));
        QVERIFY(!message.contains(e.t.textes.libelle(935)));
        QCOMPARE(lit(e.parametres()), par);
        QCOMPARE(lit(e.liste()), QByteArray("11\r\n"));

        // Taken out of the class again, the settings save.
        choisit(e.retenus(), {u"ESPERANTO_ĉ.VEK"_s});
        e.clique(u"btn_retirer"_s);
        e.clique(u"btn_ok"_s);
        QVERIFY(!e.w->isVisible());
        QCOMPARE(lit(e.parametres()), QByteArray("CE2 B\r\n-\r\n 0 \r\n"));
        // Once the row is out of the list, both files save. "01" records the sound unticked
        // before.
        QCOMPARE(lit(e.liste()), QByteArray("01\r\n"));
    }

    void an_edit_saves_the_moves_made_before_it()
    {
        Ecole e;
        // Only the list file exists. The parameter file is never created along this path.
        ecrit(e.liste(), "11\r\n");
        e.ouvre();
        choisit(e.source(), {u"ZOO.VEK"_s});
        e.clique(u"btn_ajouter"_s);
        // Printing is unticked too, and that change must reach the list file before the editor
        // opens.
        e.c<QCheckBox>(u"Coche_impression"_s)->click();
        // The editor retitles the exercise it was handed.
        e.editeur = [&e] { e.exercice(u"ANIMAUX.VEK"_s, "Les petits des animaux"); };
        double_clic(e.source(), u"ANIMAUX.VEK"_s);
        // A pool exercise is handed over as "1" plus its full path.
        QCOMPARE(e.editions, QStringList{u"1"_s + e.d.programme() + u"/EXO/ANIMAUX.VEK"_s});
        // The list on disk already holds the move and the printing flag, "10", when the editor
        // returns.
        QCOMPARE(lit(e.liste()), "10\r\n" + octets(rangee(u"zoo"_s, u"ZOO.VEK"_s)) + "\r\n");
        // The new title shows at once.
        QVERIFY(
            textes_de(e.source()).contains(rangee(u"Les petits des animaux"_s, u"ANIMAUX.VEK"_s)));
        // The retitled exercise replaces its old row rather than being added again, so the pool
        // still has four rows.
        QCOMPARE(e.source()->count(), 4);
        // Esc does not rewrite the list, and nothing writes the parameter file.
        QTest::keyClick(e.w.get(), Qt::Key_Escape);
        QCOMPARE(lit(e.liste()), "10\r\n" + octets(rangee(u"zoo"_s, u"ZOO.VEK"_s)) + "\r\n");
        QVERIFY(!QFile::exists(e.parametres()));
    }

    void a_chosen_exercise_opens_for_viewing_and_nothing_is_written()
    {
        Ecole e;
        ecrit(e.liste(), "11\r\n" + octets(rangee(u"Vocabulaire"_s, u"MOTS.VEK"_s)) + "\r\n");
        e.ouvre();
        double_clic(e.retenus(), u"MOTS.VEK"_s);
        // A chosen exercise is handed over as "0" plus its path, and nothing is saved for it.
        QCOMPARE(e.editions, QStringList{u"0"_s + e.d.programme() + u"/EXO/MOTS.VEK"_s});
        QCOMPARE(lit(e.liste()),
                 "11\r\n" + octets(rangee(u"Vocabulaire"_s, u"MOTS.VEK"_s)) + "\r\n");
        QCOMPARE(e.retenus()->count(), 1);
    }

    void a_new_exercise_lands_in_the_pool()
    {
        Ecole e;
        e.ouvre();
        choisit(e.source(), {u"MOTS.VEK"_s});
        e.clique(u"btn_ajouter"_s);
        // Inside the hook, the file on disk is checked to already hold the move, and a new
        // exercise file is written as the editor would.
        e.editeur = [&e] {
            // The list was saved before the editor opened.
            QCOMPARE(lit(e.liste()),
                     "11\r\n" + octets(rangee(u"Vocabulaire"_s, u"MOTS.VEK"_s)) + "\r\n");
            e.exercice(u"NOUVEAU.VEK"_s, "Nouvel exercice");
        };
        e.clique(u"btn_nouveau"_s);
        // A new exercise is handed over as an empty reponse.
        QCOMPARE(e.editions, QStringList{QString()});
        // The pool is read again after the editor returns, so the new file shows up and is counted
        // in the label.
        QVERIFY(textes_de(e.source()).contains(rangee(u"Nouvel exercice"_s, u"NOUVEAU.VEK"_s)));
        QCOMPARE(e.source()->count(), 5);
        QCOMPARE(e.retenus()->count(), 1);
        QCOMPARE(e.c<QLabel>(u"etiqu_source"_s)->text(), e.t.textes.libelle(250) + u" (5)"_s);
    }

    void unticking_the_password_hides_and_unticks_the_codes()
    {
        Ecole e;
        ecrit(e.parametres(), "CM1\r\n" + octets(brouille(u"Chat"_s, 1)) + "\r\n 1 \r\n");
        e.ouvre();
        auto* coche = e.c<QCheckBox>(u"Coche_motPasse"_s);
        // Unticking the password hides its four dependent controls and also unticks the pupils'
        // password checkbox.
        QTest::mouseClick(coche, Qt::LeftButton);
        QVERIFY(!coche->isChecked());
        QVERIFY(!e.c(u"saisie_motPasse"_s)->isVisible());
        QVERIFY(!e.c(u"etiqu_motPasse"_s)->isVisible());
        QVERIFY(!e.c(u"Coche_MotPasseElève"_s)->isVisible());
        QVERIFY(!e.c(u"Etiqu_Coche_MotPasseElève"_s)->isVisible());
        QVERIFY(!e.c<QCheckBox>(u"Coche_MotPasseElève"_s)->isChecked());
        e.clique(u"btn_ok"_s);
        // The password is saved as "-" and the pupils' flag as " 0 ".
        QCOMPARE(lit(e.parametres()), QByteArray("CM1\r\n-\r\n 0 \r\n"));
    }

    void ticking_the_password_with_an_empty_box_saves_an_empty_password()
    {
        Ecole e;
        e.ouvre();
        QTest::mouseClick(e.c(u"Coche_motPasse"_s), Qt::LeftButton);
        QVERIFY(e.c(u"saisie_motPasse"_s)->isVisible());
        QVERIFY(e.c(u"Coche_MotPasseElève"_s)->isVisible());
        e.clique(u"btn_ok"_s);
        // Ticked with nothing typed, the password line is saved empty, which differs from the "-"
        // used for no password. The class 2 default name is "Classe 03".
        QCOMPARE(lit(e.parametres()), QByteArray("Classe 03\r\n\r\n 0 \r\n"));
    }

    void a_semicolon_password_is_refused_and_nothing_saved()
    {
        Ecole e;
        e.ouvre();
        QTest::mouseClick(e.c(u"Coche_motPasse"_s), Qt::LeftButton);
        // A password of only ";" is refused with text 930, and neither class file is created.
        QTest::keyClicks(e.c(u"saisie_motPasse"_s), u";"_s);
        e.clique(u"btn_ok"_s);
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        QCOMPARE(e.t.dialogues.questions[0].texte, e.t.textes.libelle(930));
        QVERIFY(e.w->isVisible());
        QVERIFY(!QFile::exists(e.parametres()));
        QVERIFY(!QFile::exists(e.liste()));

        // With "a" added after it, ";a" is accepted, so the refusal covers ";" on its own. The
        // pupils' checkbox then gives " 1 ".
        QTest::keyClicks(e.c(u"saisie_motPasse"_s), u"a"_s);
        QTest::mouseClick(e.c(u"Coche_MotPasseElève"_s), Qt::LeftButton);
        e.clique(u"btn_ok"_s);
        QVERIFY(!e.w->isVisible());
        QCOMPARE(lit(e.parametres()),
                 "Classe 03\r\n" + octets(brouille(u";a"_s, 1)) + "\r\n 1 \r\n");
    }

    void a_class_file_that_cannot_be_written_keeps_the_screen_open_data()
    {
        // Covers two reasons the list cannot be written: it is read-only, or another holder keeps
        // a VerrouFichier on it.
        QTest::addColumn<bool>("occupe");
        QTest::addRow("write-protected") << false;
        QTest::addRow("another computer is writing it") << true;
    }
    void a_class_file_that_cannot_be_written_keeps_the_screen_open()
    {
        QFETCH(bool, occupe);
        Ecole e;
        ecrit(e.liste(), "11\r\n");
        std::unique_ptr<VerrouFichier> autre;
        // The lock stays held until autre goes out of scope at the end of the test.
        if (occupe)
            autre = std::make_unique<VerrouFichier>(e.liste());
        else
            QFile::setPermissions(e.liste(), QFile::ReadOwner);
        e.ouvre();
        e.clique(u"btn_ok"_s);
        QVERIFY(e.w->isVisible());
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        QVERIFY(
            e.t.dialogues.questions[0].texte.startsWith(e.t.textes.libelle(occupe ? 940 : 935)));
        QVERIFY(e.t.dialogues.questions[0].texte.endsWith(u"EXO_02.LST"_s));
        QCOMPARE(lit(e.liste()), QByteArray("11\r\n"));
        // Write permission is restored so the temporary folder can be removed.
        QFile::setPermissions(e.liste(), QFile::ReadOwner | QFile::WriteOwner);
    }

    void settings_saved_on_another_pc_are_never_undone_from_this_one()
    {
        Ecole e;
        ecrit(e.liste(), "11\r\n");
        // This PC reads the files before the other PC writes them, so what it holds is out of
        // date.
        e.ouvre(); // this PC, opened first
        AutrePoste a(e);
        // The other PC names class 2, sets a password, chooses an exercise and saves.
        a.c<QLineEdit>(u"Saisie_NomGroupe"_s)->setText(u"CM2 bleu"_s);
        QTest::mouseClick(a.c(u"Coche_motPasse"_s), Qt::LeftButton);
        QTest::keyClicks(a.c(u"saisie_motPasse"_s), u"Chat"_s);
        choisit(a.c<QListWidget>(u"Liste_source"_s), {u"ANIMAUX.VEK"_s});
        a.clique(u"btn_ajouter"_s);
        a.clique(u"btn_ok"_s);
        QVERIFY(!a.w->isVisible());
        const QByteArray parametres_a =
            "CM2 bleu\r\n" + octets(brouille(u"Chat"_s, 1)) + "\r\n 0 \r\n";
        const QByteArray liste_a =
            "11\r\n" + octets(rangee(u"Les animaux et leurs petits"_s, u"ANIMAUX.VEK"_s)) + "\r\n";
        // The other PC's save wrote both files.
        QCOMPARE(lit(e.parametres()), parametres_a);
        QCOMPARE(lit(e.liste()), liste_a);

        // This PC only unticks the sound and saves: nothing is written, and it says why.
        e.c<QCheckBox>(u"Coche_son"_s)->click();
        // The save is refused because the files changed since this PC read them. A warning
        // starting with text 630 names the parameter file.
        e.clique(u"btn_ok"_s);
        QVERIFY(e.w->isVisible());
        QCOMPARE(lit(e.parametres()), parametres_a);
        QCOMPARE(lit(e.liste()), liste_a);
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        const auto& q = e.t.dialogues.questions[0];
        QVERIFY(q.texte.startsWith(e.t.textes.libelle(630)));
        QVERIFY(q.texte.endsWith(QDir::toNativeSeparators(e.parametres())));
        QCOMPARE(q.icone, Icone::Attention);
        // The screen now shows what the other PC saved.
        QCOMPARE(e.c<QLineEdit>(u"Saisie_NomGroupe"_s)->text(), u"CM2 bleu"_s);
        QVERIFY(e.c<QCheckBox>(u"Coche_motPasse"_s)->isChecked());
        QCOMPARE(e.c<QLineEdit>(u"saisie_motPasse"_s)->text(), u"Chat"_s);
        QVERIFY(e.c<QCheckBox>(u"Coche_son"_s)->isChecked());
        QCOMPARE(textes_de(e.retenus()),
                 QStringList{rangee(u"Les animaux et leurs petits"_s, u"ANIMAUX.VEK"_s)});
        QCOMPARE(e.source()->count(), 4);

        // Made again over what is there now, the change is saved with the other PC's.
        e.c<QCheckBox>(u"Coche_son"_s)->click();
        e.clique(u"btn_ok"_s);
        QVERIFY(!e.w->isVisible());
        QCOMPARE(lit(e.parametres()), parametres_a);
        QCOMPARE(lit(e.liste()), "0" + liste_a.mid(1));
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        // The other PC was never asked anything.
        QCOMPARE(a.t.dialogues.questions.size(), 0);
    }

    void the_edit_and_new_paths_never_undo_another_pcs_choice_data()
    {
        QTest::addColumn<bool>("nouveau");
        QTest::addRow("edit an exercise") << false;
        QTest::addRow("new exercise") << true;
    }
    void the_edit_and_new_paths_never_undo_another_pcs_choice()
    {
        QFETCH(bool, nouveau);
        Ecole e;
        e.ouvre();
        AutrePoste a(e);
        choisit(a.c<QListWidget>(u"Liste_source"_s), {u"MOTS.VEK"_s});
        a.clique(u"btn_ajouter"_s);
        a.clique(u"btn_ok"_s);
        const QByteArray liste_a =
            "11\r\n" + octets(rangee(u"Vocabulaire"_s, u"MOTS.VEK"_s)) + "\r\n";
        QCOMPARE(lit(e.liste()), liste_a);

        // This PC chose ZOO, then edits an exercise or makes a new one: the list that this
        // path saves would drop MOTS.
        choisit(e.source(), {u"ZOO.VEK"_s});
        e.clique(u"btn_ajouter"_s);
        if (nouveau)
            e.clique(u"btn_nouveau"_s);
        else
            double_clic(e.source(), u"ANIMAUX.VEK"_s);
        // The editor still opens once even though the save was refused.
        QCOMPARE(e.editions.size(), 1);
        QCOMPARE(lit(e.liste()), liste_a);
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        QVERIFY(e.t.dialogues.questions[0].texte.startsWith(e.t.textes.libelle(630)));
        QVERIFY(e.t.dialogues.questions[0].texte.endsWith(u"EXO_02.LST"_s));
        // The lower list is reloaded to show the other PC's MOTS, and this PC's ZOO returns to the
        // pool.
        QCOMPARE(textes_de(e.retenus()), QStringList{rangee(u"Vocabulaire"_s, u"MOTS.VEK"_s)});
        QVERIFY(textes_de(e.source()).contains(rangee(u"zoo"_s, u"ZOO.VEK"_s)));

        // Leaving with Esc keeps the other PC's choice; chosen again, ZOO is saved beside it.
        choisit(e.source(), {u"ZOO.VEK"_s});
        e.clique(u"btn_ajouter"_s);
        e.clique(u"btn_ok"_s);
        QVERIFY(!e.w->isVisible());
        QCOMPARE(lit(e.liste()), liste_a + octets(rangee(u"zoo"_s, u"ZOO.VEK"_s)) + "\r\n");
    }

    void x_saves_both_class_files_or_names_what_it_saved_data()
    {
        // cas picks how the list write fails, message is the expected table text, and
        // parametres_ecrits says whether the new parameter bytes stay on disk.
        QTest::addColumn<QString>("cas");
        QTest::addColumn<int>("message");
        QTest::addColumn<bool>("parametres_ecrits");
        // Seen before anything is written.
        QTest::addRow("list write-protected") << u"protegee"_s << 935 << false;
        // Refused only by the write itself: the parameter file gets its bytes back.
        QTest::addRow("list refused while written") << u"dossier"_s << 935 << false;
        // A parameter file too large to keep cannot be put back: the message says so.
        QTest::addRow("parameters cannot be put back") << u"grand"_s << 635 << true;
    }
    void x_saves_both_class_files_or_names_what_it_saved()
    {
        QFETCH(QString, cas);
        QFETCH(int, message);
        QFETCH(bool, parametres_ecrits);
        Ecole e;
        // The "grand" case makes the old parameter file 9 MiB, too large to keep for putting back.
        const QByteArray avant = cas == u"grand"_s ? QByteArray(9 * 1024 * 1024, 'x')
                                                   : QByteArray("CM1\r\n-\r\n 0 \r\n");
        ecrit(e.parametres(), avant);
        if (cas == u"dossier"_s || cas == u"grand"_s) {
            // With a folder in place of the list file, the list write itself fails even though the
            // file was not seen as protected beforehand.
            QVERIFY(QDir().mkdir(e.liste())); // nothing can take the list's name
        } else {
            ecrit(e.liste(), "11\r\n");
            QFile::setPermissions(e.liste(), QFile::ReadOwner);
        }
        e.ouvre();
        e.c<QLineEdit>(u"Saisie_NomGroupe"_s)->setText(u"CM2"_s);
        QTest::mouseClick(e.c(u"Coche_motPasse"_s), Qt::LeftButton);
        QTest::keyClicks(e.c(u"saisie_motPasse"_s), u"Chat"_s);
        e.clique(u"btn_ok"_s);

        // The window stays open with one message that ends with the list's native path.
        QVERIFY(e.w->isVisible());
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        const QString texte = e.t.dialogues.questions[0].texte;
        QVERIFY(texte.startsWith(e.t.textes.libelle(message)));
        QVERIFY(texte.endsWith(QDir::toNativeSeparators(e.liste())));
        // The parameter file keeps its old bytes in both cases except "grand", where the new ones
        // remain and message 635 says so.
        QCOMPARE(lit(e.parametres()),
                 parametres_ecrits ? "CM2\r\n" + octets(brouille(u"Chat"_s, 1)) + "\r\n 0 \r\n"
                                   : avant);
        // No lock or temporary file is left in the groups folder, hidden ones included.
        QVERIFY(QDir(e.t.g.chemin_groupes)
                    .entryList({u"*.lck"_s, u"*.tmp"_s}, QDir::Files | QDir::Hidden)
                    .isEmpty());
        QFile::setPermissions(e.liste(), QFile::ReadOwner | QFile::WriteOwner);
    }

    void an_exercise_saved_on_another_pc_since_it_was_listed_is_not_deleted()
    {
        Ecole e;
        e.ouvre();
        // A colleague saves ZOO from the editor of another PC.
        Empreinte lue = Empreinte::lue(e.d.chemin(u"EXO/ZOO.VEK"_s));
        DocumentExercice doc = lire_fichier_editeur(e.d.chemin(u"EXO/ZOO.VEK"_s), false).document;
        doc.titre = u"Le zoo de Beauval"_s;
        QCOMPARE(ecrit_exercice(e.d.chemin(u"EXO/ZOO.VEK"_s), doc, lue), ErreurFichier::Aucune);

        choisit(e.source(), {u"MOTS.VEK"_s, u"ZOO.VEK"_s});
        // Yes confirms the deletion and Ok acknowledges the message that follows it.
        e.t.dialogues.reponses = {Reponse::Oui, Reponse::Ok};
        e.clique(u"btn_effacer"_s);
        // MOTS is deleted, but ZOO is kept because it changed since the pool was read. The message
        // is text 636 followed by its path.
        QVERIFY(!e.d.existe(u"EXO/MOTS.VEK"_s));
        QVERIFY(e.d.existe(u"EXO/ZOO.VEK"_s));
        const auto& q = e.t.dialogues.questions;
        QCOMPARE(q.size(), 2);
        QCOMPARE(q[1].texte, e.t.textes.libelle(636) + u"\r\n\r\n"_s +
                                 QDir::toNativeSeparators(e.d.chemin(u"EXO/ZOO.VEK"_s)));
        // The list shows the exercise as it is now; asked again, the teacher may delete it.
        QVERIFY(textes_de(e.source()).contains(rangee(u"Le zoo de Beauval"_s, u"ZOO.VEK"_s)));
        choisit(e.source(), {u"ZOO.VEK"_s});
        e.t.dialogues.reponses = {Reponse::Oui};
        e.clique(u"btn_effacer"_s);
        QVERIFY(!e.d.existe(u"EXO/ZOO.VEK"_s));
        QCOMPARE(q.size(), 3);
    }

    void deleting_a_read_only_exercise_names_it_and_deletes_the_others()
    {
        Ecole e;
        const QString protege = e.d.chemin(u"EXO/MOTS.VEK"_s);
        // MOTS is made read-only so that its deletion fails.
        QFile::setPermissions(protege, QFile::ReadOwner);
        e.ouvre();
        choisit(e.source(), {u"ANIMAUX.VEK"_s, u"MOTS.VEK"_s, u"ZOO.VEK"_s});

        // Answering No deletes nothing, and all five rows remain.
        e.t.dialogues.reponses = {Reponse::Non};
        e.clique(u"btn_effacer"_s);
        QCOMPARE(e.source()->count(), 5);
        QVERIFY(e.d.existe(u"EXO/ZOO.VEK"_s));

        e.t.dialogues.reponses = {Reponse::Oui, Reponse::Ok};
        e.clique(u"btn_effacer"_s);
        const auto& q = e.t.dialogues.questions;
        QCOMPARE(q.size(), 3);
        // The second question is text 932 plus text 345, with the dialog's title, a warning icon
        // and three buttons.
        QCOMPARE(q[1].texte, e.t.textes.libelle(932) + u"\r\n\r\n"_s + e.t.textes.libelle(345));
        QCOMPARE(q[1].titre, e.t.textes.libelle(240));
        QCOMPARE(q[1].icone, Icone::Attention);
        QCOMPARE(q[1].boutons, Boutons::OuiNonAnnuler);
        // The failure names the protected file as text 346, " - ", and its native path, shown as
        // an error.
        QCOMPARE(q[2].texte,
                 e.t.textes.libelle(346) + u" - "_s + QDir::toNativeSeparators(protege));
        QCOMPARE(q[2].icone, Icone::Erreur);
        QVERIFY(!e.d.existe(u"EXO/ANIMAUX.VEK"_s));
        QVERIFY(!e.d.existe(u"EXO/ZOO.VEK"_s));
        // The other two files are deleted and only the protected one remains. The pool and its
        // label drop to three.
        QVERIFY(e.d.existe(u"EXO/MOTS.VEK"_s));
        QCOMPARE(textes_de(e.source()).size(), 3);
        QCOMPARE(e.c<QLabel>(u"etiqu_source"_s)->text(), e.t.textes.libelle(250) + u" (3)"_s);
        QFile::setPermissions(protege, QFile::ReadOwner | QFile::WriteOwner);
    }

    void a_missing_exercise_folder_says_why_the_pool_is_empty()
    {
        Ecole e;
        QDir(e.d.chemin(u"EXO"_s)).removeRecursively();
        e.ouvre();
        QCOMPARE(e.source()->count(), 0);
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        // The message is text 931 followed by the missing folder's native path, and the pool stays
        // empty.
        QCOMPARE(e.t.dialogues.questions[0].texte,
                 e.t.textes.libelle(931) + u"\r\n\r\n"_s +
                     QDir::toNativeSeparators(e.d.chemin(u"EXO"_s)));
        // Said once: a new exercise that does not come does not repeat it.
        e.clique(u"btn_nouveau"_s);
        QCOMPARE(e.t.dialogues.questions.size(), 1);
    }

    void printing_the_pool_and_the_selection()
    {
        Ecole e;
        e.ouvre();
        const QString sortie =
            m_temporaire.filePath(nom_dossier_personnel() + u"/VIRN_sortie.rtf"_s);
        QFile::remove(sortie);

        // Ok acknowledges the first message. Each queued choice of 1 picks the RTF program
        // whenever the program question is asked.
        e.t.dialogues.reponses = {Reponse::Ok};
        // Each time, the teacher prints with the RTF program.
        e.t.dialogues.choisis = {1, 1, 1};
        // Printing the selection with nothing selected only shows text 317, without asking for a
        // program or writing a file.
        e.clique(u"Btn_ImprimerSélection"_s);
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        QCOMPARE(e.t.dialogues.questions[0].texte, e.t.textes.libelle(317));
        QVERIFY(!QFile::exists(sortie));
        QVERIFY(e.t.dialogues.choix_poses.isEmpty());

        e.clique(u"Btn_imprimer"_s);
        QCOMPARE(e.t.bureau.lances.size(), 1);
        // The RTF file is written to the personal temporary folder and opened through the desktop
        // with the chosen program.
        QCOMPARE(e.t.bureau.lances[0].second, sortie);
        const QByteArray liste = lit(sortie);
        QVERIFY(liste.contains("\\fs24 Vek - Relier les mots\\b0"));
        // One \par line for each of the five pool entries.
        QCOMPARE(liste.count("\\par\r\n"), 5);
        QVERIFY(liste.endsWith("\r\n}\r\n"));

        choisit(e.source(), {u"ZOO.VEK"_s, u"ANIMAUX.VEK"_s});
        e.clique(u"Btn_ImprimerSélection"_s);
        QCOMPARE(e.t.bureau.lances.size(), 2);
        const QByteArray choix = lit(sortie);
        QCOMPARE(choix.count("\\b0 "), 2);
        // The selection prints in the pool's order, so ANIMAUX comes before ZOO although ZOO was
        // selected first.
        QVERIFY(choix.indexOf("ANIMAUX.VEK") < choix.indexOf("ZOO.VEK"));

        // An empty pool prints nothing at all.
        e.source()->selectAll();
        e.clique(u"btn_ajouter"_s);
        QFile::remove(sortie);
        // With the pool emptied, printing writes no file, launches nothing and does not ask for a
        // program, so the count of program questions stays at two.
        e.clique(u"Btn_imprimer"_s);
        QVERIFY(!QFile::exists(sortie));
        QCOMPARE(e.t.bureau.lances.size(), 2);
        QCOMPARE(e.t.dialogues.choix_poses.size(), 2);
        QVERIFY(e.t.imprimante.documents.isEmpty());
        QCOMPARE(e.t.dialogues.imprevus, 0);
    }

    void printed_lists_through_vek_say_what_the_rtf_document_says()
    {
        Ecole e;
        e.ouvre();
        // Choice 0 prints through the program's own printing instead of an RTF program.
        e.t.dialogues.choisis = {0, 0};
        e.clique(u"Btn_imprimer"_s);
        QCOMPARE(e.t.dialogues.choix_poses.size(), 1);
        QCOMPARE(e.t.imprimante.documents.size(), 1);
        const QStringList liste = texte_imprime(e.t.imprimante.documents[0]).split(u'\n');
        // The printed text is the title, text 800, followed by the rows exactly as the pool shows
        // them.
        QCOMPARE(liste.size(), 6); // the title, then the five entries in the pool's order
        QCOMPARE(liste[0], e.t.textes.libelle(800));
        QCOMPARE(liste.mid(1), textes_de(e.source()));

        choisit(e.source(), {u"ZOO.VEK"_s, u"ANIMAUX.VEK"_s});
        e.clique(u"Btn_ImprimerSélection"_s);
        QCOMPARE(e.t.imprimante.documents.size(), 2);
        const QString choix = texte_imprime(e.t.imprimante.documents[1]);
        // A selection print holds each exercise's content, its word pairs included.
        QVERIFY(choix.contains(u"un|one"_s));
        QVERIFY(choix.indexOf(u"ANIMAUX.VEK"_s) < choix.indexOf(u"ZOO.VEK"_s));
        QVERIFY(e.t.bureau.lances.isEmpty());
        QCOMPARE(e.t.dialogues.imprevus, 0);
    }

    // A computer with no program for RTF documents: the print dialog is the way, and a
    // printer that refuses the document is reported.
    void printing_without_a_program_for_rtf_documents_goes_to_the_print_dialog()
    {
        Ecole e;
        // Without a program for RTF files, the program question is skipped and the printer
        // receives the document directly.
        e.t.bureau.associe = false;
        e.ouvre();
        const QString sortie =
            m_temporaire.filePath(nom_dossier_personnel() + u"/VIRN_sortie.rtf"_s);
        QFile::remove(sortie);
        e.clique(u"Btn_imprimer"_s);
        QVERIFY(e.t.dialogues.choix_poses.isEmpty());
        QVERIFY(e.t.dialogues.questions.isEmpty());
        QCOMPARE(e.t.imprimante.documents.size(), 1);
        QVERIFY(texte_imprime(e.t.imprimante.documents[0]).contains(u"ZOO.VEK"_s));
        QVERIFY(!QFile::exists(sortie));

        // The fake printer now fails, and the failure is reported with text 756.
        e.t.imprimante.issue = IssueImpression::Echec;
        e.t.dialogues.reponses = {Reponse::Ok};
        choisit(e.source(), {u"ZOO.VEK"_s});
        e.clique(u"Btn_ImprimerSélection"_s);
        QCOMPARE(e.t.imprimante.documents.size(), 2);
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        QCOMPARE(e.t.dialogues.questions[0].texte, e.t.textes.libelle(756));
        QCOMPARE(e.t.bureau.lances.size(), 0);
        QCOMPARE(e.t.dialogues.imprevus, 0);
    }

    void worksheets_of_the_exercises_selected_in_either_list()
    {
        Ecole e;
        e.ouvre();
        choisit(e.source(), {u"MOTS.VEK"_s});
        e.clique(u"btn_ajouter"_s);
        choisit(e.source(), {u"ANIMAUX.VEK"_s});
        // One exercise is selected in each list. Both are to be printed.
        choisit(e.retenus(), {u"MOTS.VEK"_s});
        bool vu = false;
        // quand_modal handles the next modal window: it checks that it is the worksheets window
        // and confirms it.
        test::quand_modal([&](QWidget* w) {
            vu = true;
            QCOMPARE(w->objectName(), u"fiches"_s);
            QTest::mouseClick(test::controle(w, u"btn_ok"_s), Qt::LeftButton);
        });
        e.clique(u"Btn_Fiches"_s);
        QVERIFY(vu);
        // The sheets, then their keys, both of the two exercises, upper list first.
        QCOMPARE(e.t.imprimante.documents.size(), 2);
        for (const DocumentImprime& d : std::as_const(e.t.imprimante.documents)) {
            const QString texte = texte_imprime(d);
            QVERIFY(texte.indexOf(u"Les animaux et leurs petits"_s) >= 0);
            // In both documents, the pool's exercise comes before the chosen list's exercise.
            QVERIFY(texte.indexOf(u"Les animaux et leurs petits"_s) <
                    texte.indexOf(u"Vocabulaire"_s));
        }
        // The second document is the answer keys, and only its title starts with text 742.
        QVERIFY(!e.t.imprimante.documents[0].titre.startsWith(e.t.textes.libelle(742)));
        QVERIFY(e.t.imprimante.documents[1].titre.startsWith(e.t.textes.libelle(742)));
        QCOMPARE(e.t.dialogues.imprevus, 0);
    }

    void worksheets_need_a_selected_exercise_and_a_confirmed_window()
    {
        Ecole e;
        e.ouvre();
        e.t.dialogues.reponses = {Reponse::Ok};
        // With nothing selected, text 769 is shown and no worksheet window opens.
        e.clique(u"Btn_Fiches"_s);
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        QCOMPARE(e.t.dialogues.questions[0].texte, e.t.textes.libelle(769));

        choisit(e.source(), {u"ZOO.VEK"_s});
        // Closing the worksheet window with Esc prints nothing.
        test::quand_modal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        e.clique(u"Btn_Fiches"_s);
        QVERIFY(e.t.imprimante.documents.isEmpty());
        QCOMPARE(e.t.dialogues.imprevus, 0);
    }

    void the_sign_in_screen_opens_the_settings_and_reads_the_class_again()
    {
        test::DeploiementTest d(true, true);
        test::ContexteTest t;
        // The one queued Yes answers the first-start question, which opens the settings for the
        // first class.
        t.dialogues.reponses = {Reponse::Oui}; // settings of the first class, at first start
        bool vu = false;
        test::quand_modal([&](QWidget* w) {
            vu = true;
            QCOMPARE(w->objectName(), u"paramètres"_s);
            auto* nom = w->findChild<QLineEdit*>(u"Saisie_NomGroupe"_s);
            QCOMPARE(nom->text(), u"Classe 01"_s);
            nom->setText(u"CP de Mme Lune"_s);
            QTest::mouseClick(w->findChild<QWidget*>(u"Coche_motPasse"_s), Qt::LeftButton);
            QTest::keyClicks(w->findChild<QWidget*>(u"saisie_motPasse"_s), u"Lune"_s);
            QTest::mouseClick(w->findChild<QWidget*>(u"btn_ok"_s), Qt::LeftButton);
        });
        // demarre opens the settings as a modal window, and the handler above fills it in and
        // saves.
        ChoixElv choix(t.ctx);
        QVERIFY(choix.demarre(d.programme()));
        QVERIFY(vu);
        QCOMPARE(choix.findChild<QComboBox*>(u"Liste_classes"_s)->itemText(0), u"CP de Mme Lune"_s);
        // After the save, the sign-in screen reads the class again: the combo box and the globals
        // hold the new name and password, with password mode 1.
        QCOMPARE(t.g.nom_classe, u"CP de Mme Lune"_s);
        QCOMPARE(t.g.mode_mot_de_passe, 1);
        QCOMPARE(t.g.mot_de_passe, u"Lune"_s);
        choix.show();
        QVERIFY(QTest::qWaitForWindowExposed(&choix));

        // Behind the new password; Esc leaves the class as it was.
        t.dialogues.saisies = {u"Lune"_s};
        vu = false;
        test::quand_modal([&](QWidget* w) {
            vu = true;
            // While the settings are open, the pupils' names panel is hidden. It shows again after
            // Esc, and the class name is unchanged.
            QVERIFY(!choix.support_noms()->isVisible());
            QCOMPARE(w->findChild<QLineEdit*>(u"saisie_motPasse"_s)->text(), u"Lune"_s);
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QTest::mouseClick(choix.findChild<QWidget*>(u"Etiqu_classe"_s), Qt::LeftButton);
        QVERIFY(vu);
        QVERIFY(choix.support_noms()->isVisible());
        QCOMPARE(t.g.nom_classe, u"CP de Mme Lune"_s);
        QCOMPARE(t.dialogues.imprevus, 0);
    }

    void tips_name_each_control_data()
    {
        // Pairs each control's object name with the table text expected in the tip label while the
        // mouse is over it.
        QTest::addColumn<QString>("controle");
        QTest::addColumn<int>("texte");
        QTest::addRow("x") << u"btn_ok"_s << 245;
        QTest::addRow("new") << u"btn_nouveau"_s << 270;
        QTest::addRow("delete") << u"btn_effacer"_s << 344;
        QTest::addRow("print") << u"Btn_imprimer"_s << 271;
        QTest::addRow("print selection") << u"Btn_ImprimerSélection"_s << 272;
        QTest::addRow("down") << u"btn_ajouter"_s << 265;
        QTest::addRow("up") << u"btn_retirer"_s << 266;
        QTest::addRow("name") << u"Etiqu_NomGroupe"_s << 243;
        QTest::addRow("password") << u"Etiqu_Coche_MotPasse"_s << 262;
        QTest::addRow("sound") << u"Etiqu_Coche_Son"_s << 264;
        QTest::addRow("printing") << u"Etiqu_cocheImpression"_s << 268;
    }
    void tips_name_each_control()
    {
        QFETCH(QString, controle);
        QFETCH(int, texte);
        Ecole e;
        e.ouvre();
        auto* conseil = e.c<QLabel>(u"Etiqu_conseil"_s);
        QTest::mouseMove(e.c(controle));
        // The tip updates from mouse events, so QTRY waits for the text instead of reading it at
        // once.
        QTRY_COMPARE(conseil->text(), e.t.textes.libelle(texte));
        // A point near the window's corner is taken to be over no control, so the tip empties.
        QTest::mouseMove(e.w.get(), QPoint(2, 2));
        QTRY_VERIFY(conseil->text().isEmpty());
    }
};

QTEST_MAIN(TestParametres)
#include "tst_parametres.moc"
